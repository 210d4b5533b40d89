// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LinkTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <climits>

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

QString linkText(const QString &link)
{
    QByteArray buffer(PATH_MAX, '\0');
    const ssize_t size = ::readlink(QFile::encodeName(link).constData(), buffer.data(),
                                    size_t(buffer.size()));
    return size > 0 ? QFile::decodeName(buffer.left(size)) : QString();
}

QString realPath(const QString &path)
{
    // Qt gives a name even for links that lead nowhere; only an existing end is real.
    if (const QFileInfo info(path); info.exists())
        return info.canonicalFilePath();
    // Missing, or a dangling link: follow the names by hand.
    QString current = withRealFolder(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    for (int followed = 0; followed <= MaxLinks; ++followed) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        const QString target = linkText(current);
        if (target.isEmpty())
            return {};
        current = withRealFolder(QDir::cleanPath(
            QDir::isAbsolutePath(target) ? target : info.absolutePath() + u'/' + target));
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
