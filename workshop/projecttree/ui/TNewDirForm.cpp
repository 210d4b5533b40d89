// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/projecttree/ui/TNewDirForm.h"

#include "workshop/project/klPclasses.h"
#include "workshop/projecttree/ProjectCommands.h"
#include "workshop/projecttree/ui/FormParts.h"

#include "platform/ui/Desktop.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TNewDirForm::TNewDirForm(TProject &project, ProjectCommandHost &host, const ProjectPlace &preset,
                         QWidget *parent)
    : QDialog(parent, Qt::Tool), m_project(project), m_host(host)
{
    setObjectName(u"NewDirForm"_s);
    setWindowTitle(tr("Create new folder"));
    RootBox = new QComboBox;
    RootBox->setObjectName(u"RootBox"_s);
    DirBox = new QComboBox;
    DirBox->setObjectName(u"DirBox"_s);
    // With NoInsert, a typed name is never added to the list, so the lists keep showing only
    // folders that already exist.
    DirBox->setEditable(true);
    DirBox->setInsertPolicy(QComboBox::NoInsert);
    SubDirBox = new QComboBox;
    SubDirBox->setObjectName(u"SubDirBox"_s);
    SubDirBox->setEditable(true);
    SubDirBox->setInsertPolicy(QComboBox::NoInsert);
    for (QComboBox *box : {RootBox, DirBox, SubDirBox})
        box->setMinimumWidth(260);
    // A new name is typed as it stands: completing it into an existing folder's name
    // ("install" into "installing") would make the wrong folder.
    DirBox->setCompleter(nullptr);
    SubDirBox->setCompleter(nullptr);

    auto *form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(tr("Root for new folder (select)"), RootBox);
    form->addRow(tr("Folder name (type or select)"), DirBox);
    form->addRow(tr("Sub-folder name (type)"), SubDirBox);

    auto *buttons = new QDialogButtonBox;
    OkBtn = buttons->addButton(u"&Ok"_s, QDialogButtonBox::AcceptRole);
    OkBtn->setObjectName(u"OkBtn"_s);
    OkBtn->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"CancelBtn"_s);
    QPushButton *help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(u"HelpBtn"_s);
    connect(OkBtn, &QPushButton::clicked, this, &TNewDirForm::OkBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { Desktop::ShowHelpTopic(24, this); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // PlaceBoxes fills all three boxes from the project. It is created before the connections
    // below so that the refill and preset calls have it.
    m_places = new PlaceBoxes(project, RootBox, DirBox, SubDirBox, false, this);
    // activated fires only on a user choice, not on the preset below. A new root empties both
    // typed names, because a folder name from the old root does not apply to it.
    connect(RootBox, &QComboBox::activated, this, [this] {
        DirBox->setEditText(QString());
        SubDirBox->setEditText(QString());
    });
    connect(DirBox, &QComboBox::currentTextChanged, this, &TNewDirForm::dirTextChanged);
    m_places->preset({preset.rootIndex, preset.dir, {}});
    // Setting the folder text goes through dirTextChanged, which refills the sub-folder list for
    // that folder. The sub-folder text is emptied last, so the dialog opens with a blank
    // sub-folder name.
    DirBox->setEditText(preset.dir);
    SubDirBox->setEditText(QString());
}

TNewDirForm::~TNewDirForm() = default;

// A folder chosen or typed: the sub-folder list shows that folder's sub-folders, or none.
void TNewDirForm::dirTextChanged(const QString &text)
{
    // Empty text leaves the sub-folder list and its typed text as they were.
    if (text.isEmpty())
        return;
    m_places->refillSubDirs();
    SubDirBox->setEditText(QString());
}

void TNewDirForm::OkBtnClick()
{
    // The root box's row index is passed as the root index, so the box's order has to match the
    // project's roots.
    const int root = RootBox->currentIndex();
    const QString dir = DirBox->currentText();
    const QString sub = SubDirBox->currentText();
    const ProjectCommands::FolderMade made = ProjectCommands::CreateFolder(m_project, root, dir, sub, m_host);
    // Nothing means no folder was made, and the dialog stays open for another try.
    if (made == ProjectCommands::FolderMade::Nothing)
        return;
    // The sub-folder is recorded only for FolderMade::SubFolder. Typing "img" and "thumbs" gives
    // {root, "img", "thumbs"} then, and {root, "img", ""} for any other success.
    m_created = {root, dir, made == ProjectCommands::FolderMade::SubFolder ? sub : QString()};
    m_places->preset(m_created);
    accept();
}
