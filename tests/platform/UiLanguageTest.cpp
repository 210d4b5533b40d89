// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LanguageCase
{
    UiLanguageChoice choice;
    const char *locale;
    UiLanguage expected;
};

class ResolveUiLanguageTest : public ::testing::TestWithParam<LanguageCase>
{};

TEST_P(ResolveUiLanguageTest, ChoiceOverridesTheLocaleAndOnlyRussianLocalesGiveRussian)
{
    const LanguageCase c = GetParam();
    EXPECT_EQ(ResolveUiLanguage(c.choice, QLocale(QString::fromLatin1(c.locale))), c.expected)
        << c.locale;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResolveUiLanguageTest,
    ::testing::Values(LanguageCase{UiLanguageChoice::System, "ru_RU", UiLanguage::Russian},
                      LanguageCase{UiLanguageChoice::System, "ru_UA", UiLanguage::Russian},
                      LanguageCase{UiLanguageChoice::System, "en_GB", UiLanguage::English},
                      LanguageCase{UiLanguageChoice::System, "C", UiLanguage::English},
                      LanguageCase{UiLanguageChoice::System, "uk_UA", UiLanguage::English},
                      LanguageCase{UiLanguageChoice::English, "ru_RU", UiLanguage::English},
                      LanguageCase{UiLanguageChoice::Russian, "en_US", UiLanguage::Russian}));

TEST(UiLanguageChoiceTest, StoredChoiceRoundTripsAndUnknownValuesReadAsSystem)
{
    EXPECT_EQ(ReadUiLanguageChoice(), UiLanguageChoice::System);
    for (UiLanguageChoice choice : {UiLanguageChoice::Russian, UiLanguageChoice::English,
                                    UiLanguageChoice::System}) {
        ASSERT_TRUE(WriteUiLanguageChoice(choice).ok());
        EXPECT_EQ(ReadUiLanguageChoice(), choice);
    }
}

// The test locale is C.UTF-8: English unless the stored choice says Russian.
TEST(UiLanguageChoiceTest, RussianChoiceInstallsTheSuitesTranslation)
{
    const char *source = "Cannot write the settings file %1";
    TestSupport::useLanguage(UiLanguage::Russian);
    EXPECT_EQ(CurrentUiLanguage(), UiLanguage::Russian);
    EXPECT_EQ(QCoreApplication::translate("UiLanguage", source),
              u"Не удаётся записать файл настроек %1"_s);

    // Going back to English removes the Russian translators: nothing stays mixed.
    TestSupport::useLanguage(UiLanguage::English);
    EXPECT_EQ(QCoreApplication::translate("UiLanguage", source), QString::fromLatin1(source));
}

} // namespace
