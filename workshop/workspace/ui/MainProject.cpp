// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the project: opening files and projects, the pages' project
// questions and the project's load events.
#include "workshop/workspace/ui/TMainForm.h"

#include "workshop/project/klPclasses.h"
#include "workshop/projecttree/ui/TProjTree.h"
#include "workshop/publishing/SaveUploader.h"
#include "workshop/publishing/ui/Publishing.h"
#include "workshop/settings/WorkshopSettings.h"
#include "workshop/sitedisk/SiteSync.h"
#include "workshop/workspace/PageRules.h"
#include "workshop/workspace/ui/TEditPages.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include "platform/Asker.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// Ties the main window to files and projects: opening a path as a page or a project, showing or
// hiding the project navigator, closing the project, and the callbacks through which the pages and
// the project report back. The open project is owned by m_project, and the save-uploader in
// m_saveUploader is made lazily from it. OpenFileOrProject refuses missing files and files already
// open, and it adds the name to the recent list even when a project failed to load, while a failed
// page load adds nothing. Project load events arrive as TProjectObserver calls and are forwarded
// unchanged to every observer added with addProjectObserver; unitIndexesChanged first repoints the
// matching open editor.
bool TMainForm::OpenFileOrProject(const QString &fileName)
{
    if (!QFileInfo::exists(fileName)) {
        m_asker.error(tr("File not found: %1").arg(fileName));
        return false;
    }
    const QString name = QFileInfo(fileName).absoluteFilePath();
    bool opened = false;
    if (!PageRules::isProjectFileName(name)) {
        if (m_pages->FindPageByName(name) >= 0) {
            m_asker.error(tr("A file with this name is already loaded: %1").arg(name));
            return false;
        }
        // LoadPage tells the user why a file could not be read; only opened files are
        // remembered, while a project counts even when its loading failed.
        opened = m_pages->LoadPage(name, -1, -1);
        if (!opened)
            return false;
    } else {
        if (refuseSecondProject())
            return false;
        TProjectEnvironment environment;
        environment.asker = &m_asker;
        environment.observer = this;
        environment.backups = SysUser().Backups;
        environment.decoration.UseCSS = CurrentUser().SyntaxOpt.MostCSS;
        environment.decoration.CodePageName = CurrentUser().SyntaxOpt.InsCharset;
        m_project = std::make_unique<TProject>(QString(), false, QString(), name, QString(),
                                               environment);
        const Status loaded = m_project->LoadFromFile(name);
        if (!loaded.ok() && !loaded.error().isEmpty())
            m_asker.error(loaded.error());
        opened = loaded.ok();
        if (opened) {
            setProjectShown(true);
            emit projectOpened();
            reportDiskDifferences();
        } else {
            CloseProject();
        }
    }
    SysUser().AddRecent(name);
    return opened;
}

// Without a project the navigation pages step aside; with one they show the tree at the
// user's width.
void TMainForm::setProjectShown(bool shown)
{
    // Tabs 0 and 1 swap visibility. With no project the tab bar and the whole page set are hidden,
    // so the splitter gives the editor all the room.
    NavPages->setTabVisible(0, !shown);
    NavPages->setTabVisible(1, shown);
    NavPages->setCurrentWidget(shown ? ProjSheet : NavPages->widget(0));
    NavPages->tabBar()->setVisible(shown);
    NavPages->setVisible(shown);
    menu(u"Project1"_s)->menuAction()->setVisible(shown);
    auto *splitter = qobject_cast<QSplitter *>(NavPages->parentWidget());
    if (!shown || !splitter)
        return;
    // A stored width of 2 or less counts as unset and becomes 160, and the other side gets the
    // rest but at least 100; for example, a splitter 800 wide with a stored 0 gets sizes 160 and
    // 640.
    const int stored = CurrentUser().MainWindowOpt.NavigatorWidth;
    const int width = stored > 2 ? stored : 160;
    splitter->setSizes({width, qMax(100, splitter->width() - width)});
}

void TMainForm::reportDiskDifferences()
{
    // Nothing is reported when the disk matches. Otherwise one message line gives the three counts
    // and appends each problem text after a space.
    const SiteDiff diff = DiffWithDisk(*m_project);
    if (diff.differences() == 0 && diff.problems.isEmpty())
        return;
    QString line = tr("%1 new folders, %2 new files and %3 vanished files differ from the disk "
                      "(Project, Synchronise with disk).")
                       .arg(diff.newFolderCount()).arg(diff.newFileCount()).arg(diff.vanishedCount());
    for (const QString &problem : diff.problems)
        line += u' ' + problem;
    message(line);
}

void TMainForm::CloseProject()
{
    // Does nothing when no project is open.
    if (!m_project)
        return;
    // The uploader is reset before the project it was made from.
    m_saveUploader.reset();
    m_project.reset();
    projectTree()->projectClosed();
    PrevImg->clear();
    setProjectShown(false);
    emit projectClosed();
}

// TPageHost

void TMainForm::projectPageSaved(TMyEdit &editor, bool wasModified)
{
    // A page with no matching unit still marks the project modified but gets no date and no
    // upload; wasModified decides only whether the unit's date is set.
    if (!m_project)
        return;
    TUnit *unit = m_project->FindUnit(editor.RootIndex, editor.FileName);
    if (wasModified && unit)
        unit->Modified = PageRules::nowDays();
    m_project->Modified = true;
    if (unit && m_project->UploadOnSave) {
        // Created on the first save that needs it and kept until CloseProject resets it.
        if (!m_saveUploader)
            m_saveUploader = Publishing::MakeSaveUploader(*m_project, SysUser(), this,
                                                          [this](const QString &line) { AddMessage(line); });
        m_saveUploader->pageSaved(editor.RootIndex, unit->Index);
    }
}

void TMainForm::projectPageClosed(TMyEdit &editor)
{
    if (!m_project)
        return;
    if (TUnit *unit = m_project->FindUnit(editor.RootIndex, editor.FileName))
        unit->IsOpen = false;
}

int TMainForm::unitHighlighter(int unitIndex, int rootIndex)
{
    // Returns -1 when there is no project or no unit at those indexes.
    const TUnit *unit = m_project ? m_project->GetUnit(rootIndex, unitIndex) : nullptr;
    return unit ? PageRules::highlighterForType(unit->UnitType.TypeIndex) : -1;
}

void TMainForm::fileOpened(const QString &fileName)
{
    SysUser().AddRecent(fileName);
}

Status TMainForm::saveProject()
{
    if (!m_project)
        return {};
    // Having no project counts as success; on failure the message puts the save error for the
    // project file and the detailed reason on separate lines.
    if (const Status saved = m_project->SaveToFile(); !saved)
        return Status::failure(PageRules::saveError(m_project->FileName) + u"\n"_s + saved.error());
    return {};
}

QString TMainForm::modifiedProjectFile() const
{
    // An empty string means there is no project or it is saved.
    return m_project && !m_project->IsSaved() ? m_project->FileName : QString();
}

// TProjectObserver: the pages' share; the tree's share goes to the observers added.

void TMainForm::addProjectObserver(TProjectObserver *observer)
{
    m_observers.append(observer);
}

void TMainForm::rootLoaded(TProjectRoot &root)
{
    for (TProjectObserver *observer : std::as_const(m_observers))
        observer->rootLoaded(root);
}

void TMainForm::dirLoaded(TProjectRoot &root, TDir &dir)
{
    for (TProjectObserver *observer : std::as_const(m_observers))
        observer->dirLoaded(root, dir);
}

void TMainForm::subDirLoaded(TProjectRoot &root, TDir &dir, const QString &subDir)
{
    for (TProjectObserver *observer : std::as_const(m_observers))
        observer->subDirLoaded(root, dir, subDir);
}

void TMainForm::unitLoaded(TProjectRoot &root, TUnit &unit)
{
    for (TProjectObserver *observer : std::as_const(m_observers))
        observer->unitLoaded(root, unit);
}

bool TMainForm::openUnit(TUnit &unit)
{
    // A page that is already open is not reloaded, only re-tied to the unit's indexes; unlike
    // openUnitAt, this path never sets IsOpen.
    const int page = m_pages->FindPageByName(unit.Path);
    if (page >= 0) {
        TMyEdit *editor = m_pages->PageEditor(page);
        editor->UnitIndex = unit.Index;
        editor->RootIndex = unit.RootIndex;
        return true;
    }
    return m_pages->LoadPage(unit.Path, unit.Index, unit.RootIndex);
}

bool TMainForm::openUnitAt(int unitIndex, int rootIndex)
{
    // Fails when there is no project, no unit at those indexes, an empty path or a failed load;
    // only a successful load marks the unit open.
    TUnit *unit = m_project ? m_project->GetUnit(rootIndex, unitIndex) : nullptr;
    if (!unit || unit->Path.isEmpty() || !m_pages->LoadPage(unit->Path, unit->Index, unit->RootIndex))
        return false;
    unit->IsOpen = true;
    return true;
}

void TMainForm::unitIndexesChanged(const TUnit &unit, int oldRootIndex, int oldIndex)
{
    // The editor is found by the old indexes before they are overwritten, and observers then
    // receive both the new unit and the old indexes.
    if (TMyEdit *editor = m_pages->EditorOfUnit(oldIndex, oldRootIndex)) {
        editor->UnitIndex = unit.Index;
        editor->RootIndex = unit.RootIndex;
    }
    for (TProjectObserver *observer : std::as_const(m_observers))
        observer->unitIndexesChanged(unit, oldRootIndex, oldIndex);
}

bool TMainForm::hasModifiedProjectPage() const
{
    // Stops at the first page that belongs to the project and has unsaved changes.
    for (int i = 0; i < m_pages->PageCount(); ++i) {
        const TMyEdit *editor = m_pages->PageEditor(i);
        if (editor->belongsToProject() && editor->isModified())
            return true;
    }
    return false;
}

void TMainForm::message(const QString &text)
{
    AddMessage(text);
}
