// SPDX-License-Identifier: GPL-3.0-or-later
// The light editor's document offscreen: command line, type and menus, the save questions,
// files kept byte for byte, and the test for changes made by other programs.
#include "tests/lighteditor/ui/QlWindowFixture.h"

#include "lighteditor/QlDocument.h"
#include "lighteditor/ui/TSetupForm.h"
#include "tests/platform/ui/LanguageFileCheck.h"
#include "tests/support/TestSupport.h"
#include "tests/workshop/workspace/ui/LineEndCases.h"
#include "workshop/workspace/PageRules.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include <QDateTime>
#include <QFile>
#include <QMenu>

using namespace Qt::StringLiterals;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

QlSettings laterStart()
{
    QlSettings settings;
    settings.notfirst = true;
    settings.highlite = true;
    settings.fontname = u"Monospace"_s;
    settings.fontsize = 10;
    return settings;
}

bool menuShown(TQLMainForm &window, const QString &name)
{
    return window.menu(name)->menuAction()->isVisible();
}

} // namespace

TEST_F(QlWindowTest, CommandLineForms)
{
    writeAll(file(u"style.css"_s), "body { color: red }\r\n");
    writeAll(file(u"notes.txt"_s), "<P>text</P>\r\n");
    const struct
    {
        const char *label;
        QStringList arguments;
        QString docFileName;
        int docType;
        QString text;
    } cases[] = {
        {"file by its extension", {file(u"style.css"_s)}, file(u"style.css"_s), QlDocument::Css,
         u"body { color: red }\r\n"_s},
        {"option and file", {u"-html"_s, file(u"notes.txt"_s)}, file(u"notes.txt"_s),
         QlDocument::Html, u"<P>text</P>\r\n"_s},
        {"option alone: new document", {u"-js"_s}, u"untitled.js"_s, QlDocument::JavaScript,
         u"//JavaScript\n "_s},
        {"file still to be written", {file(u"new page.html"_s)}, file(u"new page.html"_s),
         QlDocument::Html, u""_s},
        {"no arguments: New blank", {}, u"untitled.txt"_s, QlDocument::PlainText, u""_s},
    };
    for (const auto &c : cases) {
        start(c.arguments);
        EXPECT_EQ(window->DocFileName, c.docFileName) << c.label;
        EXPECT_EQ(window->DocType, c.docType) << c.label;
        EXPECT_EQ(window->Editor()->text(), c.text) << c.label;
        EXPECT_EQ(window->Editor()->highlighterType(), QlDocument::HighlighterOf(c.docType)) << c.label;
        EXPECT_FALSE(window->CmdLineType) << c.label;   // cleared by the start's Setup apply
        EXPECT_EQ(window->windowTitle(), u"Tarvo Quillet 2.5.1 - "_s + c.docFileName) << c.label;
        EXPECT_TRUE(asker.shown.isEmpty()) << c.label;
        window->close();
    }

    // A file still to be written is saved under its name without a question.
    start({file(u"new page.html"_s)});
    setText(u"<B>x</B>"_s);
    ASSERT_TRUE(window->Save1Click());
    EXPECT_EQ(readAll(file(u"new page.html"_s)), "<B>x</B>");
    EXPECT_TRUE(asker.fileCaptions.isEmpty());
}

TEST_F(QlWindowTest, LanguageFileNamesControlsThatExist)
{
    TQLMainForm &form = start();
    EXPECT_GT(CheckShippedLanguageSection(form), 20);
    EXPECT_GT(CheckShippedLanguageSection(*form.SetupForm()), 8);
}

TEST_F(QlWindowTest, FirstStartSettingsAndUnreadableFile)
{
    ASSERT_TRUE(registry->openKey(u"Software\\Tarvo\\KLW3"_s, true));
    ASSERT_TRUE(registry->writeString(u"Path"_s, u"/opt/weboria/kl"_s).ok());
    registry->closeKey();
    start({file(u""_s)});   // a folder: cannot be read as a file
    ASSERT_EQ(asker.texts().size(), 1);
    EXPECT_TRUE(asker.texts().first().startsWith(u"Error on load file:\n"_s)) << asker.texts().first().toStdString();
    EXPECT_TRUE(asker.texts().first().contains(file(u""_s))) << asker.texts().first().toStdString();
    EXPECT_EQ(window->DocFileName, u"untitled.txt"_s);   // New blank after the failed load
    // Save As proposes that visible name in the user's documents folder (or home).
    choose(u"&File/Save &As..."_s);
    EXPECT_EQ(asker.saveProposals, QStringList{QlDocument::NewDocumentFolder() + u"/untitled.txt"_s});
    EXPECT_TRUE(window->isUntitled());   // the choice was cancelled
    EXPECT_TRUE(window->Settings.notfirst);
    EXPECT_TRUE(window->Settings.highlite);
    EXPECT_EQ(window->Settings.extended, u"/opt/weboria/kl"_s);
    window->close();
    window.reset();

    ASSERT_TRUE(registry->openKeyReadOnly(u"Software\\Tarvo\\QL"_s));
    EXPECT_EQ(registry->readString(u"notfirst"_s, QString()), u"True"_s);
    EXPECT_EQ(registry->readString(u"fontsize"_s, QString()), u"10"_s);
    EXPECT_FALSE(registry->readString(u"Path"_s, QString()).isEmpty());
    EXPECT_FALSE(registry->readString(u"NormPos"_s, QString()).isEmpty());
}

TEST_F(QlWindowTest, TypeSwitchingHighlightingAndMenus)
{
    QlSettings settings = laterStart();
    settings.highlite = false;
    settings.autohide = true;
    storeSettings(settings);
    writeAll(file(u"a.css"_s), "p { }");
    start({file(u"a.css"_s)});
    // Highlighting off: no highlighter, but the menus follow the type.
    EXPECT_EQ(window->Editor()->highlighterType(), -1);
    EXPECT_TRUE(menuShown(*window, u"CSS1"_s));
    EXPECT_FALSE(menuShown(*window, u"HTML1"_s));
    EXPECT_FALSE(menuShown(*window, u"JavaScript1"_s));
    EXPECT_TRUE(window->action(u"CSSHighlightBtn"_s)->isChecked());

    // The highlighting buttons switch the type; with highlighting on the highlighter too.
    window->Settings.highlite = true;
    window->action(u"PHPHighlightBtn"_s)->trigger();
    EXPECT_EQ(window->DocType, QlDocument::Php);
    EXPECT_EQ(window->Editor()->highlighterType(), 4);
    EXPECT_FALSE(menuShown(*window, u"CSS1"_s));
    EXPECT_FALSE(menuShown(*window, u"HTML1"_s));
    window->action(u"HTMLHighlightBtn"_s)->trigger();
    EXPECT_TRUE(menuShown(*window, u"HTML1"_s));
    EXPECT_FALSE(window->action(u"PHPHighlightBtn"_s)->isChecked());

    // Setup's apply goes back to the type of the file name; auto hide off shows all menus.
    window->Settings.autohide = false;
    window->ApplySettings();
    EXPECT_EQ(window->DocType, QlDocument::Css);
    EXPECT_EQ(window->Editor()->highlighterType(), 1);
    EXPECT_TRUE(menuShown(*window, u"HTML1"_s));
    EXPECT_TRUE(menuShown(*window, u"JavaScript1"_s));

    // Each new document sets its type and caret.
    const struct
    {
        const char *item;
        int type;
        QString text;
    } news[] = {
        {"&HTML file", QlDocument::Html,
         u"<HTML>\n<HEAD>\n <TITLE>Untitled</TITLE>\n</HEAD>\n<BODY>\n|\n</BODY>\n</HTML>"_s},
        {"HTML &Frameset", QlDocument::Html,
         u"<HTML>\n<HEAD>\n <TITLE>Untitled</TITLE>\n</HEAD>\n<FRAMESET>\n <FRAME SRC=\"|\" "
         u"NAME=\"\">\n <FRAME SRC=\"\" NAME=\"\">\n</FRAMESET>\n</HTML>"_s},
        {"&JavaScript file", QlDocument::JavaScript, u"//JavaScript\n| "_s},
        {"&CSS file", QlDocument::Css, u"/* CSS file */\n| "_s},
        {"&PHP file", QlDocument::Php, u"<?php\n|\n?>"_s},
    };
    for (const auto &n : news) {
        choose(u"&File/&New/"_s + QString::fromLatin1(n.item));
        EXPECT_EQ(window->DocType, n.type) << n.item;
        EXPECT_EQ(textWithCaret(), n.text) << n.item;
        EXPECT_FALSE(window->isModified()) << n.item;
    }
    choose(u"&File/New blank"_s);
    EXPECT_EQ(window->DocType, QlDocument::PlainText);
    EXPECT_EQ(window->Editor()->highlighterType(), -1);
    EXPECT_TRUE(asker.shown.isEmpty());
}

TEST_F(QlWindowTest, SaveQuestions)
{
    QlSettings settings = laterStart();
    settings.DefFn = file(u"untitled"_s);
    storeSettings(settings);
    writeAll(file(u"untitled.html"_s), "precious");
    writeAll(file(u"other.txt"_s), "other");
    start();
    choose(u"&File/&New/&HTML file"_s);
    EXPECT_EQ(window->DocFileName, file(u"untitled.html"_s));
    setText(u"mine"_s);

    // Cancel in the question before Open: no open dialog, the document stays.
    asker.queueAnswer(AskAnswer::Cancel);
    choose(u"&File/&Open..."_s);
    EXPECT_EQ(asker.texts(), QStringList{u"Save current file before close?"_s});
    EXPECT_EQ(asker.shown.first().icon, AskIcon::Warning);
    EXPECT_EQ(asker.shown.first().buttons, AskButtons::YesNoCancel);
    EXPECT_TRUE(asker.fileCaptions.isEmpty());
    EXPECT_EQ(window->Editor()->text(), u"mine"_s);

    // Yes on a new document asks for a name (the default one is proposed) and never writes
    // over the existing file without it; cancelling the name abandons the Open as well.
    asker.queueAnswer(AskAnswer::Yes);
    choose(u"&File/&Open..."_s);
    EXPECT_EQ(asker.fileCaptions, QStringList{u"Save As"_s});
    EXPECT_EQ(readAll(file(u"untitled.html"_s)), "precious");
    EXPECT_EQ(window->Editor()->text(), u"mine"_s);

    // Save asks for the name; without an extension the type's one is added.
    asker.fileCaptions.clear();
    asker.queueFile(file(u"page"_s));
    choose(u"&File/&Save"_s);
    EXPECT_EQ(asker.fileCaptions, QStringList{u"Save As"_s});
    EXPECT_EQ(window->DocFileName, file(u"page.html"_s));
    EXPECT_EQ(readAll(file(u"page.html"_s)), "mine");
    EXPECT_FALSE(window->isModified());
    EXPECT_FALSE(window->isUntitled());

    // Once named, Save writes at once; No in the question discards the edit.
    setText(u"mine, more"_s);
    asker.fileCaptions.clear();
    choose(u"&File/&Save"_s);
    EXPECT_TRUE(asker.fileCaptions.isEmpty());
    EXPECT_EQ(readAll(file(u"page.html"_s)), "mine, more");
    setText(u"thrown away"_s);
    asker.queueAnswer(AskAnswer::No);
    asker.queueFile(file(u"other.txt"_s));
    choose(u"&File/&Open..."_s);
    EXPECT_EQ(window->DocFileName, file(u"other.txt"_s));
    EXPECT_EQ(window->Editor()->text(), u"other"_s);
    EXPECT_EQ(readAll(file(u"page.html"_s)), "mine, more");

    // A failed write tells so and changes nothing.
    setText(u"edited"_s);
    asker.shown.clear();
    asker.queueFile(file(u"no-such-folder/x.txt"_s));
    choose(u"&File/Save &As..."_s);
    ASSERT_EQ(asker.texts().size(), 1);
    EXPECT_TRUE(asker.texts().first().startsWith(u"Unable to save file:\n"_s)) << asker.texts().first().toStdString();
    EXPECT_TRUE(asker.texts().first().contains(file(u"no-such-folder/x.txt"_s))) << asker.texts().first().toStdString();
    EXPECT_EQ(window->DocFileName, file(u"other.txt"_s));
    EXPECT_TRUE(window->isModified());

    // Closing with unsaved edits asks; Cancel keeps the window.
    asker.queueAnswer(AskAnswer::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(QlWindowTest, FilesComeBackByteForByte)
{
    storeSettings(laterStart());
    const QByteArray original = readAll(TestSupport::dataFile(u"lighteditor/tabs.html"_s));
    const QByteArray lf = "<P>\n\tone\n    four blanks\n</P>";
    writeAll(file(u"tabs.html"_s), original);
    writeAll(file(u"lf.html"_s), lf);
    start({file(u"tabs.html"_s)});
    EXPECT_TRUE(window->Editor()->text().contains(u"\tTabbed\tline"_s));
    window->Editor()->setModified(true);
    ASSERT_TRUE(window->Save1Click());
    EXPECT_EQ(readAll(file(u"tabs.html"_s)), original);

    // An edit changes only itself.
    window->Editor()->setCursorPosition(0, 0);
    window->Editor()->InsertAtCaret(u"X"_s);
    ASSERT_TRUE(window->Save1Click());
    EXPECT_EQ(readAll(file(u"tabs.html"_s)), "X" + original);

    // Line ends and blanks stay as they were.
    ASSERT_TRUE(window->LoadDocument(file(u"lf.html"_s)));
    window->Editor()->setModified(true);
    ASSERT_TRUE(window->Save1Click());
    EXPECT_EQ(readAll(file(u"lf.html"_s)), lf);
}

class QlLineEnds : public QlWindowTest, public testing::WithParamInterface<LineEndCase>
{
};

TEST_P(QlLineEnds, TypingChangesOnlyTheTypedLines)
{
    storeSettings(laterStart());
    const QString path = file(u"page.txt"_s);
    writeAll(path, GetParam().bytes);
    start({path});
    typeXAndEnterAtStart(*window->Editor());
    ASSERT_TRUE(window->Save1Click());
    EXPECT_EQ(readAll(path), expectedAfterTyping(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Files, QlLineEnds, testing::ValuesIn(LineEndCases),
                         [](const auto &info) { return lineEndCaseName(info.param); });

TEST_F(QlWindowTest, OutsideChangeOnActivation)
{
    storeSettings(laterStart());
    writeAll(file(u"page.html"_s), "first");
    start({file(u"page.html"_s)});
    auto touch = [this](const QByteArray &bytes, int secondsAfterSave) {
        writeAll(file(u"page.html"_s), bytes);
        QFile f(file(u"page.html"_s));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QDateTime when = QDateTime::currentDateTime().addSecs(secondsAfterSave);
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    };

    // Not armed before the program first lost the focus.
    touch("second", 30);
    window->ApplicationActivated();
    EXPECT_TRUE(asker.shown.isEmpty());

    // Lost and got back the focus: the question; Yes reloads.
    window->ApplicationDeactivated();
    asker.queueAnswer(AskAnswer::Yes);
    window->ApplicationActivated();
    ASSERT_EQ(asker.texts(),
              QStringList{file(u"page.html"_s) + u" modified by external software\nReload this file?"_s});
    EXPECT_EQ(asker.shown.first().buttons, AskButtons::YesNo);
    EXPECT_EQ(window->Editor()->text(), u"second"_s);

    // No keeps the text and takes now as the reference; the check waits for the next
    // loss of the focus.
    touch("third", 60);
    window->ApplicationDeactivated();
    asker.shown.clear();
    asker.queueAnswer(AskAnswer::No);
    const double before = PageRules::nowDays();
    window->ApplicationActivated();
    EXPECT_EQ(asker.shown.size(), 1);
    EXPECT_EQ(window->Editor()->text(), u"second"_s);
    EXPECT_GE(window->SaveTime, before);
    asker.shown.clear();
    window->ApplicationActivated();
    EXPECT_TRUE(asker.shown.isEmpty());

    // Within the tolerance of 1.7 s after the reference time: no question.
    window->ApplicationDeactivated();
    touch("fourth", 1);
    window->ApplicationActivated();
    EXPECT_TRUE(asker.shown.isEmpty());

    // A removed file or a never saved document is not asked about.
    window->ApplicationDeactivated();
    QFile::remove(file(u"page.html"_s));
    window->ApplicationActivated();
    choose(u"&File/New blank"_s);
    window->ApplicationDeactivated();
    window->ApplicationActivated();
    EXPECT_TRUE(asker.shown.isEmpty());
}
