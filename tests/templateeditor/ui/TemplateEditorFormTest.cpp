// SPDX-License-Identifier: GPL-3.0-or-later
// The template editor's window, offscreen: what it shows, its buttons, the command line
// and the question before unsaved edits are lost.
#include "../ShaperFixture.h"

#include "platform/IniFile.h"
#include "platform/ui/HelpWindow.h"
#include "tests/platform/ui/LanguageFileCheck.h"
#include "templateeditor/TemplateEditor.h"
#include "templateeditor/ui/ShaperStart.h"
#include "templateeditor/ui/TemplateEditorForm.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using TestSupport::writeAll;

namespace {

// Adds a shown window bound to the fixture's editor and asker, so window actions and editor state
// can be checked together.
class ShaperWindow : public ShaperTest
{
protected:
    void SetUp() override
    {
        ShaperTest::SetUp();
        form = std::make_unique<TemplateEditorForm>(*editor, asker);
        form->show();
    }

    // Clicks a button by object name. If the button is absent, a fatal failure is recorded.
    void click(const QString &name)
    {
        auto *button = form->findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        button->click();
    }

    // The picture counts as shown only when Image1 holds a non-null pixmap.
    bool hasPicture() const { return !form->Image1->pixmap().isNull(); }

    std::unique_ptr<TemplateEditorForm> form;
};

TEST_F(ShaperWindow, ShowsTheLoadedTemplate)
{
    // Before any load there is one radio button per offered type, and none of them is checked.
    EXPECT_EQ(form->windowTitle(), u"Tarvo Template Editor 1.5"_s);
    EXPECT_EQ(form->TypeGrp->buttons().size(), TemplateEditor::MaxTypes);
    EXPECT_EQ(form->TypeGrp->checkedId(), -1);

    form->LoadFile(outside + u"card.v2.htm"_s);
    EXPECT_TRUE(asker.shown.isEmpty()) << asker.texts().join(u'|').toStdString();
    EXPECT_EQ(form->AliasEd->text(), u"card.v2"_s);
    EXPECT_EQ(form->DescrEd->text(), u"Business card"_s);
    EXPECT_EQ(form->VendorEd->text(), u"Tarvo"_s);
    EXPECT_EQ(form->NotesEd->text(), u"A page with a logo"_s);
    EXPECT_EQ(form->FilenameEd->text(), u"card.png"_s);
    EXPECT_TRUE(hasPicture());
    // Type 0 checks the button named TypeGrp0.
    EXPECT_TRUE(form->findChild<QRadioButton *>(u"TypeGrp0"_s)->isChecked());
    ASSERT_EQ(form->ResList->count(), 2);
    EXPECT_EQ(form->ResList->item(1)->text(), u"card.css"_s);
    // The window title ends with the loaded file's path.
    EXPECT_TRUE(form->windowTitle().endsWith(outside + u"card.v2.htm"_s));

    // A file of no offered type leaves no type chosen.
    writeAll(outside + u"a.zip"_s, "PK");
    form->LoadFile(outside + u"a.zip"_s);
    EXPECT_EQ(form->TypeGrp->checkedId(), -1);
    // a.zip has no description, so no picture is shown.
    EXPECT_FALSE(hasPicture());
}

TEST_F(ShaperWindow, LanguageFileNamesControlsThatExist)
{
    // Every control named in the shipped language section must exist, and more than 15 must be
    // checked.
    EXPECT_GT(CheckShippedLanguageSection(*form), 15);
}

TEST_F(ShaperWindow, PictureThatCannotBeReadIsReportedAndTheRestIsShown)
{
    // The picture file exists but is not an image. One error names it, and the other fields and
    // resources are still shown.
    writeAll(outside + u"card.png"_s, "not a picture");
    form->LoadFile(outside + u"card.v2.htm"_s);
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_EQ(asker.shown[0].icon, AskIcon::Error);
    EXPECT_TRUE(asker.shown[0].text.startsWith(u"Cannot load the picture "_s + outside + u"card.png"_s));
    EXPECT_FALSE(hasPicture());
    EXPECT_EQ(form->ResList->count(), 2);
    EXPECT_EQ(form->DescrEd->text(), u"Business card"_s);
}

TEST_F(ShaperWindow, EditsTypedOrClickedAreAskedAboutBeforeClosing)
{
    form->LoadFile(outside + u"card.v2.htm"_s);
    EXPECT_FALSE(editor->isDirty());
    // Typing updates the editor's author at once, which makes it dirty.
    QTest::keyClick(form->VendorEd, Qt::Key_End);
    QTest::keyClicks(form->VendorEd, u" Ltd"_s);
    EXPECT_EQ(editor->fields.author, u"Tarvo Ltd"_s);
    asker.queueAnswer(AskAnswer::Cancel);
    // Cancel keeps the window open, and the only message is the save question.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(asker.texts(), QStringList{QString::fromUtf8(TemplateEditor::SaveChangesText)});

    form->LoadFile(outside + u"card.v2.htm"_s);
    // Clicking a type button sets the editor's type, which also counts as an edit.
    form->findChild<QRadioButton *>(u"TypeGrp4"_s)->click();
    EXPECT_EQ(editor->fields.type, 4);
    asker.queueAnswer(AskAnswer::No);
    // No allows closing, so exactly two questions were asked in total.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(asker.shown.size(), 2);
}

TEST_F(ShaperWindow, CommandLine)
{
    // With no arguments, nothing is loaded and no chooser opens.
    ShaperStart::ProcessCommandLine(*form, {});
    EXPECT_TRUE(asker.fileCaptions.isEmpty());
    EXPECT_TRUE(editor->TemplateFile.isEmpty());

    // A file argument is loaded directly, without a chooser.
    ShaperStart::ProcessCommandLine(*form, {outside + u"card.v2.htm"_s});
    EXPECT_EQ(form->AliasEd->text(), u"card.v2"_s);
    EXPECT_TRUE(asker.fileCaptions.isEmpty());

    // "-new" opens the content-file chooser at once; cancelled, the window is empty.
    ShaperStart::ProcessCommandLine(*form, {u"-new"_s});
    EXPECT_EQ(asker.fileCaptions, QStringList{u"Load template"_s});
    EXPECT_TRUE(editor->IsNew);
    EXPECT_TRUE(form->AliasEd->text().isEmpty());
    EXPECT_TRUE(form->ResList->count() == 0);
}

TEST_F(ShaperWindow, KeyboardShortcutsPressTheButtons)
{
    // The shortcuts reach the window only when it is active.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    asker.queueFile(outside + u"card.v2.htm"_s);
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(form->AliasEd->text(), u"card.v2"_s);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);   // in place: no dialog
    EXPECT_TRUE(asker.proposals.isEmpty());
    // Ctrl+Shift+S saves under a new name, which opens the save dialog with the HTML folder
    // proposal.
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(asker.proposals, QStringList{htmlFolder() + u"card.v2.htm"_s});
    // Ctrl+Q closes the window, and with nothing edited no question is asked.
    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ShaperWindow, EveryButtonWorks)
{
    asker.queueFile(outside + u"card.v2.htm"_s);
    click(u"LoadBtn"_s);
    EXPECT_EQ(form->AliasEd->text(), u"card.v2"_s);

    // The chosen full path becomes the picture, and the picture is shown.
    asker.queueFile(outside + u"logo.png"_s);
    click(u"FilenameBtn"_s);
    EXPECT_EQ(form->FilenameEd->text(), outside + u"logo.png"_s);
    EXPECT_TRUE(hasPicture());

    asker.queueFile(outside + u"card.png"_s);
    click(u"AddResBtn"_s);
    ASSERT_EQ(form->ResList->count(), 3);
    click(u"DelResBtn"_s);   // nothing selected: nothing deleted
    EXPECT_EQ(form->ResList->count(), 3);
    form->ResList->setCurrentRow(0);
    click(u"DelResBtn"_s);
    // Row 0, logo.png, was removed. The added picture stays as a full path until it is saved.
    EXPECT_EQ(editor->fields.resources, (QStringList{u"card.css"_s, outside + u"card.png"_s}));

    form->AliasEd->setText(u"card"_s);
    emit form->AliasEd->textEdited(form->AliasEd->text());
    // Save As copies the files into the HTML folder and reloads. The picture becomes the copy's
    // bare name, and the added card.png is recorded as res1.
    click(u"SaveAsBtn"_s);
    const QString saved = htmlFolder() + u"card.htm"_s;
    EXPECT_EQ(asker.proposals, QStringList{saved});
    EXPECT_EQ(editor->TemplateFile, saved);
    EXPECT_EQ(form->FilenameEd->text(), u"logo.png"_s);   // reloaded: the copy's bare name
    EXPECT_EQ(IniFile(htmlFolder() + u"card.ini"_s).readString(u"RES"_s, u"res1"_s), u"card.png"_s);

    // The checkbox clears CopyFiles, and the following edit is saved in place.
    form->CopyresChk->click();
    EXPECT_FALSE(editor->CopyFiles);
    QTest::keyClick(form->DescrEd, Qt::Key_End);
    QTest::keyClicks(form->DescrEd, u" (blue)"_s);
    click(u"SaveBtn"_s);
    EXPECT_EQ(IniFile(htmlFolder() + u"card.ini"_s).readString(u"TEMPLATE"_s, u"info"_s),
              u"Business card (blue)"_s);
    EXPECT_EQ(asker.proposals.size(), 1);   // saved in place

    click(u"NewBtn"_s);   // nothing unsaved: straight to the chooser, which is cancelled
    EXPECT_TRUE(form->DescrEd->text().isEmpty());
    EXPECT_TRUE(editor->IsNew);

    // Help opens this page inside the workshop's help folder, so the test creates it first.
    writeAll(workshop + u"help/topic12.html"_s, "<html><body>Template editor</body></html>");
    click(u"HelpBtn"_s);
    HelpWindow *help = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *found = dynamic_cast<HelpWindow *>(window); found && found->isVisible())
            help = found;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->currentPage(), u"topic12.html"_s);
    help->close();

    QString aboutTitle;
    // The About box is modal. This timer runs inside its event loop, records its title and closes
    // it so that the click returns.
    QTimer::singleShot(0, [&aboutTitle] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            aboutTitle = box->windowTitle();
            box->accept();
        }
    });
    click(u"AboutBtn"_s);
    EXPECT_EQ(aboutTitle, u"About"_s);

    // Exit closes the window. No message of any kind was shown during the whole test.
    click(u"ExitBtn"_s);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(asker.shown.size(), 0) << asker.texts().join(u'|').toStdString();
}

} // namespace
