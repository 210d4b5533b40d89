// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/search/ProjectFind.h"
#include "workshop/search/SearchResultsModel.h"

#include <QObject>

#include <map>
#include <memory>

class Asker;
class ProjectSearchJob;
class SearchHost;

// The searches of the "Search results" panel: each runs on its own thread and fills a new
// list of the results model; a new search cancels the one running. A replace lists the
// hits it would replace, checked; replaceChecked writes the checked ones.
class ProjectSearchSession : public QObject
{
    Q_OBJECT
public:
    ProjectSearchSession(SearchHost &host, Asker &asker, QObject *parent = nullptr);
    ~ProjectSearchSession() override;

    SearchResultsModel &results() { return m_results; }
    void start(PreparedFind prepared);
    void cancel();
    bool running() const { return bool(m_job); }
    // The list shown is a replace whose checked hits can be written.
    bool canReplace() const;
    // Writes the checked hits of the list shown (applyReplacements); the list then shows
    // what was done. Returns the number of replacements.
    qsizetype replaceChecked();

Q_SIGNALS:
    void started(qsizetype files);
    void progress(qsizetype done, qsizetype total);
    void finished(qsizetype hits);

private:
    void jobFinished(qsizetype hits, const QString &error, bool cancelled);

    struct Pending
    {
        std::shared_ptr<const ByteMatcher> matcher;
        QString replacement;
    };

    SearchHost &m_host;
    Asker &m_asker;
    SearchResultsModel m_results;
    std::unique_ptr<ProjectSearchJob> m_job;
    std::map<quint64, Pending> m_pending;   // replace lists by id
};
