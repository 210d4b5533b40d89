// SPDX-License-Identifier: GPL-3.0-or-later
// Every klc command speaks the language of the user's locale: its help, its report on a small
// site and its complaint about a project file that is not there.
#include "tests/support/ForeignText.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"
#include "tests/text/PrintQString.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Locale
{
    UiLanguage language;
    const char *lang;
};

QProcessEnvironment environmentFor(const Locale &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s})
        environment.remove(name);
    environment.insert(u"LANG"_s, QString::fromLatin1(locale.lang));
    return environment;
}

QString copySite()
{
    const QString to = TestSupport::freshDir(u"klclanguage"_s);
    TestSupport::copyTree(TestSupport::dataFile(u"search/site/"_s), to);
    return to;
}

// A line of klc's output without what is no prose of either language: paths, options and
// their values, command lines, the words of a table of words, examples in quotes.
QString prose(const QString &line)
{
    static const QRegularExpression code(
        uR"(\S*/\S*|^\s+[a-z0-9]+\s|klc(\s+[a-z]+)?|--?[A-Za-z][\w-]*|'[^']*'|"[^"]*"|`[^`]*`|\b(yes|no|cancel)\b)"_s);
    return QString(line).replace(code, u" "_s);
}

// Names klc's help uses on purpose: protocols, tags, charsets, tools, fields of its JSON.
const QStringList Names = {u"http"_s, u"https"_s, u"head"_s, u"body"_s, u"meta"_s, u"charset"_s, u"utf"_s,
                           u"Windows"_s, u"Mac"_s, u"Cyr"_s, u"git"_s, u"svn"_s, u"Tidy"_s, u"LastFTP"_s,
                           u"path"_s, u"line"_s, u"column"_s, u"offset"_s, u"match"_s, u"context"_s};

// The lines of `text` in the other language, with the command that printed them.
QStringList foreignLines(const QString &what, const QString &text, UiLanguage language, const QStringList &allowed)
{
    QStringList foreign;
    for (const QString &line : text.split(u'\n'))
        if (TestSupport::isForeignText(prose(line), language, allowed))
            foreign << what + u": "_s + line;
    return foreign;
}

class KlcLanguage : public ::testing::TestWithParam<Locale>
{
protected:
    void SetUp() override { TestSupport::provideTranslations(); }

    TestSupport::ProgramTextRun klc(const QStringList &args) const
    {
        return TestSupport::asText(TestSupport::runProgram(u"klc"_s, args, {}, {}, environmentFor(GetParam())));
    }
    // Everything a run printed, judged line by line.
    QStringList foreignOutput(const QStringList &args, const QStringList &allowed = {}) const
    {
        const TestSupport::ProgramTextRun run = klc(args);
        const QString what = args.join(u' ');
        return foreignLines(what, run.out, GetParam().language, Names + allowed)
               + foreignLines(what, run.err, GetParam().language, Names + allowed);
    }
};

// The names of the site (roots, folders, files, its title) are the user's own.
const QStringList SiteNames = {u"Main"_s, u"Scripts"_s, u"Search"_s, u"site"_s, u"www"_s, u"news"_s};

TEST_P(KlcLanguage, EveryCommandsHelpAndMissingProjectError)
{
    static const QRegularExpression commandLine(u"^  ([a-z]+) "_s, QRegularExpression::MultilineOption);
    const QString list = klc({u"--help"_s}).out;
    QStringList commands;
    for (auto it = commandLine.globalMatch(list); it.hasNext();)
        commands << it.next().captured(1);
    ASSERT_GE(commands.size(), 10) << list.toStdString();
    EXPECT_EQ(foreignOutput({u"--help"_s}, commands), QStringList());

    const QString missing = TestSupport::scratchDir() + u"nowhere/none.klp"_s;
    for (const QString &command : std::as_const(commands)) {
        EXPECT_EQ(foreignOutput({command, u"--help"_s}, commands), QStringList());
        // Each command's complaint about what it cannot use; the path is the user's.
        QStringList wrong = {command, missing};
        if (command == u"text")
            wrong = {command, u"nosuchword"_s};
        else if (command == u"init")
            wrong = {command, missing + u".folder"_s, missing};
        else if (command == u"find")
            wrong << u"text"_s;
        else if (command == u"recode")
            wrong << u"--to"_s << u"utf-8"_s;
        const TestSupport::ProgramTextRun run = klc(wrong);
        EXPECT_NE(run.exitCode, 0) << wrong.join(u' ').toStdString();
        EXPECT_FALSE(run.err.trimmed().isEmpty()) << wrong.join(u' ').toStdString();
        EXPECT_EQ(foreignOutput(wrong, commands), QStringList());
    }
}

// Reports on a real project: statistics, a dry sync, a search, a dry publish and a send that fails.
TEST_P(KlcLanguage, ReportsOnASite)
{
    const QString project = copySite() + u"site.klp"_s;
    TestSupport::writeAll(QFileInfo(project).path() + u"/www/added.html"_s, "<p>new</p>");
    const QList<QStringList> runs = {
        {u"stats"_s, project},
        {u"sync"_s, project, u"--dry-run"_s},
        {u"find"_s, project, u"pagekiln"_s, u"--count"_s},
        {u"publish"_s, project, u"--dry-run"_s},
        // A real send whose root has no server: the connection's own complaint.
        {u"publish"_s, project, u"--to"_s, u"01.01.2100"_s},
    };
    for (const QStringList &args : runs)
        EXPECT_EQ(foreignOutput(args, SiteNames), QStringList());
    // A project file cut short: the load's own account of what it could not read.
    const QString damaged = QFileInfo(project).path() + u"/damaged.klp"_s;
    const QByteArray whole = TestSupport::readAll(project);
    TestSupport::writeAll(damaged, whole.first(whole.size() * 3 / 4));
    const QStringList findDamaged = {u"find"_s, damaged, u"pagekiln"_s, u"--count"_s};
    EXPECT_FALSE(klc(findDamaged).err.isEmpty());
    EXPECT_EQ(foreignOutput(findDamaged, SiteNames), QStringList());
    // Counted words take their language's form.
    const QString stats = klc({u"stats"_s, project}).out;
    EXPECT_TRUE(stats.contains(GetParam().language == UiLanguage::Russian ? u"Всего файлов: "_s : u"Files total: "_s))
        << stats.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, KlcLanguage,
                         ::testing::Values(Locale{UiLanguage::English, "C.UTF-8"},
                                           Locale{UiLanguage::Russian, "ru_RU.UTF-8"}),
                         [](const auto &info) {
                             return std::string(info.param.language == UiLanguage::Russian ? "Russian" : "English");
                         });

} // namespace
