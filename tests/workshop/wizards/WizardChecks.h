// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

// Checks the builders' tests share: XML well-formedness of generated fragments and a small
// CSS reader that accepts only what a browser would take as written.
namespace WizardChecks {

inline ::testing::AssertionResult WellFormed(const QString &fragment)
{
    QXmlStreamReader xml(QStringLiteral("<fragment>") + fragment + QStringLiteral("</fragment>"));
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        return ::testing::AssertionFailure() << xml.errorString().toStdString() << " in: "
                                             << fragment.toStdString();
    return ::testing::AssertionSuccess();
}

// One value token of a declaration: a length, a number, a colour with '#', a keyword, a
// URL(...) or a font name.
inline bool validToken(const QString &token)
{
    static const QRegularExpression ok(QStringLiteral(
        "^(-?\\d+(em|pt|px|%)?|#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6})|[A-Za-z][A-Za-z-]*|"
        "URL\\([^()\\s]+\\))$"));
    return ok.match(token).hasMatch();
}

inline ::testing::AssertionResult ValidDeclarations(const QString &text)
{
    static const QRegularExpression piece(QStringLiteral("^([a-z-]+):\\s*(.+)$"));
    const QStringList pieces = text.split(QLatin1Char(';'));
    if (!pieces.last().trimmed().isEmpty())
        return ::testing::AssertionFailure() << "declaration without ';': " << text.toStdString();
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const auto m = piece.match(pieces[i].trimmed());
        if (!m.hasMatch())
            return ::testing::AssertionFailure() << "bad piece '" << pieces[i].toStdString() << "'";
        const QString property = m.captured(1);
        for (const QString &token : m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // font families may be any words
            if (property != QStringLiteral("font-family") && !validToken(token))
                return ::testing::AssertionFailure()
                       << "bad value '" << token.toStdString() << "' of " << property.toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

// Rules "selector { declarations }", one a line.
inline ::testing::AssertionResult ValidRules(const QString &text)
{
    static const QRegularExpression rule(
        QStringLiteral("^([A-Za-z][A-Za-z0-9]*)?([.#][A-Za-z_][A-Za-z0-9_-]*)? \\{ (.*) \\}$"));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const auto m = rule.match(line);
        if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
            return ::testing::AssertionFailure() << "bad rule '" << line.toStdString() << "'";
        auto declarations = ValidDeclarations(m.captured(3));
        if (!declarations)
            return declarations;
    }
    return ::testing::AssertionSuccess();
}

} // namespace WizardChecks
