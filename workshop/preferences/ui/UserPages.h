// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/preferences/ui/PrefPage.h"

#include <QDialog>

class Asker;
class QCheckBox;
class QLineEdit;
class QPushButton;
struct PersonalData;
struct PasswordPair;
struct WorkshopSettings;

// The eleven fields of a person's data, named prefix + "FNEd", "LNEd", "OrgEd", ...
class PersonalFields : public QWidget
{
    Q_OBJECT
public:
    PersonalFields(const QString &prefix, const QString &urlName, QWidget *parent = nullptr);
    void load(const PersonalData &data);
    PersonalData values() const;

private:
    QList<QLineEdit *> m_edits;
};

// A new password typed twice, masked; both fields start empty.
class PasswordFields : public QWidget
{
    Q_OBJECT
public:
    PasswordFields(const QString &name, QWidget *parent = nullptr);
    void clear();
    PasswordPair values() const;

    QLineEdit *PassEd;
    QLineEdit *RepeatEd;
};

// "User": the current user's personal data, log-in name and password.
class UserPage : public PrefPage
{
    Q_OBJECT
public:
    explicit UserPage(QWidget *parent = nullptr);
    void load(const PrefPages &pages) override;
    void store(PrefPages &pages) const override;

    PersonalFields *Personal;
    QLineEdit *CuAliasEd;
    PasswordFields *CuPass;
};

// "Advanced" (administrator only): the owner's data, the security switches, the profile
// file and "New user...".
class AdvancedPage : public PrefPage
{
    Q_OBJECT
public:
    AdvancedPage(const WorkshopSettings &settings, Asker &asker, QWidget *parent = nullptr);
    void load(const PrefPages &pages) override;
    void store(PrefPages &pages) const override;

    PersonalFields *Personal;
    QLineEdit *AdmAliasEd;
    PasswordFields *AdmPass;
    QLineEdit *ConfFileNameEd;
    QPushButton *ConfFileBtn;
    QCheckBox *SecureChk, *HostChk, *AllProfilesChk;
    QPushButton *NewUserBtn;

private:
    void chooseConfigFile();
    void newUser();

    const WorkshopSettings &m_settings;
    Asker &m_asker;
    QString m_userProfileFile;
};

// "New user...": name and password (twice) of a user to create in the profile file.
class TNewUserForm : public QDialog
{
    Q_OBJECT
public:
    TNewUserForm(const WorkshopSettings &settings, Asker &asker, QWidget *parent = nullptr);

    QLineEdit *NewAliasEd;
    PasswordFields *NewPass;
    QPushButton *OkBtn;

private:
    void OkBtnClick();

    const WorkshopSettings &m_settings;
    Asker &m_asker;
};
