// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/projecttree/ui/TSrcViewForm.h"

#include "platform/TextFile.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Builds the viewer once: a read-only, unwrapped monospace editor that fills the dialog with no
// margins, plus one pop-up menu that every right-click reuses.
TSrcViewForm::TSrcViewForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"SrcViewForm"_s);
    resize(600, 450);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFont(QFont(u"Monospace"_s));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);

    auto *menu = new QMenu(this);
    Copy1 = menu->addAction(tr("&Copy"));
    Copy1->setObjectName(u"Copy1"_s);
    Copy1->setShortcut(QKeySequence::Copy);
    Exit1 = menu->addAction(tr("E&xit"));
    Exit1->setObjectName(u"Exit1"_s);
    connect(Copy1, &QAction::triggered, Memo1, &QPlainTextEdit::copy);
    connect(Exit1, &QAction::triggered, this, &QDialog::close);
    // CustomContextMenu replaces the editor's built-in menu with the menu above.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in viewport coordinates, so it is mapped to the screen from the viewport.
    // Copy is re-enabled on each request, and only while text is selected.
    connect(Memo1, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint &at) {
        Copy1->setEnabled(Memo1->textCursor().hasSelection());
        menu->exec(Memo1->viewport()->mapToGlobal(at));
    });
}

void TSrcViewForm::setText(const QString &text, const QString &caption)
{
    Memo1->setPlainText(text);
    setWindowTitle(caption);
}

// The file is read before anything changes. On failure the dialog keeps its old text and caption,
// is not shown, and the read's status goes back to the caller.
Status TSrcViewForm::showFile(const QString &path, const QString &caption)
{
    const auto text = TextFile::readSiteFile(path);
    if (!text)
        return text.status();
    // The text is split into lines and joined again with '\n' before it is displayed.
    setText(TextFile::splitLines(text->text).join(u'\n'), caption);
    show();
    // raise() also brings a viewer that was already open to the front.
    raise();
    return Status();
}
