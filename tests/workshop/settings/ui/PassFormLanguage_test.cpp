// SPDX-License-Identifier: GPL-3.0-or-later
// The log-in dialog and its refusal speak the language of the run.
#include "platform/IniFile.h"
#include "platform/ScriptedAsker.h"
#include "tests/support/LanguageWalk.h"
#include "tests/support/TestSupport.h"
#include "workshop/settings/PasswordCheck.h"
#include "workshop/settings/ui/PassForm.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace PasswordCheck;

namespace {

// Runs once per user-interface language. Each run gets a fresh profile whose owner "boss" has the
// legacy-scrambled password "Secret".
class PassFormLanguage : public TestSupport::LanguageWalk<>
{
protected:
    void SetUp() override
    {
        LanguageWalk::SetUp();
        m_profile = TestSupport::freshDir(u"passformlanguage"_s) + u"profiles.ini"_s;
        IniFile ini;
        ini.writeString(QString::fromUtf16(OwnerSection), u"Alias"_s, u"boss"_s);
        ini.writeString(u"boss"_s, u"Password"_s, ScrambleLegacy(u"Secret"_s, DefaultLoginKeys));
        ASSERT_TRUE(ini.saveAs(m_profile).ok());
    }
    QString m_profile;
};

// The dialog, then the message a wrong password brings, shown as the programs show it.
TEST_P(PassFormLanguage, ShowsNoTextOfTheOtherLanguage)
{
    const LoginCheck check(m_profile, true);
    ScriptedAsker asker;
    TPassForm form(check, asker);
    // foreignTexts lists texts in the widget that belong to a language other than the current one.
    // An empty list means everything shown matches.
    EXPECT_EQ(TestSupport::foreignTexts(form, language()), QStringList());
    EXPECT_EQ(form.OkBtn->text(), language() == UiLanguage::English ? u"Ok"_s : u"ОК"_s);

    form.show();
    form.LoginEd->setText(u"boss"_s);
    form.PassEd->setText(u"wrong"_s);
    // A wrong password must produce exactly one message. It is then built as a message box, so its
    // texts can be checked the same way.
    form.OkBtn->click();
    ASSERT_EQ(asker.texts().size(), 1);
    const auto refusal = TestSupport::messageBox(asker.texts().first());
    EXPECT_EQ(TestSupport::foreignTexts(*refusal, language()), QStringList());
}

// The index is ignored, so every window in the walk is named "PassForm".
const char *windowName(int)
{
    return "PassForm";
}

WEBORIA_WALK_WINDOWS(PassFormLanguage, 1, windowName);

} // namespace
