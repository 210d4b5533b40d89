// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/ftpsetup.h"

#include "platform/Asker.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"
#include "workshop/project/klPclasses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace FtpSetup {

IniFile jobFile(const TProject &project, const TProjectRoot &root)
{
    const TFTPInfo &f = root.FTP;
    IniFile ini;
    const QString app = u"APPLICATION"_s, main = u"MAIN"_s, proxy = u"PROXY"_s;
    ini.writeString(app, u"name"_s, u"Pagekiln"_s);
    ini.writeString(app, u"vendor"_s, u"Tarvo"_s);
    ini.writeInteger(app, u"major_ver"_s, 3);
    ini.writeInteger(app, u"minor_ver"_s, 5);
    ini.writeString(main, u"alias"_s, project.Alias + u" ("_s + root.Alias + u')');
    ini.writeString(main, u"URL"_s, f.Server);
    ini.writeString(main, u"login"_s, f.User);
    if (f.SavePass)
        ini.writeString(main, u"assword"_s, f.Password);
    ini.writeInteger(main, u"port"_s, f.Port);
    ini.writeString(main, u"directory"_s, f.Dir);
    ini.writeBool(main, u"binarymode"_s, f.Binary);
    ini.writeBool(main, u"savepass"_s, f.SavePass);
    ini.writeBool(proxy, u"useproxy"_s, f.UseProxy);
    ini.writeBool(proxy, u"usesocks"_s, f.UseProxyLogin);
    ini.writeBool(proxy, u"savepass"_s, f.SaveProxyPass);
    ini.writeInteger(proxy, u"type"_s, f.SocksType);
    ini.writeString(proxy, u"alias"_s, u"untitled"_s);
    ini.writeString(proxy, u"URL"_s, f.ProxyServer);
    ini.writeString(proxy, u"login"_s, f.ProxyUser);
    if (f.SaveProxyPass)
        ini.writeString(proxy, u"assword"_s, f.ProxyPass);
    ini.writeInteger(proxy, u"port"_s, f.SocksPort);
    return ini;
}

QString clientMissingText()
{
    return QCoreApplication::translate("FtpSetup", "The external FTP client (Tarvo Ferry FTP 1.1 or later) is not found.\n"
                                                   "Visit the developer's site to download Ferry FTP?");
}

Result<QString> writeJobFile(const TProject &project, const TProjectRoot &root)
{
    QTemporaryDir folder(QDir::tempPath() + u"/weboria-ftp-XXXXXX"_s);
    if (!folder.isValid())
        return Result<QString>::failure(Shell::systemErrorText(folder.path(), folder.errorString()));
    const QString path = folder.filePath(QString::fromUtf16(JobFileName));
    if (Status written = TextFile::writeBytes(path, jobFile(project, root).toText().toUtf8(), true); !written)
        return Result<QString>::failure(written.error());
    folder.setAutoRemove(false);
    return path;
}

void removeJobFile(const QString &path)
{
    QFile::remove(path);
    QDir().rmdir(QFileInfo(path).absolutePath());
}

bool connectWithClient(const TProject &project, const TProjectRoot &root,
                       const QString &clientPath, StartedFrom from, Asker &asker,
                       const std::function<void()> &openVendorSite)
{
    if (clientPath.isEmpty()) {
        if (asker.ask(AskIcon::Warning, clientMissingText(), AskButtons::YesNo)
                == AskAnswer::Yes
            && openVendorSite)
            openVendorSite();
        return false;
    }
    const Result<QString> job = writeJobFile(project, root);
    if (!job) {
        asker.error(job.error());
        return false;
    }
    QStringList arguments{*job};
    if (from == StartedFrom::ProjectTree)
        arguments << u"-run"_s;
    const QString error = Shell::startProgram(clientPath, arguments);
    if (!error.isEmpty()) {
        removeJobFile(*job);
        asker.error(error);
        return false;
    }
    // The client reads the file after it has started; it is removed once it had the time,
    // and at the latest when the program ends.
    const QString path = *job;
    auto *guard = new QTimer(QCoreApplication::instance());
    guard->setSingleShot(true);
    QObject::connect(guard, &QTimer::timeout, guard, [guard, path] {
        removeJobFile(path);
        guard->deleteLater();
    });
    QObject::connect(guard, &QObject::destroyed, [path] { removeJobFile(path); });
    guard->start(JobFileLifeMs);
    return true;
}

} // namespace FtpSetup
