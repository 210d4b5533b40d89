// SPDX-License-Identifier: GPL-3.0-or-later
// The password manager shows one language, English or Russian, in every window it opens
// without a network and in its messages.
#include "passwords/AppSetupInfo.h"
#include "passwords/LegacyDataFile.h"
#include "passwords/PasswordGenerator.h"
#include "passwords/Records.h"
#include "passwords/ui/FindForm.h"
#include "passwords/ui/FirstPassForm.h"
#include "passwords/ui/MainForm.h"
#include "passwords/ui/PrefForm.h"
#include "platform/Registry.h"
#include "platform/ScriptedAsker.h"
#include "tests/support/LanguageWalk.h"
#include "tests/support/TestSupport.h"
#include "workshop/settings/PasswordCheck.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace TestSupport;
using namespace Keyfold;

namespace {

// The product, and the name and log-in of the test's record (user data).
const QStringList Names = {u"Tarvo"_s, u"owner"_s, u"site"_s};

// Each run opens one window in one language; the store holds a single record, titled site with the
// log-in owner, and those texts are passed through as Names.
class KeyfoldLanguageTest : public LanguageWalk<>
{
protected:
    void SetUp() override
    {
        LanguageWalk::SetUp();
        store = std::make_unique<TRecords>(dir + u"owner.dat"_s,
                                           LegacyDataFile::DataFileKeys(PasswordCheck::DefaultLoginKeys),
                                           SealedFile::KdfParams::fastest());
        // The file does not exist yet, so this load starts an empty store; the record added next
        // gives the Messages case a row to select.
        ASSERT_TRUE(store->LoadRecords(u"pw"_s).ok());
        ASSERT_TRUE(store->NewRecord(u"site"_s, u"owner"_s, u"pw"_s, {}, {}, {}, {}).ok());
    }
    void TearDown() override
    {
        // A close can ask a question, and the queued No answers it; a window that is already
        // closed is left alone.
        if (main && main->isVisible()) {
            asker.queueAnswer(AskAnswer::No);
            main->close();
        }
        LanguageWalk::TearDown();
    }

    QString dir = freshDir(u"keyfold-language"_s);
    Registry hive{dir + u"user.ini"_s};
    ScriptedAsker asker;
    TAppSetupInfo options;
    std::unique_ptr<TRecords> store;
    std::unique_ptr<TMainForm> main;
};

// WindowCount must stay last because it counts the windows walked, and windowName indexes its
// names by these values, so both lists keep the same order.
enum Window { MainWindow, Preferences, Find, FirstPassword, Messages, WindowCount };
const char *windowName(int index)
{
    static const char *const names[] = {"MainWindow", "Preferences", "Find", "FirstPassword", "Messages"};
    return names[index];
}

TEST_P(KeyfoldLanguageTest, ShowsOneLanguage)
{
    // The main window is built in every case, since the find window's callback selects rows
    // through it.
    main = std::make_unique<TMainForm>(*store, options, asker, hive);
    main->show();
    std::unique_ptr<QWidget> own;
    switch (window()) {
    case Preferences: main->prefForm()->show(); break;
    case Find: own = std::make_unique<TFindForm>(*store, [this](int row) { main->selectRecord(row); }); break;
    case FirstPassword: own = std::make_unique<TFirstPassForm>(u"owner"_s); break;
    default: break;
    }
    if (window() != Messages) {
        // Preferences walks the preference form, Find and FirstPassword the window made above, and
        // MainWindow the main window itself.
        const QWidget &walked = window() == Preferences ? *main->prefForm() : own ? *own : *main;
        EXPECT_EQ(foreignTexts(walked, language(), Names), QStringList());
        return;
    }
    // The three messages come from a delete with nothing selected, a delete answered No and a
    // modify with an empty log-in; each text is then shown in a Yes/No message box and walked.
    main->findChild<QPushButton *>(u"DeleteBtn"_s)->click();   // nothing selected
    main->selectRecord(0);
    asker.queueAnswer(AskAnswer::No);
    main->findChild<QPushButton *>(u"DeleteBtn"_s)->click();
    main->findChild<QLineEdit *>(u"LoginEd"_s)->clear();
    main->findChild<QPushButton *>(u"ModifyBtn"_s)->click();   // a record needs its log-in
    ASSERT_EQ(asker.texts().size(), 3);
    for (const QString &text : asker.texts())
        EXPECT_EQ(foreignTexts(*messageBox(text, QMessageBox::Yes | QMessageBox::No), language(), Names), QStringList());
    if (language() == UiLanguage::Russian) {
        // Plurals follow the number: 1, 2 to 4, and 5 or more (11 to 14 too).
        const auto lengthText = [](int length) {
            // The length is the part of the description before its first comma.
            return PasswordGenerator::describe({length, false, false, false}).section(u',', 0, 0);
        };
        // 21 ends in 1 but not 11, so it takes the singular form; 22 ends in 2 to 4; 12 falls in
        // 11 to 14 and 25 ends in 5, so both take the third form.
        EXPECT_EQ(lengthText(21), u"21 символ"_s);
        EXPECT_EQ(lengthText(22), u"22 символа"_s);
        EXPECT_EQ(lengthText(12), u"12 символов"_s);
        EXPECT_EQ(lengthText(25), u"25 символов"_s);
    }
}

WEBORIA_WALK_WINDOWS(KeyfoldLanguageTest, WindowCount, windowName);

} // namespace
