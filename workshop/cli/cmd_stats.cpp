// SPDX-License-Identifier: GPL-3.0-or-later
// klc stats PROJECT.klp: the project statistics.
#include "workshop/cli/KlcCommand.h"

#include "workshop/project/klPclasses.h"
#include "workshop/search/ProjectStats.h"
#include "workshop/search/ToolProject.h"

using namespace Qt::StringLiterals;

namespace {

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

QString sizeLine(qint64 bytes)
{
    const QString text = ProjectStats::sizeText(bytes);
    return (text.isEmpty() ? QString() : text + u' ') + u"(%1 bytes)"_s.arg(bytes);
}

int runStats(const QStringList &args)
{
    if (args.size() != 1 || args.first().startsWith(u"--"))
        return Klc::usageError(Name, u"expects one project file; 'klc stats --help' tells more"_s);
    Result<ToolProject> loaded = loadToolProject(args.first());
    if (!loaded)
        return Klc::usageError(Name, loaded.error());
    const TProject &p = *loaded->project;

    QString out;
    out += u"Project alias: "_s + p.Alias + u'\n';
    out += u"Date of creation: "_s + ProjectStats::dateText(p.DateOfBegin) + u'\n';
    out += u"Last edition date: "_s + ProjectStats::dateText(p.DateOfFinish) + u'\n';
    out += u"Version number: "_s + QString::number(p.ProjectVersion) + u'\n';
    out += u"Files total: "_s + QString::number(p.UnitCount()) + u'\n';
    out += u"Total size: "_s + sizeLine(ProjectStats::projectSize(p)) + u'\n';
    out += u"Number of roots: "_s + QString::number(p.NumRoots()) + u'\n';
    for (const auto &root : p.Roots()) {
        out += u"\nRoot: "_s + root->Alias + u'\n';
        out += u"  Files in root: "_s + QString::number(root->NumUnits()) + u'\n';
        out += u"  Files size: "_s + sizeLine(ProjectStats::rootSize(*root)) + u'\n';
        out += u"  Root type: "_s + QString::number(root->RootType) + u'\n';
        out += u"  Uploadable: "_s + (root->Uploaded ? u"Yes"_s : u"No"_s) + u'\n';
    }
    Klc::printOut(out);
    return loaded->damaged() ? 1 : 0;
}

const KlcCommandRegistrar registrar({Name, QT_TRANSLATE_NOOP("klc", "print a project's statistics"), usage, runStats});

} // namespace
