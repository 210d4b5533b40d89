// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/ui/KeyfoldStart.h"
#include "platform/IniFile.h"
#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "workshop/settings/PasswordCheck.h"
#include "workshop/settings/ui/PassForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Answers the "Secure access" dialog as soon as it is shown.
void whenLoginShown(std::function<void(TPassForm &)> answer)
{
    // The timer is polled from the event loop that shows the dialog, so answer runs while the
    // dialog is open; the timer stops and is deleted after its first match, and keeps polling if
    // no log-in dialog ever appears.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto *form = qobject_cast<TPassForm *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(*form);
        }
    });
    timer->start();
}

class KeyfoldLogInTest : public ::testing::Test
{
protected:
    KeyfoldLogin::OwnerProfile owner;
    ScriptedAsker asker;

    void SetUp() override
    {
        owner.profileFile = TestSupport::freshDir(u"start"_s) + u"profiles.ini"_s;
        owner.alias = u"Owner"_s;
        owner.loginKeys = PasswordCheck::DefaultLoginKeys;
        owner.hasPassword = true;
        IniFile profile;
        profile.writeString(u"6C1-3D4-ED8-745"_s, u"Alias"_s, u"Owner"_s);
        // Both users have hashed passwords, but only Owner is the alias being logged in, so the
        // guest's correct password must still be refused.
        profile.writeString(u"Owner"_s, u"Password"_s, PasswordCheck::HashPassword(u"Secret 1"_s).value());
        profile.writeString(u"guest"_s, u"Password"_s, PasswordCheck::HashPassword(u"guestpw"_s).value());
        ASSERT_TRUE(profile.saveAs(owner.profileFile).ok());
    }
};

TEST_F(KeyfoldLogInTest, OnlyTheOwnerWithHisPasswordOpensTheRecords)
{
    struct Case
    {
        const char *name;
        QString login, password;
        bool accepted;
    };
    // The last case differs from the alias only in letter case and is refused.
    const QList<Case> cases{
        {"owner", u"Owner"_s, u"Secret 1"_s, true},
        {"wrong password", u"Owner"_s, u"secret 1"_s, false},
        {"empty password", u"Owner"_s, QString(), false},
        {"another user with his own password", u"guest"_s, u"guestpw"_s, false},
        {"owner's name in other case", u"owner"_s, u"Secret 1"_s, false},
    };
    // For each case the answer is armed again and the asker's record cleared, so the counts below
    // belong to that case alone.
    for (const Case &c : cases) {
        asker.shown.clear();
        QString prefilled;
        // The lambda captures c and prefilled by reference; that holds because LogIn below does
        // not return until the dialog, and so the answer, is done.
        whenLoginShown([&](TPassForm &form) {
            prefilled = form.LoginEd->text();
            form.LoginEd->setText(c.login);
            // A refused try leaves the dialog open for the next one, up to the last.
            for (int i = 0; i < (c.accepted ? 1 : KeyfoldLogin::LogInTries); ++i) {
                form.PassEd->setText(c.password);
                form.OkBtn->click();
            }
        });
        const std::optional<QString> password = KeyfoldStart::LogIn(owner, asker);
        // Every case starts with the owner's alias already in the log-in field.
        EXPECT_EQ(prefilled, u"Owner"_s) << c.name;
        EXPECT_EQ(password.has_value(), c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_EQ(password.value_or(QString()), c.password) << c.name;
            EXPECT_TRUE(asker.shown.isEmpty()) << c.name;
        } else {
            const QStringList texts = asker.texts();
            // Each refused try shows one message; the first is the plain one and the last adds the
            // note that it was the last try.
            ASSERT_EQ(texts.size(), KeyfoldLogin::LogInTries) << c.name;
            EXPECT_EQ(texts.first(), u"Invalid password/username"_s) << c.name;
            EXPECT_TRUE(texts.last().contains(u"last of 3 tries"_s)) << c.name;
        }
    }
}

TEST_F(KeyfoldLogInTest, ExitEndsWithoutAMessage)
{
    whenLoginShown([](TPassForm &form) { form.ExitBtn->click(); });
    EXPECT_FALSE(KeyfoldStart::LogIn(owner, asker));
    EXPECT_TRUE(asker.shown.isEmpty());
}

} // namespace
