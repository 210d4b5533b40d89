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

// Gives a page a vertical layout with no outer margins, so its group boxes sit flush in whatever
// holds the page; each constructor adds its groups and then a stretch that keeps them at the top.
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
    auto *group = new QGroupBox(tr("Main window"), this);
    auto *box = new QVBoxLayout(group);
    // The lambda captures the group and its layout by reference; each check box is named after its
    // field, parented to the group and stacked in call order, which is the order the user sees.
    const auto check = [&](const QString &name, const QString &caption) {
        auto *chk = named(new QCheckBox(caption, group), name);
        box->addWidget(chk);
        return chk;
    };
    ShowMessagesChk = check(u"ShowMessagesChk"_s, tr("Show Messages/Console window"));
    ShowStatusChk = check(u"ShowStatusChk"_s, tr("Show Status bar"));
    ShowFileTBChk = check(u"ShowFileTBChk"_s, tr("Show File Tools menu"));
    ShowEditTBChk = check(u"ShowEditTBChk"_s, tr("Show Edit Tools menu"));
    ShowBrowseTBChk = check(u"ShowBrowseTBChk"_s, tr("Show Browse Tools menu"));
    ShowProjTBChk = check(u"ShowProjTBChk"_s, tr("Show Project Tools menu"));
    ShowImgPrevChk = check(u"ShowImgPrevChk"_s, tr("Show image preview window"));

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

// Each flag goes straight into its box; the language index is the enum value itself, so the
// combo's items must stay in the same order as UiLanguageChoice.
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
    // The aggregate is filled by position, so these seven reads must follow the field order of
    // AppearanceValues; swapping two lines would silently swap two settings.
    pages.appearance = {ShowMessagesChk->isChecked(), ShowStatusChk->isChecked(),
                        ShowFileTBChk->isChecked(),   ShowEditTBChk->isChecked(),
                        ShowBrowseTBChk->isChecked(), ShowProjTBChk->isChecked(),
                        ShowImgPrevChk->isChecked()};
    // currentIndex is -1 when nothing is selected; clamping turns that into 0, the "System" entry,
    // instead of a negative enum value.
    pages.language = UiLanguageChoice(std::max(0, LanguageBox->currentIndex()));
}

// --- OnStart ---------------------------------------------------------------------------------

OnStartPage::OnStartPage(QWidget *parent) : PrefPage(parent)
{
    auto *group = new QGroupBox(tr("On start"), this);
    StartBox = named(new QComboBox(group), u"StartBox"_s);
    // A caption's position in this list is the value kept in doOnStart, so load and store exchange
    // plain indexes.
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
    // The same -1 clamp: an empty selection stores 0, the first start action.
    pages.doOnStart = std::max(0, StartBox->currentIndex());
}

// --- OnClose ---------------------------------------------------------------------------------

OnClosePage::OnClosePage(bool isAdmin, QWidget *parent) : PrefPage(parent)
{
    auto *group = new QGroupBox(tr("On close"), this);
    StoreAdmChk = named(new QCheckBox(tr("Store administrative settings"), group), u"StoreAdmChk"_s);
    StoreSysChk = named(new QCheckBox(tr("Store local system settings"), group), u"StoreSysChk"_s);
    StoreUserChk = named(new QCheckBox(tr("Store current user settings"), group), u"StoreUserChk"_s);
    // A non-administrator still sees the loaded value but cannot toggle it, so store writes that
    // same value back unchanged.
    StoreAdmChk->setEnabled(isAdmin);
    if (!isAdmin)
        StoreAdmChk->setToolTip(tr("Only the administrator decides this."));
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
    // Filled by position in the order storeAdministrative, storeSystem, storeUser, matching load.
    pages.onClose = {StoreAdmChk->isChecked(), StoreSysChk->isChecked(), StoreUserChk->isChecked()};
}

// --- System ----------------------------------------------------------------------------------

SystemPage::SystemPage(QWidget *parent) : PrefPage(parent)
{
    auto *group = new QGroupBox(tr("Connection and backups"), this);
    FastWebChk = named(new QCheckBox(tr("Live web mode (upload before show)"), group), u"FastWebChk"_s);
    BuffSzBox = named(new QComboBox(group), u"BuffSzBox"_s);
    // The caption's position is the bufferIndex that load selects and store reads back.
    BuffSzBox->addItems(PrefRules::BufferSizeCaptions());
    BackupChk = named(new QCheckBox(tr("Create backup of project file before loading"), group),
                      u"BackupChk"_s);
    auto *box = new QFormLayout(group);
    box->addRow(FastWebChk);
    auto *label = new QLabel(tr("FTP buffer size, bytes:"), group);
    // With the buddy set, the label's shortcut moves focus to the combo box.
    label->setBuddy(BuffSzBox);
    box->addRow(label, BuffSzBox);
    FtpConnSpn = named(new QSpinBox(group), u"FtpConnSpn"_s);
    // The spin box keeps its value inside 1..MaxFtpConnections, so a loaded value outside that
    // range is changed before store reads it; 0 loaded comes back as 1.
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
    // Filled by position: fastWeb, bufferIndex, backups, ftpConnections.
    pages.system = {FastWebChk->isChecked(), BuffSzBox->currentIndex(), BackupChk->isChecked(),
                    FtpConnSpn->value()};
}

// --- Applications ----------------------------------------------------------------------------

ApplicationsPage::ApplicationsPage(Asker &asker, QWidget *parent)
    : PrefPage(parent), m_asker(asker)
{
    // Each edit is first parented to the page; programField then moves it into its own row widget.
    const auto edit = [this](const QString &name) { return named(new QLineEdit(this), name); };
    NetscapeEd = edit(u"NetscapeEd"_s);
    Custom1Ed = edit(u"Custom1Ed"_s);
    Custom2Ed = edit(u"Custom2Ed"_s);
    GrEd1Ed = edit(u"GrEd1Ed"_s);
    GrEd2Ed = edit(u"GrEd2Ed"_s);
    Over1Ed = edit(u"Over1Ed"_s);
    Over2Ed = edit(u"Over2Ed"_s);

    auto *browsers = new QGroupBox(tr("Browsers"), this);
    auto *browserForm = new QFormLayout(browsers);
    browserForm->addRow(tr("Netscape:"), programField(NetscapeEd, u"Netscape"_s));
    auto *msie = new QWidget(browsers);
    // Both radio buttons share the msie widget as parent, so they are mutually exclusive: checking
    // one unchecks the other.
    BuildIEChk = named(new QRadioButton(tr("Use as built-in"), msie), u"BuildIEChk"_s);
    ExtIEChk = named(new QRadioButton(tr("Use external"), msie), u"ExtIEChk"_s);
    auto *msieRow = new QHBoxLayout(msie);
    msieRow->setContentsMargins(0, 0, 0, 0);
    msieRow->addWidget(BuildIEChk);
    msieRow->addWidget(ExtIEChk);
    msieRow->addStretch();
    browserForm->addRow(u"MSIE:"_s, msie);
    browserForm->addRow(tr("Custom 1:"), programField(Custom1Ed, tr("Custom browser 1")));
    browserForm->addRow(tr("Custom 2:"), programField(Custom2Ed, tr("Custom browser 2")));

    auto *graphics = new QGroupBox(tr("Graphic editors"), this);
    auto *graphicsForm = new QFormLayout(graphics);
    graphicsForm->addRow(tr("Editor 1:"), programField(GrEd1Ed, tr("Graphic editor 1")));
    graphicsForm->addRow(tr("Editor 2:"), programField(GrEd2Ed, tr("Graphic editor 2")));

    // The two spare programs are kept but not offered.
    auto *over = named(new QGroupBox(tr("Over"), this), u"OverGrp"_s);
    auto *overForm = new QFormLayout(over);
    overForm->addRow(u"1:"_s, programField(Over1Ed, tr("Program 1")));
    overForm->addRow(u"2:"_s, programField(Over2Ed, tr("Program 2")));
    // The hidden group stays in the layout, and its two edits are still loaded and stored like the
    // visible ones.
    over->hide();

    auto *layout = pageLayout(this);
    layout->addWidget(browsers);
    layout->addWidget(graphics);
    layout->addWidget(over);
    layout->addStretch();
}

// Builds a margin-less row of the edit and a "..." button; the button asks the Asker for a
// program, starting from the edit's current text, and writes the answer back only when it is
// non-empty, so an empty answer keeps the old text.
QWidget *ApplicationsPage::programField(QLineEdit *edit, const QString &caption)
{
    auto *field = new QWidget(this);
    auto *row = new QHBoxLayout(field);
    row->setContentsMargins(0, 0, 0, 0);
    // After reparenting, the edit is laid out in the row and deleted together with it, which keeps
    // the pointer captured by the button's lambda valid for the button's life.
    edit->setParent(field);
    row->addWidget(edit);
    auto *browse = new QToolButton(field);
    browse->setText(u"..."_s);
    browse->setToolTip(tr("Choose the program"));
    row->addWidget(browse);
    connect(browse, &QToolButton::clicked, this, [this, edit, caption] {
        const QString chosen = m_asker.chooseOpenFile(caption, edit->text(), tr("Programs (*)"));
        if (!chosen.isEmpty())
            edit->setText(chosen);
    });
    return field;
}

void ApplicationsPage::load(const PrefPages &pages)
{
    const ApplicationValues &v = pages.applications;
    NetscapeEd->setText(v.netscape);
    // Both buttons are set explicitly; setting only BuildIEChk to false would leave neither of
    // them checked.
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
    // Filled by position in ApplicationValues order; only BuildIEChk is kept, because ExtIEChk is
    // always its opposite.
    pages.applications = {NetscapeEd->text(), BuildIEChk->isChecked(), Custom1Ed->text(),
                          Custom2Ed->text(),  GrEd1Ed->text(),         GrEd2Ed->text(),
                          Over1Ed->text(),    Over2Ed->text()};
}
