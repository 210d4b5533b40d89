// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preferences/ui/ColorsPage.h"

#include "workshop/preferences/PrefRules.h"
#include "workshop/preferences/ui/ColorBox.h"
#include "workshop/preferences/ui/SampleEdit.h"
#include "workshop/workspace/ui/Highlighters.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The row number of LangList is used directly as the TEditorOpt::Language value, both in
// languageChosen and in showSample, so the rows must stay in enum order.
ColorsPage::ColorsPage(Asker &asker, QWidget *parent) : PrefPage(parent)
{
    LangList = named(new QListWidget(this), u"LangList"_s);
    for (int language = 0; language < TEditorOpt::LanguageCount; ++language) {
        const int type = SampleEdit::highlighterOf(TEditorOpt::Language(language));
        LangList->addItem(Highlighters::caption(type));
    }
    AttrList = named(new QListWidget(this), u"AttrList"_s);
    const auto none = std::uint32_t(EditorColors::NoColor);
    // Both boxes start with "(none)" set to NoColor, so an element without a colour of its own
    // shows that entry.
    BgColorBox = named(new ColorBox(tr("(none)"), none, asker, this), u"BgColorBox"_s);
    FgColorBox = named(new ColorBox(tr("(none)"), none, asker, this), u"FgColorBox"_s);
    FontStyleBox = named(new QComboBox(this), u"FontStyleBox"_s);
    FontStyleBox->addItems(PrefRules::FontStyleCaptions());

    auto *sample = new QGroupBox(tr("Sample"), this);
    CustSampleEd = named(new SampleEdit(sample), u"CustSampleEd"_s);
    CustSampleEd->setMinimumHeight(70);
    auto *sampleBox = new QVBoxLayout(sample);
    sampleBox->addWidget(CustSampleEd);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(tr("&Language:"), LangList), 0, 0);
    grid->addWidget(label(tr("&Element:"), AttrList), 0, 1);
    grid->addWidget(LangList, 1, 0, 6, 1);
    grid->addWidget(AttrList, 1, 1, 6, 1);
    grid->addWidget(label(tr("&Background:"), BgColorBox), 1, 2);
    grid->addWidget(BgColorBox, 2, 2);
    grid->addWidget(label(tr("&Foreground:"), FgColorBox), 3, 2);
    grid->addWidget(FgColorBox, 4, 2);
    grid->addWidget(label(tr("&Style:"), FontStyleBox), 5, 2);
    grid->addWidget(FontStyleBox, 6, 2);
    grid->addWidget(sample, 7, 0, 1, 3);
    grid->setRowStretch(7, 1);

    // Picking a language rebuilds the element list. Picking an element fills the three boxes, and
    // editing a box writes all three back into the element.
    connect(LangList, &QListWidget::currentRowChanged, this, &ColorsPage::languageChosen);
    connect(AttrList, &QListWidget::currentRowChanged, this, &ColorsPage::elementChosen);
    connect(BgColorBox, &ColorBox::colorChanged, this, &ColorsPage::elementEdited);
    connect(FgColorBox, &ColorBox::colorChanged, this, &ColorsPage::elementEdited);
    // `activated`, unlike currentIndexChanged, ignores the setCurrentIndex in elementChosen, so
    // filling the boxes never writes back into the element.
    connect(FontStyleBox, &QComboBox::activated, this, &ColorsPage::elementEdited);
}

// The page edits its own copies, and nothing reaches `pages` before store.
void ColorsPage::load(const PrefPages &pages)
{
    m_colours = pages.colours;
    m_look = pages.editor;
    // When no language row is current yet, setting row 0 refills the page through the signal.
    // Otherwise the row does not change and no signal comes, so languageChosen is called directly
    // to show the new data.
    if (LangList->currentRow() < 0)
        LangList->setCurrentRow(0);
    else
        languageChosen();
}

void ColorsPage::store(PrefPages &pages) const
{
    // Only the language tables are handed back, and the other fields of `pages.colours` stay as
    // they were.
    pages.colours.Languages = m_colours.Languages;
}

void ColorsPage::setEditorLook(const EditorPageValues &look)
{
    m_look = look;
    showSample();
}

void ColorsPage::languageChosen()
{
    const int language = LangList->currentRow();
    if (language < 0)
        return;
    const TFontOpts &table = m_colours.Languages.at(std::size_t(language));
    // The element row is kept across languages when the new table has that row. For example, row 3
    // stays for a table of at least 4 elements, and otherwise row 0 is chosen.
    const int keep = AttrList->currentRow();
    // Clearing and filling AttrList emit currentRowChanged. While this flag is set, elementChosen
    // only disables the boxes and does not read a half-built list.
    m_showing = true;
    AttrList->clear();
    for (int element = 0; element < table.Count; ++element)
        AttrList->addItem(table.Elements.at(std::size_t(element)).Caption);
    m_showing = false;
    AttrList->setCurrentRow(keep >= 0 && keep < table.Count ? keep : 0);
    showSample();
}

TFontOpt *ColorsPage::currentElement()
{
    const int language = LangList->currentRow();
    const int element = AttrList->currentRow();
    // ElementCount bounds the fixed array itself. A table's Count may be smaller, and the row
    // comes from a list built from Count.
    if (language < 0 || element < 0 || element >= TFontOpts::ElementCount)
        return nullptr;
    // The pointer points into m_colours and stays valid only until load assigns m_colours again.
    return &m_colours.Languages.at(std::size_t(language)).Elements.at(std::size_t(element));
}

void ColorsPage::elementChosen()
{
    const TFontOpt *element = m_showing ? nullptr : currentElement();
    // The boxes are enabled only when an element is shown.
    BgColorBox->setEnabled(element);
    FgColorBox->setEnabled(element);
    FontStyleBox->setEnabled(element);
    if (!element)
        return;
    BgColorBox->setColor(std::uint32_t(element->Background));
    FgColorBox->setColor(std::uint32_t(element->Foreground));
    FontStyleBox->setCurrentIndex(PrefRules::FontStyleIndex(element->Bold, element->Italic));
}

// All three controls are written back even when only one changed, so the element always matches
// what the boxes show.
void ColorsPage::elementEdited()
{
    TFontOpt *element = currentElement();
    if (!element)
        return;
    element->Background = int(BgColorBox->color());
    element->Foreground = int(FgColorBox->color());
    element->Bold = PrefRules::StyleIsBold(FontStyleBox->currentIndex());
    element->Italic = PrefRules::StyleIsItalic(FontStyleBox->currentIndex());
    showSample();
    Q_EMIT changed();
}

// The sample depends on both the colour tables and the editor look, so every change to either
// calls this.
void ColorsPage::showSample()
{
    const int language = LangList->currentRow();
    if (language >= 0)
        CustSampleEd->showSample(m_colours, m_look, TEditorOpt::Language(language));
}
