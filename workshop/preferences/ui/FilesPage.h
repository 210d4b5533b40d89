// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/settings/FileTypes.h"
#include "workshop/preferences/ui/PrefPage.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Files": the file types with their extensions and desktop associations, edited on a
// copy of the table. Only the administrator may change them; anyone else sees them.
class FilesPage : public PrefPage
{
    Q_OBJECT
public:
    FilesPage(bool isAdmin, QWidget *parent = nullptr);
    void load(const PrefPages &pages) override;
    void store(PrefPages &pages) const override;

    QListWidget *FileTypesList, *FileExtList;
    QLineEdit *ExtEd;
    QCheckBox *DefExtChk, *DefAppChk, *AddMenuChk;
    QLineEdit *ExtContentEd;
    QPushButton *AddExtBtn, *ExtModBtn, *DelExtBtn;

private:
    void typeChosen();
    void extensionChosen();
    void addClicked();
    void modifyClicked();
    void removeClicked();
    void showExtensions(int select);

    TFilesOpt m_table;
    bool m_admin;
};
