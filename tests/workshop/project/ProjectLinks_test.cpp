// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ProjectTest;

namespace {

// Roots 0 and 1 share one address (one web location); root 2 has its own.
class Links : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project = std::make_unique<TProject>(u"L"_s, false, u"http://site.example"_s,
                                             u"/s/l.klp"_s, QString());
        // SetRootDir comes before the roots are added, since each added root's local folder is
        // built from it.
        project->SetRootDir(u"/s"_s);
        const QString urls[] = {u"http://site.example"_s, u"http://site.example"_s,
                                u"http://img.example/pics"_s};
        // Roots are appended in order, so root i gets urls[i]; roots 0 and 1 share an address and
        // root 2 does not.
        for (int i = 0; i < 3; ++i) {
            auto root = makeRoot(u"R%1"_s.arg(i), u"r%1"_s.arg(i));
            root->RootURL = urls[i];
            ASSERT_TRUE(project->AddRoot(std::move(root), true));
        }
    }

    // Returns a raw pointer taken before the move, because the project then owns the unit.
    // EXPECT_TRUE is used because gtest's ASSERT_* macros cannot be used in a function that
    // returns a value.
    TUnit *add(int rootIndex, const QString &dir, const QString &subDir)
    {
        TProjectRoot *root = project->GetRoot(rootIndex);
        auto unit = makeUnit(*root, u"f.html"_s, dir, subDir);
        TUnit *added = unit.get();
        EXPECT_TRUE(project->AddUnit(std::move(unit), root));
        return added;
    }

    std::unique_ptr<TProject> project;
};

// Raw UTF-16 pointers keep the table a plain aggregate of literals. Each string is turned into a
// QString only at use.
struct LinkCase
{
    int targetRoot;
    const char16_t *targetDir, *targetSub;
    int currentRoot;
    const char16_t *currentDir, *currentSub;
    const char16_t *expected;
};

TEST_F(Links, RelativeLinkFollowsTheFolderRules)
{
    const LinkCase cases[] = {
        {0, u"", u"", 0, u"a", u"s", u"../../"},
        {0, u"img", u"", 0, u"", u"", u"img/"},
        {0, u"img", u"x", 0, u"a", u"", u"../img/x"},
        {1, u"img", u"", 0, u"a", u"s", u"../../img/"},   // same address, other local root
        {2, u"img", u"x", 0, u"a", u"", u"http://img.example/pics/img/x"},
        {2, u"", u"", 0, u"", u"", u"http://img.example/pics/"},
        {0, u"a", u"", 0, u"a", u"s", u"../"},
        {0, u"a", u"t", 0, u"a", u"s", u"../t/"},
        {0, u"a", u"t", 0, u"a", u"", u"t/"},
        {0, u"a", u"s", 0, u"a", u"s", u""},
    };
    // Each case adds a fresh target and current unit, all named f.html, rather than reusing
    // earlier ones.
    for (const LinkCase &c : cases) {
        const TUnit *target = add(c.targetRoot, QString::fromUtf16(c.targetDir),
                                  QString::fromUtf16(c.targetSub));
        const TUnit *current = add(c.currentRoot, QString::fromUtf16(c.currentDir),
                                   QString::fromUtf16(c.currentSub));
        // The streamed text names the target root, folder and subfolder, so a failing row can be
        // found.
        EXPECT_EQ(project->RelativeLink(target, current), QString::fromUtf16(c.expected))
            << "target " << c.targetRoot << "/" << QString::fromUtf16(c.targetDir).toStdString()
            << "/" << QString::fromUtf16(c.targetSub).toStdString();
    }
}

// Default-constructed units that were never added stand in for files the project does not hold.
TEST_F(Links, MissingFilesOrRootsLeaveThePrefix)
{
    TUnit *ok = add(0, {}, {});
    TUnit stray;
    stray.RootIndex = 7;
    // A null target, or a target whose RootIndex 7 is past the three roots, gives back the prefix
    // "p/" unchanged.
    EXPECT_EQ(project->RelativeLink(nullptr, ok, u"p/"_s), u"p/"_s);
    EXPECT_EQ(project->RelativeLink(&stray, ok, u"p/"_s), u"p/"_s);
    stray.RootIndex = -1;
    // With no prefix given, a current unit in root -1 gives an empty link.
    EXPECT_EQ(project->RelativeLink(ok, &stray), QString());
}

TEST_F(Links, UnitUrlAndDirLinks)
{
    add(0, u"docs"_s, u"old"_s);
    EXPECT_EQ(project->UnitURL(0, 0), u"http://site.example/docs/old/f.html"_s);
    TDir a(u"a"_s), b(u"b"_s);
    // The first root and second folder are the target: b in root 0, seen from a in root 1 (same
    // address), gives "../b/". Root 2 has its own address, so it gives an absolute URL, and root 3
    // does not exist.
    EXPECT_EQ(project->RelativeDirLink(0, 1, &a, &b), u"../b/"_s);
    EXPECT_EQ(project->RelativeDirLink(0, 1, &a, &a), QString());
    EXPECT_EQ(project->RelativeDirLink(2, 0, &a, &b), u"http://img.example/pics/b/"_s);
    EXPECT_EQ(project->RelativeDirLink(3, 0, &a, &b), QString());
}

} // namespace
