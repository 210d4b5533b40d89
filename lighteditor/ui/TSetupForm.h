// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lighteditor/QlSettings.h"

#include <QDialog>

class Asker;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QSpinBox;
class QStackedWidget;

// "Setup": user data, editor options and program locations on three pages. "&Apply"
// accepts the dialog; the caller takes `settings()`.
class TSetupForm : public QDialog
{
    Q_OBJECT
public:
    explicit TSetupForm(Asker &asker, QWidget *parent = nullptr);

    void setSettings(const QlSettings &settings);
    // `base` with the values of the controls.
    QlSettings settings(const QlSettings &base) const;
    void showPage(int page);   // 0 user, 1 editor, 2 programs
    int currentPage() const;

    // The first start's editor font: "Courier New" where installed, else the desktop's
    // fixed-pitch font.
    static QString firstFont();

private:
    QWidget *userPage();
    QWidget *editorPage();
    QWidget *programsPage();
    QLineEdit *programField(const QString &name);

    Asker &m_asker;
    QStackedWidget *m_pages;
    QLineEdit *NameEd, *EmailEd, *HomepageEd;
    QFontComboBox *FontBox;
    QSpinBox *FontSizeSpn;
    QCheckBox *AutoHideChk, *HighliteChk;
    QLineEdit *DefFnEd;
    QComboBox *DefFTBox;
    QLineEdit *NetscapeEd, *MsieEd, *CustomEd, *ExtendedEd;
};
