// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ProgramWindow.h"

#include "platform/ui/Desktop.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

ProgramWindow::ProgramWindow(const QString &caption, int helpTopic, const QString &purpose, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      m_caption(caption),
      m_helpTopic(helpTopic),
      m_purpose(purpose)
{
}

QWidget *ProgramWindow::buildCommandRow()
{
    const struct
    {
        const char16_t *name;
        const char16_t *text;
        void (ProgramWindow::*run)();
        QKeySequence key;
    } commands[] = {
        {u"LoadBtn", u"&Load...", &ProgramWindow::LoadBtnClick, QKeySequence::Open},
        {u"NewBtn", u"&New...", &ProgramWindow::NewBtnClick, QKeySequence::New},
        {u"SaveBtn", u"&Save...", &ProgramWindow::SaveBtnClick, QKeySequence::Save},
        {u"SaveAsBtn", u"Save &as...", &ProgramWindow::SaveAsBtnClick, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {u"HelpBtn", u"&Help", &ProgramWindow::HelpBtnClick, QKeySequence(Qt::Key_F1)},
        {u"AboutBtn", u"&About...", &ProgramWindow::AboutBtnClick, {}},
        {u"ExitBtn", u"E&xit", nullptr, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto &command : commands) {
        auto *button = new QPushButton(QString::fromUtf16(command.text));
        button->setObjectName(QString::fromUtf16(command.name));
        layout->addWidget(button);
        if (const auto run = command.run)
            connect(button, &QPushButton::clicked, this, [this, run] { (this->*run)(); });
        else
            connect(button, &QPushButton::clicked, this, &QWidget::close);
        if (!command.key.isEmpty()) {
            auto *shortcut = new QAction(this);
            shortcut->setShortcut(command.key);
            connect(shortcut, &QAction::triggered, button, &QPushButton::click);
            addAction(shortcut);
        }
    }
    return row;
}

void ProgramWindow::HelpBtnClick()
{
    Desktop::ShowHelpTopic(m_helpTopic, this);
}

void ProgramWindow::AboutBtnClick()
{
    QMessageBox::about(this, u"About"_s,
                       u"<b>"_s + m_caption + u"</b><p>"_s + m_purpose + u"</p><p>Part of the Weboria suite.</p>"_s);
}

void ProgramWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}
