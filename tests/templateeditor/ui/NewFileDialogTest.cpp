// SPDX-License-Identifier: GPL-3.0-or-later
// A template made in the template editor's window is offered by the workshop's New file
// dialog, which makes a new file from it.
#include "../NewFileHost.h"
#include "../ShaperFixture.h"

#include "platform/Registry.h"
#include "templateeditor/ShaperSetup.h"
#include "templateeditor/TemplateEditor.h"
#include "templateeditor/ui/TemplateEditorForm.h"
#include "tests/support/TestSupport.h"
#include "workshop/wizards/ui/TNewFileForm.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Finds a child widget by object name and type, and records a failure naming it when no such child
// exists.
template <typename T>
T *control(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

TEST_F(ShaperTest, TemplateMadeInTheWindowIsOfferedAndCreatedByTheNewFileDialog)
{
    // Made in the template editor, which also tells the workshop where it lives.
    {
        // The form lives in its own block, so it is destroyed before the workshop's dialog is
        // built.
        TemplateEditorForm shaper(*editor, asker);
        shaper.show();
        asker.queueFile(outside + u"card.v2.htm"_s);
        control<QPushButton>(&shaper, u"NewBtn"_s)->click();
        shaper.AliasEd->setText(u"Header"_s);
        // setText does not emit textEdited, so emitting it by hand makes the form pass the alias
        // to the editor as typing would.
        emit shaper.AliasEd->textEdited(shaper.AliasEd->text());
        control<QPushButton>(&shaper, u"SaveBtn"_s)->click();
        ASSERT_EQ(editor->TemplateFile, htmlFolder() + u"Header.htm"_s);
        Registry user(RegistryRoot::CurrentUser);
        // Writes the editor's path into the current user's registry. The dialog's context menu
        // depends on that value.
        ShaperSetup::WriteRegistry(user, TestSupport::binDir() + u"shaper"_s);
    }
    ASSERT_TRUE(asker.shown.isEmpty()) << asker.texts().join(u'|').toStdString();

    ScriptedAsker workshopAsker;
    NewFileHost host(workshopAsker, workshop + u"init/ft.ini"_s);
    // The dialog reads the same ft.ini and type folders that the editor saved into.
    TNewFileForm dialog(host);
    dialog.show();
    auto *list = control<QTreeWidget>(&dialog, u"ListView"_s);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem *item = list->topLevelItem(0);
    // The columns are the template's base name, its info and its author.
    EXPECT_EQ(item->text(0), u"Header"_s);
    EXPECT_EQ(item->text(1), u"Business card"_s);
    EXPECT_EQ(item->text(2), u"Tarvo"_s);
    // Selecting the item shows its notes and its picture, and the no-image label stays hidden.
    list->setCurrentItem(item);
    EXPECT_EQ(control<QPlainTextEdit>(&dialog, u"InfoMemo"_s)->toPlainText(), u"A page with a logo"_s);
    EXPECT_TRUE(control<QLabel>(&dialog, u"PictureBox"_s)->isVisibleTo(&dialog));
    EXPECT_FALSE(control<QLabel>(&dialog, u"NoImageLbl"_s)->isVisibleTo(&dialog));
    // The template editor's registry value makes its entries of the context menu appear.
    QStringList entries;
    // Collects the visible actions of every menu in the dialog.
    for (QMenu *menu : dialog.findChildren<QMenu *>())
        for (QAction *action : menu->actions())
            if (action->isVisible())
                entries << action->text();
    EXPECT_TRUE(entries.contains(u"Add template"_s)) << entries.join(u'|').toStdString();
    EXPECT_TRUE(entries.contains(u"Edit template"_s));

    const QString site = TestSupport::freshDir(u"site"_s);
    // The first Next leads to the path and name fields, and the second one finishes the dialog.
    control<QPushButton>(&dialog, u"NextBtn"_s)->click();
    control<QLineEdit>(&dialog, u"IPathEd"_s)->setText(site);
    control<QLineEdit>(&dialog, u"IFNEd"_s)->setText(u"index"_s);
    control<QPushButton>(&dialog, u"NextBtn"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << workshopAsker.texts().join(u'|').toStdString();
    EXPECT_EQ(host.pages, QStringList{site + u"index.htm"_s});
    // The content and both resources are copied beside index.htm unchanged.
    EXPECT_EQ(bytes(site + u"index.htm"_s), bytes(outside + u"card.v2.htm"_s));
    EXPECT_EQ(bytes(site + u"logo.png"_s), bytes(outside + u"logo.png"_s));
    EXPECT_EQ(bytes(site + u"card.css"_s), bytes(outside + u"card.css"_s));
}

} // namespace
