// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/settings/EditorOptions.h"

#include "platform/IniFile.h"
#include "platform/SettingKey.h"

#include <QCoreApplication>


using namespace Qt::StringLiterals;

// An element's key prefix is its language's KeyPart followed by this name. For example, "HTML" +
// "Comment" gives the prefix "HTMLComment", and TFontOpt then stores "HTMLCommentBGC",
// "HTMLCommentFGC", "HTMLCommentBOLD" and "HTMLCommentITALIC".
const std::array<const char16_t *, TFontOpts::ElementCount> TFontOpts::ElementKeys = {
    u"Comment", u"Identif", u"Key", u"Symbol", u"Text", u"Over1", u"Over2", u"Over3"};

namespace {

// Static description of one language. Captions and Sample hold untranslated source strings that
// the TEditorOpt constructor translates. Count is how many elements the preferences show, and
// unused caption slots are "".
struct LanguageInfo
{
    const char16_t *KeyPart;
    std::array<const char *, TFontOpts::ElementCount> Captions;   // context "EditorOptions"
    int Count;
    const char *Sample;
};

// The six elements every code language shares.
constexpr const char *CodeCaptions[] = {
    QT_TRANSLATE_NOOP("EditorOptions", "Comments"), QT_TRANSLATE_NOOP("EditorOptions", "Identifiers"),
    QT_TRANSLATE_NOOP("EditorOptions", "Keywords"), QT_TRANSLATE_NOOP("EditorOptions", "Symbols"),
    QT_TRANSLATE_NOOP("EditorOptions", "Strings"), QT_TRANSLATE_NOOP("EditorOptions", "Numbers")};
// Expands to the six shared captions, so each code language's eight-slot Captions array starts
// with them. Six-element languages pad with two "", and seven-element ones add one caption and one
// "".
#define KL_CODE_CAPTIONS CodeCaptions[0], CodeCaptions[1], CodeCaptions[2], CodeCaptions[3], \
                         CodeCaptions[4], CodeCaptions[5]

// The TEditorOpt constructor indexes this array with the same index as TEditorOpt::Languages, so
// its order must follow the Language enum: HTML, CSS, PERL, JS, VBS, PHP, JAVA, SQL, CPP, PAS.
const std::array<LanguageInfo, TEditorOpt::LanguageCount> Languages = {{
    {u"HTML",
     {QT_TRANSLATE_NOOP("EditorOptions", "Comments"), QT_TRANSLATE_NOOP("EditorOptions", "Tag attributes"), QT_TRANSLATE_NOOP("EditorOptions", "Tags"), QT_TRANSLATE_NOOP("EditorOptions", "Special characters"),
      QT_TRANSLATE_NOOP("EditorOptions", "Attribute values"), QT_TRANSLATE_NOOP("EditorOptions", "&-sequences"), "", ""},
     6, QT_TRANSLATE_NOOP("EditorOptions", "<a href=\"https://weboria.example/\">Click&nbsp;here!</a><!--comment-->")},
    {u"CSS",
     {QT_TRANSLATE_NOOP("EditorOptions", "Comments"), QT_TRANSLATE_NOOP("EditorOptions", "Identifiers"), QT_TRANSLATE_NOOP("EditorOptions", "Keywords"), QT_TRANSLATE_NOOP("EditorOptions", "Brackets"), QT_TRANSLATE_NOOP("EditorOptions", "Other text"), "", "", ""},
     5, QT_TRANSLATE_NOOP("EditorOptions", "H1.one {background: green url('1.gif') }\n#foo {font-size: 8pt} /*comment*/")},
    {u"PERL", {KL_CODE_CAPTIONS, QT_TRANSLATE_NOOP("EditorOptions", "Variables"), ""}, 7,
     QT_TRANSLATE_NOOP("EditorOptions", "read(STDIN,$buffer,$ENV{'CONTENT_LENGTH'});\n@pairs=split(/&/, $buffer); #comment")},
    {u"JS", {KL_CODE_CAPTIONS, "", ""}, 6,
     QT_TRANSLATE_NOOP("EditorOptions", "function foo() {\nfor (var i=1; i<4; i++) s=s+'!' //comment")},
    {u"VBS", {KL_CODE_CAPTIONS, "", ""}, 6,
     QT_TRANSLATE_NOOP("EditorOptions", "for x=1 to 5 'comment\nprint str=\"String\"")},
    {u"PHP", {KL_CODE_CAPTIONS, QT_TRANSLATE_NOOP("EditorOptions", "Variables"), ""}, 7,
     QT_TRANSLATE_NOOP("EditorOptions", "include<\"xxx.html\"> /*comment*/\n$s=10;")},
    {u"JAVA", {KL_CODE_CAPTIONS, "", ""}, 6,
     QT_TRANSLATE_NOOP("EditorOptions", "class myclass(baseclass) {\nfield1=\"string\"; //comment")},
    {u"SQL", {KL_CODE_CAPTIONS, "", ""}, 6,
     QT_TRANSLATE_NOOP("EditorOptions", "SELECT COUNT(*) FROM XXX /*comment*/\nWHERE (YYY=54) AND (ZZZ=\"Ok\")")},
    {u"CPP", {KL_CODE_CAPTIONS, QT_TRANSLATE_NOOP("EditorOptions", "Assembler"), ""}, 7,
     QT_TRANSLATE_NOOP("EditorOptions", "class myclass(baseclass) {\nint field1=\"string\"; //comment")},
    {u"PAS", {KL_CODE_CAPTIONS, QT_TRANSLATE_NOOP("EditorOptions", "Assembler"), ""}, 7,
     QT_TRANSLATE_NOOP("EditorOptions", "myclass = class(TObject) \nfield1: string; {comment}")},
}};

#undef KL_CODE_CAPTIONS

// These defaults equal the field initializers in TEditorOpt. Key names are stored with their case
// exactly as written here.
const SettingKey<int> FontCharsetKey{u"fontcharset", 204};
const SettingKey<const char16_t *> FontNameKey{u"fontname", u"Courier New"};
const SettingKey<int> FontSizeKey{u"fontsize", 10};
const SettingKey<int> RightEdgeKey{u"RightEdge", 0};
const SettingKey<bool> BreakLineKey{u"BreakLine", false};
const SettingKey<bool> WrapOnLoadKey{u"WrapOnLoad", false};
const SettingKey<bool> AdvHLKey{u"AdvHL", true};
// The plain-text style's prefix, giving keys such as "DefaultBGC" and "DefaultBOLD".
const QString DefaultPart = u"Default"_s;

// The flags of TSyntaxOpt in the order they are stored.
struct SyntaxFlag
{
    SettingKey<bool> Key;
    bool TSyntaxOpt::*Field;
};
// Read and Write both loop over this one table through the member pointers, so every flag's key,
// default and order stay the same in both directions. The defaults equal TSyntaxOpt's
// initializers.
const std::array<SyntaxFlag, 9> SyntaxFlags = {{
    {{u"UseXHTML", false}, &TSyntaxOpt::UseXHTML},
    {{u"Lowercase", false}, &TSyntaxOpt::Lowercase},
    {{u"MostCSS", true}, &TSyntaxOpt::MostCSS},
    {{u"CopyObj", true}, &TSyntaxOpt::CopyObj},
    {{u"InsDocType", true}, &TSyntaxOpt::InsDocType},
    {{u"InsTitle", true}, &TSyntaxOpt::InsTitle},
    {{u"InsKeyWords", true}, &TSyntaxOpt::InsKeyWords},
    {{u"InsDescript", true}, &TSyntaxOpt::InsDescript},
    // The charset name has the key "InsCharset"; its switch is kept under its own key.
    {{u"InsCharsetFlag", true}, &TSyntaxOpt::InsCharsetOn},
}};
// This key holds the charset name string, which is why the switch above uses "InsCharsetFlag".
const SettingKey<const char16_t *> InsCharsetKey{u"InsCharset", u"Windows-1251"};
const SettingKey<const char16_t *> DoctypeKey{u"DoctypeStr",
                                             u"-//W3C//DTD HTML 4.0 Transitional//EN"};
const SettingKey<const char16_t *> LangNameKey{u"LangName", u"Russian"};

// A font style's keys: the style's prefix followed by these.
const QString BackgroundSuffix = u"BGC"_s;
const QString ForegroundSuffix = u"FGC"_s;
const QString BoldSuffix = u"BOLD"_s;
const QString ItalicSuffix = u"ITALIC"_s;

} // namespace

// A missing key gives NoColor or false whatever the field held before, including the system
// colours the TEditorOpt constructor puts in Default.
void TFontOpt::Read(const IniFile &ini, const QString &section, const QString &prefix)
{
    Background = ini.readInteger(section, prefix + BackgroundSuffix, EditorColors::NoColor);
    Foreground = ini.readInteger(section, prefix + ForegroundSuffix, EditorColors::NoColor);
    Bold = ini.readBool(section, prefix + BoldSuffix, false);
    Italic = ini.readBool(section, prefix + ItalicSuffix, false);
}

// All four keys are always written, with NoColor stored as its number.
void TFontOpt::Write(IniFile &ini, const QString &section, const QString &prefix) const
{
    ini.writeInteger(section, prefix + BackgroundSuffix, Background);
    ini.writeInteger(section, prefix + ForegroundSuffix, Foreground);
    ini.writeBool(section, prefix + BoldSuffix, Bold);
    ini.writeBool(section, prefix + ItalicSuffix, Italic);
}

// All eight elements are read and written, not only the first Count, so hidden slots keep their
// stored values too.
void TFontOpts::Read(const IniFile &ini, const QString &section)
{
    for (int i = 0; i < ElementCount; ++i)
        Elements[i].Read(ini, section, KeyPart + QString::fromUtf16(ElementKeys[i]));
}

void TFontOpts::Write(IniFile &ini, const QString &section) const
{
    for (int i = 0; i < ElementCount; ++i)
        Elements[i].Write(ini, section, KeyPart + QString::fromUtf16(ElementKeys[i]));
}

TEditorOpt::TEditorOpt()
{
    // The plain-text style starts with desktop palette colours (high bit set) for window
    // background and window text.
    Default.Background = EditorColors::SystemWindow;
    Default.Foreground = EditorColors::SystemWindowText;
    for (int l = 0; l < LanguageCount; ++l) {
        const LanguageInfo &info = ::Languages[l];
        TFontOpts &opts = Languages[l];
        opts.KeyPart = QString::fromUtf16(info.KeyPart);
        // Texts are translated when the object is built, so they follow the translation loaded at
        // that moment.
        opts.Sample = QCoreApplication::translate("EditorOptions", info.Sample);
        opts.Count = info.Count;
        for (int e = 0; e < TFontOpts::ElementCount; ++e)
            opts.Elements[e].Caption = QCoreApplication::translate("EditorOptions", info.Captions[e]);
    }
}

// Order: the scalar keys, then every language's table, then the plain-text style; Write uses the
// same order.
void TEditorOpt::Read(const IniFile &ini, const QString &section)
{
    ReadKey(ini, section, FontCharsetKey, fontcharset);
    ReadKey(ini, section, FontNameKey, fontname);
    ReadKey(ini, section, FontSizeKey, fontsize);
    ReadKey(ini, section, RightEdgeKey, RightEdge);
    ReadKey(ini, section, BreakLineKey, BreakLine);
    ReadKey(ini, section, WrapOnLoadKey, WrapOnLoad);
    ReadKey(ini, section, AdvHLKey, AdvHL);
    for (TFontOpts &opts : Languages)
        opts.Read(ini, section);
    Default.Read(ini, section, DefaultPart);
}

void TEditorOpt::Write(IniFile &ini, const QString &section) const
{
    WriteKey(ini, section, FontCharsetKey, fontcharset);
    WriteKey(ini, section, FontNameKey, fontname);
    WriteKey(ini, section, FontSizeKey, fontsize);
    WriteKey(ini, section, RightEdgeKey, RightEdge);
    WriteKey(ini, section, BreakLineKey, BreakLine);
    WriteKey(ini, section, WrapOnLoadKey, WrapOnLoad);
    WriteKey(ini, section, AdvHLKey, AdvHL);
    for (const TFontOpts &opts : Languages)
        opts.Write(ini, section);
    Default.Write(ini, section, DefaultPart);
}

void TSyntaxOpt::Read(const IniFile &ini, const QString &section)
{
    // `this->*flag.Field` selects the table entry's member in this object.
    for (const SyntaxFlag &flag : SyntaxFlags)
        ReadKey(ini, section, flag.Key, this->*flag.Field);
    ReadKey(ini, section, InsCharsetKey, InsCharset);
    ReadKey(ini, section, DoctypeKey, DoctypeStr);
    ReadKey(ini, section, LangNameKey, LangName);
}

void TSyntaxOpt::Write(IniFile &ini, const QString &section) const
{
    for (const SyntaxFlag &flag : SyntaxFlags)
        WriteKey(ini, section, flag.Key, this->*flag.Field);
    WriteKey(ini, section, InsCharsetKey, InsCharset);
    WriteKey(ini, section, DoctypeKey, DoctypeStr);
    WriteKey(ini, section, LangNameKey, LangName);
}
