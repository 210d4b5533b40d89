// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Shell.h"

#include "platform/Asker.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace Shell {

namespace {

// The program to run, or the text that says why there is none.
QString text(const char *source)
{
    return QCoreApplication::translate("Shell", source);
}

// Exactly one field is set: the absolute program path on success, else the error text to show.
struct Resolved
{
    QString path;
    QString error;
};

// A bare name is looked up on PATH; anything with a slash is taken as a path, a relative one
// against the current folder.
Resolved resolveProgram(const QString &program)
{
    if (program.isEmpty())
        return {{}, notFoundText(program)};
    if (!program.contains(u'/')) {
        const QString found = QStandardPaths::findExecutable(program);
        return found.isEmpty() ? Resolved{{}, notFoundText(program)} : Resolved{found, {}};
    }
    const QFileInfo info(program);
    if (!info.exists()) {
        // A missing parent folder gives the path text instead: for /opt/x/tool with no /opt/x the
        // message is "Path not found".
        const bool folderExists = QFileInfo(info.absolutePath()).isDir();
        return {{}, folderExists ? notFoundText(program) : pathNotFoundText(program)};
    }
    // A folder, or a file this process may not execute, is reported as access denied rather than
    // left to fail at start.
    if (info.isDir() || ::access(QFile::encodeName(info.absoluteFilePath()).constData(), X_OK) != 0)
        return {{}, accessErrorText(program)};
    return {info.absoluteFilePath(), {}};
}

} // namespace

QString notFoundText(const QString &path)
{
    return text(QT_TRANSLATE_NOOP("Shell", "File not found: %1")).arg(path);
}

QString pathNotFoundText(const QString &path)
{
    return text(QT_TRANSLATE_NOOP("Shell", "Path not found: %1")).arg(path);
}

QString accessErrorText(const QString &path)
{
    return text(QT_TRANSLATE_NOOP("Shell", "Access denied: %1")).arg(path);
}

QString systemErrorText(const QString &path, const QString &reason)
{
    return text(QT_TRANSLATE_NOOP("Shell", "Cannot open %1: %2")).arg(path, reason);
}

QString startProgram(const QString &program, const QStringList &arguments)
{
    const Resolved resolved = resolveProgram(program);
    if (!resolved.error.isEmpty())
        return resolved.error;
    QProcess process;
    process.setProgram(resolved.path);
    process.setArguments(arguments);
    // Started detached, so the child keeps running after this QProcess is destroyed on return.
    if (process.startDetached())
        return {};
    // The program was found but did not start: the system's reason follows the path.
    return systemErrorText(resolved.path, process.errorString());
}

bool RunWith(const QString &program, const QString &fileName, Asker &asker)
{
    const QStringList arguments = fileName.isEmpty() ? QStringList() : QStringList{fileName};
    const QString error = startProgram(program, arguments);
    if (error.isEmpty())
        return true;
    asker.error(error);
    return false;
}

} // namespace Shell
