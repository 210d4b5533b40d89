// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/project/DayCount.h"
#include "workshop/project/klPclasses.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <utility>

// How the engine connects, beyond the account itself.
struct FtpConnectOptions
{
    int bufferSize = 8192;   // SysUser.BufSz; libcurl raises an upload buffer below 16 KB
    bool tls = false;        // explicit TLS on control and data, certificates checked
    QString caFile;          // certificates to trust instead of the system's (tests)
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
};

// What came of one connection. `sent` holds the item positions that went through and when.
struct FtpRootResult
{
    QList<std::pair<int, TDateTime>> sent;
    bool ok = false;
    bool aborted = false;
    QString error;   // for the user; empty when ok
};

Q_DECLARE_METATYPE(FtpRootResult)
