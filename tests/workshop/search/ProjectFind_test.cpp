// SPDX-License-Identifier: GPL-3.0-or-later
// Find and replace over the files of a project: both dialogs' scopes, the questions, what is
// written and what is not.
#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "tests/workshop/search/SearchFixture.h"
#include "tests/text/PrintQString.h"
#include "workshop/project/DayCount.h"
#include "workshop/project/klPclasses.h"
#include "platform/TextFile.h"
#include "workshop/search/ProjectFind.h"
#include "workshop/search/ProjectSearchSession.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::readAll;

namespace {

// Each file, hidden ones and those in subfolders included, is mapped to its bytes, so two equal
// snapshots show that nothing was written.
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

class ProjectFindTest : public ::testing::Test
{
protected:
    ProjectFindTest() : site(u"projectfind"_s)
    {
        // The host keeps pointers to the fixture's own project and asker, which live as long as
        // the test.
        host.currentProject = &site.project();
        host.asker = &asker;
    }

    // The replacement text is always "x", and the scope is the whole project.
    ProjectFindRequest findDialog(const QString &find, bool replace, FindOptions options = {})
    {
        ProjectFindRequest r;
        r.findText = find;
        r.replaceText = u"x"_s;
        r.replace = replace;
        r.options = options;
        r.scope = ProjectScanScope::wholeProject(site.project());
        return r;
    }
    // This is the same request with extended set, whose roots, types and subfolders the tests then
    // narrow.
    ProjectFindRequest extended(const QString &find, bool replace, FindOptions options = {})
    {
        ProjectFindRequest r = findDialog(find, replace, options);
        r.extended = true;
        return r;
    }
    TUnit &unit(int root, int index) { return *site.project().GetUnit(root, index); }
    SearchResultsModel &results() { return host.searchSession().results(); }
    // The findings of the list shown, file row by file row.
    QList<QList<Finding>> listed()
    {
        QList<QList<Finding>> files;
        for (int row = 0; row < results().rowCount(); ++row) {
            const QModelIndex file = results().index(row, 0);
            QList<Finding> findings;
            for (int i = 0; i < results().rowCount(file); ++i)
                findings.append(*results().finding(results().index(i, 0, file)));
            files.append(findings);
        }
        return files;
    }

    SiteFixture site;
    MemorySearchHost host;
    ScriptedAsker asker;
};

TEST_F(ProjectFindTest, FindListsHitsGroupedByFileWithTheirPlaces)
{
    // The options are whole word, case blind, no regex.
    ASSERT_TRUE(host.findAndWait(findDialog(u"cat"_s, false, {false, true, false})));
    EXPECT_EQ(host.resultsShown, 1);
    EXPECT_EQ(results().findingCount(), 6);
    const QString about = site.path(u"www/about.html"_s);
    const QList<QList<Finding>> files = listed();
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(results().data(results().index(0, 0)).toString(), about + u" (3)"_s);
    const Finding &first = files[0][0];
    // column is 1-based on the file's line, and matchStart is 0-based in text: "cat" at index 3 of
    // "<p>cat cat cat</p>" is column 4, and it ends at column 4 + 3 = 7.
    EXPECT_EQ((std::tuple{first.path, first.rootIndex, first.unitIndex, first.line, first.column}),
              (std::tuple{about, 0, 1, qint64(2), qsizetype(4)}));
    EXPECT_EQ(first.text, u"<p>cat cat cat</p>"_s);
    EXPECT_EQ((std::pair{first.matchStart, first.matchLength}), (std::pair{qsizetype(3), qsizetype(3)}));
    EXPECT_EQ((std::pair{first.endLine, first.endColumn}), (std::pair{qint64(2), qsizetype(7)}));
    // The third "cat" of that line starts at column 12, after the ones at 4 and 8.
    EXPECT_EQ(files[0][2].column, 12);
    EXPECT_EQ(files[1][0].path, site.path(u"www/notes.txt"_s));
    EXPECT_EQ(files[1][0].line, 3);
    EXPECT_EQ((std::tuple{files[2][1].rootIndex, files[2][1].unitIndex, files[2][1].line}), (std::tuple{1, 0, qint64(3)}));
    EXPECT_EQ(results().summary(), u"Total found: 6"_s);
    EXPECT_EQ(host.messageTexts(), QStringList{u"Total found: 6"_s});
    EXPECT_TRUE(asker.shown.isEmpty());
    // Finding alone leaves the project unmodified and asks nothing.
    EXPECT_FALSE(site.project().Modified);
}

TEST_F(ProjectFindTest, ReplaceOffersTheHitsAndWritesOnlyTheCheckedOnes)
{
    const QString index = site.path(u"www/index.html"_s);
    const QString about = site.path(u"www/about.html"_s);
    const QString notes = site.path(u"www/notes.txt"_s);
    const QString script = site.path(u"cgi/script.pl"_s);
    const QByteArray scriptBefore = readAll(script);
    const QDateTime indexTime = QFileInfo(index).lastModified();
    const double indexDate = unit(0, 0).Modified;
    const auto before = snapshot(site.folder);
    // about.html is also open in a page, so its replacement must go through the page and not
    // straight to the file.
    auto &page = host.addPage(std::make_unique<MemorySearchPage>(QString::fromUtf8(readAll(about)), about, 1, 0));

    ASSERT_TRUE(host.findAndWait(findDialog(u"cat"_s, true, {false, true, false})));
    EXPECT_EQ(snapshot(site.folder), before);   // offered, not yet written
    ASSERT_TRUE(results().checkable());
    EXPECT_TRUE(host.searchSession().canReplace());
    const QModelIndex aboutRow = results().index(0, 0);
    EXPECT_EQ(results().data(aboutRow, Qt::CheckStateRole).toInt(), Qt::Checked);
    ASSERT_TRUE(results().setData(results().index(1, 0, aboutRow), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(results().data(aboutRow, Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    // Row 2 is the script's file, and unchecking the file row drops all its hits.
    ASSERT_TRUE(results().setData(results().index(2, 0), Qt::Unchecked, Qt::CheckStateRole));   // the script

    // This gives 3: two of about.html's three hits, where one was unchecked, and the one in
    // notes.txt.
    EXPECT_EQ(host.searchSession().replaceChecked(), 3);
    EXPECT_EQ(host.messageTexts(), QStringList{u"Replacements made: 3"_s});
    EXPECT_EQ(results().summary(), u"Replacements made: 3"_s);
    // After the write the list is no longer checkable, so the same hits cannot be written a second
    // time.
    EXPECT_FALSE(results().checkable());
    // The open page changed as one undo step, then saved; the unchecked hit stays.
    EXPECT_EQ(page.undoGroups, 1);
    EXPECT_EQ(page.saves, 1);
    EXPECT_TRUE(page.content.contains(u"<p>x cat x</p>"_s));
    EXPECT_EQ(readAll(about), page.content.toUtf8());
    EXPECT_EQ(readAll(notes), "multi\r\nline\r\ntext x\r\n");
    EXPECT_EQ(readAll(script), scriptBefore);
    // The script was unchecked, so its bytes and its executable bit stay.
    EXPECT_TRUE(QFileInfo(script).isExecutable());
    // A file without hits is not written at all.
    EXPECT_EQ(QFileInfo(index).lastModified(), indexTime);
    EXPECT_EQ(unit(0, 0).Modified, indexDate);
    EXPECT_NEAR(unit(0, 7).Modified, DayCount::now(), 0.01);
    EXPECT_TRUE(site.project().Modified);
    // The picture holds the bytes "cat" too, yet it is left as it was.
    EXPECT_TRUE(readAll(site.path(u"www/img/logo.png"_s)).contains("cat"));   // pictures are never searched
}

// A project file that is a link planted to lead outside the project is never written through.
TEST_F(ProjectFindTest, ReplaceLeavesFilesLinkedOutsideTheProjectAlone)
{
    const QString notes = site.path(u"www/notes.txt"_s);
    const QString victim = TestSupport::freshDir(u"outside"_s) + u"victim.txt"_s;
    TestSupport::writeAll(victim, "cat outside\n");
    ASSERT_TRUE(QFile::remove(notes));
    // notes.txt becomes a symbolic link to a file outside the project.
    ASSERT_TRUE(QFile::link(victim, notes));

    ASSERT_TRUE(host.findAndWait(findDialog(u"cat"_s, true, {false, true, false})));
    host.searchSession().replaceChecked();
    EXPECT_EQ(readAll(victim), "cat outside\n");
    EXPECT_TRUE(QFileInfo(notes).isSymLink());
    ASSERT_FALSE(asker.shown.isEmpty());
    // The question shown names the linked path, and the other files are still replaced.
    EXPECT_TRUE(asker.shown.last().text.contains(notes)) << asker.shown.last().text.toStdString();
    EXPECT_FALSE(readAll(site.path(u"www/about.html"_s)).contains("cat cat"));   // the rest went through
}

TEST_F(ProjectFindTest, ReplaceRefusesAFileChangedSinceTheSearch)
{
    const QString notes = site.path(u"www/notes.txt"_s);
    ASSERT_TRUE(host.findAndWait(findDialog(u"cat"_s, true, {false, true, false})));
    // notes.txt is changed between the search and the replacement.
    ASSERT_TRUE(TextFile::writeBytes(notes, "cat moved\r\n").ok());
    // Rows 0 and 2 are unchecked, so only notes.txt's hit is left to write.
    for (int row : {0, 2})
        ASSERT_TRUE(results().setData(results().index(row, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(host.searchSession().replaceChecked(), 0);
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_TRUE(asker.shown[0].text.contains(notes)) << asker.shown[0].text.toStdString();
    EXPECT_EQ(readAll(notes), "cat moved\r\n");
}

TEST_F(ProjectFindTest, SaveQuestionComesFirstAndCancelChangesNothing)
{
    // One modified page lies in the project and one outside it.
    auto &page = host.addPage(std::make_unique<MemorySearchPage>(u"edited"_s, site.path(u"www/notes.txt"_s), 7, 0));
    page.modified = true;
    host.addPage(std::make_unique<MemorySearchPage>(u"outside"_s, u"/tmp/x.txt"_s)).modified = true;
    const auto before = snapshot(site.folder);

    asker.queueAnswer(AskAnswer::Cancel);
    EXPECT_FALSE(host.findAndWait(findDialog(u"cat"_s, true)));
    ASSERT_EQ(asker.shown.size(), 1);
    // For a replace, the question adds the warning line. For the plain find below it comes without
    // it.
    EXPECT_EQ(asker.shown[0].text, u"Save the open files before replacing?\n(files may be overwritten!)"_s);
    EXPECT_EQ(asker.shown[0].buttons, AskButtons::YesNoCancel);
    EXPECT_EQ(asker.shown[0].icon, AskIcon::Warning);
    EXPECT_EQ(snapshot(site.folder), before);
    EXPECT_EQ(host.saves, 0);
    EXPECT_EQ(host.resultsShown, 0);
    EXPECT_FALSE(site.project().Modified);

    asker.queueAnswer(AskAnswer::Yes);   // saved first, then found in the saved text
    EXPECT_TRUE(host.findAndWait(findDialog(u"edited"_s, false)));
    EXPECT_EQ(asker.shown.last().text, u"Save the open files before replacing?"_s);
    EXPECT_EQ(host.saves, 1);
    EXPECT_EQ(results().summary(), u"Total found: 1"_s);

    page.content = u"other"_s;
    page.modified = true;
    asker.queueAnswer(AskAnswer::No);    // not saved: the file on disk is searched
    // The "other" text was not saved, and the disk still holds "edited", so nothing is found.
    EXPECT_TRUE(host.findAndWait(findDialog(u"other"_s, false)));
    EXPECT_EQ(host.saves, 1);
    EXPECT_EQ(results().summary(), u"Total found: 0"_s);
}

TEST_F(ProjectFindTest, ChecksEndTheOperationBeforeAnythingChanges)
{
    const auto before = snapshot(site.folder);
    ProjectFindRequest noRoot = extended(u"cat"_s, true);
    noRoot.scope.roots.clear();
    ProjectFindRequest noType = extended(u"cat"_s, true);
    noType.scope.types.fill(false);
    // Each bad request shows one error question and nothing more. The regex error starts with the
    // fixed text, followed by the parser's detail.
    const struct
    {
        ProjectFindRequest request;
        QString error;
    } cases[] = {
        {findDialog(QString(), true), u"No text to find is given!"_s},
        {extended(QString(), false), u"No text to find is given!"_s},
        {noRoot, u"No root is selected!"_s},
        {noType, u"Choose at least one file type!"_s},
        {extended(u"(unclosed"_s, true, {false, false, true}), u"Error in the regular expression: "_s},
    };
    for (const auto &c : cases) {
        asker.shown.clear();
        EXPECT_FALSE(host.findAndWait(c.request));
        ASSERT_EQ(asker.shown.size(), 1);
        EXPECT_EQ(asker.shown[0].icon, AskIcon::Error);
        EXPECT_TRUE(asker.shown[0].text.startsWith(c.error)) << asker.shown[0].text.toStdString();
    }
    // No check wrote a file, posted a message or showed a list.
    EXPECT_EQ(snapshot(site.folder), before);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(host.resultsShown, 0);
}

TEST_F(ProjectFindTest, ExtendedScopeFollowsRootsTypesAndFolders)
{
    // Type 0 is taken for HTML and type 1 for CSS, as the case names say. One "pagekiln" lies in a
    // subfolder, so "top level only" finds 5 of the 6.
    const struct
    {
        const char *what;
        QList<int> roots;
        QList<int> types;
        bool subfolders;
        qsizetype hits;
    } cases[] = {
        {"all roots, all text types", {0, 1}, {}, true, 6},
        {"top level only", {0, 1}, {}, false, 5},
        {"html only", {0}, {0}, true, 6},
        {"css only", {0}, {1}, true, 0},
        {"scripts root", {1}, {}, true, 0},
    };
    for (const auto &c : cases) {
        ProjectFindRequest r = extended(u"pagekiln"_s, false);
        r.scope.roots = c.roots;
        if (!c.types.isEmpty()) {
            r.scope.types.fill(false);
            for (int t : c.types)
                r.scope.types[size_t(t)] = true;
        }
        r.scope.subfolders = c.subfolders;
        ASSERT_TRUE(host.findAndWait(r));
        EXPECT_EQ(results().findingCount(), c.hits) << c.what;
        EXPECT_EQ(results().summary(), u"Total found: %1"_s.arg(c.hits)) << c.what;
    }
    // A new search replaces the list; the last few stay reachable.
    EXPECT_EQ(results().listTitles().size(), SearchResultsModel::KeptLists);
    // The kept lists are numbered, and list 0 brings back one of the earlier searches with its 6
    // findings.
    results().showList(0);
    EXPECT_EQ(results().findingCount(), 6);
}

TEST_F(ProjectFindTest, ExtendedFindsAcrossLinesWhateverTheLineEnds)
{
    // about.html ends its lines with CR LF; the text may hold LF, CR LF or CR.
    for (const QString &find : {u"cat</p>\n<p>привет"_s, u"cat</p>\r\n<p>привет"_s, u"cat</p>\r<p>привет"_s}) {
        ASSERT_TRUE(host.findAndWait(extended(find, false)));
        ASSERT_EQ(results().findingCount(), 1);
        const Finding found = listed()[0][0];
        EXPECT_EQ((std::tuple{found.line, found.column, found.endLine, found.endColumn}),
                  (std::tuple{qint64(2), qsizetype(12), qint64(3), qsizetype(10)}));
    }
    // Whole word is off, so the regex takes each "cat", 6 in all.
    ProjectFindRequest r = extended(uR"(c\w+t)"_s, true, {false, false, true});
    r.replaceText = u"$0-dog"_s;
    ASSERT_TRUE(host.findAndWait(r));
    EXPECT_EQ(host.searchSession().replaceChecked(), 6);
    // "$0" is written as it stands and does not stand for the match.
    EXPECT_EQ(readAll(site.path(u"www/notes.txt"_s)), "multi\r\nline\r\ntext $0-dog\r\n");
    EXPECT_TRUE(readAll(site.path(u"www/about.html"_s)).contains("<p>$0-dog $0-dog $0-dog</p>"));
}

} // namespace
