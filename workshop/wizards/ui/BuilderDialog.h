// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/console/TagPair.h"
#include "workshop/wizards/BuilderContext.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class Asker;
class QButtonGroup;
class ConsolePage;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TFilesOpt;
class TUnit;

// Everything a builder's window works with: the page it writes into, the user's options and
// the hooks of the main window.
struct BuilderCall
{
    ConsolePage *page = nullptr;           // the active page; null: nothing is inserted
    Asker *asker = nullptr;
    TagStyle tagStyle;
    PageProject where;                     // the page and the open project
    bool mostCss = true;                   // "Use CSS where possible"
    bool copyObj = true;                   // "Copy objects"
    QString userUrl;                       // the current user's home page
    const TFilesOpt *fileTypes = nullptr;  // the file-type table
    AddFileToProject addFile;              // the "Add file to project" dialog
    std::function<void(TUnit *)> unitAdded;                              // the tree shows it
    std::function<void(const QString &title, const QString &text)> showSource;
    std::function<void(int topic)> showHelp;

    int typeOfFile(const QString &path) const;   // file type of the extension, -1 unknown
};

// The frame of every builder window: the call, the help topic and small control makers.
class BuilderDialog : public QDialog
{
    Q_OBJECT
public:
    BuilderDialog(BuilderCall call, int helpTopic, QWidget *parent);

protected:
    // The button row "&Cancel"/"&Close" (Esc), "&Ok" (default) and "&Help".
    QHBoxLayout *buttonRow(const QString &cancelText, const QString &okText = QStringLiteral("&Ok"));
    void showSource(const QString &title, const QString &text);
    // "Wizard: ELEMENT", the title of the builders of one element.
    static QString elementTitle(const QString &element);
    // A "..." button that fills `edit` with a colour chosen in the colour dialog.
    QPushButton *colorButton(QLineEdit *edit, const QString &name);

    QCheckBox *check(const QString &name, const QString &text, bool checked = false);
    QSpinBox *spin(const QString &name, int min, int max, int value);
    QComboBox *combo(const QString &name, const QStringList &items, bool editable = false);
    QLineEdit *edit(const QString &name);
    QGroupBox *group(const QString &title);
    // A page holding one radio group `name` + "Grp" with a button `name` + i per item, the
    // first checked; `buttons` (objectName `name`) gets the items' positions as ids.
    QWidget *choicePage(const QString &title, const QString &name, const QStringList &items,
                        QButtonGroup *&buttons);

    BuilderCall m_call;
    int m_helpTopic;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *HelpBtn = nullptr;
};

// A read-only window showing generated text (the default source viewer).
void ShowSourceWindow(QWidget *parent, const QString &title, const QString &text);
