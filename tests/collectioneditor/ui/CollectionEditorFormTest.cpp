// SPDX-License-Identifier: GPL-3.0-or-later
// The collection editor's window, offscreen: what it shows, the picture number and hot key
// fields, its buttons, the command line, and a collection made in it running in the
// workshop's palette.
#include "collectioneditor/PackEditor.h"
#include "collectioneditor/ui/BundlerStart.h"
#include "collectioneditor/ui/CollectionEditorForm.h"
#include "collectioneditor/ui/HotKeyEdit.h"
#include "platform/IniFile.h"
#include "platform/ProgramDir.h"
#include "platform/ScriptedAsker.h"
#include "tests/collectioneditor/BundlerFixture.h"
#include "tests/platform/ui/LanguageFileCheck.h"
#include "platform/ui/HelpWindow.h"
#include "tests/support/TestSupport.h"
#include "tests/templateeditor/ProposalAsker.h"
#include "tests/text/PrintQString.h"
#include "workshop/collections/KeyText.h"
#include "workshop/collections/TAllCmd.h"
#include "workshop/collections/ui/ComponentPalette.h"
#include "workshop/console/MemoryPage.h"
#include "workshop/console/RunConsole.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::dataFile;
using TestSupport::freshDir;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

class BundlerWindow : public BundlerFixture
{
protected:
    // The form is made only after BundlerFixture::SetUp, because it is handed the fixture's editor
    // and asker.
    void SetUp() override
    {
        BundlerFixture::SetUp();
        form = std::make_unique<CollectionEditorForm>(editor, asker);
        // Shown so that isVisible on child widgets such as CompImage can be true; Qt reports a
        // child as visible only when its window is shown too.
        form->show();
    }

    // Finds the button by object name so each test presses it as a user would, through its click
    // signal. A failed ASSERT_NE here only leaves this helper, so the calling test goes on and
    // reports its own failures after it.
    void click(const QString &name)
    {
        auto *button = form->findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        button->click();
    }

    // Reads the component list's rows top to bottom. The tests below expect a separator row to
    // read "-" rather than a name.
    QStringList listLines() const
    {
        QStringList lines;
        for (int i = 0; i < form->CompsList->count(); ++i)
            lines << form->CompsList->item(i)->text();
        return lines;
    }

    // Clears the field, then types the text as key events. The edit then changes as under a user's
    // keys, not through setText.
    void type(QLineEdit *edit, const QString &text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    // Rebuilt for every test in SetUp and destroyed with the fixture, so no window state carries
    // from one test to the next.
    std::unique_ptr<CollectionEditorForm> form;
};

TEST_F(BundlerWindow, ShowsTheLoadedCollection)
{
    EXPECT_EQ(form->windowTitle(), u"Tarvo Package Editor 1.5"_s);
    // Before any collection is loaded, the picture number runs from -2 to 20. Loading the sample
    // raises the maximum to 77.
    EXPECT_EQ(form->ImgSpn->maximum(), 20);   // nothing loaded yet
    EXPECT_EQ(form->ImgSpn->minimum(), -2);

    ASSERT_TRUE(form->LoadFile(work + u"sample.kpk"_s));
    EXPECT_TRUE(asker.shown.isEmpty());
    EXPECT_EQ(form->AliasEd->text(), u"Sample"_s);
    EXPECT_EQ(form->DescrEd->text(), u"Sample components"_s);
    EXPECT_EQ(form->NotesEd->text(), u"(c) Tests"_s);
    EXPECT_EQ(form->FilenameEd->text(), work + u"Sample.bmp"_s);
    EXPECT_EQ(form->ImgSpn->maximum(), 77);
    // Four components in file order; the second is a separator, which the list shows as "-".
    EXPECT_EQ(listLines(), (QStringList{u"Two rules"_s, u"-"_s, u"Bold"_s, u"Centre"_s}));
    ASSERT_EQ(form->ExTool.size(), 20);
    for (int i = 0; i < 20; ++i) {
        // Of the 20 tool buttons, only the first three are enabled and carry an icon. The rest
        // stay disabled and blank.
        EXPECT_EQ(form->ExTool[i]->isEnabled(), i < 3) << i;
        EXPECT_EQ(form->ExTool[i]->icon().isNull(), i >= 3) << i;
    }

    // The first component is shown.
    EXPECT_EQ(form->CompsList->currentRow(), 0);
    EXPECT_EQ(form->HotKeyEd->text(), u"Shift+Ctrl+R"_s);
    EXPECT_EQ(form->ShortNameEd->text(), u"Two rules"_s);
    EXPECT_EQ(form->LongNameEd->text(), u"Insert two rules"_s);
    EXPECT_EQ(form->CaptionEd->text(), u"RR"_s);
    EXPECT_EQ(form->MacroMemo->toPlainText(), u"print \"<HR>\"\nprint \"<HR>\""_s);
    EXPECT_EQ(form->ImgSpn->value(), 1);
    EXPECT_TRUE(form->CompImage->isVisible());
    EXPECT_TRUE(form->DefaultChk->isChecked());

    // Rows 1 and 2 check the separator and button-only flags. Row 2 has picture -1, so its preview
    // is hidden, and it has no hot key.
    form->CompsList->setCurrentRow(1);
    EXPECT_TRUE(form->SeparatorChk->isChecked());
    form->CompsList->setCurrentRow(2);
    EXPECT_TRUE(form->ButtonOnlyChk->isChecked());
    EXPECT_EQ(form->ImgSpn->value(), -1);
    EXPECT_FALSE(form->CompImage->isVisible());
    EXPECT_TRUE(form->HotKeyEd->text().isEmpty());
}

// "New..." starts from the shipped starting collection: no strip, built-in pictures only.
TEST_F(BundlerWindow, NewStartsFromTheShippedCollection)
{
    // Copies the shipped default.kpk from the source tree into the packages folder before
    // "New...". In the later test that skips this copy, "New..." gives the alias "Unknown" instead
    // of "New collection".
    writeAll(packages + u"default.kpk"_s,
             readAll(qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/packages/default.kpk"_s));
    click(u"NewBtn"_s);
    EXPECT_EQ(form->AliasEd->text(), u"New collection"_s);
    EXPECT_TRUE(form->FilenameEd->text().isEmpty());
    ASSERT_EQ(form->CompsList->count(), 3);
    for (int row = 0; row < form->CompsList->count(); ++row) {
        form->CompsList->setCurrentRow(row);
        // Every starting component must use a picture of 64 or more and show it, since the new
        // collection has no strip of its own.
        EXPECT_GE(form->ImgSpn->value(), 64) << row;
        EXPECT_TRUE(form->CompImage->isVisible()) << row;
    }
}

TEST_F(BundlerWindow, LanguageFileNamesControlsThatExist)
{
    // Passes only when the helper returns more than 20, so an empty or nearly empty section also
    // fails.
    EXPECT_GT(CheckShippedLanguageSection(*form), 20);
}

TEST_F(BundlerWindow, PictureNumberPreviewsStripAndBuiltInPictures)
{
    ASSERT_TRUE(form->LoadFile(work + u"sample.kpk"_s));
    const struct
    {
        int typed;
        int value;
        bool shown;
    } cases[] = {{70, 70, true}, {80, 77, false}, {77, 77, false}, {64, 64, true}, {2, 2, true},
                 {3, 3, false}, {-1, -1, false}, {-9, -2, false}};
    for (const auto &c : cases) {
        form->ImgSpn->setValue(c.typed);
        EXPECT_EQ(form->ImgSpn->value(), c.value) << c.typed;
        EXPECT_EQ(form->CompImage->isVisible(), c.shown) << c.typed;
    }
    // Choosing strip picture 2 from the tool bar sets the spin box to 2, the same number as the
    // tool button's index.
    form->ExTool[2]->click();   // a strip picture chosen from the tool bar
    EXPECT_EQ(form->ImgSpn->value(), 2);
}

TEST_F(BundlerWindow, HotKeyFieldRefusesKeysWithoutCtrlOrAlt)
{
    ASSERT_TRUE(form->LoadFile(work + u"sample.kpk"_s));
    // The window is made active and the field focused, so the key clicks below go to the hot key
    // field as typed keys.
    form->activateWindow();
    form->HotKeyEd->setFocus();
    QTest::keyClick(form->HotKeyEd, Qt::Key_K);
    // K alone and Shift+K are both refused, and the old combination stays.
    EXPECT_EQ(form->HotKeyEd->text(), u"Shift+Ctrl+R"_s);
    QTest::keyClick(form->HotKeyEd, Qt::Key_K, Qt::ShiftModifier);
    EXPECT_EQ(form->HotKeyEd->text(), u"Shift+Ctrl+R"_s);
    QTest::keyClick(form->HotKeyEd, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(form->HotKeyEd->text(), u"Ctrl+Alt+K"_s);
    QTest::keyClick(form->HotKeyEd, Qt::Key_F5, Qt::AltModifier);
    EXPECT_EQ(form->HotKeyEd->text(), u"Alt+F5"_s);
    // Alt+L becomes the hot key instead of pressing the "&Load..." button. The empty fileCaptions
    // list shows that no file dialog was opened.
    QTest::keyClick(form->HotKeyEd, Qt::Key_L, Qt::AltModifier);   // not the "&Load..." button
    EXPECT_EQ(form->HotKeyEd->text(), u"Alt+L"_s);
    EXPECT_TRUE(asker.fileCaptions.isEmpty());
    // Backspace clears the field, and the hot key it returns no longer counts as a shortcut.
    QTest::keyClick(form->HotKeyEd, Qt::Key_Backspace);
    EXPECT_TRUE(form->HotKeyEd->text().isEmpty());
    EXPECT_FALSE(HasShortCut(form->HotKeyEd->hotKey()));
}

TEST_F(BundlerWindow, CollectionMadeHereRunsInTheWorkshopsPalette)
{
    click(u"NewBtn"_s);
    // Without a copied default.kpk, "New..." gives the alias "Unknown" and a maximum picture
    // number of 77.
    EXPECT_EQ(form->AliasEd->text(), u"Unknown"_s);
    EXPECT_EQ(form->ImgSpn->maximum(), 77);

    click(u"AddCompBtn"_s);
    EXPECT_EQ(listLines(), QStringList{u"Untitled"_s});
    // After "Add", focus moves to the short name field, so the new component can be named at once.
    EXPECT_EQ(form->focusWidget(), form->ShortNameEd);
    type(form->ShortNameEd, u"Rule"_s);
    type(form->LongNameEd, u"Insert a rule and a break"_s);
    type(form->CaptionEd, u"HR"_s);
    form->ImgSpn->setValue(-1);
    form->MacroMemo->setPlainText(u"print \"<HR>\"\nprint \"<BR>\""_s);
    form->HotKeyEd->setHotKey(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_H));
    // CompModBtn applies the field edits to the selected component. Only then does the list line
    // change from "Untitled" to "Rule".
    click(u"CompModBtn"_s);
    EXPECT_EQ(listLines(), QStringList{u"Rule"_s});

    click(u"AddCompBtn"_s);
    form->SeparatorChk->click();
    click(u"CompModBtn"_s);

    click(u"AddCompBtn"_s);
    type(form->ShortNameEd, u"Bold"_s);
    type(form->LongNameEd, u"Bold selection"_s);
    form->ImgSpn->setValue(64);
    form->ButtonOnlyChk->click();
    form->MacroMemo->setPlainText(u"editor maketag \"<B>\" {$2,0}"_s);
    click(u"CompModBtn"_s);
    EXPECT_EQ(listLines(), (QStringList{u"Rule"_s, u"-"_s, u"Bold"_s}));

    type(form->AliasEd, u"Mine"_s);
    type(form->DescrEd, u"My components"_s);
    EXPECT_TRUE(editor.Modified);
    // A collection begun with "New..." has no file yet. Saving proposes the packages folder plus
    // the alias, and the save clears Modified.
    click(u"SaveBtn"_s);   // begun with "&New...": the alias is proposed
    ASSERT_EQ(asker.proposals, QStringList{packages + u"Mine.kpk"_s});
    EXPECT_FALSE(editor.Modified);
    EXPECT_TRUE(asker.shown.isEmpty()) << asker.texts().join(u'|').toStdString();

    // The workshop adds it to its list, ticks it and builds the palette.
    TAllCmd list(packages);
    // As the workshop does: the collection's header is read and added to the list, then entry 0 is
    // marked in use before the palette is built.
    list.AddPack(list.ReadPackHeader(packages + u"Mine.kpk"_s));
    ASSERT_TRUE(list.SetPackInUse(0, true).ok());

    ScriptedAsker workshopAsker;
    MemoryHost host{workshopAsker};
    QString console;
    QMainWindow window;
    QMenu *commandMenu = window.menuBar()->addMenu(u"&Command"_s);
    QTabWidget *menuPages = ComponentPalette::CreateMenuPages(&window);
    window.setCentralWidget(menuPages);
    // The palette's run callback keeps the macro in console, then runs it on the memory host. The
    // test can then check both the macro text and what it did to the page.
    ComponentPalette palette(
        menuPages, commandMenu, workshopAsker,
        [&](const QString &macro) {
            console = macro;
            ConsoleContext context{host, workshopAsker, nullptr, {}, {}, QChar(u'.'), {}};
            RunConsole(console, context);
        },
        packages);
    palette.BuildPalette();
    EXPECT_TRUE(workshopAsker.shown.isEmpty()) << workshopAsker.texts().join(u'|').toStdString();
    ASSERT_EQ(menuPages->count(), 1);
    EXPECT_EQ(menuPages->tabText(0), u"Mine"_s);
    const QList<TMyBtn *> buttons = menuPages->widget(0)->findChildren<TMyBtn *>();
    // Three components give two buttons: the separator gets no button.
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->text(), u"HR"_s);
    EXPECT_EQ(QTextDocumentFragment::fromHtml(buttons[0]->toolTip()).toPlainText(), u"Insert a rule and a break"_s);
    EXPECT_FALSE(buttons[1]->icon().isNull());   // built-in picture 64
    const QList<QAction *> entries = commandMenu->actions().value(0)->menu()->actions();
    // The menu holds "Rule" and a separator. The button-only "Bold" gets no menu entry.
    ASSERT_EQ(entries.size(), 2);   // the button-only component has no entry
    EXPECT_EQ(entries[0]->text(), u"Rule"_s);
    EXPECT_EQ(entries[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H));
    EXPECT_TRUE(entries[1]->isSeparator());

    MemoryPage &page = host.addPage(std::make_unique<MemoryPage>(u"a word"_s));
    // Selects "word" in "a word", so the Bold button's macro wraps just that word in <B> tags.
    page.select(2, 4);
    buttons[1]->click();
    EXPECT_EQ(page.text(), u"a <B>word</B>"_s);
    buttons[0]->click();
    EXPECT_EQ(page.text(), u"a <B>word</B><HR><BR>"_s);
    // The macro was typed with "\n" line breaks, but after saving and reading it back it runs with
    // "\r\n".
    EXPECT_EQ(console, u"print \"<HR>\"\r\nprint \"<BR>\""_s);
    // The menu entry runs the same macro as the HR button, adding one more "<HR><BR>".
    entries[0]->trigger();
    EXPECT_EQ(page.text(), u"a <B>word</B><HR><BR><HR><BR>"_s);
}

TEST_F(BundlerWindow, ClosingAsksAboutUnsavedChanges)
{
    ASSERT_TRUE(form->LoadFile(work + u"sample.kpk"_s));
    click(u"AddCompBtn"_s);
    // Adding a component marks the collection changed, and the title ends in " *".
    EXPECT_TRUE(form->windowTitle().endsWith(u" *"_s));
    // Cancel on the save question leaves the window open. The answer No then closes it without
    // saving, so the file still holds its four components.
    asker.queueAnswer(AskAnswer::Cancel);
    click(u"ExitBtn"_s);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(asker.texts(), QStringList{QString::fromUtf8(PackEditor::SaveChangesText)});
    asker.queueAnswer(AskAnswer::No);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(ReadPackFile(work + u"sample.kpk"_s).components.size(), 4);
}

// Edits in the component's fields that were not applied are never lost: choosing another
// component, saving or closing asks first.
TEST_F(BundlerWindow, UnappliedComponentEditsAreAskedAbout)
{
    ASSERT_TRUE(form->LoadFile(work + u"sample.kpk"_s));
    form->CompsList->setCurrentRow(0);
    const QString before = listLines().at(0);
    type(form->ShortNameEd, u"Renamed"_s);

    // Cancel keeps row 0 selected with the typed name still in the field. The question names the
    // component by its old name.
    asker.queueAnswer(AskAnswer::Cancel);
    form->CompsList->setCurrentRow(1);
    EXPECT_EQ(form->CompsList->currentRow(), 0);
    EXPECT_EQ(form->ShortNameEd->text(), u"Renamed"_s);
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_TRUE(asker.shown[0].text.contains(before));

    // Yes applies the edit before moving, so row 0 now reads "Renamed" and the collection is
    // marked changed.
    asker.queueAnswer(AskAnswer::Yes);   // apply, then move on
    form->CompsList->setCurrentRow(1);
    EXPECT_EQ(form->CompsList->currentRow(), 1);
    EXPECT_EQ(listLines().at(0), u"Renamed"_s);
    EXPECT_TRUE(form->windowTitle().endsWith(u" *"_s));

    type(form->ShortNameEd, u"Dropped"_s);
    // Cancel on the question stops the save, so the file still holds the old first name. With No,
    // the unapplied "Dropped" edit is thrown away and the rest is saved.
    asker.queueAnswer(AskAnswer::Cancel);
    click(u"SaveBtn"_s);
    EXPECT_EQ(ReadPackFile(work + u"sample.kpk"_s).components.at(0).ShortName, before);
    asker.queueAnswer(AskAnswer::No);    // drop the edit, then save
    click(u"SaveBtn"_s);
    EXPECT_EQ(ReadPackFile(work + u"sample.kpk"_s).components.at(0).ShortName, u"Renamed"_s);
    EXPECT_NE(ReadPackFile(work + u"sample.kpk"_s).components.at(1).ShortName, u"Dropped"_s);
}

TEST_F(BundlerWindow, CommandLine)
{
    // An empty command line succeeds and loads nothing.
    EXPECT_TRUE(BundlerStart::ProcessCommandLine(*form, {}));
    EXPECT_EQ(form->CompsList->count(), 0);

    EXPECT_TRUE(BundlerStart::ProcessCommandLine(*form, {work + u"sample.kpk"_s}));
    EXPECT_EQ(form->CompsList->count(), 4);

    // A collection whose strip is no bitmap: told, the window is left empty, and the
    // start-up goes no further.
    writeAll(work + u"bad.kpk"_s, "[MAINDATA]\r\nName=Bad\r\nRes=notabitmap.bmp\r\nCompCount=1\r\n[Comp1]\r\nShortName=x\r\n");
    // A collection whose strip cannot be loaded makes the start-up return false. It clears the
    // window and shows exactly one error.
    EXPECT_FALSE(BundlerStart::ProcessCommandLine(*form, {work + u"bad.kpk"_s}));
    EXPECT_EQ(form->CompsList->count(), 0);
    EXPECT_TRUE(form->AliasEd->text().isEmpty());
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_EQ(asker.shown[0].icon, AskIcon::Error);

    // "-new" starts a new collection, with the bare name default.kpk as its file.
    EXPECT_TRUE(BundlerStart::ProcessCommandLine(*form, {u"-new"_s}));
    EXPECT_EQ(form->AliasEd->text(), u"Unknown"_s);
    EXPECT_EQ(editor.PackFile, u"default.kpk"_s);
}

TEST_F(BundlerWindow, KeyboardShortcutsPressTheButtons)
{
    form->activateWindow();
    // The window must really be active before the shortcuts fire: Ctrl+N makes a new collection,
    // Ctrl+Shift+S saves as, and Ctrl+Q closes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form->AliasEd->text(), u"Unknown"_s);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(asker.proposals, QStringList{packages + u"Unknown.kpk"_s});
    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(BundlerWindow, EveryButtonWorks)
{
    // The queued file answers the next file dialog, so "Load..." opens the sample without any real
    // dialog.
    asker.queueFile(work + u"sample.kpk"_s);
    click(u"LoadBtn"_s);
    EXPECT_EQ(form->CompsList->count(), 4);
    EXPECT_TRUE(asker.shown.isEmpty());

    form->CompsList->setCurrentRow(2);
    click(u"CompUpBtn"_s);
    EXPECT_EQ(form->CompsList->currentRow(), 1);
    click(u"CompUpBtn"_s);
    // Pressing "Up" on the first row leaves the order unchanged.
    click(u"CompUpBtn"_s);   // the first stays first
    EXPECT_EQ(listLines(), (QStringList{u"Bold"_s, u"Two rules"_s, u"-"_s, u"Centre"_s}));
    click(u"CompDownBtn"_s);
    EXPECT_EQ(listLines(), (QStringList{u"Two rules"_s, u"Bold"_s, u"-"_s, u"Centre"_s}));
    form->CompsList->setCurrentRow(3);
    // Deleting the last row selects the row that is now last, row 2.
    click(u"DelCompBtn"_s);
    EXPECT_EQ(form->CompsList->count(), 3);
    EXPECT_EQ(form->CompsList->currentRow(), 2);

    // The resource file: chosen, asked about, loaded into the tool bar on Yes only.
    writeAll(work + u"two.bmp"_s, readAll(work + u"Sample.bmp"_s));
    asker.queueFile(work + u"notabitmap.bmp"_s);
    // Answering No keeps the chosen path in the field but does not reload the tool bar, which
    // keeps the sample's pictures.
    asker.queueAnswer(AskAnswer::No);
    click(u"FilenameBtn"_s);
    EXPECT_EQ(form->FilenameEd->text(), work + u"notabitmap.bmp"_s);
    EXPECT_TRUE(form->ExTool[0]->isEnabled());
    asker.queueFile(work + u"Sample.bmp"_s);
    asker.queueAnswer(AskAnswer::Yes);
    click(u"FilenameBtn"_s);
    EXPECT_EQ(asker.shown.last().text, u"Try to load images into toolbar?"_s);
    EXPECT_TRUE(form->ExTool[2]->isEnabled());

    // A collection loaded from a file is written back to that file without a proposal. The file
    // now holds three components.
    click(u"SaveBtn"_s);   // loaded from a file: written in place
    EXPECT_TRUE(asker.proposals.isEmpty());
    EXPECT_EQ(ReadPackFile(work + u"sample.kpk"_s).CompCount, 3);
    asker.queueFile(work + u"other.kpk"_s);
    // "Save as..." switches the editor to the new file and writes the strip path as a full path.
    click(u"SaveAsBtn"_s);
    EXPECT_EQ(editor.PackFile, work + u"other.kpk"_s);
    EXPECT_EQ(IniFile(work + u"other.kpk"_s).readString(u"MAINDATA"_s, u"Res"_s), work + u"Sample.bmp"_s);

    // The help page is written into the program folder. HelpBtn must open a visible help window
    // showing that topic, which is found by scanning the top-level windows.
    writeAll(ProgramDir() + u"help/topic11.html"_s, "<html><body>Collection editor</body></html>");
    click(u"HelpBtn"_s);
    HelpWindow *help = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *found = dynamic_cast<HelpWindow *>(window); found && found->isVisible())
            help = found;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->currentPage(), u"topic11.html"_s);
    help->close();

    QString aboutText;
    // The about box is modal, so the zero timer fires inside its event loop. It reads the text and
    // accepts the box, which lets the click return.
    QTimer::singleShot(0, [&aboutText] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            aboutText = box->text();
            box->accept();
        }
    });
    click(u"AboutBtn"_s);
    EXPECT_TRUE(aboutText.contains(u"Tarvo Package Editor 1.5"_s));

    // "Exit" closes the window, since nothing is left unsaved after the saves above.
    click(u"ExitBtn"_s);
    EXPECT_FALSE(form->isVisible());
}

} // namespace
