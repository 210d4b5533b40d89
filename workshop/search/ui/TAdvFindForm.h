// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class Asker;
class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class SearchHost;
class TFilesOpt;

// "Extended Find & Replace" (`AdvFindForm`), made for each use over the open project:
// multi-line texts, chosen roots and file types, regular expressions.
class TAdvFindForm : public QDialog
{
    Q_OBJECT
public:
    // The project must be open (host.project() not null); `fileTypes` names the types.
    TAdvFindForm(SearchHost &host, Asker &asker, const TFilesOpt &fileTypes, QWidget *parent = nullptr);

    // "&Extended F&&R": without a project "В настоящий момент вы работаете не с проектом!";
    // otherwise the dialog is made and shown modally.
    static void ExtendedFR1Click(SearchHost &host, Asker &asker, const TFilesOpt &fileTypes,
                                 QWidget *parent);

    QPlainTextEdit *FindEd;
    QPlainTextEdit *ReplEd;
    QListWidget *RootV;
    QPushButton *SelectAllBtn;
    QPushButton *DeselectAllBtn;
    QCheckBox *FoldersChk;
    QTreeWidget *TypeList;
    QCheckBox *WholeWordChk;
    QCheckBox *CaseChk;
    QCheckBox *RegularChk;
    QPushButton *CloseBtn;
    QPushButton *FindBtn;
    QPushButton *ReplaceBtn;
    QPushButton *HelpBtn;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void run(bool replace);
    void typeChanged(int row);
    void checkAllRoots(bool checked);

    SearchHost &m_host;
    Asker &m_asker;
};
