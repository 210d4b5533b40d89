// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Appends '/' only when missing, so callers can add a file name directly; "/" stays "/".
QString withSlash(QString dir)
{
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}
} // namespace

QString ProgramDir()
{
    // A non-empty override wins and is made absolute against the working folder; an empty variable
    // counts as unset.
    const QString overridden = qEnvironmentVariable("WEBORIA_PROGRAM_DIR");
    if (!overridden.isEmpty())
        return withSlash(QDir(overridden).absolutePath());
    // Before a QCoreApplication exists, the link /proc/self/exe (the running binary) is resolved
    // and its folder taken.
    if (QCoreApplication::instance())
        return withSlash(QCoreApplication::applicationDirPath());
    return withSlash(QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath());
}

QString ProgramDirFile(const QString &relative) { return ProgramDir() + relative; }

QString UserConfigDir()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An empty XDG_CONFIG_HOME falls back to ~/.config, as the XDG base directory rules say.
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    const QString dir = withSlash(base) + QStringLiteral("weboria/");
    QDir().mkpath(dir);
    return dir;
}

QString UserStateDir()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/state");
    const QString dir = withSlash(base) + QStringLiteral("weboria/");
    QDir().mkpath(dir);
    // Permissions are set on every call, not only when the folder is created, so a folder that
    // already existed with wider access is narrowed to owner-only.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}
