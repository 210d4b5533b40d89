// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/publishing/FtpJob.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

// Sends one root's job on a thread of its own: connect, then every item in order, stopping
// at the first failure. Reports arrive as signals on the thread that made the worker.
// abort() may be called at any moment; `finished` always comes, exactly once.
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

signals:
    void logLine(const QString &line);
    void greeting(const QString &text);
    void connected();
    void fileStarted(int item);
    void fileProgress(int item, qint64 done, qint64 size);
    void fileSent(int item, double when);
    void finished(const FtpRootResult &result);

private:
    void run();

    FtpRootJob m_job;
    std::atomic_bool m_abort = false;
    QThread *m_thread = nullptr;
};

// Runs a root's job and returns when it is over. The upload window is one runner; the
// command line and the tests use EventLoopRunner.
class FtpRootRunner
{
public:
    virtual ~FtpRootRunner() = default;
    virtual FtpRootResult run(const FtpRootJob &job) = 0;
};

// Waits for the worker in a local event loop; reports go to the callbacks that are set.
class EventLoopRunner : public FtpRootRunner
{
public:
    std::function<void(const QString &)> onLog;
    std::function<void(const QString &)> onGreeting;
    std::function<void(const FtpRootJob &, int item)> onFileSent;
    std::function<void(FtpWorker &)> onStarted;   // e.g. to abort it from a test

    FtpRootResult run(const FtpRootJob &job) override;
};
