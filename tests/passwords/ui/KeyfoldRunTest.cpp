// SPDX-License-Identifier: GPL-3.0-or-later
// The whole start of the program: log-in, opening the data file, the main window.
#include "passwords/Records.h"
#include "passwords/ui/FirstPassForm.h"
#include "passwords/ui/KeyfoldStart.h"
#include "passwords/ui/MainForm.h"
#include "passwords/ui/RecordListView.h"
#include "platform/IniFile.h"
#include "platform/ProgramDir.h"
#include "platform/Registry.h"
#include "tests/support/TestSupport.h"
#include "workshop/settings/PasswordCheck.h"
#include "workshop/settings/Users.h"
#include "workshop/settings/ui/PassForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

using namespace Qt::StringLiterals;
using namespace TestSupport;
using namespace Keyfold;

namespace {

// Plays the user: each step waits until its window is up, acts on it and is done. Clicks
// that may open another window are queued, so the next step's timer is not blocked.
class User
{
public:
    using Step = std::function<bool()>;
    // Every 10 ms the front step is tried and is removed only when it returns true, so a step
    // whose window is not up yet is tried again on the next tick, and a step that never finds its
    // window holds back all later ones and leaves finished() false.
    explicit User(std::deque<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (!m_steps.empty() && m_steps.front()())
                m_steps.pop_front();
        });
        m_timer.start();
    }
    bool finished() const { return m_steps.empty(); }

    static Step logIn(const QString &password)
    {
        return [password] {
            // Only the log-in dialog counts; while any other window, or none, is the active modal
            // one, the step waits.
            auto *form = qobject_cast<TPassForm *>(QApplication::activeModalWidget());
            if (!form)
                return false;
            form->PassEd->setText(password);
            // The click is deferred so this step returns, and is popped, before the click opens
            // whatever window follows.
            QTimer::singleShot(0, form->OkBtn, &QPushButton::click);
            return true;
        };
    }
    static Step setFirstPassword(const QString &password, QString *why)
    {
        return [=] {
            auto *form = qobject_cast<TFirstPassForm *>(QApplication::activeModalWidget());
            if (!form)
                return false;
            *why = form->findChild<QLabel *>(u"WhyLbl"_s)->text();
            // The reason text is taken first; then a confirmation one character off must leave Ok
            // disabled, and only a matching one may enable it.
            form->PassEd->setText(password);
            form->ConfirmEd->setText(password + u"x"_s);
            const bool mismatchRefused = !form->OkBtn->isEnabled();
            form->ConfirmEd->setText(password);
            // When either check fails, the dialog is rejected instead, so the run ends without a
            // password and the test's later expectations fail.
            if (mismatchRefused && form->OkBtn->isEnabled())
                QTimer::singleShot(0, form->OkBtn, &QPushButton::click);
            else
                QTimer::singleShot(0, form, &QDialog::reject);   // the test then fails
            return true;
        };
    }
    static Step answerPrevious(const QString &password, QStringList *prompts)
    {
        return [=] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return false;
            // Each prompt is kept in order, so a test can tell the first question from the one
            // asked after a wrong answer.
            prompts->append(dialog->labelText());
            dialog->setTextValue(password);
            dialog->accept();
            return true;
        };
    }
    static Step acknowledge(QStringList *texts)
    {
        return [texts] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return false;
            // Any message box is taken, whatever its text, and the texts collect in the order
            // shown.
            texts->append(box->text());
            box->accept();
            return true;
        };
    }
    static Step closeMainWindow(RecordList *shown)
    {
        return [shown] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *form = qobject_cast<TMainForm *>(widget);
                // Waits until no modal window is on top, so messages still open over the main
                // window are answered by their own steps first.
                if (form && form->isVisible() && !QApplication::activeModalWidget()) {
                    auto *list = form->findChild<RecordListView *>(u"List"_s);
                    for (int row = 0; row < list->rowCount(); ++row)
                        shown->append({list->cellText(row, 0), {list->cellText(row, 1), {}, {}, {}, {}, {}}});
                    QTimer::singleShot(0, form, &QWidget::close);
                    return true;
                }
            }
            return false;
        };
    }

private:
    std::deque<Step> m_steps;
    QTimer m_timer;
};

class KeyfoldRunTest : public ::testing::Test
{
protected:
    QString keyfoldFile = ProgramDir() + u"Owner.dat"_s;

    // Removing the file and its backup makes every test start with no records kept from an earlier
    // one.
    void SetUp() override
    {
        QFile::remove(keyfoldFile);
        QFile::remove(TRecords::backupPath(keyfoldFile));
    }

    // The workshop's owner "Owner" whose profile holds `password` in the older scrambled form.
    void configureOwner(const QString &password)
    {
        // Writes the owner's profile with the password in the older scrambled form, then stores
        // the profile's path under inifile in a machine registry key.
        const QString profileFile = ProgramDirFile(u"init/profiles.ini"_s);
        QDir().mkpath(ProgramDirFile(u"init"_s));
        IniFile profile;
        profile.writeString(u"6C1-3D4-ED8-745"_s, u"Alias"_s, u"Owner"_s);
        profile.writeString(u"Owner"_s, u"Alias"_s, u"Owner"_s);
        profile.writeString(u"Owner"_s, u"Password"_s,
                            PasswordCheck::ScrambleLegacy(password, PasswordCheck::DefaultLoginKeys));
        ASSERT_TRUE(profile.saveAs(profileFile).ok());
        Registry machine(RegistryRoot::LocalMachine);
        ASSERT_TRUE(machine.openKey(u"SOFTWARE\\Tarvo\\KLW3\\Userdata"_s, true));
        ASSERT_TRUE(machine.writeString(u"inifile"_s, profileFile).ok());
    }
};

// A file in the older format is opened at log-in with the owner's password; one message mentioning
// encryption is shown, and afterwards the file loads with that password through the constructor
// that takes only the path.
TEST_F(KeyfoldRunTest, LegacyFileIsImportedAtTheOwnersLogIn)
{
    configureOwner(u"secret"_s);
    writeAll(keyfoldFile, readAll(TestSupport::dataFile(u"passwords/legacy.dat"_s)));
    QStringList messages;
    RecordList shown;
    // The message box must come between the log-in and the main window; in any other order the
    // steps stall.
    User user({User::logIn(u"secret"_s), User::acknowledge(&messages), User::closeMainWindow(&shown)});
    EXPECT_EQ(KeyfoldStart::Run(), 0);
    EXPECT_TRUE(user.finished());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(u"encrypted"_s)) << messages.first().toStdString();
    ASSERT_EQ(shown.size(), 3);
    // The Cyrillic title, and the Cyrillic password checked below, show that non-ASCII text
    // survives the import.
    EXPECT_EQ(shown.at(0).Title, u"Хостинг"_s);
    EXPECT_EQ(shown.at(1).Record.Login, u"bob"_s);

    TRecords sealed(keyfoldFile);
    ASSERT_EQ(sealed.LoadRecords(u"secret"_s).state, LoadOutcome::Loaded);
    EXPECT_EQ(sealed.GetRecord(0).Password, u"Пароль1"_s);
}

TEST_F(KeyfoldRunTest, FileSealedUnderThePreviousPasswordIsSealedAgain)
{
    // The profile holds "new", while the file written below is sealed under "old".
    configureOwner(u"new"_s);
    {
        // The inner scope ends this store before Run opens the same file.
        TRecords old(keyfoldFile, LegacyDataFile::DataFileKeys(PasswordCheck::DefaultLoginKeys),
                     SealedFile::KdfParams::fastest());
        ASSERT_TRUE(old.LoadRecords(u"old"_s).ok());
        ASSERT_TRUE(old.NewRecord(u"Bank"_s, u"anna"_s, u"1234"_s, {}, {}, {}, {}).ok());
        ASSERT_TRUE(old.SaveRecords().ok());
    }
    QStringList prompts;
    RecordList shown;
    // The first answer to the earlier-password question is wrong, so the question is asked again,
    // in other words, before the right answer is given.
    User user({User::logIn(u"new"_s), User::answerPrevious(u"wrong"_s, &prompts),
               User::answerPrevious(u"old"_s, &prompts), User::closeMainWindow(&shown)});
    EXPECT_EQ(KeyfoldStart::Run(), 0);
    EXPECT_TRUE(user.finished());
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_TRUE(prompts.at(0).contains(u"earlier password of Owner"_s)) << prompts.at(0).toStdString();
    EXPECT_TRUE(prompts.at(1).contains(u"either"_s)) << prompts.at(1).toStdString();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().Title, u"Bank"_s);

    TRecords resealed(keyfoldFile);
    // After the run the file opens with the new password alone.
    EXPECT_EQ(resealed.LoadRecords(u"new"_s).state, LoadOutcome::Loaded);
    EXPECT_EQ(resealed.GetRecord(0).Password, u"1234"_s);
}

TEST_F(KeyfoldRunTest, MistypedPasswordGetsAnotherTry)
{
    configureOwner(u"secret"_s);
    QStringList messages;
    RecordList shown;
    // Each of the two mistyped passwords brings one message and leaves the log-in open for another
    // try; the third try succeeds and Run still returns 0.
    User user({User::logIn(u"Secret"_s), User::acknowledge(&messages), User::logIn(u"secrte"_s),
               User::acknowledge(&messages), User::logIn(u"secret"_s), User::closeMainWindow(&shown)});
    EXPECT_EQ(KeyfoldStart::Run(), 0);
    EXPECT_TRUE(user.finished());
    EXPECT_EQ(messages, QStringList(2, u"Invalid password/username"_s));
}

TEST_F(KeyfoldRunTest, ThirdWrongPasswordEndsWithAMessageWithoutTouchingTheFile)
{
    configureOwner(u"secret"_s);
    writeAll(keyfoldFile, readAll(TestSupport::dataFile(u"passwords/legacy.dat"_s)));
    QStringList messages;
    std::deque<User::Step> steps;
    // Six steps: each of the three tries is a wrong log-in followed by its message.
    for (int i = 0; i < 3; ++i)
        steps.insert(steps.end(), {User::logIn(u"Secret"_s), User::acknowledge(&messages)});
    User user(std::move(steps));
    EXPECT_EQ(KeyfoldStart::Run(), 0);
    EXPECT_TRUE(user.finished());
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages.at(1), u"Invalid password/username"_s);
    // Only the third message adds the note about the last try, after the usual text.
    EXPECT_TRUE(messages.at(2).startsWith(u"Invalid password/username"_s));
    EXPECT_TRUE(messages.at(2).contains(u"last of 3 tries"_s)) << messages.at(2).toStdString();
    // The file is compared byte for byte with the fixture, so failed log-ins must not rewrite it.
    EXPECT_EQ(readAll(keyfoldFile), readAll(TestSupport::dataFile(u"passwords/legacy.dat"_s)));
}

TEST_F(KeyfoldRunTest, FirstStartOnAFreshHomeSetsThePasswordAndOpensTheEmptyStore)
{
    // Nothing of the workshop exists yet: no machine values, no profile file.
    QFile::remove(ProgramDirFile(u"init/profiles.ini"_s));
    // With both init files gone, the first-password window is shown instead of the log-in.
    QFile::remove(ProgramDirFile(u"init/machine.ini"_s));
    const QString owner = SystemUserName();
    QString why;
    RecordList shown;
    {
        // The scope destroys this User, and its timer, before the second run starts its own.
        User user({User::setFirstPassword(u"first pw"_s, &why), User::closeMainWindow(&shown)});
        EXPECT_EQ(KeyfoldStart::Run(), 0);
        EXPECT_TRUE(user.finished());
    }
    // The reason shown names the system user and mentions the workshop.
    EXPECT_TRUE(why.contains(owner)) << why.toStdString();
    EXPECT_TRUE(why.contains(u"workshop"_s)) << why.toStdString();
    EXPECT_TRUE(shown.isEmpty());
    // The workshop's own log-in now takes the same password for the owner.
    EXPECT_TRUE(PasswordCheck::LoginCheck(ProgramDirFile(u"init/profiles.ini"_s), true).Verify(owner, u"first pw"_s));

    // The second start goes through the ordinary log-in with the password set the first time.
    User again({User::logIn(u"first pw"_s), User::closeMainWindow(&shown)});
    EXPECT_EQ(KeyfoldStart::Run(), 0);
    EXPECT_TRUE(again.finished());
}

TEST_F(KeyfoldRunTest, RecordsOpenInOnlyOneWindowAtATime)
{
    configureOwner(u"secret"_s);
    writeAll(keyfoldFile, readAll(TestSupport::dataFile(u"passwords/legacy.dat"_s)));
    // This QLockFile holds the lock beside the records until the test ends, as another window
    // would.
    QLockFile other(keyfoldFile + u".lock"_s);
    ASSERT_TRUE(other.tryLock(0));
    QStringList messages;
    User user({User::logIn(u"secret"_s), User::acknowledge(&messages)});
    EXPECT_EQ(KeyfoldStart::Run(), 0);
    EXPECT_TRUE(user.finished());
    // Exactly one message, naming the file, and the file is left as it was.
    EXPECT_EQ(messages, QStringList{u"The records %1 are already open in another window of the password manager."_s.arg(
                            keyfoldFile)});
    EXPECT_EQ(readAll(keyfoldFile), readAll(TestSupport::dataFile(u"passwords/legacy.dat"_s)));
}

} // namespace
