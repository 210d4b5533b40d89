// SPDX-License-Identifier: GPL-3.0-or-later
// The tree's nodes: filling while a project loads, the lookups, and following the model's
// changes.
#include "workshop/projecttree/ui/TProjTree.h"

#include "workshop/project/klPclasses.h"
#include "workshop/projecttree/ui/ImagePreview.h"
#include "workshop/projecttree/ui/ProjectTreeHost.h"
#include "workshop/projecttree/ui/TreeIcons.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

using namespace Qt::StringLiterals;

namespace {

// Each node keeps three values in column 0: its kind, its model object as a pointer-sized integer,
// and its image index.
constexpr int KindRole = Qt::UserRole;
constexpr int ObjectRole = Qt::UserRole + 1;
constexpr int ImageRole = Qt::UserRole + 2;

void setImage(QTreeWidgetItem *node, int image)
{
    // The index is stored next to the icon, so the expand and collapse handlers can tell which
    // image a node shows.
    node->setData(0, ImageRole, image);
    node->setIcon(0, TreeIcons::image(image));
}

template <typename T>
T *objectOf(const QTreeWidgetItem *node)
{
    // The stored integer is turned back into a T pointer, so the caller must know the node's kind,
    // as nodeUnit does. Sub-folder nodes store 0 and give null, and a null node gives null.
    return node ? reinterpret_cast<T *>(node->data(0, ObjectRole).value<quintptr>()) : nullptr;
}

} // namespace

TProjTree::TProjTree(ProjectTreeHost &host, QWidget *parent) : QTreeWidget(parent), m_host(host)
{
    setObjectName(u"ProjTree"_s);
    setHeaderHidden(true);
    setColumnCount(1);
    // Long names are not cut: the column is as wide as they are, and the tree scrolls.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    // Nodes are never edited in place; a single node can be selected and only dragged out, as a
    // copy.
    setEditTriggers(NoEditTriggers);
    setMouseTracking(true);              // the node under the mouse is highlighted
    setSelectionMode(SingleSelection);
    setDragEnabled(true);
    setDragDropMode(DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Folder nodes show the open folder while expanded.
    connect(this, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem *node) {
        // Only nodes whose stored image index is at most ClosedFolder swap icons. Any other image
        // stays put on expand and collapse.
        if (node->data(0, ImageRole).toInt() <= TreeIcons::ClosedFolder)
            setImage(node, TreeIcons::OpenFolder);
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem *node) {
        if (node->data(0, ImageRole).toInt() <= TreeIcons::ClosedFolder)
            setImage(node, TreeIcons::ClosedFolder);
    });
    // A press records the popup node as a persistent index, so it follows row moves. The index
    // becomes invalid when that node is deleted.
    connect(this, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem *node) { setPopupNode(node); });
    // Any change of the current node, by mouse or by keys, goes to nodeClicked.
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *node) { nodeClicked(node); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *node) { OpenNode(node); });
    buildMenu();
}

TProjTree::~TProjTree() = default;

void TProjTree::setPreview(ImagePreview *preview)
{
    m_preview = preview;
}

// --- nodes ---

TProjTree::NodeKind TProjTree::nodeKind(const QTreeWidgetItem *node)
{
    // The kind comes from KindRole; a null node is NoNode.
    return node ? NodeKind(node->data(0, KindRole).toInt()) : NoNode;
}

TUnit *TProjTree::nodeUnit(const QTreeWidgetItem *node)
{
    return nodeKind(node) == FileNode ? objectOf<TUnit>(node) : nullptr;
}

TProjectRoot *TProjTree::nodeRoot(const QTreeWidgetItem *node)
{
    // The walk climbs parents to the nearest root node. A chain with no root ends at null, which
    // objectOf turns into a null root.
    while (node && nodeKind(node) != RootNode)
        node = node->parent();
    return objectOf<TProjectRoot>(node);
}

TDir *TProjTree::nodeDir(const QTreeWidgetItem *node)
{
    // The walk passes over sub-folder and file nodes and stops at the first folder or root. A file
    // directly under a root therefore gets a null folder, while a node inside a sub-folder gets
    // its folder's TDir.
    while (node && nodeKind(node) != FolderNode && nodeKind(node) != RootNode)
        node = node->parent();
    return nodeKind(node) == FolderNode ? objectOf<TDir>(node) : nullptr;
}

// A sub-folder node "thumbs" under folder "img" of the root with RootID 2 gives {2, "img",
// "thumbs"}. A file node takes its folder and sub-folder from the unit, not from the tree. Without
// a root, the place is left default.
ProjectPlace TProjTree::nodePlace(const QTreeWidgetItem *node) const
{
    ProjectPlace place;
    const TProjectRoot *root = nodeRoot(node);
    if (!root)
        return place;
    place.rootIndex = root->RootID;
    if (const TUnit *unit = nodeUnit(node)) {
        place.dir = unit->Dir;
        place.subDir = unit->SubDir;
    } else if (const TDir *dir = nodeDir(node)) {
        place.dir = dir->Name;
        if (nodeKind(node) == SubFolderNode)
            place.subDir = node->text(0);
    }
    return place;
}

void TProjTree::forEachNode(const std::function<bool(QTreeWidgetItem *)> &visit) const
{
    // The iterator needs a non-const tree, hence the const_cast. The walk is pre-order and stops
    // as soon as visit returns false.
    for (QTreeWidgetItemIterator it(const_cast<TProjTree *>(this)); *it; ++it) {
        if (!visit(*it))
            return;
    }
}

QTreeWidgetItem *TProjTree::nodeOf(const void *object) const
{
    QTreeWidgetItem *found = nullptr;
    forEachNode([&](QTreeWidgetItem *node) {
        // Sub-folder nodes are skipped: they all store a null object and would otherwise match a
        // lookup of null.
        if (nodeKind(node) != SubFolderNode && objectOf<const void>(node) == object)
            found = node;
        return !found;
    });
    return found;
}

QTreeWidgetItem *TProjTree::FindUnitNode(int unitIndex, int rootIndex) const
{
    QTreeWidgetItem *found = nullptr;
    forEachNode([&](QTreeWidgetItem *node) {
        const TUnit *unit = nodeUnit(node);
        // A file is matched by both its unit index and its root index, since the index alone is
        // checked only together with the root.
        if (unit && unit->Index == unitIndex && unit->RootIndex == rootIndex)
            found = node;
        return !found;
    });
    return found;
}

QTreeWidgetItem *TProjTree::FindRootNode(int rootIndex) const
{
    // Only top-level nodes are searched, and they are matched by RootID, not by position.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const TProjectRoot *root = objectOf<TProjectRoot>(topLevelItem(i));
        if (root && root->RootID == rootIndex)
            return topLevelItem(i);
    }
    return nullptr;
}

QTreeWidgetItem *TProjTree::FindFolderNode(int rootIndex, const QString &folder) const
{
    QTreeWidgetItem *rootNode = FindRootNode(rootIndex);
    // An empty folder name returns the root node itself, and a missing root returns null.
    if (!rootNode || folder.isEmpty())
        return rootNode;
    // The iterator would run on past this root's subtree, so the walk stops once nodeRoot differs.
    // The first folder node with the name wins.
    for (QTreeWidgetItemIterator it(rootNode); *it && nodeRoot(*it) == nodeRoot(rootNode); ++it) {
        if (nodeKind(*it) == FolderNode && (*it)->text(0) == folder)
            return *it;
    }
    return nullptr;
}

QTreeWidgetItem *TProjTree::FindSubFolderNode(int rootIndex, const QString &folder,
                                              const QString &subFolder) const
{
    QTreeWidgetItem *folderNode = FindFolderNode(rootIndex, folder);
    // A missing folder gives null. An empty folder or sub-folder name returns the node found so
    // far, so a unit is added at the deepest level it names.
    if (!folderNode || folder.isEmpty() || subFolder.isEmpty())
        return folderNode;
    for (int i = 0; i < folderNode->childCount(); ++i) {
        QTreeWidgetItem *child = folderNode->child(i);
        if (nodeKind(child) == SubFolderNode && child->text(0) == subFolder)
            return child;
    }
    return nullptr;
}

void TProjTree::setPopupNode(QTreeWidgetItem *node)
{
    m_popupNode = node ? QPersistentModelIndex(indexFromItem(node)) : QPersistentModelIndex();
}

QTreeWidgetItem *TProjTree::addRootNode(TProjectRoot &root)
{
    auto *node = new QTreeWidgetItem(this, {root.Alias});
    node->setData(0, KindRole, RootNode);
    node->setData(0, ObjectRole, quintptr(&root));
    // The local path is added as a second tooltip line only when it is set.
    node->setToolTip(0, root.LocalPath.isEmpty() ? root.Alias : root.Alias + u"\n"_s + root.LocalPath);
    setImage(node, TreeIcons::ClosedFolder);
    return node;
}

QTreeWidgetItem *TProjTree::addFolderNode(QTreeWidgetItem *parent, TDir *dir, const QString &name)
{
    if (!parent)
        return nullptr;
    auto *node = new QTreeWidgetItem(parent, {name});
    node->setToolTip(0, name);
    // A null dir is what marks a node as a sub-folder. Sub-folders have no model object of their
    // own and are found by text under their folder.
    node->setData(0, KindRole, dir ? FolderNode : SubFolderNode);
    node->setData(0, ObjectRole, quintptr(dir));
    setImage(node, TreeIcons::ClosedFolder);
    return node;
}

QTreeWidgetItem *TProjTree::addFileNode(QTreeWidgetItem *parent, TUnit &unit)
{
    if (!parent)
        return nullptr;
    auto *node = new QTreeWidgetItem(parent, {unit.Name});
    node->setData(0, KindRole, FileNode);
    node->setData(0, ObjectRole, quintptr(&unit));
    node->setToolTip(0, unit.Path);
    // The file icon index is FirstFile plus the unit's type index. unitChanged uses the same sum.
    setImage(node, TreeIcons::FirstFile + unit.UnitType.TypeIndex);
    return node;
}

void TProjTree::removeNode(QTreeWidgetItem *node)
{
    if (!node)
        return;
    // The walk goes from the popup node up through its parents. If the node being removed is one
    // of them, the preview is cleared before the delete.
    for (QTreeWidgetItem *n = PopupNode(); n; n = n->parent()) {
        if (n == node && m_preview) {
            m_preview->clear();
            break;
        }
    }
    // Deleting the item also removes its children from the tree.
    delete node;
}

// --- loading ---

void TProjTree::rootLoaded(TProjectRoot &root)
{
    addRootNode(root);
}

void TProjTree::dirLoaded(TProjectRoot &root, TDir &dir)
{
    // nodeOf finds the root's node by object. If it is missing, addFolderNode gets null and adds
    // nothing.
    addFolderNode(nodeOf(&root), &dir, dir.Name);
}

void TProjTree::subDirLoaded(TProjectRoot &, TDir &dir, const QString &subDir)
{
    addFolderNode(nodeOf(&dir), nullptr, subDir);
}

// Where a file read from the project file hangs: under its folder node (and sub-folder
// node) found by name; a file whose folder node is missing is not shown, unless its root
// node has no children at all.
QTreeWidgetItem *TProjTree::placeOfLoadedUnit(QTreeWidgetItem *rootNode, const TUnit &unit) const
{
    if (!rootNode)
        return nullptr;
    // A unit with no folder, or a root that has no child nodes, hangs directly under the root
    // node.
    if (unit.Dir.isEmpty() || rootNode->childCount() == 0)
        return rootNode;
    auto childNamed = [](QTreeWidgetItem *parent, const QString &name, NodeKind kind) -> QTreeWidgetItem * {
        for (int i = 0; i < parent->childCount(); ++i) {
            if (nodeKind(parent->child(i)) == kind && parent->child(i)->text(0) == name)
                return parent->child(i);
        }
        return nullptr;
    };
    QTreeWidgetItem *folder = childNamed(rootNode, unit.Dir, FolderNode);
    // For a unit in "img/thumbs", the file goes under "thumbs" inside "img". If either node is
    // missing, the result is null and addFileNode adds nothing.
    if (!folder || unit.SubDir.isEmpty())
        return folder;
    return childNamed(folder, unit.SubDir, SubFolderNode);
}

void TProjTree::unitLoaded(TProjectRoot &root, TUnit &unit)
{
    addFileNode(placeOfLoadedUnit(nodeOf(&root), unit), unit);
}

void TProjTree::projectClosed()
{
    // All nodes are deleted at once, so the preview is cleared here rather than through
    // removeNode.
    clear();
    if (m_preview)
        m_preview->clear();
}

void TProjTree::rootAdded(TProjectRoot &root)
{
    // A root inserted before the template root takes its place in the order.
    QTreeWidgetItem *node = addRootNode(root);
    // With three roots shown, a new root with RootID 1 is first appended at position 3 and then
    // moved to position 1. A RootID of 3 or more stays last.
    if (root.RootID >= 0 && root.RootID < topLevelItemCount() - 1) {
        takeTopLevelItem(indexOfTopLevelItem(node));
        insertTopLevelItem(root.RootID, node);
    }
}

void TProjTree::rootChanged(TProjectRoot &root)
{
    if (QTreeWidgetItem *node = nodeOf(&root))
        node->setText(0, root.Alias);
}

// --- ProjectCommandHost ---

Asker &TProjTree::asker()
{
    return m_host.asker();
}

bool TProjTree::isOpenInPage(const QString &path) const
{
    return m_host.isOpenInPage(path);
}

bool TProjTree::closePage(const QString &path)
{
    return m_host.closePage(path);
}

bool TProjTree::openPage(TUnit &unit)
{
    // The page is opened by path and identified by the unit's index and root index.
    return m_host.openPage(unit.Path, unit.Index, unit.RootIndex);
}

void TProjTree::unitAdded(TUnit &unit)
{
    // The file goes under the deepest existing node its place names. When the root or folder node
    // is missing, nothing is added.
    addFileNode(FindSubFolderNode(unit.RootIndex, unit.Dir, unit.SubDir), unit);
}

void TProjTree::unitChanged(TUnit &unit)
{
    // A type change only swaps the icon; the name and tooltip stay as they were.
    if (QTreeWidgetItem *node = nodeOf(&unit))
        setImage(node, TreeIcons::FirstFile + unit.UnitType.TypeIndex);
}

void TProjTree::unitRemoved(TUnit &unit)
{
    removeNode(nodeOf(&unit));
}

void TProjTree::dirAdded(TProjectRoot &root, TDir &dir)
{
    addFolderNode(nodeOf(&root), &dir, dir.Name);
}

void TProjTree::subDirAdded(TProjectRoot &, TDir &dir, const QString &subDir)
{
    addFolderNode(nodeOf(&dir), nullptr, subDir);
}

void TProjTree::dirRemoved(TProjectRoot &, TDir &dir)
{
    removeNode(nodeOf(&dir));
}

void TProjTree::subDirRemoved(TProjectRoot &, TDir &dir, const QString &subDir)
{
    QTreeWidgetItem *folder = nodeOf(&dir);
    // Only the first sub-folder child with this name is removed.
    for (int i = 0; folder && i < folder->childCount(); ++i) {
        if (nodeKind(folder->child(i)) == SubFolderNode && folder->child(i)->text(0) == subDir) {
            removeNode(folder->child(i));
            return;
        }
    }
}

void TProjTree::rootRemoved(TProjectRoot &root)
{
    removeNode(nodeOf(&root));
}

// --- dragging onto pages ---

QString TProjTree::nodeMimeType()
{
    return u"application/x-weboria-project-node"_s;
}

QMimeData *TProjTree::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    if (items.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    // Only the first item is carried: its node address, written as decimal text. That value means
    // something only within this running program.
    data->setData(nodeMimeType(), QByteArray::number(quintptr(items.first())));
    return data;
}

void TProjTree::keyPressEvent(QKeyEvent *event)
{
    // Return or Enter opens a file node. Other keys, and Enter on any other node, get
    // QTreeWidget's own handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && nodeKind(currentItem()) == FileNode) {
        OpenNode(currentItem());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
