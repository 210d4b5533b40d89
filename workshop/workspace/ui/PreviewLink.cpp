// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/ui/PreviewLink.h"

#include "workshop/workspace/ui/TEditPages.h"
#include "workshop/workspace/ui/TMainForm.h"
#include "workshop/workspace/ui/TMyEdit.h"

QString EditorPreviewPage::fileName() const
{
    return m_editor.FileName;
}

int EditorPreviewPage::unitIndex() const
{
    return m_editor.UnitIndex;
}

int EditorPreviewPage::rootIndex() const
{
    return m_editor.RootIndex;
}

bool EditorPreviewPage::isModified() const
{
    return m_editor.isModified();
}

QString EditorPreviewPage::text() const
{
    return m_editor.documentText();
}

// Writes through SavePage with preview set: the file on disk gets the current text, while the page
// stays modified and neither the project nor the opening copy is touched.
bool EditorPreviewPage::writeForPreview()
{
    return m_form.pages().SavePage(&m_editor, true);
}

// The stamp is what applicationActivated compares with the file's date when it looks for changes
// made outside.
void EditorPreviewPage::setCheckStamp(double days)
{
    m_editor.CheckStamp = days;
}

WorkshopPreviewHost::WorkshopPreviewHost(TMainForm &form, Commands commands)
    : m_form(form), m_commands(std::move(commands))
{
}

WorkshopPreviewHost::~WorkshopPreviewHost() = default;

PreviewPage *WorkshopPreviewHost::activePage() const
{
    // Without a page the result is nullptr. Each call replaces the previous adapter, so a pointer
    // from an earlier call must not be kept.
    TMyEdit *editor = m_form.pages().ActiveEditor();
    if (!editor)
        return nullptr;
    // Each command asks once; the page lives until the next command.
    m_page = std::make_unique<EditorPreviewPage>(*editor, m_form);
    return m_page.get();
}

TProject *WorkshopPreviewHost::project() const
{
    return m_form.CurrentProject();
}

void WorkshopPreviewHost::setSkipChangeCheck()
{
    // applicationActivated returns at once while this flag is set, and applicationDeactivated
    // clears it, so the outside-change check is skipped until the program is left and entered
    // again.
    m_form.editPages().SkipChangeCheck = true;
}

bool WorkshopPreviewHost::canSendFile() const
{
    return bool(m_commands.sendFile);
}

bool WorkshopPreviewHost::sendFile()
{
    // False when no send command was handed in; otherwise the command's own result.
    return m_commands.sendFile && m_commands.sendFile();
}

bool WorkshopPreviewHost::showInBrowsingWindow(const QString &address)
{
    // False when no browsing command was handed in; otherwise the command's own result.
    return m_commands.browse && m_commands.browse(address);
}

void WorkshopPreviewHost::addMessage(const QString &text)
{
    m_form.AddMessage(text);
}
