// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

// The texts typed earlier into one drop-down list of the find dialog, oldest first, kept in
// a plain text file one entry a line ("lastfind.dat", "lastreplace.dat" in the user's
// private state folder).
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

    static constexpr char16_t FindName[] = u"lastfind.dat";
    static constexpr char16_t ReplaceName[] = u"lastreplace.dat";
    static QString findFile();      // UserStateFile(FindName)
    static QString replaceFile();   // UserStateFile(ReplaceName)

private:
    QStringList m_entries;
};
