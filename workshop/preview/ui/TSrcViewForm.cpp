// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preview/ui/TSrcViewForm.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Qt::Window makes this a top-level window even when it has a parent, so it floats beside the
// dialog that made it while the parent still owns and deletes it.
TSrcViewForm::TSrcViewForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"SrcViewForm"_s);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The editor's built-in menu is replaced; customContextMenuRequested then reaches popUp with a
    // point in the viewport's coordinates.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    Copy1 = new QAction(u"&Copy"_s, this);
    Copy1->setObjectName(u"Copy1"_s);
    Exit1 = new QAction(u"E&xit"_s, this);
    Exit1->setObjectName(u"Exit1"_s);
    connect(Copy1, &QAction::triggered, Memo1, &QPlainTextEdit::copy);
    connect(Exit1, &QAction::triggered, this, &QWidget::close);
    connect(Memo1, &QPlainTextEdit::copyAvailable, Copy1, &QAction::setEnabled);
    connect(Memo1, &QWidget::customContextMenuRequested, this, &TSrcViewForm::popUp);
    Copy1->setEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    resize(560, 420);
}

// Each call replaces the whole title and text; raise and activateWindow bring an already open
// window to the front.
void TSrcViewForm::showText(const QString &caption, const QString &text)
{
    setWindowTitle(caption);
    Memo1->setPlainText(text);
    show();
    raise();
    activateWindow();
}

void TSrcViewForm::popUp(const QPoint &at)
{
    QMenu menu(this);
    menu.addAction(Copy1);
    menu.addAction(Exit1);
    // The point is relative to the viewport and is mapped to screen coordinates; exec blocks until
    // the menu closes, so a menu on the stack is enough.
    menu.exec(Memo1->viewport()->mapToGlobal(at));
}
