// SPDX-License-Identifier: GPL-3.0-or-later
// klc sync PROJECT.klp: the project brought in step with its folders on disk.
#include "workshop/cli/KlcCommand.h"

#include "platform/ProgramDir.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/ToolProject.h"
#include "workshop/settings/FileTypes.h"
#include "workshop/sitedisk/SiteSync.h"

using namespace Qt::StringLiterals;

namespace {

// The command's name, used to register it and as the prefix of its error messages.
const QString Name = u"sync"_s;

QString usage()
{
    return KlcText::tr("Usage: klc sync PROJECT.klp [--dry-run] [--drop-missing]\n\n"
           "Compares every root of the project with its folder on disk. Folders and files that\n"
           "appeared on disk are added (with the type of their extension); files the project\n"
           "lists but the disk no longer holds are listed, and dropped from the project with\n"
           "--drop-missing (nothing is ever deleted from the disk). The same kinds are left\n"
           "out as by 'klc init', plus the project's own exclude patterns.\n\n"
           "  --dry-run       only list the differences; nothing is written\n"
           "  --drop-missing  drop the vanished files from the project\n\n"
           "Exit status: 0 nothing to do, or everything done; 1 differences are left (a dry\n"
           "run that found some, or vanished files kept), or a damaged project (nothing\n"
           "written); 2 bad usage, a missing or broken\n"
           "project, too many files for a project, or the project could not be written.\n");
}

// Gives "alias: path" for a difference; diff.rootIndex indexes the project's roots, so a root
// "site" and the path "img/a.png" give "site: img/a.png".
QString place(const TProject &project, const RootDiff &diff, const QString &relative)
{
    return project.GetRoot(diff.rootIndex)->Alias + u": "_s + relative;
}

int runSync(const QStringList &args)
{
    bool dryRun = false;
    bool dropMissing = false;
    QStringList positional;
    // Options may stand before or after the project file, and a repeated flag does no harm; any
    // other word beginning with "--" is an error with exit 2.
    for (const QString &a : args) {
        if (a == u"--dry-run")
            dryRun = true;
        else if (a == u"--drop-missing")
            dropMissing = true;
        else if (a.startsWith(u"--"))
            return Klc::usageErrorWithHelp(Name, KlcText::tr("unknown option %1").arg(a));
        else
            positional << a;
    }
    if (positional.size() != 1)
        return Klc::usageErrorWithHelp(Name, KlcText::tr("expects one project file"));
    Result<ToolProject> loaded = loadToolProject(positional.first());
    if (!loaded)
        return Klc::usageError(Name, loaded.error());
    // A damaged project is refused before the disk is compared, so it is never written; the exit
    // status is 1.
    if (loaded->damaged())
        return Klc::refuseDamaged(Name, positional.first());
    TProject &project = *loaded->project;
    TFilesOpt types;
    (void)types.Load(ProgramDirFile(u"init/ft.ini"_s));   // without the table every file is "Other binary"

    // The disk is compared once, and this one diff drives both the listing and the changes below;
    // unreadable places are listed first.
    const SiteDiff diff = DiffWithDisk(project);
    QString out;
    for (const QString &problem : diff.problems)
        out += KlcText::tr("cannot read: %1").arg(problem) + u'\n';
    for (const RootDiff &root : diff.roots) {
        for (const SiteLeftOut &left : root.leftOut)
            out += KlcText::tr("left out: %1").arg(place(project, root, left.text())) + u'\n';
        for (const QString &dir : root.newDirs)
            out += KlcText::tr("new folder: %1").arg(place(project, root, dir + u'/')) + u'\n';
        for (const auto &[dir, sub] : root.newSubDirs)
            out += KlcText::tr("new folder: %1").arg(place(project, root, dir + u'/' + sub + u'/')) + u'\n';
        for (const SiteFile &file : root.newFiles)
            out += KlcText::tr("new file: %1").arg(place(project, root, file.relativePath())) + u'\n';
        // The wording follows what will happen: "dropped" only when --drop-missing is given
        // without --dry-run, although the drop itself comes later.
        for (const TUnit *unit : root.vanished)
            out += (dropMissing && !dryRun ? KlcText::tr("dropped: %1") : KlcText::tr("vanished: %1")).arg(unit->Path) + u'\n';
    }
    // Folders and files are counted together, so 2 new folders and 3 new files give 5.
    const int added = diff.newFolderCount() + diff.newFileCount();
    const int vanished = diff.vanishedCount();
    if (dryRun) {
        out += KlcText::tr("%1 to add, %2 vanished; nothing written (dry run)").arg(added).arg(vanished) + u'\n';
        Klc::printOut(out);
        // A dry run exits with 1 whenever the diff holds any difference, so a caller can test for
        // "in step" without changing anything.
        return diff.differences() > 0 ? 1 : 0;
    }
    // Every root is checked against the limit before any is changed.
    if (const QString problem = LimitProblem(project, project.FileName, diff.newFileCount());
        !problem.isEmpty()) {
        // The lines gathered so far are still printed before the error, so the user sees what
        // would have been added.
        Klc::printOut(out);
        return Klc::usageError(Name, problem);
    }
    int dropped = 0;
    for (const RootDiff &root : diff.roots) {
        // Roots are applied one by one; if one fails, the function returns before SaveToFile, so
        // the file on disk keeps its earlier content.
        if (Result<SiteAdded> done = AddFromDisk(project, root, types); !done) {
            Klc::printOut(out);
            return Klc::usageError(Name, done.error());
        }
        // DropVanished returns how many units it removed from this root, and the total feeds the
        // save test and the summary.
        if (dropMissing)
            dropped += DropVanished(project, root);
    }
    // The file is written only when something changed; vanished files that are kept do not cause a
    // write.
    if (added + dropped > 0) {
        if (const Status saved = project.SaveToFile(); !saved) {
            Klc::printOut(out);
            return Klc::usageError(Name, u"%1: %2"_s.arg(project.FileName, saved.error()));
        }
    }
    // With 4 vanished files and --drop-missing, 4 are dropped, 0 are left and the exit is 0;
    // without the flag, dropped stays 0, so 4 are left and the exit is 1.
    const int left = vanished - dropped;
    out += KlcText::tr("%1 added, %2 dropped, %3 vanished kept").arg(added).arg(dropped).arg(left) + u'\n';
    Klc::printOut(out);
    return left > 0 ? 1 : 0;
}

// Registered during static initialisation, before main looks the command up.
const KlcCommandRegistrar registrar({Name, QT_TRANSLATE_NOOP("klc", "bring a project in step with its folders on disk"),
                                     usage, runSync});

} // namespace
