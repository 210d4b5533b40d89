// SPDX-License-Identifier: GPL-3.0-or-later
// klc init SITE_DIR PROJECT.klp: a project over a site that exists already.
#include "workshop/cli/KlcCommand.h"

#include "platform/ProgramDir.h"
#include "workshop/settings/FileTypes.h"
#include "workshop/settings/Users.h"
#include "workshop/sitedisk/SiteAdopt.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Implements the init command. runInit splits the arguments into options and two positional paths,
// fills an AdoptRequest, and checks that the site folder exists and the project file does not. It
// then passes the request and the loaded file-type table to AdoptSite. The adopted project is
// saved, and a summary of what was added and what was left out is printed. The registrar at the
// end makes the command known under Name, with its help text and usage function.
const QString Name = u"init"_s;

QString usage()
{
    return KlcText::tr("Usage: klc init SITE_DIR PROJECT.klp [--alias NAME] [--ftp ftp://USER@HOST[:PORT]/DIR]\n\n"
           "Makes a project over a site folder that exists: the folder becomes the project's\n"
           "root as it is, and every file and folder below it (two folder levels) is added\n"
           "with the type its extension has in the file-type table. Nothing is written into\n"
           "the site; only PROJECT.klp is made. The root folder is kept relative to the\n"
           "project when SITE_DIR lies in the project file's folder.\n\n"
           "Left out: the suite's own working files, .git, .svn and .hg folders, editor backups\n"
           "(*~, .#*, *.swp), .DS_Store and Thumbs.db, symbolic links leading outside the\n"
           "folder, and folders deeper than two levels (listed with the reason).\n\n"
           "  --alias NAME   the project's name (default: the folder's name)\n"
           "  --ftp URL      the root's FTP account: server, port, folder and user; the\n"
           "                 password is asked for when publishing, never taken from here\n\n"
           "Exit status: 0 made, 1 the site holds more files than a project can (5000) or the\n"
           "project could not be written, 2 bad usage, a missing folder or an existing project\n"
           "file (never overwritten).\n");
}

// Returns the exit status. Bad usage goes back through the Klc usage-error helpers; a failure in
// AdoptSite or in saving returns 1; 0 is returned only after the summary is printed.
int runInit(const QStringList &args)
{
    AdoptRequest request;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // Both options take the next argument as their value, and ++i consumes it so it is never
        // read again as a positional path. For example, "--alias Home site p.klp" gives alias Home
        // and the positionals site and p.klp.
        if (a == u"--alias" || a == u"--ftp") {
            if (i + 1 >= args.size())
                return Klc::usageError(Name, KlcText::tr("%1 needs a value").arg(a));
            const QString value = args.at(++i);
            if (a == u"--alias") {
                request.alias = value;
                continue;
            }
            // The FTP address is parsed at once, so a malformed URL stops the command before any
            // folder is read.
            Result<TFTPInfo> ftp = ParseFtpAddress(value);
            if (!ftp)
                return Klc::usageError(Name, ftp.error());
            request.ftp = ftp.value();
        } else if (a.startsWith(u"--")) {
            return Klc::usageErrorWithHelp(Name, KlcText::tr("unknown option %1").arg(a));
        } else {
            positional << a;
        }
    }
    // Exactly two positionals are needed, and their order matters: the site folder first, then the
    // project file.
    if (positional.size() != 2)
        return Klc::usageErrorWithHelp(Name, KlcText::tr("expects a site folder and a project file"));
    request.siteFolder = positional.at(0);
    request.projectFile = positional.at(1);
    if (!QFileInfo(request.siteFolder).isDir())
        return Klc::usageError(Name, KlcText::tr("%1: no such folder").arg(request.siteFolder));
    // QFileInfo::exists is also true for a folder, so any existing path of that name is refused
    // and nothing is overwritten.
    if (QFileInfo::exists(request.projectFile))
        return Klc::usageError(Name, KlcText::tr("%1: exists already; it is never overwritten").arg(request.projectFile));
    request.author = SystemUserName();

    // The status of Load is discarded, so a missing or unreadable table does not stop the command.
    TFilesOpt types;
    (void)types.Load(ProgramDirFile(u"init/ft.ini"_s));   // without the table every file is "Other binary"
    TProjectEnvironment env;
    env.backups = false;
    Result<AdoptedSite> adopted = AdoptSite(request, types, env);
    if (!adopted) {
        Klc::printErr(u"klc init: "_s + adopted.error());
        return 1;
    }
    // SaveToFile is the only step that writes the project. When it fails, the summary below is not
    // printed.
    if (const Status saved = adopted->project->SaveToFile(); !saved) {
        Klc::printErr(u"klc init: "_s + request.projectFile + u": "_s + saved.error());
        return 1;
    }
    const AdoptedRoot &root = adopted->root;
    QString out;
    // Each left-out entry is printed first, with its reason, on its own line; one totals line
    // follows.
    for (const SiteLeftOut &left : root.found.leftOut)
        out += KlcText::tr("left out: %1").arg(left.text()) + u'\n';
    // Folders count both top-level dirs and subdirs. The left-out total adds the listed entries to
    // the excluded count, and excluded entries are not listed one by one. For example, 3 listed
    // and 5 excluded print "8 left out (5 of the excluded kinds)".
    out += KlcText::tr("%1: %2 and %3 added, %4 left out (%5 of the excluded kinds)")
               .arg(request.projectFile, Klc::folderCount(int(root.added.dirs.size() + root.added.subDirs.size())),
                    Klc::fileCount(int(root.added.units.size())))
               .arg(root.found.leftOut.size() + root.found.excluded)
               .arg(root.found.excluded)
           + u'\n';
    Klc::printOut(out);
    return 0;
}

// QT_TRANSLATE_NOOP only marks the description for translation; the text is stored untranslated.
const KlcCommandRegistrar registrar({Name, QT_TRANSLATE_NOOP("klc", "make a project over an existing site folder"), usage, runInit});

} // namespace
