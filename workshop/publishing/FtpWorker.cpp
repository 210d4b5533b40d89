// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/FtpWorker.h"

#include "workshop/publishing/ftpwork.h"

#include <QEventLoop>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// Turns the session's reports into the worker's signals.
class SignalEvents : public FtpSession::Events
{
public:
    explicit SignalEvents(FtpWorker &worker) : m_worker(worker) {}
    int item = -1;

    void logLine(const QString &line) override { emit m_worker.logLine(line); }
    void greeting(const QString &text) override { emit m_worker.greeting(text); }
    void progress(qint64 done, qint64 size) override { emit m_worker.fileProgress(item, done, size); }

private:
    FtpWorker &m_worker;
};

} // namespace

FtpWorker::FtpWorker(FtpRootJob job, QObject *parent) : QObject(parent), m_job(std::move(job))
{
    qRegisterMetaType<FtpRootResult>();
}

FtpWorker::~FtpWorker()
{
    if (m_thread) {
        m_abort = true;
        m_thread->wait();
        delete m_thread;
    }
}

void FtpWorker::start()
{
    Q_ASSERT(!m_thread);
    initFtpLibrary();
    m_thread = QThread::create([this] { run(); });
    m_thread->start();
}

void FtpWorker::abort() { m_abort = true; }

bool FtpWorker::isRunning() const { return m_thread && m_thread->isRunning(); }

void FtpWorker::run()
{
    FtpRootResult result;
    SignalEvents events(*this);
    {
        FtpSession session(m_job.account, m_job.options, events, m_abort);
        Status status = session.open();
        if (status)
            emit connected();
        for (int i = 0; status && i < m_job.items.size(); ++i) {
            events.item = i;
            emit fileStarted(i);
            status = session.upload(m_job.items.at(i), m_job.decoration);
            if (status) {
                const TDateTime when = DayCount::now();
                result.sent.append({i, when});
                emit fileSent(i, when);
            }
        }
        result.ok = status.ok();
        result.aborted = !status && session.aborted();
        result.error = status.error();
    }   // QUIT before the caller hears the end
    emit finished(result);
}

FtpRootResult EventLoopRunner::run(const FtpRootJob &job)
{
    FtpWorker worker(job);
    QEventLoop loop;
    FtpRootResult outcome;
    QObject::connect(&worker, &FtpWorker::logLine, &loop, [this](const QString &line) {
        if (onLog)
            onLog(line);
    });
    QObject::connect(&worker, &FtpWorker::greeting, &loop, [this](const QString &text) {
        if (onGreeting)
            onGreeting(text);
    });
    QObject::connect(&worker, &FtpWorker::fileSent, &loop, [this, &job](int item, double) {
        if (onFileSent)
            onFileSent(job, item);
    });
    QObject::connect(&worker, &FtpWorker::finished, &loop, [&](const FtpRootResult &result) {
        outcome = result;
        loop.quit();
    });
    worker.start();
    if (onStarted)
        onStarted(worker);
    loop.exec();
    return outcome;
}
