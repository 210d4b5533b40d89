// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QKeyCombination>
#include <QList>
#include <QString>
#include <QStringList>

// The picture of a palette button, resolved when a collection is loaded; the windows turn
// it into pixels (strip cell or built-in picture).
struct CmdGlyph
{
    enum class Kind {
        None,      // no picture: the button shows the component's Caption
        Strip,     // picture `index` of the strip `stripFile`
        BuiltIn,   // built-in picture `index` (0..12)
        Blank,     // an empty picture: neither a picture nor the caption is shown
    };
    Kind kind = Kind::None;
    int index = 0;
    QString stripFile;
};

// One component of a loaded collection.
struct TMyCmd
{
    QString ShortName;          // menu name; "-" for a separator
    QString LongName;           // tool tip
    QString Caption;
    CmdGlyph Glyph;
    QKeyCombination HotKey;     // empty: none
    bool MenuEnabled = true;
    bool TrueButton = true;     // false: a separator
    QString Macro;              // lines end with CR LF
    QString Info;
    QString GroupName;
    QString PackName;           // Name of the collection it came from
    int MainGroup = 0;
    int CmdIndex = -1;          // 1-based position in TAllCmd; -1 for a separator
    int CompNumber = 0;         // n of its section Comp n; 0 for a separator
};

// The header of a collection file as read when it is added to the list.
struct TPackData
{
    QString Name;
    QString Res;
    QString Info;
    QString Description;
    QString FileName;
    int CompCount = 0;
};

// The list of known collections ("defpkg.ini" in the packages folder) and the components
// of the collections loaded. Reads fall back to defaults; writes swallow their failures,
// as the list's callers expect.
class TAllCmd
{
public:
    // `packagesDir` ends with '/'; empty means ProgramDir() + "packages/".
    explicit TAllCmd(QString packagesDir = {});

    int LoadPackList();
    QString GetPackFile(int i) const { return PackFiles.value(i); }
    QString GetPackName(int i) const { return PackNames.value(i); }
    QString GetPackInfo(int i) const { return PackInfos.value(i); }
    // The name and description as the user sees them: a shipped text in the run's language.
    QString ShownPackName(int i) const;
    QString ShownPackInfo(int i) const;
    bool IsPackInUse(int i) const { return PackInUse.value(i) == QStringLiteral("1"); }
    Status SetPackInUse(int i, bool inUse);   // writes the list at once
    TPackData ReadPackHeader(const QString &fileName) const;
    void AddPack(const TPackData &data);
    Status RemovePack(int i);
    Status SaveCommand(const QString &fileName, const TMyCmd &command) const;
    // Appends the collection's components; the number of components, 0 for failure.
    int LoadPack(const QString &fileName);

    QString packagesDir() const { return m_packagesDir; }
    QString listFile() const { return m_packagesDir + QStringLiteral("defpkg.ini"); }

    QList<TMyCmd> Commands;     // every component loaded, separators included
    QStringList PackFiles;
    QStringList PackNames;
    QStringList PackInUse;
    QStringList PackInfos;
    int CmdTotal = 0;
    int PackCount = 0;

private:
    QString m_packagesDir;
};
