// SPDX-License-Identifier: GPL-3.0-or-later
// Adding files to the project, cloning and moving them, and their properties.
#include "SampleProject.h"

#include "tests/support/TestSupport.h"
#include "workshop/workspace/OpeningCopy.h"
#include "workshop/projecttree/FileCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace FileCommands;

namespace {

// Each test copies the sample site into a folder named after the test, so file changes in one test
// do not reach another.
class FileCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        site = SampleProject::copySite(QString::fromUtf8(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        project = SampleProject::load(site);
    }
    // Dereferences without a check: callers pass only indexes the sample project holds.
    TUnit &unit(int root, int index) { return *project->GetUnit(root, index); }

    QString site;
    std::unique_ptr<TProject> project;
    // Records the events the commands report, which pages are open, and the scripted answers to
    // questions.
    RecordingHost host;
};

} // namespace

TEST_F(FileCommandTest, AddFileCopiesIntoThePlaceAndOpensTextFiles)
{
    const AddFileRequest request{{0, u"docs"_s, u"old"_s}, SampleProject::incoming(u"extra.html"_s),
                                 u"more.html"_s, 0, true};
    // Root 0 of the sample holds 5 units, so the new one gets index 5. The host sees it added
    // first and then opened.
    TUnit *added = AddFile(*project, request, host);
    ASSERT_NE(added, nullptr);
    const QString target = site + u"www/docs/old/more.html"_s;
    EXPECT_EQ(added->Path, target);
    EXPECT_EQ(added->Index, 5);
    EXPECT_EQ(added->Dir, u"docs"_s);
    EXPECT_EQ(added->SubDir, u"old"_s);
    EXPECT_TRUE(added->IsOpen);
    EXPECT_TRUE(added->Uploadable);
    EXPECT_EQ(TestSupport::readAll(target), TestSupport::readAll(request.source));
    EXPECT_EQ(host.events, (QStringList{u"unit added more.html"_s, u"open "_s + target}));
    EXPECT_TRUE(host.scripted.shown.isEmpty());

    // A picture is not opened in a page, and a root that is not uploaded makes it not
    // uploadable.
    TUnit *picture = AddFile(*project, {{2, {}, {}}, SampleProject::incoming(u"photo.gif"_s),
                                        u"photo.gif"_s, 11, true}, host);
    // Root 2 of the sample is not uploaded, so the picture is not uploadable, and it is not
    // opened.
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->IsOpen);
    EXPECT_FALSE(picture->Uploadable);
}

TEST_F(FileCommandTest, AddFileAsksBeforeOverwritingAFileTheProjectDoesNotList)
{
    const QString target = site + u"www/notes.txt"_s;
    TestSupport::writeAll(target, "keep me");
    const AddFileRequest request{{0, {}, {}}, SampleProject::incoming(u"notes.txt"_s), u"notes.txt"_s, 10, false};
    // The file exists on disk but not in the project, so a question comes first. "No" keeps the
    // file's text and the unit count at 5.
    host.scripted.queueAnswer(AskAnswer::No);
    EXPECT_EQ(AddFile(*project, request, host), nullptr);
    EXPECT_EQ(host.scripted.texts(), QStringList{u"Overwrite the existing file "_s + target + u'?'});
    EXPECT_EQ(TestSupport::readAll(target), "keep me");
    EXPECT_EQ(project->GetRoot(0)->NumUnits(), 5);

    host.scripted.queueAnswer(AskAnswer::Yes);
    ASSERT_NE(AddFile(*project, request, host), nullptr);
    EXPECT_EQ(TestSupport::readAll(target), TestSupport::readAll(request.source));
}

TEST_F(FileCommandTest, AddingAFileAtItsOwnPlaceMakesAUnitWithoutCopying)
{
    const QString target = site + u"www/img/new.gif"_s;
    QFile::copy(SampleProject::incoming(u"photo.gif"_s), target);
    // Source and target are the same path, so no question is asked and no ".~copy" file is left
    // beside it.
    TUnit *added = AddFile(*project, {{0, u"img"_s, {}}, target, u"new.gif"_s, 11, false}, host);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Path, target);
    EXPECT_TRUE(host.scripted.shown.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target + u".~copy"_s));
}

TEST_F(FileCommandTest, AddingOverAListedFileRefreshesItsUnitOrRefusesAnOpenPage)
{
    TUnit &style = unit(0, 1);
    const AddFileRequest request{{0, {}, {}}, SampleProject::incoming(u"notes.txt"_s), u"style.css"_s, 10, false};
    // style.css is listed and open as a page, so the add is refused with "Cannot load!".
    host.openPages.insert(style.Path);
    EXPECT_EQ(AddFile(*project, request, host), nullptr);
    EXPECT_EQ(host.scripted.texts(), QStringList{u"Cannot load!"_s});

    host.openPages.clear();
    style.Modified = 1;
    host.scripted.queueAnswer(AskAnswer::Yes);
    // Once closed, the same unit is reused: its type becomes 10, Modified moves past 1, and no
    // unit is added.
    EXPECT_EQ(AddFile(*project, request, host), &style);
    EXPECT_EQ(style.UnitType.TypeIndex, 10);
    EXPECT_GT(style.Modified, 1);
    EXPECT_EQ(project->GetRoot(0)->NumUnits(), 5);
    EXPECT_EQ(host.events, QStringList{u"unit changed style.css"_s});
    EXPECT_EQ(TestSupport::readAll(style.Path), TestSupport::readAll(request.source));
}

TEST_F(FileCommandTest, NamesThatLeaveTheRootAreRefused)
{
    // The empty name and any name with a separator or ".." are refused by add, clone and move
    // alike. Each refusal shows the same message.
    for (const QString &name : {u"../escape.html"_s, u"a/b.html"_s, u".."_s, u""_s}) {
        EXPECT_EQ(AddFile(*project, {{0, {}, {}}, SampleProject::incoming(u"extra.html"_s), name, 0, false}, host),
                  nullptr);
        EXPECT_EQ(CloneUnit(*project, unit(0, 0), {0, {}, {}}, name, host), nullptr);
        EXPECT_EQ(MoveUnit(*project, unit(0, 0), {0, {}, {}}, name, host), nullptr);
    }
    for (const QString &text : host.scripted.texts())
        EXPECT_EQ(text, u"The file name is wrong"_s);
    EXPECT_FALSE(QFileInfo::exists(site + u"escape.html"_s));
    EXPECT_EQ(project->GetRoot(0)->NumUnits(), 5);
}

TEST_F(FileCommandTest, CloneCopiesTheFileWithTheUnitsProperties)
{
    TUnit &form = unit(1, 0);   // CGI's form.pl, chmod 755
    // The clone keeps the source's chmod 755 and type 5, and gets index 5 in root 0. The source
    // file stays.
    TUnit *clone = CloneUnit(*project, form, {0, u"docs"_s, {}}, u"form2.pl"_s, host);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Path, site + u"www/docs/form2.pl"_s);
    EXPECT_EQ(clone->RootIndex, 0);
    EXPECT_EQ(clone->Index, 5);
    EXPECT_EQ(clone->Chmod, u"755"_s);
    EXPECT_EQ(clone->UnitType.TypeIndex, 5);
    EXPECT_TRUE(QFileInfo::exists(form.Path));
    EXPECT_EQ(TestSupport::readAll(clone->Path), TestSupport::readAll(form.Path));

    // The chosen root lists that name already (in any letter case).
    EXPECT_EQ(CloneUnit(*project, form, {0, u"docs"_s, {}}, u"FORM2.pl"_s, host), nullptr);
    EXPECT_EQ(host.scripted.texts().last(), u"A file with this name already exists."_s);
}

TEST_F(FileCommandTest, CloneAsksBeforeOverwritingAFileOnDisk)
{
    const QString target = site + u"www/copy.html"_s;
    TestSupport::writeAll(target, "outside the project");
    // A file outside the project sits at the target, so a warning is asked first. "No" leaves it
    // untouched.
    host.scripted.queueAnswer(AskAnswer::No);
    EXPECT_EQ(CloneUnit(*project, unit(0, 0), {0, {}, {}}, u"copy.html"_s, host), nullptr);
    EXPECT_EQ(host.scripted.shown.last().icon, AskIcon::Warning);
    EXPECT_EQ(TestSupport::readAll(target), "outside the project");
}

TEST_F(FileCommandTest, MoveClosesThePageMovesTheFileAndReopensIt)
{
    TUnit &about = unit(0, 3);
    const QString oldPath = about.Path;
    TestSupport::writeAll(OpeningCopy::nameFor(oldPath), "opening copy");
    host.openPages.insert(oldPath);
    // The new unit is added at index 5 before the old one at 3 is removed, so it ends at 4. The
    // page is closed first and reopened last, and the opening copy goes with the old file.
    TUnit *moved = MoveUnit(*project, about, {0, u"img"_s, u"small"_s}, u"about-us.html"_s, host);
    ASSERT_NE(moved, nullptr);
    const QString newPath = site + u"www/img/small/about-us.html"_s;
    EXPECT_EQ(moved->Path, newPath);
    EXPECT_FALSE(QFileInfo::exists(oldPath));
    EXPECT_FALSE(QFileInfo::exists(OpeningCopy::nameFor(oldPath)));
    EXPECT_TRUE(QFileInfo::exists(newPath));
    EXPECT_EQ(host.events, (QStringList{u"close "_s + oldPath, u"unit added about-us.html"_s,
                                        u"unit removed about.html"_s, u"open "_s + newPath}));
    EXPECT_TRUE(moved->IsOpen);
    EXPECT_EQ(moved->Index, 4);   // the old unit's removal moved it up
    EXPECT_EQ(project->GetUnit(0, 4), moved);
}

TEST_F(FileCommandTest, AFailedMoveKeepsTheOldUnitAndItsPage)
{
    TUnit &about = unit(0, 3);
    const QString oldPath = about.Path;
    host.openPages.insert(oldPath);
    // A file where the target folder should be: the copy cannot be made.
    TestSupport::writeAll(site + u"www/img/small"_s, "in the way");
    EXPECT_EQ(MoveUnit(*project, about, {0, u"img"_s, u"small"_s}, u"x.html"_s, host), nullptr);
    EXPECT_EQ(host.scripted.texts().last(), u"Error copying the file "_s + oldPath);
    EXPECT_EQ(project->GetUnit(0, 3), &about);
    EXPECT_TRUE(QFileInfo::exists(oldPath));
    EXPECT_TRUE(host.openPages.contains(oldPath));

    // A page that cannot be saved and closed stops the move before anything happens.
    host.pagesClose = false;
    // With pagesClose false, the move stops before any copy is made.
    EXPECT_EQ(MoveUnit(*project, about, {0, {}, {}}, u"y.html"_s, host), nullptr);
    EXPECT_FALSE(QFileInfo::exists(site + u"www/y.html"_s));
}

TEST_F(FileCommandTest, PropertiesChangeTypeMarkAndPermissions)
{
    TUnit &index = unit(0, 0);
    project->Modified = false;
    // These values match the unit's current ones, so nothing changes, the call returns false and
    // Modified stays false.
    EXPECT_FALSE(ApplyUnitProperties(*project, index, {0, true, {}}, host));
    EXPECT_FALSE(project->Modified);
    EXPECT_TRUE(ApplyUnitProperties(*project, index, {10, true, u"644"_s}, host));
    EXPECT_EQ(index.UnitType.TypeIndex, 10);
    EXPECT_EQ(index.Chmod, u"644"_s);
    EXPECT_TRUE(project->Modified);
    EXPECT_EQ(host.events, QStringList{u"unit changed index.html"_s});
    // Once the unit is not uploadable, its permissions are kept at 644 rather than set to 777.
    EXPECT_TRUE(ApplyUnitProperties(*project, index, {10, false, u"777"_s}, host));
    EXPECT_FALSE(index.Uploadable);
    EXPECT_EQ(index.Chmod, u"644"_s);   // permissions belong to uploadable files
}
