// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

// The addresses under which the internal browsing window shows local pages. A page is not
// opened as a file:// address (whose scripts could read any file the user can) but through a
// scheme of our own that serves, read-only, only regular files beneath the folders the
// window was asked to show; each page is an origin of its own, so its scripts read nothing.
namespace SiteScheme {

inline constexpr char Name[] = "kl-site";

// The address of the local file `path` (absolute) in this scheme.
QUrl addressOf(const QString &path);
// For a local file (a file:// address or a plain path) the folder to serve and its address
// in this scheme: the page's own folder, or `siteFolder` when the page lies beneath it.
// Other addresses (http, https, ...) come back as they are with an empty folder.
struct Shown
{
    QUrl address;
    QString folder;   // ends with '/'; empty: nothing to serve
};
Shown show(const QString &address, const QString &siteFolder);

// The file a request for `url` may read: a regular file (links resolved) beneath one of
// `folders`, named without "." or ".." steps. Empty for anything else: another scheme,
// a folder (no listings), a file outside or missing.
QString fileFor(const QUrl &url, const QStringList &folders);

// The MIME type to serve `path` with, by its extension (text/html, text/css, image/png, ...).
QByteArray mimeTypeOf(const QString &path);

} // namespace SiteScheme
