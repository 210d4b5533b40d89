// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preferences/ui/EditorPage.h"

#include "workshop/preferences/PrefPages.h"
#include "workshop/preferences/PrefRules.h"
#include "workshop/preferences/ui/ColorBox.h"
#include "workshop/preferences/ui/SampleEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

EditorPage::EditorPage(Asker &asker, QWidget *parent) : PrefPage(parent)
{
    auto *look = new QGroupBox(tr("Font and colours"), this);
    // The first entries stand for the desktop's window colours, which displayColor takes from the
    // palette.
    DefBgColorBox = named(new ColorBox(tr("Window"), std::uint32_t(EditorColors::SystemWindow),
                                       asker, look), u"DefBgColorBox"_s);
    DefFgColorBox = named(new ColorBox(tr("Window text"),
                                       std::uint32_t(EditorColors::SystemWindowText), asker, look),
                          u"DefFgColorBox"_s);
    DefFontNameBox = named(new QComboBox(look), u"DefFontNameBox"_s);
    DefFontNameBox->addItems(FixedPitchFamilies());
    DefFontSizeSpn = named(new QSpinBox(look), u"DefFontSizeSpn"_s);
    DefFontSizeSpn->setRange(PrefRules::MinFontSize, PrefRules::MaxFontSize);
    DefFontStyleBox = named(new QComboBox(look), u"DefFontStyleBox"_s);
    DefFontStyleBox->addItems(PrefRules::FontStyleCaptions());
    DefFontCharsetBox = named(new QComboBox(look), u"DefFontCharsetBox"_s);
    // Each character set carries its number as item data, and store reads that number rather than
    // the row.
    for (const PrefRules::CharsetEntry &charset : PrefRules::FontCharsets())
        DefFontCharsetBox->addItem(PrefRules::CharsetCaption(charset), charset.Number);

    auto *lookForm = new QGridLayout(look);
    // Each grid row holds two label-and-field pairs, in columns 0–1 and 2–3. The stretch on
    // columns 1 and 3 widens only the fields.
    const auto row = [&](int r, int c, const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, look);
        label->setBuddy(field);
        lookForm->addWidget(label, r, c);
        lookForm->addWidget(field, r, c + 1);
    };
    row(0, 0, tr("&Background:"), DefBgColorBox);
    row(1, 0, tr("&Text:"), DefFgColorBox);
    row(2, 0, tr("Ch&aracter set:"), DefFontCharsetBox);
    row(0, 2, tr("&Font:"), DefFontNameBox);
    row(1, 2, tr("&Size:"), DefFontSizeSpn);
    row(2, 2, tr("St&yle:"), DefFontStyleBox);
    lookForm->setColumnStretch(1, 1);
    lookForm->setColumnStretch(3, 1);

    auto *edge = new QGroupBox(tr("Right edge and wrapping"), this);
    RightEdgeChk = named(new QCheckBox(tr("Enable right edge"), edge), u"RightEdgeChk"_s);
    RightEdgeSzSpn = named(new QSpinBox(edge), u"RightEdgeSzSpn"_s);
    // A column of 0 is never entered here: "off" is the check box, and the spin box only holds a
    // column from 1 on.
    RightEdgeSzSpn->setRange(1, PrefRules::MaxRightEdge);
    RightEdgeSzSpn->setSuffix(tr(" columns"));
    BeakLineChk = named(new QCheckBox(tr("Break line after edge"), edge), u"BeakLineChk"_s);
    BreakFileChk = named(new QCheckBox(tr("Wrap long lines on file load"), edge), u"BreakFileChk"_s);
    AdvHlChk = named(new QCheckBox(tr("Enhanced highlighting for HTML"), this), u"AdvHlChk"_s);
    auto *edgeGrid = new QGridLayout(edge);
    edgeGrid->addWidget(RightEdgeChk, 0, 0);
    edgeGrid->addWidget(RightEdgeSzSpn, 0, 1);
    edgeGrid->addWidget(BeakLineChk, 1, 0, 1, 2);
    edgeGrid->addWidget(BreakFileChk, 2, 0, 1, 2);
    edgeGrid->setColumnStretch(2, 1);

    NewLineEndsBox = named(new QComboBox(this), u"NewLineEndsBox"_s);
    // Row 0 is LF and row 1 is CR LF. load and store map `newFilesCrLf` to this row.
    NewLineEndsBox->addItems({tr("LF (Linux, macOS)"), tr("CR LF (Windows)")});
    auto *lineEnds = new QHBoxLayout;
    lineEnds->addWidget(new QLabel(tr("Line ends of new files:"), this));
    lineEnds->addWidget(NewLineEndsBox);
    lineEnds->addStretch(1);

    auto *sample = new QGroupBox(tr("Sample"), this);
    SampleEd = named(new SampleEdit(sample), u"SampleEd"_s);
    SampleEd->setMinimumHeight(70);
    auto *sampleBox = new QVBoxLayout(sample);
    sampleBox->addWidget(SampleEd);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(look);
    layout->addWidget(edge);
    layout->addWidget(AdvHlChk);
    layout->addLayout(lineEnds);
    layout->addWidget(sample, 1);

    // Every change updates which controls are enabled. The changed() signal is held back during
    // load, because filling the fields is not an edit by the user.
    const auto notify = [this] {
        updateEnabled();
        if (!m_loading)
            Q_EMIT changed();
    };
    for (ColorBox *box : {DefBgColorBox, DefFgColorBox})
        connect(box, &ColorBox::colorChanged, this, notify);
    // currentIndexChanged also fires for index changes made in code, which is why load relies on
    // m_loading.
    for (QComboBox *box : {DefFontNameBox, DefFontStyleBox, DefFontCharsetBox, NewLineEndsBox})
        connect(box, &QComboBox::currentIndexChanged, this, notify);
    for (QSpinBox *spin : {DefFontSizeSpn, RightEdgeSzSpn})
        connect(spin, &QSpinBox::valueChanged, this, notify);
    for (QCheckBox *chk : {RightEdgeChk, BeakLineChk, AdvHlChk})
        connect(chk, &QCheckBox::toggled, this, notify);
    // Checking "Wrap long lines on file load" checks "Break line after edge" as well. That check
    // fires its own toggled, so notify runs twice. Unchecking leaves the other box as it is.
    connect(BreakFileChk, &QCheckBox::toggled, this, [this, notify](bool on) {
        if (on)
            BeakLineChk->setChecked(true);
        notify();
    });
}

// Both wrapping boxes follow the edge check box. BreakFileChk copies BeakLineChk's enabled state,
// so the order of these lines matters. The boxes keep their checked state while disabled.
void EditorPage::updateEnabled()
{
    const bool edge = RightEdgeChk->isChecked();
    RightEdgeSzSpn->setEnabled(edge);
    BeakLineChk->setEnabled(edge);
    BreakFileChk->setEnabled(BeakLineChk->isEnabled());
}

void EditorPage::load(const PrefPages &pages)
{
    m_loading = true;
    const EditorPageValues &v = pages.editor;
    DefBgColorBox->setColor(v.background);
    DefFgColorBox->setColor(v.foreground);
    // A font the desktop lacks stays the user's choice.
    if (DefFontNameBox->findText(v.fontName) < 0)
        DefFontNameBox->insertItem(0, v.fontName);
    DefFontNameBox->setCurrentText(v.fontName);
    NewLineEndsBox->setCurrentIndex(v.newFilesCrLf ? 1 : 0);
    DefFontSizeSpn->setValue(v.fontSize);
    DefFontStyleBox->setCurrentIndex(v.fontStyle);
    // A character set that is not listed gives -1, which shows the first entry. store then writes
    // that entry's number.
    DefFontCharsetBox->setCurrentIndex(std::max(0, PrefRules::CharsetPosition(v.charset)));
    RightEdgeChk->setChecked(v.rightEdgeOn);
    // QSpinBox clamps the value to 1..MaxRightEdge, so a stored edge of 0 shows as 1.
    RightEdgeSzSpn->setValue(v.rightEdge);
    BeakLineChk->setChecked(v.breakLine);
    // This is set after BeakLineChk, so the toggled handler wins. wrapOnLoad on with breakLine off
    // loads as both checked.
    BreakFileChk->setChecked(v.wrapOnLoad);
    AdvHlChk->setChecked(v.advancedHtml);
    // Called directly because toggled fires only on a change: with RightEdgeChk already unchecked,
    // no signal would update the enabled state.
    updateEnabled();
    m_loading = false;
}

// The widgets' state is written as shown. The edge column and both wrapping switches are written
// even while the edge is off.
void EditorPage::store(PrefPages &pages) const
{
    EditorPageValues &v = pages.editor;
    v.background = DefBgColorBox->color();
    v.foreground = DefFgColorBox->color();
    v.fontName = DefFontNameBox->currentText();
    v.fontSize = DefFontSizeSpn->value();
    v.fontStyle = DefFontStyleBox->currentIndex();
    // The set's number is read from the item data, not the row.
    v.charset = DefFontCharsetBox->currentData().toInt();
    v.rightEdgeOn = RightEdgeChk->isChecked();
    v.rightEdge = RightEdgeSzSpn->value();
    v.breakLine = BeakLineChk->isChecked();
    v.wrapOnLoad = BreakFileChk->isChecked();
    v.newFilesCrLf = NewLineEndsBox->currentIndex() == 1;
    v.advancedHtml = AdvHlChk->isChecked();
}
