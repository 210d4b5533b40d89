// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <memory>

class Asker;
class SaveUploader;
class QWidget;
class TProject;
class TProjectRoot;
class TSysUser;
struct TFTPInfo;

// What the workshop's menus, the project tree and the preview call to publish.
namespace Publishing {

// Reports of the FTP session: every line exchanged (passwords masked), for the messages list.
using LogSink = std::function<void(const QString &line)>;

// "&Send file...": uploads one file of the project through its root's account, with the
// progress window. Does nothing (and returns false) without a project or for a file outside
// it (rootIndex -1). A failure is shown through `asker`. True when the file went through.
bool SendFile(TProject *project, int unitIndex, int rootIndex, const TSysUser &sysUser,
              Asker &asker, QWidget *parent, const LogSink &onLog = {});

// "Send &project...": the upload wizard, modal. Does nothing without a project.
void SendProject(TProject *project, const TSysUser &sysUser, Asker &asker, QWidget *parent,
                 const std::function<void()> &openVendorSite, const LogSink &onLog = {});

// The project tree's "Connect..." on a root: the external client, connecting at once.
void ConnectRoot(TProject &project, int rootIndex, const TSysUser &sysUser, Asker &asker,
                 const std::function<void()> &openVendorSite);

// "FTP settings" on an account; true when changed with "&Ok".
bool EditFtpSettings(TFTPInfo &account, QWidget *parent);

// "Upload pages when saved": the project's background uploader. Each file's outcome goes to
// `onLog` as one line; a password the account does not save is asked for once.
std::unique_ptr<SaveUploader> MakeSaveUploader(TProject &project, const TSysUser &sysUser, QWidget *parent,
                                               const LogSink &onLog);

// After an upload: saves a project that has a file and changed (its Sent dates), so that
// nothing of the upload is lost; reports a failure to save it or its sent marks.
void saveAfterUpload(TProject &project, const QString &stateError, Asker &asker);

} // namespace Publishing

// Asks for the passwords a root's account needs but does not save (kept in memory only);
// false when the user cancelled.
bool askAccountPasswords(TProjectRoot &root, QWidget *parent);
