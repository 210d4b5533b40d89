// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The INI part of the ".klp" file: section names and the keys of FTP accounts and
// decorations, in file order. Internal to the project library.

#include "workshop/project/DayCount.h"

#include <QString>
#include <QStringList>

class IniFile;
struct TFTPInfo;
struct TDecoration;

namespace ProjectIni {

extern const QString FileMainInfo;
extern const QString ProjMainInfo;
extern const QString ProjMainFTP;
extern const QString ProjMainDecor;
extern const QString OverPart;
extern const QString GeneratorName;
// The project's exclude patterns joined with ';', written only when there are some.
extern const QString ExcludeKey;
// "Upload pages when saved", written only when on.
extern const QString UploadOnSaveKey;
inline constexpr int GeneratorVersion = 3;
inline constexpr int GeneratorSubVersion = 5;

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

// Lines of a file that hold its header and INI part: up to the line after "[OverPart]",
// else up to the raw part.
QStringList keptIniLines(const QStringList &lines);

} // namespace ProjectIni
