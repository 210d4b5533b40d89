// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/rootwiz.h"

#include <QWidget>

class Asker;
class FileField;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// Keywords, description, the HEAD and BODY fragments and the localisation of a site or a
// root: shared by the new project wizard (step 4), the root wizard and the project
// properties. Controls carry their names (`KeyChk`, `ToHeadFnEd`, `LangBox`, ...).
class SiteTextsPanel : public QWidget
{
    Q_OBJECT
public:
    SiteTextsPanel(Asker &asker, QWidget *parent = nullptr);

    void setTexts(const SiteTexts &texts);
    SiteTexts texts() const;
    // Where the fragment dialogs start.
    void setFragmentFolder(const QString &folder);
    // "Language of this site is:" or "Language of this root is:".
    void setLanguageCaption(const QString &caption);

private:
    void updateEnabled();

    QCheckBox *KeyChk;
    QLineEdit *KeyEd;
    QCheckBox *DescrChk;
    QLineEdit *DescrEd;
    QCheckBox *ToHeadChk;
    FileField *ToHeadFnEd;
    QCheckBox *ToBodyChk;
    FileField *ToBodyFnEd;
    QComboBox *LangBox;
    QComboBox *CharsetNameBox;
    QCheckBox *AddCharsetChk;
    QRadioButton *CharsetOnCreateR;
    QRadioButton *CharsetOnFtpR;
    QCheckBox *ConvertOnFtpChk;
    class QLabel *m_langLabel;
};

// The charset names offered by the wizards.
QStringList WizardCharsetNames();
