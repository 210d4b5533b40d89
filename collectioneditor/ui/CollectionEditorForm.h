// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/collections/PackFile.h"

#include "platform/ui/ProgramWindow.h"

#include <QImage>
#include <QList>

class Asker;
class HotKeyEdit;
class PackEditor;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

// The collection editor's main window: a fixed dialog with the strip's pictures, the
// collection's options, its components and the options of the selected one. It moves its
// controls into the PackEditor and back; the editor does the work.
class CollectionEditorForm : public ProgramWindow
{
    Q_OBJECT
public:
    CollectionEditorForm(PackEditor &editor, Asker &asker, QWidget *parent = nullptr);

    static QString caption();   // "Tarvo Package Editor 1.5"
    static constexpr int ToolbarPictures = 20;

    // The command buttons; "-new" and a file on the command line reach them too.
    void LoadBtnClick() override;
    void NewBtnClick() override;
    void SaveBtnClick() override;
    void SaveAsBtnClick() override;
    void AddCompBtnClick();
    void DelCompBtnClick();
    void CompUpBtnClick();
    void CompDownBtnClick();
    void CompModBtnClick();
    void FilenameBtnClick();
    // Loads `file` as "&Load..." does after its dialog; false when the load failed.
    bool LoadFile(const QString &file);

    QList<QToolButton *> ExTool;
    QLineEdit *FilenameEd;
    QPushButton *FilenameBtn;
    QLineEdit *AliasEd;
    QLineEdit *DescrEd;
    QLineEdit *NotesEd;
    QListWidget *CompsList;
    HotKeyEdit *HotKeyEd;
    QLineEdit *ShortNameEd;
    QLineEdit *LongNameEd;
    QLineEdit *CaptionEd;
    QSpinBox *ImgSpn;
    QLabel *CompImage;
    QPlainTextEdit *MacroMemo;
    QRadioButton *DefaultChk;
    QRadioButton *ButtonOnlyChk;
    QRadioButton *SeparatorChk;
    QPushButton *CompModBtn;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildToolbar();
    QWidget *buildOptions();
    QWidget *buildComponents();
    QWidget *buildComponentOptions();

    // The whole window from the editor: header, strip, list, first component.
    void showCollection();
    void showStrip();
    void fillList(int select);
    void showComponent(int row);
    // Another row of the list was chosen: settles the shown component's edits first.
    void componentChosen(int row);
    // The shown component as its fields hold it.
    PackComponent shownComponent() const;
    // Edits in the fields not yet applied with "Modify" are never lost: the question offers
    // to apply them (Yes), to drop them (No) or to stay (Cancel, false).
    bool settleComponentEdits();
    void showPicture(int index);
    void headerEdited();
    void updateTitle();

    PackEditor &m_editor;
    Asker &m_asker;
    QList<QImage> m_strip;
    int m_shownRow = -1;   // the component the fields show, -1 none
};
