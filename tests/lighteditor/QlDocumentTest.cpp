// SPDX-License-Identifier: GPL-3.0-or-later
#include "lighteditor/QlCommandLine.h"
#include "lighteditor/QlDocument.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Only the last extension counts, in any case: "/a.html/notes.txt" is plain text. .asp is HTML
// while .aspx and .me fall to plain text, as do a name without an extension and an empty name.
TEST(QlDocument, TypeFromFileName)
{
    const struct
    {
        QString name;
        int type;
    } cases[] = {
        {u"page.php"_s, QlDocument::Php},        {u"page.phtml"_s, QlDocument::Php},
        {u"page.PHP3"_s, QlDocument::Php},       {u"style.css"_s, QlDocument::Css},
        {u"script.js"_s, QlDocument::JavaScript}, {u"a.JSON"_s, QlDocument::JavaScript},
        {u"index.html"_s, QlDocument::Html},     {u"index.HTM"_s, QlDocument::Html},
        {u"page.shtml"_s, QlDocument::Html},     {u"page.asp"_s, QlDocument::Html},
        {u"page.aspx"_s, QlDocument::PlainText}, {u"readme.me"_s, QlDocument::PlainText},
        {u"notes"_s, QlDocument::PlainText},     {u"/a.html/notes.txt"_s, QlDocument::PlainText},
        {u""_s, QlDocument::PlainText},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QlDocument::TypeFromFileName(c.name), c.type) << c.name.toStdString();
}

TEST(QlDocument, NamesOfNewDocuments)
{
    // An empty default name gives the base "untitled".
    EXPECT_EQ(QlDocument::NewBlankName(u""_s, 0), u"untitled.txt"_s);   // never a hidden ".txt"
    EXPECT_EQ(QlDocument::NewDocumentName(u""_s, u"html"_s), u"untitled.html"_s);
    // The type index picks the extension: 1 html, 2 css, 3 js, 4 php. Any other value, such as 0
    // or 9, gives txt.
    EXPECT_EQ(QlDocument::NewBlankName(u"/home/u/untitled"_s, 1), u"/home/u/untitled.html"_s);
    EXPECT_EQ(QlDocument::NewBlankName(u"x"_s, 2), u"x.css"_s);
    EXPECT_EQ(QlDocument::NewBlankName(u"x"_s, 3), u"x.js"_s);
    EXPECT_EQ(QlDocument::NewBlankName(u"x"_s, 4), u"x.php"_s);
    EXPECT_EQ(QlDocument::NewBlankName(u"x"_s, 9), u"x.txt"_s);

    EXPECT_EQ(QlDocument::WithDefaultExtension(u"/d/page"_s, u"html"_s), u"/d/page.html"_s);
    // An existing extension is kept even when it differs from the default. An empty default adds
    // nothing.
    EXPECT_EQ(QlDocument::WithDefaultExtension(u"/d/page.htm"_s, u"html"_s), u"/d/page.htm"_s);
    EXPECT_EQ(QlDocument::WithDefaultExtension(u"/d/notes"_s, u""_s), u"/d/notes"_s);

    // Spaces, ampersands and dots are dropped and the index is appended, 1 when none is given.
    EXPECT_EQ(QlDocument::MenuItemName(u"Save &As..."_s), u"SaveAs1"_s);
    EXPECT_EQ(QlDocument::MenuItemName(u"HTML"_s, 2), u"HTML2"_s);
    EXPECT_EQ(QlDocument::WindowTitle(u"a.html"_s), u"Tarvo Quillet 2.5.1 - a.html"_s);
}

// Options match in any case (-JS) and set the type of the file that follows. An unknown option
// such as -php becomes the file name, typed by its extension. With two files the first is taken.
// optionOnly() holds only for an option without a file.
TEST(QlCommandLine, Forms)
{
    const struct
    {
        QStringList arguments;
        bool given;
        int type;
        QString file;
    } cases[] = {
        {{}, false, 0, {}},
        {{u"page.css"_s}, true, QlDocument::Css, u"page.css"_s},
        {{u"-html"_s, u"notes.txt"_s}, true, QlDocument::Html, u"notes.txt"_s},
        {{u"-css"_s, u"a.html"_s}, true, QlDocument::Css, u"a.html"_s},
        {{u"-JS"_s, u"a b.txt"_s}, true, QlDocument::JavaScript, u"a b.txt"_s},
        {{u"-js"_s}, true, QlDocument::JavaScript, {}},
        {{u"-php"_s}, true, QlDocument::PlainText, u"-php"_s},   // no such option: a file name
        {{u"one.html"_s, u"two.css"_s}, true, QlDocument::Html, u"one.html"_s},
    };
    for (const auto &c : cases) {
        const QlCommandLine line = ParseQlCommandLine(c.arguments);
        const std::string label = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(line.given, c.given) << label;
        EXPECT_EQ(line.docType, c.type) << label;
        EXPECT_EQ(line.fileName, c.file) << label;
        EXPECT_EQ(line.optionOnly(), c.given && c.file.isEmpty()) << label;
    }
}
