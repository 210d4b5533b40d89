// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/console/TextTools.h"
#include "workshop/workspace/TMessObj.h"
#include "workshop/workspace/TextToolCommands.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every menu item runs a text tool the console knows, and no two items share a name or a
// word.
TEST(TextTools, MenuItemsRunTheConsolesTools)
{
    // Sets collapse duplicates, so sizes of 23 against 13 plus 10 commands show that every name
    // and every word is distinct.
    QSet<QString> names, words;
    for (const auto *list : {&TextToolCommands::textTools(), &TextToolCommands::charsetConversions()}) {
        for (const auto &command : *list) {
            // consoleWord and objectName are UTF-16 strings and are converted before use.
            const QString word = QString::fromUtf16(command.consoleWord);
            // Every word must be recognised by the console's own command check.
            EXPECT_TRUE(TextTools::isCommand(word)) << word.toStdString();
            names.insert(QString::fromUtf16(command.objectName));
            words.insert(word);
        }
    }
    EXPECT_EQ(TextToolCommands::textTools().size(), 13);
    EXPECT_EQ(TextToolCommands::charsetConversions().size(), 10);
    EXPECT_EQ(names.size(), 23);
    EXPECT_EQ(words.size(), 23);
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
    // A message added with a place gets a target; one added with text alone has none.
    model.AddMessage(u"found"_s, place);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_FALSE(model.target(0).has_value());
    ASSERT_TRUE(model.target(1).has_value());
    EXPECT_EQ(model.target(1)->Line, 3);
    EXPECT_EQ(model.data(model.index(1), Qt::DisplayRole).toString(), u"found"_s);
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    // After Clear the model is empty, and asking for the target of a row that no longer exists
    // gives an empty result.
    EXPECT_FALSE(model.target(1).has_value());
}

} // namespace
