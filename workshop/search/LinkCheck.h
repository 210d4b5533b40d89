// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/search/SiteFinding.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TProject;

// The link check of the project doctor: the links of the project's HTML and CSS files that
// point into the site and name no existing file or no existing anchor, and, on request, the
// links to other sites that do not answer well.
namespace LinkCheck {

// Where a link leads on disk, or empty when it leaves the site or cannot be judged (another
// host, a scheme such as mailto:, a page anchor, a script-made address). ?query and
// #fragment are left out, %-escapes decoded.
//  `fileFolder`  the folder of the file holding the link, ending in '/'
//  `rootFolder`  the folder "/" stands for (the file's root), ending in '/'
//  `siteUrls`    addresses of the site ("http://host/dir/"): links starting with one of
//                them lead to `rootFolder`
//  `siteFolders` folders that belong to the site: a link leading elsewhere is not judged
QString localTarget(const QString &target, const QString &fileFolder, const QString &rootFolder,
                    const QStringList &siteUrls, const QStringList &siteFolders);

// The #fragment of a link, %-escapes decoded; empty when there is none.
QString fragment(const QString &target);

struct Options
{
    bool internal = true;     // links into the site and their anchors
    bool external = false;    // http and https links to other sites
    int timeoutMs = 20000;    // per external link
    // Told the number of files read so far and the total; false stops the check.
    std::function<bool(int done, int total)> progress;
    // Told the number of other sites' addresses checked and the total, now and then while
    // waiting for them; false stops the check, and no external link is judged.
    std::function<bool(int done, int total)> externalProgress;
};

// The findings in project order: per file in text order, then the external ones.
QList<SiteFinding> check(const TProject &project, const Options &options = {});

} // namespace LinkCheck
