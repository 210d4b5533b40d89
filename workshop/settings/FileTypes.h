// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

// One extension of a file type with its switches.
struct TFileExtOpt
{
    QString Ext;               // without the dot
    bool IsDefault = false;    // "Default for this file type"
    bool OpenWithKl = false;   // open such files with the workshop from the desktop
    bool OpenWithMenu = false; // offer the workshop in the desktop's "Open with" menu
    QString ContentType;       // MIME type
    bool operator==(const TFileExtOpt &) const = default;
};
using TFileExtOpts = QList<TFileExtOpt>;

struct TFileType
{
    QString Name;
    TFileExtOpts Exts;
    bool operator==(const TFileType &) const = default;
};

// The table of file types, "ft.ini": one line per type, position = type index. A line is
// the type's name followed, for each extension, by ";" and the fields extension, default,
// open, menu and MIME type joined with "+". A switch is on only when its field is exactly
// "1"; missing fields are off or empty; lines past the 18th are ignored.
class TFilesOpt
{
public:
    static constexpr int MaxTypes = 18;
    static constexpr int TextTypeCount = 11;   // types 0..10 are text files

    QList<TFileType> Types;
    // Set when extensions changed in the preferences: the next Save renews the desktop
    // associations.
    bool AssocChanged = false;

    // A missing file leaves the table empty.
    Status Load(const QString &path);
    static TFilesOpt FromLines(const QStringList &lines);
    QStringList ToLines() const;
    // Writes the table; when AssocChanged, renews the associations of `program` and clears
    // the flag.
    Status Save(const QString &path, const QString &program);

    // "*.htm;*.html;" for the type's extensions; empty for an unknown type.
    QString ExtList(int type) const;
    // The first type holding `ext` (letter case and a leading dot ignored); -1 when none.
    int TypeOfExt(const QString &ext) const;
    // The type's first extension marked default; empty when none.
    QString DefaultExt(int type) const;
    QStringList TextTypes() const;
    // Every MIME type of the table, sorted, without duplicates or empty texts.
    QStringList AllMimeTypes() const;
    // File-dialog filters: "HTML (*.htm *.html)" for one type, all types joined with ";;".
    QString DialogFilter(int type) const;
    QString DialogFilterAll() const;
    // Sets the extension at `index` of `type`; when it is the default, the default switch
    // of the type's other extensions is cleared. Marks the associations changed.
    void ModifyExt(int type, int index, const TFileExtOpt &ext);
    // Appends an empty extension (all switches off) to `type`; its index, or -1.
    int AddExt(int type);
    // Removes an extension; the next Save takes its associations away.
    void RemoveExt(int type, int index);

    bool operator==(const TFilesOpt &) const = default;
};

// The name `type` is shown by: a shipped name in the run's language, a name the user gave the
// type as written; empty for an unknown type.
QString FileTypeName(const TFilesOpt &types, int type);
