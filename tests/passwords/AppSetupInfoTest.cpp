// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/AppSetupInfo.h"
#include "platform/Registry.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

using Value = std::variant<int, QString>;

// A default-constructed Expected is what loading finds when nothing usable is stored, as the NoKey
// and ViewStyleAsText cases use.
struct Expected
{
    bool passupcase = true, passdigits = true, passspecial = true, confirmsave = true,
         makebackup = true, autosave = false;
    int passlength = 20, viewstyle = 0;   // 20: the generator's default length
};

struct ReadCase
{
    const char *name;
    // Entries are written in this order under the options key.
    QList<std::pair<QString, Value>> stored;   // empty: the key does not exist
    Expected expected;
};

class OptionsReadingTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(OptionsReadingTest, GroupStopsAtTheFirstMissingOrMistypedValue)
{
    const ReadCase &c = GetParam();
    Registry hive(TestSupport::freshDir(QString::fromLatin1(c.name)) + u"user.ini"_s);
    // With no entries, the key itself is never created, so NoKey checks loading from a missing
    // key.
    if (!c.stored.isEmpty()) {
        ASSERT_TRUE(hive.openKey(TAppSetupInfo::KeyfoldKey, true));
        for (const auto &[name, value] : c.stored) {
            if (std::holds_alternative<int>(value))
                ASSERT_TRUE(hive.writeInteger(name, std::get<int>(value)).ok());
            else
                ASSERT_TRUE(hive.writeString(name, std::get<QString>(value)).ok());
        }
        hive.closeKey();
    }
    TAppSetupInfo options;
    // Setting 99 first means an expected 20 shows that LoadOptions starts from the defaults
    // instead of keeping earlier values.
    options.passlength = 99;   // loading starts from the defaults
    options.LoadOptions(hive);
    const Expected &e = c.expected;
    EXPECT_EQ(options.passupcase, e.passupcase);
    EXPECT_EQ(options.passdigits, e.passdigits);
    EXPECT_EQ(options.passspecial, e.passspecial);
    EXPECT_EQ(options.confirmsave, e.confirmsave);
    EXPECT_EQ(options.makebackup, e.makebackup);
    EXPECT_EQ(options.autosave, e.autosave);
    EXPECT_EQ(options.passlength, e.passlength);
    EXPECT_EQ(options.viewstyle, e.viewstyle);
}

const QList<std::pair<QString, Value>> AllSet{
    {u"passupcase"_s, 0}, {u"passdigits"_s, 0},  {u"passspecial"_s, 0}, {u"confirmsave"_s, 0},
    {u"makebackup"_s, 0}, {u"autosave"_s, 1},    {u"passlength"_s, 17},  {u"viewstyle"_s, 2}};

// In TextWhereNumber, passspecial is text, so the group stops there: passupcase and passdigits
// read false, while the rest stay default and the stored 8 is ignored. viewstyle is still read as
// 1, and OnlyViewStyle reads 7, so viewstyle is read outside the group. Stored as text ("2"), it
// is not taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsReadingTest,
    ::testing::Values(
        ReadCase{"NoKey", {}, {}},
        ReadCase{"AllStored", AllSet, {false, false, false, false, false, true, 17, 2}},
        // passlength is stored but the group already ended at the missing passdigits.
        ReadCase{"GapAfterFirst", {{u"passupcase"_s, 0}, {u"passlength"_s, 12}}, {false, true, true, true, true, false, 20, 0}},
        ReadCase{"TextWhereNumber",
                 {{u"passupcase"_s, 0}, {u"passdigits"_s, 0}, {u"passspecial"_s, u"0"_s}, {u"confirmsave"_s, 0},
                  {u"passlength"_s, 8}, {u"viewstyle"_s, 1}},
                 {false, false, true, true, true, false, 20, 1}},
        ReadCase{"OnlyViewStyle", {{u"viewstyle"_s, 7}}, {true, true, true, true, true, false, 20, 7}},
        ReadCase{"ViewStyleAsText", {{u"viewstyle"_s, u"2"_s}}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AppSetupInfoTest, SaveWritesEveryOptionAndThePath)
{
    Registry hive(TestSupport::freshDir(u"save"_s) + u"user.ini"_s);
    TAppSetupInfo options;
    options.passlength = 23;
    options.passdigits = false;
    options.autosave = true;
    options.viewstyle = 1;
    // The path is written under the same key as the options, as "Path".
    ASSERT_TRUE(options.SaveOptions(hive, u"/opt/weboria/keyfold"_s).ok());

    TAppSetupInfo reread;
    reread.LoadOptions(hive);
    EXPECT_EQ(reread.passlength, 23);
    EXPECT_FALSE(reread.passdigits);
    EXPECT_TRUE(reread.passspecial);
    EXPECT_TRUE(reread.autosave);
    EXPECT_EQ(reread.viewstyle, 1);
    ASSERT_TRUE(hive.openKeyReadOnly(TAppSetupInfo::KeyfoldKey));
    EXPECT_EQ(hive.readString(u"Path"_s), u"/opt/weboria/keyfold"_s);
    // Booleans are stored as integers: false as 0, true as 1.
    EXPECT_EQ(hive.readInteger(u"passdigits"_s), 0);
    EXPECT_EQ(hive.readInteger(u"passupcase"_s), 1);
}

} // namespace
