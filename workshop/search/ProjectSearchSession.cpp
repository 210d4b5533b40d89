// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ProjectSearchSession.h"

#include "platform/Asker.h"
#include "workshop/search/ProjectSearchJob.h"
#include "workshop/search/SearchHost.h"
#include "workshop/search/SearchTexts.h"

#include <QCoreApplication>

ProjectSearchSession::ProjectSearchSession(SearchHost &host, Asker &asker, QObject *parent)
    : QObject(parent), m_host(host), m_asker(asker)
{
}

ProjectSearchSession::~ProjectSearchSession() = default;

void ProjectSearchSession::start(PreparedFind prepared)
{
    if (m_job) {
        m_job.reset();   // cancels the search running, and drops what it had not reported
        // Destroying the job joined its thread; the list it was filling, still the newest, gets a
        // closing note before the new list begins.
        m_results.finishList(tr("Cancelled by a new search"));
    }
    const bool replacing = prepared.replacement.has_value();
    const quint64 id = m_results.beginList(prepared.title, replacing);
    // Replace lists the model has dropped can no longer be shown, so their pending replacements
    // go.
    std::erase_if(m_pending, [this](const auto &entry) { return !m_results.hasList(entry.first); });
    // The matcher is kept here as well because the job takes its own by move; replaceChecked needs
    // it after the job is gone.
    if (replacing)
        m_pending[id] = Pending{std::make_shared<const ByteMatcher>(prepared.matcher), *prepared.replacement};
    const qsizetype files = prepared.targets.size();
    // The job lists no more findings than the new list still has room for.
    m_job = std::make_unique<ProjectSearchJob>(std::move(prepared.targets), std::move(prepared.matcher), m_results.room());
    // The job is the context: what it reported but was not delivered goes with it.
    ProjectSearchJob *job = m_job.get();
    // Findings arrive in batches, in project order, and go to the newest list of the model.
    connect(job, &ProjectSearchJob::found, job, [this](const QList<FileFindings> &found) {
        for (const FileFindings &file : found)
            m_results.addFile(file);
    });
    connect(job, &ProjectSearchJob::progress, job, [this](qsizetype done, qsizetype total) { Q_EMIT progress(done, total); });
    connect(job, &ProjectSearchJob::finished, job, [this](qsizetype hits, const QString &error, bool cancelled) {
        jobFinished(hits, error, cancelled);
    });
    Q_EMIT started(files);
    // Started only after the connections are made, so no report of the job goes unconnected.
    job->start();
}

void ProjectSearchSession::cancel()
{
    if (m_job)
        m_job->cancel();
}

void ProjectSearchSession::jobFinished(qsizetype hits, const QString &error, bool cancelled)
{
    // Taken from the list shown, which beginList made the new one, checkable only for a replace.
    const bool replacing = m_results.checkable();
    QString summary;
    if (!error.isEmpty())
        summary = error;
    else if (cancelled)
        summary = tr("Cancelled: %n hit(s) found before", nullptr, int(hits));
    else if (replacing)
        summary = tr("%n hit(s) to replace in %1: uncheck what should stay, then Replace", nullptr, int(hits))
                      .arg(tr("%n file(s)", "where the hits are", int(m_results.fileCount())));
    else
        summary = SearchTexts::FoundTotal(hits);
    // No room left means findings were cut at MaxListed, so the summary says that only the first
    // ones are listed.
    if (m_results.room() == 0)
        summary += u' ' + tr("(the first %1 are listed)").arg(SearchResultsModel::MaxListed);
    m_results.finishList(summary);
    // Only a completed plain search goes to the messages list; an error is shown through the asker
    // below.
    if (!replacing && error.isEmpty() && !cancelled)
        m_host.addMessage(summary);
    // deleteLater rather than delete, because this runs in a slot whose context is the job itself.
    m_job.release()->deleteLater();   // its thread has ended; it is joined when deleted
    if (!error.isEmpty())
        m_asker.error(error);
    Q_EMIT finished(hits);
}

bool ProjectSearchSession::canReplace() const
{
    // Not while a search runs, and only for a list that still has a pending replacement.
    return !m_job && m_results.checkable() && m_pending.contains(m_results.shownListId());
}

qsizetype ProjectSearchSession::replaceChecked()
{
    if (!canReplace())
        return 0;
    const auto pending = m_pending.find(m_results.shownListId());
    // Copied before the entry is erased, so a list is written at most once; a second call finds no
    // entry and returns 0.
    const Pending what = pending->second;
    m_pending.erase(pending);
    const qsizetype count = applyReplacements(m_host, m_asker, *what.matcher, what.replacement, m_results.checkedFiles());
    m_results.closeChecks(SearchTexts::Replaced(count));
    return count;
}
