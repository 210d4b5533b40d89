// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands that reach the tree: the "&Project" menu with its focus check,
// removing a root from the "Roots" menu, saving the project under a new name, and nodes
// dropped onto editor pages.
#include "workshop/search/SearchTexts.h"
#include "workshop/projecttree/ui/TProjTree.h"

#include "workshop/console/ConsolePage.h"
#include "workshop/project/klPclasses.h"
#include "workshop/projecttree/ui/ProjectTreeHost.h"

#include "platform/Asker.h"

#include <QApplication>
#include <QFileInfo>
#include <QMimeData>

using namespace Qt::StringLiterals;


// Without a project, Remove file stays silent and the other commands tell the user. When a page
// has focus, its file must belong to the project (both indices 0 or more) and have a node, which
// then becomes the popup node. Otherwise the tree itself must have focus and the current popup
// node is used.
void TProjTree::ProjectMenuCommand(ProjectCommand command)
{
    if (!m_host.project()) {
        if (command != ProjectCommand::RemoveFile)
            projectOrTell();
        return;
    }
    if (ConsolePage *page = m_host.focusedPage()) {
        if (page->rootIndex() < 0 || page->unitIndex() < 0) {
            m_host.asker().inform(tr("The file is not in the project!"));
            return;
        }
        QTreeWidgetItem *node = FindUnitNode(page->unitIndex(), page->rootIndex());
        if (!node) {
            m_host.asker().error(SearchTexts::NodeMissing());
            return;
        }
        setPopupNode(node);
        setCurrentItem(node);
    } else if (!hasFocus()) {
        m_host.asker().inform(SearchTexts::ChooseCheck());
        return;
    }
    switch (command) {
    case ProjectCommand::AddFile: AddUnit(); break;
    case ProjectCommand::NewFile: NewUnit(); break;
    case ProjectCommand::RemoveFile: RemoveUnitCommand(); break;
    case ProjectCommand::NewFolder: NewFolder(); break;
    }
}

// Needs the tree to have focus and a root node as the popup node, so that a root is never removed
// from an unrelated node.
void TProjTree::RemoveExistingRoot()
{
    if (!projectOrTell())
        return;
    if (!hasFocus() || nodeKind(PopupNode()) != RootNode) {
        m_host.asker().inform(SearchTexts::ChooseCheck());
        return;
    }
    RemoveRootCommand();
}

void TProjTree::SaveProjectAs()
{
    TProject *project = projectOrTell();
    if (!project)
        return;
    QString name = m_host.asker().chooseSaveFile(tr("Save project as"),
                                                 QFileInfo(project->FileName).path(),
                                                 tr("KLW 3.0 Projects (*.klp)"));
    if (name.isEmpty())
        return;
    // For example, "site" becomes "site.klp", while "site.bak" keeps its suffix.
    if (QFileInfo(name).suffix().isEmpty())
        name += u".klp"_s;
    const QString oldName = project->FileName;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Status saved = project->SaveToFile(name);
    QApplication::restoreOverrideCursor();
    if (!saved) {
        project->FileName = oldName;   // the project still lives in its old file
        m_host.asker().error(tr("Error saving the file %1").arg(name));
    }
}

// The data holds a node's address as a number. It is compared against the tree's live nodes
// instead of being cast, so a stale or foreign number matches nothing and the function returns
// false. The visitor returns false once a match is found.
bool TProjTree::dropOnPage(const QMimeData *data)
{
    if (!data || !data->hasFormat(nodeMimeType()))
        return false;
    const quintptr dragged = data->data(nodeMimeType()).toULongLong();
    QTreeWidgetItem *node = nullptr;
    forEachNode([&](QTreeWidgetItem *candidate) {
        if (quintptr(candidate) == dragged)
            node = candidate;
        return !node;
    });
    if (!node)
        return false;
    setPopupNode(node);
    if (nodeKind(node) == FileNode)
        CreateLink();
    else
        InsertURL();
    return true;
}
