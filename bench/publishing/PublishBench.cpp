// SPDX-License-Identifier: GPL-3.0-or-later
// Upload speed of the FTP engine against curl, to the same local FTP server in the same run:
// 1000 files of 4 KB on one connection, and one file of 200 MB. Each side runs three times;
// the best time counts. Options: --small N, --big MB, --runs N.
#include "workshop/publishing/FtpWorker.h"
#include "workshop/publishing/ftpwork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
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
    const FtpRootResult result = runner.run(job);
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int small = 1000, bigMb = 200, runs = 3;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--small")
            small = args[i + 1].toInt();
        else if (args[i] == u"--big")
            bigMb = args[i + 1].toInt();
        else if (args[i] == u"--runs")
            runs = std::max(1, args[i + 1].toInt());
    }
    QTemporaryDir temp;
    const QString folder = temp.path() + u'/';
    Server server(folder);
    if (server.port == 0) {
        std::fprintf(stderr, "the FTP server did not start\n");
        return 1;
    }
    const QString source = folder + u"source/"_s;
    QDir().mkpath(source);
    QStringList smallFiles;
    for (int i = 0; i < small; ++i) {
        smallFiles << source + u"page%1.html"_s.arg(i, 4, 10, QChar(u'0'));
        writeFile(smallFiles.last(), 4096);
    }
    const QString big = source + u"big.bin"_s;
    writeFile(big, qint64(bigMb) << 20);

    initFtpLibrary();
    compare(qPrintable(u"%1 files of 4 KB"_s.arg(small)), server, folder + u"home/"_s, smallFiles,
            qint64(small) * 4096, runs);
    compare(qPrintable(u"one file of %1 MB"_s.arg(bigMb)), server, folder + u"home/"_s, {big},
            qint64(bigMb) << 20, runs);
    return 0;
}
