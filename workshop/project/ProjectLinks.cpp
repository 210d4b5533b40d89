// SPDX-License-Identifier: GPL-3.0-or-later
// Web addresses of files and relative links between them.
#include "workshop/project/klPclasses.h"

#include "workshop/project/ProjectNames.h"

using namespace Qt::StringLiterals;

using ProjectNames::withTrailingSlash;

QString TProject::UnitURL(int rootIndex, int unitIndex) const
{
    const TProjectRoot *root = GetRoot(rootIndex);
    const TUnit *unit = GetUnit(rootIndex, unitIndex);
    if (!root || !unit)
        return {};
    return ProjectNames::unitPath(root->RootURL, unit->Dir, unit->SubDir, unit->Name);
}

// Gives the folder of `target` as seen from the folder of `current`, after `prefix`; the file name
// is never added. A null unit or a bad root index gives `prefix` alone.
QString TProject::RelativeLink(const TUnit *target, const TUnit *current,
                               const QString &prefix) const
{
    if (!target || !current || !validRootIndex(target->RootIndex)
        || !validRootIndex(current->RootIndex))
        return prefix;
    const QString &targetUrl = m_roots[size_t(target->RootIndex)]->RootURL;
    const QString &currentUrl = m_roots[size_t(current->RootIndex)]->RootURL;
    // Roots with one address are one web location, wherever their local folders are.
    if (targetUrl != currentUrl)
        return prefix + withTrailingSlash(targetUrl) + withTrailingSlash(target->Dir)
               + target->SubDir;
    // Same address, other folder: climb one level for each of current's non-empty folder and
    // sub-folder, then descend, so current ("a", "b") to target ("c", "d") gives "../../c/d".
    if (target->Dir != current->Dir) {
        QString up;
        if (!current->SubDir.isEmpty())
            up += u"../"_s;
        if (!current->Dir.isEmpty())
            up += u"../"_s;
        return prefix + up + withTrailingSlash(target->Dir) + target->SubDir;
    }
    // Same folder, other sub-folder: "../" back to the folder, then down into target's sub-folder
    // when it has one.
    if (target->SubDir != current->SubDir) {
        if (target->SubDir.isEmpty())
            return prefix + u"../"_s;
        if (!current->SubDir.isEmpty())
            return prefix + u"../"_s + target->SubDir + u'/';
        return prefix + target->SubDir + u'/';
    }
    return prefix;
}

// A null folder counts as the root's top, named empty; currentDir comes before targetDir, the
// reverse of the root arguments. Same address and name give empty; another name climbs one level
// only, so "a" to "b" gives "../b/".
QString TProject::RelativeDirLink(int targetRoot, int currentRoot, const TDir *currentDir,
                                  const TDir *targetDir) const
{
    if (!validRootIndex(targetRoot) || !validRootIndex(currentRoot))
        return {};
    const QString targetName = targetDir ? targetDir->Name : QString();
    const QString currentName = currentDir ? currentDir->Name : QString();
    const QString &targetUrl = m_roots[size_t(targetRoot)]->RootURL;
    if (targetUrl != m_roots[size_t(currentRoot)]->RootURL)
        return withTrailingSlash(targetUrl) + withTrailingSlash(targetName);
    if (targetName != currentName)
        return u"../"_s + withTrailingSlash(targetName);
    return {};
}
