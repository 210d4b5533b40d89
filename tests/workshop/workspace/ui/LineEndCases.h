// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/workspace/ui/TMyEdit.h"

#include <QByteArray>
#include <QTest>

#include <string>

// Files with every kind of line end, opened in an editor, edited by typing "X" and Enter at
// the very start, and saved: every line keeps its own end byte for byte and the typed line
// gets the file's main line end (LF for a file that has none, the default preference).
struct LineEndCase
{
    const char *name;
    QByteArray bytes;
    QByteArray typedEnd;
};

inline const LineEndCase LineEndCases[] = {
    {"lf", "<p>\n\tone\n\xD0\x9C\xD0\xB8\xD1\x80\n</p>\n", "\n"},
    {"crlf", "<p>\r\n\tone\r\n</p>\r\n", "\r\n"},
    {"cr", "<p>\r\tone\r</p>\r", "\r"},
    {"mixed", "a\r\nb\nc\r\nd\n\r", "\r\n"},   // a tie goes to the end met first
    {"noFinalLineEnd", "a\nb", "\n"},
    {"nulInside", QByteArray("a\0b\n\0c\n", 7), "\n"},
    {"empty", "", "\n"},
};

inline std::string lineEndCaseName(const LineEndCase &c)
{
    return c.name;
}

inline void typeXAndEnterAtStart(TMyEdit &editor)
{
    editor.setCursorPosition(0, 0);
    QTest::keyClicks(&editor, QStringLiteral("X"));
    QTest::keyClick(&editor, Qt::Key_Return);
}

inline QByteArray expectedAfterTyping(const LineEndCase &c)
{
    return "X" + c.typedEnd + c.bytes;
}
