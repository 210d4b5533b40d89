// SPDX-License-Identifier: GPL-3.0-or-later
// Key-combination texts: every combination written reads back as it was.
#include "workshop/collections/KeyText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct KeyCase
{
    const char16_t *text;
    QKeyCombination key;
};

TEST(KeyText, WritesAndReadsTheSameNames)
{
    const KeyCase cases[] = {
        {u"Ctrl+B", Qt::CTRL | Qt::Key_B},
        {u"Shift+Ctrl+Alt+F12", Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_F12},
        {u"Alt+Del", Qt::ALT | Qt::Key_Delete},
        {u"Ctrl+PgUp", Qt::CTRL | Qt::Key_PageUp},
        {u"Shift+PgDn", Qt::SHIFT | Qt::Key_PageDown},
        {u"BkSp", QKeyCombination(Qt::Key_Backspace)},
        {u"Shift+Space", Qt::SHIFT | Qt::Key_Space},
        {u"Ctrl+Enter", Qt::CTRL | Qt::Key_Return},
        {u"Alt+Esc", Qt::ALT | Qt::Key_Escape},
        {u"Ctrl+Ins", Qt::CTRL | Qt::Key_Insert},
        {u"F24", QKeyCombination(Qt::Key_F24)},
        {u"Ctrl+0", Qt::CTRL | Qt::Key_0},
        {u"Ctrl+/", Qt::CTRL | Qt::Key_Slash},
        {u"Ctrl+Shift+Home", Qt::SHIFT | Qt::CTRL | Qt::Key_Home},   // read in any order
    };
    for (const KeyCase &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(TextToShortCut(text), c.key);
        EXPECT_EQ(TextToShortCut(ShortCutToText(c.key)), c.key);
    }
    EXPECT_EQ(ShortCutToText(Qt::SHIFT | Qt::CTRL | Qt::Key_Home), u"Shift+Ctrl+Home"_s);
}

TEST(KeyText, EveryNamedKeyRoundTrips)
{
    for (const char16_t *name : {u"BkSp", u"Tab", u"Esc", u"Enter", u"Space", u"PgUp", u"PgDn",
                                 u"End", u"Home", u"Left", u"Up", u"Right", u"Down", u"Ins",
                                 u"Del", u"F1", u"A", u"Z", u"9"}) {
        const QString text = u"Alt+"_s + QString::fromUtf16(name);
        EXPECT_EQ(ShortCutToText(TextToShortCut(text)), text);
    }
}

TEST(KeyText, EmptyOrUnknownTextIsNoHotKey)
{
    for (const QString &text : {QString(), u"Ctrl+"_s, u"Ctrl+Banana"_s, u"F25"_s, u"Hyper+A"_s})
        EXPECT_EQ(TextToShortCut(text), QKeyCombination()) << text.toStdString();
    EXPECT_EQ(ShortCutToText(QKeyCombination()), QString());
}

TEST(KeyText, WorkshopShortcutsAreKnown)
{
    EXPECT_TRUE(IsWorkshopShortcut(Qt::CTRL | Qt::Key_S));
    EXPECT_TRUE(IsWorkshopShortcut(QKeyCombination(Qt::Key_F7)));
    EXPECT_TRUE(IsWorkshopShortcut(Qt::ALT | Qt::Key_2));
    EXPECT_FALSE(IsWorkshopShortcut(Qt::CTRL | Qt::ALT | Qt::Key_B));
}

} // namespace
