// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/ui/ProcForm.h"

#include "platform/Asker.h"
#include "platform/ui/Named.h"
#include "setup/SetupSizes.h"
#include "setup/ui/DownloadForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The download window has no parent and is owned by m_download. List rows are added in the order
// of m_script.tools, so a row number is also an index into that list throughout this class.
TProcForm::TProcForm(const TSetupScript &script, const SetupPlaces &places,
                     const SetupStores &stores, Asker &asker, SetupLauncher &launcher,
                     QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_script(script), m_asker(asker), m_launcher(launcher),
      m_installer(script, places, asker), m_download(std::make_unique<TDownloadForm>())
{
    setObjectName(u"ProcForm"_s);
    setWindowTitle(tr("Setup"));
    buildPages();
    for (int i = 0; i < m_script.tools.size(); ++i) {
        auto *item = new QListWidgetItem(m_script.tools.at(i).caption(), SoftList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Each tool's starting check state comes from the script, judged against the current
        // stores.
        item->setCheckState(m_script.checkedAtStart(i, stores) ? Qt::Checked : Qt::Unchecked);
    }
    RootEd->setText(m_script.baseroot);
    ProgManEd->setText(m_script.appname);
    // The wizard opens on the tools page.
    showPage(1);
}

TProcForm::~TProcForm() = default;

void TProcForm::buildPages()
{
    m_pages = new QStackedWidget(this);

    auto *tools = new QWidget;
    auto *toolsLayout = new QVBoxLayout(tools);
    toolsLayout->addWidget(new QLabel(tr("Select components to install:")));
    SoftList = named(new QListWidget, u"SoftList"_s);
    toolsLayout->addWidget(SoftList, 1);
    DescrLbl = named(new QLabel, u"DescrLbl"_s);
    DescrLbl->setWordWrap(true);
    DescrLbl->setMinimumHeight(48);
    DescrLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    toolsLayout->addWidget(DescrLbl);
    auto *sizes = new QFormLayout;
    DSzLbl = named(new QLabel, u"DSzLbl"_s);
    USzLbl = named(new QLabel, u"USzLbl"_s);
    sizes->addRow(tr("Download size:"), DSzLbl);
    sizes->addRow(tr("Disk usage:"), USzLbl);
    toolsLayout->addLayout(sizes);
    DChk = named(new QCheckBox(tr("Download components, if required")), u"DChk"_s);
    DChk->setChecked(true);
    toolsLayout->addWidget(DChk);
    m_pages->addWidget(tools);

    auto *target = new QWidget;
    auto *targetLayout = new QVBoxLayout(target);
    targetLayout->addWidget(new QLabel(tr("Set the destination folder:")));
    auto *rootRow = new QHBoxLayout;
    RootEd = named(new QLineEdit, u"RootEd"_s);
    auto *browse = named(new QToolButton, u"RootBtn"_s);
    browse->setText(u"..."_s);
    // An empty answer from the chooser leaves the typed path as it is.
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString folder = m_asker.chooseFolder(tr("Set the destination folder:"), RootEd->text());
        if (!folder.isEmpty())
            RootEd->setText(folder);
    });
    rootRow->addWidget(RootEd, 1);
    rootRow->addWidget(browse);
    targetLayout->addLayout(rootRow);
    ProgManChk = named(new QCheckBox(tr("Create a program group in the menu")), u"ProgManChk"_s);
    ProgManChk->setChecked(true);
    targetLayout->addWidget(ProgManChk);
    ProgManEd = named(new QLineEdit, u"ProgManEd"_s);
    // Unchecking the group box only disables the name field; choices() still reads the name
    // alongside the unchecked flag.
    connect(ProgManChk, &QCheckBox::toggled, ProgManEd, &QLineEdit::setEnabled);
    targetLayout->addWidget(ProgManEd);
    ShortCutChk = named(new QCheckBox(tr("Create shortcut(s) on desktop")), u"ShortCutChk"_s);
    ShortCutChk->setChecked(true);
    targetLayout->addWidget(ShortCutChk);
    targetLayout->addStretch();
    m_pages->addWidget(target);

    auto *done = new QWidget;
    auto *doneLayout = new QVBoxLayout(done);
    FinishLbl = named(new QLabel(tr("Installation finished!")), u"FinishLbl"_s);
    FinishLbl->setWordWrap(true);
    FinishLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    doneLayout->addWidget(FinishLbl);
    ReadmeChk = named(new QCheckBox(tr("Show ReadMe file")), u"ReadmeChk"_s);
    VisitChk = named(new QCheckBox(tr("Visit developer's website")), u"VisitChk"_s);
    // Both stay hidden until runInstallation shows each one only when the script names a ReadMe or
    // a website.
    ReadmeChk->hide();
    VisitChk->hide();
    doneLayout->addWidget(ReadmeChk);
    doneLayout->addWidget(VisitChk);
    doneLayout->addStretch();
    m_pages->addWidget(done);
    // The fourth, empty page is shown only on Finish, just before the dialog is accepted.
    m_pages->addWidget(new QWidget);

    BackBtn = named(new QPushButton(tr("<< &Back")), u"BackBtn"_s);
    FwdBtn = named(new QPushButton(tr("&Forward >>")), u"FwdBtn"_s);
    OkBtn = named(new QPushButton(tr("&Cancel")), u"OkBtn"_s);
    // Forward is the default button, so Enter moves the wizard on.
    FwdBtn->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BackBtn);
    buttons->addWidget(FwdBtn);
    buttons->addWidget(OkBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    resize(480, 400);

    connect(BackBtn, &QPushButton::clicked, this, &TProcForm::BackBtnClick);
    connect(FwdBtn, &QPushButton::clicked, this, &TProcForm::FwdBtnClick);
    connect(OkBtn, &QPushButton::clicked, this, &TProcForm::OkBtnClick);
    // The signal also fires with -1 when no row is current, and SoftListClick ignores that.
    connect(SoftList, &QListWidget::currentRowChanged, this, &TProcForm::SoftListClick);
}

int TProcForm::page() const
{
    // The stack counts from 0 and pages from 1, so stack index 1 is page 2, the destination page.
    return m_pages->currentIndex() + 1;
}

void TProcForm::showPage(int page)
{
    m_pages->setCurrentIndex(page - 1);
    // Back works only from the destination page. Page 1 has nothing before it, and pages 3 and 4
    // come after the installation.
    BackBtn->setEnabled(page == 2);
}

InstallChoices TProcForm::choices() const
{
    InstallChoices chosen;
    // The flags come in row order, which is the order of m_script.tools.
    for (int i = 0; i < SoftList->count(); ++i)
        chosen.checked << (SoftList->item(i)->checkState() == Qt::Checked);
    chosen.download = DChk->isChecked();
    // Trimmed, so a folder made only of spaces is empty here, just as FwdBtnClick's check treats
    // it.
    chosen.root = RootEd->text().trimmed();
    chosen.progMan = ProgManChk->isChecked();
    chosen.groupName = ProgManEd->text().trimmed();
    chosen.shortcuts = ShortCutChk->isChecked();
    return chosen;
}

void TProcForm::SoftListClick()
{
    const int row = SoftList->currentRow();
    if (row < 0)
        return;
    const TSoftUnit &tool = m_script.tools.at(row);
    DescrLbl->setText(tool.ToolDesc);
    // When the tool's ToolExists is set, the download size shows "N/A" instead of a size.
    DSzLbl->setText(tool.ToolExists ? tr("N/A") : toolSizeText(tool.UploadSize));
    USzLbl->setText(toolSizeText(tool.DiskUsage));
}

void TProcForm::FwdBtnClick()
{
    switch (page()) {
    case 1:
        showPage(2);
        break;
    case 2:
        // A blank destination keeps the wizard on page 2 with a warning, and nothing is installed.
        if (RootEd->text().trimmed().isEmpty()) {
            m_asker.warn(tr("Set the destination folder:"));
            return;
        }
        runInstallation();
        break;
    case 3:
        showPage(4);
        // runInstallation checks both boxes even when it hides them. Only the isHidden test
        // therefore keeps a hidden box from counting as chosen.
        m_installer.finish(!ReadmeChk->isHidden() && ReadmeChk->isChecked(),
                           !VisitChk->isHidden() && VisitChk->isChecked(), m_launcher);
        accept();
        break;
    default:
        break;
    }
}

void TProcForm::runInstallation()
{
    // The wizard is out of sight while install() runs, and the download window keeps the screen
    // updated during transfers. The result page follows whatever the outcome.
    hide();
    m_installer.install(choices(), m_download.get());
    showPage(3);
    const QStringList failures = m_installer.failures();
    // For example, failures "A" and "B" give the errors line followed by A and B, each on its own
    // line.
    FinishLbl->setText(failures.isEmpty()
                           ? tr("Installation finished!")
                           : tr("Installation finished with errors. Not installed:\n%1")
                                 .arg(failures.join(u'\n')));
    ReadmeChk->setVisible(!m_script.ShowReadme.isEmpty());
    ReadmeChk->setChecked(true);
    VisitChk->setVisible(!m_script.VisitURL.isEmpty());
    VisitChk->setChecked(true);
    FwdBtn->setText(tr("&Finish!"));
    // Once installed, there is no going back or cancelling. With Cancel disabled, OkBtnClick, and
    // so Escape too, does nothing, and Finish is the only way out.
    BackBtn->setEnabled(false);
    OkBtn->setEnabled(false);
    show();
}

void TProcForm::BackBtnClick()
{
    if (page() != 2)
        return;
    showPage(1);
    // Re-enables Forward on the way back to the tools page.
    FwdBtn->setEnabled(true);
}

void TProcForm::OkBtnClick()
{
    // Guards Escape, which reaches here through reject() even while the button is disabled.
    if (!OkBtn->isEnabled())
        return;
    // Calls the base QDialog::reject directly, because the overridden reject() would come back
    // here and ask again.
    if (m_asker.ask(AskIcon::Warning, tr("Installation is not finished.\nExit setup?"),
                    AskButtons::YesNo) == AskAnswer::Yes)
        QDialog::reject();
}

void TProcForm::reject()
{
    // Escape and the window's close request both go through the same confirmation.
    OkBtnClick();
}
