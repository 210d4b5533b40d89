// SPDX-License-Identifier: GPL-3.0-or-later
// The collection list "defpkg.ini" and loading collections into TAllCmd.
#include "workshop/collections/TAllCmd.h"

#include "platform/IniFile.h"
#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::dataFile;
using TestSupport::freshDir;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

void writeText(const QString &path, const char *text) { writeAll(path, QByteArray(text)); }

void copyData(const QString &name, const QString &to)
{
    writeAll(to, readAll(dataFile(u"collections/"_s + name)));
}

TEST(TAllCmd, ListStopsAtTheFirstEmptyFileName)
{
    const QString packages = freshDir(u"list"_s);
    writeText(packages + u"defpkg.ini"_s,
              "[PACKS]\r\nCount=3\r\n[Pack1]\r\nfilename=one.kpk\r\npackname=One\r\n"
              "[PACK2]\r\nfilename=\r\n[PACK3]\r\nfilename=/abs/three.kpk\r\n");
    TAllCmd all(packages);
    EXPECT_EQ(all.LoadPackList(), 1);
    EXPECT_EQ(all.GetPackFile(0), packages + u"one.kpk"_s);   // "Pack1" is "PACK1"
    EXPECT_EQ(all.GetPackName(0), u"One"_s);
    EXPECT_TRUE(all.IsPackInUse(0));                          // inuse defaults to "1"
    EXPECT_EQ(all.GetPackInfo(0), u"1"_s);

    TPackData data;
    data.FileName = u"new.kpk"_s;
    data.Name = u"New"_s;
    data.Description = u"Fresh"_s;
    all.AddPack(data);
    EXPECT_EQ(all.PackCount, 2);
    EXPECT_FALSE(all.IsPackInUse(1));
    const IniFile ini(packages + u"defpkg.ini"_s);
    EXPECT_EQ(ini.readInteger(u"PACKS"_s, u"Count"_s), 2);
    EXPECT_EQ(ini.readString(u"PACK2"_s, u"filename"_s), u"new.kpk"_s);
    EXPECT_EQ(ini.readString(u"PACK2"_s, u"packinfo"_s), u"Fresh"_s);
    EXPECT_EQ(ini.readString(u"PACK2"_s, u"inuse"_s), u"0"_s);
}

TEST(TAllCmd, RemovingEntryTwoOfFourRenumbersTheRest)
{
    const QString packages = freshDir(u"remove"_s);
    QByteArray text = "[PACKS]\r\nCount=4\r\n";
    for (int n = 1; n <= 4; ++n)
        text += "[PACK" + QByteArray::number(n) + "]\r\nfilename=f" + QByteArray::number(n)
              + ".kpk\r\npackname=P" + QByteArray::number(n) + "\r\ninuse=" + (n == 3 ? "0" : "1")
              + "\r\n";
    writeAll(packages + u"defpkg.ini"_s, text);
    TAllCmd all(packages);
    ASSERT_EQ(all.LoadPackList(), 4);
    ASSERT_TRUE(all.RemovePack(1).ok());
    EXPECT_EQ(all.PackNames, (QStringList{u"P1"_s, u"P3"_s, u"P4"_s}));

    const IniFile ini(packages + u"defpkg.ini"_s);
    EXPECT_EQ(ini.readInteger(u"PACKS"_s, u"Count"_s), 3);
    EXPECT_EQ(ini.readString(u"PACK2"_s, u"packname"_s), u"P3"_s);
    EXPECT_EQ(ini.readString(u"PACK2"_s, u"inuse"_s), u"0"_s);
    EXPECT_EQ(ini.readString(u"PACK3"_s, u"filename"_s), packages + u"f4.kpk"_s);
    EXPECT_FALSE(ini.sectionExists(u"PACK4"_s));
}

// Older versions and the collection editor read the list under these names.
TEST(TAllCmd, AddedCollectionIsListedUnderTheNamesOfEarlierVersions)
{
    const QString packages = freshDir(u"add"_s);
    TAllCmd all(packages);
    all.AddPack(TPackData{u"Tags"_s, {}, {}, u"HTML tags"_s, packages + u"tags.kpk"_s, 3});
    EXPECT_EQ(readAll(packages + u"defpkg.ini"_s),
              "[PACKS]\r\nCount=1\r\n[PACK1]\r\nfilename=" + (packages + u"tags.kpk"_s).toUtf8()
                  + "\r\npackname=Tags\r\npackinfo=HTML tags\r\ninuse=0\r\n");
    ASSERT_TRUE(all.SetPackInUse(0, true).ok());
    EXPECT_TRUE(readAll(packages + u"defpkg.ini"_s).endsWith("inuse=1\r\n"));
}

TEST(TAllCmd, SetPackInUseWritesAtOnce)
{
    const QString packages = freshDir(u"inuse"_s);
    writeText(packages + u"defpkg.ini"_s, "[PACKS]\r\nCount=1\r\n[PACK1]\r\nfilename=a.kpk\r\n");
    TAllCmd all(packages);
    all.LoadPackList();
    ASSERT_TRUE(all.SetPackInUse(0, false).ok());
    EXPECT_FALSE(all.IsPackInUse(0));
    EXPECT_EQ(IniFile(packages + u"defpkg.ini"_s).readString(u"PACK1"_s, u"inuse"_s), u"0"_s);
}

TEST(TAllCmd, PictureChoices)
{
    const QString packages = freshDir(u"pictures"_s);
    copyData(u"strip3.bmp"_s, packages + u"strip3.bmp"_s);
    writeText(packages + u"p.kpk"_s,
              "[MAINDATA]\r\nName=P\r\nRes=strip3.bmp\r\nCompCount=5\r\n"
              "[Comp1]\r\nShortName=first\r\n"
              "[Comp2]\r\nPictureIndex=-1\r\nCaption=Cap\r\n"
              "[Comp3]\r\nPictureIndex=64\r\n"
              "[Comp4]\r\nPictureIndex=77\r\n"
              "[Comp5]\r\nPictureIndex=2\r\n");
    TAllCmd all(packages);
    ASSERT_EQ(all.LoadPack(packages + u"p.kpk"_s), 5);
    using Kind = CmdGlyph::Kind;
    EXPECT_EQ(all.Commands[0].Glyph.kind, Kind::Strip);
    EXPECT_EQ(all.Commands[0].Glyph.index, 0);
    EXPECT_EQ(all.Commands[0].Glyph.stripFile, packages + u"strip3.bmp"_s);
    EXPECT_EQ(all.Commands[1].Glyph.kind, Kind::None);
    EXPECT_EQ(all.Commands[2].Glyph.kind, Kind::BuiltIn);
    EXPECT_EQ(all.Commands[2].Glyph.index, 0);
    EXPECT_EQ(all.Commands[3].Glyph.kind, Kind::Blank);   // beyond the strip
    EXPECT_EQ(all.Commands[4].Glyph.kind, Kind::Strip);   // the strip's last picture
    EXPECT_EQ(all.Commands[4].Glyph.index, 2);
}

TEST(TAllCmd, StripFromNameOrPackagesFolderOrNone)
{
    const QString packages = freshDir(u"strips"_s);
    const QString elsewhere = freshDir(u"elsewhere"_s);
    copyData(u"strip3.bmp"_s, elsewhere + u"Tags.bmp"_s);
    copyData(u"strip3.bmp"_s, packages + u"tags.bmp"_s);
    writeText(elsewhere + u"a.kpk"_s, "[MAINDATA]\r\nName=Tags\r\nCompCount=1\r\n[Comp1]\r\n");
    writeText(elsewhere + u"b.kpk"_s, "[MAINDATA]\r\nName=Tags\r\nRes=tags.bmp\r\nCompCount=1\r\n[Comp1]\r\n");
    writeText(elsewhere + u"c.kpk"_s, "[MAINDATA]\r\nName=Tags\r\nRes=\r\nCompCount=1\r\n[Comp1]\r\n");
    TAllCmd all(packages);
    all.LoadPack(elsewhere + u"a.kpk"_s);
    all.LoadPack(elsewhere + u"b.kpk"_s);
    all.LoadPack(elsewhere + u"c.kpk"_s);
    ASSERT_EQ(all.Commands.size(), 3);
    EXPECT_EQ(all.Commands[0].Glyph.stripFile, elsewhere + u"Tags.bmp"_s);
    EXPECT_EQ(all.Commands[1].Glyph.stripFile, packages + u"tags.bmp"_s);
    EXPECT_EQ(all.Commands[2].Glyph.kind, CmdGlyph::Kind::Blank);   // no strip, picture 0
}

TEST(TAllCmd, InvalidStripFailsTheWholeCollection)
{
    const QString packages = freshDir(u"invalid"_s);
    copyData(u"notabitmap.bmp"_s, packages + u"bad.bmp"_s);
    writeText(packages + u"bad.kpk"_s, "[MAINDATA]\r\nName=bad\r\nCompCount=2\r\n[Comp1]\r\n[Comp2]\r\n");
    copyData(u"handmade.kpk"_s, packages + u"hand.kpk"_s);
    TAllCmd all(packages);
    EXPECT_EQ(all.LoadPack(packages + u"bad.kpk"_s), 0);
    EXPECT_EQ(all.LoadPack(packages + u"missing.kpk"_s), 0);
    EXPECT_EQ(all.CmdTotal, 0);
    EXPECT_TRUE(all.Commands.isEmpty());
    EXPECT_EQ(all.LoadPack(packages + u"hand.kpk"_s), 3);
    EXPECT_EQ(all.Commands[0].CmdIndex, 1);
}

TEST(TAllCmd, IndexesRunAcrossCollectionsAndSkipSeparators)
{
    const QString packages = freshDir(u"indexes"_s);
    copyData(u"handmade.kpk"_s, packages + u"hand.kpk"_s);
    TAllCmd all(packages);
    ASSERT_EQ(all.LoadPack(packages + u"hand.kpk"_s), 3);
    ASSERT_EQ(all.LoadPack(packages + u"hand.kpk"_s), 3);
    EXPECT_EQ(all.CmdTotal, 6);
    ASSERT_EQ(all.Commands.size(), 6);
    const int expectedIndex[] = {1, -1, 3, 4, -1, 6};
    const int expectedNumber[] = {1, 0, 3, 1, 0, 3};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(all.Commands[i].CmdIndex, expectedIndex[i]) << i;
        EXPECT_EQ(all.Commands[i].CompNumber, expectedNumber[i]) << i;
        EXPECT_EQ(all.Commands[i].PackName, u"Handmade"_s);
    }
    EXPECT_EQ(all.Commands[1].ShortName, u"-"_s);
    EXPECT_TRUE(all.Commands[1].MenuEnabled);
    EXPECT_FALSE(all.Commands[1].TrueButton);
}

TEST(TAllCmd, SaveCommandWritesOnlyItsFourKeys)
{
    const QString packages = freshDir(u"savecmd"_s);
    copyData(u"handmade.kpk"_s, packages + u"hand.kpk"_s);
    TAllCmd all(packages);
    all.LoadPack(packages + u"hand.kpk"_s);
    TMyCmd cmd = all.Commands[2];
    cmd.ShortName = u"Rule"_s;
    cmd.LongName = u"Rule tip"_s;
    cmd.HotKey = Qt::CTRL | Qt::ALT | Qt::Key_R;
    cmd.Macro = u"print 1\r\nprint 2"_s;
    cmd.Caption = u"not written"_s;
    ASSERT_TRUE(all.SaveCommand(packages + u"hand.kpk"_s, cmd).ok());
    const IniFile ini(packages + u"hand.kpk"_s);
    EXPECT_EQ(ini.readString(u"Comp3"_s, u"ShortName"_s), u"Rule"_s);
    EXPECT_EQ(ini.readString(u"Comp3"_s, u"HotKey"_s), u"Ctrl+Alt+R"_s);
    EXPECT_EQ(ini.readString(u"Comp3"_s, u"Marco"_s), u"print 1\x7fprint 2"_s);
    EXPECT_EQ(ini.readString(u"Comp3"_s, u"Caption"_s), u"HR"_s);
}

TEST(TAllCmd, ReadPackHeaderDefaults)
{
    const QString packages = freshDir(u"header"_s);
    writeText(packages + u"h.kpk"_s, "[MAINDATA]\r\nCompCount=7\r\n");
    const TPackData data = TAllCmd(packages).ReadPackHeader(packages + u"h.kpk"_s);
    EXPECT_EQ(data.Name, u"Untitled"_s);
    EXPECT_EQ(data.Info, u"Unknown"_s);
    EXPECT_EQ(data.CompCount, 7);
    EXPECT_EQ(data.FileName, packages + u"h.kpk"_s);
}

} // namespace
