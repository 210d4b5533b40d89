// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ProgramIcon.h"

#include "platform/ProgramDir.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

using namespace Qt::StringLiterals;

void UseProgramIcon(const QString &program)
{
    // ProgramDirFile supplies the full path of the suite's scalable icon for this program; when no
    // file is there, the application's window icon is left as it was.
    const QString icon = ProgramDirFile(u"icons/hicolor/scalable/apps/weboria-"_s + program + u".svg"_s);
    if (QFileInfo::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
}
