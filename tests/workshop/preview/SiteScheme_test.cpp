// SPDX-License-Identifier: GPL-3.0-or-later
// The browsing window's own scheme for local pages: which file a request may read.
#include "tests/support/TestSupport.h"
#include "workshop/preview/SiteScheme.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a site folder holding a nested file, a sibling folder whose name begins alike, a file
// outside, a link from inside to that file, and a link between two inside files. fileFor must
// return the real file for what is allowed and an empty string for everything else.
TEST(SiteScheme, ServesOnlyRegularFilesBeneathTheAllowedFolders)
{
    const QString top = TestSupport::freshDir(u"site-scheme"_s);
    const QString site = top + u"site/"_s;
    TestSupport::writeAll(site + u"index.html"_s, "<p>");
    TestSupport::writeAll(site + u"css/look.css"_s, "p {}");
    TestSupport::writeAll(top + u"site2/other.html"_s, "<p>");
    TestSupport::writeAll(top + u"secret.txt"_s, "secret");
    ASSERT_TRUE(QFile::link(top + u"secret.txt"_s, site + u"leak.txt"_s));
    // The served path for this link is its target inside the site, not the link's own name.
    ASSERT_TRUE(QFile::link(site + u"css/look.css"_s, site + u"alias.css"_s));
    // The one allowed entry ends with a slash. The site2 case shows that a name merely starting
    // with the same letters is still refused.
    const QStringList allowed{site};
    const auto url = [](const QString &text) { return QUrl(text); };
    const struct
    {
        QUrl url;
        QString served;   // empty: refused
    } cases[] = {
        {SiteScheme::addressOf(site + u"index.html"_s), site + u"index.html"_s},
        {SiteScheme::addressOf(site + u"css/look.css"_s), site + u"css/look.css"_s},
        {SiteScheme::addressOf(site + u"alias.css"_s), site + u"css/look.css"_s},   // a link inside
        {url(u"kl-site:"_s + site + u"css/%2E%2E/index.html"_s), {}},                // a ".." step
        {url(u"kl-site:"_s + site + u"../secret.txt"_s), {}},
        {SiteScheme::addressOf(site + u"leak.txt"_s), {}},                           // a link out
        {SiteScheme::addressOf(top + u"secret.txt"_s), {}},
        {SiteScheme::addressOf(top + u"site2/other.html"_s), {}},   // a name that merely begins alike
        {SiteScheme::addressOf(site + u"css"_s), {}},               // a folder: no listing
        {SiteScheme::addressOf(site + u"missing.html"_s), {}},
        {SiteScheme::addressOf(u"/etc/hostname"_s), {}},
        {QUrl::fromLocalFile(site + u"index.html"_s), {}},           // another scheme
        {url(u"kl-site://host"_s + site + u"index.html"_s), {}},
    };
    // Each failing case prints its address.
    for (const auto &c : cases)
        EXPECT_EQ(SiteScheme::fileFor(c.url, allowed), c.served) << c.url.toString().toStdString();
}

// show turns a file URL into a kl-site address that keeps the path and fragment. Its folder is the
// given site when the page lies beneath it, and otherwise the page's own folder. Remote addresses
// pass unchanged with no folder.
TEST(SiteScheme, LocalPagesAreShownWithTheirFolderOrTheSite)
{
    const QString site = TestSupport::freshDir(u"site-shown"_s);
    const QString page = site + u"docs/page.html"_s;
    const SiteScheme::Shown alone = SiteScheme::show(QUrl::fromLocalFile(page).toString() + u"#part"_s, {});
    EXPECT_EQ(alone.address.scheme(), u"kl-site"_s);
    EXPECT_EQ(alone.address.path(), page);
    EXPECT_EQ(alone.address.fragment(), u"part"_s);
    EXPECT_EQ(alone.folder, site + u"docs/"_s);
    // A plain path is accepted as well as a file URL.
    EXPECT_EQ(SiteScheme::show(page, site).folder, site);                          // a plain path
    // The given folder does not contain the page, so the page's own folder is used.
    EXPECT_EQ(SiteScheme::show(page, u"/elsewhere/"_s).folder, site + u"docs/"_s);
    const SiteScheme::Shown remote = SiteScheme::show(u"https://example.org/a"_s, site);
    EXPECT_EQ(remote.address, QUrl(u"https://example.org/a"_s));
    EXPECT_TRUE(remote.folder.isEmpty());
    // The MIME type follows the file's extension: .css gives text/css and .htm gives text/html.
    EXPECT_EQ(SiteScheme::mimeTypeOf(u"a/look.css"_s), "text/css");
    EXPECT_EQ(SiteScheme::mimeTypeOf(u"index.htm"_s), "text/html");
}

} // namespace
