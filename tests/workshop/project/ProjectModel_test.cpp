// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectTestSupport.h"
#include "tests/support/TestLanguage.h"
#include "workshop/project/ProjectNames.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ProjectTest;

namespace {

// Invariants 1 and 2: positions, indexes and counts agree everywhere.
void expectConsistent(const TProject &project)
{
    // Checks that each root's RootID is its position, and that each unit's RootIndex and Index
    // match where it is stored.
    for (int r = 0; r < project.NumRoots(); ++r) {
        const TProjectRoot *root = project.GetRoot(r);
        EXPECT_EQ(root->RootID, r);
        for (int u = 0; u < root->NumUnits(); ++u) {
            EXPECT_EQ(root->unit(u)->RootIndex, r);
            EXPECT_EQ(root->unit(u)->Index, u);
        }
    }
}

TEST(ProjectModel, FreshObjectsHaveTheirDefaults)
{
    TProject project(u"A"_s, true, u"http://a"_s, u"/x/a.klp"_s, u"me"_s);
    EXPECT_EQ(project.NumRoots(), 0);
    EXPECT_EQ(project.TemplateRootId, 0);
    EXPECT_FALSE(project.Modified);
    EXPECT_FALSE(project.RootsChanged());
    // The tolerance 0.0001 is in whatever units DayCount::now returns.
    EXPECT_NEAR(project.DateOfBegin, DayCount::now(), 0.0001);
    EXPECT_EQ(project.LastFTP, project.DateOfBegin);
    EXPECT_EQ(project.FTP.Port, 21);
    EXPECT_TRUE(project.FTP.Binary);
    EXPECT_FALSE(project.FTP.UseProxy);
    EXPECT_EQ(project.Decoration.CSSFileID, -1);
    EXPECT_EQ(project.Decoration.IMGFileID, 0);
    EXPECT_EQ(project.Decoration.CodePage, 1251);

    TUnit unit;
    EXPECT_TRUE(unit.Uploadable);
    // A new unit's Modified is pinned at 0.00001 past its Sent stamp.
    EXPECT_NEAR(unit.Modified - unit.Sent, 0.00001, 1e-9);
    EXPECT_EQ(TProjectRoot().Alias, u"Untitled"_s);

    // A trailing slash is added only when missing, so both spellings read back the same.
    project.SetRootDir(u"/sites/a"_s);
    EXPECT_EQ(project.GetRootDir(), u"/sites/a/"_s);
    project.SetRootDir(u"/sites/b/"_s);
    EXPECT_EQ(project.GetRootDir(), u"/sites/b/"_s);
}

TEST(ProjectModel, InsertedRootGoesBeforeTheTemplateRoot)
{
    auto project = makeProject(u"/s/"_s);
    // With false, the root goes before the template root, which moves to position 2.
    // TemplateRootId follows it, and the new root's LocalPath is the project folder plus "cgi".
    ASSERT_TRUE(project->AddRoot(makeRoot(u"New"_s, u"cgi"_s, 2), false));
    EXPECT_EQ(project->RootNames(), (QStringList{u"Main"_s, u"New"_s, u"Шаблон"_s}));
    EXPECT_EQ(project->GetRoot(1)->RootID, 1);
    EXPECT_EQ(project->GetRoot(2)->RootID, 2);
    EXPECT_EQ(project->TemplateRootId, 2);
    EXPECT_EQ(project->GetRoot(1)->LocalPath, u"/s/cgi"_s);
    EXPECT_TRUE(project->RootsChanged());
    EXPECT_TRUE(project->Modified);
}

TEST(ProjectModel, RemovingARootRenumbersRootsAndFilesAndHandsItBack)
{
    RecordingObserver observer;
    TProjectEnvironment env;
    env.observer = &observer;
    auto project = makeProject(u"/s/"_s, env);
    ASSERT_TRUE(project->AddRoot(makeRoot(u"Middle"_s, u"mid"_s), false));
    // A unit in the last root lets the test see it renumbered when a root before it is removed.
    TProjectRoot *last = project->GetRoot(2);
    auto unit = makeUnit(*last, u"head.txt"_s);
    unit->IsOpen = true;
    ASSERT_TRUE(project->AddUnit(std::move(unit), last));

    // RemoveRoot hands ownership back. Position 2 becomes 1, and the observer sees the unit move
    // from 2:0 to 1:0.
    std::unique_ptr<TProjectRoot> removed = project->RemoveRoot(project->GetRoot(1));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->Alias, u"Middle"_s);
    EXPECT_EQ(project->NumRoots(), 2);
    EXPECT_EQ(project->TemplateRootId, 1);
    expectConsistent(*project);
    EXPECT_TRUE(observer.events.contains(u"moved head.txt 2:0 -> 1:0"_s)) << observer.events.join(u'\n').toStdString();

    // A root that is not the project's is not removed.
    EXPECT_FALSE(project->RemoveRoot(removed.get()));
    EXPECT_EQ(project->NumRoots(), 2);
}

TEST(ProjectModel, TheFileLimitRefusesThe5001stFile)
{
    auto project = makeProject(u"/s/"_s);
    TProjectRoot *root = project->GetRoot(0);
    // MaxUnits - 1 files plus "last.html" reach the limit of 5000.
    for (int i = 0; i < TProject::MaxUnits - 1; ++i)
        ASSERT_TRUE(project->AddUnit(makeUnit(*root, u"f%1.html"_s.arg(i)), root));
    EXPECT_TRUE(project->AddUnit(makeUnit(*root, u"last.html"_s), root));
    EXPECT_EQ(project->UnitCount(), 5000);
    // The 5001st file is refused even though it targets root 1, which is empty: the limit counts
    // files across the whole project.
    const Status refused = project->AddUnit(makeUnit(*root, u"one-more.html"_s), project->GetRoot(1));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), u"Cannot create more than 5000 files."_s);
    EXPECT_EQ(project->UnitCount(), 5000);
    EXPECT_EQ(project->GetRoot(1)->NumUnits(), 0);
}

TEST(ProjectModel, FilesOfARootThatIsNotUploadedAreNeverUploadable)
{
    auto project = makeProject(u"/s/"_s);
    // makeProject creates root 1 with uploaded set to false, so AddUnit clears the unit's
    // Uploadable flag.
    TProjectRoot *templates = project->GetRoot(1);
    auto unit = makeUnit(*templates, u"head.txt"_s);
    unit->Uploadable = true;
    ASSERT_TRUE(project->AddUnit(std::move(unit), templates));
    EXPECT_FALSE(templates->unit(0)->Uploadable);
}

TEST(ProjectModel, NamesWithLineBreaksAreRefused)
{
    auto project = makeProject(u"/s/"_s);
    TProjectRoot *root = project->GetRoot(0);
    project->Modified = false;
    // Both "\n" and "\r" are refused in a file name, a folder name, a root alias and a root
    // folder.
    for (const QString &bad : {u"a\nb.html"_s, u"a\rb.html"_s}) {
        EXPECT_FALSE(project->AddUnit(makeUnit(*root, bad), root));
        EXPECT_FALSE(project->AddUnit(makeUnit(*root, u"ok.html"_s, bad), root));
        EXPECT_FALSE(project->AddDir(std::make_unique<TDir>(bad), root));
        EXPECT_FALSE(project->AddRoot(makeRoot(bad, u"x"_s), true));
        EXPECT_FALSE(project->AddRoot(makeRoot(u"x"_s, bad), true));
    }
    auto dir = std::make_unique<TDir>(u"img"_s);
    TDir *img = dir.get();
    ASSERT_TRUE(project->AddDir(std::move(dir), root));
    // A refused subfolder is not added, and the counts below show that none of the earlier
    // refusals added anything.
    EXPECT_FALSE(project->AddSubDir(u"x\ny"_s, img, root));
    EXPECT_EQ(img->SubDirCount(), 0);
    EXPECT_EQ(root->NumUnits(), 0);
    EXPECT_EQ(project->NumRoots(), 2);
}

// The refusal names the kind of name and the name, in the language of the run.
TEST(ProjectModel, LineBreakRefusalIsToldInTheRunsLanguage)
{
    auto project = makeProject(u"/s/"_s);
    // The refusal quotes the name with its line break shown as a space: "a\nb" becomes "a b".
    const auto refusal = [&project] { return project->AddRoot(makeRoot(u"a\nb"_s, u"x"_s), true).error(); };
    EXPECT_EQ(refusal(), u"Root name \"a b\" contains a line break, which a project cannot hold."_s);
    TestSupport::useLanguage(UiLanguage::Russian);
    const QString russian = refusal();
    // English is restored before comparing, so later tests run in English.
    TestSupport::useLanguage(UiLanguage::English);
    EXPECT_EQ(russian, u"Имя корня \"a b\" содержит перевод строки, который проект не может хранить."_s);
}

TEST(ProjectModel, FoldersAndFilesKeepCountsAndIndexes)
{
    auto project = makeProject(u"/s/"_s);
    TProjectRoot *root = project->GetRoot(0);
    ASSERT_TRUE(project->AddDir(std::make_unique<TDir>(u"img"_s), root));
    ASSERT_TRUE(project->AddDir(std::make_unique<TDir>(u"Docs"_s), root));
    TDir *docs = project->FindDir(0, u"Docs"_s);
    ASSERT_TRUE(docs);
    // Folder lookup compares exactly, so "docs" does not find "Docs", and an empty name finds
    // nothing.
    EXPECT_FALSE(project->FindDir(0, u"docs"_s));   // folder names compare exactly
    EXPECT_FALSE(project->FindDir(0, QString()));
    ASSERT_TRUE(project->AddSubDir(u"a"_s, docs, root));
    ASSERT_TRUE(project->AddSubDir(u"b"_s, docs, root));
    project->RemoveSubDir(u"a"_s, docs, root);
    EXPECT_EQ(*project->SubDirNames(0, u"Docs"_s), QStringList{u"b"_s});
    // "img" was added first, so "Docs" is at index 1.
    EXPECT_EQ(project->IndexOfDir(root, docs), 1);
    EXPECT_EQ(project->DirNames(0), (QStringList{u"img"_s, u"Docs"_s}));
    EXPECT_FALSE(project->GetDir(-1, 0));
    EXPECT_FALSE(project->GetDir(0, -1));

    for (const char16_t *name : {u"a.html", u"b.html", u"c.html"})
        ASSERT_TRUE(project->AddUnit(makeUnit(*root, QString::fromUtf16(name), u"Docs"_s, u"b"_s), root));
    ASSERT_TRUE(project->AddUnit(makeUnit(*root, u"logo.gif"_s, u"img"_s), root));
    // FilesInDir counts the three files under Docs/b and not logo.gif in img. The emptied
    // subfolder "a" holds none.
    EXPECT_EQ(project->FilesInDir(u"Docs"_s, 0).size(), 3);
    EXPECT_EQ(project->FilesInSubDir(u"Docs"_s, 0, u"b"_s).size(), 3);
    EXPECT_EQ(project->FilesInSubDir(u"Docs"_s, 0, u"a"_s).size(), 0);

    // GetUnit(0, 1) is b.html. Removing it returns ownership, and the units after it move up one
    // index.
    std::unique_ptr<TUnit> b = project->RemoveUnit(project->GetUnit(0, 1), root);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Name, u"b.html"_s);
    EXPECT_EQ(root->NumUnits(), 3);
    expectConsistent(*project);

    std::unique_ptr<TDir> removed = project->RemoveDir(docs, root);
    ASSERT_TRUE(removed);
    // The returned folder has no subfolders, although "b" was still listed before removal.
    EXPECT_EQ(removed->SubDirCount(), 0);
    EXPECT_EQ(root->NumDirs(), 1);
    EXPECT_EQ(root->NumUnits(), 3);   // files are not touched
}

TEST(ProjectModel, FilePathsCompareWithoutLetterCase)
{
    auto project = makeProject(u"/s/"_s);
    TProjectRoot *root = project->GetRoot(0);
    // The stored path is "/s/www/Папка/Index.HTML". The lookup path differs only in letter case,
    // Cyrillic included.
    ASSERT_TRUE(project->AddUnit(makeUnit(*root, u"Index.HTML"_s, u"Папка"_s), root));
    const QString asked = u"/S/WWW/папка/index.html"_s;
    EXPECT_EQ(project->FindUnit(0, asked), project->GetUnit(0, 0));
    EXPECT_EQ(project->IndexOfUnit(0, asked), 0);
    EXPECT_EQ(project->RootOfFile(asked), 0);
    EXPECT_TRUE(project->FileInRoot(0, asked));
    EXPECT_FALSE(project->FileInRoot(-1, asked));
    EXPECT_FALSE(project->FileOutsideProject(asked));
    // A path under the root folder that no unit lists counts as outside the project.
    EXPECT_TRUE(project->FileOutsideProject(u"/s/www/other.html"_s));
    ASSERT_TRUE(project->AddDir(std::make_unique<TDir>(u"Папка"_s), root));
    // "Папка" is root 0's only folder, so folder index 0 finds the file and index -1 does not.
    EXPECT_TRUE(project->FileExistsAt(0, 0, {}, u"index.html"_s));
    EXPECT_FALSE(project->FileExistsAt(0, -1, {}, u"index.html"_s));
}

// A file's path: each folder part followed by one '/', empty parts left out.
TEST(ProjectNames, UnitPathJoinsItsPartsWithOneSlash)
{
    struct Case { QString base, dir, subDir, name, path; };
    // The cases are: a base without a slash gets one; "img/" is not doubled; an empty base gives a
    // relative path; an empty name ends in a slash; all parts empty gives an empty path.
    for (const Case &c : {Case{u"/s/www/"_s, u"img"_s, u"small"_s, u"a.gif"_s, u"/s/www/img/small/a.gif"_s},
                          Case{u"/s/www"_s, QString(), QString(), u"a.html"_s, u"/s/www/a.html"_s},
                          Case{u"/s/www/"_s, u"img/"_s, QString(), u"a.gif"_s, u"/s/www/img/a.gif"_s},
                          Case{QString(), QString(), u"sub"_s, u"f"_s, u"sub/f"_s},
                          Case{u"http://h.example"_s, u"d"_s, u"e"_s, QString(), u"http://h.example/d/e/"_s},
                          Case{QString(), QString(), QString(), QString(), QString()}}) {
        EXPECT_EQ(ProjectNames::unitPath(c.base, c.dir, c.subDir, c.name), c.path);
    }
}

// Names that could leave their folder, and names that cannot.
TEST(ProjectNames, SingleNamesStayInTheirFolder)
{
    // A colon is allowed unless it follows a single ASCII letter at the start: "C:x" and "z:" are
    // refused, while "1:x", "Я:x" and "ab:c" pass.
    for (const QString &name : {u"a.html"_s, QString(), u"..a"_s, u"ab:c"_s, u"1:x"_s, u"Я:x"_s})
        EXPECT_TRUE(ProjectNames::isSingleName(name)) << name.toStdString();
    // Also refused: ".", "..", either slash, and an embedded NUL character.
    for (const QString &name : {u"."_s, u".."_s, u"a/b"_s, u"a\\b"_s, u"C:x"_s, u"z:"_s,
                                QString(u"a"_s + QChar(0) + u"b"_s)})
        EXPECT_FALSE(ProjectNames::isSingleName(name)) << name.toStdString();
}

TEST(ProjectModel, AssignCopiesEverythingButTheDecorationFileIds)
{
    TDecoration source;
    source.BGColor = u"#123456"_s;
    source.StyleFile = u"/s/www/a.css"_s;
    source.CSSFileID = 4;
    source.IMGFileID = 7;
    source.DefFontSize = 12;
    TDecoration target;
    target.Assign(source);
    EXPECT_EQ(target.BGColor, source.BGColor);
    EXPECT_EQ(target.StyleFile, source.StyleFile);
    EXPECT_EQ(target.DefFontSize, 12);
    // The two file ids keep the target's defaults of -1 and 0 instead of the source's 4 and 7.
    EXPECT_EQ(target.CSSFileID, -1);
    EXPECT_EQ(target.IMGFileID, 0);

    TUnit unit;
    unit.Name = u"x.css"_s;
    unit.UnitType.TypeIndex = 1;
    unit.Chmod = u"644"_s;
    TUnit copy;
    copy.Assign(unit);
    EXPECT_EQ(copy.Name, unit.Name);
    EXPECT_EQ(copy.UnitType.TypeIndex, 1);
    EXPECT_EQ(copy.Chmod, u"644"_s);
}

} // namespace
