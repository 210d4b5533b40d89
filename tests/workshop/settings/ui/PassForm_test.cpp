// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestSupport.h"

#include "platform/IniFile.h"
#include "platform/ScriptedAsker.h"
#include "workshop/settings/PasswordCheck.h"
#include "workshop/settings/ui/PassForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace PasswordCheck;

// Each test gets a profile whose owner "boss" has the legacy-scrambled password "Secret".
class PassFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_profile = TestSupport::freshDir(u"passform"_s) + u"profiles.ini"_s;
        IniFile ini;
        ini.writeString(QString::fromUtf16(OwnerSection), u"Alias"_s, u"boss"_s);
        ini.writeString(u"boss"_s, u"Password"_s, ScrambleLegacy(u"Secret"_s, DefaultLoginKeys));
        ASSERT_TRUE(ini.saveAs(m_profile).ok());
    }
    QString m_profile;
    ScriptedAsker m_asker;
};

TEST_F(PassFormTest, HasTheControlsOfTheSecureAccessDialog)
{
    const LoginCheck check(m_profile, true);
    TPassForm form(check, m_asker);
    EXPECT_EQ(form.objectName(), u"PassForm"_s);
    EXPECT_EQ(form.windowTitle(), u"Secure access"_s);
    // Without a close button, the dialog can be left only through its two buttons.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    ASSERT_EQ(form.findChild<QLineEdit *>(u"LoginEd"_s), form.LoginEd);
    ASSERT_EQ(form.findChild<QLineEdit *>(u"PassEd"_s), form.PassEd);
    EXPECT_EQ(form.PassEd->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.findChild<QPushButton *>(u"OkBtn"_s)->text(), u"Ok"_s);
    EXPECT_EQ(form.findChild<QPushButton *>(u"ExitBtn"_s)->text(), u"Exit"_s);
    EXPECT_TRUE(form.OkBtn->isDefault());
}

TEST_F(PassFormTest, OkAcceptsOrRefusesWithTheExactText)
{
    struct Case
    {
        QString login;
        QString password;
        bool accepted;
    };
    // The password must match exactly: a change of case, an empty password or an unknown name is
    // each refused.
    const Case cases[] = {
        {u"boss"_s, u"Secret"_s, true},
        {u"boss"_s, u"secret"_s, false},
        {u"boss"_s, u""_s, false},
        {u"nobody"_s, u""_s, false},
    };
    const LoginCheck check(m_profile, true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.login.toStdString() + " / " + c.password.toStdString());
        ScriptedAsker asker;
        // A new asker and dialog per row keep each row's message count separate.
        TPassForm form(check, asker);
        form.show();
        form.LoginEd->setText(c.login);
        form.PassEd->setText(c.password);
        form.OkBtn->click();
        EXPECT_EQ(form.result(), c.accepted ? QDialog::Accepted : QDialog::Rejected);
        // The password field is cleared after every attempt, whether it is accepted or refused.
        EXPECT_TRUE(form.PassEd->text().isEmpty());
        if (c.accepted) {
            EXPECT_TRUE(asker.shown.isEmpty());
        } else {
            ASSERT_EQ(asker.shown.size(), 1);
            EXPECT_EQ(asker.shown[0].text, u"Invalid password/username"_s);
            EXPECT_EQ(asker.shown[0].icon, AskIcon::Error);
        }
    }
}

TEST_F(PassFormTest, PromptRunsTheModalDialog)
{
    const LoginCheck check(m_profile, true);
    PassFormPrompt prompt(m_asker);
    // Queues the answer with a zero-delay timer. It runs only once LogIn has opened the modal
    // dialog and its event loop is processing events, which is why it is queued before each LogIn
    // call.
    const auto answer = [](const QString &password, bool exit) {
        QTimer::singleShot(0, [password, exit] {
            auto *form = qobject_cast<TPassForm *>(QApplication::activeModalWidget());
            // An ASSERT inside the lambda returns only from the lambda. The dialog would then stay
            // open with no answer.
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->LoginEd->text(), u"boss"_s);   // suggested name filled in
            // Focus is checked only when the dialog is the active window, because a test run may
            // not give it focus.
            EXPECT_TRUE(form->PassEd->hasFocus() || !form->isActiveWindow());
            form->PassEd->setText(password);
            (exit ? form->ExitBtn : form->OkBtn)->click();
        });
    };
    answer(u"Secret"_s, false);
    EXPECT_EQ(prompt.LogIn(check, u"boss"_s), u"boss"_s);
    answer(u"Secret"_s, true);
    EXPECT_EQ(prompt.LogIn(check, u"boss"_s), std::nullopt);
    answer(u"wrong"_s, false);
    EXPECT_EQ(prompt.LogIn(check, u"boss"_s), std::nullopt);
    // The fixture's asker is shared by all three prompts. Only the wrong password produced a
    // message, so exactly one text is recorded.
    EXPECT_EQ(m_asker.texts(), QStringList{u"Invalid password/username"_s});
}
