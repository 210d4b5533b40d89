// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/publishing/FtpWorker.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// "FTP Working...": the progress window of one connection. run() shows it modally while a
// worker thread sends the root's files; the window stays responsive and "Abort" (or closing
// the window) stops the transfer at once, which then counts as a failed upload.
class TFTPWorkForm : public QDialog, public FtpRootRunner
{
    Q_OBJECT
public:
    explicit TFTPWorkForm(QWidget *parent = nullptr);
    ~TFTPWorkForm() override;

    FtpRootResult run(const FtpRootJob &job, const SentSink &onSent) override;

    // Every line exchanged with the server (passwords masked), e.g. for the messages list.
    std::function<void(const QString &)> onLog;

    QLabel *TotalLbl, *CurrentLbl;
    QProgressBar *ProgressMain, *Progress;
    QPushButton *Button1;
    QPlainTextEdit *LogMemo;

public slots:
    void reject() override;   // Escape and the window's close button abort

private:
    void Button1Click();
    void showGreeting(const QString &text);
    void fileStarted(int item);
    void fileProgress(int item, qint64 done, qint64 size);
    void fileSent(int item);
    void showTotal(qint64 position);

    std::unique_ptr<FtpWorker> m_worker;
    FtpRootResult m_result;
    qint64 m_base = 0;   // bytes of the root sent before the current file
};
