// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/preview/PreviewCommand.h"

#include <functional>
#include <memory>

class TMainForm;
class TMyEdit;

// The active page as the preview sees it.
class EditorPreviewPage : public PreviewPage
{
public:
    EditorPreviewPage(TMyEdit &editor, TMainForm &form) : m_editor(editor), m_form(form) {}

    QString fileName() const override;
    int unitIndex() const override;
    int rootIndex() const override;
    bool isModified() const override;
    QString text() const override;
    bool writeForPreview() override;
    void setCheckStamp(double days) override;

private:
    TMyEdit &m_editor;
    TMainForm &m_form;
};

// The main window as the preview sees it. Sending a file and showing the browsing window are
// the window's own commands, handed in.
class WorkshopPreviewHost : public PreviewHost
{
public:
    struct Commands
    {
        std::function<bool()> sendFile;                       // "&Send file..."
        std::function<bool(const QString &)> browse;          // the browsing window
    };
    WorkshopPreviewHost(TMainForm &form, Commands commands);
    ~WorkshopPreviewHost() override;

    PreviewPage *activePage() const override;
    TProject *project() const override;
    void setSkipChangeCheck() override;
    bool canSendFile() const override;
    bool sendFile() override;
    bool showInBrowsingWindow(const QString &address) override;
    void addMessage(const QString &text) override;

private:
    TMainForm &m_form;
    Commands m_commands;
    mutable std::unique_ptr<EditorPreviewPage> m_page;
};
