// SPDX-License-Identifier: GPL-3.0-or-later
// Find and replace over the files of a project: both dialogs' scopes, the questions, what is
// written and what is not.
#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "tests/workshop/search/SearchFixture.h"
#include "tests/text/PrintQString.h"
#include "workshop/project/DayCount.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/ProjectFind.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::readAll;

namespace {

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
    ProjectFindTest() : site(u"projectfind"_s) { host.currentProject = &site.project(); }

    ProjectFindRequest findDialog(const QString &find, bool replace, FindOptions options = {})
    {
        ProjectFindRequest r;
        r.findText = find;
        r.replaceText = u"x"_s;
        r.replace = replace;
        r.options = options;
        r.scope = ProjectScanScope::wholeProject(site.project());
        r.scope.byLines = true;
        return r;
    }
    ProjectFindRequest extended(const QString &find, bool replace, FindOptions options = {})
    {
        ProjectFindRequest r = findDialog(find, replace, options);
        r.extended = true;
        r.scope.byLines = false;
        return r;
    }
    TUnit &unit(int root, int index) { return *site.project().GetUnit(root, index); }

    SiteFixture site;
    MemorySearchHost host;
    ScriptedAsker asker;
};

TEST_F(ProjectFindTest, FindListsEachHitWithItsPlaceAndTheTotal)
{
    const ProjectFindOutcome outcome = runProjectFind(host, asker, findDialog(u"cat"_s, false, {false, true, false}));
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(outcome.count, 6);
    const QString about = site.path(u"www/about.html"_s);
    const QString script = site.path(u"cgi/script.pl"_s);
    ASSERT_EQ(host.messages.size(), 7) << host.messageTexts().join(u'\n').toStdString();
    const auto &first = host.messages[0];
    EXPECT_EQ(first.text, u"Finding \"cat\" in \"%1\""_s.arg(about));
    EXPECT_EQ((std::tuple{first.column, first.root, first.unit, first.line}), (std::tuple{4, 0, 1, 2}));
    EXPECT_EQ(host.messages[2].column, 12);
    EXPECT_EQ(host.messages[3].text, u"Finding \"cat\" in \"%1\""_s.arg(site.path(u"www/notes.txt"_s)));
    EXPECT_EQ(host.messages[3].line, 3);
    EXPECT_EQ(host.messages[4].text, u"Finding \"cat\" in \"%1\""_s.arg(script));
    EXPECT_EQ((std::tuple{host.messages[5].root, host.messages[5].unit, host.messages[5].line}), (std::tuple{1, 0, 3}));
    EXPECT_EQ(host.messages.last().text, u"Всего найдено: 6"_s);
    EXPECT_TRUE(asker.shown.isEmpty());
    EXPECT_FALSE(site.project().Modified);
}

TEST_F(ProjectFindTest, ReplaceWritesOnlyFilesWithHitsInTheirOwnForm)
{
    const QString index = site.path(u"www/index.html"_s);
    const QString about = site.path(u"www/about.html"_s);
    const QString script = site.path(u"cgi/script.pl"_s);
    const QByteArray indexBefore = readAll(index);
    const QDateTime indexTime = QFileInfo(index).lastModified();
    const double indexDate = unit(0, 0).Modified;
    auto &page = host.addPage(std::make_unique<MemorySearchPage>(u"old"_s, about, 1, 0));

    const ProjectFindOutcome outcome = runProjectFind(host, asker, findDialog(u"cat"_s, true, {false, true, false}));
    EXPECT_EQ(outcome.count, 6);
    EXPECT_EQ(host.messageTexts(), QStringList{u"Произведено замен: 6"_s});
    EXPECT_EQ(readAll(about), "<html><body>\r\n<p>x x x</p>\r\n<p>Привет, мир! Pagekiln</p>\r\n</body></html>\r\n");
    // A script with LF line ends keeps them and stays executable.
    EXPECT_EQ(readAll(script), "#!/usr/bin/perl\nprint \"x\\n\";\n# x food\n");
    EXPECT_TRUE(QFileInfo(script).isExecutable());
    // A file without hits is not written at all.
    EXPECT_EQ(readAll(index), indexBefore);
    EXPECT_EQ(QFileInfo(index).lastModified(), indexTime);
    EXPECT_EQ(unit(0, 0).Modified, indexDate);
    EXPECT_NEAR(unit(0, 1).Modified, DayCount::now(), 0.01);   // now, not the stored 2090
    EXPECT_TRUE(site.project().Modified);
    EXPECT_EQ(page.reloads, 1);
    EXPECT_TRUE(page.content.contains(u"x x x"_s));
    // Pictures are never searched.
    EXPECT_TRUE(readAll(site.path(u"www/img/logo.png"_s)).contains("cat"));
}

TEST_F(ProjectFindTest, SaveQuestionComesFirstAndCancelChangesNothing)
{
    auto &page = host.addPage(std::make_unique<MemorySearchPage>(u"edited"_s, site.path(u"www/notes.txt"_s), 7, 0));
    page.modified = true;
    host.addPage(std::make_unique<MemorySearchPage>(u"outside"_s, u"/tmp/x.txt"_s)).modified = true;
    const auto before = snapshot(site.folder);

    asker.queueAnswer(AskAnswer::Cancel);
    EXPECT_FALSE(runProjectFind(host, asker, findDialog(u"cat"_s, true)).done);
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_EQ(asker.shown[0].text, u"Сохранить открытые файлы перед заменой?\n(файлы могут быть перезаписаны!)"_s);
    EXPECT_EQ(asker.shown[0].buttons, AskButtons::YesNoCancel);
    EXPECT_EQ(asker.shown[0].icon, AskIcon::Warning);
    EXPECT_EQ(snapshot(site.folder), before);
    EXPECT_EQ(host.saves, 0);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_FALSE(site.project().Modified);

    asker.queueAnswer(AskAnswer::Yes);   // saved first, then found in the saved text
    EXPECT_TRUE(runProjectFind(host, asker, findDialog(u"edited"_s, false)).done);
    EXPECT_EQ(asker.shown.last().text, u"Сохранить открытые файлы перед заменой?"_s);
    EXPECT_EQ(host.saves, 1);
    EXPECT_EQ(host.messageTexts().last(), u"Всего найдено: 1"_s);

    page.content = u"other"_s;
    page.modified = true;
    asker.queueAnswer(AskAnswer::No);    // not saved: the file on disk is searched
    EXPECT_TRUE(runProjectFind(host, asker, findDialog(u"other"_s, false)).done);
    EXPECT_EQ(host.saves, 1);
    EXPECT_EQ(host.messageTexts().last(), u"Всего найдено: 0"_s);
}

TEST_F(ProjectFindTest, ChecksEndTheOperationBeforeAnythingChanges)
{
    const auto before = snapshot(site.folder);
    ProjectFindRequest noRoot = extended(u"cat"_s, true);
    noRoot.scope.roots.clear();
    ProjectFindRequest noType = extended(u"cat"_s, true);
    noType.scope.types.fill(false);
    const struct
    {
        ProjectFindRequest request;
        QString error;
    } cases[] = {
        {findDialog(QString(), true), u"Не указан текст для поиска!"_s},
        {extended(QString(), false), u"Не указан текст для поиска!"_s},
        {noRoot, u"Ни один из корней не выбран!"_s},
        {noType, u"Требуется выбрать хотя бы один тип файла!"_s},
        {extended(u"(unclosed"_s, true, {false, false, true}), QString()},
    };
    for (const auto &c : cases) {
        asker.shown.clear();
        EXPECT_FALSE(runProjectFind(host, asker, c.request).done);
        ASSERT_EQ(asker.shown.size(), 1);
        EXPECT_EQ(asker.shown[0].icon, AskIcon::Error);
        if (!c.error.isEmpty()) {
            EXPECT_EQ(asker.shown[0].text, c.error);
        }
    }
    EXPECT_EQ(snapshot(site.folder), before);
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(ProjectFindTest, ExtendedScopeFollowsRootsTypesAndFolders)
{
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
        host.messages.clear();
        EXPECT_EQ(runProjectFind(host, asker, r).count, c.hits) << c.what;
        EXPECT_EQ(host.messageTexts().last(), u"Всего найдено: %1"_s.arg(c.hits)) << c.what;
        if (c.hits > 0) {
            EXPECT_EQ(host.messages.first().text.left(33), u"The coincidence is retrieved in \""_s);
        }
    }
    EXPECT_EQ(host.messagesShown, 5);
}

TEST_F(ProjectFindTest, ExtendedFindsAcrossLinesAndReplacesByExpression)
{
    host.messages.clear();
    EXPECT_EQ(runProjectFind(host, asker, extended(u"cat</p>\r\n<p>привет"_s, false)).count, 1);
    EXPECT_EQ((std::tuple{host.messages[0].line, host.messages[0].column}), (std::tuple{2, 12}));

    ProjectFindRequest r = extended(uR"(c\w+t)"_s, true, {false, false, true});
    r.replaceText = u"$0-dog"_s;
    EXPECT_EQ(runProjectFind(host, asker, r).count, 6);
    EXPECT_EQ(readAll(site.path(u"www/notes.txt"_s)), "multi\r\nline\r\ntext $0-dog\r\n");
    EXPECT_TRUE(readAll(site.path(u"www/about.html"_s)).contains("<p>$0-dog $0-dog $0-dog</p>"));
}

} // namespace
