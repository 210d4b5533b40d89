// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

class Asker;
class DoctorTree;
class SearchHost;
class QLabel;
class QListWidget;
class QPushButton;
class TProject;

// What the statistics' "Project tools" start besides the doctor.
struct StatTools
{
    std::function<void()> saveAndUpload;   // "Save && upload": Sa&ve All, then the upload wizard
    std::function<void()> properties;      // "Properties": the project properties dialog
};

// "Project statistics" (`StatForm`).
class TStatForm : public QDialog
{
    Q_OBJECT
public:
    TStatForm(TProject &project, Asker &asker, SearchHost &host, DoctorTree *tree,
              StatTools tools, QWidget *parent = nullptr);

    QLabel *AliasLbl;
    QLabel *BeginLbl;
    QLabel *FinishLbl;
    QLabel *VersionLbl;
    QLabel *FilesLbl;
    QLabel *SizeLbl;
    QLabel *RootsLbl;
    QListWidget *RootBox;
    QLabel *RootFilesLbl;
    QLabel *RootSizeLbl;
    QLabel *RootTypeLbl;
    QLabel *RootUploadLbl;
    QPushButton *CalcBtn;
    QPushButton *DoctorBtn;
    QPushButton *SaveUploadBtn;
    QPushButton *PropertiesBtn;
    QPushButton *CloseBtn;
    QPushButton *HelpBtn;

private:
    void RootBoxClick(int row);
    void CalcBtnClick();
    void DoctorBtnClick();

    TProject &m_project;
    Asker &m_asker;
    SearchHost &m_host;
    DoctorTree *m_tree;
    StatTools m_tools;
};
