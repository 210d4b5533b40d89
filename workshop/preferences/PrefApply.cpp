// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preferences/PrefApply.h"

#include "platform/Asker.h"
#include "platform/IniFile.h"
#include "platform/NewFileLineEnd.h"
#include "workshop/preferences/PrefRules.h"
#include "workshop/preferences/UserAccounts.h"
#include "workshop/settings/WorkshopSettings.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PrefRules;

namespace Preferences {

namespace {

// The braced values follow the field order of AppearanceValues, and setAppearance below is its
// exact inverse.
AppearanceValues appearanceOf(const TMainWindowOpt &opt)
{
    return {opt.ShowMessages,    opt.ShowStatusBar,    opt.ShowFileTools,  opt.ShowEditTools,
            opt.ShowBrowseTools, opt.ShowProjectTools, opt.ShowImagePreview};
}

void setAppearance(TMainWindowOpt &opt, const AppearanceValues &values)
{
    opt.ShowMessages = values.showMessages;
    opt.ShowStatusBar = values.showStatusBar;
    opt.ShowFileTools = values.showFileTools;
    opt.ShowEditTools = values.showEditTools;
    opt.ShowBrowseTools = values.showBrowseTools;
    opt.ShowProjectTools = values.showProjectTools;
    opt.ShowImagePreview = values.showImagePreview;
}

// An extension added with "Add new" and never given a name is no extension.
TFilesOpt withoutEmptyExtensions(TFilesOpt table)
{
    // Extensions that are empty or made only of spaces are dropped. For example, "" and " " go,
    // while ".htm" stays.
    for (TFileType &type : table.Types) {
        type.Exts.removeIf([](const TFileExtOpt &ext) { return ext.Ext.trimmed().isEmpty(); });
    }
    return table;
}

// Everything that can refuse the pages, before anything changes.
Status checkPages(const PrefPages &pages, const WorkshopSettings &settings)
{
    const TCurrentUser &user = settings.CurrentUser;
    // Everyone's own password pair and alias are checked. The owner's pair, the owner's name and
    // the "Use passwords" rule are checked only for the administrator.
    if (Status pair = CheckPasswordPair(pages.user.password); !pair)
        return pair;
    // The new alias is checked against the user's current alias, the owner's alias and the entries
    // of the user's profile file.
    if (Status alias = UserAccounts::CheckAlias(pages.user.alias, user.Alias,
                                                settings.Owner.Alias, IniFile(user.ProfileFile));
        !alias) {
        return alias;
    }
    if (!user.IsAdmin)
        return {};
    if (Status pair = CheckPasswordPair(pages.owner.password); !pair)
        return pair;
    if (Status name = UserAccounts::CheckName(pages.owner.alias); !name)
        return name;
    // The user counts as having a password when one is typed now or one is already stored.
    const bool hasOwnPassword = !pages.user.password.typed.isEmpty() || !user.Password.IsEmpty();
    if (pages.owner.secure && !hasOwnPassword) {
        return Status::failure(QCoreApplication::translate(
            "PrefApply", "Give yourself a password on the \"Users\" page before you turn on "
                         "\"Use passwords\": without one you could not log in again."));
    }
    return {};
}

// Step 2: the "Advanced" page into the owner's copy (administrator only).
void takeOwnerPage(const PrefPages &pages, TAppOnwer &owner, Asker &asker)
{
    SetPersonal(owner, pages.owner.personal);
    owner.Alias = pages.owner.alias;
    // An empty typed field keeps the stored password. checkPages has already made sure that the
    // typed and repeated fields match.
    if (!pages.owner.password.typed.isEmpty())
        owner.Password.SetPlain(pages.owner.password.typed);
    // All quotes are removed and the result is trimmed: "\" /p.ini \"" gives "/p.ini".
    const QString profile = Unquoted(pages.owner.configFile);
    // Only an existing file becomes the profile. A different path that is not a file brings a
    // warning and the old profile stays. An unchanged path is kept without a warning.
    if (QFileInfo(profile).isFile()) {
        owner.inifile = profile;
    } else if (profile != owner.inifile) {
        asker.warn(u"The profile file \"%1\" does not exist; \"%2\" stays in use."_s.arg(
            profile, owner.inifile));
    }
    owner.Secure = pages.owner.secure;
    owner.Host = pages.owner.host;
    owner.AllProfiles = pages.owner.allProfiles;
}

// Step 3: "User", "Syntax", "Appearance", "OnStart" and "OnClose" into the user's copy.
void takeUserPages(const PrefPages &pages, TCurrentUser &user)
{
    SetPersonal(user, pages.user.personal);
    user.Alias = pages.user.alias;
    if (!pages.user.password.typed.isEmpty())
        user.Password.SetPlain(pages.user.password.typed);
    user.SyntaxOpt = pages.syntax;
    // With XHTML on, Lowercase is forced on whatever the Syntax page said.
    ApplyXhtmlRule(user.SyntaxOpt);
    setAppearance(user.MainWindowOpt, pages.appearance);
    // DoOnStart is clamped to the positions of the eight start captions (0 to 7): 9 becomes 7 and
    // -1 becomes 0.
    user.DoOnStart = std::clamp(pages.doOnStart, 0, int(StartActionCaptions().size()) - 1);
    user.StoreSettings = pages.onClose.storeUser;
}

} // namespace

PrefPages FillPages(const WorkshopSettings &settings)
{
    const TCurrentUser &user = settings.CurrentUser;
    const TAppOnwer &owner = settings.Owner;
    const TSysUser &sys = settings.SysUser;
    PrefPages pages;
    pages.appearance = appearanceOf(user.MainWindowOpt);
    pages.language = ReadUiLanguageChoice();
    pages.doOnStart = user.DoOnStart;
    // The order is administrative, system, user, following the fields of CloseValues.
    pages.onClose = {owner.StoreSettings, sys.StoreSettings, user.StoreSettings};
    pages.editor = EditorPageOf(user.EditorOpt);
    // The line end for new files comes from its own store, not from the user's settings.
    pages.editor.newFilesCrLf = NewFileLineEnd::get() == TextFile::LineEnd::CrLf;
    pages.colours = user.EditorOpt;
    pages.syntax = user.SyntaxOpt;
    // The stored buffer size becomes a list position: 10000 gives 1, the position of 8192.
    pages.system = {sys.FastWeb, BufferSizeIndex(sys.BufSz), sys.Backups, sys.FtpConnections};
    pages.applications = {sys.NCPath,  sys.IEint,   sys.OB1Path,   sys.OB2Path,
                          sys.GE1Path, sys.GE2Path, sys.Util1Path, sys.Util2Path};
    pages.fileTypes = owner.FileTypes;
    pages.user.personal = PersonalOf(user);
    pages.user.alias = user.Alias;
    pages.userProfileFile = user.ProfileFile;
    // For anyone but the administrator the owner fields keep their defaults, and ApplyPages
    // ignores them.
    if (user.IsAdmin) {
        pages.owner.personal = PersonalOf(owner);
        pages.owner.alias = owner.Alias;
        pages.owner.configFile = owner.inifile;
        pages.owner.secure = owner.Secure;
        pages.owner.host = owner.Host;
        pages.owner.allProfiles = owner.AllProfiles;
    }
    return pages;
}

Status ApplyPages(const PrefPages &pages, WorkshopSettings &settings, Asker &asker)
{
    // Every refusal happens here, before any copy or store is touched.
    if (Status checked = checkPages(pages, settings); !checked)
        return checked;
    const bool admin = settings.CurrentUser.IsAdmin;
    // These are working copies. CurrentUser and Owner are replaced only at step 4, so an early
    // return below leaves both as they were.
    TCurrentUser user = settings.CurrentUser;
    TAppOnwer owner = settings.Owner;

    // 1. The editor's look, with the colour tables of the "Colors" page.
    user.EditorOpt.Languages = pages.colours.Languages;
    // From the Colors page only the Languages tables are taken. The rest of EditorOpt comes from
    // the Editor page.
    ApplyEditorPage(user.EditorOpt, pages.editor);
    // A failed write of the line-end choice returns before the owner or the user has changed.
    if (Status set = NewFileLineEnd::set(pages.editor.newFilesCrLf ? TextFile::LineEnd::CrLf
                                                                   : TextFile::LineEnd::Lf);
        !set)
        return set;
    // 2. The owner.
    if (admin)
        takeOwnerPage(pages, owner, asker);
    // 3. The user.
    const QString oldAlias = user.Alias;
    // oldAlias is taken before takeUserPages overwrites the alias, because both the owner rule and
    // the section rename below compare against it.
    takeUserPages(pages, user);
    if (admin) {
        owner.StoreSettings = pages.onClose.storeAdministrative;
        user.ProfileFile = pages.userProfileFile;
        // Example: the owner is "adm", the administrator renames himself from "adm" to "boss", and
        // the Advanced page still says "adm". The owner then becomes "boss".
        const bool ownerFollows = oldAlias == settings.Owner.Alias
                                  && pages.owner.alias == settings.Owner.Alias;
        if (ownerFollows)
            owner.Alias = user.Alias;
    }

    // What the log-in reads goes to the profile file now.
    if (user.Alias != oldAlias) {
        // The section is renamed before the password is stored, so the password lands under the
        // new name.
        if (Status renamed = UserAccounts::RenameSection(user.ProfileFile, oldAlias, user.Alias);
            !renamed) {
            return renamed;
        }
    }
    // Only a newly typed password is written to the profile file.
    if (!pages.user.password.typed.isEmpty()) {
        if (Status stored = UserAccounts::StorePassword(user.ProfileFile, user.Alias, user.Password);
            !stored) {
            return stored;
        }
    }

    // The language is written, and the user told, only when it differs from the stored choice.
    if (pages.language != ReadUiLanguageChoice()) {
        if (Status stored = WriteUiLanguageChoice(pages.language); !stored)
            return stored;
        asker.inform(QCoreApplication::translate(
            "PrefApply", "The programs of the suite show the new language when they start again."));
    }

    // 4. The copies replace the settings.
    settings.SysUser.StoreSettings = pages.onClose.storeSystem;
    if (admin) {
        // The file-type table is taken only for the administrator, without blank extensions.
        owner.FileTypes = withoutEmptyExtensions(pages.fileTypes);
        settings.Owner = owner;
    }
    settings.CurrentUser = user;
    return {};
}

void ApplySystemPages(const PrefPages &pages, TSysUser &sysUser)
{
    sysUser.Backups = pages.system.backups;
    sysUser.FastWeb = pages.system.fastWeb;
    // An out-of-range index falls back to 8192 in BufferSizeAt.
    sysUser.BufSz = BufferSizeAt(pages.system.bufferIndex);
    sysUser.FtpConnections = pages.system.ftpConnections;
    const ApplicationValues &apps = pages.applications;
    sysUser.NCPath = apps.netscape;
    sysUser.IEint = apps.builtInBrowser;
    sysUser.OB1Path = apps.custom1;
    sysUser.OB2Path = apps.custom2;
    sysUser.GE1Path = apps.graphic1;
    sysUser.GE2Path = apps.graphic2;
    sysUser.Util1Path = apps.over1;
    sysUser.Util2Path = apps.over2;
}

} // namespace Preferences
