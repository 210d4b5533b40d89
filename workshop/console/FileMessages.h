// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The questions and messages about files that the console and the wizards share, in the
// language of the run. A `reason` (the system's, when there is one) goes on the next line.
namespace FileMessages {

// "Overwrite the existing file PATH?"
QString overwrite(const QString &path);
QString loadFailed(const QString &path, const QString &reason = {});
QString saveFailed(const QString &path, const QString &reason = {});
QString writeFailed(const QString &path, const QString &reason = {});
QString copyFailed(const QString &source, const QString &target, const QString &reason = {});
QString folderNotCreated(const QString &path);
QString notFound(const QString &path);
QString alreadyOpen(const QString &path);

} // namespace FileMessages
