// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UserState.h"

#include "platform/ProgramDir.h"

#include <QFileInfo>

QString UserStateFile(const QString &name) { return UserStateDir() + name; }

QString UserStateFileToRead(const QString &name)
{
    const QString own = UserStateFile(name);
    const QString shared = ProgramDirFile(QStringLiteral("init/") + name);
    // The init/ copy is used only when the user's own file is missing and the init/ copy exists;
    // otherwise the own path comes back, even when it does not exist.
    return !QFileInfo::exists(own) && QFileInfo::exists(shared) ? shared : own;
}
