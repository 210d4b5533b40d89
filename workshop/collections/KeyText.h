// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QString>

// Key combinations as collections store them: "Shift+", "Ctrl+", "Alt+" (each present or
// not, in that order) and the key's name: A-Z, 0-9, F1-F24, BkSp, Tab, Esc, Enter, Space,
// PgUp, PgDn, End, Home, Left, Up, Right, Down, Ins, Del, or a printable character such
// as "/" for other keys. Writer and reader use the same names, so every combination reads
// back as written. An empty combination (key 0) is "no hot key".
QString ShortCutToText(QKeyCombination shortcut);
// Empty or unrecognised text gives the empty combination.
QKeyCombination TextToShortCut(const QString &text);

// The empty combination QKeyCombination() (Qt::Key_unknown) means "no hot key".
inline bool HasShortCut(QKeyCombination shortcut)
{
    return shortcut != QKeyCombination() && shortcut.key() != Qt::Key(0);
}

// The workshop's own menu shortcuts (New, Open, Save, Copy, Find, F10, Alt+1 ...), which
// a component's hot key must not take over.
bool IsWorkshopShortcut(QKeyCombination shortcut);
