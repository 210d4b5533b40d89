// SPDX-License-Identifier: GPL-3.0-or-later
// The light editor's tools offscreen: paste, search and replace, text conversion, printing,
// the preview programs and the Setup dialog.
#include "tests/lighteditor/ui/QlWindowFixture.h"

#include "lighteditor/QlDocument.h"
#include "lighteditor/ui/TFindReplaceForm.h"
#include "lighteditor/ui/TSetupForm.h"
#include "tests/support/TestSupport.h"
#include "workshop/workspace/ui/PagePrinter.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {
// Shared start settings for the tests below, stored before each start().
QlSettings plainStart()
{
    QlSettings settings;
    settings.notfirst = true;
    settings.highlite = true;
    return settings;
}
} // namespace

TEST_F(QlWindowTest, PasteIntoTextOrIntoTheOpenFindDialog)
{
    storeSettings(plainStart());
    start();
    // The clipboard holds a tab and an LF line end, to show both pass into the text as they are.
    QApplication::clipboard()->setText(u"a\tb\nc"_s);
    // "xyz" is selected, so the paste replaces it and leaves only the clipboard text.
    setText(u"xyz"_s, true);
    choose(u"&Edit/Paste"_s);
    EXPECT_EQ(window->Editor()->text(), u"a\tb\nc"_s);   // tabs kept, line ends the page's (LF)

    // Once the Replace dialog is visible, "&Edit/Paste" fills its fields instead of the text.
    choose(u"&Edit/Seach/&Replace"_s);
    TFindReplaceForm *find = window->FindForm();
    ASSERT_TRUE(find->isVisible());
    auto *findEd = find->findChild<QLineEdit *>(u"FindEd"_s);
    auto *replaceEd = find->findChild<QLineEdit *>(u"ReplaceEd"_s);
    // The text is saved here to prove afterwards that none of the pastes below reached the editor.
    const QString before = window->Editor()->text();
    QApplication::clipboard()->setText(u"one"_s);
    // The test expects this order: the first paste fills Find, the second fills Replace, and the
    // third goes back to Find, replacing its text.
    choose(u"&Edit/Paste"_s);
    QApplication::clipboard()->setText(u"two"_s);
    choose(u"&Edit/Paste"_s);
    EXPECT_EQ(findEd->text(), u"one"_s);
    EXPECT_EQ(replaceEd->text(), u"two"_s);
    QApplication::clipboard()->setText(u"three"_s);
    choose(u"&Edit/Paste"_s);
    EXPECT_EQ(findEd->text(), u"three"_s);
    EXPECT_EQ(replaceEd->text(), u"two"_s);
    EXPECT_EQ(window->Editor()->text(), before);

    // The editor's own paste key still pastes into the text.
    window->Editor()->setFocus();
    // SCI_DOCUMENTEND moves the caret to the end, so Ctrl+V appends, and the expected text is
    // before + "three".
    window->Editor()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    QTest::keyClick(window->Editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->Editor()->text(), before + u"three"_s);
    EXPECT_EQ(findEd->text(), u"three"_s);
}

// The completion list depends on the document type: CSS property names for a CSS file, tag names
// for an HTML file.
TEST_F(QlWindowTest, CompletionListOffersTheTypesWords)
{
    storeSettings(plainStart());
    start();
    choose(u"&File/&New/&CSS file"_s);
    setText(u"p { font-fam"_s);
    window->Editor()->autoCompleteFromAPIs();
    ASSERT_TRUE(window->Editor()->isListActive());
    // SCI_AUTOCCOMPLETE accepts the selected list item, replacing the typed prefix "font-fam" with
    // the whole word.
    window->Editor()->SendScintilla(QsciScintillaBase::SCI_AUTOCCOMPLETE);
    EXPECT_EQ(window->Editor()->text(), u"p { font-family"_s);

    // Clearing the modified flag keeps the next "&New" from asking to save the CSS text.
    window->Editor()->setModified(false);
    choose(u"&File/&New/&HTML file"_s);
    setText(u"<TEXTA"_s);
    window->Editor()->autoCompleteFromAPIs();
    ASSERT_TRUE(window->Editor()->isListActive());
    window->Editor()->SendScintilla(QsciScintillaBase::SCI_AUTOCCOMPLETE);
    EXPECT_EQ(window->Editor()->text(), u"<TEXTAREA"_s);
}

TEST_F(QlWindowTest, SearchAndReplace)
{
    storeSettings(plainStart());
    start();
    setText(u"Cat cat category cat"_s);
    window->Editor()->setCursorPosition(0, 0);
    choose(u"&Edit/Seach/&Replace"_s);
    TFindReplaceForm *find = window->FindForm();
    find->findChild<QLineEdit *>(u"FindEd"_s)->setText(u"cat"_s);
    auto *matchCase = find->findChild<QCheckBox *>(u"MatchCaseChk"_s);
    auto *wholeWord = find->findChild<QCheckBox *>(u"WholeWordChk"_s);

    // Returns the index where the selection starts on its line; the text has one line, so this is
    // the match position.
    auto selection = [this] {
        int l1, i1, l2, i2;
        window->Editor()->getSelection(&l1, &i1, &l2, &i2);
        return i1;
    };
    // With Match case on, "Cat" at 0 is skipped. "cat" is then found at 4, and again inside
    // "category" at 8.
    matchCase->setChecked(true);
    ASSERT_TRUE(find->FindNext());
    EXPECT_EQ(selection(), 4);
    ASSERT_TRUE(find->FindNext());
    EXPECT_EQ(selection(), 8);   // "category"
    // Whole words: letter case is then not considered.
    wholeWord->setChecked(true);
    // The caret is put back at the start so the search begins at 0 again.
    window->Editor()->setCursorPosition(0, 0);
    ASSERT_TRUE(find->FindNext());
    EXPECT_EQ(selection(), 0);
    ASSERT_TRUE(find->FindNext());
    EXPECT_EQ(selection(), 4);
    ASSERT_TRUE(find->FindNext());
    EXPECT_EQ(selection(), 17);
    // After the last match at 17 the search reports failure instead of wrapping, and ResultLbl
    // shows a message.
    EXPECT_FALSE(find->FindNext());
    EXPECT_FALSE(find->findChild<QLabel *>(u"ResultLbl"_s)->text().isEmpty());

    // Replace All takes both options together; a replacement holding the text ends.
    find->findChild<QLineEdit *>(u"ReplaceEd"_s)->setText(u"cats"_s);
    // With Whole word and Match case both on, only the lower-case words at 4 and 17 are replaced.
    // The count is 2, so the "cat" inside the new "cats" is not replaced again.
    EXPECT_EQ(find->ReplaceAll(), 2);
    EXPECT_EQ(window->Editor()->text(), u"Cat cats category cats"_s);
    wholeWord->setChecked(false);
    matchCase->setChecked(false);
    find->findChild<QLineEdit *>(u"FindEd"_s)->setText(u"CAT"_s);
    find->findChild<QLineEdit *>(u"ReplaceEd"_s)->setText(u"dog"_s);
    // With both options off, "CAT" matches all four places, including the start of "category", so
    // "dogegory" is expected.
    EXPECT_EQ(find->ReplaceAll(), 4);
    EXPECT_EQ(window->Editor()->text(), u"dog dogs dogegory dogs"_s);
    // One undo takes back the whole Replace All, not just its last replacement.
    window->Editor()->undo();
    EXPECT_EQ(window->Editor()->text(), u"Cat cats category cats"_s);

    // Replace: the found text under the selection, then on to the next.
    window->Editor()->setCursorPosition(0, 0);
    find->findChild<QLineEdit *>(u"FindEd"_s)->setText(u"cats"_s);
    find->findChild<QLineEdit *>(u"ReplaceEd"_s)->setText(u"X"_s);
    // Whole word and Match case are now off. The first "cats", at 4, is selected, replaced by "X",
    // and then the next "cats" at the end is selected.
    ASSERT_TRUE(find->FindNext());
    ASSERT_TRUE(find->Replace());
    EXPECT_EQ(window->Editor()->text(), u"Cat X category cats"_s);
    EXPECT_EQ(window->Editor()->selectedText(), u"cats"_s);
}

// With no selection, a conversion first asks whether to apply to the whole document. Cancel leaves
// the text alone; Yes converts all of it.
TEST_F(QlWindowTest, TextConversionAsksWithoutSelection)
{
    storeSettings(plainStart());
    start();
    setText(u"<b>one</b>   two"_s);
    asker.queueAnswer(AskAnswer::Cancel);
    choose(u"&Edit/Text conversion/To &Uppercase"_s);
    EXPECT_EQ(asker.texts(), QStringList{u"Selected text not found.\nApply action to all document?"_s});
    EXPECT_EQ(asker.shown.first().buttons, AskButtons::YesCancel);
    EXPECT_EQ(window->Editor()->text(), u"<b>one</b>   two"_s);
    asker.queueAnswer(AskAnswer::Yes);
    choose(u"&Edit/Text conversion/Remove HTML &Tags"_s);
    EXPECT_EQ(window->Editor()->text(), u"one   two"_s);
    // Columns 3 to 9 of "one   two" select "   two". Removing extra spaces there leaves "one two",
    // and one undo restores the three spaces.
    window->Editor()->setSelection(0, 3, 0, 9);
    choose(u"&Edit/Text conversion/Remove extra &Spases"_s);
    EXPECT_EQ(window->Editor()->text(), u"one two"_s);
    window->Editor()->undo();
    EXPECT_EQ(window->Editor()->text(), u"one   two"_s);
}

// The page has CRLF line ends and is opened from the command line. It is printed to a PDF file,
// which must begin with the "%PDF" signature.
TEST_F(QlWindowTest, PrintsToPdf)
{
    storeSettings(plainStart());
    writeAll(file(u"page.html"_s), "<HTML>\r\n<BODY>Printed page</BODY>\r\n</HTML>\r\n");
    start({file(u"page.html"_s)});
    PagePrinter printer(window->DocFileName);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file(u"page.pdf"_s));
    ASSERT_TRUE(window->PrintDocument(printer));
    EXPECT_TRUE(readAll(file(u"page.pdf"_s)).startsWith("%PDF"));
}

// The script writes the argument count and then each argument on its own line, so "1\n" followed
// by the page path proves the path arrived as one argument. The name holds quotes, spaces and
// "$HOME", none of which may be split or expanded.
TEST_F(QlWindowTest, PreviewProgramsGetTheFileAsOneArgument)
{
    const QString script = file(u"browser.sh"_s);
    const QString out = file(u"arguments.txt"_s);
    writeAll(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + out.toUtf8() + "'\n");
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QlSettings settings = plainStart();
    settings.custom = script;
    settings.extended = script;
    // The MSIE program points to a file that is never created, to provoke the launch error below.
    settings.msie = file(u"no-such-program"_s);
    storeSettings(settings);
    const QString page = file(u"it's a \"page\" $HOME.html"_s);
    writeAll(page, "old");
    start({page});
    // The page now has unsaved edits; launching must write them to the file.
    setText(u"new text"_s);

    choose(u"&Show/&Custom"_s);
    // The program runs on its own, so the checks retry until the output file appears.
    QTRY_VERIFY(QFile::exists(out));
    QTRY_COMPARE(readAll(out), "1\n" + page.toUtf8() + "\n");
    EXPECT_EQ(readAll(page), "new text");   // written as it is
    EXPECT_TRUE(window->isModified());       // and still unsaved
    // The output is removed so the next comparison can only pass on the second launch's output.
    QFile::remove(out);
    choose(u"&Show/Open in e&xtended"_s);
    QTRY_COMPARE(readAll(out), "1\n" + page.toUtf8() + "\n");

    // No program set: nothing to start, the item and its button are greyed.
    EXPECT_FALSE(window->action(u"Netscape1"_s)->isEnabled());
    EXPECT_FALSE(window->action(u"Netscape1Btn"_s)->isEnabled());
    EXPECT_TRUE(window->action(u"Custom1Btn"_s)->isEnabled());
    EXPECT_TRUE(asker.shown.isEmpty());
    choose(u"&Show/&MSIE"_s);
    ASSERT_EQ(asker.texts().size(), 1);
    // The message starts with the program path from the settings and ends with the hint about
    // preferences.
    EXPECT_TRUE(asker.texts().first().startsWith(u"Error on launch application "_s + window->Settings.msie + u": "_s))
        << asker.texts().first().toStdString();
    EXPECT_TRUE(asker.texts().first().endsWith(u"\nCheck Quillet preferences."_s)) << asker.texts().first().toStdString();

    // A never saved document gets its name first; without one nothing starts.
    asker.queueAnswer(AskAnswer::Yes);   // save the edited page first
    // The edited page is saved on the Yes answer to the question about unsaved changes. It already
    // has a name, so no file dialog appears.
    choose(u"&File/New blank"_s);
    EXPECT_TRUE(asker.fileCaptions.isEmpty());
    QFile::remove(out);
    // The document has not been saved yet, so Custom asks for a name with "Save As". No file is
    // queued, so the dialog is cancelled and the program never writes its output.
    choose(u"&Show/&Custom"_s);          // the name is asked and cancelled
    EXPECT_EQ(asker.fileCaptions, QStringList{u"Save As"_s});
    EXPECT_FALSE(QFile::exists(out));
    asker.shown.clear();
    // With the file name cleared by hand, Custom shows "Unknown file name!" instead of a dialog.
    window->DocFileName.clear();
    choose(u"&Show/&Custom"_s);
    EXPECT_EQ(asker.texts(), QStringList{u"Unknown file name!"_s});
}

TEST_F(QlWindowTest, SetupDialogAppliesAndStores)
{
    storeSettings(plainStart());
    start();
    choose(u"&File/&New/&HTML file"_s);
    // The Setup dialog is modal and blocks inside choose(). A zero timer runs this lambda once the
    // dialog's event loop is running: it fills the fields and clicks Apply.
    QTimer::singleShot(0, [] {
        auto *setup = qobject_cast<TSetupForm *>(QApplication::activeModalWidget());
        ASSERT_NE(setup, nullptr);
        setup->findChild<QPushButton *>(u"ProgramsBtn"_s)->click();
        EXPECT_EQ(setup->currentPage(), 2);
        setup->findChild<QLineEdit *>(u"NameEd"_s)->setText(u"Анна"_s);
        // The spaces around the path are trimmed before it is stored, as the check against
        // Settings.custom shows.
        setup->findChild<QLineEdit *>(u"CustomEd"_s)->setText(u"  /usr/bin/firefox "_s);
        setup->findChild<QSpinBox *>(u"FontSizeSpn"_s)->setValue(14);
        setup->findChild<QCheckBox *>(u"HighliteChk"_s)->setChecked(false);
        setup->findChild<QCheckBox *>(u"AutoHideChk"_s)->setChecked(true);
        setup->findChild<QLineEdit *>(u"DefFnEd"_s)->setText(u"/tmp/untitled"_s);
        // Index 1 of the default-type box, which the New blank check further down expects to give
        // ".html".
        setup->findChild<QComboBox *>(u"DefFTBox"_s)->setCurrentIndex(1);
        setup->findChild<QPushButton *>(u"ApplyBtn"_s)->click();
    });
    choose(u"&Show/&Setup..."_s);
    EXPECT_EQ(window->Settings.username, u"Анна"_s);
    EXPECT_EQ(window->Settings.custom, u"/usr/bin/firefox"_s);
    EXPECT_EQ(window->Settings.fontsize, 14);
    EXPECT_EQ(window->Settings.DefFT, 1);
    // The new font size reaches the editor's default style right away.
    EXPECT_EQ(window->Editor()->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE,
                                              QsciScintillaBase::STYLE_DEFAULT),
              14);
    // With highlighting off the editor has no highlighter, -1, and the test expects the CSS1 menu
    // to be hidden.
    EXPECT_EQ(window->Editor()->highlighterType(), -1);   // highlighting off
    EXPECT_FALSE(window->menu(u"CSS1"_s)->menuAction()->isVisible());

    // Cancel changes nothing.
    QTimer::singleShot(0, [] {
        auto *setup = qobject_cast<TSetupForm *>(QApplication::activeModalWidget());
        ASSERT_NE(setup, nullptr);
        setup->findChild<QLineEdit *>(u"NameEd"_s)->setText(u"Other"_s);
        setup->findChild<QPushButton *>(u"CancelBtn"_s)->click();
    });
    choose(u"&Show/&Setup..."_s);
    EXPECT_EQ(window->Settings.username, u"Анна"_s);

    choose(u"&File/New blank"_s);
    // New blank takes its name from the default name plus the suffix of the chosen default type.
    EXPECT_EQ(window->DocFileName, u"/tmp/untitled.html"_s);
    window->close();
    // The window is closed and destroyed before reading, so the stored settings are the ones
    // written on the way out.
    window.reset();
    const QlSettings stored = QlSettingsStore::Read(*registry);
    EXPECT_EQ(stored.username, u"Анна"_s);
    EXPECT_EQ(stored.fontsize, 14);
    EXPECT_FALSE(stored.highlite);
    // autohide is read straight from the registry key, where it is stored as the string "True".
    ASSERT_TRUE(registry->openKeyReadOnly(u"Software\\Tarvo\\QL"_s));
    EXPECT_EQ(registry->readString(u"autohide"_s, QString()), u"True"_s);
}

// About shows one message that begins with the product name and version.
TEST_F(QlWindowTest, AboutAndExit)
{
    storeSettings(plainStart());
    start();
    choose(u"&?/&About..."_s);
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_TRUE(asker.shown.first().text.startsWith(u"Tarvo Quillet 2.5.1"_s));
    setText(u"edit"_s);
    // The text is edited, so Exit asks about saving; No lets the window close without saving.
    asker.queueAnswer(AskAnswer::No);
    choose(u"&File/E&xit"_s);
    EXPECT_FALSE(window->isVisible());
}
