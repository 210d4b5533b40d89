// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Finds a byte string in a buffer, optionally blind to the case of ASCII letters. It looks
// for the string's two rarest bytes many places at a time and compares the whole string
// only where both are found, so a rare string is found at memory speed.
class LiteralScan
{
public:
    LiteralScan() = default;
    LiteralScan(QByteArrayView needle, bool asciiCaseBlind);

    bool isEmpty() const { return m_needle.isEmpty(); }
    qsizetype size() const { return m_needle.size(); }
    // The offset of the first occurrence at `from` or later, or -1.
    qsizetype find(QByteArrayView haystack, qsizetype from = 0) const;

private:
    bool matchesAt(const char *at) const;
    qsizetype findWide(const char *data, qsizetype &at, qsizetype last) const;
    template<bool Folded>
    qsizetype findWideAs(const char *data, qsizetype &at, qsizetype last) const;
    template<bool Folded>
    qsizetype findWidestAs(const char *data, qsizetype &at, qsizetype last) const;

    QByteArray m_needle;   // lower-cased when case blind
    bool m_caseBlind = false;
    qsizetype m_first = 0;    // offsets of the two anchor bytes in the needle
    qsizetype m_second = 0;
};
