// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

// The welcome window: six buttons that choose what the workshop does first. exec() gives
// the chosen StartAction value (20..70), or 0 when closed without a choice.
class TWelcomeForm : public QDialog
{
    Q_OBJECT
public:
    TWelcomeForm(const QString &lastProject, const QString &lastFile, QWidget *parent = nullptr);
    bool showEveryTime() const;
    // A choice the program cannot carry out yet is shown disabled.
    void setChoiceEnabled(int result, bool enabled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static QString prompt();
    QLabel *m_info;
    QCheckBox *m_show;
};
