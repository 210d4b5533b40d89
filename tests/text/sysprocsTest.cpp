// SPDX-License-Identifier: GPL-3.0-or-later
// File sizes, size texts, the sample text and old dates.
#include "text/sysprocs.h"

#include "platform/ProgramDir.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"
#include "text/tarvoStr.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SizeText, LargestUnitWithFourDigits)
{
    // false gives the text in parentheses after a space, true the bare text.
    struct Case { qint64 size; const char16_t *withParentheses; const char16_t *plain; };
    // Below 1024 bytes the text is empty. 1048575 bytes is 1023.999 kb and still shows as 1024kb;
    // 5000000 / 1048576 = 4.768 Mb; 20000 Gb turns to exponent form, 2E4Gb.
    const Case cases[] = {
        {0, u"", u""},
        {1023, u"", u""},
        {1024, u" (1kb)", u"1kb"},
        {1536, u" (1.5kb)", u"1.5kb"},
        {1048575, u" (1024kb)", u"1024kb"},
        {1048576, u" (1Mb)", u"1Mb"},
        {5000000, u" (4.768Mb)", u"4.768Mb"},
        {2147483648LL, u" (2Gb)", u"2Gb"},
        {20000LL << 30, u" (2E4Gb)", u"2E4Gb"},
        {12346LL << 30, u" (1.235E4Gb)", u"1.235E4Gb"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SizeText(false, c.size), QString::fromUtf16(c.withParentheses)) << c.size;
        EXPECT_EQ(SizeText(true, c.size), QString::fromUtf16(c.plain)) << c.size;
    }
}

TEST(SizeText, InstallerFormAlwaysHasAUnit)
{
    // This form always has a unit, even below 1024 bytes: 512 bytes is 0.5kb and 0 is 0kb.
    EXPECT_EQ(SizeText(qint64(0)), u" (0kb)"_s);
    EXPECT_EQ(SizeText(qint64(512)), u" (0.5kb)"_s);
    EXPECT_EQ(SizeText(qint64(1536)), u" (1.5kb)"_s);
    EXPECT_EQ(SizeText(qint64(3) << 20), u" (3Mb)"_s);
    EXPECT_EQ(SizeText(qint64(5) << 30), u" (5Gb)"_s);
}

// Sizes are numbers of the run's language, whatever the system's locale: the tests run in C.
TEST(SizeText, DecimalSignFollowsTheRunsLanguage)
{
    // Russian results are taken first and English is set back before any check, so later tests run
    // in English.
    TestSupport::useLanguage(UiLanguage::Russian);
    const QString russian[] = {SizeText(false, 1536), SizeText(true, 12346LL << 30), SizeText(qint64(512))};
    TestSupport::useLanguage(UiLanguage::English);
    // A comma as the decimal sign, in the exponent form too.
    EXPECT_EQ(russian[0], u" (1,5kb)"_s);
    EXPECT_EQ(russian[1], u"1,235E4Gb"_s);
    EXPECT_EQ(russian[2], u" (0,5kb)"_s);
    EXPECT_EQ(SizeText(false, 1536), u" (1.5kb)"_s);
}

TEST(FileSizeIn, UnitsArePowersOf1024)
{
    const QString path = TestSupport::freshDir(u"sizes"_s) + u"file.bin"_s;
    TestSupport::writeAll(path, QByteArray(3072, 'x'));
    // Unit 0 is bytes, 1 kb, 2 Mb and 3 Gb, each a power of 1024.
    EXPECT_DOUBLE_EQ(FileSizeIn(path, 0), 3072.0);
    EXPECT_DOUBLE_EQ(FileSizeIn(path, 1), 3.0);
    EXPECT_DOUBLE_EQ(FileSizeIn(path, 2), 3072.0 / (1024 * 1024));
    EXPECT_DOUBLE_EQ(FileSizeIn(path, 3), 3072.0 / (1024.0 * 1024 * 1024));
    // A missing file gives 0.
    EXPECT_DOUBLE_EQ(FileSizeIn(path + u".missing"_s, 1), 0.0);
}

TEST(ReadSampleText, JoinsTheLinesOfTheSampleFile)
{
    const QString path = ProgramDirFile(u"templates/forsample.txt"_s);
    // Removed first so the missing-file case gives a null QString.
    QFile::remove(path);
    EXPECT_EQ(ReadSampleText(), QString());
    TestSupport::writeAll(path, "<p>Образец</p>\r\n<p>текста</p>\nend");
    // Both CRLF and LF line ends are dropped, so the lines join with nothing between them; the
    // last line, with no line end, is kept.
    EXPECT_EQ(ReadSampleText(), u"<p>Образец</p><p>текста</p>end"_s);
    // Removed again so that no later test finds a sample file.
    QFile::remove(path);
}

TEST(FixCenturyDate, MovesDatesAfter2050BackACentury)
{
    const auto days = [](int y, int m, int d, int h = 0) {
        return DateTimeToDays(QDateTime(QDate(y, m, d), QTime(h, 0)));
    };
    // Dates after 2050 lose a century and keep their time of day; the last hour of 2050 and
    // earlier dates stay as they are.
    EXPECT_DOUBLE_EQ(FixCenturyDate(days(2099, 5, 1, 12)), days(1999, 5, 1, 12));
    EXPECT_DOUBLE_EQ(FixCenturyDate(days(2051, 1, 1)), days(1951, 1, 1));
    EXPECT_DOUBLE_EQ(FixCenturyDate(days(2050, 12, 31, 23)), days(2050, 12, 31, 23));
    EXPECT_DOUBLE_EQ(FixCenturyDate(days(1998, 7, 7)), days(1998, 7, 7));
}

TEST(AddYears, KeepsMonthDayAndTime)
{
    const auto days = [](int y, int m, int d, int h) {
        return DateTimeToDays(QDateTime(QDate(y, m, d), QTime(h, 0)));
    };
    EXPECT_DOUBLE_EQ(AddYears(3, days(2020, 6, 15, 6)), days(2023, 6, 15, 6));
    EXPECT_DOUBLE_EQ(AddYears(-100, days(1950, 1, 1, 18)), days(1850, 1, 1, 18));
    // 29 February moved into a year without it gives 28 February.
    EXPECT_DOUBLE_EQ(AddYears(1, days(2024, 2, 29, 12)), days(2025, 2, 28, 12));
}

} // namespace
