// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ProjectSearchJob.h"

#include "workshop/search/SearchFindings.h"

#include <QElapsedTimer>

namespace {
// Findings reach the window at most this often, so a search with many hits cannot flood it.
constexpr qint64 ReportMilliseconds = 100;
} // namespace

ProjectSearchJob::ProjectSearchJob(QList<SearchTarget> targets, ByteMatcher matcher, qsizetype maxListed,
                                   QObject *parent)
    : QObject(parent), m_targets(std::move(targets)), m_matcher(std::move(matcher)), m_maxListed(maxListed)
{
    // Registered so the found signal can carry its list across threads: it is emitted on the job's
    // thread and delivered queued to the thread the job lives in.
    qRegisterMetaType<QList<FileFindings>>();
}

ProjectSearchJob::~ProjectSearchJob()
{
    // Cancel first so the scan stops before its next file, then wait for the thread, since run()
    // uses this object until it returns.
    cancel();
    if (m_thread.joinable())
        m_thread.join();
}

void ProjectSearchJob::start()
{
    m_thread = std::thread([this] { run(); });
}

void ProjectSearchJob::cancel()
{
    m_cancel = true;
}

void ProjectSearchJob::run()
{
    QList<FileFindings> batch;
    qsizetype hits = 0;
    // Findings left to list: each file lowers it by what it listed, so all files together list at
    // most m_maxListed, while hits counts every hit.
    qsizetype room = m_maxListed;
    QElapsedTimer sinceReport;
    sinceReport.start();
    qsizetype done = 0;
    const auto report = [&] {
        if (!batch.isEmpty())
            Q_EMIT found(batch);
        batch.clear();
        Q_EMIT progress(done, m_targets.size());
        sinceReport.restart();
    };
    ScanControl control;
    control.cancel = &m_cancel;
    control.progress = [&](qsizetype filesDone, qsizetype) {
        done = filesDone;
        // Throttled: files finished in between only update `done`, and the report after the scan
        // sends what is left.
        if (sinceReport.elapsed() >= ReportMilliseconds)
            report();
    };
    const Status scanned = scanTargets(m_targets, m_matcher, [&](const SearchTarget &target, const SearchedFile &file) {
        FileFindings findings = SearchFindings::of(target, file, room);
        room -= findings.listed.size();
        hits += findings.total;
        batch.append(std::move(findings));
        return true;
    }, control);
    // Flushes the findings and progress gathered since the last report, also when the scan ended
    // early.
    report();
    Q_EMIT finished(hits, scanned ? QString() : scanned.error(), m_cancel.load());
}
