// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/SearchHistory.h"

#include "platform/TextFile.h"
#include "platform/UserState.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

void SearchHistory::load(const QString &path)
{
    // Cleared first, so a missing or unreadable file leaves an empty list, not the earlier
    // entries.
    m_entries.clear();
    if (!QFileInfo::exists(path))
        return;
    Result<QStringList> lines = TextFile::readSuiteLines(path);
    if (lines)
        m_entries = std::move(lines).value();
    // A file edited by hand may be longer than the list may grow.
    while (m_entries.size() > MaxEntries)
        m_entries.removeFirst();
}

Status SearchHistory::save(const QString &path) const
{
    // mkpath creates the folder when it is missing, so the write does not fail for want of it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return TextFile::writeSuiteLines(path, m_entries);
}

void SearchHistory::add(const QString &text)
{
    // A repeated text keeps its old place; it is not moved to the end.
    if (m_entries.contains(text))
        return;
    m_entries.append(text);
    // Add grows the list by one at most, so one removal restores the limit: 21 entries become 20.
    if (m_entries.size() > MaxEntries)
        m_entries.removeFirst();
}

QString SearchHistory::findFile()
{
    return UserStateFile(QString::fromUtf16(FindName));
}

QString SearchHistory::replaceFile()
{
    return UserStateFile(QString::fromUtf16(ReplaceName));
}
