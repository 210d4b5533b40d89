// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/FtpWorker.h"

#include "workshop/publishing/ftpwork.h"

#include <QEventLoop>
#include <QMetaMethod>
#include <QSet>
#include <QThread>

#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// The server's listing of the folders that hold these items of the job.
Result<FtpMirror::RemoteTree> listFoldersOf(FtpSession &session, const FtpRootJob &job, const QList<int> &items)
{
    QStringList paths;
    for (int item : items)
        paths << job.items.at(item).remotePath();
    return FtpMirror::fetchFolders(session, paths);
}

} // namespace

// Turns one session's reports into the worker's signals.
class FtpWorker::Reports : public FtpSession::Events
{
public:
    Reports(FtpWorker &worker, std::atomic_bool &greeted)
        : m_worker(worker), m_greeted(greeted),
          m_logged(worker.logHeard())
    {
    }
    int item = -1;

    // Several lines a file: when nobody reads them, the receiving thread is not woken for them.
    void logLine(const QString &line) override
    {
        if (m_logged)
            emit m_worker.logLine(line);
    }
    // Every connection logs in; the user reads the server's message once.
    void greeting(const QString &text) override
    {
        if (!m_greeted.exchange(true))
            emit m_worker.greeting(text);
    }
    void progress(qint64 done, qint64 size) override { emit m_worker.fileProgress(item, done, size); }

private:
    FtpWorker &m_worker;
    std::atomic_bool &m_greeted;
    const bool m_logged;
};

// What the connections of one job share: the next item to take and the result.
struct FtpWorker::Shared
{
    std::atomic_int next = 0;
    std::atomic_bool greeted = false;
    std::atomic_bool connected = false;
    QSet<int> left;       // items not to send, settled before the connections start
    std::mutex mutex;     // guards result
    FtpRootResult result;
    QString connectError;
};

FtpWorker::FtpWorker(FtpRootJob job, QObject *parent) : QObject(parent), m_job(std::move(job))
{
    qRegisterMetaType<FtpRootResult>();
    qRegisterMetaType<SentFile>();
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

bool FtpWorker::logHeard() const { return isSignalConnected(QMetaMethod::fromSignal(&FtpWorker::logLine)); }

bool FtpWorker::isRunning() const { return m_thread && m_thread->isRunning(); }

std::unique_ptr<FtpSession> FtpWorker::openSession(Shared &shared, Reports &reports)
{
    auto session = std::make_unique<FtpSession>(m_job.account, m_job.options, reports, m_abort);
    if (Status opened = session->open(); !opened) {
        const std::lock_guard lock(shared.mutex);
        if (shared.connectError.isEmpty())
            shared.connectError = opened.error();
        return nullptr;
    }
    if (!shared.connected.exchange(true))
        emit connected();
    return session;
}

// One connection takes the next item until none is left. A file that fails is reported
// against it and the connection is opened afresh (its remote folder is unknown then); a
// connection that cannot be opened ends. `session` is opened when it is not yet, and stays
// open at the end unless it failed.
void FtpWorker::connection(Shared &shared, Reports &events, std::unique_ptr<FtpSession> &session)
{
    if (!session)
        session = openSession(shared, events);
    while (session && !m_abort.load()) {
        const int i = shared.next.fetch_add(1);
        if (i >= m_job.items.size())
            break;
        if (shared.left.contains(i))
            continue;
        events.item = i;
        emit fileStarted(i);
        // Sent as of before the read: a save during the upload leaves the file changed.
        const TDateTime reading = DayCount::now();
        Result<FileFacts> sent = session->upload(m_job.items.at(i), m_job.decoration);
        if (sent) {
            const SentFile file{i, reading, *sent};
            {
                const std::lock_guard lock(shared.mutex);
                shared.result.sent.append(file);
            }
            emit fileSent(file);
            continue;
        }
        {
            const std::lock_guard lock(shared.mutex);
            shared.result.failed.append({i, sent.error()});
        }
        emit fileFailed(i, sent.error());
        session.reset();   // QUIT, or the dropped connection closed
        if (!m_abort.load())
            session = openSession(shared, events);
    }
}

// The items whose server copy someone changed since their last upload are left out, each
// failing with the reason; a server that cannot be listed leaves out all of them.
void FtpWorker::leaveChangedFiles(FtpSession &session, Shared &shared)
{
    const Result<FtpMirror::RemoteTree> tree = listFoldersOf(session, m_job, m_job.unchangedOnServer.keys());
    for (auto it = m_job.unchangedOnServer.cbegin(); it != m_job.unchangedOnServer.cend(); ++it) {
        QString reason;
        if (!tree) {
            reason = tr("the server's copy could not be checked: %1").arg(tree.error());
        } else {
            const auto found = tree->files.constFind(m_job.items.at(it.key()).remotePath());
            if (found == tree->files.cend() || !changedOnServer(*it, found->size, found->modify))
                continue;
            reason = tr("the server's copy was changed since the last upload (now %1 bytes, %2); "
                        "the upload wizard can overwrite it.").arg(found->size).arg(found->modify);
        }
        shared.left.insert(it.key());
        shared.result.failed.append({it.key(), reason});
        emit fileFailed(it.key(), reason);
    }
}

void FtpWorker::readServerFacts(FtpSession &session, FtpRootResult &result)
{
    QList<int> items;
    for (const SentFile &file : std::as_const(result.sent))
        items << file.item;
    const Result<FtpMirror::RemoteTree> tree = listFoldersOf(session, m_job, items);
    if (!tree)
        return;   // the marks stay without them: the next upload checks nothing for these files
    for (const SentFile &file : std::as_const(result.sent))
        if (const auto found = tree->files.constFind(m_job.items.at(file.item).remotePath()); found != tree->files.cend())
            result.serverFacts.insert(file.item, *found);
}

void FtpWorker::run()
{
    Shared shared;
    const int count = std::clamp<int>(m_job.options.connections, 1, std::max<int>(1, int(m_job.items.size())));
    // The first connection is opened here when something is to be read before or after.
    Reports reports(*this, shared.greeted);
    std::unique_ptr<FtpSession> first;
    if (!m_job.unchangedOnServer.isEmpty() || m_job.readServerFacts) {
        first = openSession(shared, reports);
        if (first && !m_job.unchangedOnServer.isEmpty())
            leaveChangedFiles(*first, shared);
        else if (!first)   // unchecked, they are not sent: each reports the connection's error
            for (auto it = m_job.unchangedOnServer.cbegin(); it != m_job.unchangedOnServer.cend(); ++it)
                shared.left.insert(it.key());
    }
    std::vector<std::thread> others;
    for (int k = 1; k < count; ++k)
        others.emplace_back([this, &shared] {
            Reports own(*this, shared.greeted);
            std::unique_ptr<FtpSession> session;
            connection(shared, own, session);
        });
    connection(shared, reports, first);
    for (std::thread &t : others)
        t.join();

    FtpRootResult &result = shared.result;
    std::sort(result.sent.begin(), result.sent.end(),
              [](const SentFile &a, const SentFile &b) { return a.item < b.item; });
    if (m_job.readServerFacts && first && !result.sent.isEmpty() && !m_abort.load())
        readServerFacts(*first, result);
    first.reset();
    result.ok = result.sent.size() == m_job.items.size();
    result.aborted = !result.ok && m_abort.load();
    if (!result.ok) {
        if (!result.failed.isEmpty())
            result.error = result.failed.first().second;
        else if (!shared.connectError.isEmpty())
            result.error = shared.connectError;
        else
            result.error = tr("%1: aborted.").arg(m_job.account.Server);
    }
    emit finished(result);
}

FtpRootResult EventLoopRunner::run(const FtpRootJob &job, const SentSink &onSent)
{
    FtpWorker worker(job);
    QEventLoop loop;
    FtpRootResult outcome;
    if (onLog)
        QObject::connect(&worker, &FtpWorker::logLine, &loop, onLog);
    QObject::connect(&worker, &FtpWorker::greeting, &loop, [this](const QString &text) {
        if (onGreeting)
            onGreeting(text);
    });
    QObject::connect(&worker, &FtpWorker::fileSent, &loop, [this, &job, &onSent](const SentFile &file) {
        if (onSent)
            onSent(file);
        if (onFileSent)
            onFileSent(job, file.item);
    });
    QObject::connect(&worker, &FtpWorker::fileFailed, &loop, [this, &job](int item, const QString &error) {
        if (onFileFailed)
            onFileFailed(job, item, error);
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

namespace {

// A connection that works for someone else: its log and progress are not shown.
class QuietEvents : public FtpSession::Events
{
public:
    void logLine(const QString &) override {}
    void greeting(const QString &) override {}
    void progress(qint64, qint64) override {}
};

} // namespace

Status runOnConnection(const TFTPInfo &account, const FtpConnectOptions &options,
                       const std::function<Status(FtpSession &)> &work, HostKeyCheck *hostKey)
{
    initFtpLibrary();
    Status outcome;
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        QuietEvents events;
        const std::atomic_bool never = false;
        FtpSession session(account, options, events, never);
        outcome = session.open();
        if (hostKey)
            *hostKey = session.hostKey();
        if (outcome)
            outcome = work(session);
    }));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    if (!thread->isFinished())
        loop.exec();
    thread->wait();
    return outcome;
}
