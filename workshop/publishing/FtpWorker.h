// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/publishing/FtpJob.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class FtpSession;
class QThread;

// Sends one root's job on threads of its own: `options.connections` connections (1 sends
// the items in order) take the items one after the other; each file's failure is reported
// against it and the others go on. Before, the items that must be unchanged on the server
// are checked (one listing per folder); after, the server's facts of the sent files are read
// when the job asks, both on the first connection. Reports arrive as signals on the thread that made the
// worker. abort() stops every connection; `finished` always comes, exactly once, after
// every connection has let go of the server.
class FtpWorker : public QObject
{
    Q_OBJECT
public:
    explicit FtpWorker(FtpRootJob job, QObject *parent = nullptr);
    ~FtpWorker() override;   // aborts a running job and waits for its thread

    const FtpRootJob &job() const { return m_job; }
    void start();
    void abort();
    bool isRunning() const;
    // Whether anyone listens to logLine: else its lines are not carried across threads.
    bool logHeard() const;

signals:
    void logLine(const QString &line);
    void greeting(const QString &text);
    void connected();
    void fileStarted(int item);
    void fileProgress(int item, qint64 done, qint64 size);
    void fileSent(const SentFile &file);
    void fileFailed(int item, const QString &error);
    void finished(const FtpRootResult &result);

private:
    struct Shared;
    class Reports;
    void run();
    std::unique_ptr<FtpSession> openSession(Shared &shared, Reports &reports);
    void connection(Shared &shared, Reports &reports, std::unique_ptr<FtpSession> &session);
    void leaveChangedFiles(FtpSession &session, Shared &shared);
    void readServerFacts(FtpSession &session, FtpRootResult &result);

    FtpRootJob m_job;
    std::atomic_bool m_abort = false;
    QThread *m_thread = nullptr;
};

// Runs a root's job and returns when it is over; `onSent` hears of each file as soon as it
// went through, on the caller's thread, so that its mark is kept at once. The upload window
// is one runner; the command line and the tests use EventLoopRunner.
class FtpRootRunner
{
public:
    using SentSink = std::function<void(const SentFile &)>;
    virtual ~FtpRootRunner() = default;
    virtual FtpRootResult run(const FtpRootJob &job, const SentSink &onSent) = 0;
};

// Waits for the worker in a local event loop; reports go to the callbacks that are set.
class EventLoopRunner : public FtpRootRunner
{
public:
    std::function<void(const QString &)> onLog;
    std::function<void(const QString &)> onGreeting;
    std::function<void(const FtpRootJob &, int item)> onFileSent;
    std::function<void(const FtpRootJob &, int item, const QString &error)> onFileFailed;
    std::function<void(FtpWorker &)> onStarted;   // e.g. to abort it from a test

    FtpRootResult run(const FtpRootJob &job, const SentSink &onSent) override;
};

// Opens one connection of the account on a thread of its own, runs `work` on it and waits
// for the end in a local event loop, so that a window stays painted meanwhile. Returns the
// connection's error or the work's; `hostKey` receives what an SFTP log-in found.
Status runOnConnection(const TFTPInfo &account, const FtpConnectOptions &options,
                       const std::function<Status(FtpSession &)> &work, HostKeyCheck *hostKey = nullptr);
