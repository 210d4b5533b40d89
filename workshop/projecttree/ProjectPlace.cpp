// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/projecttree/ProjectPlace.h"

#include "workshop/project/ProjectNames.h"
#include "workshop/project/klPclasses.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ProjectPlaces {

// Checks run from cheapest to dearest. A ':' is refused apart from whatever isSingleName tests.
// The loop then refuses every code unit below 0x20 (space) and also 0x7F (DEL), so a name holding
// a tab or a newline fails.
bool isValidName(const QString &name)
{
    if (name.isEmpty() || !ProjectNames::isSingleName(name) || name.contains(u':'))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

QString folderOf(const TProject &project, const ProjectPlace &place)
{
    const TProjectRoot *root = project.GetRoot(place.rootIndex);
    // An unknown root index, a refused root name or a root with no local folder all give the empty
    // result, which callers take as "no folder".
    if (!root || root->NameRefused || root->LocalPath.isEmpty())
        return {};
    // A sub-folder is only meaningful under a folder, so a place with a sub-folder but no folder
    // is refused as damaged.
    if (!ProjectNames::isSingleName(place.dir) || !ProjectNames::isSingleName(place.subDir)
        || (place.dir.isEmpty() && !place.subDir.isEmpty()))
        return {};
    // Each part passes through withTrailingSlash before the parts are joined.
    return ProjectNames::withTrailingSlash(root->LocalPath)
           + ProjectNames::withTrailingSlash(place.dir)
           + ProjectNames::withTrailingSlash(place.subDir);
}

QString fullName(const TProject &project, const ProjectPlace &place, const QString &name)
{
    const QString folder = folderOf(project, place);
    // The empty result is passed on rather than returning the bare name, so a caller never gets a
    // name that looks like a path relative to the working folder.
    return folder.isEmpty() ? QString() : folder + name;
}

QString ComposeFileName(const QString &name, const QString &extension)
{
    // For example, "page.htm" with "html" stays "page.htm", "page" with "html" gives "page.html",
    // and "page" with an empty extension stays "page".
    if (!QFileInfo(name).suffix().isEmpty() || extension.isEmpty())
        return name;
    return name + u'.' + extension;
}

} // namespace ProjectPlaces
