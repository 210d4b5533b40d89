// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/preferences/ui/PrefPage.h"

class QCheckBox;
class QComboBox;

// "Syntax": the rules of generated HTML. "Use XHTML syntax" checks and locks "Tags in
// Lowercase" and checks "Use CSS, as possible".
class SyntaxPage : public PrefPage
{
    Q_OBJECT
public:
    explicit SyntaxPage(QWidget *parent = nullptr);
    void load(const PrefPages &pages) override;
    void store(PrefPages &pages) const override;

    QCheckBox *UseXHTMLChk, *LowercaseChk, *MostCSSChk, *CopyObjChk, *InsDocTypeChk,
        *InsTitleChk, *InsKeyWordsChk, *InsDescriptChk, *InsCharsetChk;
    QComboBox *DoctypeBox, *LangBox, *CharsetNameBox;

private:
    void xhtmlToggled(bool on);
};
