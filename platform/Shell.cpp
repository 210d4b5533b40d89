// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Shell.h"

#include "platform/Asker.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace Shell {

namespace {

// The program to run, or the text that says why there is none.
struct Resolved
{
    QString path;
    QString error;
};

Resolved resolveProgram(const QString &program)
{
    if (program.isEmpty())
        return {{}, QString::fromUtf16(NotFoundText)};
    if (!program.contains(u'/')) {
        const QString found = QStandardPaths::findExecutable(program);
        return found.isEmpty() ? Resolved{{}, QString::fromUtf16(NotFoundText)} : Resolved{found, {}};
    }
    const QFileInfo info(program);
    if (!info.exists()) {
        const bool folderExists = QFileInfo(info.absolutePath()).isDir();
        return {{}, QString::fromUtf16(folderExists ? NotFoundText : PathNotFoundText)};
    }
    if (info.isDir() || ::access(QFile::encodeName(info.absoluteFilePath()).constData(), X_OK) != 0)
        return {{}, QString::fromUtf16(AccessErrorText)};
    return {info.absoluteFilePath(), {}};
}

} // namespace

QString startProgram(const QString &program, const QStringList &arguments)
{
    const Resolved resolved = resolveProgram(program);
    if (!resolved.error.isEmpty())
        return resolved.error;
    QProcess process;
    process.setProgram(resolved.path);
    process.setArguments(arguments);
    if (process.startDetached())
        return {};
    return QString::fromUtf16(SystemErrorText);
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
