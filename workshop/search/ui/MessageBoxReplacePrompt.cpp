// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ui/MessageBoxReplacePrompt.h"

#include "workshop/search/PageSearch.h"
#include "workshop/search/SearchTexts.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

using namespace Qt::StringLiterals;

PromptAnswer MessageBoxReplacePrompt::askReplace(SearchPage &page, const QString &findText)
{
    // The find dialog steps aside (off the screen) while the question is asked; a window
    // manager places a question by its parent, so the question belongs to the window the
    // find dialog serves.
    QWidget *owner = m_parent && m_parent->parentWidget() ? m_parent->parentWidget()->window() : m_parent;
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    SearchTexts::ReplacePrompt().arg(findText),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::YesToAll,
                    owner);
    box.setObjectName(u"ReplacePrompt"_s);
    box.button(QMessageBox::YesToAll)->setText(QCoreApplication::translate("MessageBoxReplacePrompt", "All"));
    box.setDefaultButton(QMessageBox::Yes);
    const QPoint caret = page.caretScreenPos();
    const QScreen *screen = QGuiApplication::screenAt(caret);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen->availableGeometry();
    const QPoint place = PageSearch::promptPosition(caret - desktop.topLeft(), desktop.size());
    box.move(place + desktop.topLeft());
    // Shown, it has its final size: then the whole question is moved onto the screen.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    const QRect frame = box.frameGeometry();
    box.move(box.pos() + QPoint(qBound(desktop.left(), frame.left(), desktop.right() + 1 - frame.width()) - frame.left(),
                                qBound(desktop.top(), frame.top(), desktop.bottom() + 1 - frame.height()) - frame.top()));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    case QMessageBox::YesToAll:
        return PromptAnswer::All;
    default:
        return PromptAnswer::Cancel;
    }
}
