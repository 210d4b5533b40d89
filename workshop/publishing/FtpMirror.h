// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/publishing/FtpListing.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class FtpSession;

// Mirror mode: what lies on the server below an account's start folder, and what of it the
// project does not have. Nothing outside the start folder is ever named: every path is
// built from names the server listed, and a name that could leave its folder is reported
// and never acted on.
namespace FtpMirror {

struct RemoteFile
{
    qint64 size = -1;
    QString modify;   // the server's modification time as listed
};

struct RemoteTree
{
    QHash<QString, RemoteFile> files;   // by path below the start folder
    QStringList folders;                // below the start folder, parents first
    QStringList problems;               // names refused, for the user
};

// Lists the start folder and every folder below it, parents first. A listing that cannot
// be read fails the whole walk.
Result<RemoteTree> fetchTree(FtpSession &session);
// The listing of the folders that hold `paths`, only (the conflict check before sending).
Result<RemoteTree> fetchFolders(FtpSession &session, const QStringList &paths);

struct Deletions
{
    QStringList files;     // paths below the start folder
    QStringList folders;   // deepest first, so that each is empty when its turn comes
};

// What is on the server and not in the project: files not in `keep`, and folders that hold
// none of the kept files.
Deletions extras(const RemoteTree &tree, const QSet<QString> &keep);

} // namespace FtpMirror
