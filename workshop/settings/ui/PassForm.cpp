// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/settings/ui/PassForm.h"

#include "platform/Asker.h"
#include "workshop/settings/PasswordCheck.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// With CustomizeWindowHint and only WindowTitleHint, the title bar shows no close button.
TPassForm::TPassForm(const PasswordCheck::LoginCheck &check, Asker &asker, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_check(check),
      m_asker(asker)
{
    setObjectName(u"PassForm"_s);
    setWindowTitle(tr("Secure access"));
    setModal(true);

    LoginEd = new QLineEdit(this);
    LoginEd->setObjectName(u"LoginEd"_s);
    PassEd = new QLineEdit(this);
    PassEd->setObjectName(u"PassEd"_s);
    PassEd->setEchoMode(QLineEdit::Password);
    // These hints ask input methods and on-screen keyboards not to show, predict or capitalize the
    // typed password.
    PassEd->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);

    auto *form = new QFormLayout;
    auto *loginLbl = new QLabel(tr("Login"), this);
    loginLbl->setObjectName(u"LoginLbl"_s);
    loginLbl->setBuddy(LoginEd);
    auto *passLbl = new QLabel(tr("Password"), this);
    passLbl->setObjectName(u"PassLbl"_s);
    passLbl->setBuddy(PassEd);
    form->addRow(loginLbl, LoginEd);
    form->addRow(passLbl, PassEd);

    auto *buttons = new QDialogButtonBox(this);
    // The button box's accepted signal is not connected to accept; this click goes to OkBtnClick,
    // which accepts only after Verify agrees.
    OkBtn = buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    OkBtn->setObjectName(u"OkBtn"_s);
    OkBtn->setDefault(true);
    ExitBtn = buttons->addButton(tr("Exit"), QDialogButtonBox::RejectRole);
    ExitBtn->setObjectName(u"ExitBtn"_s);
    connect(OkBtn, &QPushButton::clicked, this, &TPassForm::OkBtnClick);
    connect(ExitBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(320);
    LoginEd->setFocus();
}

void TPassForm::setLogin(const QString &login)
{
    LoginEd->setText(login);
    // With the name known, the password is what is left to type.
    (login.isEmpty() ? LoginEd : PassEd)->setFocus();
}

QString TPassForm::login() const
{
    return LoginEd->text();
}

void TPassForm::OkBtnClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);   // checking a hash takes a moment
    const bool accepted = m_check.Verify(LoginEd->text(), PassEd->text());
    QApplication::restoreOverrideCursor();
    // The password field is cleared after every check, whether it passed or not, so the typed text
    // does not stay in the widget.
    PassEd->clear();
    if (accepted) {
        accept();
        return;
    }
    m_asker.error(PasswordCheck::InvalidLoginText());
    // A refusal ends the dialog as Rejected, the same as Exit, so LogIn returns no name; the same
    // dialog gives no second try.
    reject();
}

std::optional<QString> PassFormPrompt::LogIn(const PasswordCheck::LoginCheck &check,
                                             const QString &suggestedLogin)
{
    TPassForm form(check, m_asker, m_parent);
    // An empty suggestion leaves the focus on the name field; a given name moves it to the
    // password.
    form.setLogin(suggestedLogin);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    // This returns the name as it was finally typed, which can differ from suggestedLogin.
    return form.login();
}
