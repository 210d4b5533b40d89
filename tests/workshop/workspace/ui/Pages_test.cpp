// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/PageOptions.h"
#include "workshop/workspace/PageRules.h"
#include "workshop/workspace/ui/PageHost.h"
#include "workshop/workspace/ui/PagePrinter.h"
#include "workshop/workspace/ui/TEditPages.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include "platform/ScriptedSaveFilesAsker.h"
#include "tests/support/TestSupport.h"
#include "tests/workshop/workspace/ui/LineEndCases.h"
#include "workshop/workspace/OpeningCopy.h"
#include "tests/support/FileSizeLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

// A window without a project: records what the pages tell it.
class NoProjectHost : public TPageHost
{
public:
    // Holds, in call order, each file name the pages pass to fileOpened; the load test expects
    // exactly the one path it loaded.
    QStringList opened;
    void projectPageSaved(TMyEdit &, bool) override {}
    void projectPageClosed(TMyEdit &) override {}
    // Answers -1 for any root and unit. That is the same value SetHighlighterByType takes in the
    // last tests to drop the lexer.
    int unitHighlighter(int, int) override { return -1; }
    void fileOpened(const QString &fileName) override { opened.append(fileName); }
    // With no project open, every page these tests create or load counts as a page outside a
    // project.
    bool projectOpen() const override { return false; }
    Status saveProject() override { return {}; }
    QString modifiedProjectFile() const override { return {}; }
    void closeProjectQuietly() override {}
};

// Builds a TEditPages over a real tab widget, a scripted asker that records questions and queues
// answers, and the host above. Each test then drives the pages and checks the files on disk, the
// editor text and what the asker was shown.
class PagesTest : public testing::Test
{
protected:
    PagesTest() : pages(&tabs, options, asker, host)
    {
        // Two groups of extensions: htm/html first, css second. A loaded page.htm therefore
        // reports highlighterType 0, as the load test expects.
        options.fileTypeExtensions = {{u"htm"_s, u"html"_s}, {u"css"_s}};
    }

    // Writes the bytes under `name` in the directory freshDir gives for "pages" and returns the
    // full path, so tests can compare the file before and after a save.
    QString file(const QByteArray &content, const QString &name = u"page.htm"_s)
    {
        const QString path = freshDir(u"pages"_s) + name;
        writeAll(path, content);
        return path;
    }

    // Fails the test but still returns the active editor if LoadPage refuses the file; on success
    // that editor is the page just loaded.
    TMyEdit *load(const QString &path)
    {
        EXPECT_TRUE(pages.LoadPage(path, -1, -1));
        return pages.ActiveEditor();
    }

    PageOptions options;
    QTabWidget tabs;
    ScriptedSaveFilesAsker asker;
    NoProjectHost host;
    // Declared after options, tabs, asker and host, so those exist when the constructor's
    // initializer list hands them to the pages.
    TEditPages pages;
};

// The loop fills exactly PageRules::MaxPages pages; the count check right after shows that limit
// is 50. Only the next NewPage fails and shows one message.
TEST_F(PagesTest, FiftyFirstPageIsRefused)
{
    for (int i = 0; i < PageRules::MaxPages; ++i)
        ASSERT_NE(pages.NewPage(), nullptr);
    EXPECT_EQ(pages.NewPage(), nullptr);
    EXPECT_EQ(pages.PageCount(), 50);
    EXPECT_EQ(asker.texts(), QStringList{u"Cannot create more than 50 pages."_s});
    // Loading at the limit tells both errors and opens nothing.
    asker.shown.clear();
    EXPECT_FALSE(pages.LoadPage(file("x"), -1, -1));
    EXPECT_EQ(asker.texts(), (QStringList{u"Cannot create more than 50 pages."_s,
                                          u"Error creating a new page!"_s}));
}

TEST_F(PagesTest, LoadKeepsTabsAndSaveWritesBackByteForByte)
{
    // Mixes a tab, runs of spaces and CR LF, so any conversion of tabs or line ends on load or
    // save would change the bytes.
    const QByteArray bytes = "<pre>\r\n\tif (x)\r\n        y();\r\n      six\r\n</pre>\r\n";
    const QString path = file(bytes);
    TMyEdit *editor = load(path);
    EXPECT_EQ(editor->text(), QString::fromLatin1(bytes));
    EXPECT_EQ(editor->highlighterType(), 0);
    EXPECT_EQ(tabs.tabText(0), u"page.htm"_s);
    EXPECT_EQ(host.opened, QStringList{path});
    // Loading also writes a copy of the file's bytes as opened, under the name OpeningCopy gives
    // for the path.
    EXPECT_EQ(readAll(OpeningCopy::nameFor(path)), bytes);
    ASSERT_TRUE(pages.SavePage(editor, false));
    EXPECT_EQ(readAll(path), bytes);

    // An edit changes only what was edited.
    editor->setCursorPosition(1, 1);
    editor->InsertAtCaret(u"// "_s);
    ASSERT_TRUE(pages.SaveActivePage());
    EXPECT_EQ(readAll(path), "<pre>\r\n\t// if (x)\r\n        y();\r\n      six\r\n</pre>\r\n");
    EXPECT_FALSE(editor->isModified());
}

TEST_F(PagesTest, SiteEncodingIsKeptOnSave)
{
    // Bytes in the page's single-byte site encoding. The test expects them to load as the Cyrillic
    // text checked below, with Encoding reported as windows-1251.
    const QByteArray cp1251 = "<p>\xCF\xF0\xE8\xE2\xE5\xF2</p>\r\n";
    const QString path = file(cp1251);
    TMyEdit *editor = load(path);
    EXPECT_EQ(editor->text(), u"<p>Привет</p>\r\n"_s);
    EXPECT_EQ(editor->Encoding.toLower(), "windows-1251");
    // Column 3 is right after "<p>". The saved file must show the new letter's single byte there,
    // followed by the original bytes unchanged.
    editor->setCursorPosition(0, 3);
    editor->InsertAtCaret(u"Ж"_s);
    ASSERT_TRUE(pages.SaveActivePage());
    EXPECT_EQ(readAll(path), "<p>\xC6\xCF\xF0\xE8\xE2\xE5\xF2</p>\r\n");
}

// Runs the typing test once for each entry of LineEndCases, naming each run with lineEndCaseName.
class PageLineEnds : public PagesTest, public testing::WithParamInterface<LineEndCase>
{
};

TEST_P(PageLineEnds, TypingChangesOnlyTheTypedLines)
{
    const QString path = file(GetParam().bytes);
    TMyEdit *editor = load(path);
    // The helper types on the first line; the expected file comes from the same case. An empty
    // asker shows the save raised no question or error.
    typeXAndEnterAtStart(*editor);
    ASSERT_TRUE(pages.SaveActivePage());
    EXPECT_EQ(readAll(path), expectedAfterTyping(GetParam()));
    EXPECT_TRUE(asker.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, PageLineEnds, testing::ValuesIn(LineEndCases),
                         [](const auto &info) { return lineEndCaseName(info.param); });

// A full disk during a save: the old file survives, the message names it, the page stays
// modified.
TEST_F(PagesTest, SaveOnAFullDiskKeepsTheOldFile)
{
    const QString path = file("old text\n");
    TMyEdit *editor = load(path);
    // 4000 characters are far more than the 1000-byte limit below, so the write must fail partway.
    editor->InsertAtCaret(QString(4000, u'x'));
    bool saved = true;
    {
        // The limit lives only inside these braces, so the later readAll of the old file is not
        // limited.
        TestSupport::FileSizeLimit limit(1000);
        saved = pages.SaveActivePage();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(readAll(path), "old text\n");
    EXPECT_TRUE(editor->isModified());
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_TRUE(asker.shown[0].text.contains(path));
}

// Closing with "No" brings back the file as last saved, not as first opened.
TEST_F(PagesTest, CloseWithNoRestoresLastSavedText)
{
    const QString path = file("one\r\n");
    TMyEdit *editor = load(path);
    editor->selectAll();
    editor->InsertAtCaret(u"two\r\n"_s);
    ASSERT_TRUE(pages.SaveActivePage());
    editor->selectAll();
    editor->InsertAtCaret(u"three\r\n"_s);
    // The preview flag writes the file but leaves the page modified. "two" remains the last real
    // save, and closing with No brings that text back.
    ASSERT_TRUE(pages.SavePage(editor, true));   // a preview writes the file only
    EXPECT_EQ(readAll(path), "three\r\n");
    EXPECT_TRUE(editor->isModified());
    // Answers the close question below. With No, the close rewrites the file as last saved and
    // deletes the opening copy.
    asker.queueAnswer(AskAnswer::No);
    EXPECT_TRUE(pages.ClosePage(editor, true, false));
    EXPECT_EQ(asker.texts(), QStringList{u"Save the changes to the file "_s + path + u"?"_s});
    EXPECT_EQ(readAll(path), "two\r\n");
    EXPECT_FALSE(QFileInfo::exists(OpeningCopy::nameFor(path)));
    EXPECT_EQ(pages.PageCount(), 0);
}

TEST_F(PagesTest, SaveAsMovesAwayFromTheOldCopy)
{
    const QString path = file("old\r\n", u"a.htm"_s);
    const QString other = QFileInfo(path).absolutePath() + u"/b.htm"_s;
    TMyEdit *editor = load(path);
    // The caret is at the start, so the text becomes "new old\r\n". That is what Save As writes to
    // b.htm.
    editor->InsertAtCaret(u"new "_s);
    asker.queueFile(other);
    ASSERT_TRUE(pages.SaveActivePageAs());
    EXPECT_EQ(editor->FileName, other);
    EXPECT_EQ(tabs.tabText(0), u"b.htm"_s);
    // After Save As neither name keeps an opening copy, so the No at close leaves b.htm as saved
    // there and never touches a.htm.
    EXPECT_FALSE(QFileInfo::exists(OpeningCopy::nameFor(path)));
    EXPECT_FALSE(QFileInfo::exists(OpeningCopy::nameFor(other)));
    editor->InsertAtCaret(u"more "_s);
    asker.queueAnswer(AskAnswer::No);
    EXPECT_TRUE(pages.ClosePage(editor, true, false));
    EXPECT_EQ(readAll(other), "new old\r\n");
    EXPECT_EQ(readAll(path), "old\r\n");
}

TEST_F(PagesTest, BlankPageSaveCancelledWritesNothing)
{
    TMyEdit *editor = pages.NewPage();
    editor->InsertAtCaret(u"text"_s);
    // A blank page has no file name, so saving asks for one. No file is queued, the dialog yields
    // nothing and the save returns false; fileCaptions shows it was asked once.
    EXPECT_FALSE(pages.SaveActivePage());   // the dialog answers nothing
    EXPECT_TRUE(asker.shown.isEmpty());
    EXPECT_EQ(asker.fileCaptions.size(), 1);
    // Yes to the close question with the dialog cancelled keeps the page and its text.
    asker.queueAnswer(AskAnswer::Yes);
    EXPECT_FALSE(pages.ClosePage(editor, true, false));
    EXPECT_EQ(pages.PageCount(), 1);
    asker.queueAnswer(AskAnswer::Cancel);
    EXPECT_FALSE(pages.ClosePage(editor, true, false));
    EXPECT_EQ(pages.PageCount(), 1);
}

TEST_F(PagesTest, FailedSaveKeepsPageModified)
{
    // A folder stands where the file should go: no one can write it, root included.
    const QString path = freshDir(u"blocked"_s) + u"p.htm"_s;
    writeAll(path, "x");
    TMyEdit *editor = load(path);
    editor->InsertAtCaret(u"y"_s);
    // The file existed when loaded; replacing it with a directory makes the later write fail
    // whatever the process's rights.
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_FALSE(pages.SaveActivePage());
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_TRUE(asker.shown[0].text.startsWith(u"Error saving the file "_s + path + u'\n'));
    EXPECT_TRUE(editor->isModified());
    // The opening copy written at load is left as it was after the failed save.
    EXPECT_EQ(readAll(OpeningCopy::nameFor(path)), "x");
}

TEST_F(PagesTest, OutsideChangeIsOfferedForReload)
{
    const QString path = file("first\r\n");
    TMyEdit *editor = load(path);
    pages.NewPage();                                  // a blank page is never reported
    pages.applicationActivated();                     // the first activation is skipped
    EXPECT_TRUE(asker.shown.isEmpty());

    // The user left the program `secondsAgo` seconds ago; the file was written just now.
    auto leftAgo = [&](int secondsAgo) {
        pages.applicationDeactivated();
        editor->CheckStamp -= secondsAgo / 86400.0;
    };
    writeAll(path, "second\r\n");
    // A one-second gap stays within the tolerance, so no question is shown; the ten-second gap
    // below is reported.
    leftAgo(1);                                       // within the tolerance
    pages.applicationActivated();
    EXPECT_TRUE(asker.shown.isEmpty());

    leftAgo(10);
    asker.queueAnswer(AskAnswer::Yes);
    pages.applicationActivated();
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_EQ(asker.shown[0].text, path + u" was changed by another program!\nReload this file?"_s);
    EXPECT_EQ(asker.shown[0].icon, AskIcon::Warning);
    EXPECT_EQ(editor->text(), u"second\r\n"_s);
    EXPECT_EQ(readAll(OpeningCopy::nameFor(path)), "second\r\n");   // the reload refreshes the copy

    // "No" stops the report until the file changes again.
    writeAll(path, "third\r\n");
    leftAgo(10);
    asker.queueAnswer(AskAnswer::No);
    pages.applicationActivated();
    EXPECT_EQ(asker.shown.size(), 2);
    pages.applicationDeactivated();
    pages.applicationActivated();
    EXPECT_EQ(asker.shown.size(), 2);
    EXPECT_EQ(editor->text(), u"second\r\n"_s);
}

TEST_F(PagesTest, DeletedFileIsReportedAtEveryActivation)
{
    const QString path = file("x\r\n");
    TMyEdit *editor = load(path);
    // The file is gone for good. Each activation asks about it, and Yes tries a reload that fails
    // without touching the page's text.
    QFile::remove(path);
    pages.applicationDeactivated();
    asker.queueAnswer(AskAnswer::Yes);
    pages.applicationActivated();
    pages.applicationDeactivated();
    asker.queueAnswer(AskAnswer::No);
    pages.applicationActivated();
    const QString changed = path + u" was changed by another program!\nReload this file?"_s;
    ASSERT_EQ(asker.texts().size(), 3);
    EXPECT_EQ(asker.texts()[0], changed);
    // The failed reload names the file and the system's reason.
    EXPECT_TRUE(asker.texts()[1].startsWith(u"Error loading the file "_s + path + u'\n')) << asker.texts()[1].toStdString();
    // Longer than the prefix, so the system's reason text follows the file name.
    EXPECT_GT(asker.texts()[1].size(), (u"Error loading the file "_s + path + u'\n').size());
    EXPECT_EQ(asker.texts()[2], changed);
    EXPECT_EQ(editor->text(), u"x\r\n"_s);
}

// `before` marks the selection with [ and ]. `kind` is passed as the last argument of
// InsertTagPair, and `after` is the expected text with | at the caret.
struct TagCase
{
    const char *name;
    bool xhtml, lowercase;
    QString before, open, close;
    bool takeSelection;
    int kind;
    QString after;   // '|' marks the caret
};

class TagInsertionTest : public PagesTest, public testing::WithParamInterface<TagCase>
{
};

TEST_P(TagInsertionTest, InsertsAndPlacesCaret)
{
    const TagCase &c = GetParam();
    options.useXhtml = c.xhtml;
    options.lowercaseTags = c.lowercase;
    TMyEdit *editor = pages.NewPage();
    QString before = c.before;
    // selEnd is the index of ] in the unstripped text minus one, since removing [ shifts it left.
    // For "a[word]b": [ at 1, ] at 6, so the selection is 1..5, "word". All cases are ASCII, so
    // these character indices equal Scintilla's byte positions.
    const qsizetype selStart = before.indexOf(u'[');
    before.remove(u'[').remove(u']');
    editor->loadText(before, TextFile::LineEnd::CrLf);
    const qsizetype selEnd = c.before.indexOf(u']') - 1;
    editor->SendScintilla(QsciScintillaBase::SCI_SETSEL, selStart, selEnd);
    pages.InsertTagPair(c.open, c.close, c.takeSelection, 0, c.kind);
    QString got = editor->text();
    // The caret's position, a byte offset, is used as a character index; this holds only because
    // the results are ASCII.
    got.insert(editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), u'|');
    EXPECT_EQ(got, c.after);
    EXPECT_EQ(editor->undoSteps(), 1);
    editor->undo();
    EXPECT_EQ(editor->text(), before);
}

// Kind 1 without a selection inserts only the opening tag unless XHTML is on. Lowercasing leaves
// quoted values alone. With a multi-line close, the caret stays right after the opening tag.
INSTANTIATE_TEST_SUITE_P(
    Pages, TagInsertionTest,
    testing::Values(
        TagCase{"caretBetween", false, false, u"a[]b"_s, u"<B>"_s, u"</B>"_s, true, 2, u"a<B>|</B>b"_s},
        TagCase{"aroundSelection", false, false, u"a[word]b"_s, u"<I>"_s, u"</I>"_s, true, 2, u"a<I>word</I>|b"_s},
        TagCase{"selectionReplacedWhenNotTaken", false, false, u"a[word]b"_s, u"<HR>"_s, QString(), false, 0, u"a<HR>|b"_s},
        TagCase{"xhtmlLowercase", true, true, u"[]"_s, u"<BR>"_s, QString(), false, 0, u"<br />|"_s},
        TagCase{"closeOnNextLine", false, false, u"x\r\n[]"_s, u"<UL>\r\n"_s, u"\r\n</UL>"_s, true, 2, u"x\r\n<UL>\r\n|\r\n</UL>"_s},
        TagCase{"kind1WithoutSelectionOpensOnly", false, false, u"a[]b"_s, u"<P>"_s, u"</P>"_s, true, 1, u"a<P>|b"_s},
        TagCase{"kind1XhtmlBecomesPair", true, false, u"a[]b"_s, u"<P>"_s, u"</P>"_s, true, 1, u"a<P>|</P>b"_s},
        TagCase{"lowercaseKeepsValues", false, true, u"[]"_s, u"<TD ALIGN=\"LEFT\">"_s, u"</TD>"_s, true, 2, u"<td align=\"LEFT\">|</td>"_s},
        TagCase{"multiLineCloseStepsOverLineEnds", false, false, u"[]"_s, u"<TR>"_s, u"</TD>\r\n</TR>"_s, true, 2, u"<TR>|</TD>\r\n</TR>"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PagesTest, UndoKeepsAtMostOneHundredSteps)
{
    TMyEdit *editor = pages.NewPage();
    // 120 separate insertions; only the newest UndoLimit of them can be undone. The 20 characters
    // left show that limit is 100.
    for (int i = 0; i < 120; ++i)
        editor->InsertAtCaret(u"x"_s);
    int undone = 0;
    while (editor->canUndo()) {
        editor->undo();
        ++undone;
    }
    EXPECT_EQ(undone, PageRules::UndoLimit);
    EXPECT_EQ(editor->text(), QString(20, u'x'));
    // One redo puts back one step: 21 characters.
    editor->redo();
    EXPECT_EQ(editor->text(), QString(21, u'x'));
}

TEST_F(PagesTest, BreakLineAfterEdgeOnTyping)
{
    // With the edge at column 5 and the caret at column 7, typing past the edge breaks the line
    // after the comma, giving "abcdefga,\nb".
    options.breakLine = true;
    options.rightEdge = 5;
    TMyEdit *editor = pages.NewPage();
    editor->loadText(u"abcdefg"_s);
    editor->setCursorPosition(0, 7);
    QTest::keyClicks(editor, u"a,b"_s);
    EXPECT_EQ(editor->text(), u"abcdefga,\nb"_s);   // the page has no line end yet: LF
    // Left of the edge every key behaves normally.
    editor->loadText(u"ab"_s);
    editor->setCursorPosition(0, 2);
    QTest::keyClicks(editor, u" c,"_s);
    EXPECT_EQ(editor->text(), u"ab c,"_s);
}

TEST_F(PagesTest, PrintsToPdf)
{
    TMyEdit *editor = load(file("<p>Hello\tprinter</p>\r\n"));
    const QString pdf = freshDir(u"print"_s) + u"page.pdf"_s;
    PagePrinter printer(editor->FileName);
    // PDF output needs no printer; the test checks only that the written file begins with the PDF
    // header.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(editor->print(printer));
    EXPECT_TRUE(readAll(pdf).startsWith("%PDF"));
}

TEST_F(PagesTest, FindPageByNameIgnoresCase)
{
    const QString path = file("x");
    load(path);
    // The upper-cased path still finds page index 0, while a longer name gives -1.
    EXPECT_EQ(pages.FindPageByName(path.toUpper()), 0);
    EXPECT_EQ(pages.FindPageByName(path + u"x"_s), -1);
}

} // namespace

namespace {

// Ctrl+V and Shift+Ins go through the page's paste: line ends made the page's (CR LF here),
// tabs kept, one undo step; Ctrl+Z takes it back.
TEST_F(PagesTest, PasteKeysUseThePagesPaste)
{
    TMyEdit *editor = pages.NewPage();
    // CrLf makes CR LF the page's line end, so the clipboard's LF is converted on paste while the
    // tab stays.
    editor->loadText(u"[]"_s, TextFile::LineEnd::CrLf);
    editor->setCursorPosition(0, 1);
    QApplication::clipboard()->setText(u"a\tb\nc"_s);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), u"[a\tb\r\nc]"_s);
    QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(editor->text(), u"[a\tb\r\nca\tb\r\nc]"_s);
    // Each key press counts as one undo step, so Ctrl+Z removes only the second paste.
    EXPECT_EQ(editor->undoSteps(), 2);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), u"[a\tb\r\nc]"_s);
}

} // namespace

namespace {

// Files dragged from the file manager onto a page are reported by name, not inserted.
TEST_F(PagesTest, FilesDroppedOnAPageAreReported)
{
    TMyEdit *editor = pages.NewPage();
    editor->loadText(u"text"_s);
    // The spy records the filesDropped signal. Its first argument must list both dropped files in
    // order, while the page text stays "text".
    QSignalSpy dropped(&pages, &TEditPages::filesDropped);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(u"/tmp/a.htm"_s), QUrl::fromLocalFile(u"/tmp/b.klp"_s)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor->viewport(), &drop);
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.at(0).at(0).toStringList(), (QStringList{u"/tmp/a.htm"_s, u"/tmp/b.klp"_s}));
    EXPECT_EQ(editor->text(), u"text"_s);
}

} // namespace

namespace {

// The user's colour tables colour the highlighters where they set a colour; elsewhere the
// highlighter keeps its own.
TEST_F(PagesTest, HighlighterTakesTheUsersColours)
{
    // The colour value is read with its low byte as red: 0x0000FF becomes QColor(255, 0, 0). Table
    // 0 serves the HTML lexer and table 1 the CSS lexer.
    options.tables[0][2].foreground = 0x0000FF;   // HTML tags: red
    options.tables[0][2].bold = true;
    options.tables[1][0].background = 0x00FF00;   // CSS comments: green paper
    TMyEdit *editor = pages.NewPage();
    editor->SetHighlighterByType(0);
    const QsciLexer *html = editor->lexer();
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->color(QsciLexerHTML::Tag), QColor(255, 0, 0));
    EXPECT_TRUE(html->font(QsciLexerHTML::Tag).bold());
    // No colour was set for HTML comments, so the lexer's default colour stays.
    EXPECT_EQ(html->color(QsciLexerHTML::HTMLComment), html->defaultColor(QsciLexerHTML::HTMLComment));
    editor->SetHighlighterByType(1);
    EXPECT_EQ(editor->lexer()->paper(QsciLexerCSS::Comment), QColor(0, 255, 0));
    // Type 3 selects the lexer named "vbscript"; -1 removes the lexer altogether.
    editor->SetHighlighterByType(3);
    EXPECT_STREQ(editor->lexer()->lexer(), "vbscript");
    editor->SetHighlighterByType(-1);
    EXPECT_EQ(editor->lexer(), nullptr);
}

} // namespace

// Dropping the highlighter ("Highlight as (none)") used to reset the page to the widget's
// default font, losing the user's font size.
TEST(TMyEditStyle, NoHighlighterKeepsTheUsersFont)
{
    PageOptions options;
    options.fontSize = 14;
    // An editor built straight from the options, with no pages or host. Font size 14 must remain
    // the default style's size after the HTML lexer is set and then dropped.
    TMyEdit editor(options);
    editor.SetHighlighterByType(0);
    editor.SetHighlighterByType(-1);
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE,
                                   QsciScintillaBase::STYLE_DEFAULT), 14);
}
