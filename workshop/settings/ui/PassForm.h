// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/settings/Startup.h"

#include <QDialog>

class Asker;
class QLineEdit;
class QPushButton;
namespace PasswordCheck {
class LoginCheck;
}

// The "Secure access" dialog: log-in name and password, "Ok" and "Exit", no close box.
// "Ok" checks the pair with the LoginCheck; a refusal is told ("Invalid password/username")
// and the dialog is rejected, as is "Exit": either way the program ends.
class TPassForm : public QDialog
{
    Q_OBJECT

public:
    TPassForm(const PasswordCheck::LoginCheck &check, Asker &asker, QWidget *parent = nullptr);

    void setLogin(const QString &login);
    QString login() const;

    QLineEdit *LoginEd;
    QLineEdit *PassEd;
    QPushButton *OkBtn;
    QPushButton *ExitBtn;

private:
    void OkBtnClick();

    const PasswordCheck::LoginCheck &m_check;
    Asker &m_asker;
};

// The log-in of the workshop's start through TPassForm.
class PassFormPrompt : public LoginPrompt
{
public:
    PassFormPrompt(Asker &asker, QWidget *parent = nullptr) : m_asker(asker), m_parent(parent) {}
    std::optional<QString> LogIn(const PasswordCheck::LoginCheck &check,
                                 const QString &suggestedLogin) override;

private:
    Asker &m_asker;
    QWidget *m_parent;
};
