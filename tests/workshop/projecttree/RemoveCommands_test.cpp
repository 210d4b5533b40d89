// SPDX-License-Identifier: GPL-3.0-or-later
// Removing files, folders and roots from the project and the disk, and making folders.
#include "SampleProject.h"

#include "tests/support/TestSupport.h"
#include "workshop/workspace/OpeningCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ProjectCommands;

namespace {

// Each test works on its own copy of the sample site. host records the questions asked, takes the
// answers queued for them and logs every model change.
class RemoveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        site = SampleProject::copySite(QString::fromUtf8(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        project = SampleProject::load(site);
    }
    // Dereferences without a check; the tests call it only with indexes 0 to 2, which the sample
    // project has.
    TProjectRoot &root(int index) { return *project->GetRoot(index); }
    TUnit &unitNamed(const QString &name)
    {
        for (const auto &r : project->Roots()) {
            for (const auto &u : r->Units()) {
                if (u->Name == name)
                    return *u;
            }
        }
        // There is no reference to return for an unknown name, so the lookup throws and gtest
        // reports the test as failed.
        throw std::runtime_error("no such unit");
    }

    QString site;
    std::unique_ptr<TProject> project;
    RecordingHost host;
};

} // namespace

TEST_F(RemoveTest, RemoveUnitAsksTwiceAndDeletesTheFileWithItsOpeningCopy)
{
    const QString path = site + u"www/style.css"_s;
    // An opening copy is written next to the file so the test can see it deleted together with the
    // file.
    TestSupport::writeAll(OpeningCopy::nameFor(path), "copy");
    // Marking the file open makes RemoveUnit close it first, so the close event comes before the
    // removal event.
    host.openPages.insert(path);
    // Two Yes answers are queued. The first question takes the file out of the project, and the
    // second deletes it from disk.
    host.scripted.queueAnswer(AskAnswer::Yes);
    host.scripted.queueAnswer(AskAnswer::Yes);
    ASSERT_TRUE(RemoveUnit(*project, unitNamed(u"style.css"_s), host));
    EXPECT_EQ(host.scripted.texts(), (QStringList{u"Remove the file "_s + path + u'?',
                                                  u"Delete the file "_s + path + u" from the disk?"_s}));
    EXPECT_EQ(host.events, (QStringList{u"close "_s + path, u"unit removed style.css"_s}));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(OpeningCopy::nameFor(path)));
    // The files after it move up one place.
    EXPECT_EQ(root(0).NumUnits(), 4);
    // style.css was at index 1, so logo.gif moves from 2 to 1 and the root drops from 5 units to
    // 4.
    EXPECT_EQ(unitNamed(u"logo.gif"_s).Index, 1);
    EXPECT_TRUE(project->Modified);
}

TEST_F(RemoveTest, RemoveUnitKeepsTheFileOnNoAndDoesNothingOnTheFirstNo)
{
    const QString path = site + u"www/index.html"_s;
    // A No to the first question returns false and leaves the project as it was. The second
    // question is never asked.
    host.scripted.queueAnswer(AskAnswer::No);
    EXPECT_FALSE(RemoveUnit(*project, unitNamed(u"index.html"_s), host));
    EXPECT_EQ(root(0).NumUnits(), 5);

    host.scripted.queueAnswer(AskAnswer::Yes);
    // Yes then No removes the unit from the project and returns true, but the file stays on disk.
    host.scripted.queueAnswer(AskAnswer::No);
    EXPECT_TRUE(RemoveUnit(*project, unitNamed(u"index.html"_s), host));
    EXPECT_EQ(root(0).NumUnits(), 4);
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(RemoveTest, AFileThatCannotBeDeletedIsReported)
{
    // A directory in the file's place cannot be removed as a file (even by root).
    const QString path = site + u"www/index.html"_s;
    QFile::remove(path);
    QDir().mkpath(path + u"/inside"_s);
    host.scripted.queueAnswer(AskAnswer::Yes);
    host.scripted.queueAnswer(AskAnswer::Yes);
    // Deleting fails and the error is shown with the Error icon. RemoveUnit still returns true
    // because the unit has already left the project.
    EXPECT_TRUE(RemoveUnit(*project, unitNamed(u"index.html"_s), host));
    EXPECT_EQ(host.scripted.texts().last(), u"Error deleting the file "_s + path);
    EXPECT_EQ(host.scripted.shown.last().icon, AskIcon::Error);
    EXPECT_EQ(root(0).NumUnits(), 4);   // out of the project, as the user asked
}

TEST_F(RemoveTest, RemoveFolderDeletesItsFilesAndEmptyDirectories)
{
    TDir *docs = project->FindDir(0, u"docs"_s);
    host.openPages.insert(site + u"www/docs/about.html"_s);
    host.scripted.queueAnswer(AskAnswer::Yes);
    // An empty sub-folder name means the whole folder. Because docs holds files, the question
    // carries the Warning icon and mentions the files in it.
    ASSERT_TRUE(RemoveFolder(*project, root(0), *docs, {}, host));
    EXPECT_EQ(host.scripted.texts(), QStringList{u"Remove the folder docs\n and all the files in it?"_s});
    EXPECT_EQ(host.scripted.shown.first().icon, AskIcon::Warning);
    EXPECT_FALSE(QFileInfo::exists(site + u"www/docs"_s));
    EXPECT_EQ(project->FindDir(0, u"docs"_s), nullptr);
    // Both docs/about.html and docs/old/history.html are gone. The template root's alias is listed
    // as it stands in the sample file.
    EXPECT_EQ(unitList(*project), (QStringList{u"Main:index.html"_s, u"Main:style.css"_s,
                                               u"Main:img/logo.gif"_s, u"CGI:form.pl"_s,
                                               u"Шаблон:head.html"_s}));
    // about.html was marked open, so it is closed before its folder goes, and the folder removal
    // is the last event.
    EXPECT_TRUE(host.events.contains(u"close "_s + site + u"www/docs/about.html"_s));
    EXPECT_EQ(host.events.last(), u"dir removed docs"_s);
}

TEST_F(RemoveTest, AFolderWithFilesTheProjectDoesNotListStaysOnDisk)
{
    TestSupport::writeAll(site + u"www/docs/private.txt"_s, "mine");
    host.scripted.queueAnswer(AskAnswer::Yes);
    ASSERT_TRUE(RemoveFolder(*project, root(0), *project->FindDir(0, u"docs"_s), {}, host));
    // Only listed files are deleted: private.txt keeps docs on disk, while the emptied old
    // sub-folder is removed. The model drops docs all the same.
    EXPECT_TRUE(QFileInfo::exists(site + u"www/docs/private.txt"_s));
    EXPECT_FALSE(QFileInfo::exists(site + u"www/docs/about.html"_s));
    EXPECT_FALSE(QFileInfo::exists(site + u"www/docs/old"_s));
    EXPECT_EQ(project->FindDir(0, u"docs"_s), nullptr);
}

TEST_F(RemoveTest, RemoveSubFolderAndEmptyFolder)
{
    TDir *docs = project->FindDir(0, u"docs"_s);
    host.scripted.queueAnswer(AskAnswer::Yes);
    // Naming a sub-folder removes only that sub-folder, so docs and about.html stay.
    ASSERT_TRUE(RemoveFolder(*project, root(0), *docs, u"old"_s, host));
    EXPECT_EQ(host.scripted.texts().last(), u"Remove the folder old\n and all the files in it?"_s);
    EXPECT_FALSE(QFileInfo::exists(site + u"www/docs/old"_s));
    EXPECT_TRUE(QFileInfo::exists(site + u"www/docs/about.html"_s));
    EXPECT_TRUE(docs->SubDirs.isEmpty());

    // A folder without files gets the plain question; No leaves it.
    TDir *img = project->FindDir(0, u"img"_s);
    host.scripted.queueAnswer(AskAnswer::No);
    // small holds no listed files, so the plain question with the Question icon is asked. No
    // returns false and keeps the sub-folder.
    EXPECT_FALSE(RemoveFolder(*project, root(0), *img, u"small"_s, host));
    EXPECT_EQ(host.scripted.texts().last(), u"Remove the folder small?"_s);
    EXPECT_EQ(host.scripted.shown.last().icon, AskIcon::Question);
    EXPECT_EQ(img->SubDirCount(), 1);
}

TEST_F(RemoveTest, AFolderWhoseFileCannotBeDeletedStaysInTheProject)
{
    const QString path = site + u"www/docs/old/history.html"_s;
    QFile::remove(path);
    // history.html is replaced by a directory so that its deletion fails.
    QDir().mkpath(path + u"/inside"_s);
    host.scripted.queueAnswer(AskAnswer::Yes);
    // Removal stops with false and docs stays in the model. about.html was already removed, so
    // only history.html is left listed under docs.
    EXPECT_FALSE(RemoveFolder(*project, root(0), *project->FindDir(0, u"docs"_s), {}, host));
    EXPECT_TRUE(host.scripted.texts().contains(u"Error deleting the file "_s + path));
    EXPECT_NE(project->FindDir(0, u"docs"_s), nullptr);
    EXPECT_EQ(unitList(*project).filter(u"docs"_s), QStringList{u"Main:docs/old/history.html"_s});
}

TEST_F(RemoveTest, TheTemplateRootAndTheLastTwoRootsCannotBeRemoved)
{
    // The template root at index 2 is refused at once, without a question.
    EXPECT_FALSE(RemoveRoot(*project, root(2), host));
    EXPECT_EQ(host.scripted.texts(), QStringList{u"This root cannot be removed"_s});

    host.scripted.queueAnswer(AskAnswer::Yes);
    // Removing CGI deletes its cgi folder on disk. The template root moves up to index 1, and
    // TemplateRootId follows it.
    ASSERT_TRUE(RemoveRoot(*project, root(1), host));
    EXPECT_EQ(host.scripted.texts().last(), u"Remove the root CGI\n and all the files in it?"_s);
    EXPECT_FALSE(QFileInfo::exists(site + u"cgi"_s));
    EXPECT_EQ(project->NumRoots(), 2);
    EXPECT_EQ(project->GetRoot(1)->RootType, 4);
    EXPECT_EQ(project->TemplateRootId, 1);
    EXPECT_EQ(host.events.last(), u"root removed CGI"_s);

    // With only two roots left, even the first root is refused.
    EXPECT_FALSE(RemoveRoot(*project, root(0), host));
    EXPECT_EQ(host.scripted.texts().last(), u"This root cannot be removed"_s);
    EXPECT_EQ(project->NumRoots(), 2);
}

TEST_F(RemoveTest, CreateFolderRefusesBadNamesAndMakesFoldersAndSubFolders)
{
    // Each bad name is rejected with the same message and nothing is made, so the root keeps its
    // two folders.
    const QString names[] = {u""_s, u"a/b"_s, u".."_s, u"."_s, u"c:d"_s, u"tab\tname"_s};
    for (const QString &name : names) {
        EXPECT_EQ(CreateFolder(*project, 0, name, {}, host), FolderMade::Nothing);
        EXPECT_EQ(host.scripted.texts().last(), u"The folder name is wrong"_s) << name.toStdString();
    }
    EXPECT_EQ(root(0).NumDirs(), 2);

    host.scripted.queueAnswer(AskAnswer::Yes);
    // A new folder is made alone: the sub-folder name given with it is not created, and the result
    // is Folder.
    EXPECT_EQ(CreateFolder(*project, 0, u"My pics"_s, u"ignored"_s, host), FolderMade::Folder);
    EXPECT_EQ(host.scripted.texts().last(), u"Create the folder "_s + site + u"www/My pics?"_s);
    EXPECT_TRUE(QFileInfo(site + u"www/My pics"_s).isDir());
    EXPECT_FALSE(QFileInfo::exists(site + u"www/My pics/ignored"_s));
    ASSERT_NE(project->FindDir(0, u"My pics"_s), nullptr);

    // An existing folder gets a sub-folder; letter case does not make a second one.
    EXPECT_EQ(CreateFolder(*project, 0, u"img"_s, u"Small"_s, host), FolderMade::Nothing);
    EXPECT_EQ(host.scripted.texts().last(), u"A folder with this name already exists!"_s);
    EXPECT_EQ(CreateFolder(*project, 0, u"img"_s, u"../x"_s, host), FolderMade::Nothing);
    EXPECT_EQ(host.scripted.texts().last(), u"The folder name is wrong"_s);
    host.scripted.queueAnswer(AskAnswer::Yes);
    EXPECT_EQ(CreateFolder(*project, 0, u"img"_s, u"big"_s, host), FolderMade::SubFolder);
    EXPECT_TRUE(QFileInfo(site + u"www/img/big"_s).isDir());
    // New sub-folders are appended after the existing ones.
    EXPECT_EQ(project->FindDir(0, u"img"_s)->SubDirs, (QStringList{u"small"_s, u"big"_s}));
    EXPECT_EQ(host.events, (QStringList{u"dir added My pics"_s, u"subdir added img/big"_s}));

    // No: nothing made, nothing said.
    const qsizetype said = host.scripted.shown.size();
    host.scripted.queueAnswer(AskAnswer::No);
    EXPECT_EQ(CreateFolder(*project, 0, u"later"_s, {}, host), FolderMade::Nothing);
    EXPECT_EQ(host.scripted.shown.size(), said + 1);
    EXPECT_FALSE(QFileInfo::exists(site + u"www/later"_s));
}

TEST_F(RemoveTest, AFolderAlreadyOnDiskJoinsWithoutTheQuestion)
{
    QDir().mkpath(site + u"www/existing/inner"_s);
    const qsizetype said = host.scripted.shown.size();
    // Folders that already exist on disk are taken into the project without asking, both as a
    // folder and as a sub-folder.
    EXPECT_EQ(CreateFolder(*project, 0, u"existing"_s, {}, host), FolderMade::Folder);
    EXPECT_EQ(CreateFolder(*project, 0, u"existing"_s, u"inner"_s, host), FolderMade::SubFolder);
    EXPECT_EQ(host.scripted.shown.size(), said);
    EXPECT_EQ(project->FindDir(0, u"existing"_s)->SubDirs, QStringList{u"inner"_s});
}

TEST_F(RemoveTest, AFolderThatCannotBeMadeIsReportedAndLeavesTheModel)
{
    // A plain file with the folder's name makes creating the folder fail. The error is reported
    // and no folder enters the model.
    TestSupport::writeAll(site + u"www/blocked"_s, "a file in the way");
    host.scripted.queueAnswer(AskAnswer::Yes);
    EXPECT_EQ(CreateFolder(*project, 0, u"blocked"_s, {}, host), FolderMade::Nothing);
    EXPECT_EQ(host.scripted.texts().last(), u"Error creating the folder "_s + site + u"www/blocked"_s);
    EXPECT_EQ(project->FindDir(0, u"blocked"_s), nullptr);
}
