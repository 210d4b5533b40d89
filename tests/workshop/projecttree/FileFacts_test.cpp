// SPDX-License-Identifier: GPL-3.0-or-later
// Loading times, the size of a page with its pictures, and fixing dates.
#include "workshop/project/klPclasses.h"
#include "workshop/projecttree/FileFacts.h"

#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace FileFacts;

TEST(FileFacts, LoadingTimeTexts)
{
    // The cases show size divided by rate plus a fixed 0.3 s. For example, 15000 / 3000 = 5 s
    // becomes 5.3 s, and an empty file still gets 0.3 s. Under a minute the text keeps one
    // decimal. From a minute on it shows whole minutes and seconds with a trailing blank. From an
    // hour on the seconds are dropped: 3725.3 s gives 1 h. 2 m., and zero minutes are left out, as
    // in 2 h.
    const struct { qint64 size; int rate; QString expected; } cases[] = {
        {15000, 3000, u"5.3 s."_s},
        {15000, 5000, u"3.3 s."_s},
        {0, 3000, u"0.3 s."_s},
        {200000, 3000, u"1 m. 7 s. "_s},          // 66.97 s
        {177000, 3000, u"59.3 s."_s},
        {178500, 3000, u"1 m. 0 s. "_s},          // 59.8 s rounds to a minute
        {3000 * 3725, 3000, u"1 h. 2 m. "_s},
        {3000 * 7200, 3000, u"2 h. "_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LoadingTimeText(c.size, c.rate, 300), c.expected) << c.size;
}

TEST(FileFacts, SizeWithObjectsCountsEachPictureOnce)
{
    const QString dir = TestSupport::freshDir(u"recalc"_s);
    TestSupport::writeAll(dir + u"pic.gif"_s, QByteArray(100, 'p'));
    TestSupport::writeAll(dir + u"img/b.png"_s, QByteArray(50, 'b'));
    const QByteArray page =
        "<html><IMG SRC=\"pic.gif\" ALT=\"x\"> <img src='pic.gif'>\n"
        "<img alt=y src=img/b.png><img src=\"../img/b.png\"><img src=\"missing.gif\">"
        "<img src=\"pic.gif\"></html>";
    TestSupport::writeAll(dir + u"page.html"_s, page);
    // pic.gif is named by three tags in different spellings, yet each existing picture is added
    // only once. missing.gif and ../img/b.png find no file and add nothing, so only 100 + 50 bytes
    // join the page.
    const Result<qint64> size = SizeWithObjects(dir + u"page.html"_s);
    ASSERT_TRUE(size.ok());
    EXPECT_EQ(*size, page.size() + 100 + 50);
    const Result<qint64> missing = SizeWithObjects(dir + u"none.html"_s);
    EXPECT_FALSE(missing.ok());
    // The message names the page and the reason.
    EXPECT_EQ(missing.error(), u"Cannot count the size of \"%1none.html\" with its pictures: No such file or directory"_s.arg(dir));
}

TEST(FileFacts, FixDatesMovesTheOlderSide)
{
    const QString path = TestSupport::freshDir(u"dates"_s) + u"a.html"_s;
    TestSupport::writeAll(path, "a");
    TUnit unit;
    unit.Path = path;
    unit.Modified = DiskTime(path) - 1;   // a day older than the disk
    EXPECT_TRUE(DatesDiffer(unit));
    ASSERT_TRUE(FixDates(unit));
    EXPECT_DOUBLE_EQ(unit.Modified, DiskTime(path));
    EXPECT_FALSE(DatesDiffer(unit));

    // When the project's date is the later one, FixDates changes the file's time on disk instead.
    // The disk keeps a coarser time, so the match is checked within 0.00002 of a day, about 1.7
    // seconds.
    unit.Modified = DiskTime(path) + 2;   // the project knows a later change
    ASSERT_TRUE(FixDates(unit));
    EXPECT_NEAR(DiskTime(path), unit.Modified, 0.00002);
}
