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

QLabel *valueLabel(QWidget *parent, const QString &name, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void addRow(QFormLayout *form, QWidget *parent, const QString &caption, QLabel *value)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(value->objectName() + u"Caption"_s);
    form->addRow(label, value);
}

} // namespace

TStatForm::TStatForm(TProject &project, Asker &asker, SearchHost &host, DoctorTree *tree,
                     StatTools tools, QWidget *parent)
    : QDialog(parent), m_project(project), m_asker(asker), m_host(host), m_tree(tree),
      m_tools(std::move(tools))
{
    setObjectName(u"StatForm"_s);
    setWindowTitle(tr("Project statistics"));

    AliasLbl = valueLabel(this, u"AliasLbl"_s, project.Alias);
    BeginLbl = valueLabel(this, u"BeginLbl"_s, ProjectStats::dateText(project.DateOfBegin));
    FinishLbl = valueLabel(this, u"FinishLbl"_s, ProjectStats::dateText(project.DateOfFinish));
    VersionLbl = valueLabel(this, u"VersionLbl"_s, QString::number(project.ProjectVersion));
    FilesLbl = valueLabel(this, u"FilesLbl"_s, QString::number(project.UnitCount()));
    SizeLbl = valueLabel(this, u"SizeLbl"_s, tr("(click calculate)"));
    auto *top = new QFormLayout;
    addRow(top, this, tr("Project alias:"), AliasLbl);
    addRow(top, this, tr("Date of creation:"), BeginLbl);
    addRow(top, this, tr("Last edition date:"), FinishLbl);
    addRow(top, this, tr("Version number:"), VersionLbl);
    addRow(top, this, tr("Files total:"), FilesLbl);
    addRow(top, this, tr("Total size:"), SizeLbl);

    auto *rootsGrp = new QGroupBox(tr("Roots information"), this);
    rootsGrp->setObjectName(u"RootsGrp"_s);
    RootsLbl = valueLabel(rootsGrp, u"RootsLbl"_s, QString::number(project.NumRoots()));
    RootBox = new QListWidget(rootsGrp);
    RootBox->setObjectName(u"RootBox"_s);
    RootBox->addItems(project.RootNames());
    RootFilesLbl = valueLabel(rootsGrp, u"RootFilesLbl"_s);
    RootSizeLbl = valueLabel(rootsGrp, u"RootSizeLbl"_s);
    RootTypeLbl = valueLabel(rootsGrp, u"RootTypeLbl"_s, tr("Unknown"));
    RootUploadLbl = valueLabel(rootsGrp, u"RootUploadLbl"_s);
    auto *rootForm = new QFormLayout;
    addRow(rootForm, rootsGrp, tr("Number of roots"), RootsLbl);
    addRow(rootForm, rootsGrp, tr("Files in root:"), RootFilesLbl);
    addRow(rootForm, rootsGrp, tr("Files size:"), RootSizeLbl);
    addRow(rootForm, rootsGrp, tr("Root type:"), RootTypeLbl);
    addRow(rootForm, rootsGrp, tr("Uploadable:"), RootUploadLbl);
    auto *roots = new QHBoxLayout(rootsGrp);
    roots->addWidget(RootBox);
    roots->addLayout(rootForm);

    auto *toolsGrp = new QGroupBox(tr("Project tools"), this);
    toolsGrp->setObjectName(u"ToolsGrp"_s);
    CalcBtn = button(toolsGrp, u"CalcBtn"_s, tr("Calculate size"));
    DoctorBtn = button(toolsGrp, u"DoctorBtn"_s, tr("Doctor"));
    SaveUploadBtn = button(toolsGrp, u"SaveUploadBtn"_s, tr("Save && upload"));
    PropertiesBtn = button(toolsGrp, u"PropertiesBtn"_s, tr("Properties"));
    SaveUploadBtn->setEnabled(bool(m_tools.saveAndUpload));
    PropertiesBtn->setEnabled(bool(m_tools.properties));
    auto *toolButtons = new QVBoxLayout(toolsGrp);
    for (QPushButton *b : {CalcBtn, DoctorBtn, SaveUploadBtn, PropertiesBtn})
        toolButtons->addWidget(b);

    CloseBtn = button(this, u"CloseBtn"_s, tr("&Close"));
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
    ApplyRunLanguageFile(this);
}

void TStatForm::RootBoxClick(int row)
{
    const TProjectRoot *root = m_project.GetRoot(row);
    if (!root)
        return;
    RootFilesLbl->setText(QString::number(root->NumUnits()));
    RootTypeLbl->setText(QString::number(root->RootType));
    RootUploadLbl->setText(root->Uploaded ? tr("Yes") : tr("No"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RootSizeLbl->setText(ProjectStats::sizeText(ProjectStats::rootSize(*root)));
    QApplication::restoreOverrideCursor();
}

void TStatForm::CalcBtnClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SizeLbl->setText(ProjectStats::sizeText(ProjectStats::projectSize(m_project)));
    QApplication::restoreOverrideCursor();
}

void TStatForm::DoctorBtnClick()
{
    TDoctorForm doctor(m_project, m_asker, m_host, m_tree, this);
    doctor.exec();
    FilesLbl->setText(QString::number(m_project.UnitCount()));
    RootBoxClick(RootBox->currentRow());
}
