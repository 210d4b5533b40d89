// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class PlaceBoxes;
class ProjectCommandHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TProject;
class TUnit;
class TypeGroup;
struct WorkshopSettings;

// "File Properties" (`FilePropForm`) of one project file: its dates, sizes and loading
// times; its type, upload mark and permissions; its place and name. "&Ok" applies the
// changes and moves the file when its place or name changed; "Clo&ne" copies it to the
// chosen place and name as a new project file.
class TFilePropForm : public QDialog
{
    Q_OBJECT
public:
    TFilePropForm(TProject &project, TUnit &unit, ProjectCommandHost &host,
                  WorkshopSettings &settings, QWidget *parent = nullptr);
    ~TFilePropForm() override;

    QLabel *ItselfSizeLbl = nullptr;
    QLabel *FullSizeLbl = nullptr;
    QLabel *ModifiedSysLbl = nullptr;
    QLabel *Time28Lbl = nullptr;
    QLabel *Time56Lbl = nullptr;
    QLabel *LocationLbl = nullptr;
    QLabel *CreatedLbl = nullptr;
    QLabel *ModifiedLbl = nullptr;
    QLabel *SendedLbl = nullptr;
    QPushButton *FixDatesBtn = nullptr;
    QPushButton *RecalcBtn = nullptr;
    TypeGroup *TypeGrp = nullptr;
    QComboBox *RootBox = nullptr;
    QComboBox *DirBox = nullptr;
    QComboBox *SubDirBox = nullptr;
    QLineEdit *FNEd = nullptr;
    QComboBox *FEBox = nullptr;
    QCheckBox *ToFTPChk = nullptr;
    QComboBox *CHMODBox = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CloneBtn = nullptr;

    void OkBtnClick();
    void CloneBtnClick();

private:
    QWidget *buildFacts();
    QWidget *buildSettings();
    void showFullSize(qint64 size);
    void showDates();
    void setExtensions(int type);
    QString composedName() const;

    TProject &m_project;
    TUnit &m_unit;
    ProjectCommandHost &m_host;
    WorkshopSettings &m_settings;
    PlaceBoxes *m_places = nullptr;
};
