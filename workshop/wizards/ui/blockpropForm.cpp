// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/blockpropForm.h"

#include "workshop/wizards/ui/cssbForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

// The help topic depends on the element, through BlockHelpTopic.
TBlockPropForm::TBlockPropForm(BuilderCall call, const QString &element, QWidget *parent)
    : BuilderDialog(std::move(call), BlockHelpTopic(element), parent), m_element(element)
{
    setObjectName(u"BlockPropForm"_s);
    setWindowTitle(elementTitle(element));
    auto *grid = new QGridLayout(this);
    auto *AlignBox = combo(u"AlignBox"_s, {tr("Default"), tr("Left"), tr("Right"), tr("Center"), tr("Justify")});
    // An index of -1 shows no alignment until the user picks one.
    AlignBox->setCurrentIndex(-1);
    auto *HeaderLbl = new QLabel(tr("Header level"), this);
    HeaderLbl->setObjectName(u"HeaderLbl"_s);
    auto *HeadSpn = spin(u"HeadSpn"_s, 1, 6, 1);
    // The level row appears only for the generic "H"; a concrete element such as "H2" keeps its
    // level fixed.
    HeaderLbl->setVisible(element == u"H");
    HeadSpn->setVisible(element == u"H");
    // Each level change rewrites m_element and the title; for example, 3 gives "H3". Until the
    // spin changes, m_element stays "H", while answers() still reports the spin's value in level.
    connect(HeadSpn, &QSpinBox::valueChanged, this, [this](int level) {
        m_element = u"H"_s + QString::number(level);
        setWindowTitle(elementTitle(m_element));
    });
    auto *SpeedButton1 = new QPushButton(u"..."_s, this);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setAutoDefault(false);
    connect(SpeedButton1, &QPushButton::clicked, this, &TBlockPropForm::styleClick);
    grid->addWidget(new QLabel(tr("Alignment"), this), 0, 0);
    grid->addWidget(AlignBox, 0, 1, 1, 2);
    grid->addWidget(HeaderLbl, 1, 0);
    grid->addWidget(HeadSpn, 1, 1);
    grid->addWidget(check(u"CSSChk"_s, tr("More properties (CSS)")), 2, 0, 1, 2);
    grid->addWidget(SpeedButton1, 2, 2);
    grid->addWidget(new QLabel(tr("CSS Class"), this), 3, 0);
    grid->addWidget(edit(u"CSSClassEd"_s), 3, 1, 1, 2);
    grid->addWidget(new QLabel(tr("ID"), this), 4, 0);
    grid->addWidget(edit(u"IdEd"_s), 4, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Title (tooltip)"), this), 5, 0);
    grid->addWidget(edit(u"TitleEd"_s), 5, 1, 1, 2);
    // The row's OkBtn, captioned "&Close", is wired to okClick, which inserts the element before
    // closing.
    grid->addLayout(buttonRow(tr("&Close")), 6, 0, 1, 3);
    connect(OkBtn, &QPushButton::clicked, this, &TBlockPropForm::okClick);
}

// The widgets are found by object name, not kept as members, so each name here must match the one
// given in the constructor.
BlockAnswers TBlockPropForm::answers() const
{
    BlockAnswers a;
    a.element = m_element;
    a.level = findChild<QSpinBox *>(u"HeadSpn"_s)->value();
    a.align = findChild<QComboBox *>(u"AlignBox"_s)->currentIndex();
    a.useCss = findChild<QCheckBox *>(u"CSSChk"_s)->isChecked();
    a.declaration = m_declaration;
    a.cssClass = findChild<QLineEdit *>(u"CSSClassEd"_s)->text();
    a.id = findChild<QLineEdit *>(u"IdEd"_s)->text();
    a.title = findChild<QLineEdit *>(u"TitleEd"_s)->text();
    return a;
}

// Opens the style builder in declaration-only mode, preset with the current element as a
// block-level tag and the current alignment. An unset alignment of -1 becomes 0. After the builder
// closes, its declaration replaces m_declaration. A non-empty result copies the builder's
// alignment back, and CSSChk ends up checked only when a declaration exists.
void TBlockPropForm::styleClick()
{
    auto *AlignBox = findChild<QComboBox *>(u"AlignBox"_s);
    TCSSBForm builder(m_call, this);
    TCSSBForm::Preset preset;
    preset.tag = BlockElement(answers());
    preset.blockLevel = true;
    preset.align = std::max(AlignBox->currentIndex(), 0);
    builder.setDeclarationOnly(preset);
    builder.exec();
    m_declaration = builder.declaration();
    if (!m_declaration.isEmpty())
        AlignBox->setCurrentIndex(builder.answers().align);
    findChild<QCheckBox *>(u"CSSChk"_s)->setChecked(!m_declaration.isEmpty());
}

// The tag pair is inserted only when there is a page to insert into; the dialog is accepted either
// way.
void TBlockPropForm::okClick()
{
    const BlockAnswers a = answers();
    if (m_call.page)
        InsertTagPair(*m_call.page, m_call.tagStyle, BlockOpenText(a), BlockCloseText(a), true, 0, 2);
    accept();
}
