// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/project/DayCount.h"

#include "text/tarvoStr.h"

#include <QDateTime>

#include <cmath>

using namespace Qt::StringLiterals;

// A project of 5000 files holds 15000 date-times: the common forms are read and written
// by hand, without QDateTime's format parser.

namespace {

const QDate &dayZero()
{
    static const QDate day(1899, 12, 30);
    return day;
}

constexpr qint64 SecondsPerDay = 86400;

struct Split
{
    QDate date;
    int seconds = 0;   // of the day
};

// Whole seconds, cut (never rounded up: a written time never lies ahead of the real one);
// the fraction counts forward from midnight on both sides of 0. The small allowance keeps a
// time read from text, which the day count holds a hair below its second, on its second.
std::optional<Split> split(TDateTime days)
{
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6)
        return std::nullopt;
    qint64 whole = qint64(std::trunc(days));
    qint64 seconds = qint64(std::floor(std::fabs(days - double(whole)) * SecondsPerDay + 1e-4));
    if (seconds >= SecondsPerDay) {
        ++whole;
        seconds = 0;
    }
    return Split{dayZero().addDays(whole), int(seconds)};
}

TDateTime join(qint64 days, int seconds)
{
    const double fraction = double(seconds) / SecondsPerDay;
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

TDateTime join(const QDate &date, int seconds) { return join(dayZero().daysTo(date), seconds); }

// The days from 1899-12-30 to a valid date of years 1 to 9999 in the Gregorian calendar,
// counted without QDate's calendar look-ups (a project load reads thousands of dates).
qint64 daysFromZero(int year, int month, int day)
{
    constexpr qint64 DaysFromZeroTo1970 = 25569;
    // Years that begin in March, so that the leap day comes last.
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return qint64(era) * 146097 + dayOfEra - 719468 + DaysFromZeroTo1970;
}

// A date written with digits only (year 0 and the negative "no digits" refused): a real day
// of the Gregorian calendar, as QDate::isValid has it.
std::optional<qint64> writtenDay(int year, int month, int day)
{
    static constexpr int MonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return std::nullopt;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (day > MonthDays[month - 1] + (month == 2 && leap ? 1 : 0))
        return std::nullopt;
    return daysFromZero(year, month, day);
}

void put2(QString &out, int value)
{
    out += QChar(u'0' + value / 10);
    out += QChar(u'0' + value % 10);
}

void putDate(QString &out, const QDate &date)
{
    put2(out, date.day());
    out += u'.';
    put2(out, date.month());
    out += u'.';
    const int year = date.year();
    if (year < 1000 || year > 9999) {
        out += QString::number(year);
        return;
    }
    put2(out, year / 100);
    put2(out, year % 100);
}

void putTime(QString &out, int seconds)
{
    put2(out, seconds / 3600);
    out += u':';
    put2(out, seconds / 60 % 60);
    out += u':';
    put2(out, seconds % 60);
}

// The readers below take a QStringView or, for lines known to be ASCII, a QLatin1StringView.
template <typename View>
char16_t charAt(View text, qsizetype i)
{
    return QChar(text[i]).unicode();
}

// Digits at [from, from + count), or -1.
template <typename View>
int digits(View text, qsizetype from, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = charAt(text, from + i);
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "hh:mm:ss" at `from` as seconds of the day, or -1.
template <typename View>
int timeAt(View text, qsizetype from)
{
    if (charAt(text, from + 2) != u':' || charAt(text, from + 5) != u':')
        return -1;
    const int h = digits(text, from, 2), m = digits(text, from + 3, 2), s = digits(text, from + 6, 2);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return -1;
    return h * 3600 + m * 60 + s;
}

// "yyyy-MM-ddThh:mm:ss", as formatIso writes it: read without a time zone look-up, which
// costs a file look each time (the sent marks hold thousands).
template <typename View>
std::optional<TDateTime> parseIso(View text)
{
    if (text.size() != 19 || charAt(text, 4) != u'-' || charAt(text, 7) != u'-' || charAt(text, 10) != u'T')
        return std::nullopt;
    const std::optional<qint64> date = writtenDay(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    const int seconds = timeAt(text, 11);
    if (!date || seconds < 0)
        return std::nullopt;
    return join(*date, seconds);
}

// "dd.MM.yyyy" or "dd.MM.yyyy hh:mm:ss".
template <typename View>
std::optional<TDateTime> parseCommon(View text)
{
    if (text.size() != 10 && text.size() != 19)
        return std::nullopt;
    if (charAt(text, 2) != u'.' || charAt(text, 5) != u'.')
        return std::nullopt;
    const std::optional<qint64> date = writtenDay(digits(text, 6, 4), digits(text, 3, 2), digits(text, 0, 2));
    if (!date)
        return std::nullopt;
    int seconds = 0;
    if (text.size() == 19) {
        if (charAt(text, 10) != u' ')
            return std::nullopt;
        seconds = timeAt(text, 11);
        if (seconds < 0)
            return std::nullopt;
    }
    return join(*date, seconds);
}

// The other forms, read by QDateTime's parser.
std::optional<TDateTime> parseOther(const QString &candidate)
{
    static const QString formats[] = {
        u"dd.MM.yyyy hh:mm"_s,    u"d.M.yyyy H:mm:ss"_s,    u"d.M.yyyy"_s,
        u"yyyy-MM-ddTHH:mm:ss"_s, u"yyyy-MM-ddTHH:mm"_s,    u"yyyy-MM-dd HH:mm:ss"_s,
        u"yyyy-MM-dd HH:mm"_s,    u"yyyy-MM-dd"_s,
    };
    for (const QString &format : formats) {
        const QDateTime parsed = QDateTime::fromString(candidate, format);
        if (parsed.isValid())
            return join(parsed.date(), parsed.time().msecsSinceStartOfDay() / 1000);
    }
    // ISO 8601 with fractions or an offset: the local time it names.
    const QDateTime iso = QDateTime::fromString(candidate, Qt::ISODateWithMs);
    if (iso.isValid())
        return DayCount::fromDateTime(iso);
    return std::nullopt;
}

template <typename View>
std::optional<TDateTime> parseTrimmed(View trimmed)
{
    if (std::optional<TDateTime> iso = parseIso(trimmed))
        return iso;
    if (std::optional<TDateTime> common = parseCommon(trimmed))
        return common;
    if (trimmed.isEmpty() || trimmed.size() > 40)
        return std::nullopt;
    return parseOther(trimmed.toString());
}

} // namespace

namespace DayCount {

TDateTime now() { return fromDateTime(QDateTime::currentDateTime()); }

TDateTime fromDateTime(const QDateTime &dateTime) { return DateTimeToDays(dateTime); }

QDateTime toDateTime(TDateTime days)
{
    const std::optional<Split> parts = split(days);
    if (!parts)
        return {};
    return QDateTime(parts->date, QTime(0, 0).addSecs(parts->seconds));
}

QString formatDate(TDateTime days)
{
    QString out;
    if (const std::optional<Split> parts = split(days))
        putDate(out, parts->date);
    return out;
}

QString formatDateTime(TDateTime days)
{
    QString out;
    out.reserve(19);
    if (const std::optional<Split> parts = split(days)) {
        putDate(out, parts->date);
        out += u' ';
        putTime(out, parts->seconds);
    }
    return out;
}

QString formatIso(TDateTime days)
{
    const std::optional<Split> parts = split(days);
    if (!parts || parts->date.year() < 1000 || parts->date.year() > 9999)
        return toDateTime(days).toString(u"yyyy-MM-ddTHH:mm:ss"_s);
    QString out;
    out.reserve(19);
    const int year = parts->date.year();
    put2(out, year / 100);
    put2(out, year % 100);
    out += u'-';
    put2(out, parts->date.month());
    out += u'-';
    put2(out, parts->date.day());
    out += u'T';
    putTime(out, parts->seconds);
    return out;
}

std::optional<TDateTime> parse(QStringView text) { return parseTrimmed(text.trimmed()); }

std::optional<TDateTime> parse(QLatin1StringView ascii) { return parseTrimmed(ascii.trimmed()); }

} // namespace DayCount
