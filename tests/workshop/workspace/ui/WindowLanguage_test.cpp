// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's main window and its small dialogs speak one language, menus included.
#include "tests/support/TestLanguage.h"
#include "tests/support/WindowTexts.h"
#include "tests/text/PrintQString.h"
#include "tests/workshop/workspace/ui/MainFormFixture.h"
#include "workshop/workspace/ui/TAboutForm.h"
#include "workshop/workspace/ui/TWelcomeForm.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace MainFormFixture;

namespace {

// One window under test. The name becomes part of the generated test name. make builds the window
// from the fixture's asker. palettePages is the number of pages expected in the child tab widget
// named MenuPages, and stays zero for windows that have none.
struct WindowCase
{
    const char *name;
    std::function<std::unique_ptr<QWidget>(Asker &)> make;
    int palettePages = 0;   // the pages of the shipped collections the window shows
};

// The instantiation below refers to these entries by position. Entry 0 is the main window and is
// the only one that expects palette pages (3). The other two factories ignore the asker.
const WindowCase Windows[] = {
    {"MainForm", [](Asker &asker) { return std::make_unique<TMainForm>(asker); }, 3},
    {"AboutForm",
     [](Asker &) { return std::make_unique<TAboutForm>(u"Tarvo Pagekiln"_s, u"https://pagekiln.tarvo.example/"_s); }},
    {"WelcomeForm", [](Asker &) { return std::make_unique<TWelcomeForm>(QString(), QString()); }},
};

// Each case pairs a window with a language. Because the suite derives from the main-form fixture,
// every case gets the fixture's asker, even for windows that never use it.
class MainWindowLanguage : public MainFormTest,
                           public testing::WithParamInterface<std::tuple<WindowCase, UiLanguage>>
{
protected:
    void TearDown() override
    {
        // The language is a process-wide setting. Resetting it to English before the fixture's own
        // teardown keeps a Russian case from leaking into the tests that run after it.
        TestSupport::useLanguage(UiLanguage::English);
        MainFormTest::TearDown();
    }
};

TEST_P(MainWindowLanguage, ShowsNoTextOfTheOtherLanguage)
{
    const auto &[window, language] = GetParam();
    TestSupport::useLanguage(language);
    const std::unique_ptr<QWidget> form = window.make(asker);
    const auto *palette = form->findChild<QTabWidget *>(u"MenuPages"_s);
    // A window without a MenuPages tab widget counts as zero pages, which is what both dialogs
    // expect. The main window must show exactly 3.
    EXPECT_EQ(palette ? palette->count() : 0, window.palettePages);
    // Product and browser names, and the code pages the conversions name.
    const QStringList names = {u"Tarvo"_s, u"Pagekiln"_s, u"Professional"_s, u"Software"_s, u"Netscape"_s,
                               u"MSIE"_s, u"qwerty"_s, u"Win1251"_s, u"Koi8"_s, u"Alt866"_s, u"Iso88595"_s,
                               u"Mac"_s, u"Cyr"_s, u"JavaScript"_s, u"Script"_s, u"Perl"_s, u"Java"_s,
                               u"Pascal"_s, u"QScintilla"_s};
    // Comparing against an empty QStringList makes a failure print every text the helper returns,
    // not just report that some were found.
    EXPECT_EQ(TestSupport::foreignTexts(*form, language, names), QStringList());
}

// The main window with the shipped collections: the palette's pages, menus and tool tips too.
INSTANTIATE_TEST_SUITE_P(Windows, MainWindowLanguage,
                         testing::Values(std::make_tuple(Windows[0], UiLanguage::English),
                                         std::make_tuple(Windows[0], UiLanguage::Russian),
                                         std::make_tuple(Windows[1], UiLanguage::English),
                                         std::make_tuple(Windows[1], UiLanguage::Russian),
                                         std::make_tuple(Windows[2], UiLanguage::English),
                                         std::make_tuple(Windows[2], UiLanguage::Russian)),
                         [](const auto &info) {
                             // This produces names such as MainForm_Russian or
                             // WelcomeForm_English. gtest requires them to be unique and made of
                             // letters, digits and underscores, which the fixed names and two
                             // suffixes satisfy.
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) == UiLanguage::Russian ? "_Russian" : "_English");
                         });

} // namespace
