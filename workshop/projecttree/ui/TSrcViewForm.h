// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QDialog>

class QPlainTextEdit;
class QAction;

// The source viewer `SrcViewForm`: a read-only text without word wrap, whose pop-up menu
// has "&Copy" (the selection) and "E&xit".
class TSrcViewForm : public QDialog
{
    Q_OBJECT
public:
    explicit TSrcViewForm(QWidget *parent = nullptr);

    // Shows the text of `path` with the caption; when the file cannot be read, nothing is
    // shown and the failure names the file and the reason.
    Status showFile(const QString &path, const QString &caption);
    void setText(const QString &text, const QString &caption);

    QPlainTextEdit *Memo1 = nullptr;
    QAction *Copy1 = nullptr;
    QAction *Exit1 = nullptr;
};
