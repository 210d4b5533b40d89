// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/filewiz.h"
#include "workshop/wizards/ui/PreviewFile.h"
#include "workshop/wizards/ui/WizardDialog.h"

class Asker;
class DecorPage;
class FileField;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class WizardHost;

// "HTML File Wizard": the page header wizard. Page "First" (document general information)
// and page "Single" (decoration); "&Finish" writes the page through FinishFileWizard.
class TFileWizForm : public WizardDialog
{
    Q_OBJECT
public:
    TFileWizForm(WizardHost &host, const FileWizJob &job, const QString &title,
                 QWidget *parent = nullptr);

    FileWizAnswers answers() const;
    const PreviewFile &preview() const { return m_preview; }

protected:
    bool finish() override;
    int helpTopic(int) const override { return 41; }

private:
    QWidget *firstPage(Asker &asker);
    void setAnswers(const FileWizAnswers &answers);
    void importDecoration(int index);
    void showPreview();

    WizardHost &m_host;
    FileWizJob m_job;
    PreviewFile m_preview;
    QCheckBox *TitleChk;
    QLineEdit *TitleEd;
    QCheckBox *KeyChk;
    QLineEdit *KeyEd;
    QCheckBox *DescrChk;
    QLineEdit *DescrEd;
    QCheckBox *InsDocTypeChk;
    QComboBox *DoctypeBox;
    QCheckBox *InsCharsetChk;
    QComboBox *CharsetNameBox;
    QCheckBox *RefreshChk;
    QSpinBox *RefreshSpn;
    QCheckBox *ToHeadChk;
    FileField *ToHeadFnEd;
    QCheckBox *ToBodyChk;
    FileField *ToBodyFnEd;
    DecorPage *m_decor;
};

// The DOCTYPE texts the wizards offer.
QStringList WizardDoctypes();
