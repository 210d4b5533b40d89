// SPDX-License-Identifier: GPL-3.0-or-later
// klc recode PROJECT.klp --to CHARSET: every text file of a project in one charset.
#include "workshop/cli/KlcCommand.h"

#include "platform/Charsets.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/SiteRecode.h"
#include "workshop/search/ToolProject.h"

using namespace Qt::StringLiterals;

namespace {

// Implements the recode command. runRecode reads one project path and the target charset, checks
// that the charset is known and that the project loads undamaged, then lets SiteRecode::recode
// convert the files. It prints one line per converted file and per file left alone, plus the
// backup folder. It then saves the project and exits with 1 when any file was left alone.
const QString Name = u"recode"_s;

QString usage()
{
    return KlcText::tr("Usage: klc recode PROJECT.klp --to CHARSET\n\n"
           "Converts every text file of the project (pages, style sheets, scripts, other text)\n"
           "to CHARSET (for example utf-8) and makes the pages' <meta> charset name it. Each\n"
           "file is read in its own charset (byte-order mark, <meta>, valid UTF-8, else its\n"
           "root's code page), keeps its line ends and is replaced atomically. Before a file\n"
           "changes, a copy goes to a dated backup folder beside the project file. A file whose\n"
           "bytes do not decode, or which CHARSET cannot hold, is left alone and listed. At the\n"
           "end the project's code page becomes CHARSET and the project file is saved.\n\n"
           "Prints \"converted: FILE\" and \"left alone: FILE: REASON\" lines, then the backup\n"
           "folder.\n\n"
           "Exit status: 0 every file converted or already in CHARSET, 1 some left alone or\n"
           "a damaged project (nothing written),\n"
           "2 bad usage, an unknown charset, or a missing or broken project.\n");
}

// A failed recode or a failed save returns 1. Usage, charset and loading problems go back through
// the usage-error helpers.
int runRecode(const QStringList &args)
{
    QStringList positional;
    QByteArray charset;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // --to is taken only when a value follows it. A trailing --to falls through to the
        // unknown-option branch, because it starts with two dashes. When --to is repeated, the
        // last value wins.
        if (args[i] == u"--to" && i + 1 < args.size())
            charset = args[++i].toLatin1();
        else if (args[i].startsWith(u"--"))
            return Klc::usageErrorWithHelp(Name, KlcText::tr("unknown option %1").arg(args[i]));
        else
            positional << args[i];
    }
    // An empty value, as in --to "", is reported the same way as a missing --to.
    if (positional.size() != 1 || charset.isEmpty())
        return Klc::usageErrorWithHelp(Name, KlcText::tr("expects one project file and --to CHARSET"));
    // The charset is checked before the project is loaded, so a misspelled charset costs no
    // loading.
    if (!Charsets::isKnown(charset))
        return Klc::usageError(Name, KlcText::tr("unknown charset %1").arg(QString::fromLatin1(charset)));
    Result<ToolProject> loaded = loadToolProject(positional.first());
    if (!loaded)
        return Klc::usageError(Name, loaded.error());
    if (loaded->damaged())
        return Klc::refuseDamaged(Name, positional.first());
    TProject &project = *loaded->project;

    Result<SiteRecode::Outcome> outcome = SiteRecode::recode(project, charset, QDateTime::currentDateTime());
    // When recode fails as a whole, the command returns 1 and the project is not saved.
    if (!outcome) {
        Klc::printErr(u"klc recode: "_s + outcome.error());
        return 1;
    }
    QString out;
    for (const QString &file : outcome->converted)
        out += KlcText::tr("converted: %1").arg(file) + u'\n';
    for (const SiteRecode::LeftAlone &file : outcome->leftAlone)
        out += KlcText::tr("left alone: %1: %2").arg(file.file, file.reason) + u'\n';
    if (!outcome->backupFolder.isEmpty())
        out += KlcText::tr("backup copies: %1").arg(outcome->backupFolder) + u'\n';
    Klc::printOut(out);
    // The project is saved even when files were left alone, so whatever recode changed in it is
    // kept. The exit status below still reports the files left alone.
    if (const Status saved = project.SaveToFile(); !saved) {
        Klc::printErr(u"klc recode: "_s + saved.error());
        return 1;
    }
    return outcome->leftAlone.isEmpty() ? 0 : 1;
}

const KlcCommandRegistrar registrar({Name, QT_TRANSLATE_NOOP("klc", "convert every text file of a project to one charset"), usage,
                                     runRecode});

} // namespace
