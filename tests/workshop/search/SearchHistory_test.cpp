// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"
#include "workshop/search/SearchHistory.h"

#include "tests/text/PrintQString.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Twenty adds fill the history, and re-adding "text 5" leaves it as it is. Adding "text 21" evicts
// "text 1". "Text 21" and the empty string are then two more distinct entries that evict "text 2"
// and "text 3". That leaves "text 4" first, with the two newest entries at indexes 18 and 19.
TEST(SearchHistory, KeepsTwentyDistinctEntriesOldestFirst)
{
    SearchHistory history;
    for (int i = 1; i <= 20; ++i)
        history.add(u"text %1"_s.arg(i));
    history.add(u"text 5"_s);                 // already there: nothing changes
    EXPECT_EQ(history.entries().size(), 20);
    EXPECT_EQ(history.entries().first(), u"text 1"_s);
    history.add(u"text 21"_s);                // the 21st drops the oldest
    EXPECT_EQ(history.entries().size(), 20);
    EXPECT_EQ(history.entries().first(), u"text 2"_s);
    EXPECT_EQ(history.entries().last(), u"text 21"_s);
    history.add(u"Text 21"_s);                // exactly that text: case counts
    history.add(QString());                   // an empty text is remembered too
    EXPECT_EQ(history.entries().mid(18), (QStringList{u"Text 21"_s, QString()}));
    EXPECT_EQ(history.entries().first(), u"text 4"_s);
}

// Loading a path that does not exist gives an empty history. Saving writes every entry followed by
// CR LF, empty entries included, and reading it back gives the same list.
TEST(SearchHistory, RoundTripsThroughItsFileInTheUsersStateFolder)
{
    EXPECT_EQ(SearchHistory::findFile(), UserStateDir() + u"lastfind.dat"_s);
    EXPECT_EQ(SearchHistory::replaceFile(), UserStateDir() + u"lastreplace.dat"_s);
    EXPECT_FALSE(SearchHistory::findFile().startsWith(ProgramDir()));
    const QString file = TestSupport::freshDir(u"history"_s) + u"init/lastfind.dat"_s;
    SearchHistory history;
    history.load(file);                       // missing: empty
    EXPECT_TRUE(history.entries().isEmpty());
    history.add(u"первый"_s);
    history.add(QString());
    history.add(u"third"_s);
    ASSERT_TRUE(history.save(file).ok());
    EXPECT_EQ(TestSupport::readAll(file), "первый\r\n\r\nthird\r\n"_ba);
    SearchHistory again;
    again.load(file);
    EXPECT_EQ(again.entries(), history.entries());

    // A 25-line file with LF ends loads as its last twenty lines, line5 to line24. So a load keeps
    // the newest entries, the same cap applies, and plain LF ends are read too.
    QByteArray longFile;
    for (int i = 0; i < 25; ++i)
        longFile += "line" + QByteArray::number(i) + "\n";
    TestSupport::writeAll(file, longFile);
    again.load(file);
    EXPECT_EQ(again.entries().size(), 20);
    EXPECT_EQ(again.entries().first(), u"line5"_s);
}
