// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's main window and its small dialogs speak one language, menus included.
#include "tests/support/TestLanguage.h"
#include "tests/support/WindowTexts.h"
#include "tests/text/PrintQString.h"
#include "tests/workshop/workspace/ui/MainFormFixture.h"
#include "workshop/workspace/ui/TAboutForm.h"
#include "workshop/workspace/ui/TWelcomeForm.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace MainFormFixture;

namespace {

struct WindowCase
{
    const char *name;
    std::function<std::unique_ptr<QWidget>(Asker &)> make;
};

const WindowCase Windows[] = {
    {"MainForm", [](Asker &asker) { return std::make_unique<TMainForm>(asker); }},
    {"AboutForm",
     [](Asker &) { return std::make_unique<TAboutForm>(u"Tarvo Pagekiln"_s, u"https://pagekiln.tarvo.example/"_s); }},
    {"WelcomeForm", [](Asker &) { return std::make_unique<TWelcomeForm>(QString(), QString()); }},
    // The palette's texts come from the shipped collection files, which are English only; the
    // window's own texts are walked without them.
    {"MainFormWithoutCollections",
     [](Asker &asker) {
         QDir(ProgramDirFile(u"packages"_s)).removeRecursively();
         return std::make_unique<TMainForm>(asker);
     }},
};

class MainWindowLanguage : public MainFormTest,
                           public testing::WithParamInterface<std::tuple<WindowCase, UiLanguage>>
{
protected:
    void TearDown() override
    {
        TestSupport::useLanguage(UiLanguage::English);
        MainFormTest::TearDown();
    }
};

TEST_P(MainWindowLanguage, ShowsNoTextOfTheOtherLanguage)
{
    const auto &[window, language] = GetParam();
    TestSupport::useLanguage(language);
    const std::unique_ptr<QWidget> form = window.make(asker);
    // Product and browser names, and the code pages the conversions name.
    const QStringList names = {u"Tarvo"_s, u"Pagekiln"_s, u"Professional"_s, u"Software"_s, u"Netscape"_s,
                               u"MSIE"_s, u"qwerty"_s, u"Win1251"_s, u"Koi8"_s, u"Alt866"_s, u"Iso88595"_s,
                               u"Mac"_s, u"Cyr"_s, u"JavaScript"_s, u"Script"_s, u"Perl"_s, u"Java"_s,
                               u"Pascal"_s, u"QScintilla"_s};
    EXPECT_EQ(TestSupport::foreignTexts(*form, language, names), QStringList());
}

// The shipped collections (the palette's pages, items and tool tips) are English only, so the
// whole main window is walked in English and its own texts in Russian.
INSTANTIATE_TEST_SUITE_P(Windows, MainWindowLanguage,
                         testing::Values(std::make_tuple(Windows[0], UiLanguage::English),
                                         std::make_tuple(Windows[1], UiLanguage::English),
                                         std::make_tuple(Windows[1], UiLanguage::Russian),
                                         std::make_tuple(Windows[2], UiLanguage::English),
                                         std::make_tuple(Windows[2], UiLanguage::Russian),
                                         std::make_tuple(Windows[3], UiLanguage::Russian)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) == UiLanguage::Russian ? "_Russian" : "_English");
                         });

} // namespace
