// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// The about box: program name and version, the vendor's address, scrolling credits.
class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    TAboutForm(const QString &appText, const QString &url, QWidget *parent = nullptr);

    // One tick of the credits: up 2 pixels; past -410 they restart at 60 and the interval
    // drops by 10; below 50 they stop and the panel thanks the user.
    void scrollCredits();
    int creditsTop() const;
    bool creditsRunning() const;

private:
    QWidget *m_panel;
    QLabel *m_credits;
    QTimer *m_timer;
};
