// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/search/SearchHistory.h"

#include <QDialog>

#include <memory>

class Asker;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
class ReplacePrompt;
class SearchHost;
struct FindOptions;

// "Find and replace" (`FindForm`): made once at start and kept for the whole run. Its two
// drop-down lists keep their history in "lastfind.dat" and "lastreplace.dat" (read when
// made, written by saveHistory and when destroyed).
class TFindForm : public QDialog
{
    Q_OBJECT
public:
    TFindForm(SearchHost &host, Asker &asker, QWidget *parent = nullptr);
    ~TFindForm() override;

    // "&Find/Replace": needs a page; a selection shorter than the caret's line becomes the
    // find text; "Where" is enabled exactly when a project is open; shown modally.
    int FindReplace1Click();
    // Tests and tools may answer the replace prompt themselves (null: the message box).
    void setReplacePrompt(ReplacePrompt *prompt);
    Status saveHistory() const;

    QTabWidget *Pages;
    QWidget *DocFindTab;
    QWidget *FileFindTab;
    QComboBox *FindTextBox;
    QComboBox *ReplaceTextBox;
    QGroupBox *DirectionGrp;
    QGroupBox *ReplaceOptGrp;
    QCheckBox *PromptChk;
    QCheckBox *ReplaceAllChk;
    QGroupBox *WhereGrp;
    QCheckBox *WholeWordLChk;
    QCheckBox *CaseLChk;
    QPushButton *CloseBtn;
    QPushButton *FindBtn;
    QPushButton *ReplaceBtn;
    QPushButton *HelpBtn;

private:
    void FindBtnClick();
    void ReplaceBtnClick();
    void rememberTexts();
    void refreshHistory();
    FindOptions options() const;
    bool backward() const;
    bool inFiles() const;
    bool wholeProject() const;
    void projectSearch(bool replace);

    SearchHost &m_host;
    Asker &m_asker;
    QButtonGroup *m_direction = nullptr;
    QButtonGroup *m_where = nullptr;
    SearchHistory m_findHistory;
    SearchHistory m_replaceHistory;
    std::unique_ptr<ReplacePrompt> m_ownPrompt;
    ReplacePrompt *m_prompt = nullptr;
};
