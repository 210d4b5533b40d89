// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QAction;
class QPlainTextEdit;

// The read-only source viewer (`SrcViewForm`), made at start and shown, not modally, by
// dialogs that show a text ("Источник: " + file name, "Источник - CSS Builder", ...).
class TSrcViewForm : public QWidget
{
    Q_OBJECT
public:
    explicit TSrcViewForm(QWidget *parent = nullptr);

    void showText(const QString &caption, const QString &text);

    QPlainTextEdit *Memo1;
    QAction *Copy1;
    QAction *Exit1;

private:
    void popUp(const QPoint &at);
};
