// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/project/UnitPlace.h"

#include "platform/LinkTarget.h"
#include "workshop/project/klPclasses.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace UnitPlace {

bool leadsOutsideProject(const TUnit &unit)
{
    if (unit.Path.isEmpty())
        return false;
    // Path is the root's folder / Dir / SubDir / Name, the root's folder one below the
    // project's: step up by name, before any link is followed.
    const int steps = 2 + (unit.Dir.isEmpty() ? 0 : 1) + (unit.SubDir.isEmpty() ? 0 : 1);
    QString projectFolder = QDir::cleanPath(unit.Path);
    for (int i = 0; i < steps; ++i)
        projectFolder = projectFolder.left(std::max<qsizetype>(projectFolder.lastIndexOf(u'/'), 1));
    return LinkTarget::leadsOutside(unit.Path, projectFolder);
}

QString outsideText(const QStringList &paths)
{
    return QCoreApplication::translate("UnitPlace",
                                       "These files are links that lead outside the project; "
                                       "they were left alone:\n%1")
        .arg(paths.join(u'\n'));
}

} // namespace UnitPlace
