// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Asker.h"

#include <QDialog>

class QListWidget;

// The close question over several modified files: the question, one check box per file
// (all on), and Save, Discard and Cancel. Its list is `SaveFilesList`.
class SaveFilesDialog : public QDialog
{
    Q_OBJECT
public:
    SaveFilesDialog(const QString &text, const QStringList &names, QWidget *parent = nullptr);

    // Yes for Save, No for Discard, Cancel when closed any other way.
    AskAnswer answer() const { return m_answer; }
    QList<bool> checked() const;

private:
    QListWidget *m_list;
    AskAnswer m_answer = AskAnswer::Cancel;
};
