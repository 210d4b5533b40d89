// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ui/TStatForm.h"

#include "platform/ui/LanguageFile.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/ProjectStats.h"
#include "workshop/search/ui/FormParts.h"
#include "workshop/search/ui/TDoctorForm.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace FormParts;

namespace {

// Value labels can be selected by mouse so their text can be copied.
QLabel *valueLabel(QWidget *parent, const QString &name, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The caption label is named after its value label plus "Caption". For example, "AliasLbl" gets
// "AliasLblCaption".
void addRow(QFormLayout *form, QWidget *parent, const QString &caption, QLabel *value)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(value->objectName() + u"Caption"_s);
    form->addRow(label, value);
}

} // namespace

// Project values are read once here. FilesLbl and the root details are re-read after the doctor
// runs. The total size is computed only by CalcBtnClick and a root's size only when its row is
// selected.
TStatForm::TStatForm(TProject &project, Asker &asker, SearchHost &host, DoctorTree *tree,
                     StatTools tools, QWidget *parent)
    : QDialog(parent), m_project(project), m_asker(asker), m_host(host), m_tree(tree),
      m_tools(std::move(tools))
{
    setObjectName(u"StatForm"_s);
    setWindowTitle(u"Project statistics"_s);

    AliasLbl = valueLabel(this, u"AliasLbl"_s, project.Alias);
    BeginLbl = valueLabel(this, u"BeginLbl"_s, ProjectStats::dateText(project.DateOfBegin));
    FinishLbl = valueLabel(this, u"FinishLbl"_s, ProjectStats::dateText(project.DateOfFinish));
    VersionLbl = valueLabel(this, u"VersionLbl"_s, QString::number(project.ProjectVersion));
    FilesLbl = valueLabel(this, u"FilesLbl"_s, QString::number(project.UnitCount()));
    SizeLbl = valueLabel(this, u"SizeLbl"_s, u"(click calculate)"_s);
    auto *top = new QFormLayout;
    addRow(top, this, u"Project alias:"_s, AliasLbl);
    addRow(top, this, u"Date of creation:"_s, BeginLbl);
    addRow(top, this, u"Last edition date:"_s, FinishLbl);
    addRow(top, this, u"Version number:"_s, VersionLbl);
    addRow(top, this, u"Files total:"_s, FilesLbl);
    addRow(top, this, u"Total size:"_s, SizeLbl);

    auto *rootsGrp = new QGroupBox(u"Roots information"_s, this);
    rootsGrp->setObjectName(u"RootsGrp"_s);
    RootsLbl = valueLabel(rootsGrp, u"RootsLbl"_s, QString::number(project.NumRoots()));
    RootBox = new QListWidget(rootsGrp);
    RootBox->setObjectName(u"RootBox"_s);
    // Rows follow RootNames order; RootBoxClick passes the row number to GetRoot as a root index.
    RootBox->addItems(project.RootNames());
    RootFilesLbl = valueLabel(rootsGrp, u"RootFilesLbl"_s);
    RootSizeLbl = valueLabel(rootsGrp, u"RootSizeLbl"_s);
    RootTypeLbl = valueLabel(rootsGrp, u"RootTypeLbl"_s, u"Uncnown"_s);
    RootUploadLbl = valueLabel(rootsGrp, u"RootUploadLbl"_s);
    auto *rootForm = new QFormLayout;
    addRow(rootForm, rootsGrp, u"Number of roots"_s, RootsLbl);
    addRow(rootForm, rootsGrp, u"Files in root:"_s, RootFilesLbl);
    addRow(rootForm, rootsGrp, u"Files size:"_s, RootSizeLbl);
    addRow(rootForm, rootsGrp, u"Root type:"_s, RootTypeLbl);
    addRow(rootForm, rootsGrp, u"Upladable:"_s, RootUploadLbl);
    auto *roots = new QHBoxLayout(rootsGrp);
    roots->addWidget(RootBox);
    roots->addLayout(rootForm);

    auto *toolsGrp = new QGroupBox(u"Project tools"_s, this);
    toolsGrp->setObjectName(u"ToolsGrp"_s);
    CalcBtn = button(toolsGrp, u"CalcBtn"_s, u"Calculate size"_s);
    DoctorBtn = button(toolsGrp, u"DoctorBtn"_s, u"Doctor"_s);
    SaveUploadBtn = button(toolsGrp, u"SaveUploadBtn"_s, u"Save && upload"_s);
    PropertiesBtn = button(toolsGrp, u"PropertiesBtn"_s, u"Properties"_s);
    // The tool buttons are enabled only when their callbacks are set. The lambdas below call them
    // without a check, so the disabled state keeps an empty function from running.
    SaveUploadBtn->setEnabled(bool(m_tools.saveAndUpload));
    PropertiesBtn->setEnabled(bool(m_tools.properties));
    auto *toolButtons = new QVBoxLayout(toolsGrp);
    for (QPushButton *b : {CalcBtn, DoctorBtn, SaveUploadBtn, PropertiesBtn})
        toolButtons->addWidget(b);

    CloseBtn = button(this, u"CloseBtn"_s, u"&Close"_s);
    CloseBtn->setDefault(true);
    HelpBtn = helpButton(this, 22);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseBtn);
    buttons->addWidget(HelpBtn);

    auto *upper = new QHBoxLayout;
    upper->addLayout(top, 1);
    upper->addWidget(toolsGrp);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addWidget(rootsGrp);
    layout->addLayout(buttons);

    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(RootBox, &QListWidget::currentRowChanged, this, &TStatForm::RootBoxClick);
    connect(CalcBtn, &QPushButton::clicked, this, &TStatForm::CalcBtnClick);
    connect(DoctorBtn, &QPushButton::clicked, this, &TStatForm::DoctorBtnClick);
    connect(SaveUploadBtn, &QPushButton::clicked, this, [this] { m_tools.saveAndUpload(); });
    connect(PropertiesBtn, &QPushButton::clicked, this, [this] { m_tools.properties(); });
    // The language file is applied once, at construction, not on each show.
    ApplyRunLanguageFile(this);
}

// When GetRoot gives null, for example with no current row, the labels keep their previous values.
// The root type is shown as its raw number. The size is recomputed on each selection under a wait
// cursor.
void TStatForm::RootBoxClick(int row)
{
    const TProjectRoot *root = m_project.GetRoot(row);
    if (!root)
        return;
    RootFilesLbl->setText(QString::number(root->NumUnits()));
    RootTypeLbl->setText(QString::number(root->RootType));
    RootUploadLbl->setText(root->Uploaded ? u"Yes"_s : u"No"_s);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RootSizeLbl->setText(ProjectStats::sizeText(ProjectStats::rootSize(*root)));
    QApplication::restoreOverrideCursor();
}

// Computes the whole project's size on demand under a wait cursor; the label keeps that value
// until the next click.
void TStatForm::CalcBtnClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SizeLbl->setText(ProjectStats::sizeText(ProjectStats::projectSize(m_project)));
    QApplication::restoreOverrideCursor();
}

// The doctor runs modally over this dialog and may delete files from the project. Afterwards the
// file count and the current root's details are re-read. The total size stays as it was until
// Calculate is clicked again.
void TStatForm::DoctorBtnClick()
{
    TDoctorForm doctor(m_project, m_asker, m_host, m_tree, this);
    doctor.exec();
    FilesLbl->setText(QString::number(m_project.UnitCount()));
    RootBoxClick(RootBox->currentRow());
}
