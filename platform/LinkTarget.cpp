// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LinkTarget.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The most links followed before the road counts as a loop (the system's own limit).
constexpr int MaxLinks = 40;

// `path` (absolute, clean) with its folder replaced by the folder's real place.
QString withRealFolder(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (folder == path)
        return path;   // the root folder
    QString real = LinkTarget::realPath(folder);
    if (real.isEmpty())
        real = folder;
    return (real.endsWith(u'/') ? real : real + u'/') + info.fileName();
}

} // namespace

namespace LinkTarget {

QString realPath(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // Missing, or a dangling link: follow the names by hand.
    QString current = withRealFolder(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    for (int followed = 0; followed <= MaxLinks; ++followed) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = withRealFolder(QDir::cleanPath(info.symLinkTarget()));
    }
    return {};
}

bool leadsOutside(const QString &path, const QString &folder)
{
    const QString real = realPath(path);
    QString root = realPath(folder);
    if (real.isEmpty() || root.isEmpty())
        return true;
    if (!root.endsWith(u'/'))
        root += u'/';
    return !real.startsWith(root);
}

} // namespace LinkTarget
