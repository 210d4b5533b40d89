// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/ui/FTPWorkForm.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Both progress bars run from 0 to this many steps, and steps() maps any byte count onto that
// range, so the bar's int range never has to hold a byte count.
constexpr int BarSteps = 10000;

// Bars count in steps, so that files beyond 2 GB fit.
int steps(qint64 value, qint64 maximum)
{
    // The value is first clamped to [0, maximum], then scaled. For example, 3,000,000,000 of
    // 6,000,000,000 bytes gives 5000 steps. A zero or negative maximum gives 0 instead of dividing
    // by zero.
    return maximum <= 0 ? 0 : int(double(std::clamp<qint64>(value, 0, maximum)) * BarSteps / double(maximum));
}

} // namespace

// The widgets are created in the order of the vertical layout: total label and bar, current-file
// label and bar, the log, then the Abort button.
TFTPWorkForm::TFTPWorkForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"FTPWorkForm"_s);
    setWindowTitle(tr("FTP Working..."));
    TotalLbl = new QLabel(tr("Total"), this);
    TotalLbl->setObjectName(u"TotalLbl"_s);
    ProgressMain = new QProgressBar(this);
    ProgressMain->setObjectName(u"ProgressMain"_s);
    CurrentLbl = new QLabel(tr("Current file"), this);
    CurrentLbl->setObjectName(u"CurrentLbl"_s);
    Progress = new QProgressBar(this);
    Progress->setObjectName(u"Progress"_s);
    // The bars count in BarSteps rather than bytes and hide Qt's percentage text, because the
    // labels carry the byte counts.
    for (QProgressBar *bar : {ProgressMain, Progress}) {
        bar->setRange(0, BarSteps);
        bar->setValue(0);
        bar->setTextVisible(false);
    }
    // Paths and root aliases are shown literally, so a '<' in them is not read as markup.
    for (QLabel *label : {TotalLbl, CurrentLbl})
        label->setTextFormat(Qt::PlainText);
    LogMemo = new QPlainTextEdit(this);
    LogMemo->setObjectName(u"LogMemo"_s);
    LogMemo->setReadOnly(true);
    // Only the last 2000 lines stay in the log; older ones drop off the top.
    LogMemo->setMaximumBlockCount(2000);
    Button1 = new QPushButton(tr("Abort"), this);
    Button1->setObjectName(u"Button1"_s);
    connect(Button1, &QPushButton::clicked, this, &TFTPWorkForm::Button1Click);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TotalLbl);
    layout->addWidget(ProgressMain);
    layout->addWidget(CurrentLbl);
    layout->addWidget(Progress);
    layout->addWidget(LogMemo, 1);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    resize(520, 320);
}

TFTPWorkForm::~TFTPWorkForm() = default;

// State left from an earlier call is reset so one form can serve several roots in turn. exec()
// blocks until the worker's finished signal calls done(), and the result that handler stored is
// returned; if the dialog ends otherwise, the reset, empty result is returned.
FtpRootResult TFTPWorkForm::run(const FtpRootJob &job, const SentSink &onSent)
{
    m_result = {};
    m_base = 0;
    LogMemo->clear();
    Button1->setEnabled(true);
    Button1->setText(tr("Abort"));
    // fileStarted, fileProgress, fileSent and showTotal read paths and totals back through
    // m_worker->job(), so m_worker must be set while the dialog runs.
    m_worker = std::make_unique<FtpWorker>(job);
    FtpWorker *worker = m_worker.get();
    connect(worker, &FtpWorker::logLine, this, [this](const QString &line) {
        LogMemo->appendPlainText(line);
        if (onLog)
            onLog(line);
    });
    connect(worker, &FtpWorker::greeting, this, &TFTPWorkForm::showGreeting);
    connect(worker, &FtpWorker::fileStarted, this, &TFTPWorkForm::fileStarted);
    connect(worker, &FtpWorker::fileProgress, this, &TFTPWorkForm::fileProgress);
    // The caller's sink hears of each sent file before the bars move past it.
    connect(worker, &FtpWorker::fileSent, this, [this, onSent](const SentFile &file) {
        if (onSent)
            onSent(file);
        fileSent(file.item);
    });
    connect(worker, &FtpWorker::fileFailed, this, [this](int, const QString &error) {
        LogMemo->appendPlainText(error);
    });
    // The worker's outcome becomes the dialog's exit code, which ends exec() below.
    connect(worker, &FtpWorker::finished, this, [this](const FtpRootResult &result) {
        m_result = result;
        done(result.ok ? Accepted : Rejected);
    });
    // Called only after m_worker is set, since showTotal reads the job's total from it.
    showTotal(0);
    setWindowTitle(tr("Uploading by FTP, please wait..."));
    worker->start();
    // The nested event loop keeps the window responsive while the worker's signals arrive.
    exec();
    setWindowTitle(tr("FTP Working..."));
    // The worker is dropped only once exec() has returned, which is after its finished signal.
    m_worker.reset();
    return m_result;
}

// This asks the worker to stop and greys the button against repeated clicks. The window itself
// stays open until finished arrives. It does nothing when no worker exists.
void TFTPWorkForm::Button1Click()
{
    if (!m_worker)
        return;
    m_worker->abort();
    Button1->setEnabled(false);
    Button1->setText(tr("Aborting..."));
}

void TFTPWorkForm::reject()
{
    // The window closes when the worker has let go of the connection.
    if (m_worker && m_worker->isRunning())
        Button1Click();
    else
        QDialog::reject();
}

// The server's words are shown as text, never as markup.
void TFTPWorkForm::showGreeting(const QString &text)
{
    // The box is parented to the form's parent when there is one, else to the form. open() does
    // not block, so the transfer continues behind it, and WA_DeleteOnClose frees it when closed.
    auto *box = new QMessageBox(QMessageBox::Information, windowTitle(), QString(),
                                QMessageBox::Ok, parentWidget() ? parentWidget() : this);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TFTPWorkForm::fileStarted(int item)
{
    Progress->setValue(0);
    // item must be a valid index into the job's items.
    CurrentLbl->setText(m_worker->job().items.at(item).path);
}

void TFTPWorkForm::fileProgress(int item, qint64 done, qint64 size)
{
    const FtpUploadItem &file = m_worker->job().items.at(item);
    // A size the transfer does not know is taken from the file on disk.
    const qint64 maximum = size < 1000 ? QFileInfo(file.path).size() : size;
    // For example, 300 bytes done of a maximum of 1200 puts the bar at 2500 steps.
    Progress->setValue(steps(done, maximum));
    CurrentLbl->setText(u"%1: %2/%3"_s.arg(file.path).arg(done).arg(maximum));
    // The total position is the finished files' bytes plus this file's progress; for example, 4000
    // + 300 = 4300.
    showTotal(m_base + done);
}

void TFTPWorkForm::fileSent(int item)
{
    // The base advances by the file's size on disk, not by the last reported count, so after the
    // last file the total bar reaches the sum of the files' sizes.
    m_base += QFileInfo(m_worker->job().items.at(item).path).size();
    Progress->setValue(0);
    showTotal(m_base);
}

void TFTPWorkForm::showTotal(qint64 position)
{
    const qint64 total = m_worker->job().totalBytes;
    ProgressMain->setValue(steps(position, total));
    TotalLbl->setText(u"%1: %2/%3"_s.arg(m_worker->job().rootAlias).arg(position).arg(total));
}
