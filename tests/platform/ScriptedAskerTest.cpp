// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScriptedAsker.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Queued answers are used in order by ask and confirm, and confirm treats No as false. Once the
// queue is empty, Ok-only questions get Ok, YesNo gets No, and any set with Cancel gets Cancel.
// Every question, error included, is recorded in shown.
TEST(ScriptedAsker, AnswersInQueueOrderThenDeclines)
{
    ScriptedAsker asker;
    asker.queueAnswer(AskAnswer::Yes);
    asker.queueAnswer(AskAnswer::No);
    EXPECT_EQ(asker.ask(AskIcon::Question, u"first"_s, AskButtons::YesNoCancel), AskAnswer::Yes);
    EXPECT_FALSE(asker.confirm(u"second"_s, u"Caption"_s));
    // The queue is empty: every question gets its negative answer.
    const struct
    {
        AskButtons buttons;
        AskAnswer answer;
    } cases[] = {
        {AskButtons::Ok, AskAnswer::Ok},
        {AskButtons::OkCancel, AskAnswer::Cancel},
        {AskButtons::YesNo, AskAnswer::No},
        {AskButtons::YesNoCancel, AskAnswer::Cancel},
        {AskButtons::YesCancel, AskAnswer::Cancel},
    };
    for (const auto &c : cases)
        EXPECT_EQ(asker.ask(AskIcon::Warning, u"later"_s, c.buttons), c.answer);
    asker.error(u"broken"_s);

    // 2 queued questions + 5 cases + 1 error = 8 entries.
    ASSERT_EQ(asker.shown.size(), 8);
    EXPECT_EQ(asker.texts().first(2), (QStringList{u"first"_s, u"second"_s}));
    EXPECT_EQ(asker.shown[1].caption, u"Caption"_s);
    // confirm is recorded as a Question with Yes and No buttons, keeping its caption.
    EXPECT_EQ(asker.shown[1].icon, AskIcon::Question);
    EXPECT_EQ(asker.shown[1].buttons, AskButtons::YesNo);
    EXPECT_EQ(asker.shown.last().icon, AskIcon::Error);
    EXPECT_EQ(asker.shown.last().buttons, AskButtons::Ok);
}

// Files, colors and texts have separate queues. chooseOpenFile and chooseFolder take both queued
// paths, so chooseSaveFile finds the queue empty and returns an empty string. A queued nullopt and
// an empty queue both give nullopt for text. Captions of the file, folder and text dialogs go to
// fileCaptions, the color dialog adds none, and none of these calls reach shown.
TEST(ScriptedAsker, ChoicesComeFromTheirQueuesAndCaptionsAreRecorded)
{
    ScriptedAsker asker;
    asker.queueFile(u"/tmp/a.html"_s);
    asker.queueFile(u"/tmp/folder"_s);
    asker.queueColor(0x00FF8000);
    asker.queueText(u"typed"_s);
    asker.queueText(std::nullopt);
    EXPECT_EQ(asker.chooseOpenFile(u"Open"_s, {}, {}), u"/tmp/a.html"_s);
    EXPECT_EQ(asker.chooseFolder(u"Folder"_s, {}), u"/tmp/folder"_s);
    EXPECT_EQ(asker.chooseSaveFile(u"Save"_s, {}, {}), QString());   // cancelled
    EXPECT_EQ(asker.chooseColor(0), std::optional<std::uint32_t>(0x00FF8000));
    EXPECT_EQ(asker.chooseColor(0), std::nullopt);
    EXPECT_EQ(asker.askText(u"Name"_s, u"?"_s, {}), std::optional<QString>(u"typed"_s));
    EXPECT_EQ(asker.askText(u"Again"_s, u"?"_s, {}), std::nullopt);
    EXPECT_EQ(asker.askText(u"Empty"_s, u"?"_s, {}), std::nullopt);
    EXPECT_EQ(asker.fileCaptions, (QStringList{u"Open"_s, u"Folder"_s, u"Save"_s, u"Name"_s,
                                               u"Again"_s, u"Empty"_s}));
    EXPECT_TRUE(asker.shown.isEmpty());
}

// ConsoleAsker has no queue and declines in the same way as an empty ScriptedAsker.
TEST(ConsoleAsker, DeclinesEveryQuestionAndChoice)
{
    ConsoleAsker asker;
    EXPECT_EQ(asker.ask(AskIcon::Question, u"Overwrite?"_s, AskButtons::YesNo), AskAnswer::No);
    EXPECT_EQ(asker.ask(AskIcon::Question, u"Save?"_s, AskButtons::YesNoCancel), AskAnswer::Cancel);
    EXPECT_EQ(asker.ask(AskIcon::Information, u"Done"_s, AskButtons::Ok), AskAnswer::Ok);
    EXPECT_EQ(asker.chooseOpenFile(u"Open"_s, {}, {}), QString());
    EXPECT_EQ(asker.chooseColor(1), std::nullopt);
}

} // namespace
