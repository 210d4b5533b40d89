// SPDX-License-Identifier: GPL-3.0-or-later
// Setwell shows one language, English or Russian, in its install windows and in the
// uninstaller's messages.
#include "platform/ScriptedAsker.h"
#include "setup/SetupStores.h"
#include "setup/ui/BgForm.h"
#include "setup/ui/DownloadForm.h"
#include "setup/ui/ProcForm.h"
#include "setup/unwize.h"
#include "tests/setup/RecordingLauncher.h"
#include "tests/support/LanguageWalk.h"
#include "tests/support/TestSupport.h"

#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

// The product, and the names the setup script gives (user data).
const QStringList Names = {u"Tarvo"_s, u"Weboria"_s, u"ReadMe"_s};

// The enum's order is the window index the walk passes in. WindowCount stays last, so the
// instantiation covers exactly the four windows before it. A new window goes before WindowCount
// and needs a name in windowName.
enum Window { Wizard, Background, Download, Uninstall, WindowCount };
const char *windowName(int index)
{
    // Indexed directly by window(), so the index must be below WindowCount and this table must
    // follow the enum's order.
    static const char *const names[] = {"Wizard", "Background", "Download", "Uninstall"};
    return names[index];
}

class SetwellLanguageTest : public LanguageWalk<>
{
protected:
    QString dir = freshDir(u"setwell-language"_s);
    ScriptedAsker asker;
};

// In each window and language, no shown text may be in the other language; Names lets the product
// and script names through. Every question the asker recorded is then shown in a Yes/No box and
// checked the same way.
TEST_P(SetwellLanguageTest, ShowsOneLanguage)
{
    switch (window()) {
    case Wizard: {
        // The script names the application, a readme, an address and one tool, so the pages that
        // quote them have text to walk.
        TSetupScript script;
        script.appname = u"Weboria"_s;
        script.baseroot = dir + u"Weboria"_s;
        script.ShowReadme = u"readme.txt"_s;
        script.VisitURL = u"https://weboria.example/"_s;
        TSoftUnit tool;
        tool.ToolName = u"Weboria"_s;
        tool.ToolDesc = u"Weboria"_s;
        tool.UploadSize = 5000000;
        script.tools = {tool};
        const SetupPlaces places{dir, dir + u"setwell"_s, dir, dir + u"registry.ini"_s};
        RecordingLauncher launcher;
        TProcForm form(script, places, {places.currentUserHive, dir + u"machine.ini"_s}, asker, launcher);
        form.show();
        EXPECT_EQ(foreignTexts(form, language(), Names), QStringList());
        // Leaving before the end asks first.
        asker.queueAnswer(AskAnswer::No);
        // The No answer was queued before the click, so the question is answered from the queue
        // and its text is recorded for the check below.
        form.findChild<QPushButton *>(u"OkBtn"_s)->click();
        break;
    }
    case Background: {
        TBgForm background;
        EXPECT_EQ(foreignTexts(background, language(), Names), QStringList());
        break;
    }
    case Download: {
        TDownloadForm download;
        EXPECT_EQ(foreignTexts(download, language(), Names), QStringList());
        break;
    }
    default: {
        // No log; then a log whose removal the user declines.
        EXPECT_FALSE(runUninstall({dir, dir + u"inst"_s, dir, dir, dir + u"u.ini"_s}, asker));
        // The smallest log with an application name, in CRLF lines, so that the second run finds
        // something to ask about removing.
        writeAll(dir + u"install.log"_s, "[MAIN]\r\nAppName=Weboria\r\n");
        asker.queueAnswer(AskAnswer::No);
        EXPECT_FALSE(runUninstall({dir, dir + u"inst"_s, dir, dir, dir + u"u.ini"_s}, asker));
        break;
    }
    }
    // The uninstall case records three texts over its two runs, the wizard one (the leave
    // question) and the other windows none. ASSERT stops here on a wrong count rather than walking
    // the wrong texts.
    ASSERT_EQ(asker.texts().size(), window() == Uninstall ? 3 : window() == Wizard ? 1 : 0);
    for (const QString &text : asker.texts())
        EXPECT_EQ(foreignTexts(*messageBox(text, QMessageBox::Yes | QMessageBox::No), language(), Names),
                  QStringList());
}

WEBORIA_WALK_WINDOWS(SetwellLanguageTest, WindowCount, windowName);

} // namespace
