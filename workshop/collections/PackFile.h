// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "platform/SettingKey.h"

#include <QKeyCombination>
#include <QList>
#include <QString>

#include <optional>

// A collection file (".kpk") as stored: the MAINDATA header and the Comp1..CompN sections.
// The workshop's loader (TAllCmd) and the collection editor read and write through these
// functions, so the format has one implementation.

// One Comp section. The defaults are those a reader uses for a missing key.
struct PackComponent
{
    bool TrueButton = true;        // false: a separator; no other key is read
    QString ShortName;             // menu name
    QString LongName;              // tool tip
    QString Caption;               // button text when there is no picture
    int PictureIndex = 0;          // <0 none; 0..63 strip; 64..76 built-in picture - 64
    QString GroupName;
    QKeyCombination HotKey;        // empty: no hot key
    bool MenuEnabled = true;       // false: palette button only
    QString Macro;                 // decoded: lines end with CR LF
    int MainGroup = 1;
    QString Info;
};

struct PackFile
{
    QString Name;                  // as read, default UnnamedPack
    std::optional<QString> Res;    // nullopt when the key is missing
    QString Info = QStringLiteral("Unknown");
    QString Description;
    int CompCount = 0;
    QList<PackComponent> components;   // CompCount entries
};

inline constexpr char16_t MainDataSection[] = u"MAINDATA";
// A CompCount above this is read as this: a file of anyone's making cannot make the reader
// create millions of empty components.
inline constexpr int MaxPackComponents = 10000;
// The name a reader gives a collection whose file names none. Misspelt, but older versions
// wrote it into the files of new collections and find a strip by it, so it is read as it is
// and only shown corrected (ShownPackName).
inline constexpr char16_t UnnamedPack[] = u"Uncnown";

// The name of a new collection, in the run's language.
QString NewPackName();
// A collection's stored name as the user sees it: UnnamedPack shows as NewPackName().
QString ShownPackName(const QString &stored);

// The keys of MAINDATA and of the CompN sections, with the readers' defaults.
namespace PackKeys {
inline constexpr TextKey Name{u"Name", UnnamedPack};
inline constexpr TextKey Res{u"Res", u""};
inline constexpr TextKey Info{u"Info", u"Unknown"};
inline constexpr TextKey Description{u"Description", u""};
inline constexpr IntKey CompCount{u"CompCount", 0};

inline constexpr TextKey ShortName{u"ShortName", u""};
inline constexpr TextKey LongName{u"LongName", u""};
inline constexpr TextKey HotKey{u"HotKey", u""};
inline constexpr TextKey Macro{u"Marco", u""};   // spelled so
inline constexpr TextKey Caption{u"Caption", u""};
inline constexpr IntKey PictureIndex{u"PictureIndex", 0};
inline constexpr TextKey GroupName{u"GroupName", u""};
inline constexpr BoolKey MenuEnabled{u"MenuEnabled", true};
inline constexpr BoolKey TrueButton{u"TrueButton", true};
inline constexpr TextKey ComponentInfo{u"Info", u""};
inline constexpr IntKey MainGroup{u"MainGroup", 1};
} // namespace PackKeys

// The section of the component numbered `n` (from 1).
QString PackComponentSection(int n);

// Reads a collection file with the readers' defaults; a missing file reads as an empty
// collection. Line breaks of macros are decoded (0x7F -> CR LF).
PackFile ReadPackFile(const QString &path);

// Writes `pack` into the file at `path`, keeping its other sections (a longer earlier
// version's Comp sections stay and are ignored because of CompCount). MAINDATA: Name, Res,
// Info, Description, CompCount; each CompN: ShortName, LongName, HotKey, Marco, Caption,
// PictureIndex, GroupName, MenuEnabled, TrueButton, Info, MainGroup. CompCount is the
// number of components.
Status WritePackFile(const QString &path, const PackFile &pack);

// The strip file a collection names: `Res` when present (a bare file name is looked up in
// `bareNameFolder`; an empty value names no file), else the collection's folder + Name +
// ".bmp". Empty result: no strip.
QString PackStripFile(const QString &packPath, const PackFile &pack, const QString &bareNameFolder);

// Macro line breaks in the file: every line end becomes 0x7F and back to CR LF.
QString EncodeMacro(const QString &macro);
QString DecodeMacro(const QString &stored);
