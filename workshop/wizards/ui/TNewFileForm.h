// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/newfile.h"
#include "workshop/wizards/ui/WizardDialog.h"

class FileField;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabBar;
class QTreeWidget;
class TDir;
class TProjectRoot;
class WizardHost;

// "Create new file": a template of a file type (page 1), then a place in the project
// (page 2) or anywhere on disk (page 3). A wizard template opens the page header wizard.
class TNewFileForm : public WizardDialog
{
    Q_OBJECT
public:
    explicit TNewFileForm(WizardHost &host, QWidget *parent = nullptr);

    // Where the new file goes by default (the project tree's "New Unit...").
    TProjectRoot *PresetRoot = nullptr;
    TDir *PresetDir = nullptr;
    QString PresetSubDir;

    // The header wizard's job, when a wizard template was finished; the caller runs it.
    std::optional<FileWizJob> wizardJob() const { return m_wizardJob; }

protected:
    void showEvent(QShowEvent *event) override;
    int nextPage(int page) const override;
    int previousPage(int) const override { return 0; }
    bool isLastPage(int page) const override { return page > 0; }
    QString finishCaption() const override;
    bool checkPage(int page) override;
    bool finish() override;
    int helpTopic(int) const override { return 44; }

private:
    QWidget *templatesPage();
    QWidget *projectPage();
    QWidget *anywherePage();
    void fillTemplates();
    void showEntry();
    void fillExtensions();
    void rootChosen();
    void dirChosen();
    void newFolder(bool subFolder);
    void setViewStyle(int style);
    void startTemplateEditor(const QString &argument);
    void deleteTemplate();
    const TemplateEntry *selected() const;

    WizardHost &m_host;
    QList<TemplateEntry> m_entries;
    QString m_editorPath;
    std::optional<FileWizJob> m_wizardJob;
    QTabBar *FileExtTab;
    QTreeWidget *ListView;
    QLabel *m_picture;
    QLabel *m_noImage;
    QPlainTextEdit *InfoMemo;
    QCheckBox *ToProjChk;
    QComboBox *RootBox;
    QComboBox *DirBox;
    QComboBox *SubDirBox;
    QLineEdit *FNEd;
    QComboBox *FEBox;
    FileField *IPathEd;
    QLineEdit *IFNEd;
    QComboBox *IFEBox;
    QAction *m_edit = nullptr;
    bool m_shown = false;
};
