// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

// The texts typed earlier into one drop-down list of the find dialog, oldest first, kept in
// a plain text file one entry a line ("lastfind.dat", "lastreplace.dat" in ProgramDir's
// init/ folder).
class SearchHistory
{
public:
    static constexpr int MaxEntries = 20;

    // A missing or unreadable file leaves the list empty.
    void load(const QString &path);
    Status save(const QString &path) const;

    // Appends `text` unless the list holds exactly that text already (an empty text
    // included); the oldest entry goes when the list grows past MaxEntries.
    void add(const QString &text);
    const QStringList &entries() const { return m_entries; }

    static QString findFile();      // ProgramDir + "init/lastfind.dat"
    static QString replaceFile();   // ProgramDir + "init/lastreplace.dat"

private:
    QStringList m_entries;
};
