// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup/download.h"

#include <QDialog>

class QProgressBar;
class QPushButton;

// The small window shown while an archive downloads: bottom right of the screen, a
// progress bar and "Abort". It keeps itself painted while the transfer blocks.
class TDownloadForm : public QDialog, public DownloadObserver
{
    Q_OBJECT
public:
    explicit TDownloadForm(QWidget *parent = nullptr);

    void started(const QString &url) override;
    bool progress(qint64 received, qint64 total) override;
    void finished() override;

    void Button1Click();

private:
    QProgressBar *Progress;
    QPushButton *Button1;
    bool m_aborted = false;
};
