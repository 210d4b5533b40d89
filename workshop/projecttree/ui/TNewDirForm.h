// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/projecttree/ProjectPlace.h"

#include <QDialog>

class ProjectCommandHost;
class PlaceBoxes;
class QComboBox;
class QPushButton;
class TProject;

// "Create new folder" (`NewDirForm`): a folder of a root, or a sub-folder of an existing
// folder, made on disk and in the project. Afterwards createdPlace() tells which folder the
// caller's lists should show.
class TNewDirForm : public QDialog
{
    Q_OBJECT
public:
    TNewDirForm(TProject &project, ProjectCommandHost &host, const ProjectPlace &preset,
                QWidget *parent = nullptr);
    ~TNewDirForm() override;

    // The root and folder the new folder or sub-folder was made in (its sub-folder the new
    // sub-folder); valid after the dialog was accepted.
    ProjectPlace createdPlace() const { return m_created; }

    QComboBox *RootBox = nullptr;
    QComboBox *DirBox = nullptr;
    QComboBox *SubDirBox = nullptr;
    QPushButton *OkBtn = nullptr;

    void OkBtnClick();

private:
    void dirTextChanged(const QString &text);

    TProject &m_project;
    ProjectCommandHost &m_host;
    PlaceBoxes *m_places = nullptr;
    ProjectPlace m_created;
};
