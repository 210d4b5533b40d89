// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup/SetupScript.h"
#include "setup/SetupStores.h"
#include "setup/proc.h"

#include <QDialog>

#include <memory>

class Asker;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class TDownloadForm;

// The four-page wizard: tools, destination, the installation's result, and the end.
class TProcForm : public QDialog
{
    Q_OBJECT
public:
    TProcForm(const TSetupScript &script, const SetupPlaces &places, const SetupStores &stores,
              Asker &asker, SetupLauncher &launcher, QWidget *parent = nullptr);
    // Defined in the source file, where TDownloadForm is a complete type, as std::unique_ptr needs
    // it complete to destroy it.
    ~TProcForm() override;

    int page() const;                 // 1 to 4
    InstallChoices choices() const;
    const Installer &installer() const { return m_installer; }

    void FwdBtnClick();
    void BackBtnClick();
    void OkBtnClick();
    void SoftListClick();

protected:
    void reject() override;           // Escape asks like "&Cancel"

private:
    void buildPages();
    void runInstallation();
    void showPage(int page);

    // A copy of the script; the order of its tools list gives the rows of SoftList.
    TSetupScript m_script;
    Asker &m_asker;
    SetupLauncher &m_launcher;
    // Built from the script, places and asker in the constructor; runInstallation and page 3 drive
    // it.
    Installer m_installer;
    // The download window is not a child widget; it lives and dies with this form.
    std::unique_ptr<TDownloadForm> m_download;

    // Holds the four pages; its current index is page() - 1.
    QStackedWidget *m_pages;
    QListWidget *SoftList;
    QLabel *DescrLbl;
    QLabel *DSzLbl;
    QLabel *USzLbl;
    QCheckBox *DChk;
    QLineEdit *RootEd;
    QCheckBox *ProgManChk;
    QLineEdit *ProgManEd;
    QCheckBox *ShortCutChk;
    QLabel *FinishLbl;
    QCheckBox *ReadmeChk;
    QCheckBox *VisitChk;
    QPushButton *BackBtn;
    QPushButton *FwdBtn;
    QPushButton *OkBtn;
};
