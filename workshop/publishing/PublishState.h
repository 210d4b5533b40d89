// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/project/DayCount.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QString>

#include <memory>

struct TFTPInfo;

// What a local file was when it was read: size, modification time and content digest.
struct FileFacts
{
    qint64 size = -1;
    qint64 mtimeMs = 0;     // milliseconds since the epoch, UTC
    QByteArray digest;      // SHA-256 of the bytes, hexadecimal

    // Size and time, and the digest of the whole file; an error names the file.
    static Result<FileFacts> of(const QString &path);
};

// What was sent of one file to one account at its last upload.
struct SentRecord
{
    FileFacts local;        // the local file as it was read for the upload
    TDateTime sent = 0;
    qint64 remoteSize = -1; // the server's size afterwards, -1 unknown
    QString remoteTime;     // the server's modification time afterwards (YYYYMMDDHHMMSS), or empty

    bool knowsServer() const { return remoteSize >= 0 || !remoteTime.isEmpty(); }
};

// The sent marks of a project, kept beside the project file in "NAME.klp.publish" so that
// the project file itself need not change for them. Records are keyed by account (server,
// user, start folder) and by the file's remote path below the start folder.
//
// The file is a journal: every mark is appended as one line and written at once, so a
// killed process loses no mark of a file that went through, and 1000 files never mean 1000
// rewrites. A later line for the same file wins; a torn last line is ignored. compact()
// rewrites the file atomically with one line per file.
class PublishState
{
public:
    PublishState() = default;   // in memory only: nothing is written
    explicit PublishState(const QString &path);

    static QString pathFor(const QString &projectFile);
    static QString accountKey(const TFTPInfo &account);

    QString path() const { return m_path; }
    // Reads the file; a missing file is an empty state.
    Status load();
    const SentRecord *find(const QString &account, const QString &remotePath) const;
    // Keeps the record and appends it to the file.
    Status record(const QString &account, const QString &remotePath, const SentRecord &record);
    // Forgets a file (deleted on the server).
    Status forget(const QString &account, const QString &remotePath);
    // Rewrites the file with the live records only, atomically, when it has grown past them.
    Status compact();

private:
    Status append(const QByteArray &line);
    // The file was replaced (compacted by another writer) since the journal was opened.
    bool replaced() const;
    static QString key(const QString &account, const QString &remotePath);

    QString m_path;
    QHash<QString, SentRecord> m_records;
    std::unique_ptr<QFile> m_journal;   // open for appending once something was recorded
    int m_lines = 0;   // lines in the file, superseded ones included
};

// Whether the server's copy (its listed size and time) is no longer what the last upload
// recorded there; a record without the server's facts tells nothing.
bool changedOnServer(const SentRecord &record, qint64 serverSize, const QString &serverTime);

// Whether a file differs from what was last sent: no record, another size, or (when size
// or time changed) another digest. `facts` receives what is known of the file now.
bool changedSinceSent(const SentRecord *record, const QFileInfo &file, FileFacts *facts = nullptr);
