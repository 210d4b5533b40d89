// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/text/PrintQString.h"

#include <QString>

#include <ostream>

// One row of a table of text functions: the function's name for failure messages, the
// function, its input and the text it must give.
struct StringCase
{
    const char *function;
    QString (*apply)(const QString &);
    const char16_t *input;
    const char16_t *expected;
};

inline void PrintTo(const StringCase &c, std::ostream *os)
{
    *os << c.function << " of \"" << QString::fromUtf16(c.input).toStdString() << '"';
}
