// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/text/PrintQString.h"
#include "workshop/preview/ui/TSrcViewForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SrcViewForm, ShowsATextReadOnlyAndCopiesTheSelection)
{
    TSrcViewForm form;
    EXPECT_EQ(form.objectName(), u"SrcViewForm"_s);
    // showText sets the title and text and shows the form.
    form.showText(u"Источник - CSS Builder"_s, u"body { color: red }\nh1 { }"_s);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), u"Источник - CSS Builder"_s);
    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_EQ(form.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    // Copy stays disabled until something is selected.
    EXPECT_FALSE(form.Copy1->isEnabled());   // nothing selected

    QTextCursor cursor = form.Memo1->textCursor();
    cursor.setPosition(0);
    // Selects the first four characters, "body", which enables Copy and is what reaches the
    // clipboard.
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    form.Memo1->setTextCursor(cursor);
    EXPECT_TRUE(form.Copy1->isEnabled());
    form.Copy1->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"body"_s);

    // Exit hides the form.
    form.Exit1->trigger();
    EXPECT_FALSE(form.isVisible());
}
