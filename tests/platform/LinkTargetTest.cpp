// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LinkTarget.h"
#include "tests/support/TestSupport.h"
#include "tests/text/PrintQString.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

// Real links on disk: at the name, dangling, in a folder, relative, in a loop.
TEST(LinkTarget, FollowsLinksToTheRealPlace)
{
    // The base is made canonical so that the expected real paths compare as plain strings, even if
    // the temporary folder itself lies behind a link.
    const QString top = QDir(freshDir(u"links"_s)).canonicalPath() + u'/';
    const QString site = top + u"site/"_s;
    const QString outside = top + u"outside/"_s;
    QDir().mkpath(site + u"sub"_s);
    QDir().mkpath(outside);
    writeAll(site + u"page.htm"_s, "p");
    writeAll(outside + u"victim.txt"_s, "v");
    // The links go to a file outside the site, to a missing file outside, to the outside folder by
    // a relative path, to a page inside, and to each other as a loop (a and b).
    ASSERT_TRUE(QFile::link(outside + u"victim.txt"_s, site + u"to-victim.htm"_s));
    ASSERT_TRUE(QFile::link(outside + u"planted.htm"_s, site + u"dangling.htm"_s));
    ASSERT_TRUE(QFile::link(u"../outside"_s, site + u"linked-folder"_s));
    ASSERT_TRUE(QFile::link(u"page.htm"_s, site + u"inside.htm"_s));
    ASSERT_TRUE(QFile::link(u"b"_s, site + u"a"_s));
    ASSERT_TRUE(QFile::link(u"a"_s, site + u"b"_s));

    // realPath follows links even when the last part does not exist (new.htm, dangling.htm), and
    // gives an empty string for the loop. leadsOutside is true whenever the real place is not
    // within site, including the loop, which has no real place.
    const struct { QString path, real; bool outside; } cases[] = {
        {site + u"page.htm"_s, site + u"page.htm"_s, false},
        {site + u"new.htm"_s, site + u"new.htm"_s, false},
        {site + u"sub/../page.htm"_s, site + u"page.htm"_s, false},
        {site + u"inside.htm"_s, site + u"page.htm"_s, false},
        {site + u"to-victim.htm"_s, outside + u"victim.txt"_s, true},
        {site + u"dangling.htm"_s, outside + u"planted.htm"_s, true},
        {site + u"linked-folder/new.htm"_s, outside + u"new.htm"_s, true},
        {site + u"a"_s, QString(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(LinkTarget::realPath(c.path), c.real);
        EXPECT_EQ(LinkTarget::leadsOutside(c.path, site), c.outside);
    }
    // The folder itself may be reached through a link.
    ASSERT_TRUE(QFile::link(site, top + u"site-link"_s));
    // The check is made against the outside folder, and the link resolves into it, so it does not
    // lead outside.
    EXPECT_FALSE(LinkTarget::leadsOutside(site + u"to-victim.htm"_s, outside));
    // The path passes through site-link, but its real place is within site.
    EXPECT_FALSE(LinkTarget::leadsOutside(top + u"site-link/page.htm"_s, site));
}

} // namespace
