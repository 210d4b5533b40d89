// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/preferences/PrefPages.h"
#include "workshop/preferences/ui/PrefPage.h"

class Asker;
class ColorBox;
class QComboBox;
class QListWidget;
class SampleEdit;

// "Colors": the colours and style of every element of the ten languages, shown on the
// language's sample with the workshop's own highlighter.
class ColorsPage : public PrefPage
{
    Q_OBJECT
public:
    ColorsPage(Asker &asker, QWidget *parent = nullptr);
    void load(const PrefPages &pages) override;
    void store(PrefPages &pages) const override;
    // The editor look the sample is shown in (from the "Editor" page).
    void setEditorLook(const EditorPageValues &look);

    QListWidget *LangList, *AttrList;
    ColorBox *BgColorBox, *FgColorBox;
    QComboBox *FontStyleBox;
    SampleEdit *CustSampleEd;

Q_SIGNALS:
    void changed();

private:
    void languageChosen();
    void elementChosen();
    void elementEdited();
    TFontOpt *currentElement();
    void showSample();

    TEditorOpt m_colours;
    EditorPageValues m_look;
    bool m_showing = false;
};
