// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu of the workshop. Every item carries its objectName; items whose feature
// is not part of the program yet are present and disabled.
#include "workshop/workspace/ui/TMainForm.h"

#include "workshop/settings/SysUser.h"
#include "workshop/workspace/TextToolCommands.h"
#include "workshop/workspace/ui/Highlighters.h"
#include "workshop/workspace/ui/TEditPages.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include "platform/ProgramDir.h"
#include "platform/ui/Desktop.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QUrl>
#include <QMenuBar>

using namespace Qt::StringLiterals;

// Builds the main window's menu bar, its two pop-up menus and the enabling of their commands.
// addItem and addMenu create every action and menu and register it by objectName in m_actions and
// m_menus, so later code such as updateCommands, the pop-ups and the start-up finds items with
// action() and menu() instead of holding pointers. createMenus must run before any lookup by name,
// because action() and menu() return null for names not yet registered and several callers use the
// result unchecked. Commands that act on the current editor look up the active editor only when
// triggered, and updateCommands enables the page-bound items to match whether a page is open.
QAction *TMainForm::addItem(QMenu *menu, const QString &name, const QString &caption,
                            const QKeySequence &shortcut, bool enabled)
{
    auto *item = new QAction(caption, this);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    item->setEnabled(enabled);
    if (menu)
        menu->addAction(item);
    m_actions.insert(name, item);
    return item;
}

// A null parent puts the menu on the menu bar; otherwise it becomes a submenu. The menu and its
// title action both get the name, so hiding menuAction() later hides the whole title.
QMenu *TMainForm::addMenu(QMenu *parent, const QString &name, const QString &caption)
{
    QMenu *menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    m_menus.insert(name, menu);
    return menu;
}

// Returns null for any name never passed to addItem; submenus are not in this table even though
// their title actions share their names.
QAction *TMainForm::action(const QString &objectName) const
{
    return m_actions.value(objectName);
}

QMenu *TMainForm::menu(const QString &objectName) const
{
    return m_menus.value(objectName);
}

void TMainForm::createMenus()
{
    TPages &pages = *m_pages;
    // Turns an editor member function into a slot that fetches the active editor at trigger time,
    // so one connection serves whichever page is current and does nothing while no page is open.
    auto onPage = [this](void (TMyEdit::*slot)()) {
        return [this, slot] {
            if (TMyEdit *editor = m_pages->ActiveEditor())
                (editor->*slot)();
        };
    };

    // Items given a handler are created enabled; the others are passed false and stay visible but
    // inert.
    QMenu *file = addMenu(nullptr, u"File1"_s, tr("&File"));
    addItem(file, u"New1"_s, tr("New..."), QKeySequence(u"Ctrl+N"_s), false);
    // The project wizard enables it; its command starts with refuseSecondProject().
    addItem(file, u"NewProject1"_s, tr("New Projec&t..."), {}, false);
    connect(addItem(file, u"NewBlank1"_s, tr("&New blank"), QKeySequence(u"Ctrl+Shift+N"_s)),
            &QAction::triggered, this, [&pages] { pages.NewPage(); });
    file->addSeparator();
    connect(addItem(file, u"Open1"_s, tr("&Open..."), QKeySequence(u"Ctrl+O"_s)),
            &QAction::triggered, this, &TMainForm::openCommand);
    connect(addItem(file, u"OpenProject1"_s, tr("Open Pro&ject..."),
                    QKeySequence(u"Ctrl+Shift+O"_s)),
            &QAction::triggered, this, &TMainForm::openProjectCommand);
    // Only registered here; BuildRecentMenu fills it from the recent lists and finds it by this
    // name.
    addMenu(file, u"Reopen1"_s, tr("&Reopen"));
    file->addSeparator();
    connect(addItem(file, u"Save1"_s, tr("&Save"), QKeySequence(u"Ctrl+S"_s)),
            &QAction::triggered, this, [&pages] { pages.SaveActivePage(); });
    connect(addItem(file, u"SaveAs1"_s, tr("Save &As..."), QKeySequence(u"Ctrl+Shift+S"_s)),
            &QAction::triggered, this, [&pages] { pages.SaveActivePageAs(); });
    connect(addItem(file, u"SaveAll1"_s, tr("Sa&ve All")), &QAction::triggered, this,
            [&pages] { pages.SaveAllPages(false); });
    addItem(file, u"SaveProjectAs1"_s, tr("Sav&e Project As..."), {}, false);
    file->addSeparator();
    // The active editor is null when no page is open; updateCommands keeps this item disabled in
    // that case.
    connect(addItem(file, u"Close1"_s, tr("&Close"), QKeySequence(u"Ctrl+F4"_s)),
            &QAction::triggered, this,
            [&pages] { pages.ClosePage(pages.ActiveEditor(), true, false); });
    connect(addItem(file, u"CloseAll1"_s, tr("C&lose All")), &QAction::triggered, this,
            &TMainForm::closeAllCommand);
    file->addSeparator();
    connect(addItem(file, u"Print1"_s, tr("&Print..."), QKeySequence(u"Ctrl+P"_s)),
            &QAction::triggered, this, &TMainForm::printCommand);
    file->addSeparator();
    // Exit goes through QWidget::close, so closeEvent asks about unsaved pages and stores settings
    // exactly as closing the window frame does.
    connect(addItem(file, u"Exit1"_s, tr("&Exit"), QKeySequence(u"Alt+F4"_s)),
            &QAction::triggered, this, &QWidget::close);

    QMenu *edit = addMenu(nullptr, u"Edit1"_s, tr("&Edit"));
    connect(addItem(edit, u"Undo1"_s, tr("&Undo"), QKeySequence(u"Ctrl+Z"_s)),
            &QAction::triggered, this, onPage(&TMyEdit::undo));
    connect(addItem(edit, u"Redo1"_s, tr("&Redo"), QKeySequence(u"Ctrl+Shift+Z"_s)),
            &QAction::triggered, this, onPage(&TMyEdit::redo));
    edit->addSeparator();
    connect(addItem(edit, u"Copy1"_s, tr("&Copy"), QKeySequence(u"Ctrl+C"_s)),
            &QAction::triggered, this, onPage(&TMyEdit::copy));
    connect(addItem(edit, u"Paste1"_s, tr("&Paste"), QKeySequence(u"Ctrl+V"_s)),
            &QAction::triggered, this, onPage(&TMyEdit::paste));
    // A second paste action bound to Shift+Ins with no menu; it is attached to the window itself
    // because a Qt shortcut only fires while its action belongs to a visible widget.
    QAction *shiftIns = addItem(nullptr, u"Paste2"_s, tr("&Paste"), QKeySequence(u"Shift+Ins"_s));
    addAction(shiftIns);   // hidden: a shortcut only
    connect(shiftIns, &QAction::triggered, this, onPage(&TMyEdit::paste));
    connect(addItem(edit, u"Cut1"_s, tr("C&ut"), QKeySequence(u"Ctrl+X"_s)),
            &QAction::triggered, this, onPage(&TMyEdit::cut));
    connect(addItem(edit, u"Delete1"_s, tr("&Delete")), &QAction::triggered, this,
            onPage(&TMyEdit::removeSelectedText));
    connect(addItem(edit, u"SelectAll1"_s, tr("&SelectAll"), QKeySequence(u"Ctrl+A"_s)),
            &QAction::triggered, this, onPage(&TMyEdit::selectAll));
    edit->addSeparator();
    addItem(edit, u"FindReplace1"_s, tr("&Find/Replace"), QKeySequence(u"Ctrl+F"_s), false);
    // The doubled ampersand shows a literal ampersand in the caption instead of marking a
    // mnemonic.
    addItem(edit, u"ExtendedFR1"_s, tr("&Extended F&&R"), QKeySequence(u"F7"_s), false);
    edit->addSeparator();
    QMenu *tools = addMenu(edit, u"Texttools1"_s, tr("Text &tools"));
    // Each text-tool command becomes an item named by its objectName, and its console word is
    // stored in the action's data for the shared textToolCommand slot.
    for (const auto &command : TextToolCommands::textTools()) {
        // A separator opens the keyboard-layout group before the FromQwerty item.
        if (QStringView(command.objectName) == u"FromQwerty")
            tools->addSeparator();
        QAction *item = addItem(tools, QString::fromUtf16(command.objectName),
                                QCoreApplication::translate("TextToolCommands", command.caption));
        item->setData(QString::fromUtf16(command.consoleWord));
        connect(item, &QAction::triggered, this, &TMainForm::textToolCommand);
    }
    // The keyboard-layout items appear once the window is first shown.
    action(u"FromQwerty"_s)->setVisible(false);
    action(u"ToQwerty"_s)->setVisible(false);
    // Same pattern as the text tools, without separators.
    QMenu *charsets = addMenu(edit, u"Charsetconversion1"_s, tr("Charset con&version"));
    for (const auto &command : TextToolCommands::charsetConversions()) {
        QAction *item = addItem(charsets, QString::fromUtf16(command.objectName),
                                QCoreApplication::translate("TextToolCommands", command.caption));
        item->setData(QString::fromUtf16(command.consoleWord));
        connect(item, &QAction::triggered, this, &TMainForm::textToolCommand);
    }
    edit->addSeparator();
    addItem(edit, u"Preferences1"_s, tr("Pr&eferences..."), QKeySequence(u"F10"_s), false);

    QMenu *view = addMenu(nullptr, u"View1"_s, tr("&View"));
    // Created disabled; updateCommands enables each browser item according to the configured
    // browsers.
    addItem(view, u"Netscape1"_s, tr("&Netscape"), QKeySequence(u"Alt+1"_s), false);
    addItem(view, u"MSIE1"_s, u"&MSIE"_s, QKeySequence(u"Alt+2"_s), false);
    addItem(view, u"Other11"_s, tr("Other&1"), QKeySequence(u"Alt+3"_s), false);
    addItem(view, u"Other21"_s, tr("Other&2"), QKeySequence(u"Alt+4"_s), false);
    view->addSeparator();
    QMenu *highlight = addMenu(view, u"Highlightas1"_s, tr("Highlight as"));
    // A QActionGroup is exclusive by default, so at most one highlighter item is checked at a
    // time.
    auto *highlightGroup = new QActionGroup(this);
    // Eleven items: types 0 to 9 keep their number as value, and the last, named Highlight10,
    // carries -1; for example type 10 gives value -1, so Highlighters::caption(-1) labels it and
    // SetHighlighterByType(-1) is what it requests.
    for (int type = 0; type <= 10; ++type) {
        const int value = type == 10 ? -1 : type;
        QAction *item = addItem(highlight, u"Highlight%1"_s.arg(type),
                                Highlighters::caption(value));
        item->setCheckable(true);
        item->setData(value);
        highlightGroup->addAction(item);
        connect(item, &QAction::triggered, this, [&pages, value] { pages.SetHighlighterByType(value); });
    }
    // The check marks are not kept in step with the editor; each time the submenu opens, an item
    // is checked only when its data equals the active editor's highlighterType, and all are
    // cleared when no page is open.
    connect(highlight, &QMenu::aboutToShow, this, [this, highlight] {
        const TMyEdit *editor = m_pages->ActiveEditor();
        for (QAction *item : highlight->actions())
            item->setChecked(editor && item->data().toInt() == editor->highlighterType());
    });

    // Registered but hidden from the bar; createSequence hands it by name to the component
    // palette.
    QMenu *command = addMenu(nullptr, u"CommandMPM"_s, tr("&Command"));
    command->menuAction()->setVisible(false);

    // Every project item is created disabled.
    QMenu *project = addMenu(nullptr, u"Project1"_s, tr("&Project"));
    addItem(project, u"Createnewfile1"_s, tr("Create &new file..."), {}, false);
    addItem(project, u"Addexistingfiles1"_s, tr("Ad&d existing file(s)..."), {}, false);
    addItem(project, u"Removefile1"_s, tr("&Remove file..."), {}, false);
    addItem(project, u"Createnewfolder1"_s, tr("Create new &folder..."), {}, false);
    QMenu *roots = addMenu(project, u"Roots1"_s, tr("Roots"));
    addItem(roots, u"CreateNew1"_s, tr("&Create New..."), {}, false);
    addItem(roots, u"RemoveExisting1"_s, tr("&Remove Existing..."), {}, false);
    addItem(roots, u"AdoptRoot1"_s, tr("&Adopt Existing Folder..."), {}, false);
    project->addSeparator();
    // These two do nothing by design; they stay disabled so that no item looks dead.
    addItem(project, u"Renamefile1"_s, tr("Re&name file..."), {}, false);
    addItem(project, u"Update1"_s, tr("Update..."), {}, false);
    project->addSeparator();
    addItem(project, u"Sendfile1"_s, tr("&Send file..."), {}, false);
    addItem(project, u"Sendproject1"_s, tr("Send &project..."), {}, false);
    project->addSeparator();
    addItem(project, u"Mainproperties1"_s, tr("Main properties..."), {}, false);
    addItem(project, u"Statistics1"_s, tr("Statistics..."), {}, false);
    addItem(project, u"ProjectDoctor1"_s, tr("Project &Doctor..."), {}, false);
    addItem(project, u"CheckPageHtml1"_s, tr("Check &HTML of the page"), {}, false);
    addItem(project, u"ConvertSiteUtf81"_s, tr("Convert site to UTF-8..."), {}, false);
    addItem(project, u"Synchronise1"_s, tr("S&ynchronise with disk..."), {}, false);
    // The menu title stays hidden until setProjectShown(true) reveals it when a project opens.
    project->menuAction()->setVisible(false);

    QMenu *help = addMenu(nullptr, u"Help1"_s, tr("&Help"));
    connect(addItem(help, u"About1"_s, tr("About...")), &QAction::triggered, this,
            &TMainForm::aboutCommand);
    connect(addItem(help, u"Helpcontents1"_s, tr("&Help contents"), QKeySequence(u"Alt+F1"_s)),
            &QAction::triggered, this, [this] { showHelpContents(); });
    connect(addItem(help, u"Helpcontext1"_s, tr("Help &context"), QKeySequence(u"Ctrl+F1"_s)),
            &QAction::triggered, this, &TMainForm::helpContextCommand);
    connect(addItem(help, u"Releasenotes1"_s, tr("Release notes")), &QAction::triggered, this,
            [] { Desktop::OpenUrl(QUrl::fromLocalFile(ProgramDirFile(u"help/releasenotes.html"_s)).toString()); });
    connect(addItem(help, u"MGoVendorURL"_s, tr("Tarvo Software online...")),
            &QAction::triggered, this, [this] { openVendorPage({}); });

    // The pop-up menus of the pages (`PagesPopUp`) and of the editor (`EditPopUp`).
    auto *pagesPopUp = new QMenu(this);
    // Pop-ups belong to no parent menu or bar, so they are registered in m_menus by hand rather
    // than with addMenu.
    pagesPopUp->setObjectName(u"PagesPopUp"_s);
    m_menus.insert(u"PagesPopUp"_s, pagesPopUp);
    connect(addItem(pagesPopUp, u"PSave1"_s, tr("&Save")), &QAction::triggered, this,
            [&pages] { pages.SaveActivePage(); });
    connect(addItem(pagesPopUp, u"PSaveAs1"_s, tr("Save &as...")), &QAction::triggered, this,
            [&pages] { pages.SaveActivePageAs(); });
    connect(addItem(pagesPopUp, u"PClose1"_s, tr("&Close")), &QAction::triggered, this,
            [&pages] { pages.ClosePage(pages.ActiveEditor(), true, false); });
    connect(addItem(pagesPopUp, u"PPrint1"_s, tr("&Print...")), &QAction::triggered, this,
            &TMainForm::printCommand);
    // Both disabled and hidden.
    addItem(pagesPopUp, u"Unitproperties1"_s, tr("Unit properties"), {}, false)->setVisible(false);

    auto *editPopUp = new QMenu(this);
    editPopUp->setObjectName(u"EditPopUp"_s);
    m_menus.insert(u"EditPopUp"_s, editPopUp);
    // The pop-up reuses the Edit menu's own action objects rather than copies, so enabling,
    // shortcuts and handlers stay shared; these names must already be registered, since the loop
    // adds whatever action() returns.
    for (const char16_t *name : {u"Undo1", u"Redo1", u"Cut1", u"Copy1", u"Paste1"})
        editPopUp->addAction(action(QString::fromUtf16(name)));
    connect(addItem(editPopUp, u"Selectall2"_s, tr("Select &all")), &QAction::triggered, this,
            onPage(&TMyEdit::selectAll));
    editPopUp->addSeparator();
    connect(addItem(editPopUp, u"Nextpage1"_s, tr("Next page &>>")), &QAction::triggered, this,
            [this] { m_pages->nextPage(1); });
    connect(addItem(editPopUp, u"Prevpage1"_s, tr("Prev. page &<<")), &QAction::triggered,
            this, [this] { m_pages->nextPage(-1); });
    connect(addItem(editPopUp, u"Closepage1"_s, tr("Close page")), &QAction::triggered, this,
            [&pages] { pages.ClosePage(pages.ActiveEditor(), true, false); });
    m_pages->setEditorMenu(editPopUp);
}

// Commands that need a page follow the active page; the undo pair follows its history.
void TMainForm::updateCommands()
{
    // Every decision below rests on whether an active editor exists; apart from the undo history,
    // no other state of the page is checked.
    TMyEdit *editor = m_pages->ActiveEditor();
    const bool hasPage = editor != nullptr;
    // Submenu names in this list (Texttools1, Charsetconversion1, Highlightas1) are not in the
    // action table, so the lookup falls through to menu() and the whole submenu is switched; a
    // name found in neither table is skipped. FindReplace1, created disabled, becomes enabled
    // whenever a page is open.
    for (const char16_t *name :
         {u"Save1", u"SaveAs1", u"Close1", u"Print1", u"Copy1", u"Paste1", u"Paste2", u"Cut1",
          u"Delete1", u"SelectAll1", u"Texttools1", u"Charsetconversion1", u"Highlightas1",
          u"Helpcontext1", u"PSave1", u"PSaveAs1", u"PClose1", u"PPrint1", u"Selectall2",
          u"FindReplace1",
          u"Nextpage1", u"Prevpage1", u"Closepage1"}) {
        if (QAction *item = action(QString::fromUtf16(name)))
            item->setEnabled(hasPage);
        else if (QMenu *sub = menu(QString::fromUtf16(name)))
            sub->setEnabled(hasPage);
    }
    // A browser command needs a page and a browser to show it in. The first one is always
    // there with a page: without its browser it says so and offers the internal one.
    const TSysUser &sys = SysUser();
    // The first browser item needs only a page; the second needs a page and either its internal
    // flag or a path, and the last two need a configured path. For example, with a page open, the
    // flag false and IEPath empty, the second stays disabled.
    action(u"Netscape1"_s)->setEnabled(hasPage);
    action(u"MSIE1"_s)->setEnabled(hasPage && (sys.IEint || !sys.IEPath.isEmpty()));
    action(u"Other11"_s)->setEnabled(hasPage && !sys.OB1Path.isEmpty());
    action(u"Other21"_s)->setEnabled(hasPage && !sys.OB2Path.isEmpty());
    // The && short-circuits, so editor is dereferenced only when hasPage is true.
    action(u"Undo1"_s)->setEnabled(hasPage && editor->canUndo());
    action(u"Redo1"_s)->setEnabled(hasPage && editor->canRedo());
}
