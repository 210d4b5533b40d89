// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/settings/EditorOptions.h"
#include "workshop/settings/FileTypes.h"
#include "workshop/settings/Scrambler.h"

#include <QString>

#include <optional>

class IniFile;
class Registry;

// A user's password. A profile keeps only its hash (see PasswordCheck.h); the plain text
// is known only when it was typed in this session or read from an older scrambled value.
// The whole password is kept: nothing is cut.
class TPassword
{
public:
    // From a profile's stored value; an older scrambled value is read into plain text so
    // that the next write replaces it by a hash.
    void SetStored(const QString &stored, const ScramblerKeys &keys);
    void SetPlain(const QString &plain);
    bool IsEmpty() const;
    // The form to write into a profile: empty or a hash (computed once per new password).
    Result<QString> StoredValue() const;
    // True when `typed` is this password exactly.
    bool Matches(const QString &typed) const;

private:
    mutable QString m_stored;          // empty or a hash
    std::optional<QString> m_plain;    // when known
};

// Personal data of a user, kept in one section of the profile file.
class TUser
{
public:
    QString First_Name;
    QString Last_Name;
    QString Alias;   // the log-in name and the name of the user's section
    TPassword Password;
    QString Org;
    QString Addr;
    QString Zip;
    QString Tel;
    QString Fax;
    QString Ctr;
    QString ICQ;
    QString URL;
    QString Email;
    bool StoreSettings = true;

    // Missing text keys read as empty text; StoreSettings keeps its value when missing.
    // The stored `Alias` is read too; callers decide whether it may replace the name.
    void ReadUser(const IniFile &ini, const QString &section, const ScramblerKeys &keys);
    // Fails only when the password cannot be hashed; the other keys are written then too.
    Status WriteUser(IniFile &ini, const QString &section) const;
};

// The system account's user name, or the owner's section name when it cannot be had.
QString SystemUserName();

// The owner (administrator) of the installation. The class name is spelled so.
class TAppOnwer : public TUser
{
public:
    TAppOnwer();

    bool Host = true;
    QString inifile;             // the profile file in use
    bool AllProfiles = false;    // "Indivisible setup": user profiles are not written back
    bool Secure = false;         // "Use passwords"
    TFilesOpt FileTypes;
    ScramblerKeys LoginKeys;
    bool FirstRun = false;       // the machine-wide values were absent at ReadOwner

    // Reads the machine-wide values, the file-type table and the owner's section; on the
    // first run (no Userdata key) the owner's name becomes the system user's name.
    void ReadOwner(Registry &machine);
    // Writes the machine-wide values, "ft.ini" (with the associations when the table
    // changed) and the owner's section. Nothing is written when the key cannot be created.
    Status WriteOwner(Registry &machine);
};

// The user of this session with the profile's options.
class TCurrentUser : public TUser
{
public:
    TCurrentUser() = default;
    // An empty `alias` takes the system user's name.
    TCurrentUser(QString profileFile, const QString &alias);

    QString ProfileFile;
    TEditorOpt EditorOpt;
    TSyntaxOpt SyntaxOpt;
    TMainWindowOpt MainWindowOpt;
    int IEWidth = 600;
    int IEHeight = 400;
    int DoOnStart = 1;   // index into the start actions of the preferences
    bool IsAdmin = false;

    // Reads the user's section. The log-in name stays the user's identity: a stored
    // `Alias` does not rename the user. On the first run the options come from the default
    // section, which is then erased from the file.
    void ReadUserProfile(bool firstRun, const ScramblerKeys &keys);
    Status WriteUserProfile() const;
    void Assign(const TCurrentUser &other) { *this = other; }
};
