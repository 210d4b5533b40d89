// SPDX-License-Identifier: GPL-3.0-or-later
#include "templateeditor/ui/TemplateEditorForm.h"

#include "platform/Asker.h"
#include "platform/ui/Named.h"
#include "templateeditor/TemplateEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The picture label is this many pixels square; larger pictures are scaled down to fit it, and
// smaller ones are shown at their own size, centred.
constexpr int PreviewSize = 144;
// The type buttons fill at most this many columns, each column filled from top to bottom.
constexpr int TypeColumns = 4;
constexpr int HelpTopic = 12;

} // namespace

TemplateEditorForm::TemplateEditorForm(TemplateEditor &editor, Asker &asker, QWidget *parent)
    : ProgramWindow(caption(), HelpTopic, tr("Makes and edits the templates of the workshop's New file dialog."),
                    parent),
      m_editor(editor),
      m_asker(asker)
{
    setObjectName(u"TemplateEditorForm"_s);
    setWindowTitle(caption());

    auto *top = new QHBoxLayout;
    top->addWidget(buildFields(), 1);
    auto *right = new QVBoxLayout;
    right->addWidget(buildTypes());
    right->addWidget(buildResources(), 1);
    top->addLayout(right, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buildCommandRow());
    // The window takes the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The controls are filled from the editor's fields before the window is first shown, so a type
    // of -1 starts with no type button checked.
    showFields();
}

QString TemplateEditorForm::caption()
{
    return tr("Tarvo Template Editor %1").arg(u"1.5"_s);
}

QWidget *TemplateEditorForm::buildFields()
{
    auto *box = named(new QGroupBox(tr("Template description")), u"DescrGrp"_s);
    auto *form = new QFormLayout(box);

    FilenameEd = named(new QLineEdit, u"FilenameEd"_s);
    FilenameBtn = named(new QPushButton(u"..."_s), u"FilenameBtn"_s);
    FilenameBtn->setToolTip(tr("Choose the preview picture"));
    // The button is made only as wide as the three dots plus 20 pixels of margin.
    FilenameBtn->setFixedWidth(FilenameBtn->fontMetrics().horizontalAdvance(u"..."_s) + 20);
    auto *picture = new QHBoxLayout;
    picture->addWidget(FilenameEd, 1);
    picture->addWidget(FilenameBtn);
    form->addRow(named(new QLabel(tr("Picture file:")), u"FilenameLbl"_s), picture);

    Image1 = named(new QLabel, u"Image1"_s);
    Image1->setFixedSize(PreviewSize, PreviewSize);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::StyledPanel);
    form->addRow(QString(), Image1);

    AliasEd = named(new QLineEdit, u"AliasEd"_s);
    DescrEd = named(new QLineEdit, u"DescrEd"_s);
    VendorEd = named(new QLineEdit, u"VendorEd"_s);
    NotesEd = named(new QLineEdit, u"NotesEd"_s);
    form->addRow(named(new QLabel(tr("Template name")), u"AliasLbl"_s), AliasEd);
    form->addRow(named(new QLabel(tr("Description")), u"DescrLbl"_s), DescrEd);
    form->addRow(named(new QLabel(tr("Vendor name")), u"VendorLbl"_s), VendorEd);
    form->addRow(named(new QLabel(tr("Notes")), u"NotesLbl"_s), NotesEd);
    AliasEd->setMinimumWidth(240);

    // textEdited fires only for edits by the user and not for setText, so showFields never
    // triggers readControls back.
    for (QLineEdit *edit : {FilenameEd, AliasEd, DescrEd, VendorEd, NotesEd})
        connect(edit, &QLineEdit::textEdited, this, &TemplateEditorForm::readControls);
    // editingFinished fires on Return and on loss of focus; the modified flag limits the reload to
    // real edits, and clearing it stops a later loss of focus from loading and reporting the same
    // picture again.
    connect(FilenameEd, &QLineEdit::editingFinished, this, [this] {
        if (FilenameEd->isModified()) {
            FilenameEd->setModified(false);
            showPicture();
        }
    });
    connect(FilenameBtn, &QPushButton::clicked, this, &TemplateEditorForm::FilenameBtnClick);
    return box;
}

QWidget *TemplateEditorForm::buildTypes()
{
    auto *box = named(new QGroupBox(tr("Template type")), u"TypeGrp"_s);
    auto *grid = new QGridLayout(box);
    TypeGrp = new QButtonGroup(box);
    TypeGrp->setObjectName(u"TypeGrpButtons"_s);
    const QList<TFileType> &types = m_editor.types().Types;
    // This is the row count rounded up. For example, 15 types give 4 rows, so type 5 goes to row 5
    // % 4 = 1, column 5 / 4 = 1; std::max keeps the divisor at least 1.
    const int rows = int((types.size() + TypeColumns - 1) / TypeColumns);
    for (int t = 0; t < types.size(); ++t) {
        auto *button = named(new QRadioButton(FileTypeName(m_editor.types(), t)), u"TypeGrp"_s + QString::number(t));
        TypeGrp->addButton(button, t);
        grid->addWidget(button, t % std::max(rows, 1), t / std::max(rows, 1));
    }
    // idClicked fires for clicks by the user, so setChecked in showFields does not call
    // readControls.
    connect(TypeGrp, &QButtonGroup::idClicked, this, &TemplateEditorForm::readControls);
    return box;
}

QWidget *TemplateEditorForm::buildResources()
{
    auto *box = named(new QGroupBox(tr("Template resources")), u"ResGrp"_s);
    ResList = named(new QListWidget, u"ResList"_s);
    AddResBtn = named(new QPushButton(tr("Add...")), u"AddResBtn"_s);
    DelResBtn = named(new QPushButton(tr("Delete")), u"DelResBtn"_s);
    CopyresChk = named(new QCheckBox(tr("Copy files")), u"CopyresChk"_s);
    CopyresChk->setChecked(m_editor.CopyFiles);
    CopyresChk->setToolTip(tr("Copy the picture and the associated files next to the template"));

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(AddResBtn);
    buttons->addWidget(DelResBtn);
    buttons->addStretch(1);
    buttons->addWidget(CopyresChk);
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(ResList, 1);
    layout->addLayout(buttons);

    connect(AddResBtn, &QPushButton::clicked, this, &TemplateEditorForm::AddResBtnClick);
    connect(DelResBtn, &QPushButton::clicked, this, &TemplateEditorForm::DelResBtnClick);
    // Toggling the box writes through at once, so CopyFiles is current even when no command has
    // read the controls.
    connect(CopyresChk, &QCheckBox::toggled, this, [this](bool on) { m_editor.CopyFiles = on; });
    return box;
}

void TemplateEditorForm::readControls()
{
    TemplateFields &f = m_editor.fields;
    f.picture = FilenameEd->text();
    f.alias = AliasEd->text();
    f.info = DescrEd->text();
    f.author = VendorEd->text();
    f.over = NotesEd->text();
    // checkedId() is -1 when no button is checked, which is the "none" value of the type field.
    f.type = TypeGrp->checkedId();
    m_editor.CopyFiles = CopyresChk->isChecked();
}

void TemplateEditorForm::showFields()
{
    const TemplateFields &f = m_editor.fields;
    FilenameEd->setText(f.picture);
    AliasEd->setText(f.alias);
    DescrEd->setText(f.info);
    VendorEd->setText(f.author);
    NotesEd->setText(f.over);
    for (QLineEdit *edit : {FilenameEd, AliasEd, DescrEd, VendorEd, NotesEd})
        edit->setCursorPosition(0);   // long texts show their beginning
    // button() returns null for -1 or for any id that has no button, and then the current choice,
    // if there is one, is cleared instead.
    if (QAbstractButton *button = TypeGrp->button(f.type)) {
        button->setChecked(true);
    } else if (QAbstractButton *checked = TypeGrp->checkedButton()) {
        TypeGrp->setExclusive(false);   // an exclusive group cannot be left without a choice
        checked->setChecked(false);
        TypeGrp->setExclusive(true);
    }
    // The list is rebuilt in full from `resources`, so a row number always equals an index in that
    // list; DelResBtnClick relies on this.
    ResList->clear();
    ResList->addItems(f.resources);
    QString title = caption();
    // The title shows the content file once there is one, and shows the caption alone otherwise.
    if (!m_editor.TemplateFile.isEmpty())
        title += u" - "_s + m_editor.TemplateFile;
    setWindowTitle(title);
}

void TemplateEditorForm::showPicture()
{
    // The controls are read first so that picturePath() sees the picture field as it is typed now.
    readControls();
    // The label is cleared first, so that an empty path or an unreadable picture leaves no old
    // image showing.
    Image1->clear();
    const QString path = m_editor.picturePath();
    if (path.isEmpty())
        return;
    QImageReader reader(path);
    // The orientation stored in the image file is applied when it is read.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        m_asker.error(tr("Cannot load the picture %1: %2").arg(path, reader.errorString()));
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    // For example, a 288×144 picture becomes 144×72 with its aspect ratio kept.
    if (pixmap.width() > PreviewSize || pixmap.height() > PreviewSize)
        pixmap = pixmap.scaled(PreviewSize, PreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Image1->setPixmap(pixmap);
}

void TemplateEditorForm::LoadFile(const QString &file)
{
    // A failed load is reported, but the controls are still refreshed from whatever state the
    // editor holds afterwards.
    if (Status loaded = m_editor.Load(file); !loaded)
        m_asker.error(loaded.error());
    showFields();
    showPicture();
}

void TemplateEditorForm::LoadBtnClick()
{
    readControls();
    // Each command first gets the current texts, so that its check for unsaved edits and its save
    // both see them; the controls are refreshed only when the command succeeded.
    if (m_editor.LoadCommand()) {
        showFields();
        showPicture();
    }
}

void TemplateEditorForm::NewBtnClick()
{
    readControls();
    if (m_editor.NewCommand()) {
        showFields();
        showPicture();
    }
}

void TemplateEditorForm::SaveBtnClick()
{
    readControls();
    // A save changes no picture, so only the fields and the title are shown again, and the title
    // gains a new file name after a save that chose one.
    if (m_editor.SaveCommand())
        showFields();
}

void TemplateEditorForm::SaveAsBtnClick()
{
    readControls();
    if (m_editor.SaveAsCommand())
        showFields();
}

void TemplateEditorForm::AddResBtnClick()
{
    readControls();
    if (m_editor.AddResourceCommand())
        showFields();
}

void TemplateEditorForm::DelResBtnClick()
{
    const int row = ResList->currentRow();
    // A list can have a current row with nothing selected, so a row is deleted only when it is
    // both current and selected; row ≥ 0 also means currentItem() is not null.
    if (row < 0 || !ResList->currentItem()->isSelected())
        return;
    readControls();
    m_editor.DeleteResource(row);
    showFields();
}

void TemplateEditorForm::FilenameBtnClick()
{
    const QString current = m_editor.picturePath();
    // The dialog opens in the current picture's folder, or in the template store when there is no
    // picture yet.
    const QString folder = current.isEmpty() ? m_editor.templatesFolder() : QFileInfo(current).absolutePath();
    const QString file = m_asker.chooseOpenFile(tr("Picture file"), folder, m_editor.pictureFilter());
    if (file.isEmpty())
        return;
    // setText does not emit textEdited; the field reaches the editor through the readControls call
    // that starts showPicture.
    FilenameEd->setText(file);
    showPicture();
}

void TemplateEditorForm::closeEvent(QCloseEvent *event)
{
    readControls();
    // The latest texts are read so that MayClose judges the edits as they stand; ignoring the
    // event keeps the window open.
    if (m_editor.MayClose())
        event->accept();
    else
        event->ignore();
}
