// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/console/ui/ConsoleSheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// A framed label that acts as a button: raised at rest, and sunken while the left button is held
// on it.
PanelButton::PanelButton(const QString &caption, QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setCursor(Qt::PointingHandCursor);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    auto *label = new QLabel(caption, this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

void PanelButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        setFrameShadow(QFrame::Sunken);
    QFrame::mousePressEvent(event);
}

void PanelButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        setFrameShadow(QFrame::Raised);
        // clicked() fires only when the release lands inside the frame, so dragging off before
        // releasing cancels the click.
        if (rect().contains(event->position().toPoint()))
            emit clicked();
    }
    QFrame::mouseReleaseEvent(event);
}

ConsoleSheet::ConsoleSheet(QWidget *parent)
    : QWidget(parent), ConsoleEd(new QPlainTextEdit(this)),
      ExecBtnPan(new PanelButton(tr("Exec"), this))
{
    setObjectName(u"TabSheet1"_s);
    ConsoleEd->setObjectName(u"ConsoleEd"_s);
    ConsoleEd->setLineWrapMode(QPlainTextEdit::NoWrap);
    ConsoleEd->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ConsoleEd->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ExecBtnPan->setObjectName(u"ExecBtnPan"_s);
    // Wide enough for the caption in every language ("Выполнить" is longer than "Exec").
    ExecBtnPan->setFixedWidth(std::max(56, ExecBtnPan->sizeHint().width()));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(ConsoleEd, 1);
    layout->addWidget(ExecBtnPan);
    // The button runs whatever text the editor holds at that moment.
    connect(ExecBtnPan, &PanelButton::clicked, this, [this] { RunConsole(); });
}

bool ConsoleSheet::RunConsole()
{
    // Without a runner nothing runs and the result is false; otherwise the result is the runner's
    // `ran` flag.
    if (!m_runner)
        return false;
    return m_runner(ConsoleEd->toPlainText()).ran;
}

void ConsoleSheet::RunMacro(const QString &macro)
{
    QString text = macro;
    // Line ends are reduced to "\n" so the stored macro compares equal to the text the editor
    // gives back.
    text.replace(u"\r\n"_s, u"\n"_s);
    // A program the user typed stays; an empty console, or one that shows the previous
    // component, shows this one.
    const QString shown = ConsoleEd->toPlainText();
    if (shown.isEmpty() || shown == m_lastMacro)
        ConsoleEd->setPlainText(text);
    // The macro is remembered even when the user's own text stayed in view, so that text is still
    // kept the next time.
    m_lastMacro = text;
    // The macro text itself is run, not the editor's contents; without a runner, only the editor
    // changes.
    if (m_runner)
        m_runner(text);
}
