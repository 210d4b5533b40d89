// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/list.h"
#include "workshop/wizards/ui/BuilderDialog.h"

// "List Wizard": an ordered or unordered list of the given lines.
class TListForm : public BuilderDialog
{
    Q_OBJECT
public:
    // `items`: the text handed over by the launcher (the selected text), one item a line.
    TListForm(BuilderCall call, const QString &items, QWidget *parent = nullptr);
    ListAnswers answers() const;

private:
    void styleChosen(int item);
    void loadItems();
    void okClick();

    QString m_markerImage;
};
