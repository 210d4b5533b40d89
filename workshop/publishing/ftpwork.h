// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/publishing/FtpJob.h"

#include <QString>

#include <atomic>
#include <memory>

// One FTP connection on libcurl, used by one thread at a time (the upload worker). It logs
// in, asks PWD, changes to the account's start folder, and then sends files one after the
// other on the same connection, in passive mode, walking the remote folders relative to the
// start folder (CDUP, MKD with its error ignored, CWD), applying the permission with
// "SITE chmod" after each file.
//
// Every call blocks until done or failed. `abort` may be set from any thread: the running
// call then fails soon after with `aborted()` true. After a failure the connection is no
// longer used: the remote folder is unknown.
class FtpSession
{
public:
    // Reports, called on the session's thread.
    class Events
    {
    public:
        virtual ~Events() = default;
        virtual void logLine(const QString &line) = 0;      // every line sent or received; PASS masked
        virtual void greeting(const QString &text) = 0;     // the server's log-in message, plain text
        virtual void progress(qint64 done, qint64 size) = 0;   // bytes of the current file
    };

    FtpSession(const TFTPInfo &account, const FtpConnectOptions &options, Events &events,
               const std::atomic_bool &abort);
    ~FtpSession();   // says QUIT when connected
    FtpSession(const FtpSession &) = delete;
    FtpSession &operator=(const FtpSession &) = delete;

    Status open();
    // Sends one file under its name into its folder; `decoration` decides the charset edit
    // and the conversion (OverProcs). The file's Sent time is the caller's to record.
    Status upload(const FtpUploadItem &item, const TDecoration &decoration);
    bool aborted() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// libcurl's global start, done once from the main thread before any worker runs.
void initFtpLibrary();
