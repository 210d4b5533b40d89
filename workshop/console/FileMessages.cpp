// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/console/FileMessages.h"

#include <QCoreApplication>

namespace FileMessages {
namespace {

// Puts a non-empty reason on its own line under the message and otherwise returns the message
// unchanged. For example, loadFailed("a.htm", "Access denied") gives "Could not load the file
// a.htm", then a line break, then "Access denied".
QString withReason(const QString &message, const QString &reason)
{
    return reason.isEmpty() ? message : message + QLatin1Char('\n') + reason;
}

} // namespace

QString overwrite(const QString &path)
{
    // All texts share the "FileMessages" translation context, so one translation serves every
    // caller.
    return QCoreApplication::translate("FileMessages", "Overwrite the existing file %1?").arg(path);
}

QString loadFailed(const QString &path, const QString &reason)
{
    return withReason(QCoreApplication::translate("FileMessages", "Could not load the file %1").arg(path),
                      reason);
}

QString saveFailed(const QString &path, const QString &reason)
{
    return withReason(QCoreApplication::translate("FileMessages", "Could not save the file %1").arg(path),
                      reason);
}

QString writeFailed(const QString &path, const QString &reason)
{
    return withReason(QCoreApplication::translate("FileMessages", "Could not write the file %1").arg(path),
                      reason);
}

QString copyFailed(const QString &source, const QString &target, const QString &reason)
{
    // The two-argument arg() fills %1 and %2 in one pass, so a "%2" inside the source path is not
    // replaced by the target path.
    return withReason(
        QCoreApplication::translate("FileMessages", "Could not copy the file %1 to %2").arg(source, target),
        reason);
}

// Unlike the failure messages above, this one and the two after it take no reason.
QString folderNotCreated(const QString &path)
{
    return QCoreApplication::translate("FileMessages", "Could not create the folder %1").arg(path);
}

QString notFound(const QString &path)
{
    return QCoreApplication::translate("FileMessages", "The file %1 was not found.").arg(path);
}

QString alreadyOpen(const QString &path)
{
    return QCoreApplication::translate("FileMessages", "The file %1 is already open.").arg(path);
}

} // namespace FileMessages
