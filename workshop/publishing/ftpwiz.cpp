// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/ftpwiz.h"

#include "platform/Asker.h"
#include "workshop/project/UnitPlace.h"
#include "workshop/project/klPclasses.h"
#include "workshop/publishing/FtpWorker.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace FtpWiz {

namespace {

bool listed(const TUnit &unit, const Criteria &criteria)
{
    if (!unit.Uploadable || unit.NameRefused)
        return false;
    if (unit.Sent > unit.Modified && !criteria.ignoreSent)
        return false;
    return criteria.from <= unit.Modified && unit.Modified <= criteria.to;
}

QList<int> selectedUnits(const TProjectRoot &root)
{
    QList<int> units;
    for (int i = 0; i < root.NumUnits(); ++i)
        if (root.unit(i)->Selected)
            units << i;
    return units;
}

// The units whose files lie in the project; those that are links leading out of it are
// never sent, and are named through the asker.
QList<int> unitsInside(const TProjectRoot &root, const QList<int> &units, Asker &asker)
{
    QList<int> inside;
    QStringList outside;
    for (const int index : units) {
        if (UnitPlace::leadsOutsideProject(*root.unit(index)))
            outside << root.unit(index)->Path;
        else
            inside << index;
    }
    if (!outside.isEmpty())
        asker.warn(UnitPlace::outsideText(outside));
    return inside;
}

// Runs one root and writes down what went through; the result tells whether all did.
FtpRootResult sendRoot(TProject &project, int rootIndex, const QList<int> &units,
                       const SendContext &context)
{
    TProjectRoot &root = *project.GetRoot(rootIndex);
    if (context.completeAccount && (needsPassword(root.FTP) || needsProxyPassword(root.FTP))
        && !context.completeAccount(root)) {
        FtpRootResult refused;
        refused.error = u"%1: no password was given."_s.arg(root.Alias);
        return refused;
    }
    const FtpRootJob job = rootJob(project, rootIndex, units, context.options);
    FtpRootResult result = context.runner.run(job);
    for (const auto &[item, when] : std::as_const(result.sent)) {
        root.unit(job.items.at(item).unitIndex)->Sent = when;
        project.Modified = true;
    }
    return result;
}

} // namespace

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

QList<ListedFile> selectFiles(TProject &project, const Criteria &criteria)
{
    QList<ListedFile> files;
    for (int r = 0; r < project.NumRoots(); ++r) {
        TProjectRoot &root = *project.GetRoot(r);
        if (!root.Uploaded || !criteria.roots.contains(r))
            continue;
        for (int u = 0; u < root.NumUnits(); ++u) {
            TUnit &unit = *root.unit(u);
            unit.Selected = false;
            if (!listed(unit, criteria))
                continue;
            unit.Selected = true;
            files.append({r, u, pathText(root, unit), unit.Name, QFileInfo(unit.Path).size(),
                          unit.Modified, unit.Sent});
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
    return !account.SavePass && account.Password.isEmpty() && !account.User.isEmpty();
}

bool needsProxyPassword(const TFTPInfo &account)
{
    return account.UseProxy && account.SocksType != 0 && account.UseProxyLogin
           && !account.SaveProxyPass && account.ProxyPass.isEmpty();
}

SendOutcome sendSelected(TProject &project, const QList<int> &roots, const SendContext &context)
{
    SendOutcome outcome;
    for (int r = 0; r < project.NumRoots(); ++r) {
        const TProjectRoot &root = *project.GetRoot(r);
        if (!root.Uploaded || !roots.contains(r))
            continue;
        // A root is skipped only when nothing of it is selected: empty files go too.
        const QList<int> units = unitsInside(root, selectedUnits(root), context.asker);
        if (units.isEmpty())
            continue;
        const FtpRootResult result = sendRoot(project, r, units, context);
        outcome.sentFiles += int(result.sent.size());
        if (result.ok)
            continue;
        ++outcome.failedRoots;
        if (context.asker.ask(AskIcon::Warning, QString::fromUtf16(ConnectionLostText),
                              AskButtons::YesNo) != AskAnswer::Yes) {
            outcome.stopped = true;
            return outcome;
        }
    }
    if (outcome.allSent()) {
        project.LastFTP = DayCount::now();
        project.Modified = true;
    }
    return outcome;
}

Status sendFile(TProject &project, int rootIndex, int unitIndex, const SendContext &context)
{
    if (rootIndex < 0 || rootIndex >= project.NumRoots() || !project.GetUnit(rootIndex, unitIndex))
        return {};
    if (unitsInside(*project.GetRoot(rootIndex), {unitIndex}, context.asker).isEmpty())
        return {};   // told already
    const FtpRootResult result = sendRoot(project, rootIndex, {unitIndex}, context);
    return result.ok ? Status() : Status::failure(result.error);
}

} // namespace FtpWiz
