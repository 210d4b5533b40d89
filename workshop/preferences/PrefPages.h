// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/UiLanguage.h"
#include "workshop/settings/EditorOptions.h"
#include "workshop/settings/FileTypes.h"

#include <QString>

#include <cstdint>

// What the pages of the preferences dialog show and the user typed, as plain values. The
// dialog fills one PrefPages from the settings (FillPages), its pages edit it, and "&Apply"
// hands it to ApplyPages, which decides what of it reaches the settings.

// The personal data of a user or of the owner ("First name" ... "E-mail").
struct PersonalData
{
    QString First_Name;
    QString Last_Name;
    QString Org;
    QString Addr;
    QString Zip;
    QString Tel;
    QString Fax;
    QString Ctr;
    QString ICQ;
    QString URL;
    QString Email;
    bool operator==(const PersonalData &) const = default;
};

// A new password typed twice. Both empty: the password stays as it is.
struct PasswordPair
{
    QString typed;
    QString repeated;
    bool isEmpty() const { return typed.isEmpty() && repeated.isEmpty(); }
};

// "Appearance": which parts of the main window are shown.
struct AppearanceValues
{
    bool showMessages = true;
    bool showStatusBar = true;
    bool showFileTools = true;
    bool showEditTools = true;
    bool showBrowseTools = true;
    bool showProjectTools = true;
    bool showImagePreview = true;
};

// "OnClose": the three "Store ... settings" switches.
struct CloseValues
{
    bool storeAdministrative = true;   // the owner's StoreSettings
    bool storeSystem = true;           // SysUser's StoreSettings
    bool storeUser = true;             // the current user's StoreSettings
};

// "Editor": the look of plain text. Colours are 0x00BBGGRR or a system colour value.
struct EditorPageValues
{
    std::uint32_t background = std::uint32_t(EditorColors::SystemWindow);
    std::uint32_t foreground = std::uint32_t(EditorColors::SystemWindowText);
    QString fontName;
    int fontSize = 10;
    int fontStyle = 0;        // "Plain", "Bold", "Italics", "Bold Italics"
    int charset = 204;
    bool rightEdgeOn = false;
    int rightEdge = 80;
    bool breakLine = false;
    bool wrapOnLoad = false;
    bool advancedHtml = true;
    bool newFilesCrLf = false;   // "Line ends of new files": CR LF instead of LF
};

// "System".
struct SystemValues
{
    bool fastWeb = false;
    int bufferIndex = 1;      // position in "4096", "8192", "16384", "32768"
    bool backups = true;
    int ftpConnections = 4;   // parallel connections per FTP account (Apps\FtpConnections)
};

// "Applications".
struct ApplicationValues
{
    QString netscape;         // NCPath
    bool builtInBrowser = false;   // IEint: "Use as built-in" rather than "Use external"
    QString custom1, custom2;      // OB1Path, OB2Path
    QString graphic1, graphic2;    // GE1Path, GE2Path
    QString over1, over2;          // Util1Path, Util2Path
};

// "User": the current user's own data.
struct UserPageValues
{
    PersonalData personal;
    QString alias;
    PasswordPair password;
};

// "Advanced": the owner's data and the security switches (administrator only).
struct OwnerPageValues
{
    PersonalData personal;
    QString alias;
    PasswordPair password;
    QString configFile;       // the profile file; quotes are removed when applied
    bool secure = false;      // "Use passwords"
    bool host = true;         // "Host machine"
    bool allProfiles = false; // "Indivisible setup"
};

struct PrefPages
{
    AppearanceValues appearance;
    UiLanguageChoice language = UiLanguageChoice::System; // for every program of the suite
    int doOnStart = 1;
    CloseValues onClose;
    EditorPageValues editor;
    // The colour tables being edited on "Colors" (only Languages is taken from it).
    TEditorOpt colours;
    TSyntaxOpt syntax;
    SystemValues system;
    ApplicationValues applications;
    TFilesOpt fileTypes;      // the working copy of the file-type table
    UserPageValues user;
    OwnerPageValues owner;
    // The current user's profile file; the "Config file" question may change it.
    QString userProfileFile;
};
