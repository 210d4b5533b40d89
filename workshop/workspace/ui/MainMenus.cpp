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
#include <QUrl>
#include <QMenuBar>

using namespace Qt::StringLiterals;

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

QMenu *TMainForm::addMenu(QMenu *parent, const QString &name, const QString &caption)
{
    QMenu *menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    m_menus.insert(name, menu);
    return menu;
}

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
    auto onPage = [this](void (TMyEdit::*slot)()) {
        return [this, slot] {
            if (TMyEdit *editor = m_pages->ActiveEditor())
                (editor->*slot)();
        };
    };

    QMenu *file = addMenu(nullptr, u"File1"_s, u"&File"_s);
    addItem(file, u"New1"_s, u"New..."_s, QKeySequence(u"Ctrl+N"_s), false);
    // The project wizard enables it; its command starts with refuseSecondProject().
    addItem(file, u"NewProject1"_s, u"New Projec&t..."_s, {}, false);
    connect(addItem(file, u"NewBlank1"_s, u"&New blank"_s, QKeySequence(u"Ctrl+Shift+N"_s)),
            &QAction::triggered, this, [&pages] { pages.NewPage(); });
    file->addSeparator();
    connect(addItem(file, u"Open1"_s, u"&Open..."_s, QKeySequence(u"Ctrl+O"_s)),
            &QAction::triggered, this, &TMainForm::openCommand);
    connect(addItem(file, u"OpenProject1"_s, u"Open Pro&ject..."_s,
                    QKeySequence(u"Ctrl+Shift+O"_s)),
            &QAction::triggered, this, &TMainForm::openProjectCommand);
    addMenu(file, u"Reopen1"_s, u"&Reopen"_s);
    file->addSeparator();
    connect(addItem(file, u"Save1"_s, u"&Save"_s, QKeySequence(u"Ctrl+S"_s)),
            &QAction::triggered, this, [&pages] { pages.SaveActivePage(); });
    connect(addItem(file, u"SaveAs1"_s, u"Save &As..."_s, QKeySequence(u"Ctrl+Shift+S"_s)),
            &QAction::triggered, this, [&pages] { pages.SaveActivePageAs(); });
    connect(addItem(file, u"SaveAll1"_s, u"Sa&ve All"_s), &QAction::triggered, this,
            [&pages] { pages.SaveAllPages(false); });
    addItem(file, u"SaveProjectAs1"_s, u"Sav&e Project As..."_s, {}, false);
    file->addSeparator();
    connect(addItem(file, u"Close1"_s, u"&Close"_s, QKeySequence(u"Ctrl+F4"_s)),
            &QAction::triggered, this,
            [&pages] { pages.ClosePage(pages.ActiveEditor(), true, false); });
    connect(addItem(file, u"CloseAll1"_s, u"C&lose All"_s), &QAction::triggered, this,
            &TMainForm::closeAllCommand);
    file->addSeparator();
    connect(addItem(file, u"Print1"_s, u"&Print..."_s, QKeySequence(u"Ctrl+P"_s)),
            &QAction::triggered, this, &TMainForm::printCommand);
    file->addSeparator();
    connect(addItem(file, u"Exit1"_s, u"&Exit"_s, QKeySequence(u"Alt+F4"_s)),
            &QAction::triggered, this, &QWidget::close);

    QMenu *edit = addMenu(nullptr, u"Edit1"_s, u"&Edit"_s);
    connect(addItem(edit, u"Undo1"_s, u"&Undo"_s, QKeySequence(u"Ctrl+Z"_s)),
            &QAction::triggered, this, onPage(&TMyEdit::undo));
    connect(addItem(edit, u"Redo1"_s, u"&Redo"_s, QKeySequence(u"Ctrl+Shift+Z"_s)),
            &QAction::triggered, this, onPage(&TMyEdit::redo));
    edit->addSeparator();
    connect(addItem(edit, u"Copy1"_s, u"&Copy"_s, QKeySequence(u"Ctrl+C"_s)),
            &QAction::triggered, this, onPage(&TMyEdit::copy));
    connect(addItem(edit, u"Paste1"_s, u"&Paste"_s, QKeySequence(u"Ctrl+V"_s)),
            &QAction::triggered, this, onPage(&TMyEdit::paste));
    QAction *shiftIns = addItem(nullptr, u"Paste2"_s, u"&Paste"_s, QKeySequence(u"Shift+Ins"_s));
    addAction(shiftIns);   // hidden: a shortcut only
    connect(shiftIns, &QAction::triggered, this, onPage(&TMyEdit::paste));
    connect(addItem(edit, u"Cut1"_s, u"C&ut"_s, QKeySequence(u"Ctrl+X"_s)),
            &QAction::triggered, this, onPage(&TMyEdit::cut));
    connect(addItem(edit, u"Delete1"_s, u"&Delete"_s), &QAction::triggered, this,
            onPage(&TMyEdit::removeSelectedText));
    connect(addItem(edit, u"SelectAll1"_s, u"&SelectAll"_s, QKeySequence(u"Ctrl+A"_s)),
            &QAction::triggered, this, onPage(&TMyEdit::selectAll));
    edit->addSeparator();
    addItem(edit, u"FindReplace1"_s, u"&Find/Replace"_s, QKeySequence(u"Ctrl+F"_s), false);
    addItem(edit, u"ExtendedFR1"_s, u"&Extended F&&R"_s, QKeySequence(u"F7"_s), false);
    edit->addSeparator();
    QMenu *tools = addMenu(edit, u"Texttools1"_s, u"Text &tools"_s);
    for (const auto &command : TextToolCommands::textTools()) {
        if (QStringView(command.objectName) == u"FromQwerty")
            tools->addSeparator();
        QAction *item = addItem(tools, QString::fromUtf16(command.objectName), QString::fromUtf16(command.caption));
        item->setData(QString::fromUtf16(command.consoleWord));
        connect(item, &QAction::triggered, this, &TMainForm::textToolCommand);
    }
    // The keyboard-layout items appear once the window is first shown.
    action(u"FromQwerty"_s)->setVisible(false);
    action(u"ToQwerty"_s)->setVisible(false);
    QMenu *charsets = addMenu(edit, u"Charsetconversion1"_s, u"Charset con&version"_s);
    for (const auto &command : TextToolCommands::charsetConversions()) {
        QAction *item = addItem(charsets, QString::fromUtf16(command.objectName), QString::fromUtf16(command.caption));
        item->setData(QString::fromUtf16(command.consoleWord));
        connect(item, &QAction::triggered, this, &TMainForm::textToolCommand);
    }
    edit->addSeparator();
    addItem(edit, u"Preferences1"_s, u"Pr&eferences..."_s, QKeySequence(u"F10"_s), false);

    QMenu *view = addMenu(nullptr, u"View1"_s, u"&View"_s);
    addItem(view, u"Netscape1"_s, u"&Netscape"_s, QKeySequence(u"Alt+1"_s), false);
    addItem(view, u"MSIE1"_s, u"&MSIE"_s, QKeySequence(u"Alt+2"_s), false);
    addItem(view, u"Other11"_s, u"Other&1"_s, QKeySequence(u"Alt+3"_s), false);
    addItem(view, u"Other21"_s, u"Other&2"_s, QKeySequence(u"Alt+4"_s), false);
    view->addSeparator();
    QMenu *highlight = addMenu(view, u"Highlightas1"_s, u"Highlight as"_s);
    auto *highlightGroup = new QActionGroup(this);
    for (int type = 0; type <= 10; ++type) {
        const int value = type == 10 ? -1 : type;
        QAction *item = addItem(highlight, u"Highlight%1"_s.arg(type),
                                QString::fromUtf16(Highlighters::caption(value)));
        item->setCheckable(true);
        item->setData(value);
        highlightGroup->addAction(item);
        connect(item, &QAction::triggered, this, [&pages, value] { pages.SetHighlighterByType(value); });
    }
    connect(highlight, &QMenu::aboutToShow, this, [this, highlight] {
        const TMyEdit *editor = m_pages->ActiveEditor();
        for (QAction *item : highlight->actions())
            item->setChecked(editor && item->data().toInt() == editor->highlighterType());
    });

    QMenu *command = addMenu(nullptr, u"CommandMPM"_s, u"&Command"_s);
    command->menuAction()->setVisible(false);

    QMenu *project = addMenu(nullptr, u"Project1"_s, u"&Project"_s);
    addItem(project, u"Createnewfile1"_s, u"Create &new file..."_s, {}, false);
    addItem(project, u"Addexistingfiles1"_s, u"Ad&d existing file(s)..."_s, {}, false);
    addItem(project, u"Removefile1"_s, u"&Remove file..."_s, {}, false);
    addItem(project, u"Createnewfolder1"_s, u"Create new &folder..."_s, {}, false);
    QMenu *roots = addMenu(project, u"Roots1"_s, u"Roots"_s);
    addItem(roots, u"CreateNew1"_s, u"&Create New..."_s, {}, false);
    addItem(roots, u"RemoveExisting1"_s, u"&Remove Existing..."_s, {}, false);
    addItem(roots, u"AdoptRoot1"_s, tr("&Adopt Existing Folder..."), {}, false);
    project->addSeparator();
    // These two do nothing by design; they stay disabled so that no item looks dead.
    addItem(project, u"Renamefile1"_s, u"Re&name file..."_s, {}, false);
    addItem(project, u"Update1"_s, u"Update..."_s, {}, false);
    project->addSeparator();
    addItem(project, u"Sendfile1"_s, u"&Send file..."_s, {}, false);
    addItem(project, u"Sendproject1"_s, u"Send &project..."_s, {}, false);
    project->addSeparator();
    addItem(project, u"Mainproperties1"_s, u"Main properties..."_s, {}, false);
    addItem(project, u"Statistics1"_s, u"Statistics..."_s, {}, false);
    addItem(project, u"ProjectDoctor1"_s, u"Project &Doctor..."_s, {}, false);
    addItem(project, u"CheckPageHtml1"_s, tr("Check &HTML of the page"), {}, false);
    addItem(project, u"ConvertSiteUtf81"_s, tr("Convert site to UTF-8..."), {}, false);
    addItem(project, u"Synchronise1"_s, tr("S&ynchronise with disk..."), {}, false);
    project->menuAction()->setVisible(false);

    QMenu *help = addMenu(nullptr, u"Help1"_s, u"&Help"_s);
    connect(addItem(help, u"About1"_s, u"About..."_s), &QAction::triggered, this,
            &TMainForm::aboutCommand);
    connect(addItem(help, u"Helpcontents1"_s, u"&Help contents"_s, QKeySequence(u"Alt+F1"_s)),
            &QAction::triggered, this, [this] { showHelpContents(); });
    connect(addItem(help, u"Helpcontext1"_s, u"Help &context"_s, QKeySequence(u"Ctrl+F1"_s)),
            &QAction::triggered, this, &TMainForm::helpContextCommand);
    connect(addItem(help, u"Releasenotes1"_s, u"Release notes"_s), &QAction::triggered, this,
            [] { Desktop::OpenUrl(QUrl::fromLocalFile(ProgramDirFile(u"help/releasenotes.html"_s)).toString()); });
    connect(addItem(help, u"MGoVendorURL"_s, u"Tarvo Software online..."_s),
            &QAction::triggered, this, [this] { openVendorPage({}); });

    // The pop-up menus of the pages (`PagesPopUp`) and of the editor (`EditPopUp`).
    auto *pagesPopUp = new QMenu(this);
    pagesPopUp->setObjectName(u"PagesPopUp"_s);
    m_menus.insert(u"PagesPopUp"_s, pagesPopUp);
    connect(addItem(pagesPopUp, u"PSave1"_s, u"&Save"_s), &QAction::triggered, this,
            [&pages] { pages.SaveActivePage(); });
    connect(addItem(pagesPopUp, u"PSaveAs1"_s, u"Save &as..."_s), &QAction::triggered, this,
            [&pages] { pages.SaveActivePageAs(); });
    connect(addItem(pagesPopUp, u"PClose1"_s, u"&Close"_s), &QAction::triggered, this,
            [&pages] { pages.ClosePage(pages.ActiveEditor(), true, false); });
    connect(addItem(pagesPopUp, u"PPrint1"_s, u"&Print..."_s), &QAction::triggered, this,
            &TMainForm::printCommand);
    addItem(pagesPopUp, u"Unitproperties1"_s, u"Unit properties"_s, {}, false)->setVisible(false);

    auto *editPopUp = new QMenu(this);
    editPopUp->setObjectName(u"EditPopUp"_s);
    m_menus.insert(u"EditPopUp"_s, editPopUp);
    for (const char16_t *name : {u"Undo1", u"Redo1", u"Cut1", u"Copy1", u"Paste1"})
        editPopUp->addAction(action(QString::fromUtf16(name)));
    connect(addItem(editPopUp, u"Selectall2"_s, u"Select &all"_s), &QAction::triggered, this,
            onPage(&TMyEdit::selectAll));
    editPopUp->addSeparator();
    connect(addItem(editPopUp, u"Nextpage1"_s, u"Next page &>>"_s), &QAction::triggered, this,
            [this] { m_pages->nextPage(1); });
    connect(addItem(editPopUp, u"Prevpage1"_s, u"Prev. page &<<"_s), &QAction::triggered,
            this, [this] { m_pages->nextPage(-1); });
    connect(addItem(editPopUp, u"Closepage1"_s, u"Close page"_s), &QAction::triggered, this,
            [&pages] { pages.ClosePage(pages.ActiveEditor(), true, false); });
    m_pages->setEditorMenu(editPopUp);
}

// Commands that need a page follow the active page; the undo pair follows its history.
void TMainForm::updateCommands()
{
    TMyEdit *editor = m_pages->ActiveEditor();
    const bool hasPage = editor != nullptr;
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
    action(u"Netscape1"_s)->setEnabled(hasPage);
    action(u"MSIE1"_s)->setEnabled(hasPage && (sys.IEint || !sys.IEPath.isEmpty()));
    action(u"Other11"_s)->setEnabled(hasPage && !sys.OB1Path.isEmpty());
    action(u"Other21"_s)->setEnabled(hasPage && !sys.OB2Path.isEmpty());
    action(u"Undo1"_s)->setEnabled(hasPage && editor->canUndo());
    action(u"Redo1"_s)->setEnabled(hasPage && editor->canRedo());
}
