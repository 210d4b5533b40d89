// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/publishing/FtpJob.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class FtpWorker;
class PublishState;
class TProject;
class TProjectRoot;

// "Upload pages when saved": sends a page of an uploaded root right after each save, in the
// background, with the bookkeeping of the upload wizard (the file's Sent date, the project
// modified, its mark in the state file beside the project). Saves that come while a page is
// on its way wait their turn; the pages of one root that wait go together. A page whose bytes
// were sent as they are is not sent again; a page whose server copy someone changed since
// our last upload is not overwritten: it fails with the reason.
//
// The project must outlive the uploader. Destroying it stops a running upload: a file that
// did not go through keeps no mark.
class SaveUploader : public QObject
{
    Q_OBJECT
public:
    SaveUploader(TProject &project, const FtpConnectOptions &options, QObject *parent = nullptr);
    ~SaveUploader() override;

    // Asked for a password the account needs but does not save, before the root's first
    // upload; false leaves the page unsent.
    std::function<bool(TProjectRoot &root)> completeAccount;

    // A page of the project was saved. True when it is on its way: the project's switch is
    // on, its root is uploaded and the file is one the wizard would send.
    bool pageSaved(int rootIndex, int unitIndex);
    bool busy() const { return m_worker != nullptr || !m_waiting.isEmpty(); }

signals:
    void fileSent(const QString &path, const QString &server);
    void fileFailed(const QString &path, const QString &error);
    void idle();   // nothing is on its way any more

private:
    void startNext();
    void sent(const SentFile &file);
    void finished(const FtpRootResult &result);

    TProject &m_project;
    FtpConnectOptions m_options;
    QList<std::pair<int, int>> m_waiting;   // root and unit index, in the order saved
    std::unique_ptr<FtpWorker> m_worker;
    std::unique_ptr<PublishState> m_state;   // the marks, read afresh for each upload
    bool m_preparing = false;
};
