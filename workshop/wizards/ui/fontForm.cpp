// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/fontForm.h"

#include "workshop/wizards/ui/cssbForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

// Each widget gets an object name because answers() and styleClick() find it again by that name
// with findChild, so renaming one here breaks those lookups.
TFontForm::TFontForm(BuilderCall call, QWidget *parent) : BuilderDialog(std::move(call), 74, parent)
{
    setObjectName(u"FontForm"_s);
    setWindowTitle(tr("Font wizard"));
    auto *grid = new QGridLayout(this);
    auto *FontBox = combo(u"FontBox"_s, QFontDatabase::families(), true);
    // The face combo lists every installed family but starts blank, so no face is chosen until the
    // user picks or types one.
    FontBox->setCurrentText({});
    FontBox->setMinimumContentsLength(20);
    auto *ColorEd = edit(u"ColorEd"_s);
    // The size is relative, from -2 to +6, and starts at 0.
    auto *FontSzSpn = spin(u"FontSzSpn"_s, -2, 6, 0);
    FontSzSpn->setToolTip(tr("Relative size: from -2 to +6"));
    auto *SpeedButton1 = new QPushButton(u"..."_s, this);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setAutoDefault(false);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFontForm::styleClick);
    grid->addWidget(new QLabel(tr("Face"), this), 0, 0);
    grid->addWidget(FontBox, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Color"), this), 1, 0);
    grid->addWidget(ColorEd, 1, 1);
    grid->addWidget(colorButton(ColorEd, u"ColorBtn"_s), 1, 2);
    grid->addWidget(new QLabel(tr("Size"), this), 2, 0);
    grid->addWidget(FontSzSpn, 2, 1);
    grid->addWidget(check(u"CSSChk"_s, tr("More properties (CSS)")), 3, 0, 1, 2);
    grid->addWidget(SpeedButton1, 3, 2);
    grid->addWidget(new QLabel(tr("CSS Class"), this), 4, 0);
    grid->addWidget(edit(u"CSSClassEd"_s), 4, 1, 1, 2);
    grid->addWidget(new QLabel(tr("ID"), this), 5, 0);
    grid->addWidget(edit(u"IdEd"_s), 5, 1, 1, 2);
    grid->addLayout(buttonRow(tr("&Close")), 6, 0, 1, 3);
    connect(OkBtn, &QPushButton::clicked, this, &TFontForm::okClick);
}

FontAnswers TFontForm::answers() const
{
    // Every field is read from its widget except the declaration, which is the one kept from the
    // last Style Builder run and stays empty until styleClick gets a confirmed one.
    FontAnswers a;
    a.face = findChild<QComboBox *>(u"FontBox"_s)->currentText();
    a.color = findChild<QLineEdit *>(u"ColorEd"_s)->text();
    a.size = findChild<QSpinBox *>(u"FontSzSpn"_s)->value();
    a.useCss = findChild<QCheckBox *>(u"CSSChk"_s)->isChecked();
    a.declaration = m_declaration;
    a.cssClass = findChild<QLineEdit *>(u"CSSClassEd"_s)->text();
    a.id = findChild<QLineEdit *>(u"IdEd"_s)->text();
    return a;
}

void TFontForm::styleClick()
{
    auto *FontBox = findChild<QComboBox *>(u"FontBox"_s);
    auto *ColorEd = findChild<QLineEdit *>(u"ColorEd"_s);
    // Runs the Style Builder modally in declaration-only mode as an inline samp element, seeded
    // with the current colour and face.
    TCSSBForm builder(m_call, this);
    TCSSBForm::Preset preset;
    preset.tag = u"samp"_s;
    preset.blockLevel = false;
    preset.color = ColorEd->text();
    preset.font = FontBox->currentText();
    builder.setDeclarationOnly(preset);
    builder.exec();
    // Closing the builder without confirming gives an empty declaration, which clears the stored
    // one and unchecks CSSChk; a confirmed one also copies the builder's face and colour back, so
    // the form and the declaration agree.
    m_declaration = builder.declaration();
    if (!m_declaration.isEmpty()) {
        const CssDeclarationAnswers chosen = builder.answers();
        FontBox->setCurrentText(chosen.font);
        ColorEd->setText(chosen.color);
    }
    findChild<QCheckBox *>(u"CSSChk"_s)->setChecked(!m_declaration.isEmpty());
}

void TFontForm::okClick()
{
    const FontAnswers a = answers();
    // Without a page nothing is inserted, but the dialog still closes.
    if (m_call.page)
        InsertTagPair(*m_call.page, m_call.tagStyle, FontOpenText(a), FontCloseText(a), true, 0, 2);
    accept();
}
