// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/projecttree/ui/TFilePropForm.h"

#include "workshop/project/klPclasses.h"
#include "workshop/projecttree/FileCommands.h"
#include "workshop/projecttree/FileFacts.h"
#include "workshop/projecttree/ProjectCommands.h"
#include "workshop/projecttree/ui/FormParts.h"
#include "workshop/projecttree/ui/TNewDirForm.h"
#include "workshop/settings/WorkshopSettings.h"

#include "platform/Asker.h"
#include "platform/ui/Desktop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Fact labels get an object name so they can be looked up by name, and mouse-selectable text so a
// path, size or date can be copied out of the dialog.
QLabel *label(const QString &name)
{
    auto *made = new QLabel;
    made->setObjectName(name);
    made->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return made;
}

// Every date label goes through here: the stored day count is turned into a date and time by
// DayCount::toDateTime, then written in the user's locale short format.
QString dateText(TDateTime days)
{
    return QLocale().toString(DayCount::toDateTime(days), QLocale::ShortFormat);
}

} // namespace

TFilePropForm::TFilePropForm(TProject &project, TUnit &unit, ProjectCommandHost &host,
                             WorkshopSettings &settings, QWidget *parent)
    : QDialog(parent), m_project(project), m_unit(unit), m_host(host), m_settings(settings)
{
    // Both sides are built before anything below fills them, because the fill steps use the
    // widgets and m_places that buildFacts and buildSettings create. The settings side gets
    // stretch factor 1, so any extra width goes to it.
    setObjectName(u"FilePropForm"_s);
    setWindowTitle(tr("File Properties"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(buildFacts());
    layout->addWidget(buildSettings(), 1);

    const QFileInfo file(unit.Path);
    // The own size is read from the file on disk. The full size starts out equal to it and stays
    // so until Recalc replaces it.
    ItselfSizeLbl->setText(SizeLine(tr("Size: "), file.size()));
    showFullSize(file.size());
    // A deep folder is shortened in the middle; the tip shows it whole.
    const QString location = tr("Path: ") + file.path() + u'/';
    // The text is elided to 340 pixels in the label's own font, so a path that fits is shown
    // unchanged.
    LocationLbl->setText(LocationLbl->fontMetrics().elidedText(location, Qt::ElideMiddle, 340));
    LocationLbl->setToolTip(location);
    showDates();
    SendedLbl->setText(tr("Sent: ") + dateText(unit.Sent));
    CreatedLbl->setText(tr("Created: ") + dateText(unit.Created));

    // The type is checked and the extension list is filled for it first. setExtensions puts back
    // whatever text the box held, so the file's real suffix is written into the box afterwards.
    TypeGrp->setCheckedType(unit.UnitType.TypeIndex);
    setExtensions(unit.UnitType.TypeIndex);
    FEBox->setEditText(file.suffix());
    // When the path has a suffix, only the base part of the unit name goes into the name box. For
    // example, "page.min.js" gives "page.min" here and "js" in FEBox. With no suffix, the whole
    // unit name is used.
    FNEd->setText(file.suffix().isEmpty() ? unit.Name : QFileInfo(unit.Name).completeBaseName());
    m_places->preset({unit.RootIndex, unit.Dir, unit.SubDir});
    const TProjectRoot *root = project.GetRoot(unit.RootIndex);
    ToFTPChk->setChecked(unit.Uploadable);
    // The upload mark can be changed only when the unit's root exists and is marked Uploaded. If
    // GetRoot returns null, the box stays disabled but still shows the unit's Uploadable value.
    ToFTPChk->setEnabled(root && root->Uploaded);
    // An empty Chmod leaves "(default)" at index 0. On this non-editable box, a value that is not
    // in the list leaves the selection unchanged.
    if (!unit.Chmod.isEmpty())
        CHMODBox->setCurrentText(unit.Chmod);
    // Recalc is offered only for type index 0, the same rule the typeClicked handler applies
    // later.
    RecalcBtn->setVisible(unit.UnitType.TypeIndex == 0);
}

TFilePropForm::~TFilePropForm() = default;

QWidget *TFilePropForm::buildFacts()
{
    auto *box = new QGroupBox(tr("File"));
    ItselfSizeLbl = label(u"ItselfSizeLbl"_s);
    LocationLbl = label(u"LocationLbl"_s);
    CreatedLbl = label(u"CreatedLbl"_s);
    ModifiedLbl = label(u"ModifiedLbl"_s);
    SendedLbl = label(u"SendedLbl"_s);
    FullSizeLbl = label(u"FullSizeLbl"_s);
    ModifiedSysLbl = label(u"ModifiedSysLbl"_s);
    Time28Lbl = label(u"Time28Lbl"_s);
    Time56Lbl = label(u"Time56Lbl"_s);
    FixDatesBtn = new QPushButton(tr("Fix dates"));
    FixDatesBtn->setObjectName(u"FixDatesBtn"_s);
    RecalcBtn = new QPushButton(tr("Recalc with objects"));
    RecalcBtn->setObjectName(u"RecalcBtn"_s);
    connect(FixDatesBtn, &QPushButton::clicked, this, [this] {
        // The project is marked modified even when FixDates fails, after the error is shown.
        // showDates then rereads both dates, so the button hides once they agree.
        if (!FileFacts::FixDates(m_unit))
            m_host.asker().error(tr("Cannot set the dates of %1: the file cannot be written").arg(m_unit.Path));
        m_project.Modified = true;
        showDates();
    });
    connect(RecalcBtn, &QPushButton::clicked, this, [this] {
        const Result<qint64> size = FileFacts::SizeWithObjects(m_unit.Path);
        // On failure the error text is shown and the full size falls back to 0, so both
        // loading-time lines are computed from 0 as well.
        if (!size)
            m_host.asker().inform(size.error());
        showFullSize(size ? *size : 0);
    });

    auto *full = new QGroupBox(tr("Size with objects"));
    auto *fullLayout = new QVBoxLayout(full);
    // The casts give the braced list a single element type, QWidget *, so it can be iterated.
    for (QWidget *widget : {static_cast<QWidget *>(FullSizeLbl), static_cast<QWidget *>(ModifiedSysLbl),
                            static_cast<QWidget *>(Time28Lbl), static_cast<QWidget *>(Time56Lbl)})
        fullLayout->addWidget(widget);
    auto *fullButtons = new QHBoxLayout;
    fullButtons->addWidget(FixDatesBtn);
    fullButtons->addWidget(RecalcBtn);
    fullButtons->addStretch();
    fullLayout->addLayout(fullButtons);

    auto *layout = new QVBoxLayout(box);
    for (QWidget *widget : {static_cast<QWidget *>(ItselfSizeLbl), static_cast<QWidget *>(LocationLbl),
                            static_cast<QWidget *>(CreatedLbl), static_cast<QWidget *>(ModifiedLbl),
                            static_cast<QWidget *>(SendedLbl)})
        layout->addWidget(widget);
    layout->addWidget(full);
    layout->addStretch();
    return box;
}

QWidget *TFilePropForm::buildSettings()
{
    auto *side = new QWidget;
    RootBox = new QComboBox;
    RootBox->setObjectName(u"RootBox"_s);
    DirBox = new QComboBox;
    DirBox->setObjectName(u"DirBox"_s);
    SubDirBox = new QComboBox;
    SubDirBox->setObjectName(u"SubDirBox"_s);
    auto *newDir = new QPushButton(tr("New..."));
    newDir->setObjectName(u"NewDirBtn"_s);
    auto *newSubDir = new QPushButton(tr("New..."));
    newSubDir->setObjectName(u"NewSubDirBtn"_s);
    // The new-folder dialog starts from the current place. For a new folder only the root is kept;
    // for a new sub-folder the root and folder are kept. On acceptance the boxes jump to the
    // folder that was made. Both button lambdas capture this lambda by value.
    const auto newFolder = [this](bool subFolder) {
        ProjectPlace preset = m_places->place();
        if (!subFolder)
            preset.dir.clear();
        preset.subDir.clear();
        TNewDirForm form(m_project, m_host, preset, this);
        if (form.exec() == QDialog::Accepted)
            m_places->preset(form.createdPlace());
    };
    connect(newDir, &QPushButton::clicked, this, [newFolder] { newFolder(false); });
    connect(newSubDir, &QPushButton::clicked, this, [newFolder] { newFolder(true); });
    FNEd = new QLineEdit;
    FNEd->setObjectName(u"FNEd"_s);
    FEBox = new QComboBox;
    FEBox->setObjectName(u"FEBox"_s);
    FEBox->setEditable(true);
    FEBox->setMinimumContentsLength(5);
    ToFTPChk = new QCheckBox(tr("Uploadable"));
    ToFTPChk->setObjectName(u"ToFTPChk"_s);
    CHMODBox = new QComboBox;
    CHMODBox->setObjectName(u"CHMODBox"_s);
    // Index 0 is special: OkBtnClick compares by index, not by the translated text, and sends an
    // empty chmod for it.
    CHMODBox->addItems({tr("(default)"), u"111"_s, u"222"_s, u"333"_s, u"444"_s,
                        u"555"_s, u"666"_s, u"777"_s, u"755"_s});
    TypeGrp = new TypeGroup(m_settings.Owner.FileTypes);
    connect(TypeGrp, &TypeGroup::typeClicked, this, [this](int type) {
        RecalcBtn->setVisible(type == 0);
        setExtensions(type);
    });

    auto *place = PlaceGrid(RootBox, DirBox, newDir, SubDirBox, newSubDir, FNEd, FEBox);
    auto *upload = new QHBoxLayout;
    upload->addWidget(ToFTPChk);
    upload->addStretch();
    upload->addWidget(new QLabel(u"CHMOD"_s));
    upload->addWidget(CHMODBox);
    // The upload row goes into row 4, column 0 of the grid PlaceGrid returns, spanning three
    // columns.
    place->addLayout(upload, 4, 0, 1, 3);

    OkBtn = new QPushButton(tr("&Ok"));
    OkBtn->setObjectName(u"OkBtn"_s);
    OkBtn->setDefault(true);
    CloneBtn = new QPushButton(tr("Clo&ne"));
    CloneBtn->setObjectName(u"CloneBtn"_s);
    auto *cancel = new QPushButton(tr("&Cancel"));
    cancel->setObjectName(u"CancelBtn"_s);
    auto *help = new QPushButton(tr("&Help"));
    help->setObjectName(u"HelpBtn"_s);
    connect(OkBtn, &QPushButton::clicked, this, &TFilePropForm::OkBtnClick);
    connect(CloneBtn, &QPushButton::clicked, this, &TFilePropForm::CloneBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { Desktop::ShowHelpTopic(32, this); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CloneBtn);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(place);
    layout->addWidget(TypeGrp);
    layout->addStretch();
    layout->addLayout(buttons);
    // PlaceBoxes is created only after its three combo boxes exist. The constructor's preset call
    // depends on m_places being set here.
    m_places = new PlaceBoxes(m_project, RootBox, DirBox, SubDirBox, true, this);
    return side;
}

void TFilePropForm::showFullSize(qint64 size)
{
    // The full size and both loading times always come from the same value, so the three lines
    // stay consistent whether the size is the file's own or the recalculated one.
    FullSizeLbl->setText(SizeLine(tr("Full size: "), size));
    Time28Lbl->setText(tr("Time of loading (28k): ") + FileFacts::LoadingTimeText(size, 3000, 300));
    Time56Lbl->setText(tr("Time of loading (56k): ") + FileFacts::LoadingTimeText(size, 5000, 300));
}

void TFilePropForm::showDates()
{
    ModifiedLbl->setText(tr("Modified: ") + dateText(m_unit.Modified));
    ModifiedSysLbl->setText(tr("Modified: ") + dateText(FileFacts::DiskTime(m_unit.Path)));
    // Fix dates is shown only when the file exists on disk and FileFacts reports that the stored
    // and disk dates differ.
    FixDatesBtn->setVisible(QFileInfo::exists(m_unit.Path) && FileFacts::DatesDiffer(m_unit));
}

void TFilePropForm::setExtensions(int type)
{
    // Clearing the box would also clear its edit text, so the typed extension is saved first and
    // restored after the refill.
    const QString text = FEBox->currentText();
    FEBox->clear();
    // ExtList is split on ';' with empty parts dropped, and each pattern loses its first two
    // characters, so a pattern written "*.htm" is offered as "htm".
    for (const QString &pattern : m_settings.Owner.FileTypes.ExtList(type).split(u';', Qt::SkipEmptyParts))
        FEBox->addItem(pattern.mid(2));
    FEBox->setEditText(text);
}

QString TFilePropForm::composedName() const
{
    // Name and extension are trimmed before composing. As a result, stray spaces neither change
    // the name nor make OkBtnClick see a rename.
    return ProjectPlaces::ComposeFileName(FNEd->text().trimmed(), FEBox->currentText().trimmed());
}

void TFilePropForm::OkBtnClick()
{
    // The first entry leaves the server's own rights.
    const QString chmod = CHMODBox->currentIndex() == 0 ? QString() : CHMODBox->currentText();
    // A negative checkedType means no type is checked, and then the unit keeps its current type.
    const int type = TypeGrp->checkedType() >= 0 ? TypeGrp->checkedType() : m_unit.UnitType.TypeIndex;
    // Properties are applied before any move and are not undone when the move fails.
    FileCommands::ApplyUnitProperties(m_project, m_unit, {type, ToFTPChk->isChecked(), chmod}, m_host);
    const ProjectPlace place = m_places->place();
    const QString name = composedName();
    // A move is attempted only when the root, folder, sub-folder or composed name differs from
    // what the unit already has.
    if (place.rootIndex != m_unit.RootIndex || place.dir != m_unit.Dir || place.subDir != m_unit.SubDir
        || name != m_unit.Name) {
        // A failed move keeps the dialog open with the old file in place.
        if (!FileCommands::MoveUnit(m_project, m_unit, place, name, m_host))
            return;
    }
    accept();
}

void TFilePropForm::CloneBtnClick()
{
    // Clone applies none of the type, upload or chmod edits to the unit itself. The dialog closes
    // only when CloneUnit succeeds.
    if (FileCommands::CloneUnit(m_project, m_unit, m_places->place(), composedName(), m_host))
        accept();
}
