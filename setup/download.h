// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QCoreApplication>
#include <QString>

// Told about a running download. The transfer blocks the caller; `progress` is called
// often enough to keep a window painted.
class DownloadObserver
{
public:
    virtual ~DownloadObserver() = default;
    virtual void started(const QString &url) = 0;
    // `total` is the announced size, 0 when unknown. Return false to abort.
    virtual bool progress(qint64 received, qint64 total) = 0;
    virtual void finished() = 0;
};

inline constexpr char DownloadAbortedText[] = QT_TRANSLATE_NOOP("Download", "Download aborted");

// GETs `url` (HTTP or HTTPS; certificates and host names are checked against the system's
// authorities, or against the certificates in `caFile` when given) into `target`. An
// HTTPS address follows redirects to HTTPS only. The body goes to a temporary file beside
// `target` that replaces it only when the transfer is complete, so a failed or aborted
// download leaves nothing behind. Fails on transport errors, HTTP statuses of 400 and
// above, and aborts (DownloadAbortedText).
Status downloadFile(const QString &url, const QString &target, DownloadObserver *observer,
                    const QString &caFile = {});

// The lower-case hex SHA-256 of a file, empty when it cannot be read.
QString fileSha256(const QString &path);
