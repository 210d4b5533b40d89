// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/filewiz.h"

#include <QWidget>

class Asker;
class FileField;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The decoration page shared by the page header, new project and root wizards: style
// sheet, background, text and link colours. Controls carry their names (`UseCSSChk`,
// `BgColorEd`, ...). The optional import group (`DefDecorGrp`: `ImportBox`, `NoDecorChk`)
// is shown by the wizards that import a root's decoration.
class DecorPage : public QWidget
{
    Q_OBJECT
public:
    DecorPage(Asker &asker, QWidget *parent = nullptr);

    void setAnswers(const DecorAnswers &answers);
    DecorAnswers answers() const;

    // "Do not change selected CSS file" reads "Do not define styles here" in the project wizard.
    void setExportCaption(const QString &caption);
    // Where the picture and style-sheet dialogs start.
    void setStartFolder(const QString &folder);

    // The import group: the choices (root aliases, then "Project default") and whether
    // "...and do not change here" applies.
    void showImport(const QString &caption, const QStringList &choices, int selected,
                    bool noDecor, bool noDecorEnabled);
    bool noDecor() const;
    QComboBox *importBox() const { return ImportBox; }

Q_SIGNALS:
    void importChosen(int index);
    void previewRequested();

private:
    void updateEnabled();

    QGroupBox *DefDecorGrp;
    QComboBox *ImportBox;
    QCheckBox *NoDecorChk;
    class QLabel *m_importLabel;
    QGroupBox *m_general;
    QGroupBox *m_background;
    QGroupBox *m_text;
    QGroupBox *m_links;
    QCheckBox *UseCSSChk;
    QCheckBox *CSSinFileChk;
    FileField *CSSfilenameEd;
    QCheckBox *ExportCSSChk;
    QLineEdit *BgColorEd;
    FileField *BgPicFnEd;
    QComboBox *BgHorizPosBox;
    QComboBox *BgVertPosBox;
    QComboBox *BgRepeatBox;
    QCheckBox *BgFixChk;
    QLineEdit *TextColorEd;
    QComboBox *FontNameBox;
    QSpinBox *FontSzSpn;
    QComboBox *FontSzBox;
    QLineEdit *LinkColorEd;
    QLineEdit *VLinkColorEd;
    QLineEdit *ALinkColorEd;
    QLineEdit *HLinkColorEd;
    QWidget *m_hlinkField;
    QCheckBox *UndLinkChk;
    QCheckBox *UndHLinkChk;
    QPushButton *BrowseBtn;
};
