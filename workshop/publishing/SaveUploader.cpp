// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/SaveUploader.h"

#include "workshop/project/UnitPlace.h"
#include "workshop/project/klPclasses.h"
#include "workshop/publishing/FtpSync.h"
#include "workshop/publishing/FtpWorker.h"
#include "workshop/publishing/PublishState.h"
#include "workshop/publishing/ftpwiz.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

SaveUploader::SaveUploader(TProject &project, const FtpConnectOptions &options, QObject *parent)
    : QObject(parent), m_project(project), m_options(options)
{
}

SaveUploader::~SaveUploader() = default;

bool SaveUploader::pageSaved(int rootIndex, int unitIndex)
{
    const TUnit *unit = m_project.GetUnit(rootIndex, unitIndex);
    if (!m_project.UploadOnSave || !unit || !m_project.GetRoot(rootIndex)->Uploaded
        || !FtpWiz::uploadable(m_project, *unit) || UnitPlace::leadsOutsideProject(*unit))
        return false;
    if (!m_waiting.contains(std::pair(rootIndex, unitIndex)))
        m_waiting.append({rootIndex, unitIndex});
    // After the save is over: the caller may still be writing the project's own state.
    QTimer::singleShot(0, this, &SaveUploader::startNext);
    return true;
}

void SaveUploader::startNext()
{
    // The password question runs an event loop of its own, in which another start may come.
    if (m_worker || m_preparing)
        return;
    if (m_waiting.isEmpty()) {
        emit idle();
        return;
    }
    const QScopedValueRollback preparing(m_preparing, true);
    const int rootIndex = m_waiting.first().first;
    TProjectRoot &root = *m_project.GetRoot(rootIndex);
    m_state = std::make_unique<PublishState>(PublishState::pathFor(m_project.FileName));
    const Status read = m_state->load();
    const QString account = PublishState::accountKey(root.FTP);
    QList<int> units;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it->first != rootIndex) {
            ++it;
            continue;
        }
        const TUnit &unit = *root.unit(it->second);
        // A save that changed nothing leaves the server's copy as it is.
        if (!read || changedSinceSent(m_state->find(account, FtpWiz::remotePath(unit)), QFileInfo(unit.Path)))
            units << it->second;
        it = m_waiting.erase(it);
    }
    if (!read) {
        emit fileFailed(m_state->path(), read.error());
        m_state = std::make_unique<PublishState>();   // the upload goes on, its marks in memory
    }
    if (units.isEmpty()) {
        QTimer::singleShot(0, this, &SaveUploader::startNext);
        return;
    }
    const bool ready = (!FtpWiz::needsPassword(root.FTP) && !FtpWiz::needsProxyPassword(root.FTP))
                       || (completeAccount && completeAccount(root));
    if (!ready) {
        for (int index : std::as_const(units))
            emit fileFailed(root.unit(index)->Path,
                            QCoreApplication::translate("SaveUploader", "not sent: the account has no password."));
        QTimer::singleShot(0, this, &SaveUploader::startNext);
        return;
    }
    FtpRootJob job = FtpWiz::rootJob(m_project, rootIndex, units, m_options);
    // A page someone changed on the server since our last upload is not overwritten unasked.
    for (int item = 0; item < job.items.size(); ++item)
        if (const SentRecord *record = m_state->find(account, job.items.at(item).remotePath());
            record && record->knowsServer())
            job.unchangedOnServer.insert(item, *record);
    job.readServerFacts = true;
    m_worker = std::make_unique<FtpWorker>(std::move(job));
    connect(m_worker.get(), &FtpWorker::fileSent, this, &SaveUploader::sent);
    connect(m_worker.get(), &FtpWorker::fileFailed, this, [this](int item, const QString &error) {
        emit fileFailed(m_worker->job().items.at(item).path, error);
    });
    connect(m_worker.get(), &FtpWorker::finished, this, &SaveUploader::finished);
    m_worker->start();
}

void SaveUploader::sent(const SentFile &file)
{
    const FtpRootJob &job = m_worker->job();
    const FtpUploadItem &item = job.items.at(file.item);
    if (TUnit *unit = m_project.GetUnit(job.rootIndex, item.unitIndex)) {
        unit->Sent = file.when;
        m_project.Modified = true;
    }
    if (const Status kept = m_state->record(PublishState::accountKey(job.account), item.remotePath(),
                                            {file.local, file.when, -1, {}});
        !kept)
        emit fileFailed(m_state->path(), kept.error());
    emit fileSent(item.path, job.account.Server);
}

void SaveUploader::finished(const FtpRootResult &result)
{
    // A connection that could not be opened reports no file: each one hears its error.
    const FtpRootJob &job = m_worker->job();
    for (int i = 0; i < job.items.size(); ++i) {
        const auto wasSent = [i](const SentFile &file) { return file.item == i; };
        const auto hasFailed = [i](const auto &failure) { return failure.first == i; };
        if (std::none_of(result.sent.cbegin(), result.sent.cend(), wasSent)
            && std::none_of(result.failed.cbegin(), result.failed.cend(), hasFailed))
            emit fileFailed(job.items.at(i).path, result.error);
    }
    if (const Status kept = FtpSync::recordServerFacts(job, result, *m_state); !kept)
        emit fileFailed(m_state->path(), kept.error());
    m_worker.reset();   // its thread ends right after `finished`
    m_state.reset();
    startNext();
}
