// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/settings/EditorOptions.h"

#include "platform/IniFile.h"
#include "platform/SettingKey.h"


using namespace Qt::StringLiterals;

const std::array<const char16_t *, TFontOpts::ElementCount> TFontOpts::ElementKeys = {
    u"Comment", u"Identif", u"Key", u"Symbol", u"Text", u"Over1", u"Over2", u"Over3"};

namespace {

struct LanguageInfo
{
    const char16_t *KeyPart;
    std::array<const char16_t *, TFontOpts::ElementCount> Captions;
    int Count;
    const char16_t *Sample;
};

#define KL_CODE_CAPTIONS u"Комментарии", u"Идентификаторы", u"Ключевые слова", u"Символы", \
                         u"Строковые значения", u"Цифры"

const std::array<LanguageInfo, TEditorOpt::LanguageCount> Languages = {{
    {u"HTML",
     {u"Комментарии", u"Аттрибуты тегов", u"Теги", u"Спецсимоволы", u"Значения аттрибутов",
      u"&-последовательности", u"", u""},
     6, u"<a href=\"https://weboria.example/\">Щелкни&nbsp;здесь!</a><!--комментарий-->"},
    {u"CSS",
     {u"Комментарии", u"Идентификаторы", u"Ключевые слова", u"Скобки", u"Иной текст", u"", u"",
      u""},
     5, u"H1.one {background: green url('1.gif') }\n#foo {font-size: 8pt} /*комментарий*/"},
    {u"PERL", {KL_CODE_CAPTIONS, u"Переменные", u""}, 7,
     u"read(STDIN,$buffer,$ENV{'CONTENT_LENGTH'});\n@pairs=split(/&/, $buffer); #комментарий"},
    {u"JS", {KL_CODE_CAPTIONS, u"", u""}, 6,
     u"function foo() {\nfor (var i=1; i<4; i++) s=s+'!' //комментарий"},
    {u"VBS", {KL_CODE_CAPTIONS, u"", u""}, 6,
     u"for x=1 to 5 'комментарий\nprint str=\"Строка\""},
    {u"PHP", {KL_CODE_CAPTIONS, u"Переменные", u""}, 7,
     u"include<\"xxx.html\"> /*комментарий*/\n$s=10;"},
    {u"JAVA", {KL_CODE_CAPTIONS, u"", u""}, 6,
     u"class myclass(baseclass) {\nfield1=\"string\"; //комментарий"},
    {u"SQL", {KL_CODE_CAPTIONS, u"", u""}, 6,
     u"SELECT COUNT(*) FROM XXX /*комментарий*/\nWHERE (YYY=54) AND (ZZZ=\"Ok\")"},
    {u"CPP", {KL_CODE_CAPTIONS, u"Ассемблер", u""}, 7,
     u"class myclass(baseclass) {\nint field1=\"string\"; //комментарий"},
    {u"PAS", {KL_CODE_CAPTIONS, u"Ассемблер", u""}, 7,
     u"myclass = class(TObject) \nfield1: string; {комментарий}"},
}};

#undef KL_CODE_CAPTIONS

const SettingKey<int> FontCharsetKey{u"fontcharset", 204};
const SettingKey<const char16_t *> FontNameKey{u"fontname", u"Courier New"};
const SettingKey<int> FontSizeKey{u"fontsize", 10};
const SettingKey<int> RightEdgeKey{u"RightEdge", 0};
const SettingKey<bool> BreakLineKey{u"BreakLine", false};
const SettingKey<bool> WrapOnLoadKey{u"WrapOnLoad", false};
const SettingKey<bool> AdvHLKey{u"AdvHL", true};
const QString DefaultPart = u"Default"_s;

// The flags of TSyntaxOpt in the order they are stored.
struct SyntaxFlag
{
    SettingKey<bool> Key;
    bool TSyntaxOpt::*Field;
};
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

void TFontOpt::Read(const IniFile &ini, const QString &section, const QString &prefix)
{
    Background = ini.readInteger(section, prefix + BackgroundSuffix, EditorColors::NoColor);
    Foreground = ini.readInteger(section, prefix + ForegroundSuffix, EditorColors::NoColor);
    Bold = ini.readBool(section, prefix + BoldSuffix, false);
    Italic = ini.readBool(section, prefix + ItalicSuffix, false);
}

void TFontOpt::Write(IniFile &ini, const QString &section, const QString &prefix) const
{
    ini.writeInteger(section, prefix + BackgroundSuffix, Background);
    ini.writeInteger(section, prefix + ForegroundSuffix, Foreground);
    ini.writeBool(section, prefix + BoldSuffix, Bold);
    ini.writeBool(section, prefix + ItalicSuffix, Italic);
}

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
    Default.Background = EditorColors::SystemWindow;
    Default.Foreground = EditorColors::SystemWindowText;
    for (int l = 0; l < LanguageCount; ++l) {
        const LanguageInfo &info = ::Languages[l];
        TFontOpts &opts = Languages[l];
        opts.KeyPart = QString::fromUtf16(info.KeyPart);
        opts.Sample = QString::fromUtf16(info.Sample);
        opts.Count = info.Count;
        for (int e = 0; e < TFontOpts::ElementCount; ++e)
            opts.Elements[e].Caption = QString::fromUtf16(info.Captions[e]);
    }
}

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
