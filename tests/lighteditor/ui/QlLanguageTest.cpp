// SPDX-License-Identifier: GPL-3.0-or-later
// Every window and message of the light editor shows one language: English or Russian.
#include "lighteditor/QlDocument.h"
#include "lighteditor/TagSnippets.h"
#include "lighteditor/ui/TFindReplaceForm.h"
#include "lighteditor/ui/TQLMainForm.h"
#include "lighteditor/ui/TSetupForm.h"
#include "platform/Registry.h"
#include "platform/ScriptedAsker.h"
#include "tests/support/LanguageWalk.h"
#include "tests/support/TestSupport.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

// Names the menus show on purpose: products, browsers, and the script words the
// "&JavaScript" menu inserts.
const QStringList Names = {u"Tarvo"_s,    u"Quillet"_s,  u"Software"_s, u"Netscape"_s, u"JavaScript"_s,
                           u"document"_s, u"window"_s,   u"navigator"_s, u"function"_s, u"write"_s,
                           u"writeln"_s,  u"alert"_s,    u"confirm"_s,  u"for"_s,      u"while"_s,
                           u"switch"_s};

// One walked window. part returns the widget whose texts are scanned.
struct Window
{
    const char *name;
    QWidget *(*part)(TQLMainForm &window);   // null: a message box
};

// The index into this array is the test parameter. "Messages" has no widget and checks the message
// texts instead.
const Window Windows[] = {
    {"MainWindow", [](TQLMainForm &window) -> QWidget * { return &window; }},
    {"Setup", [](TQLMainForm &window) -> QWidget * { return window.SetupForm(); }},
    {"FindReplace", [](TQLMainForm &window) -> QWidget * { return window.FindForm(); }},
    {"Messages", nullptr},
};

// Gives each parameter value its window's name for WEBORIA_WALK_WINDOWS.
const char *windowName(int index)
{
    return Windows[index].name;
}

// Each test gets a fresh directory, with the registry file inside it.
class QlLanguageTest : public LanguageWalk<>
{
protected:
    // dir is declared before registry, so it is set when registry's initializer reads it; swapping
    // the two would build the registry path from an empty string.
    QString dir = freshDir(u"ql-language"_s);
    Registry registry{dir + u"registry.ini"_s};
    ScriptedAsker asker;
};

TEST_P(QlLanguageTest, ShowsOneLanguage)
{
    // The window starts with the fixture's new registry and scripted asker. No question may be
    // asked on the way up.
    TQLMainForm window(registry, asker);
    window.show();
    QApplication::processEvents();
    ASSERT_TRUE(asker.shown.isEmpty());
    const Window &walked = Windows[this->window()];
    if (walked.part) {
        // foreignTexts collects the texts not in language(), ignoring Names; an empty list means
        // the whole window speaks one language.
        EXPECT_EQ(foreignTexts(*walked.part(window), language(), Names), QStringList());
    } else {
        // The file need not exist: it only fills the file name into the message texts.
        const QString file = dir + u"page.html"_s;
        // Each message is put in a Yes/No/Cancel box, so the button captions are checked along
        // with the text.
        for (const QString &text :
             {QlDocument::SaveBeforeCloseQuestion(), QlDocument::ChangedOutsideQuestion(file),
              QlDocument::LoadError(file), QlDocument::SaveError(file), QlDocument::UnknownFileName(),
              QlDocument::LaunchError(file, file), TagSnippets::NothingSelectedQuestion()})
            EXPECT_EQ(foreignTexts(*messageBox(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel),
                                   language(), Names),
                      QStringList());
    }
    // Clearing the modified flag keeps close() from asking to save.
    window.Editor()->setModified(false);
    window.close();
}

WEBORIA_WALK_WINDOWS(QlLanguageTest, std::size(Windows), windowName);

} // namespace
