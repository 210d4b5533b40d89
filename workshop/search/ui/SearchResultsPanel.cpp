// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ui/SearchResultsPanel.h"

#include "workshop/search/ProjectSearchSession.h"
#include "workshop/search/SearchResultsModel.h"
#include "workshop/search/ui/FindingDelegate.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SearchResultsPanel::SearchResultsPanel(SearchResultsModel &model, QWidget *parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(u"SearchResultsSheet"_s);
    // The widgets are created without a parent. Adding them to the layouts below makes this panel
    // their parent.
    ListBox = new QComboBox;
    ListBox->setObjectName(u"ListBox"_s);
    ListBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ListBox->setToolTip(tr("The last searches"));
    SummaryLbl = new QLabel;
    SummaryLbl->setObjectName(u"SummaryLbl"_s);
    ProgressBar = new QProgressBar;
    ProgressBar->setObjectName(u"ProgressBar"_s);
    ProgressBar->setMaximumWidth(200);
    // The progress bar and Cancel show only between a session's started and finished signals.
    // Replace shows only when refresh finds a session that can replace.
    ProgressBar->hide();
    CancelBtn = new QPushButton(tr("Cancel"));
    CancelBtn->setObjectName(u"CancelBtn"_s);
    CancelBtn->hide();
    ReplaceBtn = new QPushButton(tr("&Replace checked"));
    ReplaceBtn->setObjectName(u"ReplaceBtn"_s);
    ReplaceBtn->hide();
    ResultsView = new QTreeView;
    ResultsView->setObjectName(u"ResultsView"_s);
    ResultsView->setModel(&m_model);
    ResultsView->setHeaderHidden(true);
    // With uniform row heights the view need not measure each row, which keeps long lists of
    // findings quick.
    ResultsView->setUniformRowHeights(true);
    ResultsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not take ownership of its delegate, so the delegate is parented to the view
    // and destroyed with it.
    ResultsView->setItemDelegate(new FindingDelegate(ResultsView));

    auto *top = new QHBoxLayout;
    top->setContentsMargins(2, 2, 2, 0);
    top->addWidget(ListBox);
    top->addWidget(SummaryLbl, 1);
    top->addWidget(ProgressBar);
    top->addWidget(CancelBtn);
    top->addWidget(ReplaceBtn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(top);
    layout->addWidget(ResultsView, 1);

    connect(&m_model, &SearchResultsModel::listsChanged, this, &SearchResultsPanel::refresh);
    // Files open as their findings come.
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
        // Only top-level rows are expanded, which are the file rows. Findings inserted under a
        // file arrive with a valid parent and are skipped.
        if (!parent.isValid()) {
            for (int row = first; row <= last; ++row)
                ResultsView->expand(m_model.index(row, 0));
        }
    });
    connect(&m_model, &QAbstractItemModel::modelReset, ResultsView, &QTreeView::expandAll);
    // refresh fills the combo box in listTitles() order, so the combo index is also the list index
    // that showList takes.
    connect(ListBox, &QComboBox::activated, &m_model, &SearchResultsModel::showList);
    connect(ResultsView, &QTreeView::activated, this, &SearchResultsPanel::activate);
    // With no session set, Cancel does nothing.
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        if (m_session)
            m_session->cancel();
    });
    connect(ReplaceBtn, &QPushButton::clicked, this, [this] {
        if (m_session)
            m_session->replaceChecked();
        // Refreshing after the replace brings the summary and the Replace button up to date with
        // the session's new state.
        refresh();
    });
    // Sets the first state of the list box, the summary and the Replace button before any session
    // is set.
    refresh();
}

void SearchResultsPanel::setSession(ProjectSearchSession *session)
{
    // The panel does not own the session. Each call adds its own connections to the session it is
    // given.
    m_session = session;
    connect(session, &ProjectSearchSession::started, this, [this](qsizetype files) {
        // The bar counts files, so progress signals pass the number of files searched so far.
        ProgressBar->setRange(0, int(files));
        ProgressBar->setValue(0);
        ProgressBar->show();
        CancelBtn->show();
        refresh();
    });
    connect(session, &ProjectSearchSession::progress, this, [this](qsizetype done, qsizetype) {
        ProgressBar->setValue(int(done));
        // While the search runs, the label shows the live count, because refresh leaves the label
        // alone then.
        SummaryLbl->setText(tr("Searching… %n hit(s) so far", nullptr, int(m_model.findingCount())));
    });
    connect(session, &ProjectSearchSession::finished, this, [this] {
        ProgressBar->hide();
        CancelBtn->hide();
        refresh();
    });
}

void SearchResultsPanel::refresh()
{
    const QStringList titles = m_model.listTitles();
    // The combo box is rebuilt whole each time, then set back to the list the model shows.
    ListBox->clear();
    ListBox->addItems(titles);
    ListBox->setCurrentIndex(m_model.shownList());
    // With no lists yet there is nothing to pick, so the box is hidden.
    ListBox->setVisible(!titles.isEmpty());
    const bool running = m_session && m_session->running();
    // Once the search has finished, the model's summary replaces the running count.
    if (!running)
        SummaryLbl->setText(m_model.summary());
    ReplaceBtn->setVisible(m_session && m_session->canReplace());
}

void SearchResultsPanel::activate(const QModelIndex &index)
{
    // Only an index the model maps to a finding emits the signal. A file row, for which the model
    // gives no finding, does nothing.
    if (const Finding *finding = m_model.finding(index))
        Q_EMIT findingActivated(*finding);
}
