// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/PageText.h"
#include "workshop/workspace/TMessObj.h"
#include "workshop/workspace/TextToolCommands.h"

#include "platform/ScriptedAsker.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A page of plain text with a selection range; counts its undo steps.
class FakePage : public PageText
{
public:
    QString text;
    qsizetype selStart = 0, selEnd = 0;
    int steps = 0;
    bool modified = false;

    bool hasSelectedText() const override { return selEnd > selStart; }
    QString selectedText() const override { return text.mid(selStart, selEnd - selStart); }
    void selectAll() override { selStart = 0; selEnd = text.size(); }
    void replaceSelectedText(const QString &t) override
    {
        text.replace(selStart, selEnd - selStart, t);
        selEnd = selStart + t.size();
        ++steps;
        modified = true;
    }
    QString wholeText() const override { return text; }
    void replaceWholeText(const QString &t) override
    {
        text = t;
        ++steps;
        modified = true;
    }
};

const TextToolCommands::Command &command(const char16_t *word)
{
    const auto *found = TextToolCommands::byConsoleWord(QString::fromUtf16(word));
    EXPECT_NE(found, nullptr);
    return *found;
}

TEST(TextTools, SelectionIsTransformedAsOneStep)
{
    FakePage page;
    page.text = u"abc def ghi"_s;
    page.selStart = 4;
    page.selEnd = 7;
    ScriptedAsker asker;
    EXPECT_TRUE(TextToolCommands::run(command(u"toupper"), &page, asker));
    EXPECT_EQ(page.text, u"abc DEF ghi"_s);
    EXPECT_EQ(page.steps, 1);
    EXPECT_TRUE(asker.shown.isEmpty());
}

TEST(TextTools, NothingSelectedAsksAndYesTakesWholeDocument)
{
    FakePage page;
    page.text = u"<B>Hello</B>"_s;
    ScriptedAsker asker;
    asker.queueAnswer(AskAnswer::Yes);
    EXPECT_TRUE(TextToolCommands::run(command(u"striphtml"), &page, asker));
    EXPECT_EQ(page.text, u"Hello"_s);
    EXPECT_EQ(page.steps, 1);
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_EQ(asker.shown[0].text, TextToolCommands::NothingSelectedQuestion);
    EXPECT_EQ(asker.shown[0].buttons, AskButtons::YesCancel);
}

TEST(TextTools, CancelChangesNothing)
{
    for (const char16_t *word : {u"tolower", u"cpconvwink8r"}) {
        FakePage page;
        page.text = u"ABC Привет"_s;
        ScriptedAsker asker;
        asker.queueAnswer(AskAnswer::Cancel);
        EXPECT_FALSE(TextToolCommands::run(command(word), &page, asker));
        EXPECT_EQ(page.text, u"ABC Привет"_s);
        EXPECT_EQ(page.steps, 0);
        EXPECT_FALSE(page.modified);
    }
}

TEST(TextTools, CharsetConversionOfWholeTextMarksModifiedWithoutCyrillic)
{
    FakePage page;
    page.text = u"plain latin"_s;
    ScriptedAsker asker;
    asker.queueAnswer(AskAnswer::Yes);
    EXPECT_TRUE(TextToolCommands::run(command(u"cpconvwink8r"), &page, asker));
    EXPECT_EQ(page.text, u"plain latin"_s);
    EXPECT_TRUE(page.modified);
    EXPECT_EQ(page.steps, 1);
}

TEST(TextTools, ConversionsAreInverse)
{
    for (const auto &[to, from] : {std::pair{u"cpconvwink8r", u"cpconvk8rwin"},
                                   std::pair{u"cpconvwin866", u"cpconv866win"},
                                   std::pair{u"cpconvwiniso", u"cpconvisowin"},
                                   std::pair{u"cpconvwinmac", u"cpconvmacwin"},
                                   std::pair{u"cpconvwink8u", u"cpconvk8uwin"}}) {
        const QString text = u"Съешь же ещё этих мягких булок"_s;
        const QString there = command(to).transform(text);
        EXPECT_NE(there, text) << QString::fromUtf16(to).toStdString();
        EXPECT_EQ(command(from).transform(there), text) << QString::fromUtf16(to).toStdString();
    }
}

TEST(TextTools, KeyboardLayoutConvertsOnlySelection)
{
    FakePage page;
    page.text = u"keep ghbdtn keep"_s;
    page.selStart = 5;
    page.selEnd = 11;
    ScriptedAsker asker;
    EXPECT_TRUE(TextToolCommands::run(command(u"lattorus"), &page, asker));
    EXPECT_EQ(page.text, u"keep привет keep"_s);
}

TEST(TextTools, NoPageDoesNothing)
{
    ScriptedAsker asker;
    for (const auto &c : TextToolCommands::textTools())
        EXPECT_FALSE(TextToolCommands::run(c, nullptr, asker));
    for (const auto &c : TextToolCommands::charsetConversions())
        EXPECT_FALSE(TextToolCommands::run(c, nullptr, asker));
    EXPECT_TRUE(asker.shown.isEmpty());
}

TEST(Messages, AddClearAndTargets)
{
    TMessagesModel model;
    model.AddMessage(u"Project save - Ok."_s);
    TMessObj place;
    place.Line = 3;
    place.Col = 7;
    place.UnitIndex = 2;
    place.RootIndex = 0;
    model.AddMessage(u"found"_s, place);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_FALSE(model.target(0).has_value());
    ASSERT_TRUE(model.target(1).has_value());
    EXPECT_EQ(model.target(1)->Line, 3);
    EXPECT_EQ(model.data(model.index(1), Qt::DisplayRole).toString(), u"found"_s);
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.target(1).has_value());
}

} // namespace
