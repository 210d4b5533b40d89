// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/RecordSearch.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Inner fields run Login, Password, URL, Email, Person, Comments. SearchFields ticks, in order,
// Title, Login, URL, Email, Person, Comments; its default ticks the title only.
const RecordList Records{
    {u"Bank"_s, {u"anna"_s, u"x"_s, u"https://bank.example/"_s, u"a@bank.example"_s, u"Anna"_s, u"card"_s}},
    {u"Mail"_s, {u"bob"_s, u"x"_s, u"https://mail.example/"_s, u"bob@mail.example"_s, u"Bob"_s, u"BANK notes"_s}},
    {u"Forum"_s, {u"carl"_s, u"x"_s, {}, {}, u"Banksy"_s, {}}},
    {u"Online banking"_s, {u"dora"_s, u"x"_s, {}, {}, {}, {}}},
};

TEST(RecordSearchTest, FindNextWalksTheMatchesOfTheTickedFieldsInOrder)
{
    struct Case
    {
        const char *name;
        QString text;
        SearchFields fields;
        QList<int> matches;
    };
    // "BANK" matches the titles "Bank" and "Online banking" in any case, giving 0 and 3. Ticking
    // comments adds record 1 through "BANK notes". "mail.example" occurs only in record 1's URL
    // and email, since record 0 has "bank.example".
    const QList<Case> cases{
        {"title only, any case", u"BANK"_s, {}, {0, 3}},
        {"notes too", u"bank"_s, {true, false, false, false, false, true}, {0, 1, 3}},
        {"person", u"bank"_s, {false, false, false, false, true, false}, {2}},
        {"url and email", u"mail.example"_s, {false, false, true, true, false, false}, {1}},
        {"login", u"CARL"_s, {false, true, false, false, false, false}, {2}},
        {"no field ticked", u"bank"_s, {false, false, false, false, false, false}, {}},
        {"no match", u"zzz"_s, {true, true, true, true, true, true}, {}},
    };
    for (const Case &c : cases) {
        RecordSearch search;
        QList<int> found;
        std::optional<int> hit = search.findFirst(Records, c.text, c.fields);
        while (hit) {
            found.append(*hit);
            hit = search.findNext(Records, c.text, c.fields);
        }
        EXPECT_EQ(found, c.matches) << c.name;
        // After the last match the position stays on it.
        EXPECT_EQ(search.position(), c.matches.isEmpty() ? -1 : c.matches.last()) << c.name;
        // Once the matches are used up, findNext keeps returning nothing.
        EXPECT_FALSE(search.findNext(Records, c.text, c.fields)) << c.name;
    }
}

TEST(RecordSearchTest, FindFirstStartsOverFromTheTop)
{
    RecordSearch search;
    const SearchFields title;
    EXPECT_EQ(search.findFirst(Records, u"bank"_s, title), 0);
    EXPECT_EQ(search.findNext(Records, u"bank"_s, title), 3);
    // findFirst goes back to record 0 even after findNext moved on to 3.
    EXPECT_EQ(search.findFirst(Records, u"bank"_s, title), 0);
    // A different text continues after the current position.
    EXPECT_EQ(search.findNext(Records, u"forum"_s, title), 2);
}

} // namespace
