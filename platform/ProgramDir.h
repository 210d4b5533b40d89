// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder of the running program, ending in '/'. WEBORIA_PROGRAM_DIR overrides it (tests).
// Before a QCoreApplication exists the folder of /proc/self/exe is used.
QString ProgramDir();

// ProgramDir() + relative, e.g. ProgramDirFile(u"init/ft.ini"_s).
QString ProgramDirFile(const QString &relative);

// $XDG_CONFIG_HOME/weboria/ (default ~/.config/weboria/), ending in '/', created on demand.
QString UserConfigDir();
