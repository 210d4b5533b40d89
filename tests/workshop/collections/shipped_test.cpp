// SPDX-License-Identifier: GPL-3.0-or-later
// The collections shipped in data/packages: they load with their strips, their hot keys
// are distinct and leave the workshop's own alone, and every component does what its tool
// tip says when run against a page in memory.
#include "workshop/collections/KeyText.h"
#include "workshop/collections/TAllCmd.h"

#include "platform/ScriptedAsker.h"
#include "tests/text/PrintQString.h"
#include "workshop/console/Masters.h"
#include "workshop/console/MemoryPage.h"
#include "workshop/console/RunConsole.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString shippedPackages()
{
    return qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/packages/"_s;
}

TAllCmd loadShipped()
{
    TAllCmd all(shippedPackages());
    if (all.LoadPackList() > 0)
        for (int i = 0; i < all.PackCount; ++i)
            all.LoadPack(all.GetPackFile(i));
    return all;
}

TEST(ShippedCollections, ListedInUseAndLoadedWithTheirPictures)
{
    TAllCmd all(shippedPackages());
    ASSERT_EQ(all.LoadPackList(), 3);
    EXPECT_EQ(all.PackNames, (QStringList{u"HTML"_s, u"Characters"_s, u"Wizards"_s}));
    for (int i = 0; i < all.PackCount; ++i) {
        EXPECT_TRUE(all.IsPackInUse(i));
        EXPECT_GT(all.LoadPack(all.GetPackFile(i)), 10) << all.GetPackFile(i).toStdString();
    }
    for (const TMyCmd &cmd : all.Commands) {
        if (!cmd.TrueButton)
            continue;
        EXPECT_TRUE(cmd.Glyph.kind == CmdGlyph::Kind::Strip || cmd.Glyph.kind == CmdGlyph::Kind::BuiltIn)
            << cmd.ShortName.toStdString();
        EXPECT_FALSE(cmd.LongName.isEmpty()) << cmd.ShortName.toStdString();
        EXPECT_FALSE(cmd.Macro.isEmpty()) << cmd.ShortName.toStdString();
    }
}

TEST(ShippedCollections, HotKeysAreDistinctAndFreeOfTheWorkshopShortcuts)
{
    const TAllCmd all = loadShipped();
    QSet<QKeyCombination> seen;
    int withKeys = 0;
    for (const TMyCmd &cmd : all.Commands) {
        if (!HasShortCut(cmd.HotKey))
            continue;
        ++withKeys;
        EXPECT_FALSE(IsWorkshopShortcut(cmd.HotKey)) << cmd.ShortName.toStdString();
        EXPECT_FALSE(seen.contains(cmd.HotKey)) << cmd.ShortName.toStdString();
        seen.insert(cmd.HotKey);
    }
    EXPECT_GT(withKeys, 15);
}

// Runs a macro against "before SEL after" with SEL selected, or against "ab" with the
// caret at its end; questions are answered Yes.
struct Outcome
{
    QString text;
    QStringList messages;
    bool stopped = false;
};

Outcome runMacro(const QString &macro, bool withSelection)
{
    ScriptedAsker asker;
    for (int i = 0; i < 4; ++i)
        asker.queueAnswer(AskAnswer::Yes);
    MemoryHost host(asker);
    MemoryPage &page = host.addPage(std::make_unique<MemoryPage>(
        withSelection ? u"before a<b after"_s : u"ab"_s));
    if (withSelection)
        page.select(7, 3);
    const MastersRegistry masters;
    ConsoleContext context{host, asker, &masters, {}, {}, QChar(u'.'), {}};
    const ConsoleRunResult result = RunConsole(macro, context);
    return {page.text(), asker.texts(), result.stopped};
}

TEST(ShippedCollections, EveryComponentDoesWhatItsToolTipSays)
{
    const TAllCmd all = loadShipped();
    const QRegularExpression around(u": (.+) and (.+) around the selection"_s);
    const QRegularExpression atCaret(u"(<[^>]*>|&[a-z]+;) at the caret"_s);
    const QRegularExpression holding(u": (<[A-Z]+)[^>]*>.* holding the selection"_s);
    int checked = 0;
    for (const TMyCmd &cmd : all.Commands) {
        if (!cmd.TrueButton)
            continue;
        SCOPED_TRACE(cmd.ShortName.toStdString() + " / " + cmd.Macro.toStdString());
        const Outcome selected = runMacro(cmd.Macro, true);
        const Outcome caret = runMacro(cmd.Macro, false);
        EXPECT_FALSE(selected.stopped);
        EXPECT_FALSE(caret.stopped);

        if (cmd.Macro.startsWith(u"masters ")) {
            // The colour dialogs are cancelled by the scripted Asker; the other wizards
            // say that they are not available yet.
            const QString word = cmd.Macro.mid(8);
            ASSERT_TRUE(MastersRegistry::words().contains(word));
            if (word != u"fontcolor" && word != u"color") {
                EXPECT_EQ(selected.messages, QStringList{MastersRegistry::notAvailableText(word)});
            }
            ++checked;
            continue;
        }
        EXPECT_TRUE(selected.messages.isEmpty()) << selected.messages.join(u'|').toStdString();
        if (const auto m = around.match(cmd.LongName); m.hasMatch()) {
            EXPECT_EQ(selected.text, u"before "_s + m.captured(1) + u"a<b"_s + m.captured(2) + u" after"_s);
        } else if (const auto m = atCaret.match(cmd.LongName); m.hasMatch()) {
            EXPECT_EQ(caret.text, u"ab"_s + m.captured(1));
        } else if (const auto m = holding.match(cmd.LongName); m.hasMatch()) {
            EXPECT_TRUE(selected.text.startsWith(u"before "_s + m.captured(1))) << selected.text.toStdString();
            EXPECT_TRUE(selected.text.contains(u">a<b"_s)) << selected.text.toStdString();
            EXPECT_TRUE(selected.text.endsWith(u"> after"_s)) << selected.text.toStdString();
        } else if (cmd.Macro == u"seltext symboltohtml") {
            EXPECT_EQ(selected.text, u"before a&lt;b after"_s);
        } else if (cmd.Macro == u"seltext htmltosymbol") {
            EXPECT_EQ(runMacro(cmd.Macro, false).text, u"ab"_s);
        } else {
            // Date and time: something is inserted at the caret.
            EXPECT_GT(caret.text.size(), 3) << caret.text.toStdString();
            EXPECT_TRUE(caret.text.startsWith(u"ab"_s));
        }
        ++checked;
    }
    EXPECT_GT(checked, 80);
}

} // namespace
