// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preview/SiteScheme.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace SiteScheme {

namespace {

// The trailing slash keeps prefix tests to whole folder names: without it, "/site" would match
// "/site2/x".
QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

bool isBeneath(const QString &path, const QString &folder)
{
    // An empty folder holds nothing, so an empty site folder or an unresolvable canonical folder
    // never admits a path.
    return !folder.isEmpty() && path.startsWith(withSlash(folder));
}

} // namespace

QUrl addressOf(const QString &path)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(Name));
    url.setPath(QDir::cleanPath(path));
    return url;
}

Shown show(const QString &address, const QString &siteFolder)
{
    const QUrl given = QUrl::fromUserInput(address);
    if (!given.isLocalFile())
        return {given, {}};
    const QString path = QDir::cleanPath(given.toLocalFile());
    const QString site = siteFolder.isEmpty() ? QString() : QDir::cleanPath(siteFolder);
    // Example: for the path /p/site/a/b.html with site /p/site, the folder served is /p/site/.
    // With site /q, it is /p/site/a/, the page's own folder.
    const QString folder = isBeneath(path, site) ? site : QFileInfo(path).absolutePath();
    QUrl shown = addressOf(path);
    // Query and fragment are copied over because addressOf sets only the scheme and the path.
    shown.setQuery(given.query());
    shown.setFragment(given.fragment());
    return {shown, withSlash(folder)};
}

QString fileFor(const QUrl &url, const QStringList &folders)
{
    // Addresses this scheme makes carry no host, so any request with a host is refused.
    if (url.scheme() != QLatin1StringView(Name) || !url.host().isEmpty())
        return {};
    const QString path = url.path(QUrl::FullyDecoded);
    // A path that cleanPath would change holds "." or ".." steps or doubled slashes. Such a path
    // is refused, not normalised, and so is one containing a NUL.
    if (!path.startsWith(u'/') || QDir::cleanPath(path) != path || path.contains(QChar(0)))
        return {};
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    if (real.isEmpty() || !QFileInfo(real).isFile())
        return {};
    for (const QString &folder : folders) {
        const QString realFolder = QFileInfo(folder).canonicalFilePath();
        // Both tests must pass. The requested path must lie beneath the folder as allowed, and the
        // resolved file beneath the folder's resolved form, so a link inside the folder that
        // points outside it is refused.
        if (isBeneath(path, folder) && isBeneath(real, realFolder))
            return real;
    }
    return {};
}

QByteArray mimeTypeOf(const QString &path)
{
    // The database is built once and reused. Matching by extension alone means the file's contents
    // are never read to pick a type.
    static const QMimeDatabase mimes;
    return mimes.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toUtf8();
}

} // namespace SiteScheme
