// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UiLanguage.h"

#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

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
    const QString dir = ProgramDir() + u"translations/"_s;
    QDir().mkpath(dir);
    QFile::remove(dir + u"weboria_ru.qm"_s);
    ASSERT_TRUE(QFile::copy(TestSupport::binDir() + u"translations/weboria_ru.qm"_s,
                            dir + u"weboria_ru.qm"_s));
    const char *source = "Cannot write the settings file %1";

    ASSERT_TRUE(WriteUiLanguageChoice(UiLanguageChoice::English).ok());
    EXPECT_EQ(InstallUiLanguage(*QCoreApplication::instance()), UiLanguage::English);
    EXPECT_EQ(QCoreApplication::translate("UiLanguage", source), QString::fromLatin1(source));

    ASSERT_TRUE(WriteUiLanguageChoice(UiLanguageChoice::Russian).ok());
    EXPECT_EQ(InstallUiLanguage(*QCoreApplication::instance()), UiLanguage::Russian);
    EXPECT_EQ(CurrentUiLanguage(), UiLanguage::Russian);
    EXPECT_EQ(QCoreApplication::translate("UiLanguage", source),
              u"Не удаётся записать файл настроек %1"_s);
}

} // namespace
