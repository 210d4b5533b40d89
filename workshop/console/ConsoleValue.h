// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

#include <optional>

// A value of the console language: a number, a text, or empty. An empty value reads as the
// empty text and as the number 0.
struct ConsoleValue
{
    enum class Kind { Empty, Number, Text };

    Kind kind = Kind::Empty;
    double number = 0;
    QString text;

    static ConsoleValue ofNumber(double n) { return {Kind::Number, n, {}}; }
    static ConsoleValue ofText(QString t) { return {Kind::Text, 0, std::move(t)}; }
    bool isText() const { return kind == Kind::Text; }
    bool isEmpty() const { return kind == Kind::Empty; }
};

// Numbers as the language reads and writes them, with the given decimal separator.
namespace ConsoleNumbers {

// The whole text must be one number (spaces around it allowed): "12", "-1.5", "2E3".
std::optional<double> parse(const QString &text, QChar decimalSeparator);
// Up to 15 significant digits, no trailing zeros, exponent form ("1E15", "1E-5") only for
// very large or small values.
QString format(double value, QChar decimalSeparator);

} // namespace ConsoleNumbers
