// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Lets GoogleTest show texts as text in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Lists of texts (the walks of a window's texts compare them), one quoted text a line.
inline void PrintTo(const QStringList &texts, std::ostream *os)
{
    *os << '{';
    for (const QString &text : texts) {
        *os << "\n  ";
        PrintTo(text, os);
    }
    *os << (texts.isEmpty() ? "}" : "\n}");
}
