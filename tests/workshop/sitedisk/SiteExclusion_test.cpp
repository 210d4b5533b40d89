// SPDX-License-Identifier: GPL-3.0-or-later
// Which names a site listing leaves out, with and without a project's own patterns.
#include "workshop/sitedisk/SiteExclusion.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ExclusionCase
{
    const char16_t *path;
    const char16_t *patterns;   // joined with ';'
    bool excluded;
};

class ExclusionTable : public testing::TestWithParam<ExclusionCase> {};

TEST_P(ExclusionTable, DecidesByEveryNameOfThePath)
{
    const ExclusionCase &c = GetParam();
    const QStringList patterns = QString::fromUtf16(c.patterns).split(u';', Qt::SkipEmptyParts);
    EXPECT_EQ(SiteExclusion::isExcluded(QString::fromUtf16(c.path), patterns), c.excluded)
        << QString::fromUtf16(c.path).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExclusionTable,
    testing::Values(
        // the suite's own working files
        ExclusionCase{u"index.html.~tmp", u"", true}, ExclusionCase{u"Backup_of_site.klp", u"", true},
        ExclusionCase{u"old.klp.bak", u"", true},
        // version control, at any depth
        ExclusionCase{u".git", u"", true}, ExclusionCase{u"docs/.svn/entries", u"", true},
        ExclusionCase{u"a/.hg", u"", true},
        // editor backups and desktop litter
        ExclusionCase{u"page.html~", u"", true}, ExclusionCase{u"docs/.#page.html", u"", true},
        ExclusionCase{u".page.html.swp", u"", true}, ExclusionCase{u"img/.DS_Store", u"", true},
        ExclusionCase{u"Thumbs.db", u"", true},
        // what a site holds stays
        ExclusionCase{u"index.html", u"", false}, ExclusionCase{u".htaccess", u"", false},
        ExclusionCase{u"git/index.html", u"", false}, ExclusionCase{u"Backup_of_site.html", u"", false},
        ExclusionCase{u"новая папка/страница 1.html", u"", false},
        ExclusionCase{u"backup.bak", u"", false},
        // a project's patterns: a name anywhere, or a whole path with '/'
        ExclusionCase{u"design/logo.psd", u"*.psd", true}, ExclusionCase{u"drafts/a/b.html", u"drafts", true},
        ExclusionCase{u"old/page.htm", u"old/*.htm", true}, ExclusionCase{u"x/old/page.htm", u"old/*.htm", false},
        ExclusionCase{u"old/sub/page.htm", u"old/*.htm", false},
        ExclusionCase{u"Logo.PSD", u"*.psd", false},
        ExclusionCase{u"page.html", u" ;*.psd; ", false}));

} // namespace
