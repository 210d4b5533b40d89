// SPDX-License-Identifier: GPL-3.0-or-later
// Upload speed against the tools a user would pick instead, to the same local FTP server in
// the same run: `klc publish` against `lftp -e "mirror -R --parallel=4"` for 1000 files of
// 4 KB and for a real site (--site DIR, default /tmp/publish-site when it exists), and the
// engine against curl for one file of 200 MB. Each side runs three times, alternating, into
// fresh remote folders; the best time counts.
// Options: --small N, --big MB, --runs N, --site DIR.
#include "workshop/project/klPclasses.h"
#include "workshop/publishing/FtpWorker.h"
#include "workshop/publishing/ftpwork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QString User = u"bench"_s;
const QString Password = u"bench-pass"_s;

struct Server
{
    QProcess process;
    int port = 0;

    explicit Server(const QString &folder)
    {
        QDir().mkpath(folder + u"home"_s);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(u"/usr/bin/python3"_s, {QStringLiteral(WEBORIA_FTP_SERVER_SCRIPT), folder + u"home"_s,
                                             User, Password, folder + u"commands.log"_s});
        const QDeadlineTimer deadline(15000);
        while (!process.canReadLine() && !deadline.hasExpired())
            process.waitForReadyRead(200);
        port = process.readLine().trimmed().toInt();
    }
    ~Server()
    {
        process.terminate();
        process.waitForFinished(3000);
    }
};

void writeFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QByteArray block(1 << 20, 0);
    for (qint64 i = 0; i < block.size(); ++i)
        block[i] = char('a' + i % 26);
    for (qint64 left = size; left > 0; left -= block.size())
        file.write(block.constData(), std::min<qint64>(left, block.size()));
}

double engineSeconds(const Server &server, const QStringList &files, const QString &remoteDir)
{
    FtpRootJob job;
    job.rootAlias = u"bench"_s;
    job.account.Server = u"127.0.0.1"_s;
    job.account.Port = server.port;
    job.account.User = User;
    job.account.Password = Password;
    job.account.Dir = remoteDir;
    job.options.bufferSize = 32768;
    for (const QString &path : files)
        job.items.append({path, QFileInfo(path).fileName(), {}, {}, {}, 17, -1});
    EventLoopRunner runner;
    QElapsedTimer timer;
    timer.start();
    const FtpRootResult result = runner.run(job, {});
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!result.ok)
        std::fprintf(stderr, "engine failed: %s\n", qPrintable(result.error));
    return seconds;
}

double curlSeconds(const Server &server, const QStringList &files, const QString &remoteDir)
{
    // One invocation, every file on one connection.
    const QString list = files.size() == 1 ? files.first() : u'{' + files.join(u',') + u'}';
    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    curl.start(u"curl"_s, {u"-sS"_s, u"--user"_s, User + u':' + Password, u"-T"_s, list,
                           u"ftp://127.0.0.1:%1/%2/"_s.arg(server.port).arg(remoteDir)});
    curl.waitForFinished(-1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (curl.exitCode() != 0)
        std::fprintf(stderr, "curl failed: %s\n", curl.readAllStandardError().constData());
    return seconds;
}

void compare(const char *what, const Server &server, const QString &home, const QStringList &files,
             qint64 bytes, int runs)
{
    double engine = 1e9, curl = 1e9;
    for (int run = 0; run < runs; ++run) {
        // Alternate, in fresh folders, so that neither side gains from the other's warm-up.
        const QString a = u"engine%1"_s.arg(run), b = u"curl%1"_s.arg(run);
        QDir().mkpath(home + a);
        QDir().mkpath(home + b);
        engine = std::min(engine, engineSeconds(server, files, a));
        curl = std::min(curl, curlSeconds(server, files, b));
        QDir(home + a).removeRecursively();
        QDir(home + b).removeRecursively();
    }
    const double mb = double(bytes) / (1 << 20);
    std::printf("%-22s engine %8.3f s (%7.1f MB/s)   curl %8.3f s (%7.1f MB/s)   engine/curl %.3f\n",
                what, engine, mb / engine, curl, mb / curl, engine / curl);
    std::fflush(stdout);
}


// A project whose one root is `siteFolder`, sending to `remoteDir` on the server; every file
// of up to two folder levels is a file of the root, changed and never sent.
QString writeProject(const QString &projectFolder, const QString &siteFolder, const Server &server,
                     const QString &remoteDir)
{
    QDir().mkpath(projectFolder);
    TProject project(u"bench"_s, false, QString(), projectFolder + u"bench.klp"_s, QString());
    project.SetRootDir(QFileInfo(siteFolder).absolutePath());
    auto root = std::make_unique<TProjectRoot>();
    root->Alias = u"site"_s;
    root->RootDir = QFileInfo(siteFolder).fileName();
    root->FTP.Server = u"127.0.0.1"_s;
    root->FTP.Port = server.port;
    root->FTP.User = User;
    root->FTP.Dir = remoteDir;
    TProjectRoot *r = root.get();
    (void)project.AddRoot(std::move(root), true);
    const QDir top(siteFolder);
    for (QDirIterator it(siteFolder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QStringList parts = top.relativeFilePath(path).split(u'/');
        if (parts.size() > 3)
            continue;
        auto unit = std::make_unique<TUnit>();
        unit->Name = parts.last();
        unit->Dir = parts.size() > 1 ? parts[0] : QString();
        unit->SubDir = parts.size() > 2 ? parts[1] : QString();
        unit->Path = path;
        unit->Sent = 0;
        (void)project.AddUnit(std::move(unit), r);
    }
    project.LastFTP = 0;
    if (Status saved = project.SaveToFile(); !saved)
        std::fprintf(stderr, "project not saved: %s\n", qPrintable(saved.error()));
    return project.FileName;
}

double timed(const QString &program, const QStringList &args, const QProcessEnvironment &env = {})
{
    QProcess process;
    if (!env.isEmpty())
        process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, args);
    process.waitForFinished(-1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (process.exitCode() != 0)
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
    return seconds;
}

double klcSeconds(const Server &server, const QString &folder, const QString &site, const QString &remoteDir,
                  int connections)
{
    const QString project = writeProject(folder + u"project-"_s + remoteDir + u'/', site, server, remoteDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"BENCH_PASS"_s, Password);
    return timed(QStringLiteral(WEBORIA_KLC_PROGRAM),
                 {u"publish"_s, project, u"--password-from-env"_s, u"BENCH_PASS"_s, u"--connections"_s,
                  QString::number(connections)}, env);
}

double lftpSeconds(const Server &server, const QString &site, const QString &remoteDir)
{
    return timed(u"lftp"_s, {u"-u"_s, User + u',' + Password, u"-e"_s,
                             u"set ftp:ssl-allow no; mirror -R --no-symlinks --parallel=4 %1 %2; quit"_s.arg(site, remoteDir),
                             u"ftp://127.0.0.1:%1"_s.arg(server.port)});
}

// klc with the default 4 connections (lftp's --parallel=4) and with 8, lftp beside them.
void compareWithLftp(const char *what, const Server &server, const QString &folder, const QString &site,
                     qint64 bytes, int runs)
{
    double klc = 1e9, klc8 = 1e9, lftp = 1e9;
    const QString home = folder + u"home/"_s;
    for (int run = 0; run < runs; ++run) {
        const QString a = u"klc%1"_s.arg(run), a8 = u"klc8-%1"_s.arg(run), b = u"lftp%1"_s.arg(run);
        QDir().mkpath(home + a);
        QDir().mkpath(home + a8);
        klc = std::min(klc, klcSeconds(server, folder, site, a, 4));
        lftp = std::min(lftp, lftpSeconds(server, site, b));
        klc8 = std::min(klc8, klcSeconds(server, folder, site, a8, 8));
        for (const QString &remote : {a, a8, b})
            QDir(home + remote).removeRecursively();
    }
    const double mb = double(bytes) / (1 << 20);
    std::printf("%-28s klc publish %8.3f s (%6.1f MB/s)   lftp mirror -R --parallel=4 %8.3f s (%6.1f MB/s)   klc/lftp %.3f"
                "   (8 connections: %.3f s, %.3f)\n",
                what, klc, mb / klc, lftp, mb / lftp, klc / lftp, klc8, klc8 / lftp);
    std::fflush(stdout);
}

qint64 folderBytes(const QString &folder, int *files)
{
    qint64 bytes = 0;
    *files = 0;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        bytes += QFileInfo(it.next()).size();
        ++*files;
    }
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int small = 1000, bigMb = 200, runs = 3;
    QString site = u"/tmp/publish-site"_s;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--small")
            small = args[i + 1].toInt();
        else if (args[i] == u"--big")
            bigMb = args[i + 1].toInt();
        else if (args[i] == u"--runs")
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == u"--site")
            site = args[i + 1];
    }
    QTemporaryDir temp;
    const QString folder = temp.path() + u'/';
    Server server(folder);
    if (server.port == 0) {
        std::fprintf(stderr, "the FTP server did not start\n");
        return 1;
    }
    const QString source = folder + u"small/"_s;
    QDir().mkpath(source);
    for (int i = 0; i < small; ++i)
        writeFile(source + u"page%1.html"_s.arg(i, 4, 10, QChar(u'0')), 4096);
    const QString big = folder + u"big/big.bin"_s;
    QDir().mkpath(folder + u"big"_s);
    writeFile(big, qint64(bigMb) << 20);

    initFtpLibrary();
    compareWithLftp(qPrintable(u"%1 files of 4 KB"_s.arg(small)), server, folder, source,
                    qint64(small) * 4096, runs);
    if (QFileInfo(site).isDir()) {
        int files = 0;
        const qint64 bytes = folderBytes(site, &files);
        compareWithLftp(qPrintable(u"site, %1 files"_s.arg(files)), server, folder, site, bytes, runs);
    } else {
        std::printf("no site at %s: copy one with real-site or name it with --site\n", qPrintable(site));
    }
    compare(qPrintable(u"one file of %1 MB"_s.arg(bigMb)), server, folder + u"home/"_s, {big},
            qint64(bigMb) << 20, runs);
    return 0;
}
