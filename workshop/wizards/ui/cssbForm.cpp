// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/cssbForm.h"

#include "platform/Asker.h"
#include "text/tarvoStr.h"
#include "workshop/console/ConsolePage.h"
#include "workshop/console/FileMessages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Unit choices for lengths. Index 2 is "px", which the size rows select by default.
const QStringList lengthUnits = {u"em"_s, u"pt"_s, u"px"_s, u"%"_s};

} // namespace

// Help topic 45. showPage uses a Page value directly as the Book1 index, so these four pages must
// be added in the same order as the Page values that nextClick switches on.
TCSSBForm::TCSSBForm(BuilderCall call, QWidget *parent) : BuilderDialog(std::move(call), 45, parent)
{
    setObjectName(u"CSSBForm"_s);
    setWindowTitle(tr("Style Builder"));
    auto *layout = new QVBoxLayout(this);
    Book1 = new QStackedWidget(this);
    Book1->setObjectName(u"Book1"_s);
    const QStringList actions = {tr("Create inline style sheet"), tr("Create document-wide style sheet"),
                                  tr("Connect external CSS file to HTML document")};
    Book1->addWidget(choicePage(tr("Select action"), u"MakeRadio"_s, actions, MakeRadio));
    Book1->addWidget(makeInline());
    Book1->addWidget(makeDocLevel());
    Book1->addWidget(makeFromFile());
    layout->addWidget(Book1);

    // OkBtn serves as "&Next >" or "&Finish", depending on the page and mode that showPage sets,
    // and nextClick acts on the current page.
    auto *row = buttonRow(tr("&Close"), tr("&Next >"));
    BackBtn = new QPushButton(tr("< &Back"), this);
    BackBtn->setObjectName(u"BackBtn"_s);
    BackBtn->setAutoDefault(false);
    ChkBtn = new QPushButton(tr("&Preview"), this);
    ChkBtn->setObjectName(u"ChkBtn"_s);
    ChkBtn->setAutoDefault(false);
    row->insertWidget(1, ChkBtn);
    row->insertWidget(3, BackBtn);
    layout->addLayout(row);
    connect(OkBtn, &QPushButton::clicked, this, &TCSSBForm::nextClick);
    connect(BackBtn, &QPushButton::clicked, this, &TCSSBForm::backClick);
    connect(ChkBtn, &QPushButton::clicked, this, &TCSSBForm::previewClick);
    // The builder opens on the action-choice page unless setDeclarationOnly moves it on.
    showPage(WhatMake);
}

QWidget *TCSSBForm::makeInline()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);

    // Element
    auto *element = group(tr("Element"));
    element->setObjectName(u"ElementGrp"_s);
    auto *el = new QGridLayout(element);
    auto *TagChk = check(u"TagChk"_s, tr("With tag"));
    auto *TagBox = combo(u"TagBox"_s, CssElementNames(), true);
    TagBox->setCurrentIndex(-1);
    auto *BlockLevel = check(u"BlockLevel"_s, tr("Block-level"), true);
    el->addWidget(TagChk, 0, 0);
    el->addWidget(TagBox, 0, 1);
    el->addWidget(BlockLevel, 1, 0, 1, 2);
    // Picking or typing a tag checks TagChk; clearing the text does not uncheck it.
    connect(TagBox, &QComboBox::currentTextChanged, TagChk,
            [TagChk](const QString &t) { if (!t.isEmpty()) TagChk->setChecked(true); });

    // Text
    auto *text = group(tr("Text"));
    text->setObjectName(u"TextGrp"_s);
    auto *tx = new QGridLayout(text);
    auto *AlignChk = check(u"AlignChk"_s, tr("Alignment"));
    auto *AlignBox = combo(u"AlignBox"_s, {tr("Default"), tr("Left"), tr("Right"), tr("Center"), tr("Justify")});
    auto *IndentChk = check(u"IndentChk"_s, tr("1st line"));
    auto *IndentBox = combo(u"IndentBox"_s, {tr("No indent"), tr("Indent"), tr("Unindent")});
    auto *IndentSpn = spin(u"IndentSpn"_s, 0, 999, 0);
    auto *IndentT = combo(u"IndentT"_s, lengthUnits);
    auto *CharTrackChk = check(u"CharTrackChk"_s, tr("Word tracking"));
    auto *CharTrackSpn = spin(u"CharTrackSpn"_s, 0, 999, 0);
    auto *CharTrackT = combo(u"CharTrackT"_s, {u"em"_s, u"pt"_s, u"px"_s});
    // Both tracking units start at index 1, "pt".
    CharTrackT->setCurrentIndex(1);
    auto *WordTrackChk = check(u"WordTrackChk"_s, tr("Symbol tracking"));
    auto *WordTrackSpn = spin(u"WordTrackSpn"_s, 0, 999, 0);
    auto *WordTrackT = combo(u"WordTrackT"_s, {u"em"_s, u"pt"_s, u"px"_s});
    WordTrackT->setCurrentIndex(1);
    auto *FontChk = check(u"FontChk"_s, tr("Font face"));
    auto *FontBox = combo(u"FontBox"_s, QFontDatabase::families(), true);
    FontBox->setCurrentIndex(-1);
    FontBox->setMinimumContentsLength(14);
    FontBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    tx->addWidget(AlignChk, 0, 0);
    tx->addWidget(AlignBox, 0, 1, 1, 3);
    tx->addWidget(IndentChk, 1, 0);
    tx->addWidget(IndentBox, 1, 1);
    tx->addWidget(IndentSpn, 1, 2);
    tx->addWidget(IndentT, 1, 3);
    tx->addWidget(CharTrackChk, 2, 0);
    tx->addWidget(CharTrackSpn, 2, 2);
    tx->addWidget(CharTrackT, 2, 3);
    tx->addWidget(WordTrackChk, 3, 0);
    tx->addWidget(WordTrackSpn, 3, 2);
    tx->addWidget(WordTrackT, 3, 3);
    tx->addWidget(FontChk, 4, 0);
    tx->addWidget(FontBox, 4, 1, 1, 3);
    // The six style boxes fill two columns from row 5. c alternates between 0 and 1 and r advances
    // after each pair; for example, the fourth box (UndCheck) lands in row 6, columns 2 and 3.
    int r = 5;
    int c = 0;
    for (const auto &[name, caption] :
         {std::pair{u"ItalicCheck"_s, tr("Italic")}, {u"BoldCheck"_s, tr("Bold")},
          {u"BlinkChk"_s, tr("Blinking")}, {u"UndCheck"_s, tr("Underline")},
          {u"OverChk"_s, tr("Overline")}, {u"StrCheck"_s, tr("Line-through")}}) {
        tx->addWidget(check(name, caption), r, c * 2, 1, 2);
        if (++c == 2) {
            c = 0;
            ++r;
        }
    }
    // Choosing a list item other than the first checks the list's box; the first clears it.
    for (auto [list, box] : {std::pair{AlignBox, AlignChk}, {IndentBox, IndentChk}})
        connect(list, &QComboBox::activated, box, [box](int i) { box->setChecked(i > 0); });
    // A non-empty font name checks FontChk; clearing the name leaves it checked.
    connect(FontBox, &QComboBox::currentTextChanged, FontChk,
            [FontChk](const QString &t) { if (!t.isEmpty()) FontChk->setChecked(true); });

    // Color
    auto *color = group(tr("Color"));
    auto *co = new QGridLayout(color);
    auto *ColorEd = edit(u"ColorEd"_s);
    auto *BgColorEd = edit(u"BgColorEd"_s);
    co->addWidget(new QLabel(tr("Foreground"), color), 0, 0);
    co->addWidget(ColorEd, 0, 1);
    co->addWidget(colorButton(ColorEd, u"ColorBtn"_s), 0, 2);
    co->addWidget(new QLabel(tr("Background"), color), 1, 0);
    co->addWidget(BgColorEd, 1, 1);
    co->addWidget(colorButton(BgColorEd, u"BgColorBtn"_s), 1, 2);

    // Sizes
    auto *sizes = group(tr("Sizes"));
    sizes->setObjectName(u"BlockGrp"_s);
    auto *si = new QGridLayout(sizes);
    // The keys build the object names that answers() reads back through its length helper, for
    // example "LeftChk", "LeftSpn" and "LeftT". Left and Top start at 1, Width and Height at 0.
    const struct { const char16_t *key; QString caption; int initial; } sizeRows[] = {
        {u"Left", tr("Left offset"), 1}, {u"Top", tr("Top offset"), 1},
        {u"Width", tr("Width"), 0}, {u"Height", tr("Height"), 0}};
    for (int i = 0; i < 4; ++i) {
        const QString key = QString::fromUtf16(sizeRows[i].key);
        auto *box = check(key + u"Chk"_s, sizeRows[i].caption);
        auto *value = spin(key + u"Spn"_s, 0, 9999, sizeRows[i].initial);
        auto *unit = combo(key + u"T"_s, lengthUnits);
        // Size units default to "px".
        unit->setCurrentIndex(2);
        si->addWidget(box, i, 0);
        si->addWidget(value, i, 1);
        si->addWidget(unit, i, 2);
        const int initial = sizeRows[i].initial;
        // A value that moves off its starting value checks the row's box; for example, Width going
        // from 0 to 120 checks WidthChk. Returning to the starting value does not uncheck it.
        connect(value, &QSpinBox::valueChanged, box, [box, initial](int v) { if (v != initial) box->setChecked(true); });
    }
    // Runs only on a change, so the enabled state of the sizes, alignment and indent controls
    // follows BlockLevel only after it is toggled.
    connect(BlockLevel, &QCheckBox::toggled, this, [sizes, AlignChk, IndentChk](bool on) {
        sizes->setEnabled(on);
        AlignChk->setEnabled(on);
        IndentChk->setEnabled(on);
    });

    // Others
    auto *others = group(tr("Others"));
    auto *ot = new QGridLayout(others);
    // The Pad keys name the margin rows. A non-zero value checks the row's box, and the unit combo
    // stays on its first item, "em".
    const struct { const char16_t *key; QString caption; } pads[] = {
        {u"PadLeft", tr("Left margin")}, {u"PadRight", tr("Right margin")},
        {u"PadTop", tr("Top margin")}, {u"PadBtn", tr("Bottom margin")}};
    for (int i = 0; i < 4; ++i) {
        const QString key = QString::fromUtf16(pads[i].key);
        auto *box = check(key + u"Chk"_s, pads[i].caption);
        auto *value = spin(key + u"Spn"_s, 0, 999, 0);
        ot->addWidget(box, i, 0);
        ot->addWidget(value, i, 1);
        ot->addWidget(combo(key + u"T"_s, lengthUnits), i, 2);
        connect(value, &QSpinBox::valueChanged, box, [box](int v) { if (v != 0) box->setChecked(true); });
    }
    auto *BorderChk = check(u"BorderChk"_s, tr("Border"));
    auto *BorderBox = combo(u"BorderBox"_s, {tr("No border"), tr("Simple solid"), tr("Simple double"),
                                             tr("Dashed"), tr("Dotted"), tr("3D-inset"), tr("3D-outset"),
                                             tr("3D-groove")});
    // Choosing "No border" (index 0) unchecks the box; any other style checks it.
    connect(BorderBox, &QComboBox::activated, BorderChk, [BorderChk](int i) { BorderChk->setChecked(i > 0); });
    auto *AbsoluteChk = check(u"AbsoluteChk"_s, tr("Positioning"));
    auto *PositionBox = combo(u"PositionBox"_s, {tr("Absolute"), tr("Relative"), tr("Static"), tr("Fixed")});
    // Any position except index 2 checks the box; choosing index 2 leaves the box as it is.
    connect(PositionBox, &QComboBox::activated, AbsoluteChk, [AbsoluteChk](int i) { if (i != 2) AbsoluteChk->setChecked(true); });
    ot->addWidget(BorderChk, 4, 0);
    ot->addWidget(BorderBox, 4, 1, 1, 2);
    ot->addWidget(AbsoluteChk, 5, 0);
    ot->addWidget(PositionBox, 5, 1, 1, 2);
    ot->addWidget(check(u"UnvisChk"_s, tr("Invisible (hidden)")), 6, 0, 1, 3);
    auto *opacityChk = check(u"opacityChk"_s, tr("Transparent"));
    opacityChk->hide();

    grid->addWidget(element, 0, 0);
    grid->addWidget(color, 0, 1);
    grid->addWidget(text, 1, 0, 2, 1);
    grid->addWidget(sizes, 1, 1);
    grid->addWidget(others, 2, 1);
    return page;
}

// The selector is chosen on this page, while its declaration is built on the Inline page in rule
// mode. finishRule appends each finished rule to Memo1 and returns here.
QWidget *TCSSBForm::makeDocLevel()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    auto *ElChk = check(u"ElChk"_s, tr("Element"));
    auto *ElBox = combo(u"ElBox"_s, CssElementNames(), true);
    ElBox->setCurrentIndex(-1);
    auto *ClassChk = check(u"ClassChk"_s, tr("Class"));
    auto *IDChk = check(u"IDChk"_s, tr("Selector (ID)"));
    // A class and an ID are alternatives.
    connect(ClassChk, &QCheckBox::toggled, IDChk, [IDChk](bool on) { if (on) IDChk->setChecked(false); });
    connect(IDChk, &QCheckBox::toggled, ClassChk, [ClassChk](bool on) { if (on) ClassChk->setChecked(false); });
    grid->addWidget(ElChk, 0, 0);
    grid->addWidget(ElBox, 0, 1);
    grid->addWidget(ClassChk, 1, 0);
    grid->addWidget(edit(u"ClassEd"_s), 1, 1);
    grid->addWidget(IDChk, 2, 0);
    grid->addWidget(edit(u"IDEd"_s), 2, 1);
    auto *AddBtn = new QPushButton(tr("Define"), this);
    AddBtn->setObjectName(u"AddBtn"_s);
    AddBtn->setAutoDefault(false);
    auto *ClearBtn = new QPushButton(tr("Reset"), this);
    ClearBtn->setObjectName(u"ClearBtn"_s);
    ClearBtn->setAutoDefault(false);
    grid->addWidget(AddBtn, 0, 2);
    grid->addWidget(ClearBtn, 1, 2);
    grid->addWidget(check(u"ToStyleChk"_s, tr("Place in the STYLE container")), 3, 0, 1, 3);
    auto *Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    grid->addWidget(Memo1, 4, 0, 1, 3);
    connect(AddBtn, &QPushButton::clicked, this, &TCSSBForm::defineRule);
    connect(ClearBtn, &QPushButton::clicked, this, &TCSSBForm::defineRule);
    return page;
}

QWidget *TCSSBForm::makeFromFile()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(tr("File"), page), 0, 0);
    grid->addWidget(edit(u"CSSFileEd"_s), 0, 1);
    auto *CSSBrowsBtn = new QPushButton(u"..."_s, this);
    CSSBrowsBtn->setObjectName(u"CSSBrowsBtn"_s);
    CSSBrowsBtn->setAutoDefault(false);
    grid->addWidget(CSSBrowsBtn, 0, 2);
    // ImportChk selects the @import form of the reference, and CopyChk makes finishFromFile copy
    // the file beside the page.
    grid->addWidget(check(u"ImportChk"_s, tr("Include with @import directive")), 1, 0, 1, 3);
    grid->addWidget(check(u"CopyChk"_s, tr("Copy file"), true), 2, 0, 1, 3);
    auto *ViewSrcBtn = new QPushButton(u"..."_s, this);
    ViewSrcBtn->setObjectName(u"ViewSrcBtn"_s);
    ViewSrcBtn->setAutoDefault(false);
    grid->addWidget(new QLabel(tr("View source"), page), 3, 0);
    grid->addWidget(ViewSrcBtn, 3, 2);
    grid->setRowStretch(4, 1);
    connect(CSSBrowsBtn, &QPushButton::clicked, this, &TCSSBForm::browseCss);
    connect(ViewSrcBtn, &QPushButton::clicked, this, &TCSSBForm::viewSource);
    return page;
}

// Back is disabled on the choice page, in declaration-only mode and in rule mode. Preview is
// disabled on the choice and document-level pages. The caption is "&Finish" in declaration-only
// mode and otherwise on every page but the choice page, except in rule mode, where the Inline page
// returns to DocLevel. The tag controls are disabled in rule mode, since the rule's selector comes
// from the document-level page.
void TCSSBForm::showPage(Page page)
{
    Book1->setCurrentIndex(page);
    const bool first = page == WhatMake;
    BackBtn->setEnabled(!first && !m_declarationOnly && !m_ruleMode);
    ChkBtn->setEnabled(!first && page != DocLevel);
    if (m_declarationOnly || !(first || m_ruleMode))
        OkBtn->setText(tr("&Finish"));
    else
        OkBtn->setText(tr("&Next >"));
    const bool tagFree = !m_ruleMode;
    findChild<QCheckBox *>(u"TagChk"_s)->setEnabled(tagFree);
    findChild<QComboBox *>(u"TagBox"_s)->setEnabled(tagFree);
}

// Fills the Inline page from the preset and opens it directly, so only a declaration can be made.
// A negative align leaves the alignment untouched; align 0 selects "Default" and unchecks
// AlignChk. The preset's element and text group flags enable or disable those groups.
void TCSSBForm::setDeclarationOnly(const Preset &p)
{
    m_declarationOnly = true;
    auto *TagBox = findChild<QComboBox *>(u"TagBox"_s);
    TagBox->setCurrentText(p.tag);
    findChild<QCheckBox *>(u"BlockLevel"_s)->setChecked(p.blockLevel);
    findChild<QGroupBox *>(u"ElementGrp"_s)->setEnabled(p.elementGroup);
    findChild<QGroupBox *>(u"TextGrp"_s)->setEnabled(p.textGroup);
    findChild<QLineEdit *>(u"ColorEd"_s)->setText(p.color);
    if (!p.font.isEmpty()) {
        findChild<QComboBox *>(u"FontBox"_s)->setCurrentText(p.font);
        findChild<QCheckBox *>(u"FontChk"_s)->setChecked(true);
    }
    if (p.align >= 0) {
        findChild<QComboBox *>(u"AlignBox"_s)->setCurrentIndex(p.align);
        findChild<QCheckBox *>(u"AlignChk"_s)->setChecked(p.align > 0);
    }
    showPage(Inline);
}

// Every value is read by object name. The text helper tries a combo box first and falls back to a
// line edit; for example, "FontBox" is a combo and "ColorEd" an edit. indentBy is always marked
// on, so whether the indent applies depends on indentOn.
CssDeclarationAnswers TCSSBForm::answers() const
{
    const auto chk = [this](const QString &n) { return findChild<QCheckBox *>(n)->isChecked(); };
    const auto num = [this](const QString &n) { return findChild<QSpinBox *>(n)->value(); };
    const auto item = [this](const QString &n) { return findChild<QComboBox *>(n)->currentIndex(); };
    const auto text = [this](const QString &n) {
        if (auto *box = findChild<QComboBox *>(n))
            return box->currentText();
        return findChild<QLineEdit *>(n)->text();
    };
    const auto length = [&](const QString &key, const QString &spn) {
        return CssDeclarationAnswers::Length{chk(key + u"Chk"_s), num(key + spn), text(key + u"T"_s)};
    };
    CssDeclarationAnswers a;
    a.blockLevel = chk(u"BlockLevel"_s);
    a.left = length(u"Left"_s, u"Spn"_s);
    a.top = length(u"Top"_s, u"Spn"_s);
    a.width = length(u"Width"_s, u"Spn"_s);
    a.height = length(u"Height"_s, u"Spn"_s);
    a.positioned = chk(u"AbsoluteChk"_s);
    a.position = item(u"PositionBox"_s);
    a.alignOn = chk(u"AlignChk"_s);
    a.align = item(u"AlignBox"_s);
    a.indentOn = chk(u"IndentChk"_s);
    a.indent = item(u"IndentBox"_s);
    a.indentBy = {true, num(u"IndentSpn"_s), text(u"IndentT"_s)};
    a.letterSpacing = length(u"CharTrack"_s, u"Spn"_s);
    a.wordSpacing = length(u"WordTrack"_s, u"Spn"_s);
    a.hidden = chk(u"UnvisChk"_s);
    a.halfOpaque = chk(u"opacityChk"_s);
    a.padLeft = length(u"PadLeft"_s, u"Spn"_s);
    a.padRight = length(u"PadRight"_s, u"Spn"_s);
    a.padTop = length(u"PadTop"_s, u"Spn"_s);
    a.padBottom = length(u"PadBtn"_s, u"Spn"_s);
    a.borderOn = chk(u"BorderChk"_s);
    a.border = item(u"BorderBox"_s);
    a.background = text(u"BgColorEd"_s);
    a.color = text(u"ColorEd"_s);
    a.fontOn = chk(u"FontChk"_s);
    a.font = text(u"FontBox"_s);
    a.italic = chk(u"ItalicCheck"_s);
    a.bold = chk(u"BoldCheck"_s);
    a.lineThrough = chk(u"StrCheck"_s);
    a.underline = chk(u"UndCheck"_s);
    a.overline = chk(u"OverChk"_s);
    a.blink = chk(u"BlinkChk"_s);
    return a;
}

// On the choice page, the page shown is the checked radio id plus one; for example, id 1 opens
// DocLevel. On the Inline page, rule mode decides whether Finish makes a rule or inserts inline.
void TCSSBForm::nextClick()
{
    switch (Book1->currentIndex()) {
    case WhatMake:
        showPage(Page(MakeRadio->checkedId() + 1));
        break;
    case Inline:
        if (m_ruleMode)
            finishRule();
        else
            finishInline();
        break;
    case DocLevel:
        finishDocLevel();
        break;
    case FromFile:
        finishFromFile();
        break;
    }
}

void TCSSBForm::backClick()
{
    showPage(WhatMake);
}

// The FromFile preview calls externalReference(false), so nothing is copied and a copied file's
// reference is shown empty.
void TCSSBForm::previewClick()
{
    QString text;
    if (Book1->currentIndex() == Inline)
        text = CssDeclaration(answers());
    else if (Book1->currentIndex() == FromFile)
        text = externalReference(false).value_or(QString());
    showSource(tr("Source - Style Builder"), text);
}

// Does nothing without a page. kind is passed to InsertTagPair as given; this form uses 2 for a
// pair with a closing tag and 0 for a single tag.
void TCSSBForm::insertTag(const QString &open, const QString &close, int kind)
{
    if (m_call.page)
        InsertTagPair(*m_call.page, m_call.tagStyle, open, close, true, 0, kind);
}

// An empty declaration shows a message and leaves the builder open. In declaration-only mode the
// declaration is kept for the caller and nothing is inserted. Otherwise, a checked, non-empty tag
// wraps the declaration in an element; with no tag, the bare declaration goes in at the caret.
void TCSSBForm::finishInline()
{
    const QString declaration = CssDeclaration(answers());
    if (declaration.isEmpty()) {
        m_call.asker->inform(tr("The entered parameters are not valid."));
        return;
    }
    if (m_declarationOnly) {
        m_declaration = declaration;
        accept();
        return;
    }
    const QString tag = findChild<QComboBox *>(u"TagBox"_s)->currentText().trimmed();
    const bool blockLevel = findChild<QCheckBox *>(u"BlockLevel"_s)->isChecked();
    if (findChild<QCheckBox *>(u"TagChk"_s)->isChecked() && !tag.isEmpty()) {
        // The closing tag goes in as the pair's closing text, so that the XHTML option
        // cannot turn the opening tag into an empty element.
        const QString open = CssInlineElement(tag, declaration, false);
        if (blockLevel)
            insertTag(open, u"</"_s + tag + u">"_s, 2);
        else
            insertTag(open, {}, 0);
    } else if (m_call.page) {
        m_call.page->insertAtCaret(declaration);
    }
    accept();
}

// With no element, class or ID checked, the user must confirm before the builder switches to the
// Inline page in rule mode.
void TCSSBForm::defineRule()
{
    const bool any = findChild<QCheckBox *>(u"ElChk"_s)->isChecked()
                     || findChild<QCheckBox *>(u"ClassChk"_s)->isChecked()
                     || findChild<QCheckBox *>(u"IDChk"_s)->isChecked();
    if (!any && m_call.asker->ask(AskIcon::Warning,
                                  tr("No element, class or selector is given.\nContinue?"),
                                  AskButtons::YesNo) != AskAnswer::Yes)
        return;
    m_ruleMode = true;
    showPage(Inline);
}

// Only one of class and ID can be checked, and class is tested first. Each finished rule is
// appended to Memo1, rule mode ends, and the builder returns to DocLevel, so several rules can be
// collected before Finish.
void TCSSBForm::finishRule()
{
    const QString declaration = CssDeclaration(answers());
    if (declaration.isEmpty()) {
        m_call.asker->inform(tr("The entered parameters are not valid."));
        return;
    }
    CssSelector selector;
    selector.useElement = findChild<QCheckBox *>(u"ElChk"_s)->isChecked();
    selector.element = findChild<QComboBox *>(u"ElBox"_s)->currentText();
    if (findChild<QCheckBox *>(u"ClassChk"_s)->isChecked()) {
        selector.kind = CssSelector::Class;
        selector.name = findChild<QLineEdit *>(u"ClassEd"_s)->text();
    } else if (findChild<QCheckBox *>(u"IDChk"_s)->isChecked()) {
        selector.kind = CssSelector::Id;
        selector.name = findChild<QLineEdit *>(u"IDEd"_s)->text();
    }
    findChild<QPlainTextEdit *>(u"Memo1"_s)->appendPlainText(CssRule(selector, declaration));
    m_ruleMode = false;
    showPage(DocLevel);
}

// Whitespace-only text counts as empty and keeps the builder open. ToStyleChk wraps the rules in a
// STYLE container pair; otherwise they go in at the caret as plain text.
void TCSSBForm::finishDocLevel()
{
    const QString rules = findChild<QPlainTextEdit *>(u"Memo1"_s)->toPlainText();
    if (rules.trimmed().isEmpty()) {
        m_call.asker->inform(tr("The entered parameters are not valid."));
        return;
    }
    if (findChild<QCheckBox *>(u"ToStyleChk"_s)->isChecked())
        insertTag(CssStyleOpen(rules), CssStyleClose(), 2);
    else if (m_call.page)
        m_call.page->insertAtCaret(rules);
    accept();
}

std::optional<QString> TCSSBForm::externalReference(bool copy)
{
    const QString name = findChild<QLineEdit *>(u"CSSFileEd"_s)->text().trimmed();
    const bool import = findChild<QCheckBox *>(u"ImportChk"_s)->isChecked();
    // A link into the project (relative to the page) is used as it stands.
    if (!name.isEmpty() && QFileInfo(name).isRelative() && !name.contains(u"//"_s))
        return CssExternalLink(name, import);
    if (findChild<QCheckBox *>(u"CopyChk"_s)->isChecked()) {
        QString reference;
        if (copy) {
            const auto copied = CopyBesidePage(name, m_call.where, *m_call.asker);
            if (!copied)
                return std::nullopt;
            reference = *copied;
        }
        return CssExternalLink(reference, import);
    }
    return CssExternalLink(u"file:///"_s + StripUrlScheme(name), import);
}

// A relative name is resolved against the page folder for the existence check; for example,
// "site.css" becomes the page folder plus "site.css". Without a page, nothing is inserted, but the
// builder still closes. An @import reference goes in at the caret as text, while a link goes in as
// a single tag.
void TCSSBForm::finishFromFile()
{
    const QString name = findChild<QLineEdit *>(u"CSSFileEd"_s)->text().trimmed();
    const QString local = QFileInfo(name).isRelative() ? m_call.where.pageFolder() + name : name;
    if (name.isEmpty() || !QFileInfo(local).isFile()) {
        m_call.asker->error(FileMessages::notFound(local));
        return;
    }
    const auto text = externalReference(true);
    if (!text)
        return;
    if (findChild<QCheckBox *>(u"ImportChk"_s)->isChecked() || !m_call.page) {
        if (m_call.page)
            m_call.page->insertAtCaret(*text);
    } else {
        insertTag(*text, {}, 0);
    }
    accept();
}

void TCSSBForm::browseCss()
{
    const QString path = m_call.asker->chooseOpenFile(
        tr("Choose a style sheet file"), {}, tr("CSS files (*.css);;All files (*)"));
    // Cancelling the file chooser leaves the field unchanged; a chosen path is replaced by the
    // text OfferAndLink returns.
    if (path.isEmpty())
        return;
    findChild<QLineEdit *>(u"CSSFileEd"_s)
        ->setText(OfferAndLink(m_call.where, path, m_call.typeOfFile(path), *m_call.asker, m_call.addFile));
}

// The name is resolved as in finishFromFile. An empty name or an unreadable file shows a message
// with the file's error text; otherwise the whole file is read and shown as UTF-8 text.
void TCSSBForm::viewSource()
{
    const QString name = findChild<QLineEdit *>(u"CSSFileEd"_s)->text().trimmed();
    const QString local = QFileInfo(name).isRelative() ? m_call.where.pageFolder() + name : name;
    QFile file(local);
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        m_call.asker->inform(FileMessages::loadFailed(local, file.errorString()));
        return;
    }
    showSource(tr("Source - %1").arg(QFileInfo(name).fileName()), QString::fromUtf8(file.readAll()));
}
