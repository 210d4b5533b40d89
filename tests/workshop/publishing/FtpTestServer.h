// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// A real FTP server (pyftpdlib, tests/workshop/publishing/ftpserver.py) on a free loopback
// port, with one user and a fresh home folder; stopped when destroyed.
class FtpTestServer
{
public:
    struct Options
    {
        QString user = QStringLiteral("webmaster");
        QString password = QStringLiteral("s3cret-pass");
        QStringList greeting;   // lines of the log-in reply, when set
        bool tls = false;
        int port = 0;           // 0: a free one
        QString home;           // empty: a fresh folder
        bool noDelete = false;  // the user may not delete
    };

    explicit FtpTestServer(const Options &options);
    FtpTestServer() : FtpTestServer(Options{}) {}
    ~FtpTestServer();

    bool running() const { return m_port != 0; }
    int port() const { return m_port; }
    QString home() const { return m_home; }          // ends in '/'
    QString caFile() const { return m_folder + QStringLiteral("cert.pem"); }
    const Options &options() const { return m_options; }
    // Commands received so far, in order.
    QStringList commands() const;
    // Kills the server at once, as a crash or a dropped line would.
    void kill();

private:
    Options m_options;
    QString m_folder;
    QString m_home;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};

// A SOCKS5 proxy (microsocks) with a log-in, on a free loopback port.
class SocksTestProxy
{
public:
    SocksTestProxy(const QString &user, const QString &password);
    ~SocksTestProxy();
    int port() const { return m_port; }

private:
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};

// A real OpenSSH server (sshd) on a free loopback port with its own host key and settings
// in a fresh folder, letting the running user log in with a key that has a passphrase, or
// (Login::Password) with `password()` only: sshd then runs in a mount namespace of its own
// where a copy of the shadow file gives the user that password, so that the machine's
// accounts stay untouched (needs root and unshare).
// `skipReason()` says why it could not start (no sshd installed, ...).
class SshTestServer
{
public:
    enum class Login { Key, Password };
    explicit SshTestServer(Login login = Login::Key);
    ~SshTestServer();
    static QString password() { return QStringLiteral("sftp pass 7"); }

    bool running() const { return m_port != 0; }
    QString skipReason() const { return m_skipReason; }
    int port() const { return m_port; }
    QString user() const;
    QString keyFile() const { return m_folder + QStringLiteral("client_key"); }
    static QString keyPassphrase() { return QStringLiteral("key phrase 1"); }
    QString folder() const { return m_folder; }     // ends in '/'
    // The host key's fingerprint as ssh-keygen shows it ("SHA256:...").
    QString hostKeyFingerprint() const;
    // A line for known_hosts that names this server with another key.
    QString otherKnownHostsLine() const;

private:
    QString m_folder;
    QString m_skipReason;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};
