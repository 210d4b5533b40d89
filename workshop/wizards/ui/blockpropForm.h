// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/blockprop.h"
#include "workshop/wizards/ui/BuilderDialog.h"

// "Block wizard": a DIV, P or heading element around the selection.
class TBlockPropForm : public BuilderDialog
{
    Q_OBJECT
public:
    // `element`: "DIV", "P", "H1".."H6", or "H" for a heading whose level is chosen here.
    TBlockPropForm(BuilderCall call, const QString &element, QWidget *parent = nullptr);
    BlockAnswers answers() const;

private:
    void styleClick();
    void okClick();

    QString m_element;
    QString m_declaration;
};
