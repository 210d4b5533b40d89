// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/project/DayCount.h"
#include "workshop/publishing/FtpJob.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Asker;
class FtpRootRunner;
class PublishState;
class TProject;
class TProjectRoot;
class TUnit;
namespace FtpSync {
struct Conflict;
}

// The upload wizard's logic, shared by the wizard window and `klc publish`: which files
// "&Refresh" lists, and how "&Send" and "&Send file..." upload them root by root.
namespace FtpWiz {

inline QString ConnectionLostText()
{
    return QCoreApplication::translate("FtpWiz", "The connection was lost!\nUpload the next root?");
}
inline QString WorkDoneText() { return QCoreApplication::translate("FtpWiz", "The work is done.\nClose the wizard?"); }

// A file's path below its account's start folder ("dir/subDir/name").
QString remotePath(const TUnit &unit);
// Whether a file of the project may be sent at all: marked uploadable, its name accepted, and
// not left out of the site by the project's exclusions.
bool uploadable(const TProject &project, const TUnit &unit);

// The roots the wizard offers: those that are uploaded, in project order.
QList<int> uploadedRoots(const TProject &project);

struct Criteria
{
    TDateTime from = 0;
    TDateTime to = 0;
    bool ignoreSent = false;     // also files whose bytes were sent as they are
    QList<int> roots;            // checked roots; only uploaded ones count
    const PublishState *state = nullptr;   // the sent marks; none: only the Sent dates
};

// One line of the list.
struct ListedFile
{
    int rootIndex = -1;
    int unitIndex = -1;
    QString pathText;    // "[alias]/dir/sub"
    QString name;
    qint64 size = 0;
    TDateTime modified = 0;
    TDateTime sent = 0;  // 0: never sent, shown as "?"
};

// "&Refresh": clears every file's Selected flag in the checked roots, then lists (and
// selects) each uploadable file whose last change (Modified, or the file's own time when
// another program changed it later) lies in [from, to] and whose bytes differ from what was
// last sent to the root's account (unless ignoreSent). A file without a sent mark counts
// as sent when its Sent date is later than its last change. Files come in root order, then
// file order.
// Files that are links leading out of the project are never listed; their paths go to
// `linkedOutside` when given, for the user.
QList<ListedFile> selectFiles(TProject &project, const Criteria &criteria,
                              QStringList *linkedOutside = nullptr);
QString pathText(const TProjectRoot &root, const TUnit &unit);

// Copies what the engine needs of a root and the given files of it; TLS is on when the
// options or the root's account ask for it.
FtpRootJob rootJob(const TProject &project, int rootIndex, const QList<int> &unitIndexes,
                   const FtpConnectOptions &options);

// A password the account needs but that is neither saved nor typed yet.
bool needsPassword(const TFTPInfo &account);
// An SFTP account that logs in with a key file of its own (its password is the passphrase).
bool usesKeyFile(const TFTPInfo &account);
bool needsProxyPassword(const TFTPInfo &account);

// Where the sending reaches the caller: who runs a connection, who answers questions, and
// who completes an account that lacks a password (false: the root cannot be sent).
struct SendContext
{
    FtpRootRunner &runner;
    Asker &asker;
    FtpConnectOptions options{};
    std::function<bool(TProjectRoot &root)> completeAccount{};
    PublishState *state = nullptr;   // receives each file's mark as soon as it went through
    // With a state: ask the server for its copies before and after sending (conflicts, and
    // the facts that find the next conflicts).
    bool checkServer = false;
    // Asked for each selected file whose server copy changed since its last upload: true
    // overwrites it, false leaves it out. Unset: no file is checked.
    std::function<bool(int rootIndex, const FtpSync::Conflict &conflict)> overwriteChanged{};
    // SFTP: asked when the server shows a host key the known hosts do not hold; true accepts
    // it (it joins the known hosts). Unset: refused. A changed key is always refused.
    std::function<bool(const TProjectRoot &root, const QString &fingerprint)> acceptHostKey{};
};

struct SendOutcome
{
    int sentFiles = 0;
    int failedRoots = 0;
    int skippedConflicts = 0;   // files left out because the server's copy had changed
    QStringList errors;         // of the failed roots, for the user
    QString stateError;         // the sent marks could not be written
    bool stopped = false;    // the user answered No after a failure
    bool allSent() const { return failedRoots == 0 && !stopped && skippedConflicts == 0; }
};

// "&Send": every checked root with Selected files goes through its own connections; a
// failure asks ConnectionLostText (No stops). Sent dates, the sent marks and the project's
// Modified follow each file as it goes through; LastFTP becomes the time the send started
// only when every selected file went through, and the project stays unmodified when nothing
// was sent.
SendOutcome sendSelected(TProject &project, const QList<int> &roots, const SendContext &context);

// "&Send file...": one file through its root's account. With checkServer, a server copy
// someone changed since its last upload is put to overwriteChanged first; No keeps it and
// sends nothing. The error, if any, is returned for the caller's error report.
Status sendFile(TProject &project, int rootIndex, int unitIndex, const SendContext &context);

} // namespace FtpWiz
