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
