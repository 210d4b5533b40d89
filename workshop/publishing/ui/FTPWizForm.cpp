// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/ui/FTPWizForm.h"

#include "platform/Asker.h"
#include "workshop/project/UnitPlace.h"
#include "workshop/project/klPclasses.h"
#include "workshop/publishing/PublishQuestions.h"
#include "workshop/publishing/PublishSettings.h"
#include "workshop/publishing/ftpsetup.h"
#include "workshop/publishing/ui/FTPWorkForm.h"
#include "workshop/publishing/ui/FtpSetupForm.h"
#include "workshop/publishing/ui/Publishing.h"
#include "workshop/settings/SysUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Both roles are stored on column 0. UnitRole holds a two-element QVariant list on ListV items;
// RootRole holds a plain root index on RootV items.
constexpr int UnitRole = Qt::UserRole;       // root index, unit index of a ListV line
constexpr int RootRole = Qt::UserRole + 1;
// A TDateTime counts days as a double, so one second is 1/86400 of a day. RefreshBtnClick uses
// this to widen "to".
constexpr double SecondsPerDay = 86400.0;

// Sets the object name and returns the same pointer, so creating, naming and storing a widget fit
// in one expression.
template <typename W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

QPushButton *button(const QString &text, const QString &name, QWidget *parent)
{
    return named(new QPushButton(text, parent), name);
}

void setDateTime(QDateEdit *date, QTimeEdit *time, TDateTime days)
{
    const QDateTime when = DayCount::toDateTime(days);
    date->setDate(when.date());
    time->setTime(when.time());
}

// The seconds come only from what the time edit holds, which is why RefreshBtnClick adds almost a
// second to "to".
TDateTime dateTime(const QDateEdit *date, const QTimeEdit *time)
{
    return DayCount::fromDateTime(QDateTime(date->date(), time->time()));
}

} // namespace

// The publish state's file path is derived from the project file name.
TFTPWizForm::TFTPWizForm(TProject &project, Services services, QWidget *parent)
    : QDialog(parent), m_project(project), m_services(std::move(services)),
      m_state(PublishState::pathFor(project.FileName))
{
    // A failed load is reported, but the dialog still opens and works with the state as loaded.
    if (const Status read = m_state.load(); !read)
        m_services.asker.error(read.error());
    setObjectName(u"FTPWizForm"_s);
    setWindowTitle(tr("FTP upload wizard"));

    auto *window = new QGroupBox(tr("Send files, changed  from"), this);
    FromDate = named(new QDateEdit(window), u"FromDate"_s);
    FromTime = named(new QTimeEdit(window), u"FromTime"_s);
    ToDate = named(new QDateEdit(window), u"ToDate"_s);
    ToTime = named(new QTimeEdit(window), u"ToTime"_s);
    for (QDateEdit *date : {FromDate, ToDate}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(u"dd.MM.yyyy"_s);
    }
    for (QTimeEdit *time : {FromTime, ToTime})
        time->setDisplayFormat(u"hh:mm:ss"_s);
    auto *windowRow = new QHBoxLayout(window);
    windowRow->addWidget(FromDate);
    windowRow->addWidget(FromTime);
    windowRow->addWidget(new QLabel(tr("to"), window));
    windowRow->addWidget(ToDate);
    windowRow->addWidget(ToTime);
    windowRow->addStretch();

    RootV = named(new QListWidget(this), u"RootV"_s);
    RootV->setMaximumHeight(120);
    SellAllRBtn = button(tr("Select all"), u"SellAllRBtn"_s, this);
    DeselAllRBtn = button(tr("Deselect all"), u"DeselAllRBtn"_s, this);
    SelectedBtn = named(new QToolButton(this), u"SelectedBtn"_s);
    SelectedBtn->setText(tr("Selected root"));
    SelectedBtn->setPopupMode(QToolButton::InstantPopup);
    auto *rootMenu = new QMenu(SelectedBtn);
    rootMenu->addAction(tr("Properties..."), this, &TFTPWizForm::PropertiesClick);
    rootMenu->addAction(tr("Connect..."), this, &TFTPWizForm::ConnectClick);
    SelectedBtn->setMenu(rootMenu);
    IgnorChk = named(new QCheckBox(tr("Ignore the Last upload data info"), this), u"IgnorChk"_s);
    MirrorChk = named(new QCheckBox(tr("Delete files on the server that are not in the project"), this), u"MirrorChk"_s);
    DeleteV = named(new QTreeWidget(this), u"DeleteV"_s);
    DeleteV->setRootIsDecorated(false);
    DeleteV->setHeaderLabels({tr("To be deleted on the server")});
    DeleteV->setMaximumHeight(110);
    DeleteV->setVisible(false);
    // Toggling either way throws away the current plan. After turning mirror mode on, "&Send"
    // deletes nothing until "&Refresh" has built a new plan.
    connect(MirrorChk, &QCheckBox::toggled, this, [this](bool on) {
        DeleteV->setVisible(on);
        DeleteV->clear();
        m_deletions.clear();
    });

    ListV = named(new QTreeWidget(this), u"ListV"_s);
    ListV->setRootIsDecorated(false);
    ListV->setHeaderLabels({tr("File Path"), tr("File Name"), tr("File Size"), tr("Change Date"),
                            tr("Sent Date")});
    ListV->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    SelFilesChk = named(new QCheckBox(tr("Enable to select"), this), u"SelFilesChk"_s);
    SelAllUBtn = button(tr("Select all"), u"SelAllUBtn"_s, this);
    DeselAllUBtn = button(tr("Deselect all"), u"DeselAllUBtn"_s, this);
    FilesQtyLbl = named(new QLabel(u"0"_s, this), u"FilesQtyLbl"_s);
    FilesSzLbl = named(new QLabel(tr("0 bytes"), this), u"FilesSzLbl"_s);

    RefreshBtn = button(tr("&Refresh"), u"RefreshBtn"_s, this);
    OkBtn = button(tr("&Send"), u"OkBtn"_s, this);
    CloseBtn = button(tr("&Close"), u"CloseBtn"_s, this);
    // As the default button, Refresh rather than Send answers the Enter key.
    RefreshBtn->setDefault(true);

    connect(SellAllRBtn, &QPushButton::clicked, this, [this] { checkAllRoots(true); });
    connect(DeselAllRBtn, &QPushButton::clicked, this, [this] { checkAllRoots(false); });
    connect(SelAllUBtn, &QPushButton::clicked, this, [this] { checkAllFiles(true); });
    connect(DeselAllUBtn, &QPushButton::clicked, this, [this] { checkAllFiles(false); });
    connect(SelFilesChk, &QCheckBox::toggled, this, &TFTPWizForm::SelFilesChkClick);
    connect(ListV, &QTreeWidget::itemChanged, this, &TFTPWizForm::ListVItemChanged);
    connect(RefreshBtn, &QPushButton::clicked, this, &TFTPWizForm::RefreshBtnClick);
    connect(OkBtn, &QPushButton::clicked, this, &TFTPWizForm::OkBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto *rootButtons = new QVBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{SellAllRBtn, DeselAllRBtn, SelectedBtn})
        rootButtons->addWidget(w);
    rootButtons->addStretch();
    auto *rootsRow = new QHBoxLayout;
    rootsRow->addWidget(RootV, 1);
    rootsRow->addLayout(rootButtons);
    auto *fileButtons = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{SelFilesChk, SelAllUBtn, DeselAllUBtn})
        fileButtons->addWidget(w);
    fileButtons->addStretch();
    fileButtons->addWidget(new QLabel(tr("Files:"), this));
    fileButtons->addWidget(FilesQtyLbl);
    fileButtons->addWidget(new QLabel(tr("Size:"), this));
    fileButtons->addWidget(FilesSzLbl);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    for (QWidget *w : std::initializer_list<QWidget *>{RefreshBtn, OkBtn, CloseBtn})
        bottom->addWidget(w);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(window);
    layout->addLayout(rootsRow);
    layout->addWidget(IgnorChk);
    layout->addWidget(ListV, 1);
    layout->addLayout(fileButtons);
    layout->addWidget(MirrorChk);
    layout->addWidget(DeleteV);
    layout->addLayout(bottom);
    resize(760, 560);

    // On creation: the window runs from the last upload to now; every uploaded root is checked.
    setDateTime(FromDate, FromTime, m_project.LastFTP);
    // Both "to" edits are set before the change handlers below are connected, so this first value
    // does not clear m_toFollowsNow.
    setDateTime(ToDate, ToTime, DayCount::now());
    // A page saved while the window is open is listed: "to" stays now until the user sets it.
    connect(ToDate, &QDateEdit::dateChanged, this, [this] { m_toFollowsNow = false; });
    connect(ToTime, &QTimeEdit::timeChanged, this, [this] { m_toFollowsNow = false; });
    // Each RootV line keeps its project root index in RootRole. checkedRoots and selectedRoot read
    // the index from there, not from the row number.
    m_roots = FtpWiz::uploadedRoots(m_project);
    for (int index : std::as_const(m_roots)) {
        auto *item = new QListWidgetItem(m_project.GetRoot(index)->Alias, RootV);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        item->setData(RootRole, index);
    }
    // Making the first row current lets Properties and Connect act without a click. With no roots,
    // selectedRoot returns -1 and both menu actions do nothing.
    if (RootV->count() > 0)
        RootV->setCurrentRow(0);
    // The file buttons stay disabled until SelFilesChk is checked; SelFilesChkClick enables them.
    SelAllUBtn->setEnabled(false);
    DeselAllUBtn->setEnabled(false);
}

QList<int> TFTPWizForm::checkedRoots() const
{
    QList<int> roots;
    for (int i = 0; i < RootV->count(); ++i)
        if (RootV->item(i)->checkState() == Qt::Checked)
            roots << RootV->item(i)->data(RootRole).toInt();
    return roots;
}

int TFTPWizForm::selectedRoot() const
{
    const QListWidgetItem *item = RootV->currentItem();
    return item ? item->data(RootRole).toInt() : -1;
}

void TFTPWizForm::checkAllRoots(bool on)
{
    for (int i = 0; i < RootV->count(); ++i)
        RootV->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// The check changes are not blocked here, so ListVItemChanged writes every listed unit's Selected
// flag. That only happens while selecting is enabled, which is also the only time these buttons
// are enabled.
void TFTPWizForm::checkAllFiles(bool on)
{
    for (int i = 0; i < ListV->topLevelItemCount(); ++i)
        ListV->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void TFTPWizForm::RefreshBtnClick()
{
    FtpWiz::Criteria criteria;
    criteria.from = dateTime(FromDate, FromTime);
    // The edits are updated with their signals blocked so that showing the new "now" does not
    // clear m_toFollowsNow.
    if (m_toFollowsNow) {
        criteria.to = DayCount::now();
        const QSignalBlocker dateBlocker(ToDate), timeBlocker(ToTime);
        setDateTime(ToDate, ToTime, criteria.to);
    } else {
        // The fields show whole seconds: "to" takes in the whole second it shows.
        criteria.to = dateTime(ToDate, ToTime) + 0.999 / SecondsPerDay;
    }
    criteria.ignoreSent = IgnorChk->isChecked();
    criteria.roots = checkedRoots();
    criteria.state = &m_state;
    QStringList linkedOutside;
    // selectFiles also reports units linked from outside the roots. The warning does not stop the
    // list from being built.
    const QList<FtpWiz::ListedFile> files = FtpWiz::selectFiles(m_project, criteria, &linkedOutside);
    if (!linkedOutside.isEmpty())
        m_services.asker.warn(UnitPlace::outsideText(linkedOutside));

    // With signals blocked, filling and checking items does not reach ListVItemChanged, so no
    // unit's Selected flag is written during a refresh.
    const QSignalBlocker blocker(ListV);
    ListV->clear();
    qint64 total = 0;
    for (const FtpWiz::ListedFile &file : files) {
        auto *item = new QTreeWidgetItem(ListV, {file.pathText, file.name, QString::number(file.size),
                                                 DayCount::formatDateTime(file.modified),
                                                 file.sent == 0 ? u"?"_s : DayCount::formatDateTime(file.sent)});
        item->setData(0, UnitRole, QList<QVariant>{file.rootIndex, file.unitIndex});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // Check boxes are created only while selecting is enabled; otherwise items have no check
        // state at all.
        if (SelFilesChk->isChecked())
            item->setCheckState(0, Qt::Checked);
        total += file.size;
    }
    // Sorting by the path column puts files from different roots in one path order.
    ListV->sortItems(0, Qt::AscendingOrder);
    FilesQtyLbl->setText(QString::number(files.size()));
    FilesSzLbl->setText(QString::number(total) + tr(" bytes"));
    // The deletion plan is built from the same checked roots as the file list, and only in mirror
    // mode.
    if (MirrorChk->isChecked())
        planDeletions(criteria.roots);
}

// Mirror mode's plan is listed before anything is sent; "&Send" deletes what is listed.
void TFTPWizForm::planDeletions(const QList<int> &roots)
{
    DeleteV->clear();
    m_deletions.clear();
    FtpConnectOptions options;
    options.caFile = m_services.caFile;
    // The host key question is built once and shared by every root. Each root gets its own lambda
    // so the question can name that root.
    const auto acceptKey = PublishQuestions::hostKeyQuestion(m_services.asker);
    // The busy cursor is restored after the loop. The loop leaves iterations only through
    // continue, never by returning.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    for (int index : roots) {
        TProjectRoot &root = *m_project.GetRoot(index);
        // A root whose passwords are not given gets no line in DeleteV and no entry in
        // m_deletions, so nothing is deleted there.
        if (!askAccountPasswords(root, this))
            continue;
        const auto accept = [&](const QString &fingerprint) { return acceptKey(root, fingerprint); };
        // A refused host key skips listing and gives a failure with an empty message. The line
        // below then shows its text with nothing after the colon.
        Result<FtpSync::MirrorPlan> plan = FtpSync::ensureHostKey(root.FTP, options, accept)
                                               ? FtpSync::planDeletions(m_project, index, options)
                                               : Result<FtpSync::MirrorPlan>::failure(QString());
        if (!plan) {
            new QTreeWidgetItem(DeleteV, {tr("[%1] the server's folder could not be listed, nothing will be deleted: %2")
                                              .arg(root.Alias, plan.error())});
            continue;
        }
        // Each root's lines come in this order: problems first, then files, then folders marked
        // with a trailing '/'.
        for (const QString &problem : plan->problems)
            new QTreeWidgetItem(DeleteV, {u"[%1] %2"_s.arg(root.Alias, problem)});
        for (const QString &path : plan->deletions.files)
            new QTreeWidgetItem(DeleteV, {u"[%1]/%2"_s.arg(root.Alias, path)});
        for (const QString &path : plan->deletions.folders)
            new QTreeWidgetItem(DeleteV, {u"[%1]/%2/"_s.arg(root.Alias, path)});
        // The plan is kept even when both lists are empty. applyDeletions later walks these pairs
        // in the same root order.
        m_deletions.append({index, *plan});
    }
    QApplication::restoreOverrideCursor();
}

// The callback is called with a path and an error text; an empty text counts as success. Failures
// from all roots are gathered into one message.
void TFTPWizForm::applyDeletions()
{
    QStringList failures;
    FtpConnectOptions options;
    options.caFile = m_services.caFile;
    for (const auto &[index, plan] : std::as_const(m_deletions)) {
        const QString alias = m_project.GetRoot(index)->Alias;
        FtpSync::applyDeletions(m_project, index, plan, options, &m_state,
                                [&](const QString &path, const QString &error) {
            if (!error.isEmpty())
                failures << u"[%1]/%2: %3"_s.arg(alias, path, error);
        });
    }
    // Clearing the plan means a second "&Send" deletes nothing until the next "&Refresh" plans
    // again.
    m_deletions.clear();
    DeleteV->clear();
    if (!failures.isEmpty())
        m_services.asker.error(tr("Not deleted on the server:\n%1").arg(failures.join(u'\n')));
}

// Check boxes appear only when selecting is enabled; they show each file's Selected flag.
void TFTPWizForm::SelFilesChkClick()
{
    const bool on = SelFilesChk->isChecked();
    SelAllUBtn->setEnabled(on);
    DeselAllUBtn->setEnabled(on);
    // Signals are blocked so that showing each unit's flag does not write it straight back through
    // ListVItemChanged.
    const QSignalBlocker blocker(ListV);
    for (int i = 0; i < ListV->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = ListV->topLevelItem(i);
        const QList<QVariant> where = item->data(0, UnitRole).toList();
        // The unit is looked up from the root and unit indexes stored on the item. A unit that is
        // not found shows as unchecked.
        const TUnit *unit = m_project.GetUnit(where.value(0).toInt(), where.value(1).toInt());
        if (on)
            item->setCheckState(0, unit && unit->Selected ? Qt::Checked : Qt::Unchecked);
        else
            item->setData(0, Qt::CheckStateRole, QVariant());
    }
}

void TFTPWizForm::ListVItemChanged(QTreeWidgetItem *item, int column)
{
    // Only column 0 carries the check box. The flag is written only while selecting is enabled, so
    // edits to other columns or to check states while selecting is off change nothing.
    if (column != 0 || !SelFilesChk->isChecked())
        return;
    const QList<QVariant> where = item->data(0, UnitRole).toList();
    if (TUnit *unit = m_project.GetUnit(where.value(0).toInt(), where.value(1).toInt()))
        unit->Selected = item->checkState(0) == Qt::Checked;
}

// Send stays disabled while sendSelected runs and is enabled again once it and any deletions have
// finished.
void TFTPWizForm::OkBtnClick()
{
    OkBtn->setEnabled(false);
    TFTPWorkForm work(this);
    work.onLog = m_services.onLog;
    FtpConnectOptions options;
    options.bufferSize = m_services.sysUser.BufSz;
    options.caFile = m_services.caFile;
    options.connections = PublishSettings::connections();
    // The password callback asks for a root's account passwords. The state pointer lets sending
    // record what was sent.
    FtpWiz::SendContext context{work, m_services.asker, options,
                                [this](TProjectRoot &root) { return askAccountPasswords(root, this); },
                                &m_state};
    context.checkServer = true;
    context.acceptHostKey = PublishQuestions::hostKeyQuestion(m_services.asker);
    context.overwriteChanged = PublishQuestions::conflictQuestion(m_services.asker);
    const FtpWiz::SendOutcome outcome = FtpWiz::sendSelected(m_project, checkedRoots(), context);
    // Nothing is deleted after a failed upload: the server keeps what it had.
    if (MirrorChk->isChecked() && outcome.failedRoots == 0 && !outcome.stopped)
        applyDeletions();
    OkBtn->setEnabled(true);
    // The project and state are saved before the early return, so a stopped send still keeps what
    // it recorded.
    Publishing::saveAfterUpload(m_project, outcome.stateError, m_services.asker);
    if (outcome.stopped)
        return;
    // Every answer except No, including closing the question, accepts and closes the wizard.
    if (m_services.asker.ask(AskIcon::Question, FtpWiz::WorkDoneText(),
                             AskButtons::YesNo) != AskAnswer::No)
        accept();
}

// The dialog's account is copied back whichever button closed it.
void TFTPWizForm::PropertiesClick()
{
    const int index = selectedRoot();
    // Modified is set only when EditFtpSettings returns true. With no current root (-1), nothing
    // is edited.
    if (index >= 0 && EditFtpSettings(m_project.GetRoot(index)->FTP, this))
        m_project.Modified = true;
}

void TFTPWizForm::ConnectClick()
{
    const int index = selectedRoot();
    // Connecting works on the current RootV line and ignores the check boxes. With no current
    // line, nothing happens.
    if (index >= 0)
        FtpSetup::connectWithClient(m_project, *m_project.GetRoot(index),
                                    m_services.sysUser.FtpClientPath, FtpSetup::StartedFrom::Wizard,
                                    m_services.asker, m_services.openVendorSite);
}
