// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/AppSetupInfo.h"
#include "passwords/Records.h"
#include "passwords/ui/MainForm.h"
#include "passwords/ui/RecordListView.h"
#include "platform/Registry.h"
#include "platform/ScriptedAsker.h"
#include "platform/ui/LanguageFile.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QStyle>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace TestSupport;
using namespace Keyfold;

namespace {

// Each test gets a fresh folder; SetUp loads a store from a file that does not exist yet, so it
// starts empty, and the window is built only by open(), after a test has set its options and
// records.
class MainFormTest : public ::testing::Test
{
protected:
    QString dir = freshDir(u"mainform"_s);
    QString file = dir + u"owner.dat"_s;
    Registry hive{dir + u"user.ini"_s};
    ScriptedAsker asker;
    TAppSetupInfo options;
    std::unique_ptr<TRecords> store;
    std::unique_ptr<TMainForm> form;

    void SetUp() override { store = openStore(file); }
    void TearDown() override
    {
        // A close may ask up to two questions; No then Yes are queued so each has an answer, taken
        // in order.
        if (form && form->isVisible()) {
            asker.queueAnswer(AskAnswer::No);
            asker.queueAnswer(AskAnswer::Yes);
            form->close();
        }
    }

    // Also used to reread a saved file; a failed load is reported, but the store is returned all
    // the same.
    static std::unique_ptr<TRecords> openStore(const QString &path)
    {
        auto records = std::make_unique<TRecords>(path, LegacyDataFile::DataFileKeys(PasswordCheck::DefaultLoginKeys),
                                                  SealedFile::KdfParams::fastest());
        EXPECT_TRUE(records->LoadRecords(u"pw"_s).ok());
        return records;
    }

    void addRecords(const RecordList &records)
    {
        // Records are added in order, so list row i holds records[i].
        for (const TitledRecord &r : records) {
            ASSERT_TRUE(store->NewRecord(r.Title, r.Record.Login, r.Record.Password, r.Record.URL,
                                         r.Record.Email, r.Record.Person, r.Record.Comments).ok());
        }
    }

    void open()
    {
        form = std::make_unique<TMainForm>(*store, options, asker, hive);
        form->show();
    }

    template <typename T>
    T *child(const QString &name) const
    {
        // A missing widget is reported by name, and the caller still gets null.
        T *widget = form->findChild<T *>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QLineEdit *edit(const QString &name) const { return child<QLineEdit>(name); }
    void click(const QString &name) const { child<QAbstractButton>(name)->click(); }
    RecordListView *list() const { return child<RecordListView>(u"List"_s); }
};

// All programs share one language file: the password manager's windows must not pick up
// the workshop's sections (its main window used to take the workshop's caption).
TEST_F(MainFormTest, SharedLanguageFileLeavesTheWindowsOwnTexts)
{
    open();
    const QString title = form->windowTitle();
    const QString languageFile = qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/Russian.loc"_s;
    // The caption is read before the language file is applied and must not change.
    ApplyLanguageFile(form.get(), languageFile);
    EXPECT_EQ(form->windowTitle(), title);
    EXPECT_NE(form->objectName(), u"MainForm"_s);
}

// Each Add appends a record whose title and password are a dash and selects it with the focus on
// the title; the store then reports a change.
TEST_F(MainFormTest, AddAppendsADashRecordSelectedAndReadyForItsTitle)
{
    open();
    click(u"AddBtn"_s);
    click(u"AddBtn"_s);
    ASSERT_EQ(store->count(), 2);
    EXPECT_TRUE(store->Changed());
    EXPECT_EQ(list()->rowCount(), 2);
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(list()->cellText(1, 0), u"-"_s);
    EXPECT_EQ(edit(u"TitleEd"_s)->text(), u"-"_s);
    EXPECT_EQ(edit(u"PassEd"_s)->text(), u"-"_s);
    EXPECT_EQ(form->focusWidget(), edit(u"TitleEd"_s));
    // The menu entry does the same.
    child<QAction>(u"Addnew1"_s)->trigger();
    EXPECT_EQ(store->count(), 3);
    EXPECT_EQ(list()->currentRow(), 2);
}

TEST_F(MainFormTest, ModifyAppliesTheFieldsToTheSelectedRecord)
{
    addRecords({{u"one"_s, {u"a"_s, u"b"_s, {}, {}, {}, {}}}, {u"two"_s, {u"c"_s, u"d"_s, {}, {}, {}, {}}}});
    open();
    list()->selectRow(1);
    EXPECT_EQ(edit(u"TitleEd"_s)->text(), u"two"_s);
    edit(u"TitleEd"_s)->setText(u"Mail"_s);
    edit(u"LoginEd"_s)->setText(u"bob"_s);
    // The password holds a control character and a non-ASCII one, and both must be stored
    // unchanged.
    edit(u"PassEd"_s)->setText(u"p\x7F¶"_s);
    edit(u"URLEd"_s)->setText(u"https://mail.example/"_s);
    edit(u"EmailEd"_s)->setText(u"bob@mail.example"_s);
    edit(u"PersEd"_s)->setText(u"Bob"_s);
    // The notes are entered with a bare line feed and stored with CR LF, as the expected record
    // shows.
    child<QPlainTextEdit>(u"CommEd"_s)->setPlainText(u"first\nsecond"_s);
    click(u"ModifyBtn"_s);

    EXPECT_TRUE(asker.shown.isEmpty());
    EXPECT_EQ(store->title(1), u"Mail"_s);
    EXPECT_EQ(store->GetRecord(1), (TPassRecord{u"bob"_s, u"p\x7F¶"_s, u"https://mail.example/"_s,
                                                u"bob@mail.example"_s, u"Bob"_s, u"first\r\nsecond"_s}));
    EXPECT_EQ(store->title(0), u"one"_s);
    // The list shows title, log-in, URL, e-mail and notes in columns 0 to 4, with the notes on one
    // line and the break turned into a space.
    const QStringList row{list()->cellText(1, 0), list()->cellText(1, 1), list()->cellText(1, 2),
                          list()->cellText(1, 3), list()->cellText(1, 4)};
    EXPECT_EQ(row, (QStringList{u"Mail"_s, u"bob"_s, u"https://mail.example/"_s, u"bob@mail.example"_s,
                                u"first second"_s}));

    // An empty log-in is refused with a message, and the stored record keeps bob.
    edit(u"LoginEd"_s)->clear();
    click(u"ModifyBtn"_s);
    EXPECT_EQ(asker.texts(), QStringList{u"Data for new record is uncomplete!"_s});
    EXPECT_EQ(store->GetRecord(1).Login, u"bob"_s);
}

TEST_F(MainFormTest, DeleteRemovesTheSelectedRecordAfterConfirmation)
{
    addRecords({{u"-"_s, {u"a"_s, u"-"_s, {}, {}, {}, {}}},
                {u"-"_s, {u"b"_s, u"-"_s, {}, {}, {}, {}}},
                {u"-"_s, {u"c"_s, u"-"_s, {}, {}, {}, {}}}});
    open();
    // With no selection the click shows one message and deletes nothing.
    click(u"DeleteBtn"_s);   // nothing selected: nothing deleted
    EXPECT_EQ(store->count(), 3);
    EXPECT_EQ(asker.shown.size(), 1);

    list()->selectRow(1);
    asker.queueAnswer(AskAnswer::No);
    click(u"DeleteBtn"_s);
    EXPECT_EQ(store->count(), 3);
    EXPECT_EQ(asker.shown.last().text, u"Delete the record \"-\"?"_s);
    EXPECT_EQ(asker.shown.last().icon, AskIcon::Warning);

    // Answered Yes through the menu entry, the middle record goes and the others keep their order.
    asker.queueAnswer(AskAnswer::Yes);
    child<QAction>(u"Delete1"_s)->trigger();
    ASSERT_EQ(store->count(), 2);
    EXPECT_EQ(store->GetRecord(0).Login, u"a"_s);
    EXPECT_EQ(store->GetRecord(1).Login, u"c"_s);
    EXPECT_EQ(list()->rowCount(), 2);
    EXPECT_TRUE(store->Changed());
}

TEST_F(MainFormTest, FindFirstAndNextSelectTheMatchingRecords)
{
    addRecords({{u"Bank"_s, {u"anna"_s, u"x"_s, {}, {}, {}, {}}},
                {u"Mail"_s, {u"bob"_s, u"x"_s, {}, {}, {}, u"bank notes"_s}},
                {u"Online BANKING"_s, {u"carl"_s, u"x"_s, {}, {}, {}, {}}}});
    open();
    child<QAction>(u"Find1"_s)->trigger();
    auto *find = form->findChild<QWidget *>(u"KeyfoldFindForm"_s);
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isVisible());
    find->findChild<QLineEdit *>(u"FindEd"_s)->setText(u"bank"_s);
    const auto press = [find](const QString &name) { find->findChild<QPushButton *>(name)->click(); };

    // The search ignores case: "bank" matches Bank in row 0 and Online BANKING in row 2, while row
    // 1 has it only in its notes.
    press(u"FindFirstBtn"_s);
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(edit(u"LoginEd"_s)->text(), u"anna"_s);
    press(u"FindNextBtn"_s);
    EXPECT_EQ(list()->currentRow(), 2);
    press(u"FindNextBtn"_s);   // no further match: the last one stays selected
    EXPECT_EQ(list()->currentRow(), 2);
    EXPECT_EQ(edit(u"LoginEd"_s)->text(), u"carl"_s);

    // With the notes searched too, Find first lands on row 0 and Find next on row 1.
    find->findChild<QCheckBox *>(u"NotesChk"_s)->setChecked(true);
    press(u"FindFirstBtn"_s);
    press(u"FindNextBtn"_s);
    EXPECT_EQ(list()->currentRow(), 1);
}

TEST_F(MainFormTest, ViewStylesSwitchTheListAndAreStoredAtExit)
{
    // Style 2 is the list, 1 the icons and 0 the table; closing stores the last style chosen.
    options.viewstyle = 2;
    open();
    EXPECT_EQ(list()->viewStyle(), 2);
    EXPECT_TRUE(child<QAction>(u"Aslist1"_s)->isChecked());

    struct Step { const char *action; int style; };
    for (const Step &step : {Step{"Asicons1", 1}, Step{"Astable1", 0}, Step{"Asicons1", 1}}) {
        child<QAction>(QString::fromLatin1(step.action))->trigger();
        EXPECT_EQ(list()->viewStyle(), step.style);
        EXPECT_TRUE(child<QAction>(QString::fromLatin1(step.action))->isChecked());
        // The stack shows the view that belongs to the chosen style.
        EXPECT_EQ(list()->currentWidget(), static_cast<QWidget *>(list()->activeView()));
    }
    ASSERT_TRUE(form->close());
    TAppSetupInfo reread;
    reread.LoadOptions(hive);
    EXPECT_EQ(reread.viewstyle, 1);
}

TEST_F(MainFormTest, UnknownStoredViewStyleKeepsTheTable)
{
    // An unknown stored style such as 9 shows the table and is stored back as 0.
    options.viewstyle = 9;
    open();
    EXPECT_EQ(list()->viewStyle(), 0);
    EXPECT_TRUE(child<QAction>(u"Astable1"_s)->isChecked());
    ASSERT_TRUE(form->close());
    TAppSetupInfo reread;
    reread.LoadOptions(hive);
    EXPECT_EQ(reread.viewstyle, 0);
}

// One exit case: changed adds a record first, confirm is the confirmsave option, answer is queued
// for the save question, closes is what close() returns, and saved is whether the file exists
// afterwards.
struct ExitCase
{
    const char *name;
    bool changed;
    bool confirm;
    std::optional<AskAnswer> answer;   // nothing: no question expected
    bool closes;
    bool saved;
};

class MainFormExitTest : public MainFormTest, public ::testing::WithParamInterface<ExitCase>
{
};

// Only a changed store with confirmation on asks; Cancel keeps the window open and saves nothing,
// and an unchanged store writes no file even with confirmation on.
TEST_P(MainFormExitTest, ClosingSavesAsTheUserChose)
{
    const ExitCase &c = GetParam();
    options.confirmsave = c.confirm;
    open();
    if (c.changed)
        click(u"AddBtn"_s);
    if (c.answer)
        asker.queueAnswer(*c.answer);
    EXPECT_EQ(form->close(), c.closes);
    EXPECT_EQ(asker.texts(), c.answer ? QStringList{u"Save data before exit?"_s} : QStringList());
    if (c.answer) {
        EXPECT_EQ(asker.shown.first().buttons, AskButtons::YesNoCancel);
    }
    EXPECT_EQ(QFile::exists(file), c.saved);
    if (c.saved) {
        // The saved file reopens with the same password and holds the one added record.
        EXPECT_EQ(openStore(file)->count(), 1);
    }
    // The options are stored when the window closes, and only then.
    ASSERT_EQ(hive.openKeyReadOnly(TAppSetupInfo::KeyfoldKey), c.closes);
    if (c.closes) {
        EXPECT_FALSE(hive.readString(u"Path"_s, QString()).isEmpty());
    }
}

// Each case is named by its name field in the test output.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainFormExitTest,
    ::testing::Values(ExitCase{"AskedYes", true, true, AskAnswer::Yes, true, true},
                      ExitCase{"AskedNo", true, true, AskAnswer::No, true, false},
                      ExitCase{"AskedCancel", true, true, AskAnswer::Cancel, false, false},
                      ExitCase{"NotAsked", true, false, std::nullopt, true, true},
                      ExitCase{"Unchanged", false, true, std::nullopt, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MainFormTest, FailedSaveIsReportedAndTheWindowStaysOpen)
{
    // The folder does not exist, so the save at close fails; with confirmsave off, no save
    // question comes first.
    store = openStore(dir + u"no-such-folder/owner.dat"_s);
    options.confirmsave = false;
    open();
    click(u"AddBtn"_s);
    // The No answers the question in the failure message, so the window stays open with its
    // changes.
    asker.queueAnswer(AskAnswer::No);
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(store->Changed());
    EXPECT_EQ(store->count(), 1);
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_TRUE(asker.shown.first().text.contains(u"no-such-folder"_s));
    EXPECT_TRUE(asker.shown.first().text.contains(u"Close without saving the changes?"_s));

    // Answering Yes to the same question closes the window without saving.
    asker.queueAnswer(AskAnswer::Yes);
    EXPECT_TRUE(form->close());
}

TEST_F(MainFormTest, FieldsChangedButNotAppliedAreOfferedAtExit)
{
    struct Case
    {
        const char *name;
        QString login;
        AskAnswer answer;
        bool closes;
        QString stored;
    };
    // The "apply fails" case uses an empty log-in, so applying is refused and the window stays
    // open.
    const QList<Case> cases{
        {"apply", u"new"_s, AskAnswer::Yes, true, u"new"_s},
        {"discard", u"new"_s, AskAnswer::No, true, u"old"_s},
        {"stay", u"new"_s, AskAnswer::Cancel, false, u"old"_s},
        {"apply fails", QString(), AskAnswer::Yes, false, u"old"_s},
    };
    for (const Case &c : cases) {
        // Each case has its own file, saved once with the log-in old; the log-in field is then
        // changed but not applied before the close.
        store = openStore(dir + QString::fromLatin1(c.name) + u".dat"_s);
        addRecords({{u"t"_s, {u"old"_s, u"p"_s, {}, {}, {}, {}}}});
        ASSERT_TRUE(store->SaveRecords().ok());
        asker.shown.clear();
        open();
        list()->selectRow(0);
        edit(u"LoginEd"_s)->setText(c.login);
        asker.queueAnswer(c.answer);
        // Applying changes the store, so a second question, whether to save, follows and is
        // answered Yes.
        if (c.closes && c.answer == AskAnswer::Yes)
            asker.queueAnswer(AskAnswer::Yes);   // "Save data before exit?"
        EXPECT_EQ(form->close(), c.closes) << c.name;
        ASSERT_FALSE(asker.shown.isEmpty());
        EXPECT_EQ(asker.shown.first().text,
                  u"The fields of the record \"t\" were changed but not applied. Apply them before exit?"_s);
        EXPECT_EQ(store->GetRecord(0).Login, c.stored) << c.name;
        // Reopening the file shows what was written: the new log-in only when it was applied and
        // the window closed.
        EXPECT_EQ(openStore(store->DataFile())->GetRecord(0).Login, c.closes ? c.stored : u"old"_s) << c.name;
        if (!c.closes) {
            // Putting the old log-in back leaves nothing unapplied, so this close needs no answer
            // before the next case opens its own window.
            edit(u"LoginEd"_s)->setText(u"old"_s);
            ASSERT_TRUE(form->close());
        }
    }
}

TEST_F(MainFormTest, PasswordIsMaskedUntilShown)
{
    addRecords({{u"t"_s, {u"l"_s, u"secret"_s, {}, {}, {}, {}}}});
    open();
    list()->selectRow(0);
    QLineEdit *pass = edit(u"PassEd"_s);
    EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
    // While masked, the field shows the style's password character once for each of the 6 letters
    // of secret.
    EXPECT_EQ(pass->displayText(), QString(6, QChar(char16_t(pass->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter)))));
    click(u"ShowPassChk"_s);
    EXPECT_EQ(pass->displayText(), u"secret"_s);
    click(u"ShowPassChk"_s);
    EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
}

TEST_F(MainFormTest, MakeFillsThePasswordFieldOnlyWithTheConfiguredAlphabet)
{
    options.passlength = 25;
    options.passupcase = false;
    options.passdigits = false;
    options.passspecial = true;
    addRecords({{u"t"_s, {u"l"_s, u"old"_s, {}, {}, {}, {}}}});
    ASSERT_TRUE(store->SaveRecords().ok());
    open();
    list()->selectRow(0);
    click(u"PassGenBtn"_s);
    const QString made = edit(u"PassEd"_s)->text();
    EXPECT_EQ(made.size(), 25);
    // Each character is a lower-case letter or a printable ASCII symbol other than space: no
    // capitals and no digits, as configured.
    for (const QChar ch : made)
        EXPECT_TRUE((ch >= u'a' && ch <= u'z') || (ch > u' ' && ch <= u'~' && !ch.isLetterOrNumber()))
            << int(ch.unicode());
    // With letters and symbols both allowed, at least one symbol must appear among the 25
    // characters.
    EXPECT_TRUE(std::any_of(made.begin(), made.end(), [](QChar ch) { return !ch.isLetter(); }))
        << "at least one symbol";
    // Generated, not yet applied.
    EXPECT_EQ(store->GetRecord(0).Password, u"old"_s);
    EXPECT_FALSE(store->Changed());
}

TEST_F(MainFormTest, PreferencesChangeTheGeneratorOnlyWithOk)
{
    open();
    struct Case { const char *button; int expectedLength; };
    for (const Case &c : {Case{"CancelBtn", 20}, Case{"OkBtn", 25}}) {
        // The callback runs once the event loop turns, which is inside the preferences dialog
        // opened by the trigger below; trigger returns only after a button has closed it, so c is
        // still alive.
        QTimer::singleShot(0, [&c] {
            QWidget *pref = QApplication::activeModalWidget();
            ASSERT_NE(pref, nullptr);
            ASSERT_EQ(pref->objectName(), u"KeyfoldPrefForm"_s);
            // Filled from the options each time it is shown.
            EXPECT_EQ(pref->findChild<QSpinBox *>(u"PassLenSpn"_s)->value(), 20);
            pref->findChild<QSpinBox *>(u"PassLenSpn"_s)->setValue(25);
            // The strength follows the controls: 25 of 94 characters, then without A-Z.
            auto *strength = pref->findChild<QLabel *>(u"StrengthLbl"_s);
            // 25 characters from 94 give 25 × log2 94 ≈ 163.9 bits, shown as 163; without the 26
            // capitals 68 remain, and 25 × log2 68 ≈ 152.2, shown as 152.
            EXPECT_EQ(strength->text(), u"25 characters, strength 163 bits"_s);
            pref->findChild<QCheckBox *>(u"UpCaseChk"_s)->setChecked(false);
            EXPECT_EQ(strength->text(), u"25 characters, strength 152 bits"_s);
            pref->findChild<QCheckBox *>(u"AutoApplyChk"_s)->setChecked(true);
            pref->findChild<QPushButton *>(QString::fromLatin1(c.button))->click();
        });
        child<QAction>(u"Preferences1"_s)->trigger();
        // Cancel leaves the options as they were, so the next showing starts again at 20; Ok keeps
        // the length, the dropped capitals and auto-apply.
        EXPECT_EQ(options.autosave, c.expectedLength == 25) << c.button;
        click(u"PassGenBtn"_s);
        const QString made = edit(u"PassEd"_s)->text();
        EXPECT_EQ(made.size(), c.expectedLength) << c.button;
        if (c.expectedLength == 25) {
            EXPECT_EQ(made, made.toLower());
        }
    }
}

TEST_F(MainFormTest, AutoApplyAppliesAChangedFieldWhenLeavingIt)
{
    addRecords({{u"t"_s, {u"l"_s, u"p"_s, {}, {}, {}, {}}}});
    ASSERT_TRUE(store->SaveRecords().ok());
    for (const bool autoApply : {false, true}) {
        options.autosave = autoApply;
        open();
        list()->selectRow(0);
        edit(u"LoginEd"_s)->setText(u"changed"_s);
        // The focus-out event is sent straight to the field, so no real focus change is needed.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit(u"LoginEd"_s), &leave);
        EXPECT_EQ(store->GetRecord(0).Login, autoApply ? u"changed"_s : u"l"_s) << autoApply;
        asker.queueAnswer(AskAnswer::No);   // not applied: offered at exit, or the save question
        ASSERT_TRUE(form->close());
    }
    // Neither round may have tried to apply an incomplete record.
    EXPECT_TRUE(asker.texts().filter(u"uncomplete"_s).isEmpty());
}

TEST_F(MainFormTest, LoadReplacesTheNotesWithTheTextOfAFile)
{
    addRecords({{u"t"_s, {u"l"_s, u"p"_s, {}, {}, {}, u"old"_s}}});
    const QString notes = dir + u"notes.txt"_s;
    // The file mixes CR LF and LF line ends and has a Cyrillic line.
    writeAll(notes, "first line\r\nвторая\nthird");
    open();
    list()->selectRow(0);
    asker.queueFile(notes);
    click(u"LoadCommBtn"_s);
    // The editor shows bare line feeds; after Modify the stored notes use CR LF throughout.
    EXPECT_EQ(child<QPlainTextEdit>(u"CommEd"_s)->toPlainText(), u"first line\nвторая\nthird"_s);
    click(u"ModifyBtn"_s);
    EXPECT_EQ(store->GetRecord(0).Comments, u"first line\r\nвторая\r\nthird"_s);
}

} // namespace
