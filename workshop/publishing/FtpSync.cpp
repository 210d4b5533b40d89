// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/FtpSync.h"

#include "workshop/project/klPclasses.h"
#include "workshop/publishing/FtpWorker.h"
#include "workshop/publishing/PublishState.h"
#include "workshop/publishing/SftpPaths.h"
#include "workshop/sitedisk/SiteExclusion.h"
#include "workshop/publishing/ftpwiz.h"
#include "workshop/publishing/ftpwork.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace FtpSync {

namespace {

// TLS ends up on when either the caller's options or the account's own switch ask for it, so the
// account can add TLS but never take it away from the options.
FtpConnectOptions withTls(const TFTPInfo &account, FtpConnectOptions options)
{
    options.tls = options.tls || account.UseTls;
    return options;
}

// Lists the folders that hold `paths` on a connection of its own. The tree is copied out of the
// lambda only when the listing worked, so a failed log-in or listing returns its status instead of
// an empty tree.
Result<FtpMirror::RemoteTree> folders(const TFTPInfo &account, const FtpConnectOptions &options,
                                      const QStringList &paths)
{
    FtpMirror::RemoteTree tree;
    const Status read = runOnConnection(account, withTls(account, options), [&](FtpSession &session) {
        Result<FtpMirror::RemoteTree> got = FtpMirror::fetchFolders(session, paths);
        if (got)
            tree = *got;
        return got.status();
    });
    if (!read)
        return read;
    return tree;
}

} // namespace

Status ensureHostKey(const TFTPInfo &account, const FtpConnectOptions &options,
                     const std::function<bool(const QString &)> &accept)
{
    // Plain FTP accounts return success at once, without connecting.
    if (!SftpPaths::isSftp(account.Server))
        return {};
    HostKeyCheck seen;
    // The first connection runs no work and is made only to fill `seen` with what the log-in
    // found.
    const auto nothing = [](FtpSession &) { return Status(); };
    Status opened = runOnConnection(account, options, nothing, &seen);
    // A second log-in happens only when the first failed on an Unknown key and `accept` exists and
    // says yes. A key of any other status is never put to the user.
    if (!opened && seen.status == HostKeyCheck::Unknown && accept && accept(seen.fingerprint)) {
        FtpConnectOptions accepting = options;
        // Pins the fingerprint the user was shown, so the second log-in goes through only with
        // that same key.
        accepting.acceptHostKey = seen.fingerprint;
        // The key is filed only once a log-in with exactly that key went through.
        HostKeyCheck met;
        opened = runOnConnection(account, accepting, nothing, &met);
        // A successful log-in still returns a failure when filing the known host fails.
        if (opened)
            opened = SftpPaths::addKnownHost(met.entry);
    }
    return opened;
}

// Works in two passes. The first keeps only units whose record knows the server's facts, so files
// never sent cost no listing. The second lists just their folders on one connection and keeps the
// files whose size or time differs.
Result<QList<Conflict>> findConflicts(const TProject &project, int rootIndex, const QList<int> &units,
                                      const PublishState &state, const FtpConnectOptions &options)
{
    const TProjectRoot &root = *project.GetRoot(rootIndex);
    const QString account = PublishState::accountKey(root.FTP);
    QList<Conflict> candidates;
    QStringList paths;
    for (int index : units) {
        const TUnit &unit = *root.unit(index);
        const QString path = FtpWiz::remotePath(unit);
        const SentRecord *record = state.find(account, path);
        if (!record || !record->knowsServer())
            continue;
        candidates.append({index, path, {}, *record});
        paths << path;
    }
    // With no candidate, no connection is opened at all.
    if (candidates.isEmpty())
        return QList<Conflict>();
    Result<FtpMirror::RemoteTree> tree = folders(root.FTP, options, paths);
    if (!tree)
        return tree.status();
    QList<Conflict> conflicts;
    for (Conflict &c : candidates) {
        const auto it = tree->files.constFind(c.path);
        // A file missing on the server is no conflict.
        if (it == tree->files.cend())
            continue;
        if (changedOnServer(c.recorded, it->size, it->modify)) {
            c.server = *it;
            conflicts << c;
        }
    }
    // `following` counts the conflicts after this one: three conflicts get 2, 1 and 0. The
    // question uses it to offer one answer for the rest.
    for (qsizetype i = 0; i < conflicts.size(); ++i)
        conflicts[i].following = int(conflicts.size() - 1 - i);
    return conflicts;
}

// Only sent files for which the worker read server facts get a new record. The first failing
// journal write stops the loop, so later files keep their old marks.
Status recordServerFacts(const FtpRootJob &job, const FtpRootResult &result, PublishState &state)
{
    const QString account = PublishState::accountKey(job.account);
    for (const SentFile &file : result.sent) {
        const auto it = result.serverFacts.constFind(file.item);
        if (it == result.serverFacts.cend())
            continue;
        const QString path = job.items.at(file.item).remotePath();
        // The local facts and the send time come from the SentFile, the remote size and time from
        // the listing.
        if (Status kept = state.record(account, path, {file.local, file.when, it->size, it->modify}); !kept)
            return kept;
    }
    return {};
}

Result<MirrorPlan> planDeletions(const TProject &project, int rootIndex, const FtpConnectOptions &options)
{
    const TProjectRoot &root = *project.GetRoot(rootIndex);
    QSet<QString> keep;
    // Every unit of the root is kept, whether or not it was ever sent.
    for (const auto &unit : root.Units())
        keep.insert(FtpWiz::remotePath(*unit));
    MirrorPlan plan;
    // What the project leaves out of its site is not its to delete either.
    const auto excluded = [&project](const QString &path) {
        return SiteExclusion::isExcluded(path, project.ExcludePatterns);
    };
    const Status read = runOnConnection(root.FTP, withTls(root.FTP, options), [&](FtpSession &session) {
        Result<FtpMirror::RemoteTree> tree = FtpMirror::fetchTree(session);
        if (!tree)
            return tree.status();
        FtpMirror::RemoteTree &seen = tree.value();
        // Excluded files and folders are dropped from the listing before comparing, so extras
        // never names them.
        for (auto it = seen.files.begin(); it != seen.files.end();)
            it = excluded(it.key()) ? seen.files.erase(it) : std::next(it);
        seen.folders.removeIf(excluded);
        plan.deletions = FtpMirror::extras(seen, keep);
        plan.problems = seen.problems;
        return Status();
    });
    if (!read)
        return read;
    return plan;
}

int applyDeletions(const TProject &project, int rootIndex, const MirrorPlan &plan,
                   const FtpConnectOptions &options, PublishState *state,
                   const std::function<void(const QString &, const QString &)> &report)
{
    const TProjectRoot &root = *project.GetRoot(rootIndex);
    const QString account = PublishState::accountKey(root.FTP);
    QList<std::pair<QString, QString>> outcomes;   // path, error
    const Status connected = runOnConnection(root.FTP, withTls(root.FTP, options), [&](FtpSession &session) {
        // Every file of the plan is tried before any folder.
        for (const bool folder : {false, true})
            for (const QString &path : folder ? plan.deletions.folders : plan.deletions.files) {
                const Status removed = session.remove(path, folder);
                // Folders carry a trailing slash in the outcomes. The slash marks them in the
                // report and keeps them out of the forgetting below.
                outcomes.append({folder ? path + u'/' : path, removed.error()});
                // A failed removal ends the loop only when the session was aborted; otherwise the
                // next path is tried.
                if (!removed && session.aborted())
                    return removed;
            }
        return Status();
    });
    int failed = 0;
    // Reports are given only after the connection's thread has ended, on the caller's thread.
    for (const auto &[path, error] : std::as_const(outcomes)) {
        // Only files that were deleted lose their mark. The status of forget is discarded.
        if (error.isEmpty() && state && !path.endsWith(u'/'))
            (void)state->forget(account, path);
        failed += error.isEmpty() ? 0 : 1;
        report(path, error);
    }
    // When the connection failed before any removal was tried, a single report with an empty path
    // carries the error and every planned path counts as failed: 3 files and 1 folder return 4.
    if (!connected && outcomes.isEmpty()) {
        report(QString(), connected.error());
        return int(plan.deletions.files.size() + plan.deletions.folders.size());
    }
    // Otherwise only outcomes with an error are counted; paths never reached after an abort are
    // not.
    return failed;
}

} // namespace FtpSync
