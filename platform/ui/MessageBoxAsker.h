// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Asker.h"
#include "platform/SaveFilesAsker.h"

class QWidget;

// The Asker of the windows: QMessageBox, QFileDialog, QColorDialog, QInputDialog, parented
// to `parent` (may be null).
class MessageBoxAsker : public Asker, public SaveFilesAsker
{
public:
    // The parent is only pointed to, never owned, and may be null; each dialog is parented to
    // whatever it is at the moment of the call.
    explicit MessageBoxAsker(QWidget *parent = nullptr) : m_parent(parent) {}
    // Changes the parent only of dialogs opened from then on.
    void setParent(QWidget *parent) { m_parent = parent; }

    AskAnswer ask(AskIcon icon, const QString &text, AskButtons buttons,
                  const QString &caption = {}) override;
    QString chooseOpenFile(const QString &caption, const QString &dir,
                           const QString &filter) override;
    QString chooseSaveFile(const QString &caption, const QString &dir,
                           const QString &filter) override;
    QString chooseFolder(const QString &caption, const QString &dir) override;
    std::optional<std::uint32_t> chooseColor(std::uint32_t initial) override;
    std::optional<QString> askText(const QString &caption, const QString &prompt,
                                   const QString &initial) override;
    AskAnswer askSaveFiles(const QString &text, const QStringList &names,
                           QList<bool> &save) override;

private:
    // Not owned; null makes the dialogs top-level windows.
    QWidget *m_parent;
};
