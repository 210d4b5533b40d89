// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// The full-screen background behind the wizard: a stretched picture with the intro text.
class TBgForm : public QWidget
{
    Q_OBJECT
public:
    explicit TBgForm(QWidget *parent = nullptr);
    void setIntro(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *MainLbl;
};
