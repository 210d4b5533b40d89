// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

// The window of a long site check run on the calling thread: what is being done and how far
// it got, with Cancel (Esc too). It shows only when the check takes a moment; each step lets
// the window answer the user.
class CheckProgress
{
    Q_DECLARE_TR_FUNCTIONS(CheckProgress)
public:
    CheckProgress(QWidget *parent, const QString &title);
    ~CheckProgress();

    // False once the user cancelled: the check is to stop.
    bool step(const QString &stage, int done, int total);
    bool cancelled() const;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};
