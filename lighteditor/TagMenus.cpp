// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed entries of the "&HTML", "&JavaScript" and "&CSS" menus.
#include "lighteditor/TagSnippets.h"

namespace TagSnippets {

namespace {
constexpr Placement after = Placement::After;
constexpr Placement inside = Placement::Inside;
}

const QList<Submenu> &HtmlMenu()
{
    static const QList<Submenu> menu = {
        {u"Block", {
            {u"Paragraph", u"Ctrl+P", u"<P>", u"</P>", 1},
            {u"Right-align P", u"", u"<P ALIGN=\"Right\">", u"</P>", 1},
            {u"Centred P", u"", u"<P ALIGN=\"Center\">", u"</P>", 1},
            {u"Justifyed P", u"", u"<P ALIGN=\"Justify\">", u"</P>", 1},
            {u"Block (DIV)", u"Ctrl+D", u"<DIV>", u"</DIV>", 2},
            {u"Right-align DIV", u"", u"<DIV ALIGN=\"Right\">", u"</DIV>", 2},
            {u"Centerd DIV", u"", u"<DIV ALIGN=\"Center\">", u"</DIV>", 2},
            {u"Justifyed DIV", u"", u"<DIV ALIGN=\"Justify\">", u"</DIV>", 2},
        }},
        {u"Font", {
            {u"Bold", u"Ctrl+B", u"<B>", u"</B>", 2},
            {u"Italics", u"Ctrl+I", u"<I>", u"</I>", 2},
            {u"Underline", u"", u"<U>", u"</U>", 2},
            {u"Blink", u"", u"<BLINK>", u"</BLINK>", 2},
            {u"Fixed", u"", u"<TT>", u"</TT>", 2},
            {u"Font face", u"", u"<FONT FACE=\"\">", u"</FONT>", 2},
            {u"Font color", u"", u"<FONT COLOR=\"\">", u"</FONT>", 2},
            {u"Font size", u"", u"<FONT SIZE=\"\">", u"</FONT>", 2},
        }},
        {u"Lists", {
            {u"Simple", u"", u"<UL>\n <LI>", u"\n</UL>", 2},
            {u"Odrered", u"", u"<OL>\n <LI>", u"\n</OL>", 2},
            {u"List item", u"", u"<LI>", u"</LI>", 1},
        }},
        {u"Links", {
            {u"Link", u"Ctrl+L", u"<A HREF=\"\">", u"</A>", 2},
            {u"Ancor", u"", u"<A NAME=\"\">", u"</A>", 1},
            {u"Link to file...", u"Shift+Ctrl+L", u"", u"</A>", 2, inside, Source::LinkToFile},
            {u"URL from file...", u"", u"", u"</A>", 2, inside, Source::UrlFromFile},
        }},
        {u"Objects", {
            {u"Image", u"Ctrl+K", u"<IMG SRC=\"\">", u"</IMG>", 0},
            {u"Image from file...", u"Shift+Ctrl+K", u"", u"</IMG>", 0, inside,
             Source::ImageFromFile},
            {u"Embed", u"", u"<EMBED SRC=\"\" TYPE=\"\">", u"</EMBED>", 2},
            {u"Object", u"", u"<OBJECT SRC=\"\" TYPE=\"\">", u"</OBJECT>", 2},
            {u"Applet", u"", u"<APPLET SRC=\"\">", u"</APPLET>", 2},
            {u"Param", u"", u"<PARAM NAME=\"\" VALUE=\"\">", u"</PARAM>", 0},
        }},
        {u"Metas", {
            {u"Author", u"", u"", u"</META>", 0, inside, Source::Author},
            {u"Keywords", u"", u"<META NAME=\"Keywords\" CONTENT=\"\">", u"</META>", 0},
            {u"Description", u"", u"<META NAME=\"Description\" CONTENT=\"\">", u"</META>", 0},
            {u"Content", u"", u"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html\">",
             u"</META>", 0},
            {u"Refresh", u"", u"<META HTTP-EQUIV=\"Refresh\" CONTENT=\"60\">", u"</META>", 0},
        }},
        {u"Forms", {
            {u"Form", u"", u"<FORM NAME=\"Form1\">\n", u"\n</FORM>", 2},
            {u"Button", u"", u"<INPUT TYPE=\"Button\" NAME=\"Button1\" VALUE=\"Button\">",
             u"</INPUT>", 0},
            {u"Text field", u"", u"<INPUT TYPE=\"Text\" NAME=\"Edit1\" VALUE=\"\">",
             u"</INPUT>", 0},
            {u"Text box", u"", u"<TEXTAREA NAME=\"Memo1\">", u"</TEXTAREA>", 2},
            {u"List box", u"", u"<SELECT NAME=\"ComboBox1\">\n <OPTION>", u"\n</SELECT>", 2},
            {u"Submit", u"", u"<INPUT TYPE=\"Submit\" NAME=\"Submit1\" VALUE=\"Submit form\">",
             u"</INPUT>", 0},
            {u"Reset", u"", u"<INPUT TYPE=\"Reset\" NAME=\"Reset\" VALUE=\"Reset form\">",
             u"</INPUT>", 0},
        }},
        {u"General", {
            {u"HTML", u"", u"<HTML>\n", u"\n</HTML>", 2},
            {u"HEAD", u"", u"<HEAD>\n", u"\n</HEAD>", 2},
            {u"TITLE", u"", u"<TITLE>", u"</TITLE>", 2},
            {u"BODY", u"", u"<BODY>\n", u"\n</BODY>", 2},
            {u"FRAMESET", u"", u"<FRAMESET>\n <FRAME SRC=\"\" NAME=\"\">", u"\n</FRAMESET>", 2,
             after},
            {u"PRE-formatted", u"", u"<PRE>", u"</PRE>", 2},
            {u"Break line", u"Ctrl+R", u"<BR>", u"</BR>", 0, after},
            {u"Horizontal rule", u"Ctrl+H", u"<HR>", u"</HR>", 0, after},
        }},
    };
    return menu;
}

const QList<Submenu> &JavaScriptMenu()
{
    static const QList<Submenu> menu = {
        {u"Objects", {
            {u"Document", u"", u"document.", u"", 0},
            {u"Window", u"", u"window.", u"", 0},
            {u"Navigator", u"", u"navigator.", u"", 0},
        }},
        {u"Functions", {
            {u"function...", u"", u"function ", u"()", 2},
            {u"write", u"", u"write(", u")", 1},
            {u"writeln", u"", u"writeln(", u")", 1},
            {u"alert", u"", u"alert(", u")", 1},
            {u"confirm", u"", u"confirm(", u")", 1},
        }},
        {u"Operators", {
            {u"for", u"", u"for () {\n", u"\n}", 1},
            {u"while", u"", u"while () {\n", u"\n}", 1},
            {u"do while", u"", u"do {\n", u"\n} while ()", 2},
            {u"switch", u"", u"switch () {\n case :", u"\n}", 2, after},
        }},
    };
    return menu;
}

const QList<Submenu> &CssMenu()
{
    static const QList<Submenu> menu = {
        {u"Box", {
            {u"margin", u"", u"margin:", u"", 0},
            {u"padding", u"", u"padding:", u"", 0},
            {u"border", u"", u"border:", u"", 0},
            {u"width", u"", u"width:", u"", 0},
            {u"height", u"", u"height:", u"", 0},
        }},
        {u"Color", {
            {u"background", u"", u"background-color:", u"", 0},
            {u"foreground", u"", u"color:", u"", 0},
        }},
        {u"Font", {
            {u"family", u"", u"font-family:", u"", 0},
            {u"style", u"", u"font-style:", u"", 0},
            {u"weight", u"", u"font-weight:", u"", 0},
            {u"size", u"", u"font-size:", u"", 0},
        }},
        {u"Text", {
            {u"align", u"", u"text-align:", u"", 0},
            {u"indent", u"", u"text-indent:", u"", 0},
            {u"decoration", u"", u"text-decoration:", u"", 0},
        }},
    };
    return menu;
}

} // namespace TagSnippets
