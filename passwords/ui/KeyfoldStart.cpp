// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/ui/KeyfoldStart.h"

#include "passwords/AppSetupInfo.h"
#include "passwords/Records.h"
#include "passwords/ui/MainForm.h"
#include "passwords/ui/PrefForm.h"
#include "platform/Registry.h"
#include "platform/ui/LanguageFile.h"
#include "platform/ui/MessageBoxAsker.h"
#include "platform/ui/SelfTest.h"
#include "workshop/settings/PasswordCheck.h"
#include "workshop/settings/ui/PassForm.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace KeyfoldStart {

namespace {

std::optional<QString> askPreviousPassword(const QString &owner, bool again)
{
    const QString prompt = again
        ? u"This password does not open the data file either.\nEnter the earlier password of %1:"_s
        : u"The data file was sealed under an earlier password of %1.\nEnter that earlier password to "
          u"open it; it is then sealed under the current one:"_s;
    bool ok = false;
    const QString password = QInputDialog::getText(nullptr, u"Secure access"_s, prompt.arg(owner),
                                                   QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return password;
}

void applyLanguage(TMainForm &window)
{
    ApplyRunLanguageFile(&window);
    ApplyRunLanguageFile(window.prefForm());
}

// The windows of a normal start, built and closed at once; nothing is opened or saved.
int selfTest(const std::optional<KeyfoldLogin::OwnerProfile> &owner, TAppSetupInfo &options,
             Asker &asker, Registry &user)
{
    const PasswordCheck::LoginCheck check(owner ? owner->profileFile : PasswordCheck::DefaultProfileFile(),
                                          true, owner ? owner->loginKeys : PasswordCheck::DefaultLoginKeys);
    TPassForm login(check, asker);
    login.setLogin(owner ? owner->alias : QString());
    TRecords store(KeyfoldLogin::DataFilePath(owner ? owner->alias : u"keyfold-self-test"_s));
    TMainForm window(store, options, asker, user);
    applyLanguage(window);
    window.show();
    return SelfTest::CloseMainWindow(window, "keyfold");
}

} // namespace

std::optional<QString> LogIn(const KeyfoldLogin::OwnerProfile &owner, Asker &asker)
{
    const PasswordCheck::LoginCheck check(owner.profileFile, true, owner.loginKeys);
    TPassForm form(check, asker);
    form.setLogin(owner.alias);
    // The dialog's own check lets in any user of the workshop; here only the owner may
    // enter, and his password is needed afterwards to open the data file.
    std::optional<QString> password;
    QObject::disconnect(form.OkBtn, &QPushButton::clicked, &form, nullptr);
    QObject::connect(form.OkBtn, &QPushButton::clicked, &form, [&] {
        const QString typed = form.PassEd->text();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool accepted = KeyfoldLogin::CheckLogin(owner, form.login(), typed);
        QApplication::restoreOverrideCursor();
        form.PassEd->clear();
        if (accepted) {
            password = typed;
            form.accept();
        } else {
            asker.error(QString::fromUtf16(PasswordCheck::InvalidLoginText));
            form.reject();
        }
    });
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return password;
}

int Run()
{
    Registry machine(RegistryRoot::LocalMachine);
    Registry user(RegistryRoot::CurrentUser);
    MessageBoxAsker asker;
    TAppSetupInfo options;
    options.LoadOptions(user);

    const std::optional<KeyfoldLogin::OwnerProfile> owner = KeyfoldLogin::FindOwnerProfile(machine);
    if (SelfTest::IsRunning())
        return selfTest(owner, options, asker, user);
    if (!owner) {
        // There is no workshop owner whose records could be opened.
        std::fputs("keyfold: the workshop's owner profile is not configured\n", stderr);
        return 0;
    }
    if (!owner->hasPassword) {
        asker.error(u"The records open only with the owner's password, and the owner \"%1\" has none. "
                    u"Set a password for the owner in the workshop first."_s.arg(owner->alias),
                    TMainForm::caption());
        return 0;
    }

    const std::optional<QString> password = LogIn(*owner, asker);
    if (!password)
        return 0;

    TRecords store(KeyfoldLogin::DataFilePath(owner->alias),
                   LegacyDataFile::DataFileKeys(owner->loginKeys, options.legacyStartKey));
    // A second window on the same records would overwrite the first one's changes.
    QLockFile lock(store.DataFile() + u".lock"_s);
    if (!lock.tryLock(0)) {
        asker.error(u"The records are already open in another window of the password manager."_s,
                    TMainForm::caption());
        return 0;
    }
    const LoadOutcome outcome = KeyfoldLogin::OpenRecords(
        store, *password, [&owner](bool again) { return askPreviousPassword(owner->alias, again); });
    if (outcome.state == LoadOutcome::WrongPassword)
        return 0;
    if (outcome.state == LoadOutcome::Failed) {
        asker.error(outcome.error, TMainForm::caption());
        return 1;
    }
    if (outcome.state == LoadOutcome::Imported)
        asker.inform(u"The records of the earlier file format are now kept encrypted under the owner's "
                     u"password (file %1)."_s.arg(store.DataFile()),
                     TMainForm::caption());

    TMainForm window(store, options, asker, user);
    applyLanguage(window);
    asker.setParent(&window);
    window.show();
    return QApplication::exec();
}

} // namespace KeyfoldStart
