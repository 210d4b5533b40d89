// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/collections/PackFile.h"

#include "platform/IniFile.h"
#include "workshop/collections/KeyText.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace PackKeys;

namespace {

// The header section name as a QString, built once for every read and write.
const QString MainData = QString::fromUtf16(MainDataSection);

PackComponent readComponent(const IniFile &ini, const QString &section)
{
    PackComponent c;
    c.TrueButton = ReadKey(ini, section, TrueButton);
    // For a separator only TrueButton is read; its ShortName becomes "-" and every other field
    // keeps the struct's defaults.
    if (!c.TrueButton) {
        c.ShortName = u"-"_s;
        return c;
    }
    c.ShortName = ReadKey(ini, section, ShortName);
    c.LongName = ReadKey(ini, section, LongName);
    c.Caption = ReadKey(ini, section, Caption);
    c.PictureIndex = ReadKey(ini, section, PictureIndex);
    c.GroupName = ReadKey(ini, section, GroupName);
    // Text that names no key gives the empty combination, meaning no hot key.
    c.HotKey = TextToShortCut(ReadKey(ini, section, HotKey));
    c.MenuEnabled = ReadKey(ini, section, MenuEnabled);
    // Stored 0x7F marks become CR LF here.
    c.Macro = DecodeMacro(ReadKey(ini, section, Macro));
    c.MainGroup = ReadKey(ini, section, MainGroup);
    return c;
}

} // namespace

// Sections are numbered from 1, e.g. 3 gives "Comp3".
QString PackComponentSection(int n) { return u"Comp"_s + QString::number(n); }

QString NewPackName()
{
    return QCoreApplication::translate("PackFile", "Unknown");
}

QString ShownPackName(const QString &stored)
{
    // Only the exact stored misspelling is replaced; any other name is shown as stored.
    return stored == UnnamedPack ? NewPackName() : stored;
}

QString EncodeMacro(const QString &macro)
{
    // CR LF is replaced first so that it becomes one mark, not two; then lone CRs; so "a\r\nb\rc"
    // is stored as a, 0x7F, b, 0x7F, c.
    QString text = macro;
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QChar(0x7F));
    return text;
}

QString DecodeMacro(const QString &stored)
{
    QString text = stored;
    // Every mark becomes CR LF, so text with LF-only line ends reads back with CR LF.
    text.replace(QChar(0x7F), u"\r\n"_s);
    return text;
}

PackFile ReadPackFile(const QString &path)
{
    const IniFile ini(path);
    PackFile pack;
    pack.Name = ReadKey(ini, MainData, Name);
    // Res is set only when the key exists, which keeps "no key" (strip named after Name) apart
    // from "empty key" (no strip).
    if (ini.valueExists(MainData, Res.name()))
        pack.Res = ReadKey(ini, MainData, Res);
    pack.Info = ReadKey(ini, MainData, Info);
    pack.Description = ReadKey(ini, MainData, Description);
    // Negative counts read as 0 and counts above MaxPackComponents as that limit; a missing Comp
    // section reads with the defaults.
    pack.CompCount = std::clamp(ReadKey(ini, MainData, CompCount), 0, MaxPackComponents);
    for (int n = 1; n <= pack.CompCount; ++n)
        pack.components.append(readComponent(ini, PackComponentSection(n)));
    return pack;
}

Status WritePackFile(const QString &path, const PackFile &pack)
{
    IniFile ini(path);
    WriteKey(ini, MainData, Name, pack.Name);
    // A Res of nullopt is written as an empty value, which a reader then sees as a present, empty
    // key.
    WriteKey(ini, MainData, Res, pack.Res.value_or(QString()));
    WriteKey(ini, MainData, Info, pack.Info);
    WriteKey(ini, MainData, Description, pack.Description);
    // CompCount comes from the component list itself, not from pack.CompCount.
    WriteKey(ini, MainData, CompCount, int(pack.components.size()));
    int n = 0;
    for (const PackComponent &c : pack.components) {
        const QString section = PackComponentSection(++n);
        WriteKey(ini, section, ShortName, c.ShortName);
        WriteKey(ini, section, LongName, c.LongName);
        WriteKey(ini, section, HotKey, ShortCutToText(c.HotKey));
        WriteKey(ini, section, Macro, EncodeMacro(c.Macro));
        WriteKey(ini, section, Caption, c.Caption);
        WriteKey(ini, section, PictureIndex, c.PictureIndex);
        WriteKey(ini, section, GroupName, c.GroupName);
        WriteKey(ini, section, MenuEnabled, c.MenuEnabled);
        WriteKey(ini, section, TrueButton, c.TrueButton);
        WriteKey(ini, section, ComponentInfo, QString());
        WriteKey(ini, section, MainGroup, c.MainGroup);
    }
    // Other sections already in the file are kept by the save.
    return ini.saveAs(path);
}

QString PackStripFile(const QString &packPath, const PackFile &pack, const QString &bareNameFolder)
{
    const QFileInfo packInfo(packPath);
    // Without a Res key the strip lies next to the collection file and is named after Name, so
    // /c/tools.kpk named "Tools" gives /c/Tools.bmp.
    if (!pack.Res)
        return packInfo.absolutePath() + u'/' + pack.Name + u".bmp"_s;
    QString res = *pack.Res;
    if (res.isEmpty())
        return {};
    res.replace(u'\\', u'/');   // paths written on Windows
    // A bare name is appended to bareNameFolder with no separator added, so that folder is
    // expected to end with '/'.
    if (!res.contains(u'/'))
        return bareNameFolder + res;
    // A value holding a '/' is returned as written, whether relative or absolute.
    return res;
}
