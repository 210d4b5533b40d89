// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/settings/Users.h"

#include "platform/IniFile.h"
#include "platform/ProgramDir.h"
#include "platform/Registry.h"
#include "platform/SettingKey.h"
#include "workshop/settings/Associations.h"
#include "workshop/settings/PasswordCheck.h"

#include <QCoreApplication>

#include <array>

using namespace Qt::StringLiterals;
using namespace PasswordCheck;

namespace {

// The text keys of TUser in the order they are stored; the password follows `Alias`.
struct UserTextField
{
    // Name is the stored key and Field points at the TUser member it fills, so one loop in
    // ReadUser and WriteUser serves every text key of a group.
    const char16_t *Name;
    QString TUser::*Field;
};
// NameKeys is walked before the password and ContactKeys after it; this keeps the stored order in
// both reading and writing.
const std::array<UserTextField, 3> NameKeys = {{
    {u"First_Name", &TUser::First_Name},
    {u"Last_Name", &TUser::Last_Name},
    {AliasKey, &TUser::Alias},
}};
const std::array<UserTextField, 9> ContactKeys = {{
    {u"Org", &TUser::Org},
    {u"Addr", &TUser::Addr},
    {u"Zip", &TUser::Zip},
    {u"Tel", &TUser::Tel},
    {u"Fax", &TUser::Fax},
    {u"Ctr", &TUser::Ctr},
    {u"ICQ", &TUser::ICQ},
    {u"URL", &TUser::URL},
    {u"Email", &TUser::Email},
}};
const SettingKey<bool> StoreSettingsKey{u"StoreSettings", true};

// Machine-wide values of the owner.
const SettingKey<bool> HostKey{u"Host", true};
const SettingKey<bool> AllProfilesKey{u"AllProfiles", false};

// MainWindowOpt is kept as one text value that TMainWindowOpt parses and produces.
const SettingKey<const char16_t *> MainWindowOptKey{u"MainWindowOpt", u""};
const SettingKey<int> IEWidthKey{u"IEWidth", 600};
const SettingKey<int> IEHeightKey{u"IEHeight", 400};
const SettingKey<int> DoOnStartKey{u"DoOnStart", 1};

// ReadOwner and WriteOwner both use this path, which sits in the program's folder and not in the
// profile.
QString ftIniPath()
{
    return ProgramDirFile(u"init/ft.ini"_s);
}

} // namespace

// --- TPassword -------------------------------------------------------------------------

void TPassword::SetStored(const QString &stored, const ScramblerKeys &keys)
{
    // An empty value or a hash is kept as it is, and any plain text from an earlier call is
    // dropped, so Matches checks the hash from then on.
    if (stored.isEmpty() || IsHash(stored)) {
        m_stored = stored;
        m_plain.reset();
        return;
    }
    // An older scrambled value: its plain text is hashed when the profile is next written.
    m_stored.clear();
    // m_stored is cleared first, so StoredValue takes its hashing branch for this text on the next
    // write.
    m_plain = UnscrambleLegacy(stored, keys).value_or(QString());
}

void TPassword::SetPlain(const QString &plain)
{
    // Clearing the stored hash makes StoredValue hash the new text on its next call; a kept hash
    // would go on being written for the old password.
    m_plain = plain;
    m_stored.clear();
}

bool TPassword::IsEmpty() const
{
    // A plain text that is known but empty counts as no password, just as a missing hash does.
    return m_stored.isEmpty() && m_plain.value_or(QString()).isEmpty();
}

Result<QString> TPassword::StoredValue() const
{
    // Hashes only when no hash is held and the plain text is non-empty. The hash goes into the
    // mutable m_stored, so a second call returns it without hashing again. On a failure m_stored
    // stays empty and the failure is returned, so a later call tries again.
    if (m_stored.isEmpty() && m_plain && !m_plain->isEmpty()) {
        Result<QString> hash = HashPassword(*m_plain);
        if (!hash)
            return hash;
        m_stored = hash.value();
    }
    return m_stored;
}

bool TPassword::Matches(const QString &typed) const
{
    // A known plain text is compared exactly, letter case included; otherwise the typed text goes
    // to MatchStored with DefaultLoginKeys, and only Match::Yes counts as a match.
    if (m_plain)
        return *m_plain == typed;
    return MatchStored(m_stored, typed, DefaultLoginKeys) == Match::Yes;
}

// --- TUser -------------------------------------------------------------------------------

void TUser::ReadUser(const IniFile &ini, const QString &section, const ScramblerKeys &keys)
{
    for (const UserTextField &key : NameKeys)
        this->*key.Field = ini.readString(section, QString::fromUtf16(key.Name));
    // SetStored decides from the value itself whether it holds a hash or an older scrambled text.
    Password.SetStored(ini.readString(section, QString::fromUtf16(PasswordKey)), keys);
    for (const UserTextField &key : ContactKeys)
        this->*key.Field = ini.readString(section, QString::fromUtf16(key.Name));
    ReadKey(ini, section, StoreSettingsKey, StoreSettings);
}

Status TUser::WriteUser(IniFile &ini, const QString &section) const
{
    for (const UserTextField &key : NameKeys)
        ini.writeString(section, QString::fromUtf16(key.Name), this->*key.Field);
    // When hashing fails, no password key is written, but the contact keys and StoreSettings still
    // are, and the failure is returned only at the end.
    const Result<QString> password = Password.StoredValue();
    if (password)
        ini.writeString(section, QString::fromUtf16(PasswordKey), password.value());
    for (const UserTextField &key : ContactKeys)
        ini.writeString(section, QString::fromUtf16(key.Name), this->*key.Field);
    WriteKey(ini, section, StoreSettingsKey, StoreSettings);
    return password.status();
}


// --- TAppOnwer ---------------------------------------------------------------------------

TAppOnwer::TAppOnwer() : inifile(DefaultProfileFile()), LoginKeys(DefaultLoginKeys) {}

void TAppOnwer::ReadOwner(Registry &machine)
{
    // A missing Userdata key marks the first run: no machine value is read and the default profile
    // file is used.
    FirstRun = !machine.openKeyReadOnly(QString::fromUtf16(UserdataKey));
    if (!FirstRun) {
        // Each read gets the current member as its fallback, so a missing value keeps the
        // constructor's default (Host true, AllProfiles and Secure false).
        Host = machine.readBool(HostKey.name(), Host);
        inifile = ResolveProfileFile(machine.readString(QString::fromUtf16(InifileValue), inifile));
        AllProfiles = machine.readBool(AllProfilesKey.name(), AllProfiles);
        Secure = machine.readBool(QString::fromUtf16(SecureValue), Secure);
        machine.closeKey();
        // LoginKeys change only when the key exists; on the first run they stay DefaultLoginKeys,
        // and ReadUser below unscrambles older passwords with whichever keys are set.
        LoginKeys = LoginScramblerKeys(machine);
    } else {
        inifile = DefaultProfileFile();
    }
    (void)FileTypes.Load(ftIniPath());   // a missing table leaves no types; nothing is shown
    // The owner's section is read only after inifile is settled, so it comes from the profile file
    // that the machine values name.
    ReadUser(IniFile(inifile), QString::fromUtf16(OwnerSection), LoginKeys);
    if (FirstRun)
        Alias = SystemUserName();
}

Status TAppOnwer::WriteOwner(Registry &machine)
{
    // The key is opened with creation, so the first WriteOwner makes the Userdata key whose
    // presence tells ReadOwner that it is not the first run.
    if (!machine.openKey(QString::fromUtf16(UserdataKey), true))
        return Status::failure(QCoreApplication::translate("Users", "The machine settings cannot be written."));
    // Each write runs only while every earlier one succeeded, so the first failure stops the chain
    // and becomes the returned status.
    Status status = machine.writeBool(HostKey.name(), Host);
    if (status)
        status = machine.writeString(QString::fromUtf16(InifileValue), inifile);
    if (status)
        status = machine.writeBool(AllProfilesKey.name(), AllProfiles);
    if (status)
        status = machine.writeBool(QString::fromUtf16(SecureValue), Secure);
    // The scrambler's constants stay readable for older profiles and the password manager.
    for (const auto &[name, value] : {std::pair{ScrambleStartValue, LoginKeys.StartKey},
                                      std::pair{ScrambleMultValue, LoginKeys.Multiplier},
                                      std::pair{ScrambleAddValue, LoginKeys.Addend}}) {
        if (status)
            status = machine.writeInteger(QString::fromUtf16(name), value);
    }
    // The key is closed whether or not a write failed; after a failure neither ft.ini nor the
    // profile is written.
    machine.closeKey();
    if (!status)
        return status;
    if (Status saved = FileTypes.Save(ftIniPath(), Associations::WorkshopProgram()); !saved)
        return saved;
    IniFile profile(inifile);
    // The owner's section is written and the profile saved even when hashing failed. A failed save
    // is returned ahead of the hashing status.
    const Status written = WriteUser(profile, QString::fromUtf16(OwnerSection));
    const Status saved = SaveProfile(profile);
    return saved ? written : saved;
}

// --- TCurrentUser ------------------------------------------------------------------------

TCurrentUser::TCurrentUser(QString profileFile, const QString &alias)
    : ProfileFile(std::move(profileFile))
{
    Alias = alias.isEmpty() ? SystemUserName() : alias;
}

void TCurrentUser::ReadUserProfile(bool firstRun, const ScramblerKeys &keys)
{
    IniFile profile(ProfileFile);
    const QString name = Alias;
    ReadUser(profile, name, keys);
    // ReadUser has overwritten Alias with the section's stored value; putting the name back keeps
    // the log-in name, e.g. section "guest" holding Alias=Guest2 still yields Alias "guest".
    Alias = name;   // the log-in name, whatever the section says

    // On the first run only the options come from FirstRunSection; the personal data above always
    // comes from the user's own section.
    const QString optionsSection = firstRun ? QString::fromUtf16(FirstRunSection) : name;
    EditorOpt.Read(profile, optionsSection);
    SyntaxOpt.Read(profile, optionsSection);
    QString windowValue;
    // The text is parsed only when present, so a missing value leaves MainWindowOpt as it was and
    // FromValue never sees the key's empty default.
    if (profile.valueExists(optionsSection, MainWindowOptKey.name())) {
        ReadKey(profile, optionsSection, MainWindowOptKey, windowValue);
        MainWindowOpt.FromValue(windowValue);
    }
    ReadKey(profile, optionsSection, IEWidthKey, IEWidth);
    ReadKey(profile, optionsSection, IEHeightKey, IEHeight);
    ReadKey(profile, optionsSection, DoOnStartKey, DoOnStart);

    // Erased only when the section exists, so a first run without a default section leaves the
    // profile file unsaved.
    if (firstRun && profile.sectionExists(optionsSection)) {
        // The default profile serves once; a read-only installation keeps it, silently.
        profile.eraseSection(optionsSection);
        (void)SaveProfile(profile);
    }
}

Status TCurrentUser::WriteUserProfile() const
{
    IniFile profile(ProfileFile);
    // Everything goes into the Alias section, including options that a first run read from the
    // default section; from then on the user's own section holds them.
    const Status written = WriteUser(profile, Alias);
    EditorOpt.Write(profile, Alias);
    SyntaxOpt.Write(profile, Alias);
    WriteKey(profile, Alias, MainWindowOptKey, MainWindowOpt.ToValue());
    WriteKey(profile, Alias, IEWidthKey, IEWidth);
    WriteKey(profile, Alias, IEHeightKey, IEHeight);
    WriteKey(profile, Alias, DoOnStartKey, DoOnStart);
    const Status saved = SaveProfile(profile);
    // The file is saved even when hashing failed; a failed save is reported ahead of the hashing
    // status.
    return saved ? written : saved;
}
