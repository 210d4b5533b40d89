// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/publishing/FtpTestServer.h"

#include "tests/support/TestSupport.h"
#include "tests/support/WaitUntil.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

#include <optional>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QString scriptPath()
{
    // The script is found under the source folder named by WEBORIA_SOURCE_DIR.
    return qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/tests/workshop/publishing/ftpserver.py"_s;
}

void stop(QProcess &process)
{
    // A terminate comes first; only a process that has not ended within three seconds is killed.
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

bool accepts(int port)
{
    // True when a TCP connection to the loopback port succeeds within 200 ms.
    QTcpSocket socket;
    socket.connectToHost(u"127.0.0.1"_s, quint16(port));
    return socket.waitForConnected(200);
}

} // namespace

// The script gets the home folder, user, password and command log path as positional arguments.
// Without a port it picks its own. The first line it prints is read as the port, and the
// constructor waits up to 15 s for that line. If the process does not start or no line comes,
// m_port stays 0 (an empty line reads as 0), so running() reports false.
FtpTestServer::FtpTestServer(const Options &options) : m_options(options)
{
    m_folder = TestSupport::freshDir(u"ftp"_s);
    m_home = options.home.isEmpty() ? m_folder + u"home/"_s : options.home;
    QStringList args{scriptPath(), m_home, options.user, options.password, m_folder + u"commands.log"_s};
    if (options.port != 0)
        args << u"--port"_s << QString::number(options.port);
    if (options.noDelete)
        args << u"--no-delete"_s;
    QDir().mkpath(m_home);
    if (!options.greeting.isEmpty()) {
        // The greeting lines reach the script as a file, joined with '\n'.
        TestSupport::writeAll(m_folder + u"greeting.txt"_s, options.greeting.join(u'\n').toUtf8());
        args << u"--greeting"_s << m_folder + u"greeting.txt"_s;
    }
    if (options.tls)
        args << u"--tls"_s << m_folder;
    m_process = std::make_unique<QProcess>();
    // Standard error goes straight to the test's own output, while standard output stays readable
    // for the port line.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(u"/usr/bin/python3"_s, args);
    if (!m_process->waitForStarted(5000))
        return;
    TestSupport::waitUntil([&] { return m_process->canReadLine(); }, 15s);
    m_port = m_process->readLine().trimmed().toInt();
}

FtpTestServer::~FtpTestServer()
{
    if (m_process)
        stop(*m_process);
}

// Unlike stop(), no terminate comes first, so the server gets no chance to close its connections.
// Waiting for the end lets a restart on the same port follow.
void FtpTestServer::kill()
{
    if (!m_process)
        return;
    m_process->kill();
    m_process->waitForFinished(3000);
}

QStringList FtpTestServer::commands() const
{
    // The log file is read afresh on each call, with empty lines left out, so this returns
    // whatever the script has written so far.
    return QString::fromUtf8(TestSupport::readAll(m_folder + u"commands.log"_s)).split(u'\n', Qt::SkipEmptyParts);
}

// A free port is found by letting a throwaway server listen and then close. microsocks is then
// started on that port with the user and password, and its standard output is thrown away. m_port
// is set only once the proxy accepts a connection within five seconds, so port() stays 0 on
// failure.
SocksTestProxy::SocksTestProxy(const QString &user, const QString &password)
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const int port = probe.serverPort();
    probe.close();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->start(u"microsocks"_s, {u"-i"_s, u"127.0.0.1"_s, u"-p"_s, QString::number(port),
                                       u"-u"_s, user, u"-P"_s, password});
    if (!m_process->waitForStarted(5000))
        return;
    if (TestSupport::waitUntil([&] { return accepts(port); }, 5s))
        m_port = port;
}

SocksTestProxy::~SocksTestProxy()
{
    if (m_process)
        stop(*m_process);
}

namespace {

const QString Sshd = u"/usr/sbin/sshd"_s;

int freePort()
{
    // The probe closes when it goes out of scope, so the returned port is no longer held by this
    // process.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Runs a helper program to its end; its standard output, or nothing when it failed.
std::optional<QByteArray> runTool(const QString &program, const QStringList &args)
{
    // Output comes back only from a run that ends within 30 seconds with exit code 0. Standard
    // error is not part of the result.
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

} // namespace

namespace {

// The shadow file with the user's password hash replaced; empty when it cannot be made.
QByteArray shadowWithPassword(const QString &user, const QString &password)
{
    // Python's crypt module makes a SHA-512 hash with a fresh salt; -W ignore keeps warnings off
    // standard error.
    const std::optional<QByteArray> hash = runTool(u"/usr/bin/python3"_s, {
        u"-W"_s, u"ignore"_s, u"-c"_s,
        u"import crypt, sys; print(crypt.crypt(sys.argv[1], crypt.mksalt(crypt.METHOD_SHA512)))"_s, password});
    QFile shadow(u"/etc/shadow"_s);
    if (!hash || !shadow.open(QIODevice::ReadOnly))
        return {};
    QByteArray out;
    bool found = false;
    // Each line is split on ':', and for the user's line with more than two fields, field 1 is
    // replaced by the hash. Empty lines are dropped, and every kept line gets its '\n' back. The
    // result is empty if the hash failed, the file could not be read, or the user has no line.
    for (const QByteArray &line : shadow.readAll().split('\n')) {
        QList<QByteArray> fields = line.split(':');
        if (fields.size() > 2 && fields[0] == user.toUtf8()) {
            fields[1] = hash->trimmed();
            found = true;
        }
        if (!line.isEmpty())
            out += fields.join(':') + '\n';
    }
    return found ? out : QByteArray();
}

} // namespace

// Both keys are ed25519: the host key has no passphrase and the client key uses keyPassphrase().
// The client's public key is copied in as authorized_keys. Each early return sets m_skipReason and
// leaves m_port at 0, so running() is false.
SshTestServer::SshTestServer(Login login)
{
    if (login == Login::Password
        && (::geteuid() != 0 || QStandardPaths::findExecutable(u"unshare"_s).isEmpty())) {
        m_skipReason = u"a password log-in to sshd needs root and unshare (util-linux)"_s;
        return;
    }
    if (!QFileInfo(Sshd).isExecutable() || QStandardPaths::findExecutable(u"ssh-keygen"_s).isEmpty()) {
        m_skipReason = u"OpenSSH's server is not installed (/usr/sbin/sshd, package openssh-server)"_s;
        return;
    }
    m_folder = TestSupport::freshDir(u"sshd"_s);
    // The folder is limited to its owner.
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!runTool(u"ssh-keygen"_s, {u"-q"_s, u"-t"_s, u"ed25519"_s, u"-N"_s, QString(), u"-f"_s, m_folder + u"host_key"_s})
        || !runTool(u"ssh-keygen"_s, {u"-q"_s, u"-t"_s, u"ed25519"_s, u"-N"_s, keyPassphrase(), u"-f"_s, keyFile()})) {
        m_skipReason = u"ssh-keygen could not make the keys"_s;
        return;
    }
    QFile::copy(keyFile() + u".pub"_s, m_folder + u"authorized_keys"_s);
    // As root, sshd wants its privilege separation folder.
    if (::geteuid() == 0)
        QDir().mkpath(u"/run/sshd"_s);
    const int port = freePort();
    const bool byPassword = login == Login::Password;
    // %1 is the port and %2 the folder, which ends in '/', so "%2host_key" is a path inside it.
    // For Login::Password the last three choices turn on password log-in and root log-in by
    // password and turn off public keys. Otherwise the three are reversed.
    const QString config = u"Port %1\nListenAddress 127.0.0.1\nHostKey %2host_key\nPidFile %2sshd.pid\n"
                           "AuthorizedKeysFile %2authorized_keys\nPasswordAuthentication %3\n"
                           "KbdInteractiveAuthentication no\nPubkeyAuthentication %4\nUsePAM no\n"
                           "PermitRootLogin %5\nStrictModes no\nSubsystem sftp internal-sftp\n"
                           "LogLevel ERROR\n"_s.arg(port).arg(m_folder)
                               .arg(byPassword ? u"yes"_s : u"no"_s, byPassword ? u"no"_s : u"yes"_s,
                                    byPassword ? u"yes"_s : u"prohibit-password"_s);
    TestSupport::writeAll(m_folder + u"sshd_config"_s, config.toUtf8());
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -D keeps sshd in the foreground as the child QProcess watches, -e sends its log to standard
    // error, and -f names the config.
    const QStringList sshdArgs{u"-D"_s, u"-e"_s, u"-f"_s, m_folder + u"sshd_config"_s};
    if (byPassword) {
        const QByteArray shadow = shadowWithPassword(user(), password());
        if (shadow.isEmpty()) {
            m_skipReason = u"the test password could not be given to %1"_s.arg(user());
            return;
        }
        TestSupport::writeAll(m_folder + u"shadow"_s, shadow);
        QFile::setPermissions(m_folder + u"shadow"_s, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The copy covers /etc/shadow for sshd alone.
        m_process->start(u"unshare"_s, QStringList{u"--mount"_s, u"sh"_s, u"-c"_s,
                                                    u"mount --bind \"$0\" /etc/shadow && exec \"$@\""_s,
                                                    m_folder + u"shadow"_s, Sshd} + sshdArgs);
    } else {
        m_process->start(Sshd, sshdArgs);
    }
    if (!m_process->waitForStarted(5000)) {
        m_skipReason = u"sshd did not start"_s;
        return;
    }
    // The wait also ends when sshd exits, so a failed start is not waited out. accepts() is asked
    // again afterwards to tell listening apart from having ended.
    const auto listensOrEnded = [&] { return accepts(port) || m_process->state() != QProcess::Running; };
    if (TestSupport::waitUntil(listensOrEnded, 10s) && accepts(port))
        m_port = port;
    else
        m_skipReason = u"sshd did not listen on port %1 (see its messages above)"_s.arg(port);
}

SshTestServer::~SshTestServer()
{
    if (m_process)
        stop(*m_process);
}

QString SshTestServer::user() const
{
    // The name printed by id -un, or empty when the tool fails.
    return QString::fromLocal8Bit(runTool(u"id"_s, {u"-un"_s}).value_or(QByteArray())).trimmed();
}

QString SshTestServer::hostKeyFingerprint() const
{
    // ssh-keygen -l prints the bit count, the fingerprint and the comment, separated by spaces,
    // and the second field is taken.
    const QByteArray shown = runTool(u"ssh-keygen"_s, {u"-l"_s, u"-f"_s, m_folder + u"host_key.pub"_s}).value_or(QByteArray());
    return QString::fromLatin1(shown).section(u' ', 1, 1);
}

QString SshTestServer::otherKnownHostsLine() const
{
    const QString other = m_folder + u"other_key"_s;
    (void)runTool(u"ssh-keygen"_s, {u"-q"_s, u"-t"_s, u"ed25519"_s, u"-N"_s, QString(), u"-f"_s, other});
    const QString key = QString::fromLatin1(TestSupport::readAll(other + u".pub"_s)).section(u' ', 0, 1);
    // The first two fields of the .pub line are the key type and the key. known_hosts names a
    // non-standard port with the bracketed host form.
    return u"[127.0.0.1]:%1 %2\n"_s.arg(m_port).arg(key);
}
