// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/preferences/ui/PrefPage.h"

class Asker;
class ColorBox;
class QCheckBox;
class QComboBox;
class QSpinBox;
class SampleEdit;

// "Editor": font, colours, right edge and wrapping of the editor pages, with a live sample.
// "Break line after edge" and "Wrap long lines on file load" go with the right edge;
// checking the second checks the first. Every change is signalled at once.
class EditorPage : public PrefPage
{
    Q_OBJECT
public:
    EditorPage(Asker &asker, QWidget *parent = nullptr);
    void load(const PrefPages &pages) override;
    void store(PrefPages &pages) const override;

    ColorBox *DefBgColorBox, *DefFgColorBox;
    QComboBox *DefFontNameBox;
    QSpinBox *DefFontSizeSpn;
    QComboBox *DefFontStyleBox, *DefFontCharsetBox;
    QCheckBox *RightEdgeChk;
    QSpinBox *RightEdgeSzSpn;
    QCheckBox *BeakLineChk, *BreakFileChk, *AdvHlChk;
    QComboBox *NewLineEndsBox;   // "Line ends of new files": LF, CR LF
    SampleEdit *SampleEd;

Q_SIGNALS:
    void changed();

private:
    void updateEnabled();
    bool m_loading = false;
};
