// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed entries of the "&HTML", "&JavaScript" and "&CSS" menus.
#include "lighteditor/TagSnippets.h"

namespace TagSnippets {

namespace {
// Short names for the two Placement values the tables below use.
constexpr Placement after = Placement::After;
constexpr Placement inside = Placement::Inside;
}

// Each entry gives its caption, a shortcut text, the text before and the text after, an integer
// and, for some, a Placement and a Source. Captions stay English here: QT_TRANSLATE_NOOP only
// marks them for the "TagSnippets" context, so translation happens where they are shown. Only this
// menu has shortcuts: Ctrl with P, D, B, I, L, K, R or H, and Shift+Ctrl with L or K, ten in all
// and no two alike.
const QList<Submenu> &HtmlMenu()
{
    // A static local, built on the first call. Its eight submenus hold 8, 8, 3, 4, 6, 5, 7 and 8
    // entries. The four entries that name a Source (Link to file, URL from file, Image from file,
    // Author) all have an empty opening text and are placed inside. Opening or closing texts with
    // line feeds spread the tags over lines: "Simple" puts <UL> and the first <LI> on separate
    // lines and </UL> on a line of its own.
    static const QList<Submenu> menu = {
        {QT_TRANSLATE_NOOP("TagSnippets", "Block"), {
            {QT_TRANSLATE_NOOP("TagSnippets", "Paragraph"), u"Ctrl+P", u"<P>", u"</P>", 1},
            {QT_TRANSLATE_NOOP("TagSnippets", "Right-align P"), u"", u"<P ALIGN=\"Right\">", u"</P>", 1},
            {QT_TRANSLATE_NOOP("TagSnippets", "Centred P"), u"", u"<P ALIGN=\"Center\">", u"</P>", 1},
            {QT_TRANSLATE_NOOP("TagSnippets", "Justifyed P"), u"", u"<P ALIGN=\"Justify\">", u"</P>", 1},
            {QT_TRANSLATE_NOOP("TagSnippets", "Block (DIV)"), u"Ctrl+D", u"<DIV>", u"</DIV>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Right-align DIV"), u"", u"<DIV ALIGN=\"Right\">", u"</DIV>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Centerd DIV"), u"", u"<DIV ALIGN=\"Center\">", u"</DIV>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Justifyed DIV"), u"", u"<DIV ALIGN=\"Justify\">", u"</DIV>", 2},
        }},
        {QT_TRANSLATE_NOOP("TagSnippets", "Font"), {
            {QT_TRANSLATE_NOOP("TagSnippets", "Bold"), u"Ctrl+B", u"<B>", u"</B>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Italics"), u"Ctrl+I", u"<I>", u"</I>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Underline"), u"", u"<U>", u"</U>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Blink"), u"", u"<BLINK>", u"</BLINK>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Fixed"), u"", u"<TT>", u"</TT>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Font face"), u"", u"<FONT FACE=\"\">", u"</FONT>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Font color"), u"", u"<FONT COLOR=\"\">", u"</FONT>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Font size"), u"", u"<FONT SIZE=\"\">", u"</FONT>", 2},
        }},
        {QT_TRANSLATE_NOOP("TagSnippets", "Lists"), {
            {QT_TRANSLATE_NOOP("TagSnippets", "Simple"), u"", u"<UL>\n <LI>", u"\n</UL>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Odrered"), u"", u"<OL>\n <LI>", u"\n</OL>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "List item"), u"", u"<LI>", u"</LI>", 1},
        }},
        {QT_TRANSLATE_NOOP("TagSnippets", "Links"), {
            {QT_TRANSLATE_NOOP("TagSnippets", "Link"), u"Ctrl+L", u"<A HREF=\"\">", u"</A>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Ancor"), u"", u"<A NAME=\"\">", u"</A>", 1},
            {QT_TRANSLATE_NOOP("TagSnippets", "Link to file..."), u"Shift+Ctrl+L", u"", u"</A>", 2, inside, Source::LinkToFile},
            {QT_TRANSLATE_NOOP("TagSnippets", "URL from file..."), u"", u"", u"</A>", 2, inside, Source::UrlFromFile},
        }},
        {QT_TRANSLATE_NOOP("TagSnippets", "Objects"), {
            {QT_TRANSLATE_NOOP("TagSnippets", "Image"), u"Ctrl+K", u"<IMG SRC=\"\">", u"</IMG>", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "Image from file..."), u"Shift+Ctrl+K", u"", u"</IMG>", 0, inside,
             Source::ImageFromFile},
            {QT_TRANSLATE_NOOP("TagSnippets", "Embed"), u"", u"<EMBED SRC=\"\" TYPE=\"\">", u"</EMBED>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Object"), u"", u"<OBJECT SRC=\"\" TYPE=\"\">", u"</OBJECT>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Applet"), u"", u"<APPLET SRC=\"\">", u"</APPLET>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Param"), u"", u"<PARAM NAME=\"\" VALUE=\"\">", u"</PARAM>", 0},
        }},
        {QT_TRANSLATE_NOOP("TagSnippets", "Metas"), {
            {QT_TRANSLATE_NOOP("TagSnippets", "Author"), u"", u"", u"</META>", 0, inside, Source::Author},
            {QT_TRANSLATE_NOOP("TagSnippets", "Keywords"), u"", u"<META NAME=\"Keywords\" CONTENT=\"\">", u"</META>", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "Description"), u"", u"<META NAME=\"Description\" CONTENT=\"\">", u"</META>", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "Content"), u"", u"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html\">",
             u"</META>", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "Refresh"), u"", u"<META HTTP-EQUIV=\"Refresh\" CONTENT=\"60\">", u"</META>", 0},
        }},
        {QT_TRANSLATE_NOOP("TagSnippets", "Forms"), {
            {QT_TRANSLATE_NOOP("TagSnippets", "Form"), u"", u"<FORM NAME=\"Form1\">\n", u"\n</FORM>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Button"), u"", u"<INPUT TYPE=\"Button\" NAME=\"Button1\" VALUE=\"Button\">",
             u"</INPUT>", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "Text field"), u"", u"<INPUT TYPE=\"Text\" NAME=\"Edit1\" VALUE=\"\">",
             u"</INPUT>", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "Text box"), u"", u"<TEXTAREA NAME=\"Memo1\">", u"</TEXTAREA>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "List box"), u"", u"<SELECT NAME=\"ComboBox1\">\n <OPTION>", u"\n</SELECT>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Submit"), u"", u"<INPUT TYPE=\"Submit\" NAME=\"Submit1\" VALUE=\"Submit form\">",
             u"</INPUT>", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "Reset"), u"", u"<INPUT TYPE=\"Reset\" NAME=\"Reset\" VALUE=\"Reset form\">",
             u"</INPUT>", 0},
        }},
        {QT_TRANSLATE_NOOP("TagSnippets", "General"), {
            {QT_TRANSLATE_NOOP("TagSnippets", "HTML"), u"", u"<HTML>\n", u"\n</HTML>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "HEAD"), u"", u"<HEAD>\n", u"\n</HEAD>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "TITLE"), u"", u"<TITLE>", u"</TITLE>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "BODY"), u"", u"<BODY>\n", u"\n</BODY>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "FRAMESET"), u"", u"<FRAMESET>\n <FRAME SRC=\"\" NAME=\"\">", u"\n</FRAMESET>", 2,
             after},
            {QT_TRANSLATE_NOOP("TagSnippets", "PRE-formatted"), u"", u"<PRE>", u"</PRE>", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "Break line"), u"Ctrl+R", u"<BR>", u"</BR>", 0, after},
            {QT_TRANSLATE_NOOP("TagSnippets", "Horizontal rule"), u"Ctrl+H", u"<HR>", u"</HR>", 0, after},
        }},
    };
    // The same list object comes back on every call, so callers may keep the reference for the
    // program's life.
    return menu;
}

// Three submenus, with 3, 5 and 4 entries and no shortcuts; the Objects entries have an empty
// closing text and only add the object name and a full stop.
const QList<Submenu> &JavaScriptMenu()
{
    // In "for", "while" and "do while" the closing text starts with a line feed, so the closing
    // brace lands on its own line; "switch" is the only entry here placed after, as FRAMESET,
    // Break line and Horizontal rule are in the HTML menu.
    static const QList<Submenu> menu = {
        {QT_TRANSLATE_NOOP("TagSnippets", "Objects"), {
            {QT_TRANSLATE_NOOP("TagSnippets", "Document"), u"", u"document.", u"", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "Window"), u"", u"window.", u"", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "Navigator"), u"", u"navigator.", u"", 0},
        }},
        {QT_TRANSLATE_NOOP("TagSnippets", "Functions"), {
            {QT_TRANSLATE_NOOP("TagSnippets", "function..."), u"", u"function ", u"()", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "write"), u"", u"write(", u")", 1},
            {QT_TRANSLATE_NOOP("TagSnippets", "writeln"), u"", u"writeln(", u")", 1},
            {QT_TRANSLATE_NOOP("TagSnippets", "alert"), u"", u"alert(", u")", 1},
            {QT_TRANSLATE_NOOP("TagSnippets", "confirm"), u"", u"confirm(", u")", 1},
        }},
        {QT_TRANSLATE_NOOP("TagSnippets", "Operators"), {
            {QT_TRANSLATE_NOOP("TagSnippets", "for"), u"", u"for () {\n", u"\n}", 1},
            {QT_TRANSLATE_NOOP("TagSnippets", "while"), u"", u"while () {\n", u"\n}", 1},
            {QT_TRANSLATE_NOOP("TagSnippets", "do while"), u"", u"do {\n", u"\n} while ()", 2},
            {QT_TRANSLATE_NOOP("TagSnippets", "switch"), u"", u"switch () {\n case :", u"\n}", 2, after},
        }},
    };
    // The same list object comes back on every call, so callers may keep the reference for the
    // program's life.
    return menu;
}

// Four submenus with 5, 2, 4 and 3 entries; each inserts a property name with its colon, with an
// empty closing text, 0 as its integer and no shortcut.
const QList<Submenu> &CssMenu()
{
    // Built once, on the first call; the captions name the property loosely ("foreground" inserts
    // "color:").
    static const QList<Submenu> menu = {
        {QT_TRANSLATE_NOOP("TagSnippets", "Box"), {
            {QT_TRANSLATE_NOOP("TagSnippets", "margin"), u"", u"margin:", u"", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "padding"), u"", u"padding:", u"", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "border"), u"", u"border:", u"", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "width"), u"", u"width:", u"", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "height"), u"", u"height:", u"", 0},
        }},
        {QT_TRANSLATE_NOOP("TagSnippets", "Color"), {
            {QT_TRANSLATE_NOOP("TagSnippets", "background"), u"", u"background-color:", u"", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "foreground"), u"", u"color:", u"", 0},
        }},
        {QT_TRANSLATE_NOOP("TagSnippets", "Font"), {
            {QT_TRANSLATE_NOOP("TagSnippets", "family"), u"", u"font-family:", u"", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "style"), u"", u"font-style:", u"", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "weight"), u"", u"font-weight:", u"", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "size"), u"", u"font-size:", u"", 0},
        }},
        {QT_TRANSLATE_NOOP("TagSnippets", "Text"), {
            {QT_TRANSLATE_NOOP("TagSnippets", "align"), u"", u"text-align:", u"", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "indent"), u"", u"text-indent:", u"", 0},
            {QT_TRANSLATE_NOOP("TagSnippets", "decoration"), u"", u"text-decoration:", u"", 0},
        }},
    };
    // The same list object comes back on every call, so callers may keep the reference for the
    // program's life.
    return menu;
}

} // namespace TagSnippets
