// SPDX-License-Identifier: GPL-3.0-or-later
// Upload speed against the tools a user would pick instead, to the same local FTP server in
// the same run: `klc publish` against `lftp -e "mirror -R --parallel=4"` for 1000 files of
// 4 KB and for a real site (--site DIR, default /tmp/publish-site when it exists), and
// `klc publish` against `curl -T` for one file of 50 MB. Each side runs five times,
// alternating, into fresh remote folders; the median counts, the fastest and slowest show
// the spread. The server is one process that both sides share: its CPU time and the FTP
// commands each side sent per file are printed beside the times.
// Options: --small N, --big MB, --runs N, --site DIR.
#include "workshop/project/klPclasses.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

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
        this->folder = folder;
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

    // The server's CPU time so far, in seconds (user and system).
    double cpuSeconds() const
    {
        QFile stat(u"/proc/%1/stat"_s.arg(process.processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray line = stat.readAll();
        // The fields after the command name, which ends with the last ')'.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
    }

    QString folder;
    // The commands received so far (the log holds one a line).
    qint64 commandCount() const
    {
        QFile log(folder + u"commands.log"_s);
        if (!log.open(QIODevice::ReadOnly))
            return 0;
        return log.readAll().count('\n');
    }
};

// What one run of one side cost: its time, the server's CPU time and the commands it sent.
struct Sample
{
    double seconds = 0;
    double serverCpu = 0;
    qint64 commands = 0;
};

// Runs `side` while watching what it costs the server.
template<typename Side>
Sample measured(const Server &server, Side side)
{
    const double cpu = server.cpuSeconds();
    const qint64 commands = server.commandCount();
    Sample sample;
    sample.seconds = side();
    sample.serverCpu = server.cpuSeconds() - cpu;
    sample.commands = server.commandCount() - commands;
    return sample;
}

// The runs of one side: median, fastest and slowest time, median server CPU, commands.
struct Summary
{
    QList<Sample> runs;

    double median(double Sample::*field) const
    {
        QList<double> values;
        for (const Sample &s : runs)
            values << s.*field;
        std::sort(values.begin(), values.end());
        const qsizetype n = values.size();
        return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    double fastest() const
    {
        double best = 1e9;
        for (const Sample &s : runs)
            best = std::min(best, s.seconds);
        return best;
    }
    double slowest() const
    {
        double worst = 0;
        for (const Sample &s : runs)
            worst = std::max(worst, s.seconds);
        return worst;
    }
    QString text(const char *name, int files) const
    {
        return u"%1 %2 s [%3-%4] server CPU %5 s, %6 commands a file"_s.arg(QString::fromLatin1(name))
            .arg(median(&Sample::seconds), 0, 'f', 3).arg(fastest(), 0, 'f', 3).arg(slowest(), 0, 'f', 3)
            .arg(median(&Sample::serverCpu), 0, 'f', 3)
            .arg(double(runs.value(0).commands) / std::max(1, files), 0, 'f', 2);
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

double curlSeconds(const Server &server, const QString &file, const QString &remoteDir)
{
    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    curl.start(u"curl"_s, {u"-sS"_s, u"--user"_s, User + u':' + Password, u"-T"_s, file,
                           u"ftp://127.0.0.1:%1/%2/"_s.arg(server.port).arg(remoteDir)});
    curl.waitForFinished(-1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (curl.exitCode() != 0)
        std::fprintf(stderr, "curl failed: %s\n", curl.readAllStandardError().constData());
    return seconds;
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

// klc publish (4 connections, the default) against the peer, alternating, each run into
// fresh remote folders.
template<typename Peer>
void compare(const char *what, const char *peerName, const Server &server, const QString &folder,
             const QString &site, int files, qint64 bytes, int runs, Peer peer)
{
    Summary klc, other;
    const QString home = folder + u"home/"_s;
    for (int run = 0; run < runs; ++run) {
        const QString a = u"klc-%1-%2"_s.arg(QDir(site).dirName()).arg(run);
        const QString b = u"peer-%1-%2"_s.arg(QDir(site).dirName()).arg(run);
        QDir().mkpath(home + a);
        QDir().mkpath(home + b);
        klc.runs << measured(server, [&] { return klcSeconds(server, folder, site, a, 4); });
        other.runs << measured(server, [&] { return peer(b); });
        for (const QString &remote : {a, b})
            QDir(home + remote).removeRecursively();
    }
    const double mb = double(bytes) / (1 << 20);
    const double ours = klc.median(&Sample::seconds), theirs = other.median(&Sample::seconds);
    std::printf("%s (%.1f MB), %d runs each:\n  %s\n  %s\n  klc/%s %.3f (time), %.3f (server CPU)\n", what, mb, runs,
                qPrintable(klc.text("klc publish", files)), qPrintable(other.text(peerName, files)), peerName,
                ours / theirs, klc.median(&Sample::serverCpu) / std::max(1e-9, other.median(&Sample::serverCpu)));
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
    int small = 1000, bigMb = 50, runs = 5;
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

    const auto lftp = [&server](const QString &from) {
        return [&server, from](const QString &remoteDir) { return lftpSeconds(server, from, remoteDir); };
    };
    compare(qPrintable(u"%1 files of 4 KB"_s.arg(small)), "lftp mirror -R --parallel=4", server, folder, source,
            small, qint64(small) * 4096, runs, lftp(source));
    if (QFileInfo(site).isDir()) {
        int files = 0;
        const qint64 bytes = folderBytes(site, &files);
        compare(qPrintable(u"site, %1 files"_s.arg(files)), "lftp mirror -R --parallel=4", server, folder, site,
                files, bytes, runs, lftp(site));
    } else {
        std::printf("no site at %s: copy one with real-site or name it with --site\n", qPrintable(site));
    }
    compare(qPrintable(u"one file of %1 MB"_s.arg(bigMb)), "curl -T", server, folder, folder + u"big"_s, 1,
            qint64(bigMb) << 20, runs, [&server, big](const QString &remoteDir) { return curlSeconds(server, big, remoteDir); });
    return 0;
}
