// SPDX-License-Identifier: GPL-3.0-or-later
// Path, URL, list, colour and date helpers of tarvoStr.
#include "text/tarvoStr.h"

#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

QString AddBackslash(const QString &path)
{
    // An empty path stays empty instead of becoming the root "/"; "dir" gives "dir/" and "dir/" is
    // returned as it is.
    return (path.isEmpty() || path.endsWith(u'/')) ? path : path + u'/';
}

QString RemoveBackslash(const QString &path)
{
    return path.endsWith(u'/') ? path.chopped(1) : path;
}

QString AddSlash(const QString &address)
{
    return (address.isEmpty() || address.endsWith(u'/')) ? address : address + u'/';
}

std::optional<QString> UrlSchemePrefix(const QString &address)
{
    const qsizetype slashes = address.indexOf(u"//"_s);
    if (slashes < 0)
        return std::nullopt;
    // Up to the second character after "//", then back to the last '/'.
    QString prefix = address.left(slashes + 4);
    while (!prefix.isEmpty() && !prefix.endsWith(u'/'))
        prefix.chop(1);
    return prefix;
}

QString StripUrlScheme(const QString &address)
{
    const qsizetype slashes = address.indexOf(u"//"_s);
    qsizetype start = slashes < 0 ? 0 : slashes + 2;
    while (start < address.size() && address.at(start) == u'/')
        ++start;
    return address.mid(start);
}

QString ExtWithoutDot(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A '.' followed later by a '/' belongs to a folder name, so "dir.d/file" gives an empty
    // extension; "file." also gives an empty one.
    if (dot < 0 || fileName.indexOf(u'/', dot) >= 0)
        return QString();
    return fileName.mid(dot + 1);
}

QString RemoveExt(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return fileName;
    // A name that starts with its only dot keeps that dot: ".htaccess" gives ".".
    return fileName.left(dot == 0 ? 1 : dot);
}

QString Unquote(const QString &text)
{
    QStringView view(text);
    // Each quote is checked on its own, so a lone `"` gives "" and `a"` gives "a".
    if (view.startsWith(u'"'))
        view = view.sliced(1);
    if (view.endsWith(u'"'))
        view.chop(1);
    return view.toString();
}

QStringList SplitText(const QString &text, const QString &delimiter)
{
    if (delimiter.isEmpty())
        return {text};
    // Empty pieces are kept, so "a,,b" split on "," gives three pieces.
    return text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString JoinText(const QStringList &list, const QString &delimiter) { return list.join(delimiter); }

QString ColorToHtml(int color)
{
    const auto c = quint32(color);
    const auto hex = [](quint32 byte) { return QString::number(byte & 0xFF, 16).rightJustified(2, u'0').toUpper(); };
    // The low byte becomes the first pair: 0x00FF8000 gives "#0080FF"; the top byte is ignored.
    return u'#' + hex(c) + hex(c >> 8) + hex(c >> 16);
}

namespace {

int hexDigit(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

int HtmlToColor(const QString &text)
{
    const QStringView digits = text.startsWith(u'#') ? QStringView(text).sliced(1) : QStringView(text);
    int color = 0;
    for (int pair = 0; pair < 3; ++pair) {
        // mid() returns a shorter part near the end, so only a missing pair gives 0; "#12345"
        // reads the pairs 12, 34 and 5 and gives 0x053412. Digits past the sixth are ignored.
        const QStringView part = digits.mid(pair * 2, 2);
        if (part.isEmpty())
            return 0;
        int value = 0;
        for (QChar ch : part) {
            const int digit = hexDigit(ch);
            if (digit < 0)
                return 0;
            value = value * 16 + digit;
        }
        // Pairs are stored low byte first: "#0080FF" gives 0xFF8000.
        color |= value << (8 * pair);
    }
    return color;
}

int BoolToInt(bool flag) { return flag ? 1 : 0; }

namespace {

constexpr qint64 MsecsPerDay = 86400000;

QDate dayZero() { return QDate(1899, 12, 30); }

} // namespace

QDate DaysToDate(double days)
{
    // std::trunc rounds toward zero, so -1.25 gives day -1, which is 1899-12-29.
    return std::isfinite(days) ? dayZero().addDays(qint64(std::trunc(days))) : QDate();
}

double DateToDays(const QDate &date, double timeOfDay)
{
    if (!date.isValid())
        return 0;
    const auto days = double(dayZero().daysTo(date));
    // Before day zero the fraction is subtracted, so that it still counts forward from midnight:
    // 1899-12-29 at 06:00 gives -1 - 0.25 = -1.25.
    return days >= 0 ? days + timeOfDay : days - timeOfDay;
}

double DateTimeToDays(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return 0;
    // Converting to local time first makes the count a local-time value, whatever the time zone of
    // `dateTime`.
    const QDateTime local = dateTime.toLocalTime();
    return DateToDays(local.date(), double(local.time().msecsSinceStartOfDay()) / MsecsPerDay);
}

QDateTime DaysToDateTime(double days)
{
    if (!std::isfinite(days))
        return QDateTime();
    // fabs makes the fraction of a negative count positive: -1.25 gives 0.25 of a day, 21600000
    // ms, which is 06:00.
    qint64 msecs = std::llround(std::fabs(days - std::trunc(days)) * MsecsPerDay);
    QDate date = DaysToDate(days);
    if (msecs >= MsecsPerDay) {
        // Rounding reached the next midnight (the time counts forward on both sides of 0).
        date = date.addDays(1);
        msecs = 0;
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

double FileDateOrMax(const QString &fileName)
{
    const QFileInfo info(fileName);
    // isFile() is false for folders as well as for missing paths, so a folder also gives
    // 2147483647.0.
    if (!info.isFile())
        return 2147483647.0;
    return DateTimeToDays(info.lastModified());
}
