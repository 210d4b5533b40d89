// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/console/ConsolePage.h"

#include <memory>

class TMainForm;
class TMyEdit;

// An editor page as the console sees it: text with '\n' line breaks, positions counted in
// that text. The page itself keeps CR LF.
class EditorConsolePage : public ConsolePage
{
public:
    explicit EditorConsolePage(TMyEdit &editor) : m_editor(editor) {}
    TMyEdit &editor() const { return m_editor; }

    QString text() const override;
    void setText(const QString &text) override;
    QString selectedText() const override;
    void selectAll() override;
    void insertAtCaret(const QString &text) override;
    int caretPosition() const override;
    void setCaretPosition(int position) override;
    QString wordAtCaret() const override;
    QString fileName() const override;
    void setFileName(const QString &fileName) override;
    bool isModified() const override;
    int rootIndex() const override;
    int unitIndex() const override;

private:
    TMyEdit &m_editor;
};

// The main window's operations as the console calls them.
class WorkshopConsoleHost : public ConsoleHost
{
public:
    explicit WorkshopConsoleHost(TMainForm &form) : m_form(form) {}
    ~WorkshopConsoleHost() override;

    ConsolePage *activeEditor() override;
    bool savePage(ConsolePage &page) override;
    void saveAllPages() override;
    void closePage(ConsolePage &page) override;
    void closeAll() override;
    void openFileOrProject(const QString &fileName) override;
    void closeMainWindow() override;
    QStringList projectFolders() const override;
    QString clipboardText() const override;

private:
    TMainForm &m_form;
    std::unique_ptr<EditorConsolePage> m_active;
};
