// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/ftpwiz.h"

#include "platform/Asker.h"
#include "workshop/project/UnitPlace.h"
#include "workshop/project/klPclasses.h"
#include "workshop/sitedisk/SiteExclusion.h"
#include "workshop/publishing/FtpSync.h"
#include "workshop/publishing/FtpWorker.h"
#include "workshop/publishing/PublishState.h"
#include "workshop/publishing/SftpPaths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;

namespace FtpWiz {

namespace {

// The later of the model's Modified and the file's own time: another program's change counts.
TDateTime lastChange(const TUnit &unit, const QFileInfo &info)
{
    return info.exists() ? std::max(unit.Modified, DayCount::fromDateTime(info.lastModified())) : unit.Modified;
}

// Whether a file is a link leading out of the project. A file that is no link itself lies
// where its folder lies, so each folder is followed once however many files it holds.
class OutsideCheck
{
public:
    bool leadsOutside(const TUnit &unit, const QFileInfo &info, bool link)
    {
        if (link)
            return UnitPlace::leadsOutsideProject(unit);
        const QString folder = info.path();
        const auto known = m_folders.constFind(folder);
        if (known != m_folders.cend())
            return *known;
        const bool outside = UnitPlace::leadsOutsideProject(unit);
        m_folders.insert(folder, outside);
        return outside;
    }

private:
    QHash<QString, bool> m_folders;
};

// The one place that decides whether a file of the project may be sent at all, and whether
// it is to be sent now.
bool listed(const TProject &project, const TUnit &unit, const QFileInfo &info, TDateTime changed,
            const QString &account, const Criteria &criteria)
{
    if (!uploadable(project, unit))
        return false;
    if (changed < criteria.from || changed > criteria.to)
        return false;
    if (criteria.ignoreSent)
        return true;
    if (const SentRecord *record = criteria.state ? criteria.state->find(account, remotePath(unit)) : nullptr)
        return changedSinceSent(record, info);
    return unit.Sent <= changed;
}

QList<int> selectedUnits(const TProjectRoot &root)
{
    QList<int> units;
    for (int i = 0; i < root.NumUnits(); ++i)
        if (root.unit(i)->Selected)
            units << i;
    return units;
}

QString noPasswordText(const TProjectRoot &root)
{
    return QCoreApplication::translate("FtpWiz", "%1: no password was given.").arg(root.Alias);
}

// A password the account lacks is asked for once (kept in memory only).
bool accountReady(TProjectRoot &root, const SendContext &context)
{
    return !context.completeAccount || !(needsPassword(root.FTP) || needsProxyPassword(root.FTP))
           || context.completeAccount(root);
}

// Runs one root and writes down each file that went through as it does; afterwards the
// server's facts of the sent files join their marks.
FtpRootResult sendRoot(TProject &project, int rootIndex, const QList<int> &units,
                       const SendContext &context, QString &stateError)
{
    TProjectRoot &root = *project.GetRoot(rootIndex);
    if (!accountReady(root, context)) {
        FtpRootResult refused;
        refused.error = noPasswordText(root);
        return refused;
    }
    FtpRootJob job = rootJob(project, rootIndex, units, context.options);
    job.readServerFacts = context.state && context.checkServer;
    const QString account = PublishState::accountKey(job.account);
    const auto keep = [&](const Status &kept) {
        if (!kept && stateError.isEmpty())
            stateError = kept.error();
    };
    const FtpRootResult result = context.runner.run(job, [&](const SentFile &file) {
        const FtpUploadItem &item = job.items.at(file.item);
        root.unit(item.unitIndex)->Sent = file.when;
        project.Modified = true;
        if (context.state)
            keep(context.state->record(account, item.remotePath(), {file.local, file.when, -1, {}}));
    });
    if (context.state && context.checkServer && !result.aborted)
        keep(FtpSync::recordServerFacts(job, result, *context.state));
    return result;
}

bool hostKeyReady(const TProjectRoot &root, const SendContext &context, SendOutcome &outcome)
{
    const auto accept = [&](const QString &fingerprint) {
        return context.acceptHostKey && context.acceptHostKey(root, fingerprint);
    };
    const Status ready = FtpSync::ensureHostKey(root.FTP, context.options, accept);
    if (!ready)
        outcome.errors << ready.error();
    return ready.ok();
}

// Leaves out of `units` the files whose server copy someone changed, unless the caller says
// to overwrite it; false when the server could not be asked.
bool settleConflicts(const TProject &project, int rootIndex, QList<int> &units,
                     const SendContext &context, SendOutcome &outcome)
{
    if (!context.state || !context.checkServer || !context.overwriteChanged)
        return true;
    Result<QList<FtpSync::Conflict>> conflicts =
        FtpSync::findConflicts(project, rootIndex, units, *context.state, context.options);
    if (!conflicts) {
        outcome.errors << conflicts.error();
        return false;
    }
    for (const FtpSync::Conflict &conflict : *conflicts) {
        if (context.overwriteChanged(rootIndex, conflict))
            continue;
        units.removeOne(conflict.unitIndex);
        project.GetRoot(rootIndex)->unit(conflict.unitIndex)->Selected = false;
        ++outcome.skippedConflicts;
    }
    return true;
}

} // namespace

QString remotePath(const TUnit &unit)
{
    return FtpUploadItem{{}, unit.Name, unit.Dir, unit.SubDir, {}, 0, -1}.remotePath();
}

bool uploadable(const TProject &project, const TUnit &unit)
{
    return unit.Uploadable && !unit.NameRefused
           && !SiteExclusion::isExcluded(remotePath(unit), project.ExcludePatterns);
}

QList<int> uploadedRoots(const TProject &project)
{
    QList<int> roots;
    for (int i = 0; i < project.NumRoots(); ++i)
        if (project.GetRoot(i)->Uploaded)
            roots << i;
    return roots;
}

QString pathText(const TProjectRoot &root, const TUnit &unit)
{
    QString text = u'[' + root.Alias + u"]/"_s;
    if (!unit.Dir.isEmpty())
        text += unit.Dir + u'/';
    return text + unit.SubDir;
}

QList<ListedFile> selectFiles(TProject &project, const Criteria &criteria,
                              QStringList *linkedOutside)
{
    QList<ListedFile> files;
    for (int r = 0; r < project.NumRoots(); ++r) {
        TProjectRoot &root = *project.GetRoot(r);
        if (!root.Uploaded || !criteria.roots.contains(r))
            continue;
        const QString account = PublishState::accountKey(root.FTP);
        OutsideCheck outside;
        for (int u = 0; u < root.NumUnits(); ++u) {
            TUnit &unit = *root.unit(u);
            unit.Selected = false;
            const QFileInfo info(unit.Path);
            // Asked first: for a file that is no link, this one look gives everything else.
            const bool link = info.isSymLink();
            const TDateTime changed = lastChange(unit, info);
            if (!listed(project, unit, info, changed, account, criteria))
                continue;
            if (outside.leadsOutside(unit, info, link)) {
                if (linkedOutside)
                    linkedOutside->append(unit.Path);
                continue;
            }
            unit.Selected = true;
            files.append({r, u, pathText(root, unit), unit.Name, info.size(), changed, unit.Sent});
        }
    }
    return files;
}

FtpRootJob rootJob(const TProject &project, int rootIndex, const QList<int> &unitIndexes,
                   const FtpConnectOptions &options)
{
    const TProjectRoot &root = *project.GetRoot(rootIndex);
    FtpRootJob job;
    job.rootAlias = root.Alias;
    job.rootIndex = rootIndex;
    job.account = root.FTP;
    job.decoration = root.Decoration;
    job.options = options;
    job.options.tls = options.tls || root.FTP.UseTls;
    for (int index : unitIndexes) {
        const TUnit &unit = *root.unit(index);
        job.items.append({unit.Path, unit.Name, unit.Dir, unit.SubDir, unit.Chmod,
                          unit.UnitType.TypeIndex, index});
        job.totalBytes += QFileInfo(unit.Path).size();
    }
    return job;
}

bool needsPassword(const TFTPInfo &account)
{
    if (account.SavePass || !account.Password.isEmpty() || account.User.isEmpty())
        return false;
    // With a key file of its own the password is the key's passphrase, if it has one.
    return !usesKeyFile(account) || SftpPaths::keyHasPassphrase(account.KeyFile);
}

bool usesKeyFile(const TFTPInfo &account)
{
    return SftpPaths::isSftp(account.Server) && !account.KeyFile.isEmpty();
}

bool needsProxyPassword(const TFTPInfo &account)
{
    return account.UseProxy && account.SocksType != 0 && account.UseProxyLogin
           && !account.SaveProxyPass && account.ProxyPass.isEmpty();
}

SendOutcome sendSelected(TProject &project, const QList<int> &roots, const SendContext &context)
{
    // The last upload counts from its start: a page saved while it ran stays in the next
    // upload's window.
    const TDateTime started = DayCount::now();
    SendOutcome outcome;
    for (int r = 0; r < project.NumRoots(); ++r) {
        const TProjectRoot &root = *project.GetRoot(r);
        if (!root.Uploaded || !roots.contains(r))
            continue;
        // A root is skipped only when nothing of it is selected: empty files go too.
        QList<int> units = selectedUnits(root);
        if (units.isEmpty())
            continue;
        bool ok = accountReady(*project.GetRoot(r), context);
        if (!ok)
            outcome.errors << noPasswordText(root);
        ok = ok && hostKeyReady(root, context, outcome) && settleConflicts(project, r, units, context, outcome);
        if (ok && !units.isEmpty()) {
            const FtpRootResult result = sendRoot(project, r, units, context, outcome.stateError);
            outcome.sentFiles += int(result.sent.size());
            ok = result.ok;
            if (!ok)
                outcome.errors << result.error;
        }
        if (ok)
            continue;
        ++outcome.failedRoots;
        if (context.asker.ask(AskIcon::Warning, ConnectionLostText(),
                              AskButtons::YesNo) != AskAnswer::Yes) {
            outcome.stopped = true;
            return outcome;
        }
    }
    if (outcome.allSent() && outcome.sentFiles > 0) {
        project.LastFTP = started;
        project.Modified = true;
    }
    if (context.state)
        (void)context.state->compact();   // the journal stays valid when this fails
    return outcome;
}

Status sendFile(TProject &project, int rootIndex, int unitIndex, const SendContext &context)
{
    if (rootIndex < 0 || rootIndex >= project.NumRoots() || !project.GetUnit(rootIndex, unitIndex))
        return {};
    SendOutcome checked;
    TProjectRoot &root = *project.GetRoot(rootIndex);
    if (accountReady(root, context) && !hostKeyReady(root, context, checked))
        return Status::failure(checked.errors.value(0));
    QList<int> units{unitIndex};
    if (!settleConflicts(project, rootIndex, units, context, checked))
        return Status::failure(checked.errors.value(0));
    if (units.isEmpty())
        return {};   // the server's copy stays, as the user answered
    QString stateError;
    const FtpRootResult result = sendRoot(project, rootIndex, units, context, stateError);
    if (context.state)
        (void)context.state->compact();
    if (!result.ok)
        return Status::failure(result.error);
    return stateError.isEmpty() ? Status() : Status::failure(stateError);
}

} // namespace FtpWiz
