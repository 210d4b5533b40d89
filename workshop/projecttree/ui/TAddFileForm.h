// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/projecttree/ProjectPlace.h"

#include <QDialog>

class PlaceBoxes;
class ProjectCommandHost;
class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;
class TProject;
class TSrcViewForm;
class TypeGroup;
struct WorkshopSettings;

// "Add file to project" (`AddFileForm`): a folder tree and a file list with a file-type
// filter on the left, the place in the project, the name, extension and type of the file
// on the right. "&Ok" copies the chosen files into the place and adds them.
class TAddFileForm : public QDialog
{
    Q_OBJECT
public:
    TAddFileForm(TProject &project, ProjectCommandHost &host, WorkshopSettings &settings,
                 const ProjectPlace &preset, QWidget *parent = nullptr);
    ~TAddFileForm() override;

    // Shows the files of a folder, as choosing it in the folder tree does.
    void setFolder(const QString &path);
    QString folder() const { return m_folder; }
    // Selects the listed files of these names (the first becomes the current one).
    void selectFiles(const QStringList &names);
    // The name of the last file added, empty when none was.
    QString lastAdded() const { return m_lastAdded; }

    // A typed or pasted folder or file: Enter shows that folder (and selects the file).
    QLineEdit *PathEd = nullptr;
    QTreeView *ShellTree1 = nullptr;
    QListWidget *FileListBox = nullptr;
    QComboBox *FilterBox = nullptr;
    QLabel *SizeLbl = nullptr;
    QComboBox *RootBox = nullptr;
    QComboBox *DirBox = nullptr;
    QComboBox *SubDirBox = nullptr;
    QPushButton *NewDirBtn = nullptr;
    QPushButton *NewSubDirBtn = nullptr;
    QLineEdit *FNEd = nullptr;
    QComboBox *FEBox = nullptr;
    TypeGroup *TypeGrp = nullptr;
    QCheckBox *OpenChk = nullptr;
    QPushButton *SourceBtn = nullptr;
    QPushButton *OkBtn = nullptr;

    void OkBtnClick();

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildFileSide();
    QWidget *buildProjectSide();
    void fillFilters();
    void goToPath(const QString &typed);
    void filterChosen(int index);
    void fileClicked();
    void fileDoubleClicked();
    void showSource(const QString &path);
    void newFolder(bool subFolder);
    void setExtensions(int type);
    QString selectedPath() const;

    TProject &m_project;
    ProjectCommandHost &m_host;
    WorkshopSettings &m_settings;
    PlaceBoxes *m_places = nullptr;
    QFileSystemModel *m_folders = nullptr;
    TSrcViewForm *m_source = nullptr;
    QString m_folder;
    QString m_lastAdded;
};
