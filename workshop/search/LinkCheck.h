// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TProject;

// The link check of the project doctor: links of HTML and CSS files that point into the
// site and name no existing file.
namespace LinkCheck {

struct Link
{
    QString target;     // as written in the file
    qsizetype offset;   // of the target's first character
};

// Every href and src attribute value, CSS url() and @import of an HTML text (`css` false)
// or a CSS text, in text order. Entities &amp; in values are decoded.
QList<Link> extractLinks(const QString &text, bool css);

// Where a link leads on disk, or empty when it leaves the site or cannot be judged (another
// host, a scheme such as mailto:, a page anchor, a script-made address).
//  `fileFolder`  the folder of the file holding the link, ending in '/'
//  `rootFolder`  the folder "/" stands for (the file's root), ending in '/'
//  `siteUrls`    addresses of the site ("http://host/dir/"): links starting with one of
//                them lead to `rootFolder`
//  `siteFolders` folders that belong to the site: a link leading elsewhere is not judged
QString localTarget(const QString &target, const QString &fileFolder, const QString &rootFolder,
                    const QStringList &siteUrls, const QStringList &siteFolders);

struct BrokenLink
{
    int rootIndex;
    int unitIndex;
    QString page;       // full name of the file holding the link
    QString target;     // as written
    int line;
    int column;
};

// The broken links of the project's HTML (type 0) and CSS (type 1) files, in project order.
// Files that cannot be read are skipped.
QList<BrokenLink> findBrokenLinks(const TProject &project);

} // namespace LinkCheck
