// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/rootwiz.h"
#include "workshop/wizards/ui/WizardDialog.h"

class DecorPage;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class SiteTextsPanel;
class WizardHost;

// "Root Properties": a new root of the open project (`root` null) or an existing root's
// properties. Page "First" (alias, folder, type, address, upload, FTP, texts) and page
// "Decor" (the decoration, imported from a root or the project).
class TNewRootForm : public WizardDialog
{
    Q_OBJECT
public:
    TNewRootForm(WizardHost &host, TProject &project, TProjectRoot *root, QWidget *parent = nullptr);

    RootWizAnswers answers() const;
    TProjectRoot *createdRoot() const { return m_created; }

protected:
    bool checkPage(int page) override;
    bool finish() override;
    int helpTopic(int) const override { return 30; }

private:
    void importDecoration(int index);

    WizardHost &m_host;
    TProject &m_project;
    TProjectRoot *m_root;
    TProjectRoot *m_created = nullptr;
    TFTPInfo m_ftp;
    QLineEdit *DefRootNameEd;
    QLineEdit *RootDirNameEd;
    QComboBox *DefRootTypeBox;
    QLineEdit *WWWEd;
    QCheckBox *UploadChk;
    QPushButton *FTPBtn;
    SiteTextsPanel *m_texts;
    DecorPage *m_decor;
};
