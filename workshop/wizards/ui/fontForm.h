// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/font.h"
#include "workshop/wizards/ui/BuilderDialog.h"

// "Font wizard": a FONT element, or a SPAN with a style, around the selection.
class TFontForm : public BuilderDialog
{
    Q_OBJECT
public:
    explicit TFontForm(BuilderCall call, QWidget *parent = nullptr);
    FontAnswers answers() const;

private:
    void styleClick();
    void okClick();

    QString m_declaration;
};
