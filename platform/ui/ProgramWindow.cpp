// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ProgramWindow.h"

#include "platform/ui/Desktop.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

// Qt::Window makes this a top-level window even when it has a parent; the fixed-size hint only
// changes the frame on Windows.
ProgramWindow::ProgramWindow(const QString &caption, int helpTopic, const QString &purpose, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      m_caption(caption),
      m_helpTopic(helpTopic),
      m_purpose(purpose)
{
}

QWidget *ProgramWindow::buildCommandRow()
{
    // One row per button: object name, text marked for translation, the method it runs, and its
    // shortcut. A null method means the button closes the window, and an empty key means it has no
    // shortcut.
    const struct
    {
        const char16_t *name;
        const char *text;
        void (ProgramWindow::*run)();
        QKeySequence key;
    } commands[] = {
        {u"LoadBtn", QT_TR_NOOP("&Load..."), &ProgramWindow::LoadBtnClick, QKeySequence::Open},
        {u"NewBtn", QT_TR_NOOP("&New..."), &ProgramWindow::NewBtnClick, QKeySequence::New},
        {u"SaveBtn", QT_TR_NOOP("&Save..."), &ProgramWindow::SaveBtnClick, QKeySequence::Save},
        {u"SaveAsBtn", QT_TR_NOOP("Save &as..."), &ProgramWindow::SaveAsBtnClick, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {u"HelpBtn", QT_TR_NOOP("&Help"), &ProgramWindow::HelpBtnClick, QKeySequence(Qt::Key_F1)},
        {u"AboutBtn", QT_TR_NOOP("&About..."), &ProgramWindow::AboutBtnClick, {}},
        {u"ExitBtn", QT_TR_NOOP("E&xit"), nullptr, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto &command : commands) {
        auto *button = new QPushButton(tr(command.text));
        button->setObjectName(QString::fromUtf16(command.name));
        layout->addWidget(button);
        // The pointer to member is called on this at click time, so the pure virtual resolves to
        // the subclass's override.
        if (const auto run = command.run)
            connect(button, &QPushButton::clicked, this, [this, run] { (this->*run)(); });
        else
            connect(button, &QPushButton::clicked, this, &QWidget::close);
        // Each shortcut is an action on the window that clicks the button, so the key and the
        // mouse take the same path, including the close for Exit.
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
    // The text is built as rich text: the caption in bold, then the purpose and the suite line as
    // paragraphs.
    QMessageBox::about(this, tr("About"),
                       u"<b>"_s + m_caption + u"</b><p>"_s + m_purpose + u"</p><p>"_s
                           + tr("Part of the Weboria suite.") + u"</p>"_s);
}

void ProgramWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window is centred only on the first show, and later shows keep it where it was moved.
    // rect().center() is in local coordinates, so subtracting it from the screen's centre gives
    // the top-left position.
    if (m_centred)
        return;
    m_centred = true;
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}
