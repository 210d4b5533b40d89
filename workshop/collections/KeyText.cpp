// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/collections/KeyText.h"

using namespace Qt::StringLiterals;

namespace {

// One entry of the two-way table between a Qt key and its stored name.
struct NamedKey
{
    Qt::Key key;
    const char16_t *name;
};

// The same table serves writing and reading, so every name here reads back to its key; Key_Enter
// is not in it and reads back as Key_Return.
constexpr NamedKey NamedKeys[] = {
    {Qt::Key_Backspace, u"BkSp"}, {Qt::Key_Tab, u"Tab"},       {Qt::Key_Escape, u"Esc"},
    {Qt::Key_Return, u"Enter"},   {Qt::Key_Space, u"Space"},   {Qt::Key_PageUp, u"PgUp"},
    {Qt::Key_PageDown, u"PgDn"},  {Qt::Key_End, u"End"},       {Qt::Key_Home, u"Home"},
    {Qt::Key_Left, u"Left"},      {Qt::Key_Up, u"Up"},         {Qt::Key_Right, u"Right"},
    {Qt::Key_Down, u"Down"},      {Qt::Key_Insert, u"Ins"},    {Qt::Key_Delete, u"Del"},
};

QString keyName(int key)
{
    // Qt's codes for A-Z and 0-9 are their ASCII characters, so Key_A gives "A".
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return QString(QChar(key));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return u"F"_s + QString::number(key - Qt::Key_F1 + 1);
    if (key == Qt::Key_Enter)
        return u"Enter"_s;
    for (const NamedKey &named : NamedKeys)
        if (named.key == key)
            return QString::fromUtf16(named.name);
    // Other printable keys by their character: Qt's codes of the ASCII signs are the
    // characters themselves.
    if (key > 0x20 && key < 0x7F)
        return QString(QChar(key));
    // An empty name means the key cannot be stored; ShortCutToText then gives empty text whatever
    // the modifiers.
    return {};
}

int keyOfName(const QString &name)
{
    // One character is upper-cased, so "a" reads as Key_A and a single "F" as the letter F; a
    // character outside 0x21..0x7E gives 0.
    if (name.size() == 1) {
        const QChar c = name.at(0).toUpper();
        if (c.unicode() > 0x20 && c.unicode() < 0x7F)
            return c.unicode();
        return 0;
    }
    // "F12" gives 12 and so Key_F1 + 11; "F25" or "Fx" fall through to the name table, where they
    // match nothing.
    if (name.size() >= 2 && name.at(0).toUpper() == u'F') {
        bool ok = false;
        const int n = name.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 24)
            return Qt::Key_F1 + n - 1;
    }
    for (const NamedKey &named : NamedKeys)
        if (name.compare(QStringView(named.name), Qt::CaseInsensitive) == 0)
            return named.key;
    // 0 marks the name as unrecognised.
    return 0;
}

} // namespace

QString ShortCutToText(QKeyCombination shortcut)
{
    const QString name = keyName(shortcut.key());
    if (name.isEmpty())
        return {};
    const Qt::KeyboardModifiers mods = shortcut.keyboardModifiers();
    QString text;
    // Modifiers are written in the fixed order Shift, Ctrl, Alt; any other modifier bit is not
    // written and does not read back.
    if (mods & Qt::ShiftModifier)
        text += u"Shift+"_s;
    if (mods & Qt::ControlModifier)
        text += u"Ctrl+"_s;
    if (mods & Qt::AltModifier)
        text += u"Alt+"_s;
    return text + name;
}

QKeyCombination TextToShortCut(const QString &text)
{
    Qt::KeyboardModifiers mods;
    QStringView rest(text);
    const struct
    {
        const char16_t *prefix;
        Qt::KeyboardModifier modifier;
    } prefixes[] = {{u"Shift+", Qt::ShiftModifier},
                    {u"Ctrl+", Qt::ControlModifier},
                    {u"Alt+", Qt::AltModifier}};
    // Modifiers in any order are accepted; "Ctrl++" names the plus key.
    for (bool found = true; found && rest.size() > 1;) {
        found = false;
        for (const auto &p : prefixes) {
            const QStringView prefix(p.prefix);
            if (rest.size() > prefix.size() && rest.startsWith(prefix, Qt::CaseInsensitive)) {
                mods |= p.modifier;
                rest = rest.mid(prefix.size());
                found = true;
            }
        }
    }
    const int key = keyOfName(rest.toString());
    if (key == 0)
        return {};
    // Modifiers repeated in the text are simply set again.
    return QKeyCombination(mods, Qt::Key(key));
}

bool IsWorkshopShortcut(QKeyCombination shortcut)
{
    // Checked by a linear scan; modifiers are part of each entry, so Ctrl+N and Ctrl+Shift+N are
    // told apart.
    static const QKeyCombination taken[] = {
        Qt::CTRL | Qt::Key_N,  Qt::CTRL | Qt::SHIFT | Qt::Key_N, Qt::CTRL | Qt::Key_S,
        Qt::CTRL | Qt::SHIFT | Qt::Key_S, Qt::CTRL | Qt::Key_F4, Qt::CTRL | Qt::Key_O,
        Qt::CTRL | Qt::SHIFT | Qt::Key_O, Qt::ALT | Qt::Key_F4, Qt::CTRL | Qt::Key_Z,
        Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_V,
        Qt::SHIFT | Qt::Key_Insert, Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_A,
        Qt::CTRL | Qt::Key_F, QKeyCombination(Qt::Key_F7), QKeyCombination(Qt::Key_F10),
        Qt::ALT | Qt::Key_1, Qt::ALT | Qt::Key_2, Qt::ALT | Qt::Key_3, Qt::ALT | Qt::Key_4,
        Qt::ALT | Qt::Key_F1, Qt::CTRL | Qt::Key_F1};
    for (const QKeyCombination &k : taken)
        if (k == shortcut)
            return true;
    return false;
}
