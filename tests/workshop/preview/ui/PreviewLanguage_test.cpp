// SPDX-License-Identifier: GPL-3.0-or-later
// The browsing window speaks the language of the run: its panel, the title it takes from the
// page, the status line and the message of a step back with no page behind.
#include "platform/ScriptedAsker.h"
#include "tests/support/LanguageWalk.h"
#include "tests/support/TestSupport.h"
#include "workshop/preview/ui/TIEForm.h"
#include "workshop/settings/SysUser.h"
#include "workshop/settings/Users.h"

#include <QSignalSpy>
#include <QTest>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace {

class PreviewLanguage : public TestSupport::LanguageWalk<>
{
};

TEST_P(PreviewLanguage, ShowsNoTextOfTheOtherLanguage)
{
    const QString folder = TestSupport::freshDir(u"previewlanguage"_s);
    TSysUser settings(folder + u"hive.ini"_s);
    TCurrentUser user;
    ScriptedAsker asker;
    TIEForm form(settings, user, asker);
    // A page whose title is a number, so that the window's own words are all that is judged.
    TestSupport::writeAll(folder + u"page.html"_s, "<html><head><title>2026</title></head><body>x</body></html>");
    QSignalSpy finished(form.WebView, &QWebEngineView::loadFinished);
    form.navigate(QUrl::fromLocalFile(folder + u"page.html"_s).toString());
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.windowTitle().endsWith(u": 2026"_s); }, 10000))
        << form.windowTitle().toStdString();
    // Tarvo Software is the maker's name, in the logo's tool tip; Shift is the key's name.
    EXPECT_EQ(TestSupport::foreignTexts(form, language(), {u"Tarvo"_s, u"Software"_s, u"Shift"_s}), QStringList());

    form.BackBtn->click();   // nothing behind the first page
    ASSERT_EQ(asker.texts().size(), 1);
    EXPECT_EQ(TestSupport::foreignTexts(*TestSupport::messageBox(asker.texts().first()), language()), QStringList());
    form.close();
}

const char *windowName(int)
{
    return "IEForm";
}

WEBORIA_WALK_WINDOWS(PreviewLanguage, 1, windowName);

} // namespace
