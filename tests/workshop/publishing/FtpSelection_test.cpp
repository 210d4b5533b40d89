// SPDX-License-Identifier: GPL-3.0-or-later
// What the wizard's "&Refresh" lists and selects.
#include "tests/workshop/publishing/PublishFixture.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The file must be open for setFileTime to apply, and the day count is turned into a date and time
// first.
void setFileTime(const QString &path, TDateTime when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(DayCount::toDateTime(when), QFileDevice::FileModificationTime));
}

// Each unit tests one reason to leave a file out. sent.html was sent after its last change.
// old.html changed at now - 10, on record and on disk, before the window starts at now - 1.
// hidden.html is not uploadable, so its stale Selected flag is cleared. other.zip is in root 1.
// The "~" backup is one of the suite's own kinds. d.html lies in the excluded "drafts" folder.
TEST(FtpSelection, ListsChangedFilesOfCheckedRootsInTheTimeWindow)
{
    TestSite site;
    const TDateTime now = DayCount::now();
    TUnit &fresh = site.addFile(0, u"fresh.html"_s, "12345", u"img"_s, u"small"_s);
    TUnit &sentAfter = site.addFile(0, u"sent.html"_s, "x");
    sentAfter.Sent = sentAfter.Modified + 0.001;
    TUnit &old = site.addFile(0, u"old.html"_s, "x");
    old.Modified = now - 10;
    setFileTime(old.Path, now - 10);
    TUnit &hidden = site.addFile(0, u"hidden.html"_s, "x");
    hidden.Uploadable = false;
    hidden.Selected = true;
    TUnit &other = site.addFile(1, u"other.zip"_s, "PK", {}, {}, 15);
    TUnit &backup = site.addFile(0, u"fresh.html~"_s, "editor backup");
    site.project->ExcludePatterns = {u"drafts"_s};
    TUnit &draft = site.addFile(0, u"d.html"_s, "draft", u"drafts"_s);

    FtpWiz::Criteria criteria;
    criteria.from = now - 1;
    criteria.to = now + 1;
    criteria.roots = {0};
    const QList<FtpWiz::ListedFile> files = FtpWiz::selectFiles(*site.project, criteria);

    ASSERT_EQ(files.size(), 1);
    // The path text names the root in brackets, followed by its folders.
    EXPECT_EQ(files[0].pathText, u"[Main]/img/small"_s);
    EXPECT_EQ(files[0].name, u"fresh.html"_s);
    EXPECT_EQ(files[0].size, 5);
    EXPECT_EQ(files[0].sent, 0);
    EXPECT_TRUE(fresh.Selected);
    EXPECT_FALSE(sentAfter.Selected);
    EXPECT_FALSE(old.Selected);
    EXPECT_FALSE(hidden.Selected);
    EXPECT_FALSE(other.Selected);
    EXPECT_FALSE(backup.Selected) << "the suite's own kinds are never sent";
    EXPECT_FALSE(draft.Selected) << "the project's patterns leave files out";

    // ignoreSent brings sent.html back, and adding root 1 brings other.zip. Root 0's files come
    // first, and a file at a root's top level has just "[Files]/" as its path.
    criteria.ignoreSent = true;
    criteria.roots = {0, 1};
    const QList<FtpWiz::ListedFile> all = FtpWiz::selectFiles(*site.project, criteria);
    QStringList names;
    for (const auto &file : all)
        names << file.name;
    EXPECT_EQ(names, (QStringList{u"fresh.html"_s, u"sent.html"_s, u"other.zip"_s}));
    EXPECT_EQ(all[2].pathText, u"[Files]/"_s);
}

// With root 0's Uploaded flag cleared, only root 1 is offered.
TEST(FtpSelection, OffersOnlyUploadedRoots)
{
    TestSite site;
    site.root(0).Uploaded = false;
    EXPECT_EQ(FtpWiz::uploadedRoots(*site.project), QList<int>{1});
}

TEST(FtpSelection, AsksForPasswordsOnlyWhenNotSavedAndNotTyped)
{
    TFTPInfo f;
    f.User = u"bob"_s;
    EXPECT_TRUE(FtpWiz::needsPassword(f));
    f.SavePass = true;   // saved, even if empty
    EXPECT_FALSE(FtpWiz::needsPassword(f));
    f.SavePass = false;
    f.Password = u"typed"_s;
    EXPECT_FALSE(FtpWiz::needsPassword(f));
    f.UseProxy = true;
    f.SocksType = 3;
    f.UseProxyLogin = true;
    // needsProxyPassword holds for SocksType 3 with a proxy log-in, and not for SocksType 0 with
    // the same flags.
    EXPECT_TRUE(FtpWiz::needsProxyPassword(f));
    f.SocksType = 0;
    EXPECT_FALSE(FtpWiz::needsProxyPassword(f));
}

} // namespace
