// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/project/DayCount.h"
#include "workshop/publishing/FtpJob.h"

#include <QList>
#include <QString>

#include <functional>

class Asker;
class FtpRootRunner;
class TProject;
class TProjectRoot;
class TUnit;

// The upload wizard's logic, shared by the wizard window and `klc publish`: which files
// "&Refresh" lists, and how "&Send" and "&Send file..." upload them root by root.
namespace FtpWiz {

inline constexpr char16_t ConnectionLostText[] = u"Соединение прервано!\nЗагружать следующий корень?";
inline constexpr char16_t WorkDoneText[] = u"Работа завершена.\nЗакрыть окно мастера?";

// The roots the wizard offers: those that are uploaded, in project order.
QList<int> uploadedRoots(const TProject &project);

struct Criteria
{
    TDateTime from = 0;
    TDateTime to = 0;
    bool ignoreSent = false;     // also files sent after their last change
    QList<int> roots;            // checked roots; only uploaded ones count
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
// selects) each uploadable file whose Modified lies in [from, to] and that was not sent
// after its last change (unless ignoreSent). Files come in root order, then file order.
QList<ListedFile> selectFiles(TProject &project, const Criteria &criteria);
QString pathText(const TProjectRoot &root, const TUnit &unit);

// Copies what the engine needs of a root and the given files of it; TLS is on when the
// options or the root's account ask for it.
FtpRootJob rootJob(const TProject &project, int rootIndex, const QList<int> &unitIndexes,
                   const FtpConnectOptions &options);

// A password the account needs but that is neither saved nor typed yet.
bool needsPassword(const TFTPInfo &account);
bool needsProxyPassword(const TFTPInfo &account);

// Where the sending reaches the caller: who runs a connection, who answers questions, and
// who completes an account that lacks a password (false: the root cannot be sent).
struct SendContext
{
    FtpRootRunner &runner;
    Asker &asker;
    FtpConnectOptions options;
    std::function<bool(TProjectRoot &root)> completeAccount;
};

struct SendOutcome
{
    int sentFiles = 0;
    int failedRoots = 0;
    bool stopped = false;    // the user answered No after a failure
    bool allSent() const { return failedRoots == 0 && !stopped; }
};

// "&Send": every checked root with Selected files goes through its own connection; a
// failure asks ConnectionLostText (No stops). Sent dates and the project's Modified follow
// each file; LastFTP becomes now only when every selected file went through.
SendOutcome sendSelected(TProject &project, const QList<int> &roots, const SendContext &context);

// "&Send file...": one file through its root's account. The error, if any, is returned for
// the caller's error report.
Status sendFile(TProject &project, int rootIndex, int unitIndex, const SendContext &context);

} // namespace FtpWiz
