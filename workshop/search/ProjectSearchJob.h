// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/search/ByteMatcher.h"
#include "workshop/search/Finding.h"
#include "workshop/search/ProjectScan.h"

#include <QObject>

#include <atomic>
#include <thread>

// A search of project files on a thread of its own, reporting to the thread that made it:
// the findings of each file with hits as they come (in project order, a few at a time),
// the progress, and the end. Cancel stops it soon; destroying it cancels and waits.
class ProjectSearchJob : public QObject
{
    Q_OBJECT
public:
    ProjectSearchJob(QList<SearchTarget> targets, ByteMatcher matcher, qsizetype maxListed,
                     QObject *parent = nullptr);
    ~ProjectSearchJob() override;

    const ByteMatcher &matcher() const { return m_matcher; }
    qsizetype fileCount() const { return m_targets.size(); }
    void start();
    void cancel();

Q_SIGNALS:
    void found(const QList<FileFindings> &files);
    void progress(qsizetype done, qsizetype total);
    // `error` names the file that could not be read; empty otherwise.
    void finished(qsizetype hits, const QString &error, bool cancelled);

private:
    void run();

    QList<SearchTarget> m_targets;
    ByteMatcher m_matcher;
    qsizetype m_maxListed;
    std::atomic<bool> m_cancel{false};
    std::thread m_thread;
};
