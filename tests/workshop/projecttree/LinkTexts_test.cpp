// SPDX-License-Identifier: GPL-3.0-or-later
// The addresses, links, image tags and style links the tree inserts.
#include "SampleProject.h"

#include "tests/support/TestSupport.h"
#include "workshop/projecttree/LinkTexts.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LinkTexts;
using Kind = NodeTarget::Kind;

namespace {

// Each test gets its own copy of the sample site, named after the test, because some tests rewrite
// or delete its files (the logo) and must not disturb the others.
class LinkTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        site = SampleProject::copySite(QString::fromUtf8(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        project = SampleProject::load(site);
    }
    // A page of the project at a place (not listed: only its place counts).
    TUnit page(int root, const QString &dir, const QString &subDir)
    {
        // The unit is never added to the project. The functions under test read only its root,
        // folder and sub-folder, so a place with no file on disk serves as the linking page.
        TUnit unit;
        unit.RootIndex = root;
        unit.Dir = dir;
        unit.SubDir = subDir;
        unit.Name = u"page.html"_s;
        return unit;
    }
    // Indexes follow the sample project's order. In root 0 they are index.html, style.css,
    // img/logo.gif, docs/about.html and docs/old/history.html.
    const TUnit *file(int root, int index) { return project->GetUnit(root, index); }

    QString site;
    std::unique_ptr<TProject> project;
};

} // namespace

TEST_F(LinkTextTest, UrlOfEveryKindOfNodeFromPagesAtEveryDepth)
{
    // Relative paths climb one ../ per level between the page's place and the target, so from
    // docs/old to the root's index.html there are two. Whenever page and target lie in different
    // roots, the expected text is an absolute http address instead.
    const struct {
        TUnit from;
        NodeTarget node;
        QString expected;
    } cases[] = {
        // Files.
        {page(0, u"docs"_s, {}), {Kind::File, 0, {}, {}, file(0, 0)}, u"../index.html"_s},
        {page(0, u"docs"_s, u"old"_s), {Kind::File, 0, {}, {}, file(0, 3)}, u"../about.html"_s},
        {page(0, u"docs"_s, u"old"_s), {Kind::File, 0, {}, {}, file(0, 0)}, u"../../index.html"_s},
        {page(0, {}, {}), {Kind::File, 0, {}, {}, file(0, 2)}, u"img/logo.gif"_s},
        {page(0, u"docs"_s, {}), {Kind::File, 0, {}, {}, file(0, 4)}, u"old/history.html"_s},
        {page(0, u"docs"_s, {}), {Kind::File, 1, {}, {}, file(1, 0)}, u"http://example.test/cgi-bin/form.pl"_s},
        // Folders and sub-folders: relative to the page's own folder and sub-folder.
        {page(0, {}, {}), {Kind::Folder, 0, u"img"_s, {}}, u"img/"_s},
        {page(0, u"docs"_s, {}), {Kind::Folder, 0, u"img"_s, {}}, u"../img/"_s},
        {page(0, u"docs"_s, u"old"_s), {Kind::Folder, 0, u"img"_s, {}}, u"../../img/"_s},
        {page(0, u"docs"_s, {}), {Kind::SubFolder, 0, u"docs"_s, u"old"_s}, u"old/"_s},
        {page(0, u"docs"_s, u"old"_s), {Kind::SubFolder, 0, u"img"_s, u"small"_s}, u"../../img/small/"_s},
        {page(0, u"img"_s, u"small"_s), {Kind::SubFolder, 0, u"img"_s, u"big"_s}, u"../big/"_s},
        {page(1, {}, {}), {Kind::Folder, 0, u"img"_s, {}}, u"http://example.test/img/"_s},
        // Roots: their address.
        {page(0, u"docs"_s, {}), {Kind::Root, 1, {}, {}}, u"http://example.test/cgi-bin"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UrlText(*project, c.node, &c.from), c.expected) << c.expected.toStdString();

    // From a page outside the project only files have an address: their full name.
    EXPECT_EQ(UrlText(*project, {Kind::File, 0, {}, {}, file(0, 0)}, nullptr), file(0, 0)->Path);
    EXPECT_TRUE(UrlText(*project, {Kind::Folder, 0, u"img"_s, {}}, nullptr).isEmpty());
}

TEST_F(LinkTextTest, LinkTagTakesTheSelectionOrTheNameAndSizeOfBinaryFiles)
{
    const TUnit from = page(0, u"docs"_s, {});
    // With a text given, the link wraps that text and takeSelection is false. With an empty text
    // the file name is put in its place, as the next check shows.
    TagText tag = LinkTag(*project, *file(0, 0), &from, u"Home"_s);
    EXPECT_EQ(tag.open, u"<A HREF=\"../index.html\">Home"_s);
    EXPECT_EQ(tag.close, u"</A>"_s);
    EXPECT_FALSE(tag.takeSelection);
    EXPECT_EQ(tag.kind, 2);
    EXPECT_EQ(LinkTag(*project, *file(0, 0), &from, {}).open, u"<A HREF=\"../index.html\">index.html"_s);

    // A picture of 1024 bytes or more carries its size; a smaller one only its name.
    const TUnit *logo = file(0, 2);
    EXPECT_EQ(LinkTag(*project, *logo, &from, {}).open, u"<A HREF=\"../img/logo.gif\">logo.gif"_s);
    // Rewriting the logo to 1536 bytes pushes it over the limit. Only the start is checked, so the
    // exact way the size is printed is not fixed by this test.
    TestSupport::writeAll(logo->Path, QByteArray(1536, 'x'));
    EXPECT_TRUE(LinkTag(*project, *logo, &from, {}).open.startsWith(u"<A HREF=\"../img/logo.gif\">logo.gif (1"_s));

    // Outside the project: a file address around the selection.
    tag = LinkTag(*project, *file(0, 0), nullptr, u"ignored"_s);
    // The text passed in is dropped and takeSelection turns true, so the caller wraps its
    // selection instead. site already ends in '/', so the path joins without another separator.
    EXPECT_EQ(tag.open, u"<A HREF=\"file://"_s + site + u"www/index.html\">"_s);
    EXPECT_TRUE(tag.takeSelection);
}

TEST_F(LinkTextTest, ImageAndStyleTags)
{
    const TUnit from = page(0, {}, {});
    const TUnit *logo = file(0, 2);
    const TagText image = ImageTag(*project, *logo, &from);
    // WIDTH and HEIGHT come from the sample logo.gif itself, and ALT is the file name.
    EXPECT_EQ(image.open, u"<IMG SRC=\"img/logo.gif\" ALT=\"logo.gif\" WIDTH=\"40\" HEIGHT=\"20\">"_s);
    EXPECT_TRUE(image.close.isEmpty());
    EXPECT_EQ(image.kind, 0);
    EXPECT_TRUE(image.takeSelection);

    // Without the file the dimensions cannot be read, so the tag is still made but both attributes
    // are left out.
    QFile::remove(logo->Path);
    EXPECT_EQ(ImageTag(*project, *logo, &from).open, u"<IMG SRC=\"img/logo.gif\" ALT=\"logo.gif\">"_s);

    EXPECT_EQ(StyleTag(*project, *file(0, 1), &from).open,
              u"<LINK REL=\"Stylesheet\" HREF=\"style.css\" TYPE=\"text/css\">"_s);
    // With no linking page the stylesheet gets a file address built from its full path, as links
    // do.
    EXPECT_EQ(StyleTag(*project, *file(0, 1), nullptr).open,
              u"<LINK REL=\"Stylesheet\" HREF=\"file://"_s + site + u"www/style.css\" TYPE=\"text/css\">"_s);
}
