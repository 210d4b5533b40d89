// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/publishing/FtpJob.h"
#include "workshop/publishing/FtpListing.h"

#include <QString>

#include <atomic>
#include <memory>

// One FTP or SFTP connection on libcurl, used by one thread at a time (the upload worker).
// FTP: it logs in, asks PWD, changes to the account's start folder, and then sends files one
// after the other on the same connection, in passive mode, walking the remote folders
// relative to the start folder (CDUP, MKD with its error ignored, CWD), applying the
// permission with "SITE chmod" after each file. SFTP: the server's host key must be in the
// user's known hosts (or be the one the options accept); files go by their path below the
// start folder, missing folders are made, the permission is set with "chmod".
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
    // and the conversion (OverProcs). Returns what the local file was as it was read for
    // the upload (size, time, digest of its own bytes); the Sent mark is the caller's.
    Result<FileFacts> upload(const FtpUploadItem &item, const TDecoration &decoration);
    // The entries of a folder below the start folder (empty: the start folder itself):
    // MLSD, else LIST when the server does not know MLSD.
    Result<QList<FtpListing::Entry>> list(const QString &folder);
    // Deletes a file (DELE) or an empty folder (RMD) given by its path below the start
    // folder. A refusal is an error with the server's words; the connection stays usable.
    Status remove(const QString &path, bool folder = false);
    bool aborted() const;
    // SFTP: what the host key check found (a refused key fails open()).
    HostKeyCheck hostKey() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// libcurl's global start, done once from the main thread before any worker runs.
void initFtpLibrary();
