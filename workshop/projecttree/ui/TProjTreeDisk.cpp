// SPDX-License-Identifier: GPL-3.0-or-later
// The tree's commands that bring in what is on disk: "Add folder...", "Synchronise with
// disk" and adopting an existing folder as a further root.
#include "workshop/projecttree/ui/TProjTree.h"

#include "platform/Asker.h"
#include "workshop/project/klPclasses.h"
#include "workshop/projecttree/ProjectPlace.h"
#include "workshop/projecttree/ui/ProjectTreeHost.h"
#include "workshop/projecttree/ui/TSyncForm.h"
#include "workshop/settings/WorkshopSettings.h"
#include "workshop/sitedisk/SiteAdopt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Shows the wait cursor for its lifetime and restores it on every way out of the scope, including
// early returns after errors.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// %n picks the plural form for count, under the "TProjTree" context.
QString FolderCount(int count)
{
    return QCoreApplication::translate("TProjTree", "%n folder(s)", nullptr, count);
}

QString FileCount(int count)
{
    return QCoreApplication::translate("TProjTree", "%n file(s)", nullptr, count);
}

} // namespace

// Repainting is held off while many nodes go in. Folders go first, then sub-folders, then files,
// so each level is in place before the next.
void TProjTree::showAdded(TProjectRoot &root, const SiteAdded &added)
{
    setUpdatesEnabled(false);
    for (TDir *dir : added.dirs)
        dirAdded(root, *dir);
    for (const auto &[dir, sub] : added.subDirs)
        subDirAdded(root, *dir, sub);
    for (TUnit *unit : added.units)
        unitAdded(*unit);
    setUpdatesEnabled(true);
}

void TProjTree::AddFolderFromDisk()
{
    TProject *project = projectOrTell();
    if (!project)
        return;
    const ProjectPlace place = nodePlace(commandNode());
    // With no place root (index below 0), the first root is used.
    TProjectRoot *root = project->GetRoot(place.rootIndex < 0 ? 0 : place.rootIndex);
    if (!root || root->LocalPath.isEmpty())
        return;
    Asker &asker = m_host.asker();
    const QString start = ProjectPlaces::folderOf(*project, place);
    const QString chosen = asker.chooseFolder(tr("Add folder"), start.isEmpty() ? root->LocalPath : start);
    if (chosen.isEmpty())
        return;
    // Canonical paths resolve links and "..". For example, root /site with chosen /site/pics/big
    // gives "pics/big", names ["pics","big"]. Choosing /site itself gives "." and no names, which
    // means the whole root.
    const QString rootFolder = QDir(root->LocalPath).canonicalPath();
    const QString relative = QDir(rootFolder).relativeFilePath(QDir(chosen).canonicalPath());
    const QStringList names = relative == u"." ? QStringList() : relative.split(u'/');
    // canonicalPath is empty for a folder that does not exist. A relative path starting ".." or an
    // absolute one (on another drive) lies outside the root.
    if (rootFolder.isEmpty() || relative.startsWith(u"..") || QDir::isAbsolutePath(relative)) {
        asker.warn(tr("The folder \"%1\" does not lie in the folder of the root \"%2\" (%3). A folder "
                      "beside the roots can become a root of its own (Project, Roots, Adopt Existing "
                      "Folder).").arg(chosen, root->Alias, root->LocalPath));
        return;
    }
    // For example, /site/a/b/c gives three names and is refused, because only a folder and a
    // sub-folder can be named.
    if (names.size() > 2) {
        asker.warn(tr("The folder \"%1\" lies more than two folder levels below the root \"%2\"; a "
                      "project holds two levels. Such a folder can be adopted as a root of its own.")
                       .arg(chosen, root->Alias));
        return;
    }
    BusyCursor busy;
    // names.value gives an empty string for a missing level, so naming only a folder diffs that
    // folder with all its sub-folders.
    Result<RootDiff> found = DiffRoot(*project, root->RootID, names.value(0), names.value(1));
    if (!found) {
        asker.error(found.error());
        return;
    }
    Result<SiteAdded> added = AddFromDisk(*project, found.value(), m_host.settings().Owner.FileTypes);
    if (!added) {
        asker.error(added.error());
        return;
    }
    showAdded(*root, added.value());
    // New folders and new sub-folders are counted together as folders.
    const int folders = int(added->dirs.size() + added->subDirs.size());
    QString text = tr("%1: %2 and %3 added.").arg(chosen, FolderCount(folders), FileCount(int(added->units.size())));
    if (!found->leftOut.isEmpty())
        text += u"\n\n"_s + tr("Left out:") + u'\n' + LeftOutSummary(found->leftOut);
    asker.inform(text);
}

void TProjTree::SynchroniseWithDisk()
{
    TProject *project = projectOrTell();
    if (!project)
        return;
    Asker &asker = m_host.asker();
    SiteDiff diff;
    {
        BusyCursor busy;
        // The diff runs in its own block, so the wait cursor is gone before any dialog appears.
        diff = DiffWithDisk(*project);
    }
    if (diff.differences() == 0 && diff.problems.isEmpty()) {
        asker.inform(tr("The project is in step with its folders on disk."));
        return;
    }
    TSyncForm form(*project, diff, m_host.dialogParent());
    if (form.exec() != QDialog::Accepted)
        return;
    // The form chooses adding and dropping independently. The limit is checked once against the
    // total number of new files before anything is added.
    if (form.addNew()) {
        if (const QString problem = LimitProblem(*project, project->GetRootDir(), diff.newFileCount());
            !problem.isEmpty()) {
            asker.error(problem);
            return;
        }
        // Roots are added one by one. An error stops at that root, while roots added before it
        // stay added and shown.
        for (const RootDiff &root : std::as_const(diff.roots)) {
            Result<SiteAdded> added = AddFromDisk(*project, root, m_host.settings().Owner.FileTypes);
            if (!added) {
                asker.error(added.error());
                return;
            }
            showAdded(*project->GetRoot(root.rootIndex), added.value());
        }
    }
    if (!form.dropVanished())
        return;
    QStringList kept;
    for (RootDiff &root : diff.roots) {
        // A page still shows the file: it stays, so that the page keeps its place.
        root.vanished.removeIf([&](TUnit *unit) {
            const bool open = m_host.isOpenInPage(unit->Path);
            if (open)
                kept << unit->Path;
            return open;
        });
        (void)DropVanished(*project, root, [this](TUnit &unit) { unitRemoved(unit); });
    }
    if (!kept.isEmpty())
        asker.inform(tr("These files are open in pages and stay in the project:\n%1").arg(kept.join(u'\n')));
}

void TProjTree::AdoptRootFolder()
{
    TProject *project = projectOrTell();
    if (!project)
        return;
    Asker &asker = m_host.asker();
    // The chooser starts in the project's root folder.
    const QString chosen = asker.chooseFolder(tr("Adopt an existing folder as a root"), project->GetRootDir());
    if (chosen.isEmpty())
        return;
    // A CGI folder keeps its kind; anything else is a root of web pages.
    const int rootType = QFileInfo(chosen).fileName().contains(u"cgi"_s, Qt::CaseInsensitive) ? 2 : 0;
    // The lambda scopes the wait cursor to the adopt call, so it is restored before an error is
    // shown.
    Result<AdoptedRoot> adopted = [&] {
        BusyCursor busy;
        return AdoptRoot(*project, chosen, {}, rootType, m_host.settings().Owner.FileTypes);
    }();
    if (!adopted) {
        asker.error(adopted.error());
        return;
    }
    TProjectRoot &root = *adopted->root;
    // The root node must exist before showAdded places folders and files under it.
    rootAdded(root);
    showAdded(root, adopted->added);
    QString text = tr("%1 became the root \"%2\": %3 and %4.")
                       .arg(chosen, root.Alias,
                            FolderCount(int(adopted->added.dirs.size() + adopted->added.subDirs.size())),
                            FileCount(int(adopted->added.units.size())));
    if (!adopted->found.leftOut.isEmpty())
        text += u"\n\n"_s + tr("Left out:") + u'\n' + LeftOutSummary(adopted->found.leftOut);
    asker.inform(text);
}
