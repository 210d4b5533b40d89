// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/project/klPclasses.h"
#include "workshop/sitedisk/SiteSync.h"

#include <memory>

class TFilesOpt;

// Making a project over a site that already exists on disk: the folder becomes a root as
// it is, with every file and folder below it (two levels; the excluded kinds left out).
// Nothing here writes to the disk: the caller saves the project.

// What adopting one folder gave.
struct AdoptedRoot
{
    TProjectRoot *root = nullptr;
    RootDiff found;      // what was on disk: the new folders and files, what was left out
    SiteAdded added;
};

// Adds the existing folder `folder` to `project` as a further root named `alias` (empty:
// the folder's name) of type `rootType`. A root's folder has to lie directly in the
// project's root folder. Refused, with the project unchanged, when the folder is missing,
// lies elsewhere, is a root already, or holds more files than the project can take.
Result<AdoptedRoot> AdoptRoot(TProject &project, const QString &folder, const QString &alias,
                              int rootType, const TFilesOpt &types);

struct AdoptRequest
{
    QString siteFolder;
    QString projectFile;     // empty: DefaultProjectFile(siteFolder)
    QString alias;           // the project's; empty: the folder's name
    QString author;
    QString projUrl;         // the default web address, also the root's
    TFTPInfo ftp;            // the account of the project and its root
};

struct AdoptedSite
{
    std::unique_ptr<TProject> project;
    AdoptedRoot root;
};

// The project file beside the folder, named after it: "/sites/shop" → "/sites/shop.klp".
QString DefaultProjectFile(const QString &siteFolder);

// A new project with one root over `request.siteFolder`. The project's root folder is the
// site folder's parent; when that is the project file's own folder, the project stores it
// relative to itself (it can move with the site). Not saved.
Result<AdoptedSite> AdoptSite(const AdoptRequest &request, const TFilesOpt &types,
                              const TProjectEnvironment &environment = {});

// Reads "ftp://USER@HOST[:PORT]/DIR" into the server, port, folder and user of an account;
// the password is never taken from the address (one there is refused).
Result<TFTPInfo> ParseFtpAddress(const QString &address);
