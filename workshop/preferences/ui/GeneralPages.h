// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/preferences/ui/PrefPage.h"

class Asker;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// "Appearance": which parts of the main window are shown.
class AppearancePage : public PrefPage
{
    Q_OBJECT
public:
    explicit AppearancePage(QWidget *parent = nullptr);
    void load(const PrefPages &pages) override;
    void store(PrefPages &pages) const override;

    QCheckBox *ShowMessagesChk, *ShowStatusChk, *ShowFileTBChk, *ShowEditTBChk,
        *ShowBrowseTBChk, *ShowProjTBChk, *ShowImgPrevChk;
    QComboBox *LanguageBox; // "System", "English", "Русский", in UiLanguageChoice order
};

// "OnStart": what the workshop does when it starts.
class OnStartPage : public PrefPage
{
    Q_OBJECT
public:
    explicit OnStartPage(QWidget *parent = nullptr);
    void load(const PrefPages &pages) override;
    void store(PrefPages &pages) const override;

    QComboBox *StartBox;
};

// "OnClose": what is stored when the workshop closes. Only the administrator may change
// whether the owner's settings are stored.
class OnClosePage : public PrefPage
{
    Q_OBJECT
public:
    OnClosePage(bool isAdmin, QWidget *parent = nullptr);
    void load(const PrefPages &pages) override;
    void store(PrefPages &pages) const override;

    QCheckBox *StoreAdmChk, *StoreSysChk, *StoreUserChk;
};

// "System": live web mode, FTP buffer size, project file backups.
class SystemPage : public PrefPage
{
    Q_OBJECT
public:
    explicit SystemPage(QWidget *parent = nullptr);
    void load(const PrefPages &pages) override;
    void store(PrefPages &pages) const override;

    QCheckBox *FastWebChk;
    QComboBox *BuffSzBox;
    QSpinBox *FtpConnSpn;
    QCheckBox *BackupChk;
};

// "Applications": the browsers and graphic editors the workshop starts.
class ApplicationsPage : public PrefPage
{
    Q_OBJECT
public:
    ApplicationsPage(Asker &asker, QWidget *parent = nullptr);
    void load(const PrefPages &pages) override;
    void store(PrefPages &pages) const override;

    QLineEdit *NetscapeEd;
    QRadioButton *BuildIEChk, *ExtIEChk;
    QLineEdit *Custom1Ed, *Custom2Ed, *GrEd1Ed, *GrEd2Ed, *Over1Ed, *Over2Ed;

private:
    QWidget *programField(QLineEdit *edit, const QString &caption);
    Asker &m_asker;
};
