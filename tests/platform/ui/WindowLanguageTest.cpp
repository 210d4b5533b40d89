// SPDX-License-Identifier: GPL-3.0-or-later
// The windows every program shares (the help window, the close question over several files)
// speak the language of the run.
#include "platform/ui/HelpWindow.h"
#include "platform/ui/SaveFilesDialog.h"
#include "tests/support/LanguageWalk.h"
#include "tests/support/TestSupport.h"

#include <QTextBrowser>

#include <functional>
#include <iterator>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A help folder with its contents page only, so that a missing page is met too.
QString helpFolder()
{
    const QString dir = TestSupport::freshDir(u"help"_s);
    TestSupport::writeAll(dir + u"index.html"_s, "<html><body><p>Contents</p></body></html>");
    return dir;
}

struct WindowCase
{
    const char *name;
    std::function<std::unique_ptr<QWidget>()> make;
};

const WindowCase Windows[] = {
    {"HelpWindow", [] {
         auto window = std::make_unique<HelpWindow>(helpFolder());
         window->setAttribute(Qt::WA_DeleteOnClose, false);
         window->showPage(u"index.html"_s);
         return window;
     }},
    {"SaveFilesDialog", [] {
         // The question comes from the program, in its language; the dialog adds its buttons.
         return std::make_unique<SaveFilesDialog>(QString(), QStringList{u"index.html"_s, u"about.html"_s});
     }},
};

const char *windowName(int index)
{
    return Windows[index].name;
}

class SharedWindowLanguage : public TestSupport::LanguageWalk<>
{
};

TEST_P(SharedWindowLanguage, ShowsNoTextOfTheOtherLanguage)
{
    const std::unique_ptr<QWidget> window = Windows[this->window()].make();
    // The suite's product name is the title of its questions.
    EXPECT_EQ(TestSupport::foreignTexts(*window, language(), {u"Pagekiln"_s, u"Tarvo"_s}), QStringList());
}

WEBORIA_WALK_WINDOWS(SharedWindowLanguage, std::size(Windows), windowName);

// A page the help folder lacks is named in the language of the run.
TEST(HelpWindowLanguage, MissingPageIsToldInTheRunsLanguage)
{
    TestSupport::useLanguage(UiLanguage::Russian);
    HelpWindow window(helpFolder());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.showPage(u"topic7.html"_s);
    const auto *browser = window.findChild<QTextBrowser *>(u"HelpBrowser"_s);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->toPlainText(), u"Страница справки \"topic7.html\" не установлена."_s);
    TestSupport::useLanguage(UiLanguage::English);
}

} // namespace
