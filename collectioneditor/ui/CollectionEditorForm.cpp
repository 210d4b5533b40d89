// SPDX-License-Identifier: GPL-3.0-or-later
#include "collectioneditor/ui/CollectionEditorForm.h"

#include "collectioneditor/PackEditor.h"
#include "collectioneditor/ui/HotKeyEdit.h"
#include "platform/ui/Named.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Builds the collection editor window. A toolbar of strip picture buttons sits on top, the package
// header and component list on the left, the selected component's fields on the right, and the
// program window's command row below. Each build function creates its widgets, names them after
// their fields and connects them to the command slots. The constructor then shows the editor's
// collection. Closing is allowed only after component edits not yet applied and unsaved collection
// changes have both been settled.
constexpr int HelpTopic = 11;

} // namespace

CollectionEditorForm::CollectionEditorForm(PackEditor &editor, Asker &asker, QWidget *parent)
    : ProgramWindow(caption(), HelpTopic, tr("Makes and edits the component collections of the workshop's palette."),
                    parent),
      m_editor(editor),
      m_asker(asker)
{
    setObjectName(u"CollectionEditorForm"_s);

    auto *left = new QVBoxLayout;
    left->addWidget(buildOptions());
    left->addWidget(buildComponents(), 1);
    auto *middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addWidget(buildComponentOptions(), 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildToolbar());
    layout->addLayout(middle, 1);
    layout->addWidget(buildCommandRow());
    // A fixed size constraint sizes the window to its layout's size hint and keeps the user from
    // resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // showCollection needs every widget built, so it runs last; it also sets the picture range and
    // fills the list.
    showCollection();
}

QString CollectionEditorForm::caption()
{
    // The version is an argument, not part of the text to translate, so translations keep it as
    // %1.
    return tr("Tarvo Package Editor %1").arg(u"1.5"_s);
}

QWidget *CollectionEditorForm::buildToolbar()
{
    auto *box = named(new QGroupBox(tr("Package toolbar images:")), u"ExToolGrp"_s);
    auto *row = new QHBoxLayout(box);
    row->setSpacing(1);
    // Each button captures its own index, so clicking picture i puts i into the picture number,
    // which redraws the preview through showPicture.
    for (int i = 0; i < ToolbarPictures; ++i) {
        auto *button = named(new QToolButton, u"ExTool"_s + QString::number(i));
        button->setAutoRaise(true);
        button->setIconSize(QSize(20, 20));
        button->setFixedSize(26, 26);
        button->setToolTip(tr("Picture %1").arg(i));
        connect(button, &QToolButton::clicked, this, [this, i] { ImgSpn->setValue(i); });
        row->addWidget(button);
        ExTool << button;
    }
    row->addStretch(1);
    return box;
}

QWidget *CollectionEditorForm::buildOptions()
{
    auto *box = named(new QGroupBox(tr("Package options")), u"OptionsGrp"_s);
    auto *form = new QFormLayout(box);
    FilenameEd = named(new QLineEdit, u"FilenameEd"_s);
    FilenameBtn = named(new QPushButton(u"..."_s), u"FilenameBtn"_s);
    FilenameBtn->setToolTip(tr("Choose the picture strip"));
    // The button is only as wide as its "..." text plus a margin.
    FilenameBtn->setFixedWidth(FilenameBtn->fontMetrics().horizontalAdvance(u"..."_s) + 20);
    auto *res = new QHBoxLayout;
    res->addWidget(FilenameEd, 1);
    res->addWidget(FilenameBtn);
    AliasEd = named(new QLineEdit, u"AliasEd"_s);
    DescrEd = named(new QLineEdit, u"DescrEd"_s);
    NotesEd = named(new QLineEdit, u"NotesEd"_s);
    form->addRow(named(new QLabel(tr("Resource file:")), u"FilenameLbl"_s), res);
    form->addRow(named(new QLabel(tr("Package alias")), u"AliasLbl"_s), AliasEd);
    form->addRow(named(new QLabel(tr("Description")), u"DescrLbl"_s), DescrEd);
    form->addRow(named(new QLabel(tr("(c) Notes")), u"NotesLbl"_s), NotesEd);
    AliasEd->setMinimumWidth(220);
    // textEdited fires for typing but not for setText, so showCollection filling the fields does
    // not mark the collection modified.
    for (QLineEdit *edit : {FilenameEd, AliasEd, DescrEd, NotesEd})
        connect(edit, &QLineEdit::textEdited, this, &CollectionEditorForm::headerEdited);
    connect(FilenameBtn, &QPushButton::clicked, this, &CollectionEditorForm::FilenameBtnClick);
    return box;
}

QWidget *CollectionEditorForm::buildComponents()
{
    auto *box = named(new QGroupBox(tr("Components in package:")), u"CompsGrp"_s);
    CompsList = named(new QListWidget, u"CompsList"_s);
    auto *buttons = new QVBoxLayout;
    // Each row ties a button's object name, its label (marked with QT_TR_NOOP and translated by tr
    // below) and its slot.
    const struct
    {
        const char16_t *name;
        const char *text;
        void (CollectionEditorForm::*slot)();
    } commands[] = {
        {u"AddCompBtn", QT_TR_NOOP("Create"), &CollectionEditorForm::AddCompBtnClick},
        {u"CompUpBtn", QT_TR_NOOP("Move Up"), &CollectionEditorForm::CompUpBtnClick},
        {u"CompDownBtn", QT_TR_NOOP("Move down"), &CollectionEditorForm::CompDownBtnClick},
        {u"DelCompBtn", QT_TR_NOOP("Remove"), &CollectionEditorForm::DelCompBtnClick},
    };
    for (const auto &command : commands) {
        auto *button = named(new QPushButton(tr(command.text)), QString::fromUtf16(command.name));
        const auto slot = command.slot;
        // The member pointer is captured by value, so each button calls its own slot.
        connect(button, &QPushButton::clicked, this, [this, slot] { (this->*slot)(); });
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(CompsList, 1);
    layout->addLayout(buttons);
    // A row change goes through componentChosen, which may refuse it while edits are not applied.
    connect(CompsList, &QListWidget::currentRowChanged, this, &CollectionEditorForm::componentChosen);
    return box;
}

QWidget *CollectionEditorForm::buildComponentOptions()
{
    auto *box = named(new QGroupBox(tr("Selected component options")), u"CompOptionsGrp"_s);
    auto *form = new QFormLayout;
    HotKeyEd = named(new HotKeyEdit, u"HotKeyEd"_s);
    ShortNameEd = named(new QLineEdit, u"ShortNameEd"_s);
    LongNameEd = named(new QLineEdit, u"LongNameEd"_s);
    CaptionEd = named(new QLineEdit, u"CaptionEd"_s);
    // The range is left at the spin box default here; showCollection sets it from the editor's
    // Loaded state.
    ImgSpn = named(new QSpinBox, u"ImgSpn"_s);
    CompImage = named(new QLabel, u"CompImage"_s);
    CompImage->setFixedSize(44, 44);
    CompImage->setAlignment(Qt::AlignCenter);
    CompImage->setFrameShape(QFrame::StyledPanel);
    auto *picture = new QHBoxLayout;
    picture->addWidget(ImgSpn);
    picture->addWidget(CompImage);
    picture->addStretch(1);
    form->addRow(named(new QLabel(tr("HotKey")), u"HotKeyLbl"_s), HotKeyEd);
    form->addRow(named(new QLabel(tr("Menu name")), u"ShortNameLbl"_s), ShortNameEd);
    form->addRow(named(new QLabel(tr("ToolTip")), u"LongNameLbl"_s), LongNameEd);
    form->addRow(named(new QLabel(tr("Caption")), u"CaptionLbl"_s), CaptionEd);
    form->addRow(named(new QLabel(tr("or   imageindex:")), u"ImgLbl"_s), picture);

    MacroMemo = named(new QPlainTextEdit, u"MacroMemo"_s);
    MacroMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    MacroMemo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MacroMemo->setMinimumSize(320, 140);
    DefaultChk = named(new QRadioButton(tr("Default type")), u"DefaultChk"_s);
    ButtonOnlyChk = named(new QRadioButton(tr("Button Only")), u"ButtonOnlyChk"_s);
    SeparatorChk = named(new QRadioButton(tr("Menu separator")), u"SeparatorChk"_s);
    // Default type stays checked until showComponent sets the kind of the shown component.
    DefaultChk->setChecked(true);
    auto *kinds = new QHBoxLayout;
    for (QRadioButton *kind : {DefaultChk, ButtonOnlyChk, SeparatorChk})
        kinds->addWidget(kind);
    kinds->addStretch(1);
    CompModBtn = named(new QPushButton(tr("Modify")), u"CompModBtn"_s);
    auto *modify = new QHBoxLayout;
    modify->addStretch(1);
    modify->addWidget(CompModBtn);

    auto *layout = new QVBoxLayout(box);
    layout->addLayout(form);
    layout->addWidget(MacroMemo, 1);
    layout->addLayout(kinds);
    layout->addLayout(modify);

    // Any value change, typed or from a strip button, redraws the picture preview.
    connect(ImgSpn, &QSpinBox::valueChanged, this, &CollectionEditorForm::showPicture);
    connect(CompModBtn, &QPushButton::clicked, this, &CollectionEditorForm::CompModBtnClick);
    return box;
}

// Component edits are settled before the collection question, so edits applied there are part of
// the save offered next; Cancel at either step keeps the window open.
void CollectionEditorForm::closeEvent(QCloseEvent *event)
{
    if (settleComponentEdits() && m_editor.MayClose())
        event->accept();
    else
        event->ignore();
}
