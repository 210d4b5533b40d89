// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/project/ProjectObserver.h"
#include "workshop/projecttree/ProjectCommands.h"

#include <QTreeWidget>

#include <functional>

class ImagePreview;
class ProjectTreeHost;
class QMenu;
struct TagStyle;

// The project tree `ProjTree`: roots, their folders and sub-folders, and the files, filled
// while a project loads (it is the project's observer for that) and kept in step by the
// commands of its pop-up menu `ProjTreePop`, the "&Project" menu and the dialogs.
// Nodes carry their model object: a root node its TProjectRoot, a folder node its TDir,
// a file node its TUnit; a sub-folder node only its name.
class TProjTree : public QTreeWidget, public TProjectObserver, public ProjectCommandHost
{
    Q_OBJECT
public:
    enum NodeKind { NoNode = 0, RootNode, FolderNode, SubFolderNode, FileNode };
    // The "&Project" menu commands that go through the focus check.
    enum class ProjectCommand { AddFile, NewFile, RemoveFile, NewFolder };
    // The "Open &with" programs.
    enum class OpenWithProgram { Netscape, MSIE, Editor1, Editor2 };

    explicit TProjTree(ProjectTreeHost &host, QWidget *parent = nullptr);
    ~TProjTree() override;

    // The picture preview shown on a click on a picture (optional).
    void setPreview(ImagePreview *preview);

    // --- nodes ---
    static NodeKind nodeKind(const QTreeWidgetItem *node);
    static TUnit *nodeUnit(const QTreeWidgetItem *node);
    static TProjectRoot *nodeRoot(const QTreeWidgetItem *node);   // the root of any node
    static TDir *nodeDir(const QTreeWidgetItem *node);           // folder of a folder, sub-folder or file node
    // The place a node presets in the add-file, New file and new-folder dialogs.
    ProjectPlace nodePlace(const QTreeWidgetItem *node) const;

    QTreeWidgetItem *FindUnitNode(int unitIndex, int rootIndex) const;
    QTreeWidgetItem *FindRootNode(int rootIndex) const;
    QTreeWidgetItem *FindFolderNode(int rootIndex, const QString &folder) const;
    QTreeWidgetItem *FindSubFolderNode(int rootIndex, const QString &folder,
                                       const QString &subFolder) const;

    // The node last clicked, right-clicked or selected by a command; null once deleted.
    QTreeWidgetItem *PopupNode() const { return itemFromIndex(m_popupNode); }
    void setPopupNode(QTreeWidgetItem *node);

    // The pop-up menu; prepareMenu shows the items that apply to the node it opens on.
    QMenu *ProjTreePop() const { return m_menu; }
    void prepareMenu(QTreeWidgetItem *node);

    // --- commands of the pop-up menu (each on PopupNode) ---
    void AddUnit();
    void NewUnit();
    void RemoveUnitCommand();
    void NewFolder();
    void RemoveFolderCommand();
    void InsertURL();
    void CreateLink();
    void InsertImage();
    void InsertStyle();
    void RemoveRootCommand();
    void RootProperties();
    void UnitProperties();
    void Connect();
    void OpenWith(OpenWithProgram program);
    void SortNode();
    // "Add fol&der...": a folder of the node's root on disk with all below it (two levels).
    void AddFolderFromDisk();
    // Double click on a node.
    void OpenNode(QTreeWidgetItem *node);

    // --- the main window's menus ---
    // "Ad&d existing file(s)...", "Create &new file...", "&Remove file...", "Create new
    // &folder...": the focus check, then the tree's command.
    void ProjectMenuCommand(ProjectCommand command);
    // "Roots" → "&Remove Existing...".
    void RemoveExistingRoot();
    // "Sav&e Project As...".
    void SaveProjectAs();
    // "S&ynchronise with disk...": lists what differs, adds and drops on confirmation.
    void SynchroniseWithDisk();
    // "Roots" → "&Adopt Existing Folder...": a folder beside the roots becomes a root as it is.
    void AdoptRootFolder();
    // A node dragged onto an editor page: a file inserts its link, any other node its
    // address. False when the data is no node of this tree.
    bool dropOnPage(const class QMimeData *data);
    static QString nodeMimeType();

    // --- the model changed elsewhere (wizards, dialogs) ---
    void rootAdded(TProjectRoot &root);
    void rootChanged(TProjectRoot &root);
    // The project closed: the tree empties.
    void projectClosed();

    // TProjectObserver: filling while the project loads.
    void rootLoaded(TProjectRoot &root) override;
    void dirLoaded(TProjectRoot &root, TDir &dir) override;
    void subDirLoaded(TProjectRoot &root, TDir &dir, const QString &subDir) override;
    void unitLoaded(TProjectRoot &root, TUnit &unit) override;

    // ProjectCommandHost: the commands' questions and their changes to the model.
    Asker &asker() override;
    bool isOpenInPage(const QString &path) const override;
    bool closePage(const QString &path) override;
    bool openPage(TUnit &unit) override;
    void unitAdded(TUnit &unit) override;
    void unitChanged(TUnit &unit) override;
    void unitRemoved(TUnit &unit) override;
    void dirAdded(TProjectRoot &root, TDir &dir) override;
    void subDirAdded(TProjectRoot &root, TDir &dir, const QString &subDir) override;
    void dirRemoved(TProjectRoot &root, TDir &dir) override;
    void subDirRemoved(TProjectRoot &root, TDir &dir, const QString &subDir) override;
    void rootRemoved(TProjectRoot &root) override;

protected:
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;
    void keyPressEvent(QKeyEvent *event) override;   // Enter opens a file as a double click

private:
    QTreeWidgetItem *addRootNode(TProjectRoot &root);
    void showAdded(TProjectRoot &root, const struct SiteAdded &added);
    QTreeWidgetItem *addFolderNode(QTreeWidgetItem *parent, TDir *dir, const QString &name);
    QTreeWidgetItem *addFileNode(QTreeWidgetItem *parent, TUnit &unit);
    QTreeWidgetItem *placeOfLoadedUnit(QTreeWidgetItem *rootNode, const TUnit &unit) const;
    QTreeWidgetItem *nodeOf(const void *object) const;
    void removeNode(QTreeWidgetItem *node);
    void forEachNode(const std::function<bool(QTreeWidgetItem *)> &visit) const;
    void buildMenu();
    void nodeClicked(QTreeWidgetItem *node);
    // The project when one is open, else null after telling the user.
    TProject *projectOrTell();
    // PopupNode becomes the selected node again; null without a project or node.
    QTreeWidgetItem *commandNode();
    TagStyle tagStyle() const;
    const TUnit *pageUnit(const class ConsolePage &page) const;
    void insertTag(const QString &open, const QString &close, bool takeSelection, int kind);

    ProjectTreeHost &m_host;
    QMenu *m_menu = nullptr;
    QPersistentModelIndex m_popupNode;   // follows moves, invalid once its node is gone
    ImagePreview *m_preview = nullptr;
    QHash<QString, QAction *> m_items;
};
