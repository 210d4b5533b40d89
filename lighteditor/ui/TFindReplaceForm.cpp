// SPDX-License-Identifier: GPL-3.0-or-later
#include "lighteditor/ui/TFindReplaceForm.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFindReplaceForm::TFindReplaceForm(QsciScintilla *editor, QWidget *parent)
    : QDialog(parent), m_editor(editor)
{
    setObjectName(u"FindReplaceForm"_s);
    setWindowTitle(tr("Replace"));
    // Not modal: the editor stays usable while the dialog is open.
    setModal(false);
    FindEd = new QLineEdit;
    FindEd->setObjectName(u"FindEd"_s);
    ReplaceEd = new QLineEdit;
    ReplaceEd->setObjectName(u"ReplaceEd"_s);
    MatchCaseChk = new QCheckBox(tr("Match &case"));
    MatchCaseChk->setObjectName(u"MatchCaseChk"_s);
    WholeWordChk = new QCheckBox(tr("Match &whole word only"));
    WholeWordChk->setObjectName(u"WholeWordChk"_s);
    ResultLbl = new QLabel;
    ResultLbl->setObjectName(u"ResultLbl"_s);

    auto *fields = new QFormLayout;
    fields->addRow(tr("Fi&nd what:"), FindEd);
    fields->addRow(tr("Re&place with:"), ReplaceEd);
    fields->addRow(WholeWordChk);
    fields->addRow(MatchCaseChk);
    fields->addRow(ResultLbl);

    auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption);
        b->setObjectName(name);
        // No button grabs Enter by itself; only Find Next is made the default, so Enter always
        // searches.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *findBtn = button(u"FindNextBtn"_s, tr("&Find Next"));
    findBtn->setDefault(true);
    QPushButton *replaceBtn = button(u"ReplaceBtn"_s, tr("&Replace"));
    QPushButton *replaceAllBtn = button(u"ReplaceAllBtn"_s, tr("Replace &All"));
    QPushButton *closeBtn = button(u"CancelBtn"_s, tr("Cancel"));
    connect(findBtn, &QPushButton::clicked, this, &TFindReplaceForm::FindNext);
    connect(replaceBtn, &QPushButton::clicked, this, &TFindReplaceForm::Replace);
    connect(replaceAllBtn, &QPushButton::clicked, this, [this] {
        const int count = ReplaceAll();
        ResultLbl->setText(tr("%n replacement(s)", nullptr, count));
    });
    // Cancel only hides the dialog, so the fields and options are still there the next time it is
    // shown.
    connect(closeBtn, &QPushButton::clicked, this, &QDialog::hide);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {findBtn, replaceBtn, replaceAllBtn, closeBtn})
        buttons->addWidget(b);
    buttons->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    resize(440, 170);
}

void TFindReplaceForm::setFindText(const QString &text)
{
    FindEd->setText(text);
}

void TFindReplaceForm::PasteText(const QString &text)
{
    if (!FindEd->text().isEmpty() && ReplaceEd->text().isEmpty())
        ReplaceEd->setText(text);
    else
        FindEd->setText(text);
}

bool TFindReplaceForm::find(bool caseSensitive, bool wholeWord, bool fromStart)
{
    if (FindEd->text().isEmpty())
        return false;
    int line = 0, index = 0;
    if (!fromStart)
        m_editor->getCursorPosition(&line, &index);
    return m_editor->findFirst(FindEd->text(), false, caseSensitive, wholeWord, false, true,
                               line, index);
}

void TFindReplaceForm::showResult(bool found)
{
    ResultLbl->setText(found ? QString() : tr("Cannot find \"%1\"").arg(FindEd->text()));
}

bool TFindReplaceForm::FindNext()
{
    const bool wholeWord = WholeWordChk->isChecked();
    // With whole word on, match case is ignored in this search.
    const bool found = find(!wholeWord && MatchCaseChk->isChecked(), wholeWord, false);
    showResult(found);
    return found;
}

bool TFindReplaceForm::Replace()
{
    const bool caseSensitive = MatchCaseChk->isChecked();
    const QString selected = m_editor->selectedText();
    const Qt::CaseSensitivity sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Only the letter case option is applied to the selection. A selection of "Foo" with find text
    // "foo" and match case off is therefore replaced, whatever the whole-word box says.
    const bool selectionMatches =
        !selected.isEmpty() && selected.compare(FindEd->text(), sensitivity) == 0;
    if (selectionMatches) {
        // Grouping the replacement makes it a single undo step.
        m_editor->beginUndoAction();
        m_editor->replaceSelectedText(ReplaceEd->text());
        m_editor->endUndoAction();
    }
    const bool found = find(caseSensitive, WholeWordChk->isChecked(), false);
    // Counts as success when either a replacement was made or a next match was found.
    showResult(found || selectionMatches);
    return selectionMatches || found;
}

int TFindReplaceForm::ReplaceAll()
{
    int count = 0;
    // The whole run of replacements forms one undo step. With an empty find field, find returns
    // false and the count stays 0.
    m_editor->beginUndoAction();
    if (find(MatchCaseChk->isChecked(), WholeWordChk->isChecked(), true)) {
        do {
            // replace acts on the text found by the last find or findNext, and findNext repeats
            // that search with the same options until it fails at the end of the text.
            m_editor->replace(ReplaceEd->text());
            ++count;
        } while (m_editor->findNext());
    }
    m_editor->endUndoAction();
    return count;
}
