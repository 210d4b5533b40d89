// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A working file of this user: UserStateDir() + name.
QString UserStateFile(const QString &name);
// Where to read that working file: the user's own, else, when he has none yet, the shared
// copy that earlier versions kept in ProgramDir()'s init/ folder.
QString UserStateFileToRead(const QString &name);
