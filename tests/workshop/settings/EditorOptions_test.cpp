// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"
#include "workshop/settings/EditorOptions.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
// Section used by every test; one reading case writes "[USER]", so the section lookup has to
// ignore letter case.
const QString Sec = u"user"_s;
// Separator placed after each item of a TMainWindowOpt value.
const QChar Del(0x7F);

// Appends the separator after every part, the last one included, which is the form ToValue
// produces.
QString items(const QStringList &parts)
{
    QString value;
    for (const QString &p : parts)
        value += p + Del;
    return value;
}
} // namespace

TEST(EditorOpt, FreshObjectHasTheDocumentedTables)
{
    const TEditorOpt opt;
    EXPECT_EQ(opt.fontname, u"Courier New"_s);
    EXPECT_EQ(opt.fontsize, 10);
    EXPECT_EQ(opt.fontcharset, 204);
    EXPECT_EQ(opt.Default.Background, EditorColors::SystemWindow);
    EXPECT_EQ(opt.Default.Foreground, EditorColors::SystemWindowText);
    // Each row gives a language's key prefix, how many of its elements are in use and the caption
    // of the last one in use; the loop below also checks the unused elements past Count.
    const struct { TEditorOpt::Language lang; const char16_t *key; int count; const char16_t *last; } table[] = {
        {TEditorOpt::HTML, u"HTML", 6, u"&-sequences"},
        {TEditorOpt::CSS, u"CSS", 5, u"Other text"},
        {TEditorOpt::PERL, u"PERL", 7, u"Variables"},
        {TEditorOpt::JS, u"JS", 6, u"Numbers"},
        {TEditorOpt::VBS, u"VBS", 6, u"Numbers"},
        {TEditorOpt::PHP, u"PHP", 7, u"Variables"},
        {TEditorOpt::JAVA, u"JAVA", 6, u"Numbers"},
        {TEditorOpt::SQL, u"SQL", 6, u"Numbers"},
        {TEditorOpt::CPP, u"CPP", 7, u"Assembler"},
        {TEditorOpt::PAS, u"PAS", 7, u"Assembler"},
    };
    for (const auto &row : table) {
        const TFontOpts &opts = opt.Languages[row.lang];
        EXPECT_EQ(opts.KeyPart, QString::fromUtf16(row.key));
        EXPECT_EQ(opts.Count, row.count);
        EXPECT_EQ(opts.Elements[row.count - 1].Caption, QString::fromUtf16(row.last)) << opts.KeyPart.toStdString();
        EXPECT_EQ(opts.Elements[0].Caption, u"Comments"_s);
        EXPECT_FALSE(opts.Sample.isEmpty());
        // Every entry of Elements, used or not, starts uncoloured and plain.
        for (const TFontOpt &e : opts.Elements) {
            EXPECT_EQ(e.Background, EditorColors::NoColor);
            EXPECT_EQ(e.Foreground, EditorColors::NoColor);
            EXPECT_FALSE(e.Bold || e.Italic);
        }
    }
    EXPECT_TRUE(opt.Languages[TEditorOpt::HTML].Sample.contains(u"Click&nbsp;here!"_s));
    EXPECT_TRUE(opt.Languages[TEditorOpt::CSS].Sample.contains(u'\n'));
}

TEST(EditorOpt, ReadingRules)
{
    struct Case
    {
        const char *name;
        QString text;
        std::function<void(const TEditorOpt &)> check;
    };
    // Each case reads its text into a fresh TEditorOpt and then checks the fields it cares about.
    const Case cases[] = {
        {"empty section keeps defaults, colours become unset",
         u"[user]\n"_s,
         [](const TEditorOpt &o) {
             EXPECT_EQ(o.fontname, u"Courier New"_s);
             EXPECT_EQ(o.RightEdge, 0);
             EXPECT_TRUE(o.AdvHL);
             // A fresh object carries system colours for Default, yet reading a section without
             // Default keys leaves both colours unset, so Read replaces them even when the keys
             // are missing.
             EXPECT_EQ(o.Default.Background, EditorColors::NoColor);
             EXPECT_EQ(o.Default.Foreground, EditorColors::NoColor);
         }},
        {"numbers that are no numbers keep their defaults",
         u"[user]\nfontsize=big\nRightEdge=\nAdvHL=yes\nHTMLKeyFGC=red\n"_s,
         [](const TEditorOpt &o) {
             // "big", an empty RightEdge, "yes" and "red" are not numbers, so each field keeps its
             // value from construction.
             EXPECT_EQ(o.fontsize, 10);
             EXPECT_EQ(o.RightEdge, 0);
             EXPECT_TRUE(o.AdvHL);
             // Element 2 of HTML is the one behind the "Key" part of HTMLKeyFGC.
             EXPECT_EQ(o.Languages[TEditorOpt::HTML].Elements[2].Foreground, EditorColors::NoColor);
         }},
        {"stored values are read with their key parts",
         u"[USER]\nfontname=Monospace\nfontsize=14\nrightedge=80\nBreakLine=1\nWrapOnLoad=2\nAdvHL=0\n"
         "HTMLCommentBGC=255\nCSSKeyFGC=16711680\nPASOver2BOLD=1\nPERLOver3ITALIC=1\nDefaultFGC=0\n"_s,
         [](const TEditorOpt &o) {
             // Keys are matched ignoring letter case ("rightedge"), and a flag counts as true for
             // any value other than 0, as WrapOnLoad=2 shows.
             EXPECT_EQ(o.fontname, u"Monospace"_s);
             EXPECT_EQ(o.fontsize, 14);
             EXPECT_EQ(o.RightEdge, 80);
             EXPECT_TRUE(o.BreakLine);
             EXPECT_TRUE(o.WrapOnLoad);
             EXPECT_FALSE(o.AdvHL);
             EXPECT_EQ(o.Languages[TEditorOpt::HTML].Elements[0].Background, 255);
             EXPECT_EQ(o.Languages[TEditorOpt::CSS].Elements[2].Foreground, 16711680);
             // Over2 is element 6 and Over3 is element 7; for PERL, with Count 7, element 7 is
             // past Count and is still read.
             EXPECT_TRUE(o.Languages[TEditorOpt::PAS].Elements[6].Bold);
             EXPECT_TRUE(o.Languages[TEditorOpt::PERL].Elements[7].Italic);
             EXPECT_EQ(o.Default.Foreground, 0);
         }},
    };
    // The trace names the failing case, because every case shares the same assertions code path.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TEditorOpt opt;
        opt.Read(IniFile::fromText(c.text), Sec);
        c.check(opt);
    }
}

TEST(EditorOpt, WritesEveryKeyInOrderAndReadsItBack)
{
    TEditorOpt opt;
    opt.fontname = u"DejaVu Sans Mono"_s;
    opt.RightEdge = 72;
    opt.AdvHL = false;
    TFontOpt &symbol = opt.Languages[TEditorOpt::SQL].Elements[3];
    symbol.Background = 1;
    symbol.Foreground = 2;
    symbol.Bold = symbol.Italic = true;
    opt.Default.Background = 0xFFFFFF;
    IniFile ini;
    opt.Write(ini, Sec);
    const QStringList keys = ini.keys(Sec);
    // 7 general keys, then 10 languages with 8 elements each and 4 keys per element (BGC, FGC,
    // BOLD, ITALIC), then 4 for Default: 7 + 320 + 4 = 331.
    ASSERT_EQ(keys.size(), 7 + 10 * 8 * 4 + 4);
    EXPECT_EQ(keys.first(), u"fontcharset"_s);
    EXPECT_EQ(keys[6], u"AdvHL"_s);
    // Each element writes BGC, FGC, BOLD and ITALIC in that order, so the first HTML element fills
    // keys 7 to 10 and CSS starts 32 keys later, at 39.
    EXPECT_EQ(keys[7], u"HTMLCommentBGC"_s);
    EXPECT_EQ(keys[10], u"HTMLCommentITALIC"_s);
    EXPECT_EQ(keys[7 + 8 * 4], u"CSSCommentBGC"_s);
    EXPECT_EQ(keys[7 + 10 * 8 * 4 - 1], u"PASOver3ITALIC"_s);
    EXPECT_EQ(keys.last(), u"DefaultITALIC"_s);
    EXPECT_EQ(ini.readString(Sec, u"SQLSymbolBOLD"_s), u"1"_s);
    // An element colour left untouched is written as this number, and Read takes it back as unset.
    EXPECT_EQ(ini.readString(Sec, u"HTMLKeyFGC"_s), u"536870911"_s);

    TEditorOpt back;
    // Reading back through the text form proves that every written key is read by its own name.
    back.Read(IniFile::fromText(ini.toText()), Sec);
    EXPECT_EQ(back, opt);
}

TEST(SyntaxOpt, ReadingRulesAndRoundTrip)
{
    TSyntaxOpt fresh;
    // A value that is not a number leaves the whole object equal to a fresh one.
    fresh.Read(IniFile::fromText(u"[user]\nMostCSS=abc\n"_s), Sec);
    EXPECT_EQ(fresh, TSyntaxOpt());

    TSyntaxOpt opt;
    opt.Read(IniFile::fromText(u"[user]\nUseXHTML=1\nLowercase=1\nMostCSS=0\nInsCharset=KOI8-R\n"
                                "DoctypeStr=html\nLangName=English\n"_s),
             Sec);
    EXPECT_TRUE(opt.UseXHTML && opt.Lowercase && !opt.MostCSS);
    EXPECT_EQ(opt.InsCharset, u"KOI8-R"_s);
    EXPECT_TRUE(opt.InsCharsetOn);   // a charset name is no switch
    EXPECT_EQ(opt.DoctypeStr, u"html"_s);
    EXPECT_EQ(opt.LangName, u"English"_s);

    // The "Insert Charset name" switch survives a write and a read.
    opt.InsCharsetOn = false;
    opt.InsTitle = false;
    IniFile ini;
    opt.Write(ini, Sec);
    // The charset name is written unchanged even with its switch off, so the switch has to be kept
    // under a key of its own.
    EXPECT_EQ(ini.readString(Sec, u"InsCharset"_s), u"KOI8-R"_s);
    TSyntaxOpt back;
    back.Read(IniFile::fromText(ini.toText()), Sec);
    EXPECT_EQ(back, opt);
}

TEST(MainWindowOpt, ReadingRules)
{
    struct Case
    {
        const char *name;
        QString value;
        std::function<void(const TMainWindowOpt &)> check;
    };
    // Defaults that the cases compare against when items are missing or cannot be read.
    const TMainWindowOpt def;
    const Case cases[] = {
        {"empty value keeps everything", u""_s,
         [&](const TMainWindowOpt &o) { EXPECT_EQ(o, def); }},
        {"item 6 not a number keeps 29",
         items({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"x"_s, u"8"_s}),
         [](const TMainWindowOpt &o) {
             // Item 0 sets ProjectBarLeft and item 5 sets ProjectBarTop; item 6 is "x", so
             // BrowseBarTop keeps its default, and item 7 still sets FileBarTop.
             EXPECT_EQ(o.ProjectBarLeft, 1);
             EXPECT_EQ(o.ProjectBarTop, 6);
             EXPECT_EQ(o.BrowseBarTop, 29);
             EXPECT_EQ(o.FileBarTop, 8);
             EXPECT_EQ(o.EditBarTop, 29);   // not present
         }},
        {"flags: only 0 is false",
         items({u"142"_s, u"142"_s, u"11"_s, u"11"_s, u"254"_s, u"2"_s, u"29"_s, u"2"_s, u"29"_s,
                u"2"_s, u"0"_s, u"yes"_s, u""_s, u"0"_s, u"1"_s, u"0"_s, u"7"_s, u"300"_s, u"-5"_s}),
         [](const TMainWindowOpt &o) {
             // Items 10 to 16 are the switches: "0" gives false, while "yes", an empty item and 7
             // all give true; items 17 and 18 are sizes, and a negative one is taken as it is.
             EXPECT_FALSE(o.ShowProjectTools);
             EXPECT_TRUE(o.ShowBrowseTools);
             EXPECT_TRUE(o.ShowFileTools);
             EXPECT_FALSE(o.ShowEditTools);
             EXPECT_TRUE(o.ShowMessages);
             EXPECT_FALSE(o.ShowStatusBar);
             EXPECT_TRUE(o.ShowImagePreview);
             EXPECT_EQ(o.NavigatorWidth, 300);
             EXPECT_EQ(o.PreviewHeight, -5);
         }},
        {"items past the nineteenth are ignored, a last item without separator counts",
         items(QStringList(19, u"3"_s)) + u"99"_s + Del + u"100"_s,
         [](const TMainWindowOpt &o) {
             // The first nineteen items are all 3, and the 20th and 21st items do not override
             // anything.
             EXPECT_EQ(o.PreviewHeight, 3);
             EXPECT_EQ(o.PaletteTop, 3);
         }},
        {"unterminated short value", u"50"_s + Del + u"60"_s,
         [](const TMainWindowOpt &o) {
             // Item 1 is BrowseBarLeft; the value ends after two items, so item 2 (FileBarLeft)
             // keeps its default of 11.
             EXPECT_EQ(o.ProjectBarLeft, 50);
             EXPECT_EQ(o.BrowseBarLeft, 60);
             EXPECT_EQ(o.FileBarLeft, 11);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TMainWindowOpt opt;
        // FromValue works on a fresh object, so any item it skips keeps its default.
        opt.FromValue(c.value);
        c.check(opt);
    }
}

TEST(MainWindowOpt, WritesNineteenTerminatedItems)
{
    TMainWindowOpt opt;
    // ToValue always writes all nineteen items with a separator after each one, and writes the
    // switches as 1.
    EXPECT_EQ(opt.ToValue(), items({u"142"_s, u"142"_s, u"11"_s, u"11"_s, u"254"_s, u"2"_s, u"29"_s,
                                    u"2"_s, u"29"_s, u"2"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s,
                                    u"1"_s, u"1"_s, u"160"_s, u"90"_s}));
    opt.ShowStatusBar = false;
    opt.NavigatorWidth = 222;
    TMainWindowOpt back;
    back.FromValue(opt.ToValue());
    EXPECT_EQ(back, opt);
}
