// SPDX-License-Identifier: GPL-3.0-or-later
// klc find PROJECT.klp TEXT: the extended find and replace over a project's files.
#include "workshop/cli/KlcCommand.h"

#include "workshop/project/klPclasses.h"
#include "workshop/search/ProjectScan.h"
#include "workshop/search/SearchTexts.h"
#include "workshop/search/ToolProject.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QString Name = u"find"_s;

QString usage()
{
    return u"Usage: klc find PROJECT.klp TEXT [--regex] [--case] [--word] [--root ALIAS]...\n"
           "                [--type N]... [--replace WITH] [--yes]\n\n"
           "Searches the text files of the project (types 0 to 10), root after root in project\n"
           "order, and prints one line per hit, \"path:line:column: line text\", then\n"
           "\"Всего найдено: N\". A hit may span lines (TEXT may hold line breaks).\n\n"
           "  --regex        TEXT is a regular expression (PCRE; ^ and $ match at line ends;\n"
           "                 --case and --word do not apply: write (?i) or \\b)\n"
           "  --case         match case\n"
           "  --word         whole words only\n"
           "  --root ALIAS   search this root (repeatable; default all roots)\n"
           "  --type N       search files of type N, 0..10 (repeatable; default all)\n"
           "  --replace WITH replace every hit by WITH, taken literally; the hits are listed\n"
           "                 and nothing is written unless --yes is given too\n"
           "  --yes          write the files with replacements (each once, in its own encoding\n"
           "                 and line ends), set their modified dates and save the project;\n"
           "                 prints \"Произведено замен: N\"\n\n"
           "Exit status: 0 something found, 1 nothing found or a damaged project (never\n"
           "replaced in), 2 bad usage, a missing or broken project, or a file that cannot be\n"
           "read or written.\n"_s;
}

struct Options
{
    QString project;
    QString text;
    FindOptions find;
    QStringList roots;
    QList<int> types;
    std::optional<QString> replacement;
    bool yes = false;
};

QString parse(const QStringList &args, Options &o)
{
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (a == u"--regex")
            o.find.regex = true;
        else if (a == u"--case")
            o.find.matchCase = true;
        else if (a == u"--word")
            o.find.wholeWord = true;
        else if (a == u"--yes")
            o.yes = true;
        else if (a == u"--root" || a == u"--type" || a == u"--replace") {
            const auto v = value();
            if (!v)
                return a + u" needs a value"_s;
            if (a == u"--root") {
                o.roots << *v;
            } else if (a == u"--replace") {
                o.replacement = *v;
            } else {
                bool ok = false;
                const int type = v->toInt(&ok);
                if (!ok || type < 0 || type > 10)
                    return u"--type takes a text file type, 0 to 10"_s;
                o.types << type;
            }
        } else if (a.startsWith(u"--") && a.size() > 2)
            return u"unknown option "_s + a;
        else
            positional << a;
    }
    if (positional.size() != 2)
        return u"expects a project file and a text"_s;
    o.project = positional[0];
    o.text = positional[1];
    if (o.text.isEmpty())
        return QString::fromUtf16(SearchTexts::NoFindText);
    if (o.yes && !o.replacement)
        return u"--yes goes with --replace"_s;
    return {};
}

// Hits go out in blocks: a project can have very many.
class HitPrinter
{
public:
    ~HitPrinter() { flush(); }
    void print(const ProjectHit &hit)
    {
        // A file's hits come one after the other: its path is converted once.
        if (hit.path != m_path) {
            m_path = hit.path;
            m_pathUtf8 = m_path.toUtf8();
        }
        m_buffer += m_pathUtf8;
        m_buffer += ':';
        m_buffer += QByteArray::number(hit.line);
        m_buffer += ':';
        m_buffer += QByteArray::number(hit.column);
        m_buffer += ": ";
        m_buffer += hit.lineText.toUtf8();
        m_buffer += '\n';
        if (m_buffer.size() > (1 << 16))
            flush();
    }
    void flush()
    {
        Klc::writeStdout(m_buffer);
        m_buffer.clear();
    }

private:
    QByteArray m_buffer;
    QString m_path;
    QByteArray m_pathUtf8;
};

int runFind(const QStringList &args)
{
    Options o;
    if (const QString error = parse(args, o); !error.isEmpty())
        return Klc::usageError(Name, error + u"; 'klc find --help' tells more"_s);
    Result<ToolProject> loaded = loadToolProject(o.project);
    if (!loaded)
        return Klc::usageError(Name, loaded.error());
    TProject &project = *loaded->project;
    if (o.replacement && o.yes && loaded->damaged())
        return Klc::refuseDamaged(Name, o.project);

    ProjectScanScope scope = ProjectScanScope::wholeProject(project);
    if (!o.roots.isEmpty()) {
        scope.roots.clear();
        const QStringList names = project.RootNames();
        for (const QString &alias : std::as_const(o.roots)) {
            const int index = names.indexOf(alias);
            if (index < 0)
                return Klc::usageError(Name, o.project + u": no root '%1'"_s.arg(alias));
            scope.roots << index;
        }
    }
    if (!o.types.isEmpty()) {
        scope.types.fill(false);
        for (const int type : std::as_const(o.types))
            scope.types[size_t(type)] = true;
    }
    Result<TextMatcher> matcher = TextMatcher::make(o.text, o.find);
    if (!matcher)
        return Klc::usageError(Name, matcher.error());

    HitPrinter printer;
    Result<ProjectScanResult> scanned = scanProject(
        project, scope, *matcher, [&printer](const ProjectHit &hit) { printer.print(hit); },
        o.replacement ? &*o.replacement : nullptr);
    printer.flush();
    if (!scanned)
        return Klc::usageError(Name, scanned.error());
    ProjectScanResult &result = scanned.value();

    if (!o.replacement || !o.yes) {
        Klc::printOut(QString::fromUtf16(SearchTexts::FoundTotal) + QString::number(result.hits) + u'\n');
        if (o.replacement && result.hits > 0)
            Klc::printErr(u"klc find: %1 files would change; nothing written without --yes"_s
                              .arg(result.changed.size()));
        return result.hits > 0 && !loaded->damaged() ? 0 : 1;
    }
    qsizetype writtenFiles = 0;
    const Status written = writeChangedFiles(result.changed, &writtenFiles);
    qsizetype count = 0;
    for (qsizetype i = 0; i < writtenFiles; ++i)
        count += result.changed[i].replacements;
    Klc::printOut(QString::fromUtf16(SearchTexts::Replaced) + QString::number(count) + u'\n');
    if (writtenFiles > 0) {
        project.Modified = true;
        if (const Status saved = project.SaveToFile(); !saved)
            return Klc::usageError(Name, saved.error());
    }
    if (!written)
        return Klc::usageError(Name, written.error());
    return result.hits > 0 ? 0 : 1;
}

const KlcCommandRegistrar registrar({Name, u"find and replace text in a project's files"_s, usage(), runFind});

} // namespace
