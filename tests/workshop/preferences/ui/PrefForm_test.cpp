// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/preferences/PrefFixture.h"

#include "tests/support/LanguageWalk.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/WindowTexts.h"

#include "collectioneditor/ui/HotKeyEdit.h"
#include "platform/IniFile.h"
#include "workshop/preferences/ui/ColorBox.h"
#include "workshop/preferences/ui/PreferencesCommand.h"
#include "workshop/preferences/ui/SampleEdit.h"
#include "workshop/preferences/ui/TPrefForm.h"
#include "workshop/preferences/ui/UserPages.h"
#include "workshop/settings/PasswordCheck.h"
#include "workshop/workspace/ui/TMainForm.h"

#include <QAction>
#include <QApplication>
#include <QStatusBar>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// Fixture that builds the preferences dialog on the PrefTest settings and records every apply
// callback, so a test can check both what reached the settings and whether the palette was asked
// to rebuild.
class PrefFormTest : public PrefTest
{
protected:
    // Builds a new form on the shared settings, asker and packages folder, then calls prepareShow.
    // The tests change settings before calling open, so the controls start from those values. The
    // callback appends its argument to applied, which records one entry per apply.
    std::unique_ptr<TPrefForm> open()
    {
        auto form = std::make_unique<TPrefForm>(
            PreferencesContext{*settings, asker, [this](bool palette) { applied.append(palette); },
                               m_packages});
        form->prepareShow();
        return form;
    }

    // Finds a child by object name and records a failure naming it when there is none. The result
    // is then null, and callers use it at once, so a renamed control is reported here by name
    // before anything else fails.
    template <typename W>
    static W *control(QWidget *form, const QString &name)
    {
        W *widget = form->findChild<W *>(name);
        EXPECT_TRUE(widget) << name.toStdString();
        return widget;
    }

    // setCurrentIndex alone does not emit activated. pick emits it as well, as a user's choice
    // would, and the colour boxes and the custom colour chooser only react when it is emitted.
    static void pick(QComboBox *box, int index)
    {
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }

    // The wildcard "*" with MatchRecursive matches every item at every depth, so nested pages are
    // counted too. Column 0 holds the caption.
    static QStringList treeCaptions(const TPrefForm &form)
    {
        QStringList captions;
        for (QTreeWidgetItem *item :
             form.PrefTree->findItems(u"*"_s, Qt::MatchWildcard | Qt::MatchRecursive))
            captions.append(item->text(0));
        return captions;
    }

    // true asks for the palette to be rebuilt; false only tells the open pages, as the apply
    // test's message states.
    QList<bool> applied;   // the argument of every apply callback
};

// The list of collections is written when a collection is added, so the palette is rebuilt
// then too, with the new collection in use.
TEST_F(PrefFormTest, AddedCollectionReachesThePaletteAtOnce)
{
    logIn(u"boss"_s);
    auto form = open();
    const QString more = m_packages + u"more.kpk"_s;
    ASSERT_TRUE(QFile::copy(TestSupport::dataFile(u"preferences/tools.kpk"_s), more));
    // The queued file answers the file dialog that the Add button opens, so no real dialog
    // appears.
    asker.queueFile(more);
    control<QPushButton>(form.get(), u"AddPkBtn"_s)->click();
    // One entry, true: the palette is rebuilt at the click itself, before any Apply or OK.
    EXPECT_EQ(applied, QList<bool>{true});
    auto *list = control<QListWidget>(form.get(), u"PackChkBox"_s);
    // The list holds the fixture's tools.kpk and the added copy, and the added one is ticked.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
}

TEST_F(PrefFormTest, CancelChangesNothingAndTheEditsWaitForTheNextShowing)
{
    logIn(u"boss"_s);
    // Copies are taken before the form opens, so the comparisons below show that Cancel wrote
    // nothing back.
    const TCurrentUser user = settings->CurrentUser;
    const TAppOnwer owner = settings->Owner;
    const int bufSz = settings->SysUser.BufSz;
    auto form = open();
    control<QCheckBox>(form.get(), u"ShowStatusChk"_s)->setChecked(false);
    control<QSpinBox>(form.get(), u"DefFontSizeSpn"_s)->setValue(18);
    control<QCheckBox>(form.get(), u"UseXHTMLChk"_s)->setChecked(true);
    control<QComboBox>(form.get(), u"BuffSzBox"_s)->setCurrentIndex(3);
    control<QLineEdit>(form.get(), u"CuFNEd"_s)->setText(u"Changed"_s);
    control<QCheckBox>(form.get(), u"SecureChk"_s)->setChecked(true);
    control<QLineEdit>(form.get(), u"CuPassEd"_s)->setText(u"typed"_s);
    form->CancelBtn->click();

    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_TRUE(applied.isEmpty());
    EXPECT_EQ(settings->CurrentUser.MainWindowOpt, user.MainWindowOpt);
    EXPECT_EQ(settings->CurrentUser.EditorOpt, user.EditorOpt);
    EXPECT_EQ(settings->CurrentUser.SyntaxOpt, user.SyntaxOpt);
    EXPECT_EQ(settings->CurrentUser.First_Name, user.First_Name);
    EXPECT_EQ(settings->Owner.Secure, owner.Secure);
    EXPECT_EQ(settings->SysUser.BufSz, bufSz);
    // An empty Password entry for boss shows that the password typed with SecureChk ticked never
    // reached the profile file.
    EXPECT_TRUE(IniFile(profileFile()).readString(u"boss"_s, u"Password"_s).isEmpty());

    // Showing the same form again keeps the cancelled edits in the controls. Only the password
    // field is emptied.
    form->prepareShow();
    EXPECT_FALSE(control<QCheckBox>(form.get(), u"ShowStatusChk"_s)->isChecked());
    EXPECT_EQ(control<QSpinBox>(form.get(), u"DefFontSizeSpn"_s)->value(), 18);
    EXPECT_TRUE(control<QLineEdit>(form.get(), u"CuPassEd"_s)->text().isEmpty())
        << "a typed password does not wait";
}

TEST_F(PrefFormTest, ApplyOfEveryPageReachesTheSettings)
{
    logIn(u"boss"_s);
    auto form = open();
    QWidget *f = form.get();
    // One change on each page; the trailing comments name the page the control sits on.
    control<QCheckBox>(f, u"ShowStatusChk"_s)->setChecked(false);                 // Appearance
    control<QComboBox>(f, u"StartBox"_s)->setCurrentIndex(4);                     // OnStart
    control<QCheckBox>(f, u"StoreUserChk"_s)->setChecked(false);                  // OnClose
    control<QCheckBox>(f, u"StoreSysChk"_s)->setChecked(false);
    control<QCheckBox>(f, u"StoreAdmChk"_s)->setChecked(false);
    control<QSpinBox>(f, u"DefFontSizeSpn"_s)->setValue(14);                      // Editor
    // Index 16 is White and is stored as 0xFFFFFF.
    pick(control<QComboBox>(f, u"DefBgColorBox"_s), 16);                          // White
    control<QCheckBox>(f, u"AdvHlChk"_s)->setChecked(false);
    // The language row and then the attribute row choose the element that FgColorBox and
    // FontStyleBox edit. Here that is CSS element 2, which the checks below read back.
    control<QListWidget>(f, u"LangList"_s)->setCurrentRow(TEditorOpt::CSS);       // Colors
    control<QListWidget>(f, u"AttrList"_s)->setCurrentRow(2);
    // Red at index 10 is stored as 0x0000FF, with red in the lowest byte. Yellow is stored as
    // 0x00FFFF in the samples test, which agrees.
    pick(control<QComboBox>(f, u"FgColorBox"_s), 10);                             // Red
    pick(control<QComboBox>(f, u"FontStyleBox"_s), 1);
    control<QComboBox>(f, u"LangBox"_s)->setCurrentText(u"Spanish"_s);           // Syntax
    control<QCheckBox>(f, u"InsTitleChk"_s)->setChecked(false);
    control<QComboBox>(f, u"CharsetNameBox"_s)->setCurrentText(u"UTF-8"_s);
    control<QCheckBox>(f, u"FastWebChk"_s)->setChecked(true);                    // System
    // Index 2 of the buffer-size box is stored as 16384.
    control<QComboBox>(f, u"BuffSzBox"_s)->setCurrentIndex(2);
    EXPECT_EQ(control<QSpinBox>(f, u"FtpConnSpn"_s)->value(), TSysUser::DefaultFtpConnections);
    control<QSpinBox>(f, u"FtpConnSpn"_s)->setValue(7);
    control<QLineEdit>(f, u"NetscapeEd"_s)->setText(u"/opt/browser"_s);           // Applications
    control<QRadioButton>(f, u"BuildIEChk"_s)->setChecked(true);
    control<QLineEdit>(f, u"GrEd1Ed"_s)->setText(u"/usr/bin/gimp"_s);
    // File type editing takes a selected type, then Add, then the extension text, then Modify. The
    // result below shows ".HTX" stored as "HTX" without its dot and found again under the
    // lower-case "htx".
    control<QListWidget>(f, u"FileTypesList"_s)->setCurrentRow(0);                // Files
    control<QPushButton>(f, u"AddExtBtn"_s)->click();
    control<QLineEdit>(f, u"ExtEd"_s)->setText(u".HTX"_s);
    control<QCheckBox>(f, u"DefExtChk"_s)->setChecked(true);
    control<QPushButton>(f, u"ExtModBtn"_s)->click();
    control<QLineEdit>(f, u"CuTelEd"_s)->setText(u"555-01"_s);                    // User
    control<QLineEdit>(f, u"AdmEmailEd"_s)->setText(u"boss@example.org"_s);      // Advanced
    control<QCheckBox>(f, u"AllProfilesChk"_s)->setChecked(true);
    control<QCheckBox>(f, u"HostChk"_s)->setChecked(false);

    // ApplyBtnClick returns false when a page refuses. The asker's texts are printed so the
    // refusal can be read.
    ASSERT_TRUE(form->ApplyBtnClick()) << asker.texts().join(u'\n').toStdString();
    // One false: a plain apply tells the open pages, but the palette is not rebuilt.
    EXPECT_EQ(applied, QList<bool>{false}) << "the open pages hear of it, the palette is kept";
    const TCurrentUser &user = settings->CurrentUser;
    EXPECT_FALSE(user.MainWindowOpt.ShowStatusBar);
    EXPECT_EQ(user.DoOnStart, 4);
    EXPECT_FALSE(user.StoreSettings);
    EXPECT_FALSE(settings->SysUser.StoreSettings);
    EXPECT_FALSE(settings->Owner.StoreSettings);
    EXPECT_EQ(user.EditorOpt.fontsize, 14);
    EXPECT_EQ(user.EditorOpt.Default.Background, 0xFFFFFF);
    EXPECT_FALSE(user.EditorOpt.AdvHL);
    const TFontOpt &cssKey = user.EditorOpt.Languages[TEditorOpt::CSS].Elements[2];
    EXPECT_EQ(cssKey.Foreground, 0x0000FF);
    EXPECT_TRUE(cssKey.Bold);
    EXPECT_EQ(user.SyntaxOpt.LangName, u"Spanish"_s);
    EXPECT_FALSE(user.SyntaxOpt.InsTitle);
    EXPECT_EQ(user.SyntaxOpt.InsCharset, u"UTF-8"_s);
    EXPECT_TRUE(settings->SysUser.FastWeb);
    EXPECT_EQ(settings->SysUser.BufSz, 16384);
    EXPECT_EQ(settings->SysUser.FtpConnections, 7);
    EXPECT_EQ(settings->SysUser.NCPath, u"/opt/browser"_s);
    EXPECT_TRUE(settings->SysUser.IEint);
    EXPECT_EQ(settings->SysUser.GE1Path, u"/usr/bin/gimp"_s);
    EXPECT_EQ(settings->Owner.FileTypes.TypeOfExt(u"htx"_s), 0);
    EXPECT_EQ(settings->Owner.FileTypes.DefaultExt(0), u"HTX"_s);
    // AssocChanged is set by the extension change, separately from the type table itself.
    EXPECT_TRUE(settings->Owner.FileTypes.AssocChanged);
    EXPECT_EQ(user.Tel, u"555-01"_s);
    EXPECT_EQ(settings->Owner.Email, u"boss@example.org"_s);
    EXPECT_TRUE(settings->Owner.AllProfiles);
    EXPECT_FALSE(settings->Owner.Host);
}

TEST_F(PrefFormTest, OkAppliesAndClosesButStaysOpenWhenRefused)
{
    auto form = open();
    // The two password fields differ, so the user page must refuse.
    control<QLineEdit>(form.get(), u"CuPassEd"_s)->setText(u"one"_s);
    control<QLineEdit>(form.get(), u"CuPassEd2"_s)->setText(u"two"_s);
    control<QCheckBox>(form.get(), u"ShowStatusChk"_s)->setChecked(false);
    form->show();
    // The refusal keeps the dialog open and shows one error. ShowStatusBar is unchanged too, so a
    // refused OK applies no page at all, not only the user page.
    form->OkBtn->click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(applied.isEmpty());
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_EQ(asker.shown[0].icon, AskIcon::Error);
    EXPECT_TRUE(settings->CurrentUser.MainWindowOpt.ShowStatusBar);

    // Once the fields match, OK applies everything and closes the dialog with Accepted.
    control<QLineEdit>(form.get(), u"CuPassEd2"_s)->setText(u"one"_s);
    form->OkBtn->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(settings->CurrentUser.MainWindowOpt.ShowStatusBar);
}

TEST_F(PrefFormTest, NonAdministratorSeesNoOwnerPage)
{
    auto form = open();
    const QStringList captions = treeCaptions(*form);
    // Twelve captions for a user who is not the owner. The owner's tree also has "Administrator",
    // which gives the 13 positions walked in the help-topic test.
    EXPECT_EQ(captions.size(), 12);
    EXPECT_TRUE(captions.contains(u"Users"_s));
    EXPECT_FALSE(captions.contains(u"Administrator"_s));
    // The owner-only page and its controls are never created for other users, so findChild finds
    // nothing. Shared pages keep their owner-only controls but disable them.
    EXPECT_EQ(form->findChild<AdvancedPage *>(), nullptr);
    EXPECT_EQ(form->findChild<QLineEdit *>(u"AdmAliasEd"_s), nullptr);
    EXPECT_EQ(form->findChild<QCheckBox *>(u"SecureChk"_s), nullptr);
    EXPECT_FALSE(control<QCheckBox>(form.get(), u"StoreAdmChk"_s)->isEnabled());
    EXPECT_FALSE(control<QPushButton>(form.get(), u"ExtModBtn"_s)->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(form.get(), u"ExtEd"_s)->isEnabled());

    // logIn sets IsAdmin by comparing the alias with Owner.Alias, so a form opened afterwards for
    // boss has the administrator's page, filled from the owner's data.
    logIn(u"boss"_s);
    auto adminForm = open();
    EXPECT_TRUE(treeCaptions(*adminForm).contains(u"Administrator"_s));
    EXPECT_EQ(control<QLineEdit>(adminForm.get(), u"AdmAliasEd"_s)->text(), u"boss"_s);
}

TEST_F(PrefFormTest, TreeShowsEachPageWithItsHelpTopic)
{
    logIn(u"boss"_s);
    auto form = open();
    // The expected help topic for each tree position; neighbouring pages share a topic.
    const int topics[] = {35, 35, 35, 36, 36, 36, 37, 37, 38, 38, 38, 39, 39};
    for (int position = 0; position < 13; ++position) {
        // showPage keeps the form's current page and the stacked widget's index equal for each
        // position.
        form->showPage(position);
        EXPECT_EQ(form->currentPage(), position);
        EXPECT_EQ(form->PropBook->currentIndex(), position);
        // helpTopic is static and depends only on the position.
        EXPECT_EQ(TPrefForm::helpTopic(position), topics[position]);
    }
}

TEST_F(PrefFormTest, XhtmlChecksAndLocksLowerCase)
{
    auto form = open();
    auto *xhtml = control<QCheckBox>(form.get(), u"UseXHTMLChk"_s);
    auto *lower = control<QCheckBox>(form.get(), u"LowercaseChk"_s);
    auto *css = control<QCheckBox>(form.get(), u"MostCSSChk"_s);
    // Both boxes are cleared first, so the ticks seen after the click can only come from XHTML.
    lower->setChecked(false);
    css->setChecked(false);
    xhtml->click();
    EXPECT_TRUE(lower->isChecked());
    // Lower case is forced on and locked while XHTML is on. MostCSSChk is ticked but its enabled
    // state is not checked here.
    EXPECT_FALSE(lower->isEnabled());
    EXPECT_TRUE(css->isChecked());
    ASSERT_TRUE(form->ApplyBtnClick());
    EXPECT_TRUE(settings->CurrentUser.SyntaxOpt.UseXHTML);
    EXPECT_TRUE(settings->CurrentUser.SyntaxOpt.Lowercase);
    // Turning XHTML off unlocks the lower-case box again.
    xhtml->click();
    EXPECT_TRUE(lower->isEnabled());
}

TEST_F(PrefFormTest, RightEdgeOffStoresZeroAndBothWrapSwitchesOff)
{
    // Set before open so the form loads them. Both wrap flags start true to show that switching
    // the edge off clears them.
    settings->CurrentUser.EditorOpt.RightEdge = 100;
    settings->CurrentUser.EditorOpt.BreakLine = true;
    settings->CurrentUser.EditorOpt.WrapOnLoad = true;
    auto form = open();
    auto *edge = control<QCheckBox>(form.get(), u"RightEdgeChk"_s);
    auto *breakLine = control<QCheckBox>(form.get(), u"BeakLineChk"_s);
    auto *wrap = control<QCheckBox>(form.get(), u"BreakFileChk"_s);
    EXPECT_TRUE(edge->isChecked());
    // A nonzero RightEdge, here 100, shows as a ticked box with the width in the spin box.
    EXPECT_EQ(control<QSpinBox>(form.get(), u"RightEdgeSzSpn"_s)->value(), 100);
    // With the edge off, both wrap boxes are disabled.
    edge->setChecked(false);
    EXPECT_FALSE(breakLine->isEnabled());
    EXPECT_FALSE(wrap->isEnabled());
    ASSERT_TRUE(form->ApplyBtnClick());
    // Off is stored as RightEdge 0, and both wrap flags are stored false even though they were
    // true before.
    EXPECT_EQ(settings->CurrentUser.EditorOpt.RightEdge, 0);
    EXPECT_FALSE(settings->CurrentUser.EditorOpt.BreakLine);
    EXPECT_FALSE(settings->CurrentUser.EditorOpt.WrapOnLoad);

    edge->setChecked(true);
    breakLine->setChecked(false);
    // Ticking wrap-on-load ticks break-line again, even right after it was unticked.
    wrap->setChecked(true);
    EXPECT_TRUE(breakLine->isChecked()) << "wrapping on load breaks lines too";
}

TEST_F(PrefFormTest, NewPasswordFromTheUserPageLogsIn)
{
    auto form = open();
    auto *pass = control<QLineEdit>(form.get(), u"CuPassEd"_s);
    auto *repeat = control<QLineEdit>(form.get(), u"CuPassEd2"_s);
    // Both fields mask their input and start empty.
    EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(repeat->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(pass->text().isEmpty());
    // A 26-character password. The check below shows that its first 20 characters alone fail, so
    // the whole password is stored.
    pass->setText(u"Geheim-Wort-1234567890-xyz"_s);
    repeat->setText(u"Geheim-Wort-1234567890-xyz"_s);
    ASSERT_TRUE(form->ApplyBtnClick());
    EXPECT_TRUE(pass->text().isEmpty()) << "the fields are emptied once taken";
    // LoginCheck reads the profile file itself, so this checks what was written for alice, the
    // current user.
    const PasswordCheck::LoginCheck check(profileFile(), true);
    EXPECT_TRUE(check.Verify(u"alice"_s, u"Geheim-Wort-1234567890-xyz"_s));
    EXPECT_FALSE(check.Verify(u"alice"_s, u"Geheim-Wort-12345678"_s));
}

TEST_F(PrefFormTest, SamplesFollowTheControlsAtOnce)
{
    auto form = open();
    auto *sample = control<SampleEdit>(form.get(), u"SampleEd"_s);
    auto *custom = control<SampleEdit>(form.get(), u"CustSampleEd"_s);
    EXPECT_EQ(sample->highlighterType(), 0);
    EXPECT_EQ(control<ColorBox>(form.get(), u"DefBgColorBox"_s)->currentIndex(), 0)
        << "a profile without colours shows the window's own";
    EXPECT_TRUE(sample->text().contains(u"Click&nbsp;here!"_s));

    // The samples take the control values at once, without Apply. The colour sample copies the
    // editor's font size as well.
    control<QSpinBox>(form.get(), u"DefFontSizeSpn"_s)->setValue(20);
    control<QCheckBox>(form.get(), u"RightEdgeChk"_s)->setChecked(true);
    control<QSpinBox>(form.get(), u"RightEdgeSzSpn"_s)->setValue(33);
    EXPECT_EQ(sample->sampleOptions().fontSize, 20);
    EXPECT_EQ(sample->sampleOptions().rightEdge, 33);
    EXPECT_EQ(custom->sampleOptions().fontSize, 20) << "the colour sample has the editor's look";

    // Choosing PERL gives the colour sample the highlighter that highlighterOf maps PERL to, and
    // fills AttrList with PERL's seven attributes.
    control<QListWidget>(form.get(), u"LangList"_s)->setCurrentRow(TEditorOpt::PERL);
    EXPECT_EQ(custom->highlighterType(), SampleEdit::highlighterOf(TEditorOpt::PERL));
    EXPECT_EQ(control<QListWidget>(form.get(), u"AttrList"_s)->count(), 7);
    control<QListWidget>(form.get(), u"AttrList"_s)->setCurrentRow(0);
    pick(control<QComboBox>(form.get(), u"BgColorBox"_s), 12);   // Yellow
    // The sample keeps its own tables: PERL's attribute 0 shows in tables[5][0] as Yellow
    // (0x00FFFF). The settings entry stays unchanged until Apply.
    EXPECT_EQ(custom->sampleOptions().tables[5][0].background, 0x00FFFFu);
    EXPECT_NE(settings->CurrentUser.EditorOpt.Languages[TEditorOpt::PERL].Elements[0].Background,
              0x00FFFF) << "only a sample until applied";
}

TEST_F(PrefFormTest, CustomColourComesFromTheChooser)
{
    auto form = open();
    auto *box = control<ColorBox>(form.get(), u"DefFgColorBox"_s);
    // The queued colour answers the chooser that choosing the custom position opens.
    asker.queueColor(0x123456);
    pick(box, ColorBox::CustomPosition);
    EXPECT_EQ(box->color(), 0x123456u);
    pick(box, 1);
    // Nothing is queued now, so the chooser is cancelled. The box returns to index 1 and that
    // entry's colour, 0, and the custom colour is not taken.
    pick(box, ColorBox::CustomPosition);   // the chooser is cancelled: the colour stays
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(box->color(), 0u);
}

TEST_F(PrefFormTest, FontListOffersFixedPitchFontsOnly)
{
    // A font unknown to the font database is kept as the chosen entry. The loop skips it because
    // the database cannot classify it.
    settings->CurrentUser.EditorOpt.fontname = u"No Such Mono"_s;
    auto form = open();
    auto *fonts = control<QComboBox>(form.get(), u"DefFontNameBox"_s);
    EXPECT_EQ(fonts->currentText(), u"No Such Mono"_s) << "the user's font stays chosen";
    for (int i = 0; i < fonts->count(); ++i) {
        const QString family = fonts->itemText(i);
        if (family == u"No Such Mono"_s)
            continue;
        // Every other entry is fixed pitch and not a symbol font.
        EXPECT_TRUE(QFontDatabase::isFixedPitch(family)) << family.toStdString();
        EXPECT_FALSE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol));
    }
}

TEST_F(PrefFormTest, NewUserFromTheAdministratorsPage)
{
    logIn(u"boss"_s);
    auto form = open();
    bool filled = false;
    // The new-user dialog runs modally and blocks click(). This zero-time timer fires inside its
    // event loop, fills the dialog and confirms it. If no dialog is up, filled stays false and the
    // ASSERT below fails instead of the test hanging.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TNewUserForm *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->NewAliasEd->setText(u"dave"_s);
        dialog->NewPass->PassEd->setText(u"dave-pw"_s);
        dialog->NewPass->RepeatEd->setText(u"dave-pw"_s);
        dialog->OkBtn->click();
        filled = true;
    });
    control<QPushButton>(form.get(), u"NewUserBtn"_s)->click();
    ASSERT_TRUE(filled);
    // The new user's password is written to the profile file straight from the dialog, without
    // Apply.
    EXPECT_TRUE(PasswordCheck::LoginCheck(profileFile(), true).Verify(u"dave"_s, u"dave-pw"_s));
}

TEST_F(PrefFormTest, TickingACollectionRebuildsThePaletteOnApply)
{
    auto form = open();
    auto *list = control<QListWidget>(form.get(), u"PackChkBox"_s);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(control<QLineEdit>(form.get(), u"PackFileNameEd"_s)->text(), m_packages + u"tools.kpk"_s);
    EXPECT_EQ(control<QPlainTextEdit>(form.get(), u"PackDescrMemo"_s)->toPlainText(), u"Small tools"_s);
    EXPECT_FALSE(control<QPushButton>(form.get(), u"NewPkBtn"_s)->isEnabled())
        << "no collection editor known";
    // Unticking marks the collection list as changed.
    list->item(0)->setCheckState(Qt::Unchecked);
    ASSERT_TRUE(form->ApplyBtnClick());
    // The first Apply rebuilds the palette (true); the second, with nothing changed, sends false
    // because the mark was cleared.
    EXPECT_EQ(applied, QList<bool>{true});
    ASSERT_TRUE(form->ApplyBtnClick());
    EXPECT_EQ(applied, (QList<bool>{true, false})) << "the mark is cleared";
}

TEST_F(PrefFormTest, ButtonsPageModifiesAComponent)
{
    auto form = open();
    auto *comps = control<QListWidget>(form.get(), u"CompsList"_s);
    // tools.kpk holds three components. The first is selected on opening and fills the fields.
    ASSERT_EQ(comps->count(), 3);
    EXPECT_EQ(control<QLineEdit>(form.get(), u"ShortNameEd"_s)->text(), u"Bold"_s);
    EXPECT_EQ(control<HotKeyEdit>(form.get(), u"HotKeyEd"_s)->text(), u"Ctrl+B"_s);
    EXPECT_EQ(control<QPlainTextEdit>(form.get(), u"MacroMemo"_s)->toPlainText(),
              u"print \"<B>\"\nprint \"</B>\""_s);
    // Row 1 is a separator, so Modify is disabled.
    comps->setCurrentRow(1);
    EXPECT_FALSE(control<QPushButton>(form.get(), u"CompModBtn"_s)->isEnabled())
        << "a separator has nothing to edit";
    comps->setCurrentRow(2);
    control<QLineEdit>(form.get(), u"LongNameEd"_s)->setText(u"A horizontal rule"_s);
    // Modify writes straight into the collection file before any Apply. Row 2 (counting from 0) is
    // the section Comp3 (counting from 1).
    control<QPushButton>(form.get(), u"CompModBtn"_s)->click();
    EXPECT_EQ(IniFile(m_packages + u"tools.kpk"_s).readString(u"Comp3"_s, u"LongName"_s),
              u"A horizontal rule"_s);
    ASSERT_TRUE(form->ApplyBtnClick());
    // The Apply that follows rebuilds the palette.
    EXPECT_EQ(applied, QList<bool>{true});
}

// The preferences in a Russian run; English again for the next test.
class PrefFormInRussian : public PrefFormTest
{
protected:
    // Puts the language back to English so later tests run in English whatever this one did.
    void TearDown() override
    {
        TestSupport::useLanguage(UiLanguage::English);
        PrefFormTest::TearDown();
    }
};

// The shipped collections' texts show in the run's language on the "Buttons" page; a text left
// as shown stays in the file as shipped when another field of the component is modified.
TEST_F(PrefFormInRussian, ButtonsPageShowsShippedTextsTranslatedAndKeepsThemStored)
{
    // Replaces the fixture's collections with the shipped ones from the tree named by
    // WEBORIA_SOURCE_DIR. Each file is removed first because QFile::copy does not overwrite, and
    // made writable so Modify can write to it.
    const QDir shipped(qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/packages"_s);
    for (const QString &name : shipped.entryList(QDir::Files)) {
        QFile::remove(m_packages + name);
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), m_packages + name));
        QFile::setPermissions(m_packages + name, QFile::ReadOwner | QFile::WriteOwner);
    }
    // The language is switched before open, so the form is built in Russian.
    TestSupport::useLanguage(UiLanguage::Russian);
    auto form = open();
    auto *packs = control<QListWidget>(form.get(), u"PackListBox"_s);
    ASSERT_EQ(packs->count(), 3);
    // The collection name is translated in both lists.
    EXPECT_EQ(packs->item(1)->text(), u"Символы"_s);
    EXPECT_EQ(control<QListWidget>(form.get(), u"PackChkBox"_s)->item(1)->text(), u"Символы"_s);
    packs->setCurrentRow(1);
    auto *comps = control<QListWidget>(form.get(), u"CompsList"_s);
    ASSERT_GT(comps->count(), 1);
    EXPECT_EQ(comps->item(1)->text(), u"Знак «&меньше»"_s);
    comps->setCurrentRow(0);
    EXPECT_EQ(control<QLineEdit>(form.get(), u"ShortNameEd"_s)->text(), u"&Неразрывный пробел"_s);
    control<QLineEdit>(form.get(), u"LongNameEd"_s)->setText(u"Мой пробел"_s);
    control<QPushButton>(form.get(), u"CompModBtn"_s)->click();
    const IniFile chars(m_packages + u"chars.kpk"_s);
    // The short name that was left as shown stays in the file as shipped, in English. Only the
    // edited long name is stored as typed.
    EXPECT_EQ(chars.readString(u"Comp1"_s, u"ShortName"_s), u"&Non-breaking space"_s);
    EXPECT_EQ(chars.readString(u"Comp1"_s, u"LongName"_s), u"Мой пробел"_s);
}

TEST_F(PrefFormTest, RunPreferencesKeepsOneDialogPerParent)
{
    QWidget parent;
    // One context serves both runs, so both runs feed the same applied list.
    const PreferencesContext context{*settings, asker, [this](bool p) { applied.append(p); },
                                     m_packages};
    // The first run edits a box and cancels. RunPreferences then returns false.
    QTimer::singleShot(0, [] {
        auto *form = qobject_cast<TPrefForm *>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        form->findChild<QCheckBox *>(u"ShowStatusChk"_s)->setChecked(false);
        form->CancelBtn->click();
    });
    EXPECT_FALSE(RunPreferences(context, &parent));
    bool stillUnchecked = false;
    // The second run finds the box still unticked, so the same dialog is reused with its cancelled
    // edit. OK then returns true and applies the edit.
    QTimer::singleShot(0, [&] {
        auto *form = qobject_cast<TPrefForm *>(QApplication::activeModalWidget());
        ASSERT_TRUE(form);
        stillUnchecked = !form->findChild<QCheckBox *>(u"ShowStatusChk"_s)->isChecked();
        form->OkBtn->click();
    });
    EXPECT_TRUE(RunPreferences(context, &parent));
    EXPECT_TRUE(stillUnchecked);
    EXPECT_FALSE(settings->CurrentUser.MainWindowOpt.ShowStatusBar);
    // Two runs leave a single TPrefForm under the parent.
    EXPECT_EQ(parent.findChildren<TPrefForm *>().size(), 1);
}

// Every page as the user meets it: shown, laid out, nothing of it cut away. With
// WEBORIA_PREFS_SHOTS set to a folder, each page is saved there as a picture to look at.
TEST_F(PrefFormTest, EveryPageShowsItsControls)
{
    logIn(u"boss"_s);
    auto form = open();
    form->show();
    const QString shots = qEnvironmentVariable("WEBORIA_PREFS_SHOTS");
    for (int position = 0; position < 13; ++position) {
        form->showPage(position);
        // processEvents lets the page be laid out and shown before it is checked.
        QApplication::processEvents();
        QWidget *page = form->PropBook->currentWidget();
        ASSERT_TRUE(page->isVisible());
        // More than two child widgets, so the page has more than its frame.
        EXPECT_GT(page->findChildren<QWidget *>().size(), 2) << position;
        // Names are zero-padded to two digits, page00 to page12.
        if (!shots.isEmpty())
            form->grab().save(shots + u"/page%1.png"_s.arg(position, 2, 10, QChar(u'0')));
    }
}

TEST_F(PrefFormTest, MainWindowCommandAppliesToTheWindowAtOnce)
{
    TMainForm main(asker);
    QAction *command = main.action(u"Preferences1"_s);
    ASSERT_TRUE(command);
    // ConnectPreferences hooks the Preferences1 command to the dialog, and the command is enabled
    // afterwards.
    ConnectPreferences(main);
    EXPECT_TRUE(command->isEnabled());

    // Start-up windows (welcome) are closed; the preferences are edited once and confirmed.
    bool edited = false;
    // Every 20 ms the timer handles whatever modal window is up. The first preferences form is
    // edited and confirmed once; any other modal window is closed so start-up does not block.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *form = qobject_cast<TPrefForm *>(modal);
        if (form && !edited) {
            edited = true;
            form->findChild<QCheckBox *>(u"ShowStatusChk"_s)->setChecked(false);
            form->findChild<QSpinBox *>(u"DefFontSizeSpn"_s)->setValue(17);
            form->OkBtn->click();
        } else if (modal) {
            modal->close();
        }
    });
    watcher.start(20);
    QSignalSpy started(&main, &TMainForm::startupFinished);
    main.show();
    // Waits up to ten seconds for start-up to finish before triggering, so the start-up windows
    // are gone by then.
    ASSERT_TRUE(started.wait(10000));
    ASSERT_TRUE(main.statusBar()->isVisible());

    // trigger runs the dialog modally and returns after the watcher presses OK.
    command->trigger();
    EXPECT_TRUE(edited);
    EXPECT_FALSE(main.CurrentUser().MainWindowOpt.ShowStatusBar);
    EXPECT_FALSE(main.statusBar()->isVisible());
    // The new font size reaches the open pages at once, and the status bar is hidden at once.
    EXPECT_EQ(main.pageOptions().fontSize, 17) << "the open pages take the new look";
    main.close();
    QApplication::processEvents();
}

// Every page of the preferences, the administrator's included, in one language.
class PrefFormLanguage : public PrefFormTest, public testing::WithParamInterface<UiLanguage>
{
protected:
    // Puts the language back to English so later tests run in English whatever this one did.
    void TearDown() override
    {
        TestSupport::useLanguage(UiLanguage::English);
        PrefFormTest::TearDown();
    }
};

TEST_P(PrefFormLanguage, ShowsNoTextOfTheOtherLanguage)
{
    // The language is switched first, then the owner logs in, so the administrator's page is
    // checked as well.
    TestSupport::useLanguage(GetParam());
    logIn(settings->Owner.Alias);
    const auto form = open();
    // Browser names, the language choice itself, the user's own data and charset names.
    const QStringList allowed = {u"Netscape"_s, u"English"_s, u"Русский"_s, u"Content"_s, u"type"_s,
                                 u"XHTML"_s, u"DOCTYPE"_s, u"META"_s, u"Keywords"_s, u"Description"_s,
                                 u"Charset"_s, u"JavaScript"_s, u"Script"_s, u"Perl"_s, u"Java"_s,
                                 u"Pascal"_s, u"socks"_s, u"Courier"_s, u"New"_s, u"Linux"_s, u"macOS"_s,
                                 u"Windows"_s, u"DejaVu"_s, u"Sans"_s, u"Mono"_s, u"Monospace"_s,
                                 u"VBScript"_s,
                                 // file extensions, and the test's own collection and its items
                                 u"htm"_s, u"html"_s, u"shtml"_s, u"Tools"_s, u"Bold"_s, u"Rule"_s};
    // foreignTexts lists the form's texts in the other language that are not in allowed; none are
    // expected.
    EXPECT_EQ(TestSupport::foreignTexts(*form, GetParam(), allowed), QStringList());
}

// The built-in file types are listed by their names in the run's language; a name the user
// gave stays as given.
TEST_F(PrefFormInRussian, FilesPageNamesBuiltInTypesInTheRunsLanguage)
{
    TestSupport::useLanguage(UiLanguage::Russian);
    logIn(settings->Owner.Alias);
    // A user-given name for type 2, set before open so the page lists it.
    settings->Owner.FileTypes.Types[2].Name = u"My scripts"_s;
    const auto form = open();
    auto *types = control<QListWidget>(form.get(), u"FileTypesList"_s);
    ASSERT_GT(types->count(), 2);
    // The built-in type keeps no stored name of its own and is shown under its translated name.
    EXPECT_EQ(types->item(1)->text(), u"Таблица стилей"_s);
    EXPECT_EQ(types->item(2)->text(), u"My scripts"_s);
}

// The administrator's "new user" dialog and its refusal of a nameless user.
TEST_P(PrefFormLanguage, NewUserDialogShowsNoTextOfTheOtherLanguage)
{
    TestSupport::useLanguage(GetParam());
    logIn(settings->Owner.Alias);
    TNewUserForm dialog(*settings, asker);
    EXPECT_EQ(TestSupport::foreignTexts(dialog, GetParam()), QStringList());
    // An empty alias is refused with exactly one message, and that message is checked for foreign
    // texts too.
    dialog.OkBtn->click();   // no name given
    ASSERT_EQ(asker.texts().size(), 1);
    EXPECT_EQ(TestSupport::foreignTexts(*TestSupport::messageBox(asker.texts().first()), GetParam()), QStringList());
}

// Gives each instance the suffix Russian or English.
INSTANTIATE_TEST_SUITE_P(Languages, PrefFormLanguage, testing::Values(UiLanguage::English, UiLanguage::Russian),
                         [](const auto &info) { return info.param == UiLanguage::Russian ? "Russian" : "English"; });
