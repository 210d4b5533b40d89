// SPDX-License-Identifier: GPL-3.0-or-later
// The tree's pop-up menu `ProjTreePop` and the project commands it runs.
#include "workshop/search/SearchTexts.h"
#include "workshop/projecttree/ui/TProjTree.h"

#include "workshop/console/ConsolePage.h"
#include "workshop/console/TagPair.h"
#include "workshop/project/klPclasses.h"
#include "workshop/projecttree/LinkTexts.h"
#include "workshop/projecttree/ui/ImagePreview.h"
#include "workshop/projecttree/ui/ProjectTreeHost.h"
#include "workshop/projecttree/ui/TAddFileForm.h"
#include "workshop/projecttree/ui/TFilePropForm.h"
#include "workshop/projecttree/ui/TNewDirForm.h"
#include "workshop/settings/WorkshopSettings.h"

#include "platform/Asker.h"
#include "platform/Shell.h"
#include "platform/ui/Desktop.h"

#include <QApplication>
#include <QMenu>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {


// One row of the pop-up menu table: the object name under which buildMenu files the action in
// m_items, the caption, and the parameterless member that the action's triggered signal runs.
struct MenuItem
{
    // Every name that prepareMenu passes to show must be filed here or in buildMenu, because show
    // calls setVisible on whatever m_items.value returns for it.
    const char16_t *name;
    const char *caption;   // translated when shown
    void (TProjTree::*command)();
};

// The table's order is the menu's order. buildMenu adds a separator after the Removefolder1 and
// Insertstyle1 rows, so moving those rows moves the separators with them. The "TProjTree" context
// of QT_TRANSLATE_NOOP matches the class, so tr() in buildMenu finds the translations.
constexpr MenuItem Items[] = {
    {u"AddUnit1", QT_TRANSLATE_NOOP("TProjTree", "&Add Unit..."), &TProjTree::AddUnit},
    {u"NewUnit1", QT_TRANSLATE_NOOP("TProjTree", "&New Unit..."), &TProjTree::NewUnit},
    {u"RemoveUnit1", QT_TRANSLATE_NOOP("TProjTree", "&Remove Unit..."), &TProjTree::RemoveUnitCommand},
    {u"Newfolder1", QT_TRANSLATE_NOOP("TProjTree", "New &folder..."), &TProjTree::NewFolder},
    {u"Addfolder1", QT_TRANSLATE_NOOP("TProjTree", "Add fol&der..."), &TProjTree::AddFolderFromDisk},
    {u"Removefolder1", QT_TRANSLATE_NOOP("TProjTree", "&Remove folder..."), &TProjTree::RemoveFolderCommand},
    {u"InsertURL1", QT_TRANSLATE_NOOP("TProjTree", "Insert &URL"), &TProjTree::InsertURL},
    {u"Createlink1", QT_TRANSLATE_NOOP("TProjTree", "Create &link"), &TProjTree::CreateLink},
    {u"Insertimage1", QT_TRANSLATE_NOOP("TProjTree", "Insert &image"), &TProjTree::InsertImage},
    {u"Insertstyle1", QT_TRANSLATE_NOOP("TProjTree", "Insert &style"), &TProjTree::InsertStyle},
    {u"Removeroot1", QT_TRANSLATE_NOOP("TProjTree", "&Remove root..."), &TProjTree::RemoveRootCommand},
    {u"Rootproperties1", QT_TRANSLATE_NOOP("TProjTree", "Root &properties..."), &TProjTree::RootProperties},
    {u"Unitproperties1", QT_TRANSLATE_NOOP("TProjTree", "Unit &properties..."), &TProjTree::UnitProperties},
    {u"Connect1", QT_TRANSLATE_NOOP("TProjTree", "Connect..."), &TProjTree::Connect},
};

} // namespace

// Builds the menu once, parented to the tree. Each action is filed in m_items by object name so
// that prepareMenu can show or hide it. Then come the "Open with" sub-menu, a separator, the sort
// item and the right-click handler.
void TProjTree::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(u"ProjTreePop"_s);
    for (const MenuItem &item : Items) {
        QAction *action = m_menu->addAction(tr(item.caption));
        action->setObjectName(QString::fromUtf16(item.name));
        // The bool of QAction::triggered is dropped, since each command takes no argument.
        connect(action, &QAction::triggered, this, item.command);
        m_items.insert(action->objectName(), action);
        // Member pointers are compared to find the rows after which a separator goes.
        if (item.command == &TProjTree::RemoveFolderCommand
            || item.command == &TProjTree::InsertStyle)
            m_menu->addSeparator();
    }
    // The sub-menu's own action is filed as "Openwith1", so hiding that one action hides the whole
    // sub-menu for nodes that are not files.
    QMenu *openWith = m_menu->addMenu(tr("Open &with"));
    openWith->setObjectName(u"Openwith1"_s);
    m_items.insert(openWith->objectName(), openWith->menuAction());
    // This is a table like Items, but it holds a program value instead of a member pointer,
    // because OpenWith takes an argument.
    const struct
    {
        const char16_t *name;
        const char *caption;   // browser names stay as they are
        OpenWithProgram program;
    } programs[] = {{u"Netscape1", "Netscape", OpenWithProgram::Netscape},
                    {u"MSIE1", "MSIE", OpenWithProgram::MSIE},
                    {u"Editor11", QT_TRANSLATE_NOOP("TProjTree", "Editor 1"), OpenWithProgram::Editor1},
                    {u"Editor21", QT_TRANSLATE_NOOP("TProjTree", "Editor 2"), OpenWithProgram::Editor2}};
    for (const auto &[name, caption, program] : programs) {
        QAction *action = openWith->addAction(tr(caption));
        action->setObjectName(QString::fromUtf16(name));
        // The lambda captures program by value, so each action calls OpenWith with its own
        // program.
        connect(action, &QAction::triggered, this, [this, program] { OpenWith(program); });
        m_items.insert(action->objectName(), action);
    }
    m_menu->addSeparator();
    // The sort item is not filed in m_items, so prepareMenu never hides it. The same holds for
    // AddUnit1, NewUnit1, Newfolder1, Addfolder1, InsertURL1, Netscape1 and MSIE1.
    QAction *sort = m_menu->addAction(tr("(Sort node)"));
    sort->setObjectName(u"Sortnode1"_s);
    connect(sort, &QAction::triggered, this, &TProjTree::SortNode);
    // itemAt returns null on empty space. The popup node is still set to that null, so the
    // commands then find no node. The current item changes only when a node was hit. exec blocks,
    // and a chosen action runs before it returns.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        QTreeWidgetItem *node = itemAt(position);
        setPopupNode(node);
        if (node)
            setCurrentItem(node);
        prepareMenu(node);
        m_menu->exec(viewport()->mapToGlobal(position));
    });
}

// Sets visibility from the node kind and the unit type. For example, a file node of type 11 shows
// Remove unit, Create link, Insert image, Unit properties and Open with, including Editor 1 and 2.
// Insert style and Connect stay hidden for it. The type is -1 for nodes without a unit, so the
// type-dependent items hide on roots and folders.
void TProjTree::prepareMenu(QTreeWidgetItem *node)
{
    const NodeKind kind = nodeKind(node);
    const TUnit *unit = nodeUnit(node);
    const int type = unit ? unit->UnitType.TypeIndex : -1;
    // The root is looked up only for a root node, so Connect appears only on a root node whose
    // root is Uploaded.
    const TProjectRoot *root = kind == RootNode ? nodeRoot(node) : nullptr;
    const auto show = [this](const QString &name, bool visible) { m_items.value(name)->setVisible(visible); };
    show(u"RemoveUnit1"_s, kind == FileNode);
    show(u"Removefolder1"_s, kind == FolderNode || kind == SubFolderNode);
    show(u"Createlink1"_s, kind == FileNode);
    show(u"Insertimage1"_s, type == 11);
    show(u"Insertstyle1"_s, type == 1);
    show(u"Removeroot1"_s, kind == RootNode);
    show(u"Rootproperties1"_s, kind == RootNode);
    show(u"Unitproperties1"_s, kind == FileNode);
    show(u"Connect1"_s, root && root->Uploaded);
    show(u"Openwith1"_s, kind == FileNode);
    // The editor entries follow the image type, while Netscape and MSIE stay shown for every file
    // node.
    show(u"Editor11"_s, type == 11);
    show(u"Editor21"_s, type == 11);
}

// Used by the commands that must report a missing project. The user is told once, and the caller
// just returns on null.
TProject *TProjTree::projectOrTell()
{
    TProject *project = m_host.project();
    if (!project)
        m_host.asker().inform(SearchTexts::NoProject());
    return project;
}

// Returns null silently without a project, so commands guarded only by this do nothing with no
// message. It also returns null once the popup node was deleted, because the persistent index is
// then invalid. Selecting the node shows which node the command acts on, for example after a drop
// or a menu command.
QTreeWidgetItem *TProjTree::commandNode()
{
    if (!m_host.project())
        return nullptr;
    QTreeWidgetItem *node = PopupNode();
    if (node)
        setCurrentItem(node);
    return node;
}

// The tags that InsertTagPair writes follow the current user's choices, passed in the order
// UseXHTML, Lowercase.
TagStyle TProjTree::tagStyle() const
{
    const TSyntaxOpt &options = m_host.settings().CurrentUser.SyntaxOpt;
    return {options.UseXHTML, options.Lowercase};
}

// The unit shown by a page, found by the page's root and unit index. It is passed to LinkTexts as
// the page's own unit and is null without a project.
const TUnit *TProjTree::pageUnit(const ConsolePage &page) const
{
    const TProject *project = m_host.project();
    return project ? project->GetUnit(page.rootIndex(), page.unitIndex()) : nullptr;
}

// Does nothing without an active page. Afterwards the focus goes back to the page, so typing
// continues there.
void TProjTree::insertTag(const QString &open, const QString &close, bool takeSelection, int kind)
{
    ConsolePage *page = m_host.activePage();
    if (!page)
        return;
    InsertTagPair(*page, tagStyle(), open, close, takeSelection, 0, kind);
    m_host.focusActivePage();
}

// --- commands ---

void TProjTree::AddUnit()
{
    // The dialog is preset to the place of the popup node, or to whatever nodePlace gives for a
    // null node.
    TProject *project = projectOrTell();
    if (!project)
        return;
    TAddFileForm form(*project, *this, m_host.settings(), nodePlace(commandNode()),
                      m_host.dialogParent());
    form.exec();
}

void TProjTree::NewUnit()
{
    if (!projectOrTell())
        return;
    // The project was checked just above, so m_host.project() is not null here. The host receives
    // the root, folder and sub-folder named by the place.
    const ProjectPlace place = nodePlace(commandNode());
    TProject *project = m_host.project();
    m_host.newUnit(project->GetRoot(place.rootIndex), project->FindDir(place.rootIndex, place.dir),
                   place.subDir);
}

void TProjTree::RemoveUnitCommand()
{
    QTreeWidgetItem *node = commandNode();
    // Only a file node yields a unit. This relies on commandNode returning null without a project,
    // which leaves m_host.project() valid when it is dereferenced.
    if (TUnit *unit = nodeUnit(node))
        ProjectCommands::RemoveUnit(*m_host.project(), *unit, *this);
}

void TProjTree::NewFolder()
{
    TProject *project = projectOrTell();
    if (!project)
        return;
    TNewDirForm form(*project, *this, nodePlace(commandNode()), m_host.dialogParent());
    form.exec();
}

void TProjTree::RemoveFolderCommand()
{
    QTreeWidgetItem *node = commandNode();
    const NodeKind kind = nodeKind(node);
    TProjectRoot *root = nodeRoot(node);
    TDir *dir = nodeDir(node);
    // A sub-folder node passes its own text as the sub-folder name, with nodeDir giving its parent
    // folder. A folder node passes an empty name. For example, sub-folder "img" under folder
    // "pics" gives the pics TDir and "img".
    if (!root || !dir || (kind != FolderNode && kind != SubFolderNode))
        return;
    ProjectCommands::RemoveFolder(*m_host.project(), *root, *dir,
                                  kind == SubFolderNode ? node->text(0) : QString(), *this);
}

void TProjTree::InsertURL()
{
    QTreeWidgetItem *node = commandNode();
    ConsolePage *page = m_host.activePage();
    if (!node || !page)
        return;
    const ProjectPlace place = nodePlace(node);
    LinkTexts::NodeTarget target;
    // FileNode and any other kind fall to File. The target carries the place's root, folder and
    // sub-folder as well as the unit.
    switch (nodeKind(node)) {
    case RootNode: target.kind = LinkTexts::NodeTarget::Kind::Root; break;
    case FolderNode: target.kind = LinkTexts::NodeTarget::Kind::Folder; break;
    case SubFolderNode: target.kind = LinkTexts::NodeTarget::Kind::SubFolder; break;
    default: target.kind = LinkTexts::NodeTarget::Kind::File; break;
    }
    target.rootIndex = place.rootIndex;
    target.dir = place.dir;
    target.subDir = place.subDir;
    target.unit = nodeUnit(node);
    const QString text = LinkTexts::UrlText(*m_host.project(), target, pageUnit(*page));
    // An empty text inserts nothing, yet the focus still returns to the page.
    if (!text.isEmpty())
        page->insertAtCaret(text);
    m_host.focusActivePage();
}

void TProjTree::CreateLink()
{
    const TUnit *unit = nodeUnit(commandNode());
    ConsolePage *page = m_host.activePage();
    if (!unit || !page)
        return;
    // The page's selection is passed so that LinkTag can decide whether the tag wraps it through
    // takeSelection.
    const LinkTexts::TagText tag = LinkTexts::LinkTag(*m_host.project(), *unit, pageUnit(*page),
                                                      page->selectedText());
    insertTag(tag.open, tag.close, tag.takeSelection, tag.kind);
}

void TProjTree::InsertImage()
{
    const TUnit *unit = nodeUnit(commandNode());
    ConsolePage *page = m_host.activePage();
    // This repeats prepareMenu's type test, so the command does nothing on other files.
    if (!unit || !page || unit->UnitType.TypeIndex != 11)
        return;
    const auto tag = LinkTexts::ImageTag(*m_host.project(), *unit, pageUnit(*page));
    insertTag(tag.open, tag.close, tag.takeSelection, tag.kind);
}

void TProjTree::InsertStyle()
{
    const TUnit *unit = nodeUnit(commandNode());
    ConsolePage *page = m_host.activePage();
    // The same guard as InsertImage, with the type that prepareMenu shows Insert style for.
    if (!unit || !page || unit->UnitType.TypeIndex != 1)
        return;
    const auto tag = LinkTexts::StyleTag(*m_host.project(), *unit, pageUnit(*page));
    insertTag(tag.open, tag.close, tag.takeSelection, tag.kind);
}

void TProjTree::RemoveRootCommand()
{
    QTreeWidgetItem *node = commandNode();
    // nodeRoot gives the root of any node, so a file node's root would be removed too.
    // RemoveExistingRoot checks for a root node before calling this.
    if (TProjectRoot *root = nodeRoot(node))
        ProjectCommands::RemoveRoot(*m_host.project(), *root, *this);
}

void TProjTree::RootProperties()
{
    if (TProjectRoot *root = nodeRoot(commandNode()))
        m_host.rootWizard(root);
}

void TProjTree::UnitProperties()
{
    if (TUnit *unit = nodeUnit(commandNode())) {
        TFilePropForm form(*m_host.project(), *unit, *this, m_host.settings(), m_host.dialogParent());
        form.exec();
    }
}

void TProjTree::Connect()
{
    TProjectRoot *root = nodeRoot(commandNode());
    // Uploaded is checked again, since nodeRoot resolves for every kind of node.
    if (root && root->Uploaded)
        m_host.connectRoot(*root);
}

void TProjTree::OpenWith(OpenWithProgram program)
{
    const TUnit *unit = nodeUnit(commandNode());
    if (!unit || unit->Path.isEmpty())
        return;
    // The program's path comes from the system settings, picked by the enum below.
    const TSysUser &system = m_host.settings().SysUser;
    QString path;
    switch (program) {
    case OpenWithProgram::Netscape: path = system.NCPath; break;
    case OpenWithProgram::MSIE: path = system.IEPath; break;
    case OpenWithProgram::Editor1: path = system.GE1Path; break;
    case OpenWithProgram::Editor2: path = system.GE2Path; break;
    }
    const QString file = unit->Path;
    // The host is told before and after the outside program starts. processEvents lets pending
    // events run between the two calls.
    m_host.prepareOutsideProgram(file);
    Shell::RunWith(path, file, m_host.asker());
    QCoreApplication::processEvents();
    m_host.outsideProgramStarted(file);
}

void TProjTree::SortNode()
{
    QTreeWidgetItem *node = commandNode();
    // Sorts only the node's direct children, case-insensitively by their first-column text.
    // stable_sort keeps equal names in their order. For example, "b", "A", "c" become "A", "b",
    // "c", and grandchildren keep their own order.
    if (!node)
        return;
    // Taking the children out forgets which were expanded; they get it back.
    QSet<QTreeWidgetItem *> expanded;
    // The iterator runs from node to the end of the whole tree, which covers every descendant.
    // Restoring nodes that lie after the subtree changes nothing.
    for (QTreeWidgetItemIterator it(node); *it; ++it) {
        if ((*it)->isExpanded())
            expanded.insert(*it);
    }
    QList<QTreeWidgetItem *> children = node->takeChildren();
    std::stable_sort(children.begin(), children.end(), [](QTreeWidgetItem *a, QTreeWidgetItem *b) {
        return a->text(0).compare(b->text(0), Qt::CaseInsensitive) < 0;
    });
    node->addChildren(children);
    for (QTreeWidgetItem *item : std::as_const(expanded))
        item->setExpanded(true);
}

// Only file nodes with a path open. A file already in a page is brought forward. Types up to 10
// open in a page, with IsOpen set from the result. Other types go to the desktop's program.
void TProjTree::OpenNode(QTreeWidgetItem *node)
{
    if (!projectOrTell())
        return;
    TUnit *unit = nodeUnit(node);
    if (!unit || unit->Path.isEmpty())
        return;
    if (m_host.isOpenInPage(unit->Path))
        m_host.activatePage(unit->Path);
    else if (unit->UnitType.TypeIndex <= 10)
        unit->IsOpen = m_host.openPage(unit->Path, unit->Index, unit->RootIndex);
    else
        Desktop::ShellOpen(unit->Path, m_host.asker());
}

// Every click moves the popup node. The preview shows only when a preview widget is set, the file
// is of type 11 and the user's option is on.
void TProjTree::nodeClicked(QTreeWidgetItem *node)
{
    setPopupNode(node);
    const TUnit *unit = nodeUnit(node);
    if (!m_preview || !unit || unit->UnitType.TypeIndex != 11)
        return;
    if (m_host.settings().CurrentUser.MainWindowOpt.ShowImagePreview)
        m_preview->showPicture(unit->Path);
}
