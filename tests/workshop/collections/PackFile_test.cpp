// SPDX-License-Identifier: GPL-3.0-or-later
// The collection file format: load, save, compare against a fixture; the readers' defaults.
#include "workshop/collections/PackFile.h"

#include "platform/IniFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::dataFile;
using TestSupport::freshDir;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

TEST(PackFile, RoundTripReproducesTheFixture)
{
    const PackFile pack = ReadPackFile(dataFile(u"collections/roundtrip.kpk"_s));
    ASSERT_EQ(pack.components.size(), 4);
    EXPECT_EQ(pack.Name, u"Round trip"_s);
    EXPECT_EQ(pack.Description, u"Ключевые слова и теги"_s);
    EXPECT_EQ(pack.components[2].Macro, u"print \"<HR>\"\r\nprint $newstr\r\nprint \"<BR>\""_s);
    EXPECT_EQ(pack.components[1].ShortName, u"-"_s);
    EXPECT_FALSE(pack.components[2].MenuEnabled);
    EXPECT_EQ(pack.components[3].HotKey, Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_PageUp);

    const QString out = freshDir(u"roundtrip"_s) + u"copy.kpk"_s;
    ASSERT_TRUE(WritePackFile(out, pack).ok());
    EXPECT_EQ(readAll(out), readAll(dataFile(u"collections/roundtrip.kpk"_s)));
}

TEST(PackFile, MacroLinesBecomeDelCharacters)
{
    EXPECT_EQ(EncodeMacro(u"a\r\nb\r\nc"_s), u"a\x7f" u"b\x7f" u"c"_s);
    EXPECT_EQ(EncodeMacro(u"a\nb\rc"_s), u"a\x7f" u"b\x7f" u"c"_s);   // any line end
    EXPECT_EQ(DecodeMacro(u"a\x7f" u"b\x7f" u"c"_s), u"a\r\nb\r\nc"_s);

    const QString file = freshDir(u"macro"_s) + u"m.kpk"_s;
    PackFile pack;
    pack.Name = u"M"_s;
    PackComponent c;
    c.Macro = u"print 1\r\nprint 2\r\nprint 3"_s;
    pack.components = {c};
    ASSERT_TRUE(WritePackFile(file, pack).ok());
    const QByteArray bytes = readAll(file);
    EXPECT_TRUE(bytes.contains("Marco=print 1\x7fprint 2\x7fprint 3\r\n"));
    EXPECT_EQ(ReadPackFile(file).components.value(0).Macro, c.Macro);
}

TEST(PackFile, HandWrittenFileReadsWithDefaults)
{
    const PackFile pack = ReadPackFile(dataFile(u"collections/handmade.kpk"_s));
    EXPECT_EQ(pack.Name, u"Handmade"_s);
    ASSERT_TRUE(pack.Res.has_value());
    EXPECT_TRUE(pack.Res->isEmpty());
    ASSERT_EQ(pack.components.size(), 3);   // Comp4 lies beyond CompCount

    const PackComponent &bold = pack.components[0];
    EXPECT_EQ(bold.HotKey, Qt::CTRL | Qt::SHIFT | Qt::Key_B);   // "hotkey" in lower case
    EXPECT_EQ(bold.PictureIndex, 64);
    EXPECT_TRUE(bold.MenuEnabled);
    EXPECT_EQ(bold.MainGroup, 1);

    const PackComponent &separator = pack.components[1];
    EXPECT_FALSE(separator.TrueButton);
    EXPECT_EQ(separator.ShortName, u"-"_s);   // its other keys are not read
    EXPECT_TRUE(separator.Macro.isEmpty());
    EXPECT_TRUE(separator.LongName.isEmpty());

    const PackComponent &buttonOnly = pack.components[2];
    EXPECT_FALSE(buttonOnly.MenuEnabled);
    EXPECT_EQ(buttonOnly.PictureIndex, -1);
    EXPECT_EQ(buttonOnly.Macro, u"print \"<HR>\"\r\nprint \"<BR>\""_s);
}

TEST(PackFile, MissingFileIsAnEmptyCollection)
{
    const PackFile pack = ReadPackFile(freshDir(u"missing"_s) + u"none.kpk"_s);
    EXPECT_EQ(pack.Name, u"Uncnown"_s);
    EXPECT_EQ(pack.Info, u"Unknown"_s);
    EXPECT_FALSE(pack.Res.has_value());
    EXPECT_TRUE(pack.components.isEmpty());
}

TEST(PackFile, AbsurdComponentCountIsBounded)
{
    const QString file = freshDir(u"absurd"_s) + u"a.kpk"_s;
    writeAll(file, "[MAINDATA]\r\nName=A\r\nCompCount=2000000000\r\n");
    const PackFile pack = ReadPackFile(file);
    EXPECT_EQ(pack.CompCount, MaxPackComponents);
    EXPECT_EQ(pack.components.size(), MaxPackComponents);
}

TEST(PackFile, WritingOverALongerFileKeepsItsExtraSections)
{
    const QString file = freshDir(u"shorter"_s) + u"p.kpk"_s;
    writeAll(file, readAll(dataFile(u"collections/roundtrip.kpk"_s)));
    PackFile pack = ReadPackFile(file);
    pack.components.removeLast();
    ASSERT_TRUE(WritePackFile(file, pack).ok());
    const IniFile ini(file);
    EXPECT_EQ(ini.readInteger(u"MAINDATA"_s, u"CompCount"_s), 3);
    EXPECT_TRUE(ini.sectionExists(u"Comp4"_s));
    EXPECT_EQ(ReadPackFile(file).components.size(), 3);
}

TEST(PackFile, StripFileRules)
{
    PackFile pack;
    pack.Name = u"Tags"_s;
    EXPECT_EQ(PackStripFile(u"/else/where/tags.kpk"_s, pack, u"/prog/packages/"_s),
              u"/else/where/Tags.bmp"_s);
    pack.Res = u"tags.bmp"_s;
    EXPECT_EQ(PackStripFile(u"/else/where/tags.kpk"_s, pack, u"/prog/packages/"_s),
              u"/prog/packages/tags.bmp"_s);
    pack.Res = u"C:\\pics\\tags.bmp"_s;
    EXPECT_EQ(PackStripFile(u"/else/where/tags.kpk"_s, pack, u"/prog/packages/"_s),
              u"C:/pics/tags.bmp"_s);
    pack.Res = QString();
    EXPECT_EQ(PackStripFile(u"/else/where/tags.kpk"_s, pack, u"/prog/packages/"_s), QString());
}

} // namespace
