// SPDX-License-Identifier: GPL-3.0-or-later
// klc stats PROJECT.klp: the project statistics.
#include "workshop/cli/KlcCommand.h"

#include "workshop/project/klPclasses.h"
#include "workshop/search/ProjectStats.h"
#include "workshop/search/ToolProject.h"

using namespace Qt::StringLiterals;

namespace {

// The command's name, used to register it and as the prefix of its error messages.
const QString Name = u"stats"_s;

QString usage()
{
    return KlcText::tr("Usage: klc stats PROJECT.klp\n\n"
           "Prints the project's alias, dates, version, file count and total size, then for\n"
           "each root its files, type number, upload flag and size. A size is shown as a size\n"
           "text (kb, Mb, Gb; empty under 1024 bytes) followed by the bytes.\n\n"
           "Exit status: 0 shown, 1 shown from a damaged project (the damage is told on\n"
           "standard error), 2 bad usage or a missing or broken project.\n");
}

// Joins the size text to the exact byte count; when sizeText gives nothing (under 1024 bytes, per
// the usage text) no stray space is left, so 500 shows as "(500 bytes)".
QString sizeLine(qint64 bytes)
{
    const QString text = ProjectStats::sizeText(bytes);
    return (text.isEmpty() ? QString() : text + u' ') + KlcText::tr("(%1 bytes)").arg(bytes);
}

int runStats(const QStringList &args)
{
    // Exactly one argument is taken, and one starting with "--" is refused so that an option is
    // never opened as a project; "--help" is answered by main before this runs.
    if (args.size() != 1 || args.first().startsWith(u"--"))
        return Klc::usageErrorWithHelp(Name, KlcText::tr("expects one project file"));
    Result<ToolProject> loaded = loadToolProject(args.first());
    // A project that cannot be loaded at all exits with 2, while a damaged one that still loads is
    // shown and gives 1 at the end.
    if (!loaded)
        return Klc::usageError(Name, loaded.error());
    // p refers into loaded, which lives until the function returns.
    const TProject &p = *loaded->project;

    QString out;
    // Each label is marked with QT_TRANSLATE_NOOP and translated here when printed; every call
    // appends "label value" and a line end to out.
    const auto line = [&out](const char *label, const QString &value) {
        out += KlcText::tr(label) + u' ' + value + u'\n';
    };
    line(QT_TRANSLATE_NOOP("klc", "Project alias:"), p.Alias);
    line(QT_TRANSLATE_NOOP("klc", "Date of creation:"), ProjectStats::dateText(p.DateOfBegin));
    line(QT_TRANSLATE_NOOP("klc", "Last edition date:"), ProjectStats::dateText(p.DateOfFinish));
    line(QT_TRANSLATE_NOOP("klc", "Version number:"), QString::number(p.ProjectVersion));
    line(QT_TRANSLATE_NOOP("klc", "Files total:"), QString::number(p.UnitCount()));
    line(QT_TRANSLATE_NOOP("klc", "Total size:"), sizeLine(ProjectStats::projectSize(p)));
    line(QT_TRANSLATE_NOOP("klc", "Number of roots:"), QString::number(p.NumRoots()));
    // A blank line sets each root's block apart from the one before.
    for (const auto &root : p.Roots()) {
        out += u'\n';
        line(QT_TRANSLATE_NOOP("klc", "Root:"), root->Alias);
        line(QT_TRANSLATE_NOOP("klc", "  Files in root:"), QString::number(root->NumUnits()));
        line(QT_TRANSLATE_NOOP("klc", "  Files size:"), sizeLine(ProjectStats::rootSize(*root)));
        line(QT_TRANSLATE_NOOP("klc", "  Root type:"), QString::number(root->RootType));
        line(QT_TRANSLATE_NOOP("klc", "  Uploadable:"), root->Uploaded ? KlcText::tr("Yes") : KlcText::tr("No"));
    }
    // The whole report is written at once, after every line is built.
    Klc::printOut(out);
    // The report is printed in full even for a damaged project; only the exit status tells the two
    // cases apart.
    return loaded->damaged() ? 1 : 0;
}

// Registered during static initialisation, so the command is in main's list before main runs.
const KlcCommandRegistrar registrar({Name, QT_TRANSLATE_NOOP("klc", "print a project's statistics"), usage, runStats});

} // namespace
