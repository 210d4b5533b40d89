// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/sysprocs.h"

#include "platform/ProgramDir.h"
#include "platform/TextFile.h"
#include "text/tarvoStr.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

double FileSizeIn(const QString &fileName, int unit)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable())
        return 0;
    // The unit is clamped to 0..3, so 5 acts as gigabytes and -1 as bytes; 1536 bytes in unit 1
    // gives 1.5.
    return double(info.size()) / std::pow(1024.0, qBound(0, unit, 3));
}

namespace {

// At most 4 significant digits, trailing zeros dropped, no group separators; large values
// in the compact exponent form "1.235E4". At most 7 characters. The decimal sign is the one of
// the run's language ("1.5" in English, "1,5" in Russian).
QString shortNumber(double value)
{
    // A default-constructed QLocale uses the application's default locale, which is where the
    // decimal sign comes from.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'g', 4);
    const qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e >= 0) {
        const QString mantissa = text.left(e);
        // 'g' writes exponents such as "e+04"; toInt reads "+04" as 4, so 12345 becomes "1.235" +
        // "E" + "4".
        const int exponent = QStringView(text).sliced(e + 1).toInt();
        text = mantissa + u'E' + QString::number(exponent);
    }
    return text.left(7);
}

struct Scaled
{
    double value;
    QString unit;
};

Scaled scaled(qint64 size)
{
    constexpr double Kb = 1024.0;
    // Binary thresholds: 5000000 bytes is at least 2^20 but below 2^30, so it becomes 4.768 in Mb.
    if (size >= qint64(1) << 30)
        return {double(size) / (Kb * Kb * Kb), u"Gb"_s};
    if (size >= qint64(1) << 20)
        return {double(size) / (Kb * Kb), u"Mb"_s};
    return {double(size) / Kb, u"kb"_s};
}

} // namespace

QString SizeText(bool noParentheses, qint64 size)
{
    // Sizes under one kilobyte give nothing, so no " (0.5kb)"-style text appears for them.
    if (size < 1024)
        return QString();
    const Scaled s = scaled(size);
    const QString text = shortNumber(s.value) + s.unit;
    return noParentheses ? text : u" ("_s + text + u')';
}

QString SizeText(qint64 size)
{
    const Scaled s = scaled(size);
    // No lower limit here, so 512 bytes gives " (0.5kb)".
    return u" ("_s + shortNumber(s.value) + s.unit + u')';
}

QString ReadSampleText()
{
    const Result<QStringList> lines = TextFile::readSuiteLines(ProgramDirFile(u"templates/forsample.txt"_s));
    // A failed read gives an empty string rather than an error.
    return lines ? lines->join(QString()) : QString();
}

double AddYears(int years, double dateTime)
{
    // A non-finite count would give an invalid date and then 0, so it is returned unchanged
    // instead.
    if (!std::isfinite(dateTime))
        return dateTime;
    // The fraction is passed as a positive time of day, as DateToDays expects; 36526.5 (2000-01-01
    // 12:00) plus one year gives 36892.5.
    return DateToDays(DaysToDate(dateTime).addYears(years), std::fabs(dateTime - std::trunc(dateTime)));
}

double FixCenturyDate(double dateTime)
{
    // An invalid date reports year 0, so a non-finite count is never moved; 2075 becomes 1975.
    return DaysToDate(dateTime).year() > 2050 ? AddYears(-100, dateTime) : dateTime;
}
