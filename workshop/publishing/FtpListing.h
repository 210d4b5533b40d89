// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A server's listing of one folder, as MLSD gives it or, from servers without MLSD, as a
// Unix-style LIST gives it.
namespace FtpListing {

struct Entry
{
    QString name;
    bool folder = false;
    qint64 size = -1;     // -1: not told
    QString modify;       // YYYYMMDDHHMMSS (UTC) from MLSD; LIST: its date text as shown
};

// MLSD lines ("type=file;size=12;modify=20260101120000; name"); the folder itself and its
// parent are left out. A line that does not read so is an error naming it.
Result<QList<Entry>> parseMlsd(const QByteArray &body);
// LIST lines of the "drwxr-xr-x 2 owner group 4096 Jan 1 12:00 name" form ("total" lines
// skipped); links count as files. A line that does not read so is an error naming it.
Result<QList<Entry>> parseList(const QByteArray &body);

// A name that cannot be a file of the folder it was listed in: empty, "." or "..", or
// holding '/', '\' or a control character. Such a name is never acted on.
bool unsafeName(const QString &name);

} // namespace FtpListing
