// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/collections/TAllCmd.h"

#include "platform/IniFile.h"
#include "platform/ProgramDir.h"
#include "workshop/collections/KeyText.h"
#include "workshop/collections/PackFile.h"
#include "workshop/collections/PictureStrip.h"
#include "workshop/collections/ShippedTexts.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Picture indexes 64..76 select a built-in picture: 64 gives built-in 0 and 76 gives 12.
constexpr int BuiltInPictureCount = 13;
constexpr int FirstBuiltInPicture = 64;

// Sections are 1-based: list entry 0 lives in [PACK1].
QString packSection(int n) { return u"PACK"_s + QString::number(n); }
// The list of installed collections: [PACKS] Count, then [PACK1]... in list order.
const QString PacksSection = u"PACKS"_s;
constexpr IntKey PackCountKey{u"Count", 0};
constexpr TextKey PackFileKey{u"filename", u""};
constexpr TextKey PackNameKey{u"packname", u""};
// An entry without an inuse key counts as in use.
constexpr TextKey PackInUseKey{u"inuse", u"1"};
constexpr TextKey PackInfoKey{u"packinfo", u"1"};

// A name with a slash or backslash is kept as a path; a bare name is placed in the packages
// folder.
bool hasFolderPart(const QString &name)
{
    return name.contains(u'/') || name.contains(u'\\');
}

// A negative index gives Kind::None, so the caption is shown. The built-in range is tested before
// the strip, so with 80 strip pictures, index 70 still gives built-in 6. Index 5 with a 4-picture
// strip gives Blank.
CmdGlyph glyphFor(int pictureIndex, const QString &stripFile, int stripPictures)
{
    CmdGlyph glyph;
    if (pictureIndex < 0)
        return glyph;
    if (pictureIndex >= FirstBuiltInPicture && pictureIndex < FirstBuiltInPicture + BuiltInPictureCount) {
        glyph.kind = CmdGlyph::Kind::BuiltIn;
        glyph.index = pictureIndex - FirstBuiltInPicture;
    } else if (pictureIndex < stripPictures) {
        glyph.kind = CmdGlyph::Kind::Strip;
        glyph.index = pictureIndex;
        glyph.stripFile = stripFile;
    } else {
        glyph.kind = CmdGlyph::Kind::Blank;
    }
    return glyph;
}

} // namespace

TAllCmd::TAllCmd(QString packagesDir)
    : m_packagesDir(packagesDir.isEmpty() ? ProgramDirFile(u"packages/"_s) : std::move(packagesDir))
{
    // The trailing '/' lets listFile() and bare file names be appended directly.
    if (!m_packagesDir.endsWith(u'/'))
        m_packagesDir += u'/';
}

// The four lists are cleared and filled together, so they always have the same length. Reading
// stops at the first section without a file name: with Count=5 and [PACK3] lacking one, two
// entries are read.
int TAllCmd::LoadPackList()
{
    PackFiles.clear();
    PackNames.clear();
    PackInUse.clear();
    PackInfos.clear();
    const IniFile ini(listFile());
    const int count = ReadKey(ini, PacksSection, PackCountKey);
    for (int n = 1; n <= count; ++n) {
        const QString section = packSection(n);
        QString file = ReadKey(ini, section, PackFileKey);
        if (file.isEmpty())
            break;
        // Backslashes become slashes before the folder test, so "sub\x.kpk" counts as a path.
        file.replace(u'\\', u'/');
        PackFiles.append(hasFolderPart(file) ? file : m_packagesDir + file);
        PackNames.append(ReadKey(ini, section, PackNameKey));
        PackInUse.append(ReadKey(ini, section, PackInUseKey));
        PackInfos.append(ReadKey(ini, section, PackInfoKey));
    }
    // PackCount is the number of entries actually read, not the Count key.
    PackCount = int(PackFiles.size());
    return PackCount;
}

QString TAllCmd::ShownPackName(int i) const
{
    // The shipped text is looked up under the entry's collection file, and the result is then
    // passed through the free function ShownPackName.
    return ::ShownPackName(ShippedTexts::ShownInCollection(GetPackFile(i), GetPackName(i)));
}

QString TAllCmd::ShownPackInfo(int i) const
{
    return ShippedTexts::ShownInCollection(GetPackFile(i), GetPackInfo(i));
}

// An index outside the list does nothing and returns a default Status.
Status TAllCmd::SetPackInUse(int i, bool inUse)
{
    if (i < 0 || i >= PackCount)
        return {};
    IniFile ini(listFile());
    WriteKey(ini, packSection(i + 1), PackInUseKey, inUse ? u"1"_s : u"0"_s);
    if (Status saved = ini.save(); !saved)
        return saved;
    // Memory changes only after the save succeeds, so a failed save leaves it matching the file.
    PackInUse[i] = inUse ? u"1"_s : u"0"_s;
    return {};
}

// A missing name falls back to a translated "Untitled"; the other fields use their keys' defaults.
TPackData TAllCmd::ReadPackHeader(const QString &fileName) const
{
    const IniFile ini(fileName);
    const QString main = QString::fromUtf16(MainDataSection);
    TPackData data;
    // A collection being added without a name shows as untitled, not as unknown, in the
    // language of the user who adds it: the name goes into the user's list.
    data.Name = ini.readString(main, PackKeys::Name.name(),
                               QCoreApplication::translate("PackFile", "Untitled", "a collection named nowhere"));
    data.Res = ReadKey(ini, main, PackKeys::Res);
    data.Info = ReadKey(ini, main, PackKeys::Info);
    data.Description = ReadKey(ini, main, PackKeys::Description);
    data.CompCount = ReadKey(ini, main, PackKeys::CompCount);
    data.FileName = fileName;
    return data;
}

// The new collection is added as entry PackCount+1 with inuse "0", so it is not loaded until
// switched on. A failed save is swallowed, and memory then stays unchanged.
void TAllCmd::AddPack(const TPackData &data)
{
    const int n = PackCount + 1;
    IniFile ini(listFile());
    WriteKey(ini, PacksSection, PackCountKey, n);
    const QString section = packSection(n);
    WriteKey(ini, section, PackFileKey, data.FileName);
    WriteKey(ini, section, PackNameKey, data.Name);
    WriteKey(ini, section, PackInfoKey, data.Description);
    WriteKey(ini, section, PackInUseKey, u"0"_s);
    if (!ini.save())
        return;
    PackCount = n;
    PackFiles.append(data.FileName);
    PackNames.append(data.Name);
    PackInUse.append(u"0"_s);
    PackInfos.append(data.Description);
}

// Erases the sections from the removed one to the end, then writes each later entry one number
// lower. Removing i=1 from 4 entries erases PACK2..PACK4, writes list entries 2 and 3 into PACK2
// and PACK3, and sets Count to 3.
Status TAllCmd::RemovePack(int i)
{
    if (i < 0 || i >= PackCount)
        return {};
    IniFile ini(listFile());
    for (int n = i + 1; n <= PackCount; ++n)
        ini.eraseSection(packSection(n));
    for (int k = i + 1; k < PackCount; ++k) {
        const QString section = packSection(k);
        WriteKey(ini, section, PackFileKey, PackFiles[k]);
        WriteKey(ini, section, PackNameKey, PackNames[k]);
        WriteKey(ini, section, PackInfoKey, PackInfos[k]);
        WriteKey(ini, section, PackInUseKey, PackInUse[k]);
    }
    WriteKey(ini, PacksSection, PackCountKey, PackCount - 1);
    if (Status saved = ini.save(); !saved)
        return saved;
    --PackCount;
    PackFiles.removeAt(i);
    PackNames.removeAt(i);
    PackInUse.removeAt(i);
    PackInfos.removeAt(i);
    return {};
}

// Only these four keys of the component's section are written; the file's other keys are left as
// they are.
Status TAllCmd::SaveCommand(const QString &fileName, const TMyCmd &command) const
{
    IniFile ini(fileName);
    const QString section = PackComponentSection(command.CompNumber);
    WriteKey(ini, section, PackKeys::ShortName, command.ShortName);
    WriteKey(ini, section, PackKeys::LongName, command.LongName);
    WriteKey(ini, section, PackKeys::HotKey, ShortCutToText(command.HotKey));
    WriteKey(ini, section, PackKeys::Macro, EncodeMacro(command.Macro));
    return ini.save();
}

int TAllCmd::LoadPack(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return 0;
    const PackFile pack = ReadPackFile(fileName);
    // If the strip named by the collection does not exist, stripPictures stays 0, so every strip
    // index resolves to Blank.
    const QString strip = PackStripFile(fileName, pack, m_packagesDir);
    int stripPictures = 0;
    if (!strip.isEmpty() && QFileInfo::exists(strip)) {
        const auto count = PictureStrip::pictureCount(strip);
        if (!count)
            return 0;   // a strip that is no bitmap fails the whole collection
        stripPictures = *count;
    }
    // n counts separators too, so CompNumber matches the component's section number. Separators
    // keep CmdIndex -1 and CompNumber 0.
    int n = 0;
    for (const PackComponent &c : pack.components) {
        ++n;
        TMyCmd cmd;
        cmd.PackName = pack.Name;
        if (!c.TrueButton) {
            cmd.ShortName = u"-"_s;
            cmd.TrueButton = false;
            Commands.append(cmd);
            continue;
        }
        cmd.ShortName = c.ShortName;
        cmd.LongName = c.LongName;
        cmd.Caption = c.Caption;
        cmd.Glyph = glyphFor(c.PictureIndex, strip, stripPictures);
        cmd.GroupName = c.GroupName;
        cmd.HotKey = c.HotKey;
        cmd.MenuEnabled = c.MenuEnabled;
        cmd.Macro = c.Macro;
        cmd.MainGroup = c.MainGroup;
        cmd.CompNumber = n;
        // Numbers continue after the collections loaded earlier. With CmdTotal 5, the third
        // component here gets 8, the 1-based position that RunComponent reads from Commands.
        cmd.CmdIndex = n + CmdTotal;
        Commands.append(cmd);
    }
    // CmdTotal grows by the header's CompCount.
    CmdTotal += pack.CompCount;
    return pack.CompCount;
}
