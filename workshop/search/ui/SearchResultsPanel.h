// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/search/Finding.h"

#include <QWidget>

class ProjectSearchSession;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeView;
class SearchResultsModel;

// The "Search results" panel: the findings of a list grouped by file with their counts,
// each with its line, column and text, the match highlighted. Enter or a double click
// opens the finding (findingActivated). A drop-down list reaches the last few lists. With
// a search session it also shows the search's progress with Cancel, and for a replace the
// "Replace" button that writes the checked hits.
class SearchResultsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit SearchResultsPanel(SearchResultsModel &model, QWidget *parent = nullptr);
    // The searches run here: progress, Cancel and Replace.
    void setSession(ProjectSearchSession *session);

    QComboBox *ListBox;
    QLabel *SummaryLbl;
    QProgressBar *ProgressBar;
    QPushButton *CancelBtn;
    QPushButton *ReplaceBtn;
    QTreeView *ResultsView;

Q_SIGNALS:
    void findingActivated(const Finding &finding);

private:
    void refresh();
    void activate(const QModelIndex &index);

    SearchResultsModel &m_model;
    ProjectSearchSession *m_session = nullptr;
};
