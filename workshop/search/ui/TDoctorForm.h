// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class Asker;
class DoctorTree;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class SearchHost;
class TProject;

// "Project doctor" (`DoctorForm`): blank, missing and newer files, links, HTML and encodings.
// What it finds and cures is listed in the results panel; the site checks show their
// progress and can be cancelled.
class TDoctorForm : public QDialog
{
    Q_OBJECT
public:
    // `tree` may be null (no project tree to keep in step).
    TDoctorForm(TProject &project, Asker &asker, SearchHost &host, DoctorTree *tree,
                QWidget *parent = nullptr);

    QCheckBox *FooFilesChk;
    QCheckBox *FooItemsChk;
    QCheckBox *DatesChk;
    QCheckBox *LinksChk;
    QCheckBox *ExternalChk;
    QCheckBox *HtmlChk;
    QCheckBox *EncodingsChk;
    QGroupBox *ActionGrp;
    QPushButton *CloseBtn;
    QPushButton *OkBtn;
    QPushButton *HelpBtn;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OkBtnClick();

    TProject &m_project;
    Asker &m_asker;
    SearchHost &m_host;
    DoctorTree *m_tree;
    QButtonGroup *m_action = nullptr;
};
