// SPDX-License-Identifier: GPL-3.0-or-later
// The path, URL, list, colour and date helpers of tarvoStr.
#include "text/tarvoStr.h"

#include "tests/support/TestSupport.h"
#include "tests/text/StringCase.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs each one-argument path or URL helper of the table below on its input.
class PathAndUrlHelpers : public testing::TestWithParam<StringCase>
{
};

TEST_P(PathAndUrlHelpers, GiveTheExpectedText)
{
    const StringCase &c = GetParam();
    EXPECT_EQ(c.apply(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
}

// The rows show that an empty path gets no slash, RemoveBackslash takes off only one trailing
// slash, StripUrlScheme drops the scheme and every leading slash, ExtWithoutDot looks only in the
// last path part, RemoveExt cuts at the first dot even in a folder name, and Unquote drops a
// leading and a trailing quote each on its own.
INSTANTIATE_TEST_SUITE_P(Table, PathAndUrlHelpers, testing::Values(
    StringCase{"AddBackslash", AddBackslash, u"/home/site", u"/home/site/"},
    StringCase{"AddBackslash", AddBackslash, u"/home/site/", u"/home/site/"},
    StringCase{"AddBackslash", AddBackslash, u"", u""},
    StringCase{"RemoveBackslash", RemoveBackslash, u"/home/site//", u"/home/site/"},
    StringCase{"RemoveBackslash", RemoveBackslash, u"site", u"site"},
    StringCase{"AddSlash", AddSlash, u"http://host", u"http://host/"},
    StringCase{"AddSlash", AddSlash, u"", u""},
    StringCase{"StripUrlScheme", StripUrlScheme, u"ftp:///dir/", u"dir/"},
    StringCase{"StripUrlScheme", StripUrlScheme, u"http://a.b/c", u"a.b/c"},
    StringCase{"StripUrlScheme", StripUrlScheme, u"/x/y", u"x/y"},
    StringCase{"ExtWithoutDot", ExtWithoutDot, u"page.htm", u"htm"},
    StringCase{"ExtWithoutDot", ExtWithoutDot, u"a.tar.gz", u"gz"},
    StringCase{"ExtWithoutDot", ExtWithoutDot, u"dir.d/file", u""},
    StringCase{"ExtWithoutDot", ExtWithoutDot, u"noext", u""},
    StringCase{"RemoveExt", RemoveExt, u"index.html", u"index"},
    StringCase{"RemoveExt", RemoveExt, u"index", u"index"},
    StringCase{"RemoveExt", RemoveExt, u"my.site/index", u"my"},
    StringCase{"RemoveExt", RemoveExt, u".htaccess", u"."},
    StringCase{"RemoveExt", RemoveExt, u"a.", u"a"},
    StringCase{"Unquote", Unquote, u"\"a b\"", u"a b"},
    StringCase{"Unquote", Unquote, u"\"a", u"a"},
    StringCase{"Unquote", Unquote, u"\"", u""},
    StringCase{"Unquote", Unquote, u"", u""}));

TEST(UrlSchemePrefix, KeepsTheSchemeOrTheFirstFolder)
{
    EXPECT_EQ(UrlSchemePrefix(u"ftp://host/x"_s), u"ftp://"_s);
    EXPECT_EQ(UrlSchemePrefix(u"ftp://a/b"_s), u"ftp://a/"_s);
    EXPECT_EQ(UrlSchemePrefix(u"http://"_s), u"http://"_s);
    // A text with no scheme gives no value at all rather than an empty text.
    EXPECT_FALSE(UrlSchemePrefix(u"host/dir"_s).has_value());
}

TEST(SplitAndJoin, KeepEmptyPieces)
{
    // The empty piece after a trailing separator is kept, and an empty text splits into one empty
    // piece, which JoinText turns back into the empty text.
    EXPECT_EQ(SplitText(u"a,b,"_s, u","_s), QStringList({u"a"_s, u"b"_s, u""_s}));
    EXPECT_EQ(SplitText(u""_s, u","_s), QStringList({u""_s}));
    EXPECT_EQ(SplitText(u"a<>b"_s, u"<>"_s), QStringList({u"a"_s, u"b"_s}));
    EXPECT_EQ(JoinText(SplitText(u""_s, u","_s), u","_s), u""_s);
    EXPECT_EQ(JoinText({}, u","_s), u""_s);
    EXPECT_EQ(JoinText({u"a"_s, u""_s, u"c"_s}, u", "_s), u"a, , c"_s);
}

TEST(Colors, HtmlFormIsRedGreenBlue)
{
    // Colours keep red in the low byte and blue in the high byte, so 0x0A0B0C is red 0C, green 0B,
    // blue 0A, written #0C0B0A.
    EXPECT_EQ(ColorToHtml(0x0000FF), u"#FF0000"_s);
    EXPECT_EQ(ColorToHtml(0xFF0000), u"#0000FF"_s);
    EXPECT_EQ(ColorToHtml(0x0A0B0C), u"#0C0B0A"_s);
    EXPECT_EQ(HtmlToColor(u"#FF0000"_s), 0x0000FF);
    // The # is optional and hex digits may be lower case.
    EXPECT_EQ(HtmlToColor(u"0c0b0a"_s), 0x0A0B0C);
    for (int color : {0, 0x123456, 0xFFFFFF, 0x00FF00})
        EXPECT_EQ(HtmlToColor(ColorToHtml(color)), color);
}

TEST(Colors, TextThatIsNotHexadecimalIsBlack)
{
    // Anything but six hex digits after an optional # gives 0: a three-digit short form, a letter
    // past F, and signs or spaces between digits.
    for (const QString &text : {u""_s, u"red"_s, u"#12345G"_s, u"#FFF"_s, u"#+1+2+3"_s, u"# 1 2 3"_s})
        EXPECT_EQ(HtmlToColor(text), 0) << text.toStdString();
}

TEST(BoolToInt, OneForTrue)
{
    EXPECT_EQ(BoolToInt(true), 1);
    EXPECT_EQ(BoolToInt(false), 0);
}

TEST(DayCounts, CountFromTheLastDayOf1899)
{
    // Day 0 is 1899-12-30 at midnight and the fraction is the time of day, so noon on 1900-01-01
    // is 2 days plus 0.5.
    EXPECT_DOUBLE_EQ(DateTimeToDays(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    EXPECT_DOUBLE_EQ(DateTimeToDays(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
    // Before day 0 the fraction still counts forward from midnight: -1.25 is day -1, 29 December,
    // plus 6 hours, not 1.25 days back from day 0.
    EXPECT_DOUBLE_EQ(DateTimeToDays(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(DaysToDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(DaysToDateTime(45000.75), QDateTime(QDate(2023, 3, 15), QTime(18, 0)));
    EXPECT_EQ(DaysToDate(45000.75), QDate(2023, 3, 15));
    EXPECT_DOUBLE_EQ(DateToDays(QDate(2023, 3, 15), 0.75), 45000.75);
    // NaN gives an invalid date-time.
    EXPECT_FALSE(DaysToDateTime(std::numeric_limits<double>::quiet_NaN()).isValid());
}

TEST(DayCounts, RoundTripToTheMillisecond)
{
    const QDateTime moment(QDate(2026, 12, 12), QTime(23, 59, 59, 999));
    // A time with milliseconds comes back exact.
    EXPECT_EQ(DaysToDateTime(DateTimeToDays(moment)), moment);
    // Just below midnight rounds up to the next day, not to 24:00.
    EXPECT_EQ(DaysToDateTime(1.9999999999), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
}

TEST(FileDateOrMax, FileTimeOrFarFuture)
{
    const QString dir = TestSupport::freshDir(u"filedate"_s);
    // A missing path and a folder both give 2147483647.0.
    EXPECT_EQ(FileDateOrMax(dir + u"missing.htm"_s), 2147483647.0);
    EXPECT_EQ(FileDateOrMax(dir), 2147483647.0);

    const QString path = dir + u"page.htm"_s;
    TestSupport::writeAll(path, "x");
    const QDateTime stamp(QDate(2024, 2, 29), QTime(13, 30, 15));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Sets the modification time so the expected day count is known; the result is checked both as
    // days and as a date-time.
    ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_NEAR(FileDateOrMax(path), DateTimeToDays(stamp), 1e-9);
    EXPECT_EQ(DaysToDateTime(FileDateOrMax(path)), stamp);
}

} // namespace
