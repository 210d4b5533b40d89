// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/projecttree/ProjectPlace.h"

#include <QGroupBox>
#include <QObject>

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class TFilesOpt;
class TProject;

// The "Type of file" radio group `TypeGrp`: one button per file type in three columns.
class TypeGroup : public QGroupBox
{
    Q_OBJECT
public:
    TypeGroup(const TFilesOpt &types, QWidget *parent = nullptr);
    int checkedType() const;       // -1 when none
    void setCheckedType(int type);

Q_SIGNALS:
    void typeClicked(int type);

private:
    QButtonGroup *m_buttons;
};

// The designed names of the file types, for a table without them.

// The three place lists the dialogs share: `RootBox` the roots, `DirBox` the chosen root's
// folders, `SubDirBox` the chosen folder's sub-folders. Choosing a root refills the folder
// list and empties the sub-folder list; choosing a folder refills the sub-folder list.
// Lists of the add-file and properties dialogs start with an empty entry: no folder.
class PlaceBoxes : public QObject
{
    Q_OBJECT
public:
    PlaceBoxes(const TProject &project, QComboBox *roots, QComboBox *dirs, QComboBox *subDirs,
               bool emptyEntries, QObject *parent = nullptr);

    // Selects the place's root (the first root when it has none), folder and sub-folder.
    void preset(const ProjectPlace &place);
    ProjectPlace place() const;
    void refillDirs();
    void refillSubDirs();

private:
    const TProject &m_project;
    QComboBox *m_roots;
    QComboBox *m_dirs;
    QComboBox *m_subDirs;
    bool m_emptyEntries;
};

// The place grid of the add-file and properties dialogs: root, folder and sub-folder lists
// with their "New..." buttons, then the file name with its extension box, in rows 0 to 3.
QGridLayout *PlaceGrid(QComboBox *roots, QComboBox *dirs, QPushButton *newDir, QComboBox *subDirs,
                       QPushButton *newSubDir, QLineEdit *name, QComboBox *extension);

// "Size 1234 bytes (1.2kb)" for a file of `size` bytes, after `prefix`.
QString SizeLine(const QString &prefix, qint64 size);
