// SPDX-License-Identifier: GPL-3.0-or-later
// klc import OLD.klp: an old-format project converted in place.
#include "workshop/cli/KlcCommand.h"

#include "platform/TextFile.h"
#include "workshop/project/ToolAsker.h"
#include "workshop/project/klPclasses.h"
#include "workshop/project/ProjectFile.h"
#include "workshop/project/prj25emu.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Made on demand so that the text is translated in the language installed by main().
QString usage()
{
    return KlcText::tr("Usage: klc import OLD.klp\n\n"
           "Converts a project file of the older format (first line \"@KLP\") in place: the old\n"
           "file is kept beside it with \".bak\" appended, the project is rewritten with a root\n"
           "\"Imported\" holding its folders and files and a root \"Template\" for its head and\n"
           "body fragments, and pages written in KOI8-R, KOI8-U or code page 866 are converted\n"
           "to Windows-1251. Questions are answered Yes. Prints where the old file went.\n\n"
           "Exit status: 0 converted, 1 writing failed, 2 the file is missing or no readable\n"
           "old-format project (nothing is written then).\n");
}

int runImport(const QStringList &args)
{
    // Exactly one argument, the old project file; anything else is a usage error with a pointer to
    // the help.
    if (args.size() != 1)
        return Klc::usageErrorWithHelp(u"import"_s, KlcText::tr("expects one project file"));
    const QString path = args.first();
    // Every refusal below names the file and gives exit status 2, and nothing is written for any
    // of them.
    const auto bad = [&path](const QString &why) { return Klc::usageError(u"import"_s, path + u": "_s + why); };
    if (!QFileInfo(path).isFile())
        return bad(QCoreApplication::translate("ToolProject", "no such file"));
    Result<QStringList> lines = TextFile::readSuiteLines(path);
    if (!lines)
        return bad(lines.error());
    // The first line, with surrounding spaces trimmed, must be the legacy signature. An empty file
    // gives an empty first line and is refused.
    if (lines->value(0).trimmed() != QString::fromUtf16(ProjectFile::LegacySignature))
        return bad(KlcText::tr("not an old-format project (its first line is not \"@KLP\")"));

    // The asker answers the questions and collects notes, such as where the old file was kept, to
    // be printed after conversion.
    ToolAsker asker;
    // Read first, so that a file that is no old project leaves the disk untouched.
    TOldProject check;
    // A trial read with the same lines: an unreadable old project is refused here, before
    // conversion writes anything.
    if (Status read = check.read(lines.value(), path, &asker); !read)
        return bad(read.error());

    TProjectEnvironment env;
    env.asker = &asker;
    env.backups = false;
    // A blank project with the asker and with backups turned off. ConvertOldProject reads the old
    // file itself from its path.
    TProject project(QString(), true, QString(), QString(), QString(), env);
    // A failure from here on is a writing failure: exit status 1, with the message on standard
    // error.
    if (Status converted = project.ConvertOldProject(path); !converted) {
        Klc::printErr(u"klc import: "_s + converted.error());
        return 1;
    }
    // Notes go to standard output, one per line, and only after a successful conversion.
    for (const QString &note : std::as_const(asker.notes))
        Klc::printOut(note + u'\n');
    return 0;
}

const KlcCommandRegistrar registrar({u"import"_s, QT_TRANSLATE_NOOP("klc", "convert an old-format project in place"), usage, runImport});

} // namespace
