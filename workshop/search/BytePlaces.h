// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <utility>
#include <vector>

// Line and column (from 1) of byte offsets in UTF-8 text whose lines end in CR LF, LF or
// CR. Columns count characters.
class BytePlaces
{
public:
    explicit BytePlaces(QByteArrayView text);
    std::pair<int, int> place(qsizetype offset) const;

private:
    QByteArrayView m_text;
    std::vector<qsizetype> m_starts;
};
