// SPDX-License-Identifier: GPL-3.0-or-later
// Dates as the project and the sent marks write and read them: what is written reads back as
// the same moment, in each written form, and a form with a wrong part is refused.
#include "workshop/project/DayCount.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Written
{
    const char *text;
    int year, month, day, hour, minute, second;
};

class DayCountReads : public testing::TestWithParam<Written>
{
};

TEST_P(DayCountReads, TheMomentItNames)
{
    const Written &w = GetParam();
    const std::optional<TDateTime> read = DayCount::parse(QString::fromLatin1(w.text));
    ASSERT_TRUE(read.has_value()) << w.text;
    EXPECT_EQ(DayCount::parse(QLatin1StringView(w.text)), read) << w.text;
    const QDateTime moment(QDate(w.year, w.month, w.day), QTime(w.hour, w.minute, w.second));
    EXPECT_EQ(DayCount::formatIso(*read), moment.toString(u"yyyy-MM-ddTHH:mm:ss"_s)) << w.text;
    EXPECT_EQ(DayCount::parse(DayCount::formatIso(*read)), read) << w.text;
    EXPECT_EQ(DayCount::parse(DayCount::formatDateTime(*read)), read) << w.text;
}

INSTANTIATE_TEST_SUITE_P(Forms, DayCountReads, testing::Values(
    Written{"2026-12-13T09:05:07", 2026, 12, 13, 9, 5, 7},
    Written{"1999-01-01T00:00:00", 1999, 1, 1, 0, 0, 0},
    Written{"2024-02-29T23:59:59", 2024, 2, 29, 23, 59, 59},
    Written{"13.12.2026 09:05:07", 2026, 12, 13, 9, 5, 7},
    Written{"13.12.2026", 2026, 12, 13, 0, 0, 0},
    Written{"2026-12-13T09:05", 2026, 12, 13, 9, 5, 0},
    Written{" 2026-12-13 09:05:07 ", 2026, 12, 13, 9, 5, 7}));

// Written dates count their days as QDate does, across leap rules and on both sides of day 0.
TEST(DayCount, WrittenDatesCountTheDaysQDateCounts)
{
    const QDate dayZero(1899, 12, 30);
    for (const QDate &date : {QDate(1, 1, 1), QDate(1600, 2, 29), QDate(1899, 12, 29), dayZero,
                              QDate(1900, 2, 28), QDate(1900, 3, 1), QDate(2000, 2, 29),
                              QDate(2000, 3, 1), QDate(2100, 3, 1), QDate(2026, 12, 13),
                              QDate(9999, 12, 31)}) {
        const QString written = date.toString(u"dd.MM.yyyy"_s);
        SCOPED_TRACE(written.toStdString());
        EXPECT_EQ(DayCount::parse(written), double(dayZero.daysTo(date)));
        EXPECT_EQ(DayCount::parse(date.toString(u"yyyy-MM-ddT00:00:00"_s)), double(dayZero.daysTo(date)));
    }
}

TEST(DayCount, RefusesAFormWithAWrongPart)
{
    for (const char *text : {"2026-02-30T10:00:00", "2026-12-13T25:00:00", "2026-12-13T10:60:00",
                             "2026-12-13X10:00:00", "2026-1a-13T10:00:00", "31.02.2026 10:00:00", "29.02.1900",
                             "2100-02-29T00:00:00", "00.01.2026", "01.13.2026", "01.01.0000", ""})
    {
        EXPECT_FALSE(DayCount::parse(QString::fromLatin1(text)).has_value()) << text;
        EXPECT_FALSE(DayCount::parse(QLatin1StringView(text)).has_value()) << text;
    }
}

} // namespace
