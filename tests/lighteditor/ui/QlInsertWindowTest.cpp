// SPDX-License-Identifier: GPL-3.0-or-later
// The tag menus offscreen: the text each entry inserts, with and without a selection, and
// where the caret stands afterwards ('|').
#include "tests/lighteditor/ui/QlWindowFixture.h"

#include "lighteditor/QlDocument.h"
#include "tests/support/TestSupport.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One row of the insertion table: which menu entry to choose, the state the editor starts in, and
// the full text it must hold afterwards with the caret marked.
struct InsertCase
{
    // The full menu path, split at '/', and compared with the menu texts exactly, '&' marks
    // included. It goes through QString::fromUtf8 before choose().
    const char *path;
    bool select;   // "abc" selected, else the caret in an empty text
    // A UTF-16 literal, so rows with Cyrillic text, such as the Author meta built from the user
    // name, reach QString::fromUtf16 unchanged.
    const char16_t *expected;
};

// Several patterns run through the table. Without a selection, a paired tag leaves the caret
// between its halves, as in "<B>|</B>". A selection is wrapped and the caret moves past the close,
// as in "<B>abc</B>|". Paragraph, List item and Ancor insert only the opening tag when nothing is
// selected, yet close it around a selection. Single tags such as IMG, BR, META and INPUT keep
// "abc" after themselves. FRAMESET and switch insert in front of the selection, leaving "abc" at
// the end and the caret inside.
const InsertCase insertCases[] = {
    {"&HTML/Block/Paragraph", false, u"<P>|"},
    {"&HTML/Block/Paragraph", true, u"<P>abc</P>|"},
    {"&HTML/Block/Right-align P", false, u"<P ALIGN=\"Right\">|"},
    {"&HTML/Block/Centred P", true, u"<P ALIGN=\"Center\">abc</P>|"},
    {"&HTML/Block/Justifyed P", true, u"<P ALIGN=\"Justify\">abc</P>|"},
    {"&HTML/Block/Block (DIV)", false, u"<DIV>|</DIV>"},
    {"&HTML/Block/Block (DIV)", true, u"<DIV>abc</DIV>|"},
    {"&HTML/Block/Right-align DIV", false, u"<DIV ALIGN=\"Right\">|</DIV>"},
    {"&HTML/Block/Centerd DIV", true, u"<DIV ALIGN=\"Center\">abc</DIV>|"},
    {"&HTML/Block/Justifyed DIV", false, u"<DIV ALIGN=\"Justify\">|</DIV>"},
    {"&HTML/Font/Bold", false, u"<B>|</B>"},
    {"&HTML/Font/Bold", true, u"<B>abc</B>|"},
    {"&HTML/Font/Italics", false, u"<I>|</I>"},
    {"&HTML/Font/Underline", true, u"<U>abc</U>|"},
    {"&HTML/Font/Blink", false, u"<BLINK>|</BLINK>"},
    {"&HTML/Font/Fixed", true, u"<TT>abc</TT>|"},
    {"&HTML/Font/Font face", false, u"<FONT FACE=\"\">|</FONT>"},
    {"&HTML/Font/Font color", true, u"<FONT COLOR=\"\">abc</FONT>|"},
    {"&HTML/Font/Font size", false, u"<FONT SIZE=\"\">|</FONT>"},
    {"&HTML/Lists/Simple", false, u"<UL>\n <LI>|\n</UL>"},
    {"&HTML/Lists/Simple", true, u"<UL>\n <LI>abc\n</UL>|"},
    {"&HTML/Lists/Odrered", false, u"<OL>\n <LI>|\n</OL>"},
    {"&HTML/Lists/List item", false, u"<LI>|"},
    {"&HTML/Lists/List item", true, u"<LI>abc</LI>|"},
    {"&HTML/Links/Link", false, u"<A HREF=\"\">|</A>"},
    {"&HTML/Links/Link", true, u"<A HREF=\"\">abc</A>|"},
    {"&HTML/Links/Ancor", false, u"<A NAME=\"\">|"},
    {"&HTML/Links/Ancor", true, u"<A NAME=\"\">abc</A>|"},
    {"&HTML/Objects/Image", false, u"<IMG SRC=\"\">|"},
    {"&HTML/Objects/Image", true, u"<IMG SRC=\"\">abc|"},
    {"&HTML/Objects/Embed", false, u"<EMBED SRC=\"\" TYPE=\"\">|</EMBED>"},
    {"&HTML/Objects/Object", true, u"<OBJECT SRC=\"\" TYPE=\"\">abc</OBJECT>|"},
    {"&HTML/Objects/Applet", false, u"<APPLET SRC=\"\">|</APPLET>"},
    {"&HTML/Objects/Param", true, u"<PARAM NAME=\"\" VALUE=\"\">abc|"},
    {"&HTML/Metas/Author", false, u"<META NAME=\"Author\" CONTENT=\"Анна Б.\">|"},
    {"&HTML/Metas/Keywords", false, u"<META NAME=\"Keywords\" CONTENT=\"\">|"},
    {"&HTML/Metas/Description", false, u"<META NAME=\"Description\" CONTENT=\"\">|"},
    {"&HTML/Metas/Content", true, u"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html\">abc|"},
    {"&HTML/Metas/Refresh", false, u"<META HTTP-EQUIV=\"Refresh\" CONTENT=\"60\">|"},
    {"&HTML/Forms/Form", false, u"<FORM NAME=\"Form1\">\n|\n</FORM>"},
    {"&HTML/Forms/Form", true, u"<FORM NAME=\"Form1\">\nabc\n</FORM>|"},
    {"&HTML/Forms/Button", false, u"<INPUT TYPE=\"Button\" NAME=\"Button1\" VALUE=\"Button\">|"},
    {"&HTML/Forms/Text field", true, u"<INPUT TYPE=\"Text\" NAME=\"Edit1\" VALUE=\"\">abc|"},
    {"&HTML/Forms/Text box", false, u"<TEXTAREA NAME=\"Memo1\">|</TEXTAREA>"},
    {"&HTML/Forms/List box", false, u"<SELECT NAME=\"ComboBox1\">\n <OPTION>|\n</SELECT>"},
    {"&HTML/Forms/Submit", false, u"<INPUT TYPE=\"Submit\" NAME=\"Submit1\" VALUE=\"Submit form\">|"},
    {"&HTML/Forms/Reset", true, u"<INPUT TYPE=\"Reset\" NAME=\"Reset\" VALUE=\"Reset form\">abc|"},
    {"&HTML/General/HTML", false, u"<HTML>\n|\n</HTML>"},
    {"&HTML/General/HEAD", true, u"<HEAD>\nabc\n</HEAD>|"},
    {"&HTML/General/TITLE", false, u"<TITLE>|</TITLE>"},
    {"&HTML/General/BODY", false, u"<BODY>\n|\n</BODY>"},
    {"&HTML/General/FRAMESET", false, u"<FRAMESET>\n <FRAME SRC=\"\" NAME=\"\">|\n</FRAMESET>"},
    {"&HTML/General/FRAMESET", true, u"<FRAMESET>\n <FRAME SRC=\"\" NAME=\"\">|\n</FRAMESET>abc"},
    {"&HTML/General/PRE-formatted", true, u"<PRE>abc</PRE>|"},
    {"&HTML/General/Break line", false, u"<BR>|"},
    {"&HTML/General/Break line", true, u"<BR>abc|"},
    {"&HTML/General/Horizontal rule", true, u"<HR>abc|"},
    {"&JavaScript/Objects/Document", false, u"document.|"},
    {"&JavaScript/Objects/Window", true, u"window.abc|"},
    {"&JavaScript/Objects/Navigator", false, u"navigator.|"},
    {"&JavaScript/Functions/function...", false, u"function |()"},
    {"&JavaScript/Functions/function...", true, u"function abc()|"},
    {"&JavaScript/Functions/write", false, u"write(|"},
    {"&JavaScript/Functions/writeln", true, u"writeln(abc)|"},
    {"&JavaScript/Functions/alert", true, u"alert(abc)|"},
    {"&JavaScript/Functions/confirm", false, u"confirm(|"},
    {"&JavaScript/Operators/for", false, u"for () {\n|"},
    {"&JavaScript/Operators/for", true, u"for () {\nabc\n}|"},
    {"&JavaScript/Operators/while", true, u"while () {\nabc\n}|"},
    {"&JavaScript/Operators/do while", false, u"do {\n|\n} while ()"},
    {"&JavaScript/Operators/switch", false, u"switch () {\n case :|\n}"},
    {"&JavaScript/Operators/switch", true, u"switch () {\n case :|\n}abc"},
    {"&CSS/Box/margin", false, u"margin:|"},
    {"&CSS/Box/padding", true, u"padding:abc|"},
    {"&CSS/Box/border", false, u"border:|"},
    {"&CSS/Box/width", false, u"width:|"},
    {"&CSS/Box/height", false, u"height:|"},
    {"&CSS/Color/background", false, u"background-color:|"},
    {"&CSS/Color/foreground", false, u"color:|"},
    {"&CSS/Font/family", false, u"font-family:|"},
    {"&CSS/Font/style", false, u"font-style:|"},
    {"&CSS/Font/weight", false, u"font-weight:|"},
    {"&CSS/Font/size", false, u"font-size:|"},
    {"&CSS/Text/align", false, u"text-align:|"},
    {"&CSS/Text/indent", false, u"text-indent:|"},
    {"&CSS/Text/decoration", true, u"text-decoration:abc|"},
};

} // namespace

// Every table row runs in the same started window, one after another, each from a freshly set
// text.
TEST_F(QlWindowTest, EachMenuEntryInsertsItsText)
{
    // The settings are stored before start() because the window reads them when it starts.
    // username is the text the "&HTML/Metas/Author" row expects in CONTENT.
    QlSettings settings;
    settings.notfirst = true;
    settings.username = u"Анна Б."_s;
    storeSettings(settings);
    start();
    for (const InsertCase &c : insertCases) {
        // The same path appears twice, with and without a selection, so the trace adds the
        // selection flag to tell failing rows apart.
        SCOPED_TRACE(std::string(c.path) + (c.select ? " with a selection" : ""));
        // An empty QString with no selection; otherwise "abc" is set and selected, which the
        // second argument asks for.
        setText(c.select ? u"abc"_s : QString(), c.select);
        // The flag is cleared first, so the check two steps below proves the insertion itself
        // marked the document changed.
        window->Editor()->setModified(false);
        choose(QString::fromUtf8(c.path));
        EXPECT_EQ(textWithCaret(), QString::fromUtf16(c.expected));
        EXPECT_TRUE(window->isModified());
        // One step of undo takes the whole insertion back.
        window->Editor()->undo();
        // The undo must restore exactly the starting text, "abc" or empty, so the insertion has to
        // form a single undo step.
        EXPECT_EQ(window->Editor()->text(), c.select ? u"abc"_s : QString());
    }
    // Across all rows no question was asked: no entry, selected or not, brings up a message.
    EXPECT_TRUE(asker.shown.isEmpty());
}

// The "...from file" entries take a path from the file dialog, which the scripted asker answers
// with the queued name. The inserted tag is then built from that path.
TEST_F(QlWindowTest, EntriesBuiltFromFiles)
{
    QlSettings settings;
    settings.notfirst = true;
    storeSettings(settings);
    start();
    // A 40 by 30 picture is saved as PNG and as JPG, once with an upper-case suffix. Every image
    // row therefore expects WIDTH="40" HEIGHT="30" whatever the suffix case. The format string is
    // picked from the "png" ending.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const QString &name : {u"a.png"_s, u"photo.jpg"_s, u"photo.JPG"_s})
        ASSERT_TRUE(picture.save(file(name), name.endsWith(u"png"_s) ? "PNG" : "JPG"));

    const struct
    {
        const char *path;
        QString chosen;
        QString expected;
    } cases[] = {
        {"&HTML/Links/Link to file...", file(u"my page.html"_s),
         u"<A HREF=\"file://"_s + file(u"my page.html"_s) + u"\">|</A>"_s},
        {"&HTML/Links/URL from file...", TestSupport::dataFile(u"lighteditor/nourl.url"_s),
         u"<A HREF=\""_s + QlDocument::VendorSite + u"\">|</A>"_s},
        {"&HTML/Objects/Image from file...", file(u"a.png"_s),
         u"<IMG SRC=\"file://"_s + file(u"a.png"_s) + u"\" WIDTH=\"40\" HEIGHT=\"30\">|"_s},
        {"&HTML/Objects/Image from file...", file(u"photo.JPG"_s),
         u"<IMG SRC=\"file://"_s + file(u"photo.JPG"_s) + u"\" WIDTH=\"40\" HEIGHT=\"30\">|"_s},
        {"&HTML/Objects/Image from file...", file(u"photo.jpg"_s),
         u"<IMG SRC=\"file://"_s + file(u"photo.jpg"_s) + u"\" WIDTH=\"40\" HEIGHT=\"30\">|"_s},
        {"&HTML/Objects/Image from file...", file(u"a.txt"_s),
         u"<IMG SRC=\"file://"_s + file(u"a.txt"_s) + u"\" WIDTH=\"0\" HEIGHT=\"0\">|"_s},
    };
    for (const auto &c : cases) {
        setText({});
        // The answer is queued before choose() because the dialog is asked for while the menu
        // action runs.
        asker.queueFile(c.chosen);
        choose(QString::fromUtf8(c.path));
        EXPECT_EQ(textWithCaret(), c.expected) << c.path;
    }
    // No file chosen: nothing inserted.
    setText(u"abc"_s, true);
    choose(u"&HTML/Links/Link to file..."_s);
    EXPECT_EQ(window->Editor()->text(), u"abc"_s);
    // Seven file dialogs in all: one for each of the six table cases, plus the cancelled one.
    EXPECT_EQ(asker.fileCaptions.size(), 7);
}

// Key shortcuts pressed in the editor must reach the same insert actions as the menus.
TEST_F(QlWindowTest, ShortcutsReachTheMenusFromTheEditor)
{
    QlSettings settings;
    settings.notfirst = true;
    storeSettings(settings);
    start();
    // The window has to be active and the editor focused, or the synthesized key events would not
    // reach the editor and its shortcuts.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Editor()->setFocus();
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char16_t *expected;
    } keys[] = {
        {Qt::Key_B, Qt::ControlModifier, u"<B>|</B>"},
        {Qt::Key_L, Qt::ControlModifier, u"<A HREF=\"\">|</A>"},
        {Qt::Key_D, Qt::ControlModifier, u"<DIV>|</DIV>"},
        {Qt::Key_P, Qt::ControlModifier, u"<P>|"},
        {Qt::Key_H, Qt::ControlModifier, u"<HR>|"},
        {Qt::Key_R, Qt::ControlModifier, u"<BR>|"},
        {Qt::Key_K, Qt::ControlModifier, u"<IMG SRC=\"\">|"},
    };
    for (const auto &k : keys) {
        setText({});
        QTest::keyClick(window->Editor(), k.key, k.modifiers);
        // The key's integer value in the message names the failing shortcut.
        EXPECT_EQ(textWithCaret(), QString::fromUtf16(k.expected)) << int(k.key);
    }
}
