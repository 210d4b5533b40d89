// SPDX-License-Identifier: GPL-3.0-or-later
// klc find, klc doctor and klc stats, run as a user runs them on a copy of a small site.
#include "tests/support/RunProgram.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"
#include "tests/text/PrintQString.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;
using TestSupport::readAll;

namespace {

using KlcRun = TestSupport::ProgramTextRun;

KlcRun klc(const QStringList &args)
{
    return TestSupport::asText(TestSupport::runProgram(u"klc"_s, args));
}

QString copySite(const QString &name)
{
    const QString to = TestSupport::freshDir(name);
    TestSupport::copyTree(TestSupport::dataFile(u"search/site/"_s), to);
    return to;
}

QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files.insert(file, readAll(file));
    }
    return files;
}

// Line 6 of the index holds two hits: it is printed once, the total counts both.
TEST(KlcFind, PrintsEachLineWithHitsAndTheTotal)
{
    const QString site = copySite(u"find"_s);
    const KlcRun run = klc({u"find"_s, site + u"site.klp"_s, u"pagekiln"_s, u"--word"_s});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, site + u"www/index.html:2:14: <head><title>Pagekiln test</title>\n"_s
                     + site + u"www/index.html:6:4: <p>Pagekiln makes pages. PAGEKILN is fast. Pagekilns are many.</p>\n"_s
                     + site + u"www/about.html:3:17: <p>Привет, мир! Pagekiln</p>\n"_s
                     + site + u"www/news/item.html:1:12: <p>News of Pagekiln</p>\n"_s
                     + u"Total found: 5\n"_s);
}

// klc speaks the language of the user's locale: help, results and errors alike.
struct LocaleCase
{
    const char *lcAll;   // nullptr: unset, so that LANG decides
    const char *lang;
    QString total;
    QString helpWord;
    QString usageError;
};

class KlcLanguage : public ::testing::TestWithParam<LocaleCase>
{
protected:
    void SetUp() override
    {
        m_saved = {qgetenv("LC_ALL"), qgetenv("LANG"), qgetenv("LANGUAGE")};
        qunsetenv("LANGUAGE");
        if (GetParam().lcAll != nullptr)
            qputenv("LC_ALL", GetParam().lcAll);
        else
            qunsetenv("LC_ALL");
        qputenv("LANG", GetParam().lang);
        TestSupport::provideTranslations();
    }
    void TearDown() override
    {
        const char *names[] = {"LC_ALL", "LANG", "LANGUAGE"};
        for (int i = 0; i < 3; ++i) {
            if (m_saved[i].isEmpty())
                qunsetenv(names[i]);
            else
                qputenv(names[i], m_saved[i]);
        }
    }

private:
    std::array<QByteArray, 3> m_saved;
};

TEST_P(KlcLanguage, HelpResultsAndErrorsInOneLanguage)
{
    const LocaleCase &c = GetParam();
    const QString site = copySite(u"language"_s);
    const auto found = TestSupport::runProgram(u"klc"_s, {u"find"_s, site + u"site.klp"_s, u"pagekiln"_s, u"--word"_s});
    EXPECT_EQ(found.exitCode, 0);
    EXPECT_TRUE(QString::fromUtf8(found.out).endsWith(c.total)) << found.out.toStdString();

    const auto help = TestSupport::runProgram(u"klc"_s, {u"find"_s, u"--help"_s});
    EXPECT_TRUE(QString::fromUtf8(help.out).startsWith(c.helpWord)) << help.out.toStdString();
    const auto list = TestSupport::runProgram(u"klc"_s, {u"--help"_s});
    EXPECT_TRUE(QString::fromUtf8(list.out).startsWith(c.helpWord)) << list.out.toStdString();

    const auto wrong = TestSupport::runProgram(u"klc"_s, {u"find"_s, site + u"site.klp"_s, u"x"_s, u"--type"_s, u"11"_s});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(QString::fromUtf8(wrong.err).startsWith(c.usageError)) << wrong.err.toStdString();
}

// Every command's help speaks the run's language, not only its first line.
TEST_P(KlcLanguage, EveryCommandsHelpInTheSameLanguage)
{
    const LocaleCase &c = GetParam();
    const bool russian = c.helpWord.startsWith(u"Использование"_s);
    static const QRegularExpression cyrillic(u"\\p{Cyrillic}"_s);
    static const QRegularExpression commandLine(u"^  ([a-z]+) "_s, QRegularExpression::MultilineOption);
    const auto list = TestSupport::runProgram(u"klc"_s, {u"--help"_s});
    QStringList commands;
    for (auto it = commandLine.globalMatch(QString::fromUtf8(list.out)); it.hasNext();)
        commands << it.next().captured(1);
    ASSERT_GE(commands.size(), 10) << list.out.toStdString();
    for (const QString &command : std::as_const(commands)) {
        const auto help = TestSupport::runProgram(u"klc"_s, {command, u"--help"_s});
        const QString text = QString::fromUtf8(help.out);
        EXPECT_TRUE(text.startsWith(c.helpWord)) << command.toStdString();
        // The usage line names options; the description below it must be in the language.
        const QString description = text.section(u"\n\n"_s, 1);
        EXPECT_EQ(description.contains(cyrillic), russian) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, KlcLanguage,
    ::testing::Values(
        LocaleCase{nullptr, "ru_RU.UTF-8", u"Всего найдено: 5\n"_s, u"Использование: klc"_s,
                   u"klc find: --type принимает тип текстового файла, от 0 до 10; подробнее: 'klc find --help'"_s},
        LocaleCase{"C.UTF-8", "ru_RU.UTF-8", u"Total found: 5\n"_s, u"Usage: klc"_s,
                   u"klc find: --type takes a text file type, 0 to 10; 'klc find --help' tells more"_s},
        LocaleCase{nullptr, "C.UTF-8", u"Total found: 5\n"_s, u"Usage: klc"_s,
                   u"klc find: --type takes a text file type, 0 to 10; 'klc find --help' tells more"_s}));

TEST(KlcFind, OptionsNarrowTheSearch)
{
    const QString site = copySite(u"findopts"_s);
    const QString project = site + u"site.klp"_s;
    const struct
    {
        QStringList args;
        int exitCode;
        QString total;
    } cases[] = {
        {{u"Pagekiln"_s, u"--case"_s}, 0, u"Total found: 5"_s},
        {{u"pagekiln"_s, u"--root"_s, u"Scripts"_s}, 1, u"Total found: 0"_s},
        {{u"cat"_s, u"--root"_s, u"Scripts"_s}, 0, u"Total found: 2"_s},
        {{u"cat"_s, u"--type"_s, u"10"_s, u"--type"_s, u"5"_s}, 0, u"Total found: 3"_s},
        {{uR"(^<p>\w+)"_s, u"--regex"_s}, 0, u"Total found: 4"_s},
        {{u"cat</p>\r\n<p>Привет"_s}, 0, u"Total found: 1"_s},
    };
    for (const auto &c : cases) {
        const KlcRun run = klc(QStringList{u"find"_s, project} + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(u' ').toStdString() << run.err.toStdString();
        EXPECT_TRUE(run.out.endsWith(c.total + u'\n')) << run.out.toStdString();
    }
}

TEST(KlcFind, ReplaceWritesNothingWithoutYes)
{
    const QString site = copySite(u"replace"_s);
    const QString project = site + u"site.klp"_s;
    const auto before = snapshot(site);
    KlcRun run = klc({u"find"_s, project, u"cat"_s, u"--word"_s, u"--replace"_s, u"dog"_s});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.endsWith(u"Total found: 6\n"_s));
    EXPECT_TRUE(run.err.contains(u"nothing written without --yes"_s)) << run.err.toStdString();
    EXPECT_EQ(snapshot(site), before);

    run = klc({u"find"_s, project, u"cat"_s, u"--word"_s, u"--replace"_s, u"dog"_s, u"--yes"_s});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith(u"Replacements made: 6\n"_s)) << run.out.toStdString();
    const auto after = snapshot(site);
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            changed << QDir(site).relativeFilePath(it.key());
    }
    changed.sort();
    EXPECT_EQ(changed, (QStringList{u"cgi/script.pl"_s, u"site.klp"_s, u"www/about.html"_s, u"www/notes.txt"_s}));
    EXPECT_EQ(readAll(site + u"cgi/script.pl"_s), "#!/usr/bin/perl\nprint \"dog\\n\";\n# dog food\n");
    EXPECT_TRUE(QFileInfo(site + u"cgi/script.pl"_s).isExecutable());
    // The project was saved with the new dates: the version went up.
    EXPECT_TRUE(readAll(project).contains("Project_Version=5"));
}

// A page of the project replaced by a link to another user's file: replacing in the
// project leaves that file alone and names the link; the other pages are replaced.
TEST(KlcFind, ReplaceLeavesLinksOutOfTheProjectAlone)
{
    const QString site = copySite(u"replace-link"_s);
    const QString outside = TestSupport::freshDir(u"replace-victim"_s);
    TestSupport::writeAll(outside + u"victim.txt"_s, "the cat of another user\n");
    ASSERT_TRUE(QFile::remove(site + u"www/notes.txt"_s));
    ASSERT_TRUE(QFile::link(outside + u"victim.txt"_s, site + u"www/notes.txt"_s));

    const KlcRun run = klc({u"find"_s, site + u"site.klp"_s, u"cat"_s, u"--word"_s,
                            u"--replace"_s, u"dog"_s, u"--yes"_s});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(site + u"www/notes.txt"_s)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"outside the project"_s)) << run.err.toStdString();
    EXPECT_EQ(readAll(outside + u"victim.txt"_s), "the cat of another user\n");
    EXPECT_TRUE(QFileInfo(site + u"www/notes.txt"_s).isSymLink());
    EXPECT_EQ(readAll(site + u"cgi/script.pl"_s), "#!/usr/bin/perl\nprint \"dog\\n\";\n# dog food\n");
}

TEST(KlcFind, OutputOptionsForScripts)
{
    const QString site = copySite(u"findout"_s);
    const QString project = site + u"site.klp"_s;
    const QString index = site + u"www/index.html"_s;
    const QString about = site + u"www/about.html"_s;
    const QString item = site + u"www/news/item.html"_s;
    const struct
    {
        QStringList args;
        QString out;
    } cases[] = {
        {{u"--count"_s}, index + u":4\n"_s + about + u":1\n"_s + item + u":1\n"_s},
        {{u"--files-with-matches"_s}, index + u"\n"_s + about + u"\n"_s + item + u"\n"_s},
        {{u"--case"_s, u"--json"_s, u"--root"_s, u"Main"_s, u"--type"_s, u"10"_s}, QString()},
        {{u"--case"_s, u"--word"_s, u"--json"_s, u"--max-columns"_s, u"12"_s},
         uR"({"path":"%1","line":2,"column":14,"offset":21,"match":"Pagekiln","context":"…e>Pagekiln t…"})"_s.arg(index)
             + u'\n'
             + uR"({"path":"%1","line":6,"column":4,"offset":106,"match":"Pagekiln","context":"…p>Pagekiln m…"})"_s.arg(index)
             + u'\n'
             + uR"({"path":"%1","line":3,"column":17,"offset":59,"match":"Pagekiln","context":"…! Pagekiln</…"})"_s.arg(about)
             + u'\n'
             + uR"({"path":"%1","line":1,"column":12,"offset":11,"match":"Pagekiln","context":"…f Pagekiln</…"})"_s.arg(item)
             + u'\n'},
        {{u"--case"_s, u"--max-columns"_s, u"8"_s, u"--root"_s, u"Main"_s, u"--type"_s, u"0"_s},
         index + u":2:14: …Pagekiln…\n"_s + index + u":6:4: …Pagekiln…\n"_s + index + u":6:44: …Pagekiln…\n"_s
             + about + u":3:17: …Pagekiln…\n"_s + item + u":1:12: …Pagekiln…\nTotal found: 5\n"_s},
    };
    for (const auto &c : cases) {
        const KlcRun run = klc(QStringList{u"find"_s, project, u"Pagekiln"_s} + c.args);
        EXPECT_EQ(run.exitCode, c.out.isEmpty() ? 1 : 0) << run.err.toStdString();
        EXPECT_EQ(run.out, c.out) << c.args.join(u' ').toStdString();
    }
}

TEST(KlcFind, LongLinesPrintAWindowAndWholeLinesOnRequest)
{
    const QString site = copySite(u"findlong"_s);
    const QByteArray line = QByteArray(5000, 'a') + "Pagekiln" + QByteArray(5000, 'b');
    QFile notes(site + u"www/notes.txt"_s);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write(line + "\n");
    notes.close();
    const QStringList args{u"find"_s, site + u"site.klp"_s, u"Pagekiln"_s, u"--type"_s, u"10"_s};
    KlcRun run = klc(args);
    const QString shown = u"…"_s + QString(96, u'a') + u"Pagekiln"_s + QString(96, u'b') + u"…"_s;
    EXPECT_EQ(run.out, notes.fileName() + u":1:5001: "_s + shown + u"\nTotal found: 1\n"_s);
    run = klc(args + QStringList{u"--max-columns"_s, u"0"_s});
    EXPECT_EQ(run.out, notes.fileName() + u":1:5001: "_s + QString::fromLatin1(line) + u"\nTotal found: 1\n"_s);
}

// A line shown whole is printed once, at its first hit, as grep -n prints it; a long line is
// cut to a window per hit, and a hit already inside a printed window is not printed again.
// The total still counts every hit. Each text is tried with LF and with CR LF line ends.
TEST(KlcFind, EachShownLineOrWindowIsPrintedOnce)
{
    const QString site = copySite(u"findonce"_s);
    const QString notes = site + u"www/notes.txt"_s;
    const QByteArray x(50, 'x'), z(100, 'z'), w(50, 'w');
    const struct
    {
        const char *name;
        QByteArray text;
        QString columns;
        QStringList shown;   // after "path:"
        int total;
    } cases[] = {
        {"one hit", "a Kiln b\nnone\n", u"200"_s, {u"1:3: a Kiln b"_s}, 1},
        {"three hits on a line", "none\nKiln x Kiln y Kiln\n", u"200"_s, {u"2:1: Kiln x Kiln y Kiln"_s}, 3},
        {"hits on lines after each other", "Kiln\nKiln Kiln\n", u"200"_s, {u"1:1: Kiln"_s, u"2:1: Kiln Kiln"_s}, 3},
        {"a long line shown whole", x + "Kiln" + z + "Kiln\n", u"0"_s,
         {u"1:51: "_s + QString::fromLatin1(x + "Kiln" + z + "Kiln")}, 2},
        {"a long line, the second hit inside the first window and the third far", x + "KilnyyyKiln" + z + "Kiln" + w + "\n",
         u"20"_s, {u"1:51: …xxxxxxxxKilnyyyKilnz…"_s, u"1:162: …zzzzzzzzKilnwwwwwwww…"_s}, 3},
        {"a long line, the second hit half out of the first window", x + "KilnyyyyyyKiln" + w + "\n", u"20"_s,
         {u"1:51: …xxxxxxxxKilnyyyyyyKi…"_s, u"1:61: …lnyyyyyyKilnwwwwwwww…"_s},
         2},
    };
    for (const auto &c : cases) {
        for (const char *lineEnd : {"\n", "\r\n"}) {
            TestSupport::writeAll(notes, QByteArray(c.text).replace("\n", lineEnd));
            const KlcRun run = klc({u"find"_s, site + u"site.klp"_s, u"Kiln"_s, u"--case"_s, u"--type"_s, u"10"_s,
                                    u"--max-columns"_s, c.columns});
            QString expected;
            for (const QString &line : c.shown)
                expected += notes + u':' + line + u'\n';
            expected += u"Total found: %1\n"_s.arg(c.total);
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_EQ(run.out, expected) << c.name << (lineEnd[0] == '\r' ? " with CR LF" : " with LF");
        }
    }
}

// Files are searched on several threads and a file with many hits is printed while it is
// searched; still each file's hits come out together, in order, and files in project order.
TEST(KlcFind, ManyFilesAndLargeOutputsKeepTheirOrder)
{
    const QString site = TestSupport::freshDir(u"findorder"_s);
    QByteArray many;
    for (int n = 0; n < 30000; ++n)
        many += "Pagekiln " + QByteArray::number(n) + "\r\n";
    qsizetype filesWithHits = 0;
    qsizetype expectedTotal = 0;
    for (int n = 0; n < 120; ++n) {
        const QString folder = site + u"www/d"_s + QString::number(n % 6) + u'/';
        QDir().mkpath(folder);
        const bool large = n % 17 == 3;
        const bool small = !large && n % 3 == 0;
        TestSupport::writeAll(folder + u"page"_s + QString::number(n) + u".html"_s,
                              large ? many : QByteArray(small ? "<p>Pagekiln</p>\n<p>Pagekiln</p>\n" : "<p>nothing</p>\n"));
        filesWithHits += large || small;
        expectedTotal += large ? 30000 : small ? 2 : 0;
    }
    const QString project = site + u"site.klp"_s;
    QProcessEnvironment beside = QProcessEnvironment::systemEnvironment();
    beside.remove(u"WEBORIA_PROGRAM_DIR"_s);   // the built file-type table: pages are HTML
    ASSERT_EQ(TestSupport::runProgram(u"klc"_s, {u"init"_s, site + u"www"_s, project}, {}, {}, beside).exitCode, 0);

    const KlcRun files = klc({u"find"_s, project, u"Pagekiln"_s, u"--count"_s});
    ASSERT_EQ(files.exitCode, 0) << files.err.toStdString();
    QStringList order;
    QMap<QString, int> counts;
    qsizetype total = 0;
    for (const QString &line : files.out.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype colon = line.lastIndexOf(u':');
        order << line.first(colon);
        counts[order.last()] = line.sliced(colon + 1).toInt();
        total += counts[order.last()];
    }
    EXPECT_EQ(order.size(), filesWithHits);
    EXPECT_EQ(total, expectedTotal);

    const KlcRun hits = klc({u"find"_s, project, u"Pagekiln"_s});
    ASSERT_EQ(hits.exitCode, 0);
    QStringList lines = hits.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.takeLast(), u"Total found: %1"_s.arg(total));
    qsizetype at = 0;
    for (const QString &file : std::as_const(order)) {
        for (int n = 1; n <= counts[file]; ++n, ++at) {
            ASSERT_LT(at, lines.size());
            ASSERT_TRUE(lines[at].startsWith(file + u':' + QString::number(n) + u':')) << lines[at].toStdString();
        }
    }
    EXPECT_EQ(at, lines.size());
}

// klc carries its searches itself and hands the other commands to klc-full beside it; a
// missing klc-full is told, not a crash or silence.
TEST(KlcFind, OtherCommandsNeedTheFullProgramBesideKlc)
{
    const QString alone = TestSupport::freshDir(u"klcalone"_s);
    ASSERT_TRUE(QFile::copy(TestSupport::binDir() + u"klc"_s, alone + u"klc"_s));
    QProcess process;
    process.start(alone + u"klc"_s, {u"stats"_s, alone + u"none.klp"_s});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 2);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.contains(alone + u"klc-full"_s)) << err.toStdString();
    EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
}

TEST(KlcFind, BadUsageAndBrokenProjectsExitWithTwo)
{
    const QString folder = TestSupport::freshDir(u"badfind"_s);
    TestSupport::writeAll(folder + u"junk.klp"_s, "not a project\r\n");
    const QString site = copySite(u"badfindsite"_s) + u"site.klp"_s;
    const QList<QStringList> cases = {
        {u"find"_s},
        {u"find"_s, folder + u"none.klp"_s, u"x"_s},
        {u"find"_s, folder + u"junk.klp"_s, u"x"_s},
        {u"find"_s, site, QString()},
        {u"find"_s, site, u"x"_s, u"--type"_s, u"11"_s},
        {u"find"_s, site, u"x"_s, u"--root"_s, u"Nope"_s},
        {u"find"_s, site, u"(x"_s, u"--regex"_s},
        {u"find"_s, site, u"x"_s, u"--max-columns"_s, u"-1"_s},
        {u"find"_s, site, u"x"_s, u"--count"_s, u"--json"_s},
        {u"find"_s, site, u"x"_s, u"--yes"_s},
        {u"doctor"_s, folder + u"none.klp"_s},
        {u"doctor"_s, site, u"--bogus"_s},
        {u"recode"_s, site},
        {u"recode"_s, site, u"--to"_s, u"no-such-charset"_s},
        {u"stats"_s, folder + u"junk.klp"_s},
    };
    for (const QStringList &args : cases) {
        const KlcRun run = klc(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << args.join(u' ').toStdString();
    }
}

TEST(KlcDoctor, DetectsWithoutFixAndCuresWithIt)
{
    const QString site = copySite(u"doctor"_s);
    const QString project = site + u"site.klp"_s;
    const auto before = snapshot(site);
    KlcRun run = klc({u"doctor"_s, project});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, u"Find blank file: "_s + site + u"www/blank.html\n"_s
                     + u"Find blank file: "_s + site + u"www/missing.html\n"_s
                     + u"Find non-existing file: "_s + site + u"www/missing.html\n"_s);
    EXPECT_EQ(snapshot(site), before);

    run = klc({u"doctor"_s, project, u"--links"_s});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out.count(u": broken link: "_s), 5);
    EXPECT_EQ(run.out.count(u": missing anchor: "_s), 1);
    EXPECT_TRUE(run.out.contains(site + u"www/index.html:8:36: broken link: img/gone.png\n"_s)) << run.out.toStdString();

    run = klc({u"doctor"_s, project, u"--fix"_s, u"--missing"_s});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, u"Find non-existing file: "_s + site + u"www/missing.html\n"_s
                     + u"Removed from the project: "_s + site + u"www/missing.html\n"_s);
    EXPECT_FALSE(readAll(project).contains("missing.html"));
    EXPECT_TRUE(QFileInfo::exists(site + u"www/blank.html"_s));

    // A file leaves the disk only when --delete answers the question naming it.
    const QString blank = site + u"www/blank.html"_s;
    const QByteArray withBlank = readAll(project);
    run = klc({u"doctor"_s, project, u"--fix"_s, u"--blank"_s});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, u"Delete the blank file "_s + blank + u" from the disk?\n"_s);
    EXPECT_TRUE(run.out.endsWith(u"Removed from the project, kept on the disk: "_s + blank + u'\n'));
    EXPECT_TRUE(QFileInfo::exists(blank));
    EXPECT_FALSE(readAll(project).contains("blank.html"));
    TestSupport::writeAll(project, withBlank);
    EXPECT_EQ(klc({u"doctor"_s, project, u"--blank"_s, u"--delete"_s}).exitCode, 2);
    run = klc({u"doctor"_s, project, u"--fix"_s, u"--delete"_s, u"--blank"_s});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.endsWith(u"Deleted from the disk and the project: "_s + blank + u'\n'));
    EXPECT_FALSE(QFileInfo::exists(blank));
    EXPECT_FALSE(readAll(project).contains("blank.html"));

    run = klc({u"doctor"_s, project});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.out.isEmpty());

    QFile touched(site + u"www/notes.txt"_s);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(QDateTime(QDate(2095, 3, 4), QTime(5, 6, 7)), QFileDevice::FileModificationTime));
    touched.close();
    run = klc({u"doctor"_s, project, u"--dates"_s});
    EXPECT_EQ(run.out, u"Find modified file: "_s + site + u"www/notes.txt\n"_s);
    run = klc({u"doctor"_s, project, u"--dates"_s, u"--fix"_s});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(readAll(project).contains("04.03.2095 05:06:07"));
    EXPECT_EQ(klc({u"doctor"_s, project, u"--dates"_s}).exitCode, 0);
}

TEST(KlcDoctor, SiteChecksListFindingsAndChangeNothing)
{
    const QString site = copySite(u"sitechecks"_s);
    const QString project = site + u"site.klp"_s;
    QFile::remove(site + u"www/missing.html"_s);
    const auto before = snapshot(site);

    KlcRun run = klc({u"doctor"_s, project, u"--html"_s});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.startsWith(site + u"www/index.html:1:1: HTML warning: "_s)) << run.out.toStdString();
    EXPECT_EQ(run.out.count(u'\n'), run.out.count(u": HTML "_s));

    run = klc({u"doctor"_s, project, u"--encodings"_s});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_EQ(snapshot(site), before);

    QFile style(site + u"www/style.css"_s);
    ASSERT_TRUE(style.open(QIODevice::Append));
    style.write("p { }\n");   // the others end in CR LF
    style.close();
    run = klc({u"doctor"_s, project, u"--encodings"_s});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, site + u"www/style.css:3:6: mixed line ends: CR LF 2, LF 1, CR 0\n"_s);
}

TEST(KlcRecode, ConvertsTheSiteAndItsCodePage)
{
    const QString site = copySite(u"recode"_s);
    const QString project = site + u"site.klp"_s;
    QFile page(site + u"www/news/item.html"_s);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<meta charset=windows-1251>\n<p>\xcf\xf0\xe8\xe2\xe5\xf2</p>\n");
    page.close();

    KlcRun run = klc({u"recode"_s, project, u"--to"_s, u"utf-8"_s});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(u"converted: "_s + site + u"www/news/item.html\nbackup copies: "_s + site
                                   + u"site-backup-"_s))
        << run.out.toStdString();
    EXPECT_EQ(readAll(site + u"www/news/item.html"_s), "<meta charset=utf-8>\n<p>Привет</p>\n");
    EXPECT_TRUE(readAll(project).contains("UTF-8"));
    EXPECT_EQ(klc({u"doctor"_s, project, u"--encodings"_s}).exitCode, 0);
    run = klc({u"recode"_s, project, u"--to"_s, u"utf-8"_s});   // nothing left to convert
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
}

TEST(KlcStats, PrintsCountsAndSizes)
{
    const QString site = copySite(u"stats"_s);
    const KlcRun run = klc({u"stats"_s, site + u"site.klp"_s});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const qint64 script = QFileInfo(site + u"cgi/script.pl"_s).size();
    for (const QString &line : {u"Project alias: Search site"_s, u"Version number: 4"_s, u"Files total: 9"_s,
                                u"Number of roots: 2"_s, u"Root: Main"_s, u"  Files in root: 8"_s,
                                u"Root: Scripts"_s, u"  Root type: 2"_s, u"  Uploadable: No"_s,
                                u"  Files size: (%1 bytes)"_s.arg(script)})
        EXPECT_TRUE(run.out.contains(line + u'\n')) << line.toStdString() << "\n" << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(u"Total size: (8"_s)) << run.out.toStdString();
}

} // namespace
