// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preferences/ui/UserPages.h"

#include "platform/Asker.h"
#include "workshop/preferences/PrefPages.h"
#include "workshop/preferences/PrefRules.h"
#include "workshop/preferences/UserAccounts.h"
#include "workshop/settings/WorkshopSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The fields of PersonalData in order: control name suffix, caption, member.
struct PersonalField
{
    // A null suffix marks the field whose object name the caller gives.
    const char16_t *Suffix;
    const char *Caption;   // translated when shown
    // A pointer to a member, so one table drives the layout, load() and values() alike.
    QString PersonalData::*Member;
};
// load() and values() use the same index for an edit and its entry here, so this order must match
// the order in which the constructor makes the edits.
const PersonalField PersonalFieldList[] = {
    {u"FNEd", QT_TRANSLATE_NOOP("PersonalFields", "First name:"), &PersonalData::First_Name},
    {u"LNEd", QT_TRANSLATE_NOOP("PersonalFields", "Last name:"), &PersonalData::Last_Name},
    {u"OrgEd", QT_TRANSLATE_NOOP("PersonalFields", "Organization:"), &PersonalData::Org},
    {u"AddrEd", QT_TRANSLATE_NOOP("PersonalFields", "Address:"), &PersonalData::Addr},
    {u"ZipEd", QT_TRANSLATE_NOOP("PersonalFields", "Zip:"), &PersonalData::Zip},
    {u"CtrEd", QT_TRANSLATE_NOOP("PersonalFields", "Country:"), &PersonalData::Ctr},
    {u"TelEd", QT_TRANSLATE_NOOP("PersonalFields", "Phone:"), &PersonalData::Tel},
    {u"FaxEd", QT_TRANSLATE_NOOP("PersonalFields", "Fax:"), &PersonalData::Fax},
    {u"ICQEd", QT_TRANSLATE_NOOP("PersonalFields", "ICQ:"), &PersonalData::ICQ},
    {u"EmailEd", QT_TRANSLATE_NOOP("PersonalFields", "E-mail:"), &PersonalData::Email},
    {nullptr, QT_TRANSLATE_NOOP("PersonalFields", "Home page:"), &PersonalData::URL},   // named by the caller
};

template <typename W>
W *named(W *widget, const QString &name)
{
    // Returns the same widget, so it can be named where it is made.
    widget->setObjectName(name);
    return widget;
}

} // namespace

// --- PersonalFields --------------------------------------------------------------------------

PersonalFields::PersonalFields(const QString &prefix, const QString &urlName, QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    int i = 0;
    for (const PersonalField &field : PersonalFieldList) {
        auto *edit = new QLineEdit(this);
        // For example, prefix "Cu" with suffix "FNEd" names the edit "CuFNEd"; the home page gets
        // urlName as it is.
        edit->setObjectName(field.Suffix ? prefix + QString::fromUtf16(field.Suffix) : urlName);
        m_edits.append(edit);
        // Two columns of fields, the home page across the whole width.
        const bool wide = !field.Suffix;
        // Ordinary field i goes to row i/2, columns 0-1 or 2-3; for example, i = 3 gives row 1
        // with its label at column 2 and its edit at column 3. The wide field at i = 10 goes to
        // row (10+1)/2 = 5, below the five full rows; the +1 would also skip a half-filled row if
        // an odd number of fields came before it.
        const int row = wide ? (i + 1) / 2 : i / 2;
        const int column = wide ? 0 : (i % 2) * 2;
        grid->addWidget(new QLabel(tr(field.Caption), this), row, column);
        // A wide edit spans columns 1-3, the edit and both columns of the right-hand field.
        grid->addWidget(edit, row, column + 1, 1, wide ? 3 : 1);
        ++i;
    }
}

void PersonalFields::load(const PersonalData &data)
{
    // The loop runs over the edits, which the constructor made one for each entry of the table, so
    // the index is always in range.
    for (int i = 0; i < m_edits.size(); ++i)
        m_edits[i]->setText(data.*PersonalFieldList[i].Member);
}

PersonalData PersonalFields::values() const
{
    PersonalData data;
    for (int i = 0; i < m_edits.size(); ++i)
        data.*PersonalFieldList[i].Member = m_edits[i]->text();
    return data;
}

// --- PasswordFields --------------------------------------------------------------------------

PasswordFields::PasswordFields(const QString &name, QWidget *parent) : QWidget(parent)
{
    PassEd = named(new QLineEdit(this), name);
    // The repeat box is named after the first with "2" appended, for example "CuPassEd2".
    RepeatEd = named(new QLineEdit(this), name + u"2"_s);
    for (QLineEdit *edit : {PassEd, RepeatEd}) {
        edit->setEchoMode(QLineEdit::Password);
        // Turning input methods off keeps composed text from being typed into the hidden fields.
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    PassEd->setPlaceholderText(tr("new password"));
    RepeatEd->setPlaceholderText(tr("once again"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(PassEd);
    row->addWidget(RepeatEd);
}

void PasswordFields::clear()
{
    PassEd->clear();
    RepeatEd->clear();
}

PasswordPair PasswordFields::values() const
{
    // Both texts are returned as typed, untrimmed and unchecked; comparing them is left to whoever
    // takes the pair.
    return {PassEd->text(), RepeatEd->text()};
}

// --- User ------------------------------------------------------------------------------------

UserPage::UserPage(QWidget *parent) : PrefPage(parent)
{
    auto *personal = new QGroupBox(tr("Private information"), this);
    Personal = new PersonalFields(u"Cu"_s, u"CuUrlEd"_s, personal);
    (new QVBoxLayout(personal))->addWidget(Personal);

    auto *account = new QGroupBox(tr("Log-in"), this);
    CuAliasEd = named(new QLineEdit(account), u"CuAliasEd"_s);
    CuPass = new PasswordFields(u"CuPassEd"_s, account);
    auto *form = new QFormLayout(account);
    form->addRow(tr("Username"), CuAliasEd);
    form->addRow(tr("Password"), CuPass);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(personal);
    layout->addWidget(account);
    layout->addStretch();
}

void UserPage::load(const PrefPages &pages)
{
    Personal->load(pages.user.personal);
    CuAliasEd->setText(pages.user.alias);
    // A password is never shown; the fields stay empty until the user types a new one.
    CuPass->clear();
}

void UserPage::store(PrefPages &pages) const
{
    pages.user.personal = Personal->values();
    // The username is trimmed, while the password pair is stored exactly as typed.
    pages.user.alias = CuAliasEd->text().trimmed();
    pages.user.password = CuPass->values();
}

// --- Advanced --------------------------------------------------------------------------------

AdvancedPage::AdvancedPage(const WorkshopSettings &settings, Asker &asker, QWidget *parent)
    : PrefPage(parent), m_settings(settings), m_asker(asker)
{
    auto *personal = named(new QGroupBox(tr("Administrator private information"), this),
                           u"AdmPrivateGrp"_s);
    Personal = new PersonalFields(u"Adm"_s, u"AdmURLEd"_s, personal);
    (new QVBoxLayout(personal))->addWidget(Personal);

    auto *security = named(new QGroupBox(tr("Security"), this), u"SecurityGrp"_s);
    AdmAliasEd = named(new QLineEdit(security), u"AdmAliasEd"_s);
    AdmPass = new PasswordFields(u"AdmPassEd"_s, security);
    ConfFileNameEd = named(new QLineEdit(security), u"ConfFileNameEd"_s);
    ConfFileBtn = named(new QPushButton(u"..."_s, security), u"ConfFileBtn"_s);
    ConfFileBtn->setToolTip(tr("Choose the profile file"));
    SecureChk = named(new QCheckBox(tr("Use passwords"), security), u"SecureChk"_s);
    HostChk = named(new QCheckBox(tr("Host machine"), security), u"HostChk"_s);
    AllProfilesChk = named(new QCheckBox(tr("Indivisible setup"), security), u"AllProfilesChk"_s);
    NewUserBtn = named(new QPushButton(tr("New user..."), security), u"NewUserBtn"_s);

    auto *configRow = new QHBoxLayout;
    configRow->addWidget(ConfFileNameEd);
    configRow->addWidget(ConfFileBtn);
    auto *switches = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{SecureChk, HostChk, AllProfilesChk})
        switches->addWidget(w);
    switches->addStretch();
    switches->addWidget(NewUserBtn);
    auto *form = new QFormLayout(security);
    form->addRow(tr("Username"), AdmAliasEd);
    form->addRow(tr("Password"), AdmPass);
    form->addRow(tr("Config file"), configRow);
    form->addRow(switches);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(personal);
    layout->addWidget(security);
    layout->addStretch();

    connect(ConfFileBtn, &QPushButton::clicked, this, &AdvancedPage::chooseConfigFile);
    connect(NewUserBtn, &QPushButton::clicked, this, &AdvancedPage::newUser);
}

void AdvancedPage::load(const PrefPages &pages)
{
    Personal->load(pages.owner.personal);
    AdmAliasEd->setText(pages.owner.alias);
    AdmPass->clear();
    ConfFileNameEd->setText(pages.owner.configFile);
    SecureChk->setChecked(pages.owner.secure);
    HostChk->setChecked(pages.owner.host);
    AllProfilesChk->setChecked(pages.owner.allProfiles);
    // The user profile file has no control of its own; it is kept here so that store() can write
    // it back and chooseConfigFile can pass it along.
    m_userProfileFile = pages.userProfileFile;
}

void AdvancedPage::store(PrefPages &pages) const
{
    pages.owner.personal = Personal->values();
    pages.owner.alias = AdmAliasEd->text().trimmed();
    pages.owner.password = AdmPass->values();
    pages.owner.configFile = ConfFileNameEd->text();
    pages.owner.secure = SecureChk->isChecked();
    pages.owner.host = HostChk->isChecked();
    pages.owner.allProfiles = AllProfilesChk->isChecked();
    // Written back as it was loaded unless a choice of configuration file went through
    // PrefRules::ConfigFileChosen in between.
    pages.userProfileFile = m_userProfileFile;
}

void AdvancedPage::chooseConfigFile()
{
    // The current text may be quoted, so the quotes are removed before its folder is used as the
    // dialog's starting place.
    const QString current = PrefRules::Unquoted(ConfFileNameEd->text());
    const QString chosen = m_asker.chooseOpenFile(tr("Config file"), QFileInfo(current).absolutePath(),
                                                  tr("INI files (*.ini)"));
    // A cancelled dialog returns an empty string and leaves the field as it was.
    if (!chosen.isEmpty())
        ConfFileNameEd->setText(PrefRules::ConfigFileChosen(chosen, m_userProfileFile, m_asker));
}

void AdvancedPage::newUser()
{
    TNewUserForm form(m_settings, m_asker, this);
    // The result is not used, and the page's own fields are not reloaded after a user is made.
    form.exec();
}

// --- New user --------------------------------------------------------------------------------

TNewUserForm::TNewUserForm(const WorkshopSettings &settings, Asker &asker, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_asker(asker)
{
    setObjectName(u"NewUserForm"_s);
    setWindowTitle(tr("New user"));
    NewAliasEd = named(new QLineEdit(this), u"NewAliasEd"_s);
    NewPass = new PasswordFields(u"NewPassEd"_s, this);
    auto *buttons = new QDialogButtonBox(this);
    OkBtn = named(buttons->addButton(u"&Ok"_s, QDialogButtonBox::AcceptRole), u"OkBtn"_s);
    named(buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole), u"CancelBtn"_s);
    auto *form = new QFormLayout(this);
    form->addRow(tr("Username"), NewAliasEd);
    form->addRow(tr("Password"), NewPass);
    form->addRow(buttons);
    // The box's accepted signal goes to OkBtnClick rather than to accept(), so the dialog closes
    // only once the user has been made.
    connect(buttons, &QDialogButtonBox::accepted, this, &TNewUserForm::OkBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TNewUserForm::OkBtnClick()
{
    // The new username is trimmed; the password pair goes on as typed.
    const QString alias = NewAliasEd->text().trimmed();
    const Status created = UserAccounts::CreateUser(
        m_settings.CurrentUser.IsAdmin, m_settings.Owner.inifile, m_settings.Owner.Alias, alias,
        NewPass->values());
    // On failure the reason is shown and the dialog stays open, so the user can correct the name
    // or password and try again.
    if (!created) {
        m_asker.error(created.error());
        return;
    }
    m_asker.inform(tr("The user \"%1\" has been created.").arg(alias));
    accept();
}
