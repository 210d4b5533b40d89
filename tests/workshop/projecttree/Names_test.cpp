// SPDX-License-Identifier: GPL-3.0-or-later
// Names the user types for folders and files, and where a place lies on disk.
#include "SampleProject.h"

#include "workshop/projecttree/ProjectPlace.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ProjectNamesTyped, RefusesNamesThatLeaveTheirFolderOrBreakLinks)
{
    // A name is refused when it is empty, is . or .., or holds a slash, a backslash or a colon
    // anywhere. Any control character also refuses it, including NUL and 0x7F. Blanks and letters
    // outside ASCII are accepted.
    const struct { QString name; bool valid; } cases[] = {
        {u"img"_s, true},
        {u"My pictures"_s, true},           // a blank is fine
        {u"фото"_s, true},
        {u"a.b"_s, true},
        {u""_s, false},
        {u"."_s, false},
        {u".."_s, false},
        {u"a/b"_s, false},
        {u"a\\b"_s, false},
        {u"../up"_s, false},
        {u"c:"_s, false},
        {u"x:y"_s, false},
        {u"tab\there"_s, false},
        {u"line\nbreak"_s, false},
        {u"nul"_s + QChar(0), false},
        {u"del"_s + QChar(0x7F), false},
        {QString(QChar(0x1F)), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProjectPlaces::isValidName(c.name), c.valid) << c.name.toStdString();
}

TEST(ProjectNamesTyped, ComposeFileNameAddsTheExtensionOnlyWhenMissing)
{
    EXPECT_EQ(ProjectPlaces::ComposeFileName(u"page"_s, u"html"_s), u"page.html"_s);
    // Any extension already present counts, not only the one given. So page.htm keeps .htm rather
    // than getting .html added, and an empty extension leaves the name as it is.
    EXPECT_EQ(ProjectPlaces::ComposeFileName(u"page.htm"_s, u"html"_s), u"page.htm"_s);
    EXPECT_EQ(ProjectPlaces::ComposeFileName(u"README"_s, QString()), u"README"_s);
}

TEST(ProjectNamesTyped, FullNameOfAPlaceInsideItsRoot)
{
    const QString site = SampleProject::copySite(u"names"_s);
    auto project = SampleProject::load(site);
    // A place is {root index, folder, sub-folder}; root 0 of the sample lies in the site's www
    // folder.
    EXPECT_EQ(ProjectPlaces::fullName(*project, {0, u"docs"_s, u"old"_s}, u"a.html"_s),
              site + u"www/docs/old/a.html"_s);
    EXPECT_EQ(ProjectPlaces::fullName(*project, {0, {}, {}}, u"a.html"_s), site + u"www/a.html"_s);
    // A folder name from a damaged file, or a sub-folder without its folder, has no place.
    EXPECT_TRUE(ProjectPlaces::fullName(*project, {0, u".."_s, {}}, u"a.html"_s).isEmpty());
    EXPECT_TRUE(ProjectPlaces::fullName(*project, {0, {}, u"old"_s}, u"a.html"_s).isEmpty());
    // The sample has three roots, so index 7 is out of range and also yields an empty name.
    EXPECT_TRUE(ProjectPlaces::fullName(*project, {7, {}, {}}, u"a.html"_s).isEmpty());
}
