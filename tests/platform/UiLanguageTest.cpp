// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One row of the table: the stored choice, a locale name handed to QLocale, and the language
// ResolveUiLanguage must return for that pair.
struct LanguageCase
{
    UiLanguageChoice choice;
    const char *locale;
    UiLanguage expected;
};

// Parameterised over LanguageCase, so each row of the table below runs and fails as its own test.
class ResolveUiLanguageTest : public ::testing::TestWithParam<LanguageCase>
{};

TEST_P(ResolveUiLanguageTest, ChoiceOverridesTheLocaleAndOnlyRussianLocalesGiveRussian)
{
    const LanguageCase c = GetParam();
    // The locale name is streamed on failure so the failing row can be told apart; "C" builds
    // QLocale's C locale, which the table expects to give English under System.
    EXPECT_EQ(ResolveUiLanguage(c.choice, QLocale(QString::fromLatin1(c.locale))), c.expected)
        << c.locale;
}

// Only System consults the locale. ru_RU and ru_UA both give Russian while uk_UA gives English, so
// a Ukrainian country does not decide the result, its language does. An explicit English or
// Russian choice wins over a locale of the other language.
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
    // Before anything is written in this test, the stored choice must read as System.
    EXPECT_EQ(ReadUiLanguageChoice(), UiLanguageChoice::System);
    // System is written last, so the test leaves the stored setting at its default for the tests
    // after it.
    for (UiLanguageChoice choice : {UiLanguageChoice::Russian, UiLanguageChoice::English,
                                    UiLanguageChoice::System}) {
        // ASSERT rather than EXPECT: if the write failed, the read below would check a value left
        // from before.
        ASSERT_TRUE(WriteUiLanguageChoice(choice).ok());
        EXPECT_EQ(ReadUiLanguageChoice(), choice);
    }
}

// The test locale is C.UTF-8: English unless the stored choice says Russian.
TEST(UiLanguageChoiceTest, RussianChoiceInstallsTheSuitesTranslation)
{
    // The source must match the suite's translation entry exactly, placeholder included, because
    // translate returns the source unchanged when no installed translator has it.
    const char *source = "Cannot write the settings file %1";
    TestSupport::useLanguage(UiLanguage::Russian);
    EXPECT_EQ(CurrentUiLanguage(), UiLanguage::Russian);
    EXPECT_EQ(QCoreApplication::translate("UiLanguage", source),
              u"Не удаётся записать файл настроек %1"_s);

    // Going back to English removes the Russian translators: nothing stays mixed.
    TestSupport::useLanguage(UiLanguage::English);
    // Getting the source text back unchanged shows the Russian translator was removed, not just
    // joined by an English one.
    EXPECT_EQ(QCoreApplication::translate("UiLanguage", source), QString::fromLatin1(source));
}

// Counted texts take the form their number asks for in each language, from every group's
// translation file: English "1 file", "3 files"; Russian "1 файл", "3 файла", "5 файлов", "21 файл".
struct PluralCase
{
    UiLanguage language;
    const char *context;
    const char *source;
    // Passed as translate's n argument: it fills %n and selects which plural form the translator
    // returns.
    int count;
    const char *expected;
};

class PluralTest : public ::testing::TestWithParam<PluralCase>
{
protected:
    // Switching back to English after every row keeps a Russian row's translators from leaking
    // into later tests.
    void TearDown() override { TestSupport::useLanguage(UiLanguage::English); }
};

TEST_P(PluralTest, CountedTextsTakeTheFormOfTheirNumber)
{
    const PluralCase c = GetParam();
    TestSupport::useLanguage(c.language);
    // The disambiguation is nullptr so that only the context, source and count select the entry;
    // expected strings are UTF-8 literals, hence fromUtf8.
    EXPECT_EQ(QCoreApplication::translate(c.context, c.source, nullptr, c.count), QString::fromUtf8(c.expected))
        << c.source << " " << c.count;
}

constexpr auto English = UiLanguage::English;
constexpr auto Russian = UiLanguage::Russian;
// Each source is shared by the English and Russian rows and must equal the translation files'
// source text byte for byte, newline included.
const char *const ErrorsFound = "%n error(s) found\nContinue?";
const char *const AssociatedFiles = "Add the %n associated file(s) to the project?";
const char *const PasswordStrength = "%n characters, strength %1 bits";

// Russian rows choose the form from the last digits: 1 and 21 take one form, 3, 22 and 24 another,
// 5, 11 and 25 a third; 11 shows that a number ending in 1 in the teens is not singular. English 0
// takes the plural. The %1 survives untranslated because translate fills only %n.
INSTANTIATE_TEST_SUITE_P(
    Table, PluralTest,
    ::testing::Values(
        PluralCase{English, "SearchTexts", ErrorsFound, 1, "1 error found\nContinue?"},
        PluralCase{English, "SearchTexts", ErrorsFound, 3, "3 errors found\nContinue?"},
        PluralCase{English, "SearchTexts", ErrorsFound, 0, "0 errors found\nContinue?"},
        PluralCase{Russian, "SearchTexts", ErrorsFound, 1, "1 ошибка найдена\nПродолжить?"},
        PluralCase{Russian, "SearchTexts", ErrorsFound, 3, "3 ошибки найдено\nПродолжить?"},
        PluralCase{Russian, "SearchTexts", ErrorsFound, 5, "5 ошибок найдено\nПродолжить?"},
        PluralCase{Russian, "SearchTexts", ErrorsFound, 21, "21 ошибка найдена\nПродолжить?"},
        PluralCase{Russian, "SearchTexts", ErrorsFound, 11, "11 ошибок найдено\nПродолжить?"},
        PluralCase{English, "TProjTree", "%n folder(s)", 1, "1 folder"},
        PluralCase{English, "TProjTree", "%n folder(s)", 21, "21 folders"},
        PluralCase{Russian, "TProjTree", "%n folder(s)", 21, "21 папка"},
        PluralCase{Russian, "TProjTree", "%n folder(s)", 22, "22 папки"},
        PluralCase{Russian, "TProjTree", "%n folder(s)", 25, "25 папок"},
        PluralCase{English, "NewFile", AssociatedFiles, 1, "Add the 1 associated file to the project?"},
        PluralCase{English, "NewFile", AssociatedFiles, 2, "Add the 2 associated files to the project?"},
        PluralCase{Russian, "NewFile", AssociatedFiles, 1, "Добавить 1 связанный файл к проекту?"},
        PluralCase{Russian, "NewFile", AssociatedFiles, 3, "Добавить 3 связанных файла к проекту?"},
        PluralCase{Russian, "NewFile", AssociatedFiles, 5, "Добавить 5 связанных файлов к проекту?"},
        PluralCase{English, "PasswordGenerator", PasswordStrength, 1, "1 character, strength %1 bits"},
        PluralCase{English, "PasswordGenerator", PasswordStrength, 12, "12 characters, strength %1 bits"},
        PluralCase{Russian, "PasswordGenerator", PasswordStrength, 21, "21 символ, стойкость %1 бит"},
        PluralCase{Russian, "PasswordGenerator", PasswordStrength, 24, "24 символа, стойкость %1 бит"}));

} // namespace
