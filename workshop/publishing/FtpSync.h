// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/publishing/FtpJob.h"
#include "workshop/publishing/FtpMirror.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class PublishState;
class TProject;

// Keeping a root's remote folder in step with the project, beyond sending: the server's
// copies changed by someone else since the last upload (conflicts), the server's facts
// recorded after an upload, and the deletions of mirror mode. Each opens a connection of
// its own (runOnConnection).
namespace FtpSync {

// SFTP: checks the server's host key on one connection, so that a key not known yet is put
// to the user (`accept`, with its fingerprint) before any file goes; accepted, it joins the
// known hosts. A changed key is refused without asking. FTP accounts pass at once.
Status ensureHostKey(const TFTPInfo &account, const FtpConnectOptions &options,
                     const std::function<bool(const QString &fingerprint)> &accept);

// A selected file whose copy on the server is not what the last upload left there.
struct Conflict
{
    int unitIndex = -1;
    QString path;              // below the start folder
    FtpMirror::RemoteFile server;
    SentRecord recorded;
    int following = 0;         // conflicts of the same root after this one
};

// The selected files of the root, among `units`, whose server copy has another size or
// time than recorded at their last upload. Files never sent, or sent without the server's
// facts, or missing on the server, are no conflict.
Result<QList<Conflict>> findConflicts(const TProject &project, int rootIndex, const QList<int> &units,
                                      const PublishState &state, const FtpConnectOptions &options);

// Adds the server's size and time of the files that went through, as the job read them
// (readServerFacts), to their marks, so that the next upload can tell whether someone
// changed them.
Status recordServerFacts(const FtpRootJob &job, const FtpRootResult &result, PublishState &state);

// Mirror mode for one root: what the server has below the start folder and the project
// does not (every file of the root, sent or not, is kept).
struct MirrorPlan
{
    FtpMirror::Deletions deletions;
    QStringList problems;   // names the server listed that are left alone
};
Result<MirrorPlan> planDeletions(const TProject &project, int rootIndex, const FtpConnectOptions &options);

// Deletes the plan's files, then its folders; `report` hears each path with its error (empty
// when deleted). A deleted file's mark is forgotten. Returns the number that failed.
int applyDeletions(const TProject &project, int rootIndex, const MirrorPlan &plan,
                   const FtpConnectOptions &options, PublishState *state,
                   const std::function<void(const QString &path, const QString &error)> &report);

} // namespace FtpSync
