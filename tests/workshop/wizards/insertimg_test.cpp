// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/wizards/BuilderProject.h"
#include "tests/workshop/wizards/WizardChecks.h"
#include "platform/ScriptedAsker.h"
#include "text/tarvoStr.h"
#include "workshop/wizards/insertimg.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

TEST(PictureInserter, TagText)
{
    // The fields run source, width, height, alt, border and alignment (88 becomes WIDTH, 31
    // becomes HEIGHT), but the tag writes HEIGHT before WIDTH. Alignments -1 and 0 add no ALIGN, 3
    // gives Middle and 5 gives Bottom.
    EXPECT_EQ(ImageTag({u"logo.jpg"_s, 88, 31, {}, 0, -1}),
              u"<IMG SRC=\"logo.jpg\" HEIGHT=\"31\" WIDTH=\"88\" ALT=\"\" BORDER=\"0\">"_s);
    EXPECT_EQ(ImageTag({u"a.gif"_s, 1, 2, u"a.gif"_s, 3, 0}),
              u"<IMG SRC=\"a.gif\" HEIGHT=\"2\" WIDTH=\"1\" ALT=\"a.gif\" BORDER=\"3\">"_s);
    EXPECT_EQ(ImageTag({u"a.gif"_s, 1, 2, {}, 0, 3}),
              u"<IMG SRC=\"a.gif\" HEIGHT=\"2\" WIDTH=\"1\" ALT=\"\" BORDER=\"0\" ALIGN=\"Middle\">"_s);
    EXPECT_EQ(ImageTag({u"a.gif"_s, 1, 2, {}, 0, 5}),
              u"<IMG SRC=\"a.gif\" HEIGHT=\"2\" WIDTH=\"1\" ALT=\"\" BORDER=\"0\" ALIGN=\"Bottom\">"_s);
}

TEST(PictureInserter, PreviewSize)
{
    struct Case { int w, h; PreviewSize expected; };
    // The preview box is 300x162. A larger picture is scaled to fit with its aspect ratio kept:
    // 600x200 is halved to 300x100, and 200x400 is cut by 162/400 to 81x162. Both are flagged
    // stretched. A smaller picture, or one with a zero side, gets the whole box unflagged.
    const Case cases[] = {
        {600, 200, {300, 100, true}},
        {100, 50, {300, 162, false}},
        {200, 400, {81, 162, true}},
        {0, 400, {300, 162, false}},
        {300, 162, {300, 162, false}},
    };
    for (const Case &c : cases) {
        const PreviewSize s = PicturePreviewSize(c.w, c.h);
        EXPECT_EQ(s.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_EQ(s.height, c.expected.height) << c.w << "x" << c.h;
        EXPECT_EQ(s.stretched, c.expected.stretched) << c.w << "x" << c.h;
    }
}

// Fixture with a picture in one fresh folder and a page in another. The page has no project (the
// null first member of the pair), so where the picture goes depends only on the page's file name.
class OutsideProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pics = TestSupport::freshDir(u"pics"_s);
        site = TestSupport::freshDir(u"site"_s);
        TestSupport::writeAll(pics + u"logo.jpg"_s, "picture");
    }
    // Places the same source picture each time with empty placement choices. Any question is
    // answered from the asker's queue.
    std::optional<ImagePlacement> place(bool copy)
    {
        return PlaceImage(pics + u"logo.jpg"_s, copy, {}, {nullptr, &page}, asker);
    }
    QString pics, site;
    MemoryPage page{{}, {}};
    ScriptedAsker asker;
};

TEST_F(OutsideProject, CopiesNextToThePageAndLinksTheFileWritten)
{
    page.setFileName(site + u"index.htm"_s);
    // The copy goes into the page's folder, and because picture and page then sit side by side the
    // link is the bare file name with no alt text.
    auto placed = place(true);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->src, u"logo.jpg"_s);
    EXPECT_EQ(placed->alt, QString());
    EXPECT_EQ(TestSupport::readAll(site + u"logo.jpg"_s), "picture");

    // The same picture again: it is already there, nothing is asked.
    placed = place(true);
    EXPECT_EQ(placed->src, u"logo.jpg"_s);
    // No question was shown: a file of that name with identical content counts as the same picture
    // and is reused.
    EXPECT_TRUE(asker.shown.isEmpty());

    // Another picture of that name is there: No keeps it and writes a free name.
    TestSupport::writeAll(site + u"logo.jpg"_s, "other");
    asker.queueAnswer(AskAnswer::No);
    placed = place(true);
    ASSERT_TRUE(placed);
    // The free name puts _2 before the extension, so logo.jpg becomes logo_2.jpg, and the
    // differing file already there is left untouched.
    EXPECT_EQ(placed->src, u"logo_2.jpg"_s);
    EXPECT_EQ(TestSupport::readAll(site + u"logo.jpg"_s), "other");
    EXPECT_EQ(TestSupport::readAll(site + u"logo_2.jpg"_s), "picture");
    EXPECT_EQ(asker.shown.value(0).buttons, AskButtons::YesNoCancel);

    // Yes replaces it; Cancel inserts nothing.
    asker.queueAnswer(AskAnswer::Yes);
    EXPECT_EQ(place(true)->src, u"logo.jpg"_s);
    EXPECT_EQ(TestSupport::readAll(site + u"logo.jpg"_s), "picture");
    TestSupport::writeAll(site + u"logo.jpg"_s, "other");
    asker.queueAnswer(AskAnswer::Cancel);
    // Cancel makes PlaceImage return an empty optional, so the caller inserts nothing.
    EXPECT_FALSE(place(true));
}

TEST_F(OutsideProject, WithoutCopyOrFolderLinksTheOriginal)
{
    page.setFileName(site + u"index.htm"_s);
    // Without copying, the original is linked by a file URL: three slashes followed by the path
    // with any scheme stripped.
    EXPECT_EQ(place(false)->src, u"file:///"_s + StripUrlScheme(pics + u"logo.jpg"_s));
    page.setFileName({});
    // Once the page has no file name there is no folder to copy into, so even copy=true falls back
    // to the file URL, and nothing appears in the site folder.
    EXPECT_TRUE(place(true)->src.startsWith(u"file:///"_s));
    EXPECT_FALSE(QFileInfo::exists(site + u"logo.jpg"_s));
}

TEST(PictureInserterInProject, CopiesRegistersAndLinks)
{
    BuilderProject p(u"imgproject"_s);
    TUnit *pageUnit = p.addFile(0, u"index.htm"_s, u"docs"_s);
    ProjectPage page(*pageUnit);
    // Both the project and its page are set, so placement can register new files as project units.
    const PageProject where{p.project.get(), &page};
    const QString outside = TestSupport::freshDir(u"camera"_s) + u"shot.png"_s;
    TestSupport::writeAll(outside, "png");
    ScriptedAsker asker;

    QList<TUnit *> added;
    // The choices name root 0, the page's folder docs, the subfolder old and the new name. The
    // link is relative to docs/index.htm, hence old/new.png, and the alt text takes the new file
    // name.
    auto placed = PlaceImage(outside, true, {0, u"docs"_s, u"old"_s, u"new.png"_s}, where, asker,
                             [&](TUnit *u) { added.append(u); });
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->src, u"old/new.png"_s);
    EXPECT_EQ(placed->alt, u"new.png"_s);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0]->UnitType.TypeIndex, 11);
    EXPECT_EQ(added[0]->SubDir, u"old"_s);
    // The copy lands in the project folder's www tree at docs/old. Registering the unit marks the
    // project as modified.
    EXPECT_EQ(TestSupport::readAll(p.folder + u"www/docs/old/new.png"_s), "png");
    EXPECT_TRUE(p.project->Modified);

    // Already a project file at the chosen place: nothing copied, linked by name.
    TUnit *existing = p.addFile(0, u"pic.gif"_s, u"docs"_s);
    added.clear();
    // The source is already a unit at the chosen place, so nothing is copied or registered and the
    // link is just its name.
    placed = PlaceImage(existing->Path, true, {0, u"docs"_s, {}, u"pic.gif"_s}, where, asker,
                        [&](TUnit *u) { added.append(u); });
    EXPECT_EQ(placed->src, u"pic.gif"_s);
    EXPECT_TRUE(added.isEmpty());

    // Another root with its own address.
    placed = PlaceImage(outside, true, {1, {}, {}, u"shot.png"_s}, where, asker);
    // Root 1 links through its own address, so the src is absolute rather than relative to the
    // page.
    EXPECT_EQ(placed->src, u"http://img.test/shot.png"_s);

    // Without copying, a picture outside the project is linked where it is.
    placed = PlaceImage(outside, false, {0, u"docs"_s, {}, u"x.png"_s}, where, asker);
    EXPECT_EQ(placed->src, u"file:///"_s + StripUrlScheme(outside));
    EXPECT_EQ(placed->alt, QString());
    // None of the in-project placements above asked the user anything.
    EXPECT_TRUE(asker.shown.isEmpty());
}

TEST(PictureInserterInProject, FailedCopyInsertsNothing)
{
    BuilderProject p(u"imgfail"_s);
    ProjectPage page(*p.addFile(0, u"index.htm"_s));
    ScriptedAsker asker;
    // The source was never written and the target subfolder is only named, so the copy fails.
    const auto placed = PlaceImage(p.folder + u"missing.png"_s, true, {0, u"nofolder"_s, {}, u"m.png"_s},
                                   {p.project.get(), &page}, asker);
    EXPECT_FALSE(placed);
    // Exactly one message is shown, and it names both the source and the target of the failed
    // copy.
    ASSERT_EQ(asker.texts().size(), 1);
    EXPECT_TRUE(asker.texts()[0].startsWith(u"Could not copy the file "_s + p.folder + u"missing.png to "_s))
        << asker.texts()[0].toStdString();
    // The root still holds only the page: a failed copy registers no unit.
    EXPECT_EQ(p.project->GetRoot(0)->NumUnits(), 1);
}

} // namespace
