// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/console/ConsoleValue.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ConsoleNumbers {

std::optional<double> parse(const QString &text, QChar decimalSeparator)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Digits, at most one separator, an optional exponent; nothing else. The C locale then
    // reads it once the separator is a dot.
    QString normal;
    normal.reserve(t.size());
    bool digits = false, separator = false, exponent = false;
    // Each character is checked in order. Only ASCII digits are taken. A sign may come only first
    // or right after the exponent letter. The separator may come once and never inside the
    // exponent. The exponent letter may come once and only after a digit. With ',' as separator,
    // "-1,5E3" becomes "-1.5e3" and reads as 1500, while "1,5,0" and "1e+-2" are refused.
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
            normal += c;
        } else if ((c == u'+' || c == u'-')
                   && (i == 0 || (exponent && (t.at(i - 1) == u'e' || t.at(i - 1) == u'E')))) {
            normal += c;
        } else if (c == decimalSeparator && !separator && !exponent) {
            separator = true;
            normal += u'.';
        } else if ((c == u'e' || c == u'E') && digits && !exponent) {
            exponent = true;
            // Clearing digits makes the exponent need digits of its own, so "2E" and "2E-" fail
            // the check after the loop.
            digits = false;
            normal += u'e';
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(normal, &ok);
    // A value too large for a double, such as "1e999", is refused by one of these two tests rather
    // than returned as infinity.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString format(double value, QChar decimalSeparator)
{
    if (value == 0)
        return u"0"_s;   // also for -0
    if (std::isnan(value))
        return u"NAN"_s;
    if (std::isinf(value))
        return value > 0 ? u"INF"_s : u"-INF"_s;
    // 'g' with 15 digits gives fixed form for ordinary magnitudes, so 123.456 stays "123.456".
    // Very large or small values get exponent form, which the block below rewrites.
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0) {
        // "1e+15" -> "1E15", "1.5e-05" -> "1.5E-5"
        QString mantissa = text.left(e);
        QString exp = text.mid(e + 1);
        const bool negative = exp.startsWith(u'-');
        if (exp.startsWith(u'+') || negative)
            exp.remove(0, 1);
        while (exp.size() > 1 && exp.startsWith(u'0'))
            exp.remove(0, 1);
        text = mantissa + u'E' + (negative ? u"-"_s : QString()) + exp;
    }
    // The separator is swapped last, after the exponent is rewritten, so with ',' the value
    // 1.5e-05 comes out as "1,5E-5".
    if (decimalSeparator != u'.')
        text.replace(u'.', decimalSeparator);
    return text;
}

} // namespace ConsoleNumbers
