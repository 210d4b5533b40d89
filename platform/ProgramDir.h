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

// $XDG_STATE_HOME/weboria/ (default ~/.local/state/weboria/), ending in '/': the private
// per-user folder for working files (opening copies, search history, publish state). Created
// on demand with mode 0700 so that other users can neither read nor plant files there.
QString UserStateDir();
