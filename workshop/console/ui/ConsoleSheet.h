// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/console/RunConsole.h"

#include <QFrame>
#include <QWidget>

#include <functional>

class QPlainTextEdit;

// A panel used as a push button: a lowered bevel while the mouse button is down on it, a
// raised one again when it is released; releasing it over the panel clicks it.
class PanelButton : public QFrame
{
    Q_OBJECT
public:
    PanelButton(const QString &caption, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The "Console" sheet of the main window's bottom pages: the program editor `ConsoleEd`
// and the "Exec" panel button `ExecBtnPan` at its right edge. The main window gives it
// the runner that calls RunConsole with the workshop's context.
class ConsoleSheet : public QWidget
{
    Q_OBJECT
public:
    using Runner = std::function<ConsoleRunResult(const QString &program)>;

    explicit ConsoleSheet(QWidget *parent = nullptr);

    void setRunner(Runner runner) { m_runner = std::move(runner); }
    // RunConsole: runs every line of ConsoleEd; false when nothing ran (no page open or
    // no runner).
    bool RunConsole();
    // What a palette component does: `macro` runs. ConsoleEd shows it when it is empty or
    // shows the previous component; a program the user typed there is kept.
    void RunMacro(const QString &macro);

    QPlainTextEdit *ConsoleEd;
    PanelButton *ExecBtnPan;

private:
    Runner m_runner;
    QString m_lastMacro;
};
