// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/project/DayCount.h"
#include "workshop/project/klPclasses.h"
#include "workshop/publishing/FtpMirror.h"
#include "workshop/publishing/PublishState.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

#include <utility>

// How the engine connects, beyond the account itself.
struct FtpConnectOptions
{
    int bufferSize = 8192;   // SysUser.BufSz: the least; uploads write in larger blocks
    bool tls = false;        // explicit TLS on control and data, certificates checked
    QString caFile;          // certificates to trust instead of the system's (tests)
    int connections = 4;     // parallel connections of one account; 1 sends in list order
    // SFTP: the fingerprint of a host key not yet known that the user accepted; a session
    // that meets exactly this key goes on (the caller adds it to the known hosts). Any
    // other unknown key, and every changed key, is refused.
    QString acceptHostKey;
};

// What an SFTP session found of the server's host key.
struct HostKeyCheck
{
    enum Status { NotChecked, Known, Unknown, Changed } status = NotChecked;
    QString fingerprint;   // of the key the server showed
    QString entry;         // its line for the known hosts file ("[host]:port type key")
};

// One file to send, copied out of the model so that the worker never touches it.
struct FtpUploadItem
{
    QString path;       // local file
    QString name;       // remote name
    QString dir;        // remote folder below the account's start folder; empty: none
    QString subDir;
    QString chmod;      // TUnit.Chmod
    int typeIndex = 0;
    int unitIndex = -1; // the TUnit's index in its root

    // "dir/subDir/name" below the account's start folder.
    QString remotePath() const
    {
        QString path;
        for (const QString &part : {dir, subDir})
            if (!part.isEmpty())
                path += part + u'/';
        return path + name;
    }
};

// Everything one connection sends: one root's files through one account.
struct FtpRootJob
{
    QString rootAlias;
    int rootIndex = -1;
    TFTPInfo account;
    TDecoration decoration;
    FtpConnectOptions options;
    QList<FtpUploadItem> items;
    qint64 totalBytes = 0;   // sum of the local sizes, the maximum of the total bar
    // Items whose server copy must still be what their last upload left there: one that
    // someone changed since is not overwritten and fails with the reason.
    QHash<int, SentRecord> unchangedOnServer;
    // Read the server's size and time of the sent files once they are all through (on a
    // connection already open), for the next conflict check.
    bool readServerFacts = false;
};

// One file that went through: its position in the job, when, and the local bytes sent.
struct SentFile
{
    int item = -1;
    TDateTime when = 0;
    FileFacts local;
};

// What came of one root's connections: the files that went through, each file that failed
// with its reason, and the first error for the user.
struct FtpRootResult
{
    QList<SentFile> sent;
    QList<std::pair<int, QString>> failed;
    bool ok = false;
    bool aborted = false;
    QString error;   // for the user; empty when ok
    QHash<int, FtpMirror::RemoteFile> serverFacts;   // by item, when the job asked for them
};

Q_DECLARE_METATYPE(FtpRootResult)
Q_DECLARE_METATYPE(SentFile)
