// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preferences/ui/GeneralPages.h"

#include "platform/Asker.h"
#include "workshop/preferences/PrefPages.h"
#include "workshop/preferences/PrefRules.h"
#include "workshop/settings/SysUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QVBoxLayout *pageLayout(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

// --- Appearance ----------------------------------------------------------------------------

AppearancePage::AppearancePage(QWidget *parent) : PrefPage(parent)
{
    auto *group = new QGroupBox(u"Main window"_s, this);
    auto *box = new QVBoxLayout(group);
    const auto check = [&](const QString &name, const QString &caption) {
        auto *chk = named(new QCheckBox(caption, group), name);
        box->addWidget(chk);
        return chk;
    };
    ShowMessagesChk = check(u"ShowMessagesChk"_s, u"Show Messages/Console window"_s);
    ShowStatusChk = check(u"ShowStatusChk"_s, u"Show Status bar"_s);
    ShowFileTBChk = check(u"ShowFileTBChk"_s, u"Show File Tools menu"_s);
    ShowEditTBChk = check(u"ShowEditTBChk"_s, u"Show Edit Tools menu"_s);
    ShowBrowseTBChk = check(u"ShowBrowseTBChk"_s, u"Show Browse Tools menu"_s);
    ShowProjTBChk = check(u"ShowProjTBChk"_s, u"Show Project Tools menu"_s);
    ShowImgPrevChk = check(u"ShowImgPrevChk"_s, u"Show image preview window"_s);

    auto *languageGroup = new QGroupBox(tr("Language"), this);
    LanguageBox = named(new QComboBox(languageGroup), u"LanguageBox"_s);
    // Each language is named in itself, so that a user can find theirs whatever is shown.
    LanguageBox->addItems({tr("System"), u"English"_s, u"Русский"_s});
    (new QVBoxLayout(languageGroup))->addWidget(LanguageBox);

    auto *layout = pageLayout(this);
    layout->addWidget(group);
    layout->addWidget(languageGroup);
    layout->addStretch();
}

void AppearancePage::load(const PrefPages &pages)
{
    const AppearanceValues &v = pages.appearance;
    ShowMessagesChk->setChecked(v.showMessages);
    ShowStatusChk->setChecked(v.showStatusBar);
    ShowFileTBChk->setChecked(v.showFileTools);
    ShowEditTBChk->setChecked(v.showEditTools);
    ShowBrowseTBChk->setChecked(v.showBrowseTools);
    ShowProjTBChk->setChecked(v.showProjectTools);
    ShowImgPrevChk->setChecked(v.showImagePreview);
    LanguageBox->setCurrentIndex(int(pages.language));
}

void AppearancePage::store(PrefPages &pages) const
{
    pages.appearance = {ShowMessagesChk->isChecked(), ShowStatusChk->isChecked(),
                        ShowFileTBChk->isChecked(),   ShowEditTBChk->isChecked(),
                        ShowBrowseTBChk->isChecked(), ShowProjTBChk->isChecked(),
                        ShowImgPrevChk->isChecked()};
    pages.language = UiLanguageChoice(std::max(0, LanguageBox->currentIndex()));
}

// --- OnStart ---------------------------------------------------------------------------------

OnStartPage::OnStartPage(QWidget *parent) : PrefPage(parent)
{
    auto *group = new QGroupBox(u"On start"_s, this);
    StartBox = named(new QComboBox(group), u"StartBox"_s);
    StartBox->addItems(PrefRules::StartActionCaptions());
    auto *box = new QVBoxLayout(group);
    box->addWidget(StartBox);
    auto *layout = pageLayout(this);
    layout->addWidget(group);
    layout->addStretch();
}

void OnStartPage::load(const PrefPages &pages)
{
    StartBox->setCurrentIndex(pages.doOnStart);
}

void OnStartPage::store(PrefPages &pages) const
{
    pages.doOnStart = std::max(0, StartBox->currentIndex());
}

// --- OnClose ---------------------------------------------------------------------------------

OnClosePage::OnClosePage(bool isAdmin, QWidget *parent) : PrefPage(parent)
{
    auto *group = new QGroupBox(u"On close"_s, this);
    StoreAdmChk = named(new QCheckBox(u"Store administrative settings"_s, group), u"StoreAdmChk"_s);
    StoreSysChk = named(new QCheckBox(u"Store local system settings"_s, group), u"StoreSysChk"_s);
    StoreUserChk = named(new QCheckBox(u"Store current user settings"_s, group), u"StoreUserChk"_s);
    StoreAdmChk->setEnabled(isAdmin);
    if (!isAdmin)
        StoreAdmChk->setToolTip(u"Only the administrator decides this."_s);
    auto *box = new QVBoxLayout(group);
    for (QCheckBox *chk : {StoreAdmChk, StoreSysChk, StoreUserChk})
        box->addWidget(chk);
    auto *layout = pageLayout(this);
    layout->addWidget(group);
    layout->addStretch();
}

void OnClosePage::load(const PrefPages &pages)
{
    StoreAdmChk->setChecked(pages.onClose.storeAdministrative);
    StoreSysChk->setChecked(pages.onClose.storeSystem);
    StoreUserChk->setChecked(pages.onClose.storeUser);
}

void OnClosePage::store(PrefPages &pages) const
{
    pages.onClose = {StoreAdmChk->isChecked(), StoreSysChk->isChecked(), StoreUserChk->isChecked()};
}

// --- System ----------------------------------------------------------------------------------

SystemPage::SystemPage(QWidget *parent) : PrefPage(parent)
{
    auto *group = new QGroupBox(u"Connection and backups"_s, this);
    FastWebChk = named(new QCheckBox(u"Live web mode (upload before show)"_s, group), u"FastWebChk"_s);
    BuffSzBox = named(new QComboBox(group), u"BuffSzBox"_s);
    BuffSzBox->addItems(PrefRules::BufferSizeCaptions());
    BackupChk = named(new QCheckBox(u"Create backup of project file before loading"_s, group),
                      u"BackupChk"_s);
    auto *box = new QFormLayout(group);
    box->addRow(FastWebChk);
    auto *label = new QLabel(u"FTP buffer size, bytes:"_s, group);
    label->setBuddy(BuffSzBox);
    box->addRow(label, BuffSzBox);
    FtpConnSpn = named(new QSpinBox(group), u"FtpConnSpn"_s);
    FtpConnSpn->setRange(1, TSysUser::MaxFtpConnections);
    FtpConnSpn->setToolTip(tr("1 sends the files one by one, in list order"));
    box->addRow(tr("Parallel FTP connections per account:"), FtpConnSpn);
    box->addRow(BackupChk);
    auto *layout = pageLayout(this);
    layout->addWidget(group);
    layout->addStretch();
}

void SystemPage::load(const PrefPages &pages)
{
    FastWebChk->setChecked(pages.system.fastWeb);
    BuffSzBox->setCurrentIndex(pages.system.bufferIndex);
    BackupChk->setChecked(pages.system.backups);
    FtpConnSpn->setValue(pages.system.ftpConnections);
}

void SystemPage::store(PrefPages &pages) const
{
    pages.system = {FastWebChk->isChecked(), BuffSzBox->currentIndex(), BackupChk->isChecked(),
                    FtpConnSpn->value()};
}

// --- Applications ----------------------------------------------------------------------------

ApplicationsPage::ApplicationsPage(Asker &asker, QWidget *parent)
    : PrefPage(parent), m_asker(asker)
{
    const auto edit = [this](const QString &name) { return named(new QLineEdit(this), name); };
    NetscapeEd = edit(u"NetscapeEd"_s);
    Custom1Ed = edit(u"Custom1Ed"_s);
    Custom2Ed = edit(u"Custom2Ed"_s);
    GrEd1Ed = edit(u"GrEd1Ed"_s);
    GrEd2Ed = edit(u"GrEd2Ed"_s);
    Over1Ed = edit(u"Over1Ed"_s);
    Over2Ed = edit(u"Over2Ed"_s);

    auto *browsers = new QGroupBox(u"Browsers"_s, this);
    auto *browserForm = new QFormLayout(browsers);
    browserForm->addRow(u"Netscape:"_s, programField(NetscapeEd, u"Netscape"_s));
    auto *msie = new QWidget(browsers);
    BuildIEChk = named(new QRadioButton(u"Use as build-in"_s, msie), u"BuildIEChk"_s);
    ExtIEChk = named(new QRadioButton(u"Use external"_s, msie), u"ExtIEChk"_s);
    auto *msieRow = new QHBoxLayout(msie);
    msieRow->setContentsMargins(0, 0, 0, 0);
    msieRow->addWidget(BuildIEChk);
    msieRow->addWidget(ExtIEChk);
    msieRow->addStretch();
    browserForm->addRow(u"MSIE:"_s, msie);
    browserForm->addRow(u"Custom 1:"_s, programField(Custom1Ed, u"Custom browser 1"_s));
    browserForm->addRow(u"Custom 2:"_s, programField(Custom2Ed, u"Custom browser 2"_s));

    auto *graphics = new QGroupBox(u"Graphic editors"_s, this);
    auto *graphicsForm = new QFormLayout(graphics);
    graphicsForm->addRow(u"Editor 1:"_s, programField(GrEd1Ed, u"Graphic editor 1"_s));
    graphicsForm->addRow(u"Editor 2:"_s, programField(GrEd2Ed, u"Graphic editor 2"_s));

    // The two spare programs are kept but not offered.
    auto *over = named(new QGroupBox(u"Over"_s, this), u"OverGrp"_s);
    auto *overForm = new QFormLayout(over);
    overForm->addRow(u"1:"_s, programField(Over1Ed, u"Program 1"_s));
    overForm->addRow(u"2:"_s, programField(Over2Ed, u"Program 2"_s));
    over->hide();

    auto *layout = pageLayout(this);
    layout->addWidget(browsers);
    layout->addWidget(graphics);
    layout->addWidget(over);
    layout->addStretch();
}

QWidget *ApplicationsPage::programField(QLineEdit *edit, const QString &caption)
{
    auto *field = new QWidget(this);
    auto *row = new QHBoxLayout(field);
    row->setContentsMargins(0, 0, 0, 0);
    edit->setParent(field);
    row->addWidget(edit);
    auto *browse = new QToolButton(field);
    browse->setText(u"..."_s);
    browse->setToolTip(u"Choose the program"_s);
    row->addWidget(browse);
    connect(browse, &QToolButton::clicked, this, [this, edit, caption] {
        const QString chosen = m_asker.chooseOpenFile(caption, edit->text(), u"Programs (*)"_s);
        if (!chosen.isEmpty())
            edit->setText(chosen);
    });
    return field;
}

void ApplicationsPage::load(const PrefPages &pages)
{
    const ApplicationValues &v = pages.applications;
    NetscapeEd->setText(v.netscape);
    BuildIEChk->setChecked(v.builtInBrowser);
    ExtIEChk->setChecked(!v.builtInBrowser);
    Custom1Ed->setText(v.custom1);
    Custom2Ed->setText(v.custom2);
    GrEd1Ed->setText(v.graphic1);
    GrEd2Ed->setText(v.graphic2);
    Over1Ed->setText(v.over1);
    Over2Ed->setText(v.over2);
}

void ApplicationsPage::store(PrefPages &pages) const
{
    pages.applications = {NetscapeEd->text(), BuildIEChk->isChecked(), Custom1Ed->text(),
                          Custom2Ed->text(),  GrEd1Ed->text(),         GrEd2Ed->text(),
                          Over1Ed->text(),    Over2Ed->text()};
}
