// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/ui/KeyfoldStart.h"

#include "passwords/AppSetupInfo.h"
#include "passwords/Records.h"
#include "passwords/ui/FirstPassForm.h"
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

using namespace Qt::StringLiterals;

namespace KeyfoldStart {

using Keyfold::TFirstPassForm;
using Keyfold::TMainForm;

namespace {

// Asks for the password the file was sealed under; `again` picks the wording after a failed try.
// Cancel gives nullopt, while Ok with an empty field gives an empty string.
std::optional<QString> askPreviousPassword(const QString &owner, bool again)
{
    const QString prompt = again
        ? QCoreApplication::translate("KeyfoldStart", "This password does not open the data file either.\n"
                                                      "Enter the earlier password of %1:")
        : QCoreApplication::translate("KeyfoldStart", "The data file was sealed under an earlier password of %1.\n"
                                                      "Enter that earlier password to open it; it is then "
                                                      "sealed under the current one:");
    bool ok = false;
    const QString password =
        QInputDialog::getText(nullptr, QCoreApplication::translate("KeyfoldStart", "Secure access"),
                              prompt.arg(owner), QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return password;
}

void applyLanguage(TMainForm &window)
{
    // Both the main window and its preferences window get the run's language file.
    ApplyRunLanguageFile(&window);
    ApplyRunLanguageFile(window.prefForm());
}

// The windows of a normal start, built and closed at once; nothing is opened or saved.
int selfTest(const KeyfoldLogin::OwnerProfile &owner, TAppSetupInfo &options, Asker &asker, Registry &user)
{
    const PasswordCheck::LoginCheck check(owner.profileFile, true, owner.loginKeys);
    TPassForm login(check, asker);
    login.setLogin(owner.alias);
    TFirstPassForm first(owner.alias);
    // A separate data file name, so the self test never touches an owner's records.
    TRecords store(KeyfoldLogin::DataFilePath(u"keyfold-self-test"_s));
    TMainForm window(store, options, asker, user);
    applyLanguage(window);
    window.show();
    // SelfTest shows and closes the window; its result is the exit code.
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
    int tries = 0;
    // Removes every connection from Ok's clicked signal to the form, so the dialog's own check no
    // longer runs and only the handler below decides.
    QObject::disconnect(form.OkBtn, &QPushButton::clicked, &form, nullptr);
    // The lambda captures password and tries by reference; both live until exec returns.
    QObject::connect(form.OkBtn, &QPushButton::clicked, &form, [&] {
        const QString typed = form.PassEd->text();
        // The wait cursor covers only the check and is restored before any message is shown.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool accepted = KeyfoldLogin::CheckLogin(owner, form.login(), typed);
        QApplication::restoreOverrideCursor();
        // The field is cleared after each try, accepted or not.
        form.PassEd->clear();
        if (accepted) {
            password = typed;
            form.accept();
            return;
        }
        const QString refused = PasswordCheck::InvalidLoginText();
        // Example with LogInTries of 3: the first and second refusals show the message and keep
        // the dialog open; the third shows the final message and rejects it.
        if (++tries < KeyfoldLogin::LogInTries) {
            asker.error(refused);
            form.PassEd->setFocus();
            return;
        }
        asker.error(refused + u"\n\n"_s
                    + QCoreApplication::translate("KeyfoldStart", "That was the last of %1 tries: the password manager ends.")
                          .arg(KeyfoldLogin::LogInTries));
        form.reject();
    });
    // Only the accept above ends exec with Accepted, and it sets password first.
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return password;
}

std::optional<QString> SetFirstPassword(KeyfoldLogin::OwnerProfile &owner, Asker &asker)
{
    TFirstPassForm form(owner.alias);
    // Each refused store shows the error and reopens the same form; Exit ends the loop with
    // nullopt.
    while (form.exec() == QDialog::Accepted) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const Status stored = KeyfoldLogin::SetOwnerPassword(owner, form.password());
        QApplication::restoreOverrideCursor();
        // The password is returned only once it has been stored for the owner.
        if (stored)
            return form.password();
        asker.error(stored.error(), TMainForm::caption());
    }
    return std::nullopt;
}

int Run()
{
    Registry machine(RegistryRoot::LocalMachine);
    Registry user(RegistryRoot::CurrentUser);
    MessageBoxAsker asker;
    TAppSetupInfo options;
    // Options are read from the user registry first, because both the self test and the main
    // window take them.
    options.LoadOptions(user);

    KeyfoldLogin::OwnerProfile owner = KeyfoldLogin::FindOwnerProfile(machine);
    // The self test runs before the owner checks, so it works without an owner or a password.
    if (SelfTest::IsRunning())
        return selfTest(owner, options, asker, user);
    if (owner.alias.isEmpty()) {
        asker.error(QCoreApplication::translate("KeyfoldStart",
                                                "The workshop's profile file %1 names no owner, so there are "
                                                "no records to open. Start the workshop once to set it up.")
                        .arg(owner.profileFile),
                    TMainForm::caption());
        return 1;
    }

    // An owner with a stored password logs in, and otherwise one is chosen now; either way nullopt
    // means the user quit, which ends with 0.
    const std::optional<QString> password = owner.hasPassword ? LogIn(owner, asker) : SetFirstPassword(owner, asker);
    if (!password)
        return 0;

    // The legacy keys come from the owner's login keys and the options, for reading a file in the
    // earlier line format.
    TRecords store(KeyfoldLogin::DataFilePath(owner.alias),
                   LegacyDataFile::DataFileKeys(owner.loginKeys, options.legacyStartKey));
    // A second window on the same records would overwrite the first one's changes.
    QLockFile lock(store.DataFile() + u".lock"_s);
    // tryLock(0) does not wait; the lock is a local of Run, so it is held until the main window's
    // event loop ends.
    if (!lock.tryLock(0)) {
        asker.error(QCoreApplication::translate("KeyfoldStart", "The records %1 are already open in another "
                                                                "window of the password manager.")
                        .arg(store.DataFile()),
                    TMainForm::caption());
        return 0;
    }
    const LoadOutcome outcome = KeyfoldLogin::OpenRecords(
        store, *password, [&owner](bool again) { return askPreviousPassword(owner.alias, again); }, asker);
    // A wrong password ends with 0 and no message here.
    if (outcome.state == LoadOutcome::WrongPassword)
        return 0;
    if (!outcome.ok()) {
        // A failure with an empty error has been told already, so only a non-empty one is shown;
        // either way the exit code is 1.
        if (!outcome.error.isEmpty())
            asker.error(outcome.error, TMainForm::caption());
        return 1;
    }
    if (outcome.state == LoadOutcome::Imported)
        asker.inform(QCoreApplication::translate("KeyfoldStart", "The records of the earlier file format are now "
                                                                 "kept encrypted under the owner's password (file %1).")
                         .arg(store.DataFile()),
                     TMainForm::caption());

    // The window works on this store, which lives until Run returns.
    TMainForm window(store, options, asker, user);
    applyLanguage(window);
    asker.setParent(&window);
    window.show();
    return QApplication::exec();
}

} // namespace KeyfoldStart
