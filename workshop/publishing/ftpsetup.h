// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>

#include <functional>

class Asker;
class IniFile;
class TProject;
class TProjectRoot;

// The external FTP client: the job file that describes a root's connection, and starting
// the client with it.
namespace FtpSetup {

QString clientMissingText();
inline constexpr char16_t JobFileName[] = u"~klw_ftp_tmp.ftp";
// How long the client has to read its job file before it is deleted.
inline constexpr int JobFileLifeMs = 30000;

// The job file's content for the root's account. Password keys are written only when
// their save switch is on.
IniFile jobFile(const TProject &project, const TProjectRoot &root);

// Writes the job file into a new private folder (mode 0700) as a file of mode 0600 and
// returns its path. On failure the message is "System error".
Result<QString> writeJobFile(const TProject &project, const TProjectRoot &root);

// Deletes a job file and its private folder.
void removeJobFile(const QString &path);

enum class StartedFrom { ProjectTree, Wizard };

// "Connect...": when `clientPath` is empty, asks clientMissingText() and on Yes calls
// `openVendorSite`; else writes the job file and starts the client with the job file's
// path as its argument (followed by "-run" from the project tree, so that the client
// connects at once). The job file is deleted JobFileLifeMs later, or when the program
// ends. Failures are told through `asker`; true when the client was started.
bool connectWithClient(const TProject &project, const TProjectRoot &root,
                       const QString &clientPath, StartedFrom from, Asker &asker,
                       const std::function<void()> &openVendorSite);

} // namespace FtpSetup
