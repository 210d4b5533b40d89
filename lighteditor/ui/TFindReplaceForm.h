// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QsciScintilla;

// The find-and-replace dialog of the light editor, kept open beside the window. Find
// searches forward from the caret: whole words (then letter case is not considered) or,
// without that option, with or without letter case. Replace and Replace All apply both
// options together.
class TFindReplaceForm : public QDialog
{
    Q_OBJECT
public:
    TFindReplaceForm(QsciScintilla *editor, QWidget *parent = nullptr);

    void setFindText(const QString &text);
    // Paste while the dialog is open: into the find field when it is empty, else into the
    // replace field when that is empty, else into the find field.
    void PasteText(const QString &text);

    bool FindNext();
    bool Replace();     // replaces the found text under the selection, then finds the next
    int ReplaceAll();   // from the start of the text; returns the count

private:
    bool find(bool caseSensitive, bool wholeWord, bool fromStart);
    void showResult(bool found);

    QsciScintilla *m_editor;
    QLineEdit *FindEd, *ReplaceEd;
    QCheckBox *MatchCaseChk, *WholeWordChk;
    QLabel *ResultLbl;
};
