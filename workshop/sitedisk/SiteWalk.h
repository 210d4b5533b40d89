// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/sitedisk/SiteExclusion.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// A site folder read from the disk the way a project can hold it: the files of the folder,
// of its folders and of their sub-folders (two levels), without the excluded kinds.

struct SiteFile
{
    QString dir;        // empty: directly in the root
    QString subDir;     // empty: none
    QString name;
    QDateTime modified;
    QString relativePath() const;   // "dir/subDir/name" without the empty parts
};

struct SiteFolder
{
    QString name;
    QStringList subDirs;
};

// Something below the folder that the walk did not take, and why (for the user).
struct SiteLeftOut
{
    QString path;       // below the walked root; a folder ends in '/'
    QString reason;
    QString text() const;   // "path: reason", for lists and messages
};

// The first `shown` entries a line each, and how many more there are, for a message.
QString LeftOutSummary(const QList<SiteLeftOut> &leftOut, int shown = 15);

struct SiteListing
{
    QList<SiteFolder> folders;   // in name order
    QList<SiteFile> files;       // folder by folder, in name order
    QList<SiteLeftOut> leftOut;  // links leading outside or nowhere, too deep, unreadable
    int excluded = 0;            // names of the excluded kinds passed over (not listed)
};

// Reads the root folder `rootFolder` (its files, folders and their sub-folders), or only
// its folder `dir` (and only that folder's sub-folder `subDir` when given). A symbolic link
// is followed when it stays inside the root folder; one that leads outside or nowhere is
// left out. Folders below the second level are left out with their file count. Fails only
// when `rootFolder` itself cannot be read.
Result<SiteListing> WalkSite(const QString &rootFolder, const SiteExclusion::ExcludeRules &rules,
                             const QString &dir = {}, const QString &subDir = {});
