// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/newproj.h"
#include "workshop/wizards/ui/PreviewFile.h"
#include "workshop/wizards/ui/WizardDialog.h"

class DecorPage;
class FileField;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class SiteTextsPanel;
class WizardHost;

// "Project Wizard": five steps (First, Roots, Decor, Description, Frames). "&Finish"
// builds the project with BuildNewProject; the frame pages and the start page are made
// with the page header wizard, shown for each.
class TNewProjForm : public WizardDialog
{
    Q_OBJECT
public:
    explicit TNewProjForm(WizardHost &host, QWidget *parent = nullptr);

    NewProjAnswers answers() const;
    const PreviewFile &preview() const { return m_preview; }

protected:
    bool checkPage(int page) override;
    // Over an existing folder the first step is the only one.
    bool isLastPage(int page) const override;
    bool finish() override;
    void pageShown(int page) override;
    int helpTopic(int page) const override { return 25 + page; }

private:
    QWidget *firstPage();
    QWidget *rootsPage();
    QWidget *framesPage();
    void setAnswers(const NewProjAnswers &answers);
    void domainAnswered();
    void layoutChosen(int layout);
    void updateFrameTabs();
    void FTPBtnClick();
    void existingToggled(bool existing);

    WizardHost &m_host;
    NewProjAnswers m_answers;
    PreviewFile m_preview;
    // Step 1
    QCheckBox *ExistingChk;
    QLabel *m_dirLabel;
    class QFormLayout *m_firstForm;
    FileField *SecondRootEd;
    QCheckBox *StartPageChk;
    FileField *DirEd;
    FileField *FilenameEd;
    QCheckBox *StorePathChk;
    QLineEdit *ProjNameEd;
    QLineEdit *WWWEd;
    // Step 2
    QLineEdit *DefRootNameEd;
    QComboBox *DefRootTypeBox;
    QRadioButton *m_single;
    QRadioButton *m_multiple;
    struct ExtraRoot
    {
        QCheckBox *chk;
        QLineEdit *name;
        QLineEdit *host;
    } m_extra[3];
    // Steps 3 and 4
    DecorPage *m_decor;
    SiteTextsPanel *m_texts;
    // Step 5
    QCheckBox *UseFramesChk;
    QButtonGroup *FrameRadio;
    QCheckBox *HiddenChk;
    QTabWidget *m_frameTabs;
    struct FrameControls
    {
        QLineEdit *name;
        QLineEdit *file;
        QLineEdit *size;
        QCheckBox *fixed;
        QComboBox *scroll;
    } m_frames[5];   // Frame1 ... Frame4, HiddenFrame (name and file only)
    FileField *NoFramesEd;
};
