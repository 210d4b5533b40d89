// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/collections/PackFile.h"

#include <QCoreApplication>
#include <QString>

class Asker;

// The collection editor without its window: one collection file (".kpk", read and written
// by workshop/collections/PackFile, the format the workshop's palette loads), its picture
// strip and the editing commands. Questions, messages and file choices go through the
// Asker; files are written atomically.
class PackEditor
{
public:
    // `programDir` is the program's folder; its "packages/" holds "default.kpk", the start
    // of "&New...".
    PackEditor(QString programDir, Asker &asker);

    static constexpr int FirstBuiltInPicture = 64;
    static constexpr int BuiltInPictureCount = 13;
    static constexpr char16_t DefaultPack[] = u"default.kpk";

    // The collection: header (Res as the "Resource file:" field holds it) and components.
    ::PackFile Pack;
    QString PackFile;          // the file it was loaded from or saved to; empty when none
    bool Modified = false;
    // The picture strip shown: its file and number of 20x20 pictures (0: no strip).
    QString StripFile;
    int StripCount = 0;
    // A collection has been loaded (or begun with "&New..."): picture numbers up to the
    // built-in pictures may be chosen.
    bool Loaded = false;

    // Loads `path` (a missing file reads as an empty collection). A strip that is not a
    // Windows bitmap fails the load and leaves the editor empty.
    Status Load(const QString &path);

    // The commands. Each returns true when it did what it was asked; false when the user
    // cancelled or it failed (the failure has been told).
    bool LoadCommand();
    bool NewCommand();
    bool SaveCommand();
    bool SaveAsCommand();
    // Before the window closes: asks about unsaved changes; false to stay open.
    bool MayClose();

    // Header fields typed in the window; a change marks the collection modified.
    void SetHeader(const QString &name, const QString &res, const QString &info,
                   const QString &description);
    // Loads `path` as the strip ("Try to load images into toolbar?" answered Yes).
    Status LoadStrip(const QString &path);

    // Components. Indexes are list positions; out-of-range indexes do nothing.
    static PackComponent NewComponent();
    static QString ListLine(const PackComponent &component);   // "-" for a separator
    int AddComponent();                      // appends a new one; its index
    void RemoveComponent(int index);
    bool MoveComponent(int index, int offset);   // -1 up, +1 down
    void ModifyComponent(int index, const PackComponent &edited);

    static constexpr char SaveChangesText[] = QT_TRANSLATE_NOOP("PackEditor", "Save changes?");

private:
    // Unsaved changes: "Save changes?" Yes saves first; false to stop.
    bool settleChanges();
    void clear();
    Status write(const QString &path);
    bool isDefaultPack(const QString &path) const;

    QString m_programDir;
    QString m_packagesDir;
    Asker &m_asker;
};
