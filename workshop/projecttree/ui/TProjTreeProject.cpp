// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands that reach the tree: the "&Project" menu with its focus check,
// removing a root from the "Roots" menu, saving the project under a new name, and nodes
// dropped onto editor pages.
#include "workshop/projecttree/ui/TProjTree.h"

#include "workshop/console/ConsolePage.h"
#include "workshop/project/klPclasses.h"
#include "workshop/projecttree/ui/ProjectTreeHost.h"

#include "platform/Asker.h"

#include <QApplication>
#include <QFileInfo>
#include <QMimeData>

using namespace Qt::StringLiterals;

namespace {

QString chooseFirst() { return u"Сначала выберите один из вариантов"_s; }

} // namespace

void TProjTree::ProjectMenuCommand(ProjectCommand command)
{
    if (!m_host.project()) {
        if (command != ProjectCommand::RemoveFile)
            projectOrTell();
        return;
    }
    if (ConsolePage *page = m_host.focusedPage()) {
        if (page->rootIndex() < 0 || page->unitIndex() < 0) {
            m_host.asker().inform(u"Указанный файл не входит в проект!"_s);
            return;
        }
        QTreeWidgetItem *node = FindUnitNode(page->unitIndex(), page->rootIndex());
        if (!node) {
            m_host.asker().error(u"Указанный файл не найден в проекте!"_s);
            return;
        }
        setPopupNode(node);
        setCurrentItem(node);
    } else if (!hasFocus()) {
        m_host.asker().inform(chooseFirst());
        return;
    }
    switch (command) {
    case ProjectCommand::AddFile: AddUnit(); break;
    case ProjectCommand::NewFile: NewUnit(); break;
    case ProjectCommand::RemoveFile: RemoveUnitCommand(); break;
    case ProjectCommand::NewFolder: NewFolder(); break;
    }
}

void TProjTree::RemoveExistingRoot()
{
    if (!projectOrTell())
        return;
    if (!hasFocus() || nodeKind(PopupNode()) != RootNode) {
        m_host.asker().inform(chooseFirst());
        return;
    }
    RemoveRootCommand();
}

void TProjTree::SaveProjectAs()
{
    TProject *project = projectOrTell();
    if (!project)
        return;
    QString name = m_host.asker().chooseSaveFile(u"Save project as"_s,
                                                 QFileInfo(project->FileName).path(),
                                                 u"KLW 3.0 Projects (*.klp)"_s);
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += u".klp"_s;
    const QString oldName = project->FileName;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Status saved = project->SaveToFile(name);
    QApplication::restoreOverrideCursor();
    if (!saved) {
        project->FileName = oldName;   // the project still lives in its old file
        m_host.asker().error(u"Ошибка при сохранении файла "_s + name);
    }
}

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
