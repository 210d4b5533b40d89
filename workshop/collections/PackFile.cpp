// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/collections/PackFile.h"

#include "platform/IniFile.h"
#include "workshop/collections/KeyText.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString MainData = QString::fromUtf16(MainDataSection);

QString compSection(int n) { return u"Comp"_s + QString::number(n); }

PackComponent readComponent(const IniFile &ini, const QString &section)
{
    PackComponent c;
    c.TrueButton = ini.readBool(section, u"TrueButton"_s, true);
    if (!c.TrueButton) {
        c.ShortName = u"-"_s;
        return c;
    }
    c.ShortName = ini.readString(section, u"ShortName"_s);
    c.LongName = ini.readString(section, u"LongName"_s);
    c.Caption = ini.readString(section, u"Caption"_s);
    c.PictureIndex = ini.readInteger(section, u"PictureIndex"_s, 0);
    c.GroupName = ini.readString(section, u"GroupName"_s);
    c.HotKey = TextToShortCut(ini.readString(section, u"HotKey"_s));
    c.MenuEnabled = ini.readBool(section, u"MenuEnabled"_s, true);
    c.Macro = DecodeMacro(ini.readString(section, u"Marco"_s));
    c.MainGroup = ini.readInteger(section, u"MainGroup"_s, 1);
    return c;
}

} // namespace

QString EncodeMacro(const QString &macro)
{
    QString text = macro;
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QChar(0x7F));
    return text;
}

QString DecodeMacro(const QString &stored)
{
    QString text = stored;
    text.replace(QChar(0x7F), u"\r\n"_s);
    return text;
}

PackFile ReadPackFile(const QString &path)
{
    const IniFile ini(path);
    PackFile pack;
    pack.Name = ini.readString(MainData, u"Name"_s, QString::fromUtf16(UnnamedPack));
    if (ini.valueExists(MainData, u"Res"_s))
        pack.Res = ini.readString(MainData, u"Res"_s);
    pack.Info = ini.readString(MainData, u"Info"_s, u"Unknown"_s);
    pack.Description = ini.readString(MainData, u"Description"_s);
    pack.CompCount = std::clamp(ini.readInteger(MainData, u"CompCount"_s, 0), 0, MaxPackComponents);
    for (int n = 1; n <= pack.CompCount; ++n)
        pack.components.append(readComponent(ini, compSection(n)));
    return pack;
}

Status WritePackFile(const QString &path, const PackFile &pack)
{
    IniFile ini(path);
    ini.writeString(MainData, u"Name"_s, pack.Name);
    ini.writeString(MainData, u"Res"_s, pack.Res.value_or(QString()));
    ini.writeString(MainData, u"Info"_s, pack.Info);
    ini.writeString(MainData, u"Description"_s, pack.Description);
    ini.writeInteger(MainData, u"CompCount"_s, int(pack.components.size()));
    int n = 0;
    for (const PackComponent &c : pack.components) {
        const QString section = compSection(++n);
        ini.writeString(section, u"ShortName"_s, c.ShortName);
        ini.writeString(section, u"LongName"_s, c.LongName);
        ini.writeString(section, u"HotKey"_s, ShortCutToText(c.HotKey));
        ini.writeString(section, u"Marco"_s, EncodeMacro(c.Macro));
        ini.writeString(section, u"Caption"_s, c.Caption);
        ini.writeInteger(section, u"PictureIndex"_s, c.PictureIndex);
        ini.writeString(section, u"GroupName"_s, c.GroupName);
        ini.writeBool(section, u"MenuEnabled"_s, c.MenuEnabled);
        ini.writeBool(section, u"TrueButton"_s, c.TrueButton);
        ini.writeString(section, u"Info"_s, QString());
        ini.writeInteger(section, u"MainGroup"_s, c.MainGroup);
    }
    return ini.saveAs(path);
}

QString PackStripFile(const QString &packPath, const PackFile &pack, const QString &bareNameFolder)
{
    const QFileInfo packInfo(packPath);
    if (!pack.Res)
        return packInfo.absolutePath() + u'/' + pack.Name + u".bmp"_s;
    QString res = *pack.Res;
    if (res.isEmpty())
        return {};
    res.replace(u'\\', u'/');   // paths written on Windows
    if (!res.contains(u'/'))
        return bareNameFolder + res;
    return res;
}
