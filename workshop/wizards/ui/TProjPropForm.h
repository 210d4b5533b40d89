// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/projprop.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class SiteTextsPanel;
class WizardHost;

// "Project Default Properties": the open project's alias, web address, FTP account,
// keywords, description, fragments and localisation. "&Ok" stores them, "&Apply to All"
// also copies them into every root.
class TProjPropForm : public QDialog
{
    Q_OBJECT
public:
    TProjPropForm(WizardHost &host, TProject &project, QWidget *parent = nullptr);

    ProjPropAnswers answers() const;

private:
    void OkBtnClick();
    void ApplyBtnClick();

    WizardHost &m_host;
    TProject &m_project;
    TFTPInfo m_ftp;
    QLineEdit *ProjNameEd;
    QLineEdit *WWWEd;
    QCheckBox *UploadOnSaveChk;
    SiteTextsPanel *m_texts;
};
