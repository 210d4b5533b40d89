// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ProgramWindow.h"

class Asker;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TemplateEditor;

// The template editor's main window: a fixed dialog with the description fields, the
// preview picture, the type choice, the associated files and the command buttons. It moves
// its controls into the TemplateEditor and back; the editor does the work.
class TemplateEditorForm : public ProgramWindow
{
    Q_OBJECT
public:
    TemplateEditorForm(TemplateEditor &editor, Asker &asker, QWidget *parent = nullptr);

    static QString caption();   // "Tarvo Template Editor 1.5"

    // The command buttons; also reached from the command line ("-new", a file).
    void LoadBtnClick() override;
    void NewBtnClick() override;
    void SaveBtnClick() override;
    void SaveAsBtnClick() override;
    void AddResBtnClick();
    void DelResBtnClick();
    void FilenameBtnClick();
    // Loads `file` as the content file, as "&Load..." does after its dialog.
    void LoadFile(const QString &file);

    QLineEdit *FilenameEd;
    QPushButton *FilenameBtn;
    QLabel *Image1;
    QLineEdit *AliasEd;
    QLineEdit *DescrEd;
    QLineEdit *VendorEd;
    QLineEdit *NotesEd;
    QButtonGroup *TypeGrp;
    QListWidget *ResList;
    QPushButton *AddResBtn;
    QPushButton *DelResBtn;
    QCheckBox *CopyresChk;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildFields();
    QWidget *buildTypes();
    QWidget *buildResources();
    // Controls to the editor and back.
    void readControls();
    void showFields();
    // Shows the picture of the picture field; reports a picture that cannot be read.
    void showPicture();

    TemplateEditor &m_editor;
    Asker &m_asker;
};
