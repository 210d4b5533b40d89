// SPDX-License-Identifier: GPL-3.0-or-later
// klc find PROJECT.klp TEXT: the extended find and replace over a project's files.
#include "workshop/cli/FindOutput.h"
#include "workshop/cli/KlcCommand.h"

#include "workshop/project/DayCount.h"
#include "workshop/project/ProjectObserver.h"
#include "workshop/project/UnitPlace.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/ByteMatcher.h"
#include "workshop/search/FileReplace.h"
#include "workshop/search/OrderedOutput.h"
#include "workshop/search/ProjectScan.h"
#include "workshop/search/SearchTexts.h"
#include "workshop/search/ToolProject.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Each usage error of this command starts with "klc find", made from this name.
const QString Name = u"find"_s;
// The same default as FindFormat::maxColumns.
constexpr int DefaultColumns = 200;

// Made on demand so that the text is translated in the language installed by main().
QString usage()
{
    return KlcText::tr("Usage: klc find PROJECT.klp TEXT [--regex] [--case] [--word] [--root ALIAS]...\n"
           "                [--type N]... [--max-columns N] [--count | --files-with-matches | --json]\n"
           "                [--replace WITH [--yes]]\n\n"
           "Searches the text files of the project (types 0 to 10), root after root in project\n"
           "order, and prints each line with hits once, \"path:line:column: text\" with the\n"
           "column of its first hit, then \"Total found: N\", the number of hits. A hit may span\n"
           "lines: a line break in TEXT matches any line end (CR LF, LF or CR). Files in UTF-8\n"
           "are searched as they are; other charsets are decoded first (a Windows-1251 page is\n"
           "found by its Cyrillic words).\n\n"
           "  --regex        TEXT is a regular expression (PCRE; ^ and $ match at line ends;\n"
           "                 --case and --word do not apply: write (?i) or \\b)\n"
           "  --case         match case\n"
           "  --word         whole words only\n"
           "  --root ALIAS   search this root (repeatable; default all roots)\n"
           "  --type N       search files of type N, 0..10 (repeatable; default all)\n"
           "  --max-columns N  show about N characters of a long line around each hit, with\n"
           "                 \"…\" where it was cut, once for hits inside one such window\n"
           "                 (default 200; 0 shows whole lines)\n"
           "  --count        print \"path:N\", the number of hits, for each file with hits\n"
           "  --files-with-matches  print only the path of each file with hits\n"
           "  --json         print one JSON object per line and hit: path, line, column,\n"
           "                 offset (in the file's bytes), match, context\n"
           "  --replace WITH replace every hit by WITH, taken literally; the hits are listed\n"
           "                 and nothing is written unless --yes is given too\n"
           "  --yes          write the files with replacements (each once, in its own encoding\n"
           "                 and line ends), set their modified dates and save the project;\n"
           "                 prints \"Replacements made: N\"\n\n"
           "Exit status: 0 something found, 1 nothing found, 2 bad usage, a missing or broken\n"
           "project, or a file that cannot be read or written.\n");
}

using Output = FindFormat::Kind;

// find holds --regex, --case and --word. An empty roots or types list means all of them.
// replacement is set only by --replace, even with an empty WITH.
struct Options
{
    QString project;
    QString text;
    FindOptions find;
    QStringList roots;
    QList<int> types;
    int maxColumns = DefaultColumns;
    Output output = Output::Lines;
    std::optional<QString> replacement;
    bool yes = false;
};

QString parse(const QStringList &args, Options &o)
{
    QStringList positional;
    int outputs = 0;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Consumes the next argument by moving i past it; no value when the option is the last
        // argument.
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
        else if (a == u"--count" || a == u"--files-with-matches" || a == u"--json") {
            // Each output flag is counted, so two of them are refused after the loop instead of
            // the last one winning.
            o.output = a == u"--count" ? Output::Count : a == u"--json" ? Output::Json : Output::Files;
            ++outputs;
        } else if (a == u"--root" || a == u"--type" || a == u"--replace" || a == u"--max-columns") {
            const auto v = value();
            if (!v)
                return KlcText::tr("%1 needs a value").arg(a);
            bool ok = false;
            if (a == u"--root") {
                o.roots << *v;
            } else if (a == u"--replace") {
                o.replacement = *v;
            } else if (a == u"--max-columns") {
                o.maxColumns = v->toInt(&ok);
                if (!ok || o.maxColumns < 0)
                    return KlcText::tr("--max-columns takes a number of characters, 0 for whole lines");
            } else {
                const int type = v->toInt(&ok);
                if (!ok || type < 0 || type > 10)
                    return KlcText::tr("--type takes a text file type, 0 to 10");
                o.types << type;
            }
        } else if (a.startsWith(u"--") && a.size() > 2)
            return KlcText::tr("unknown option %1").arg(a);
        else
            positional << a;
    }
    // Exactly two positional arguments, project then TEXT.
    if (positional.size() != 2)
        return KlcText::tr("expects a project file and a text");
    o.project = positional[0];
    o.text = positional[1];
    // An empty TEXT is refused with the shared search message.
    if (o.text.isEmpty())
        return SearchTexts::NoFindText();
    if (outputs > 1)
        return KlcText::tr("--count, --files-with-matches and --json go one at a time");
    if (o.yes && !o.replacement)
        return KlcText::tr("--yes goes with --replace");
    return {};
}

// The file types searched; every root.
ProjectScanScope typeScope(const Options &o)
{
    // Types are indexed directly by number. This is safe because parse keeps each --type within
    // 0..10.
    ProjectScanScope scope;
    if (!o.types.isEmpty()) {
        for (const int type : std::as_const(o.types))
            scope.types[size_t(type)] = true;
    } else {
        scope.types.fill(true);
    }
    return scope;
}

Result<ProjectScanScope> chooseScope(const TProject &project, const Options &o)
{
    ProjectScanScope scope = typeScope(o);
    // Starts from every root of the project. Named roots then replace them, in the order given on
    // the command line.
    scope.roots = ProjectScanScope::wholeProject(project).roots;
    if (!o.roots.isEmpty()) {
        scope.roots.clear();
        const QStringList names = project.RootNames();
        for (const QString &alias : std::as_const(o.roots)) {
            const int index = names.indexOf(alias);
            // One unknown alias fails the whole scope and names the project and that alias.
            if (index < 0)
                return Result<ProjectScanScope>::failure(KlcText::tr("%1: no root '%2'").arg(o.project, alias));
            scope.roots << index;
        }
    }
    return scope;
}

// A file to search and what came of it. The list may grow while earlier files are searched;
// a file once added stays where it is.
struct ListedFile
{
    // hits counts the hits found in this file. failure holds a reading error; the default value
    // means the file was read.
    SearchTarget target;
    qsizetype hits = 0;
    Status failure;
};

// Files are added on the project-loading thread and read by the search workers. A deque keeps each
// element's address when more are pushed, so a reference from at() stays valid after the lock is
// released.
class FileList
{
public:
    // The number of files afterwards.
    qsizetype add(const SearchTarget &target)
    {
        // Returns the new count, that is, the index of the added file plus one. SearchFeed hands
        // this count to the ordered output.
        const std::lock_guard lock(m_mutex);
        m_files.push_back({target, 0, {}});
        return qsizetype(m_files.size());
    }
    ListedFile &at(qsizetype i)
    {
        const std::lock_guard lock(m_mutex);
        return m_files[size_t(i)];
    }
    qsizetype size()
    {
        const std::lock_guard lock(m_mutex);
        return qsizetype(m_files.size());
    }

private:
    std::mutex m_mutex;
    std::deque<ListedFile> m_files;
};

// Hands each file the scope takes to the search as soon as the project file names it, so
// the search runs while the rest of the project is read.
class SearchFeed : public TProjectObserver
{
public:
    // Holds references only, so the scope and the list must outlive the feed.
    SearchFeed(const ProjectScanScope &scope, FileList &files) : m_scope(scope), m_files(files) {}
    // Set to the ordered output while the project loads, then cleared, so units reported later are
    // ignored.
    void feed(GrowingItems *items) { m_items = items; }
    // Each unit the scope takes is added to the list, and the output is told it may now search
    // that many files.
    void unitLoaded(TProjectRoot &root, TUnit &unit) override
    {
        if (m_items && m_scope.takes(root, unit))
            m_items->grow(m_files.add(SearchTarget{root.RootID, unit.Index, unit.Path}));
    }

private:
    const ProjectScanScope &m_scope;
    FileList &m_files;
    GrowingItems *m_items = nullptr;
};

// Writes every hit's replacement, file by file; the files were all read first.
int writeReplacements(TProject &project, const ByteMatcher &matcher, const QString &replacement,
                      const QList<SearchTarget> &changed)
{
    // count adds up the replacements in every file written, including files written before a
    // failure.
    qsizetype count = 0;
    Status failed;
    QStringList outside;
    for (const SearchTarget &target : changed) {
        const TUnit *unit = project.GetUnit(target.rootIndex, target.unitIndex);
        // Units that lead outside the project are skipped and collected, so that they can be named
        // after the other files are written.
        if (unit && UnitPlace::leadsOutsideProject(*unit)) {
            outside << target.path;
            continue;
        }
        // The first file that cannot be rewritten ends the loop; later files are left unchanged.
        Result<qsizetype> replaced = FileReplace::replaceInFile(target.path, matcher, replacement);
        if (!replaced) {
            failed = replaced.status();
            break;
        }
        count += *replaced;
        // The unit is looked up again because the one above is const.
        if (TUnit *unit = project.GetUnit(target.rootIndex, target.unitIndex))
            unit->Modified = DayCount::now();
    }
    // The count is printed before any error, so a partial run still tells how many replacements
    // were written.
    Klc::printOut(SearchTexts::Replaced(count) + u'\n');
    // The project is saved whenever something was replaced, even if a later file failed.
    if (count > 0) {
        project.Modified = true;
        if (const Status saved = project.SaveToFile(); !saved)
            return Klc::usageError(Name, saved.error());
    }
    // A failed write wins over the list of skipped outside files; both give exit status 2 through
    // usageError.
    if (!failed)
        return Klc::usageError(Name, failed.error());
    if (!outside.isEmpty())
        return Klc::usageError(Name, UnitPlace::outsideText(outside));
    return 0;
}

int runFind(const QStringList &args)
{
    Options o;
    if (const QString error = parse(args, o); !error.isEmpty())
        return Klc::usageErrorWithHelp(Name, error);
    // An invalid TEXT for the chosen options, such as a bad regular expression, gives exit status
    // 2 before the project is read.
    const Result<ByteMatcher> matcher = ByteMatcher::make(o.text, o.find);
    if (!matcher)
        return Klc::usageError(Name, matcher.error());

    // Each file is searched and printed on a worker; the output keeps the project's order.
    FileList files;
    const FindFormat format{o.output, o.maxColumns};
    // Atomic because each worker adds its file's count.
    std::atomic<qsizetype> hits = 0;
    // Runs on a worker for file i and appends its output to that item's buffer, which the ordered
    // output prints in list order. shown is new for each file, so the "printed once" rule never
    // crosses files.
    const auto search = [&](qsizetype i, ItemOutput &out) {
        ListedFile &file = files.at(i);
        const QByteArray path = file.target.path.toUtf8();
        FindFormat::Shown shown;
        file.failure = searchFileHits(file.target.path, *matcher, [&](const SearchedFile &searched, const FileHit &hit) {
            ++file.hits;
            if (!format.perHit())
                return o.output == Output::Count;   // one hit tells that a file has some
            format.appendHit(out.text(), path, searched.subject(), hit, shown);
            // Lets the ordered output take what has been written so far; its answer decides
            // whether the search goes on.
            return out.checkpoint();
        });
        // An unreadable file adds nothing to the total. Its failure is kept and reported after all
        // output as exit status 2.
        if (!file.failure)
            return false;
        hits += file.hits;
        if (file.hits > 0)
            format.appendFile(out.text(), path, file.hits);
        return true;
    };
    // Output is already UTF-8 bytes and is written unchanged.
    const auto print = [](std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); };

    // A plain find of every root starts on the first files while the project is still read;
    // a replacement or chosen roots need the whole project first.
    const ProjectScanScope streamScope = typeScope(o);
    SearchFeed feed(streamScope, files);
    std::optional<Result<ToolProject>> loaded;
    // The streaming path: every root, with files fed to the workers while the project file is
    // still being read.
    if (o.roots.isEmpty() && !o.replacement) {
        runWithOrderedOutput([&](GrowingItems &items) {
            feed.feed(&items);
            loaded = loadToolProject(o.project, &feed);
            feed.feed(nullptr);
        }, search, print);
        // The load result is checked only after the search has run on the files fed so far.
        if (!*loaded)
            return Klc::usageError(Name, loaded->error());
    } else {
        loaded = loadToolProject(o.project);
        if (!*loaded)
            return Klc::usageError(Name, loaded->error());
        // A damaged project is refused only when files would be written; a dry run still lists the
        // hits.
        if (o.replacement && o.yes && (*loaded)->damaged())
            return Klc::refuseDamaged(Name, o.project);
        const Result<ProjectScanScope> scope = chooseScope(*(*loaded)->project, o);
        if (!scope)
            return Klc::usageError(Name, scope.error());
        for (const SearchTarget &target : collectTargets(*(*loaded)->project, *scope))
            files.add(target);
        // The list is complete here, so the output is started with a fixed number of items.
        runWithOrderedOutput(files.size(), search, print);
    }
    // Flushed so that the bytes written by the workers come before the total and messages printed
    // through Klc.
    std::fflush(stdout);
    const ToolProject &project = loaded->value();
    QList<SearchTarget> changed;
    // The first file that failed to read ends the command with exit status 2. Every file with at
    // least one hit is collected for replacement.
    for (qsizetype i = 0; i < files.size(); ++i) {
        const ListedFile &file = files.at(i);
        if (!file.failure)
            return Klc::usageError(Name, file.failure.error());
        if (file.hits > 0)
            changed.append(file.target);
    }
    if (o.replacement && o.yes)
        return writeReplacements(*project.project, *matcher, *o.replacement, changed) == 0 ? (hits > 0 ? 0 : 1) : 2;
    // The total is printed only for plain line output, so --count, --files-with-matches and --json
    // output carry no trailer.
    if (o.output == Output::Lines)
        Klc::printOut(SearchTexts::FoundTotal(hits) + u'\n');
    if (o.replacement && hits > 0)
        Klc::printErr(KlcText::tr("klc find: %n file(s) would change; nothing written without --yes", nullptr, int(changed.size())));
    // A damaged project gives exit status 1 even when hits were found.
    return hits > 0 && !project.damaged() ? 0 : 1;
}

const KlcCommandRegistrar registrar({Name, QT_TRANSLATE_NOOP("klc", "find and replace text in a project's files"), usage, runFind});

} // namespace
