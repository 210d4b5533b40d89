// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/ui/TreeLink.h"

#include "workshop/project/klPclasses.h"
#include "workshop/publishing/ui/Publishing.h"
#include "workshop/settings/WorkshopSettings.h"
#include "workshop/wizards/ui/WizardEntry.h"
#include "workshop/workspace/PageRules.h"
#include "workshop/workspace/ui/ConsoleLink.h"
#include "workshop/workspace/ui/TEditPages.h"
#include "workshop/workspace/ui/TMainForm.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include <QApplication>

WorkshopTreeHost::WorkshopTreeHost(TMainForm &form, WizardHost &wizards)
    : m_form(form), m_wizards(wizards)
{
}

WorkshopTreeHost::~WorkshopTreeHost() = default;

TProject *WorkshopTreeHost::project()
{
    return m_form.CurrentProject();
}

Asker &WorkshopTreeHost::asker()
{
    return m_form.asker();
}

WorkshopSettings &WorkshopTreeHost::settings()
{
    return m_form.settings();
}

// Keeps one EditorConsolePage wrapping the active editor and builds a new one only when another
// editor has become active; returns null when no page is active.
ConsolePage *WorkshopTreeHost::activePage()
{
    TMyEdit *editor = m_form.pages().ActiveEditor();
    if (!editor)
        return nullptr;
    if (!m_page || &m_page->editor() != editor)
        m_page = std::make_unique<EditorConsolePage>(*editor);
    return m_page.get();
}

ConsolePage *WorkshopTreeHost::focusedPage()
{
    TMyEdit *editor = m_form.pages().ActiveEditor();
    const QWidget *focus = QApplication::focusWidget();
    // Gives a page only while keyboard focus is in the active editor or one of its children.
    if (!editor || !focus || (focus != editor && !editor->isAncestorOf(focus)))
        return nullptr;
    return activePage();
}

void WorkshopTreeHost::focusActivePage()
{
    if (TMyEdit *editor = m_form.pages().ActiveEditor())
        editor->setFocus();
}

TMyEdit *WorkshopTreeHost::editorOf(const QString &path) const
{
    // A path that is not open gives a negative index and so a null editor.
    const int index = m_form.pages().FindPageByName(path);
    return index >= 0 ? m_form.pages().PageEditor(index) : nullptr;
}

bool WorkshopTreeHost::isOpenInPage(const QString &path) const
{
    return editorOf(path) != nullptr;
}

void WorkshopTreeHost::activatePage(const QString &path)
{
    const int index = m_form.pages().FindPageByName(path);
    if (index >= 0)
        m_form.pages().setActivePage(index);
}

bool WorkshopTreeHost::openPage(const QString &path, int unitIndex, int rootIndex)
{
    return m_form.pages().LoadPage(path, unitIndex, rootIndex);
}

bool WorkshopTreeHost::closePage(const QString &path)
{
    // A path with no open page counts as already closed.
    TMyEdit *editor = editorOf(path);
    if (!editor)
        return true;
    // The cached wrapper is dropped before its editor closes so it never refers to a closed
    // editor.
    if (m_page && &m_page->editor() == editor)
        m_page.reset();
    return m_form.pages().ClosePage(editor, false, false);
}

void WorkshopTreeHost::prepareOutsideProgram(const QString &path)
{
    // Unsaved text is saved first so the outside program works on what the editor shows.
    if (TMyEdit *editor = editorOf(path); editor && editor->isModified())
        m_form.pages().SavePage(editor, true);
    m_form.editPages().SkipChangeCheck = true;
}

void WorkshopTreeHost::outsideProgramStarted(const QString &path)
{
    // A page still modified after the save gets its CheckStamp moved to the current time in days.
    if (TMyEdit *editor = editorOf(path); editor && editor->isModified())
        editor->CheckStamp = PageRules::nowDays();
}

void WorkshopTreeHost::newUnit(TProjectRoot *root, TDir *dir, const QString &subDir)
{
    RunNewFileDialog(m_wizards, &m_form, root, dir, subDir);
}

void WorkshopTreeHost::rootWizard(TProjectRoot *root)
{
    RunRootWizard(m_wizards, root, &m_form);
}

void WorkshopTreeHost::connectRoot(TProjectRoot &root)
{
    // Does nothing when no project is open; the callback opens the vendor page with an empty
    // argument.
    if (TProject *open = m_form.CurrentProject())
        Publishing::ConnectRoot(*open, root.RootID, m_form.SysUser(), m_form.asker(),
                                [this] { m_form.openVendorPage({}); });
}

QWidget *WorkshopTreeHost::dialogParent()
{
    return &m_form;
}
