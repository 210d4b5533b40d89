// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The INI part of the ".klp" file: section names and the keys of FTP accounts and
// decorations, in file order. Internal to the project library.

#include "platform/SettingKey.h"
#include "workshop/project/DayCount.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <optional>

class IniFile;
struct TFTPInfo;
struct TDecoration;

namespace ProjectIni {

extern const QString FileMainInfo;
extern const QString ProjMainInfo;
extern const QString ProjMainFTP;
extern const QString ProjMainDecor;
extern const QString OverPart;
inline constexpr int GeneratorVersion = 3;
inline constexpr int GeneratorSubVersion = 5;

// [FileMainInfo]; dates are written as DayCount::formatDate gives them.
inline constexpr TextKey GeneratorNameKey{u"Generator_Name", u"Tarvo Pagekiln"};
inline constexpr IntKey GeneratorVersionKey{u"Generator_Version", GeneratorVersion};
inline constexpr IntKey GeneratorSubVersionKey{u"Generator_SubVersion", GeneratorSubVersion};
inline constexpr IntKey ProjectVersionKey{u"Project_Version", 0};
inline constexpr TextKey DateOfBeginKey{u"Date_Of_Begin", u""};
inline constexpr TextKey DateOfFinishKey{u"Date_Of_Finish", u""};

// [ProjMainInfo]
inline constexpr TextKey ProjectAliasKey{u"Project_Alias", u""};
inline constexpr TextKey ProjectAuthorKey{u"Project_Author", u""};
inline constexpr BoolKey PathVirtualKey{u"Path_Virtual", false};
inline constexpr TextKey ProjectRootDirKey{u"RootDir", u""};
inline constexpr TextKey ProjUrlKey{u"ProjUrl", u""};
inline constexpr BoolKey ProjUrlOneKey{u"ProjUrlOne", false};
inline constexpr IntKey NumRootsKey{u"Num_Roots", 0};
inline constexpr IntKey DefRootKey{u"Def_Root", 0};
inline constexpr IntKey TemplateRootIdKey{u"TemplateRootId", 0};
inline constexpr TextKey LastFtpKey{u"Last_FTP", u""};
inline constexpr TextKey FrameListKey{u"Frame_List", u""};   // joined with ';'
// The project's exclude patterns joined with ';', written only when there are some.
inline constexpr TextKey ExcludeKey{u"Exclude_Patterns", u""};
// "Upload pages when saved", written only when on.
inline constexpr BoolKey UploadOnSaveKey{u"Upload_On_Save", false};

// [ProjRoot<n>]
inline constexpr TextKey RootAliasKey{u"RootAlias", u"Untitled"};
inline constexpr IntKey RootIdKey{u"RootID", 0};
inline constexpr IntKey RootTypeKey{u"RootType", 0};
inline constexpr TextKey RootDirKey{u"RootDir", u""};
inline constexpr TextKey RootUrlKey{u"RootURL", u""};
inline constexpr IntKey NumUnitsKey{u"NumUnits", 0};
inline constexpr IntKey NumDirsKey{u"NumDirs", 0};
inline constexpr BoolKey UploadedKey{u"Uploaded", true};
inline constexpr BoolKey FullPathKey{u"FullPath", false};

// [OverPart]: one fixed line, after which the raw part begins.
inline constexpr TextKey OverPartLineKey{u"foo", u"Tarvo"};

QString rootSection(int n);

// The sixteen account keys. Passwords are sealed, and written only with their save switch;
// `problems` receives what could not be sealed or opened. `previous` is what the file held
// before: a saved password there that this user cannot open is kept as it was while no
// new one was entered.
void writeFtp(IniFile &ini, const QString &section, const TFTPInfo &ftp, const IniFile &previous,
              QStringList &problems);
void readFtp(const IniFile &ini, const QString &section, TFTPInfo &ftp, QStringList &problems);
// The twenty-eight decoration keys. The style file and background picture are written as
// file names and read back with `folder` in front.
void writeDecoration(IniFile &ini, const QString &section, const TDecoration &decoration);
void readDecoration(const IniFile &ini, const QString &section, TDecoration &decoration,
                    const QString &folder);

// A date of the INI part; `current` when missing or unreadable.
TDateTime readDate(const IniFile &ini, const QString &section, const QString &key,
                   TDateTime current);

// Where the header and INI part stop at `line`: nothing when they go on past it, 0 when the
// line begins the raw part, 2 for "[OverPart]", which they keep with the line after it.
std::optional<qsizetype> iniLinesKeptFrom(QStringView line);

// How many of `count` lines, each `line(i)` a QStringView, hold the header and INI part: up
// to the line after "[OverPart]", else up to the raw part.
template <typename LineAt>
qsizetype iniPartSize(qsizetype count, LineAt line)
{
    for (qsizetype i = 0; i < count; ++i) {
        if (const std::optional<qsizetype> kept = iniLinesKeptFrom(line(i)))
            return std::min(i + *kept, count);
    }
    return count;
}

inline QStringList keptIniLines(const QStringList &lines)
{
    return lines.mid(0, iniPartSize(lines.size(), [&lines](qsizetype i) { return QStringView(lines[i]); }));
}

} // namespace ProjectIni
