// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/publishing/FtpTestServer.h"

#include "tests/support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

QString scriptPath()
{
    return qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/tests/workshop/publishing/ftpserver.py"_s;
}

void stop(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

bool accepts(int port)
{
    QTcpSocket socket;
    socket.connectToHost(u"127.0.0.1"_s, quint16(port));
    return socket.waitForConnected(200);
}

} // namespace

FtpTestServer::FtpTestServer(const Options &options) : m_options(options)
{
    m_folder = TestSupport::freshDir(u"ftp"_s);
    m_home = m_folder + u"home/"_s;
    QStringList args{scriptPath(), m_home, options.user, options.password, m_folder + u"commands.log"_s};
    QDir().mkpath(m_home);
    if (!options.greeting.isEmpty()) {
        TestSupport::writeAll(m_folder + u"greeting.txt"_s, options.greeting.join(u'\n').toUtf8());
        args << u"--greeting"_s << m_folder + u"greeting.txt"_s;
    }
    if (options.tls)
        args << u"--tls"_s << m_folder;
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(u"/usr/bin/python3"_s, args);
    if (!m_process->waitForStarted(5000))
        return;
    const QDeadlineTimer deadline(15000);
    while (!m_process->canReadLine() && !deadline.hasExpired())
        m_process->waitForReadyRead(200);
    m_port = m_process->readLine().trimmed().toInt();
}

FtpTestServer::~FtpTestServer()
{
    if (m_process)
        stop(*m_process);
}

QStringList FtpTestServer::commands() const
{
    return QString::fromUtf8(TestSupport::readAll(m_folder + u"commands.log"_s)).split(u'\n', Qt::SkipEmptyParts);
}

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
    const QDeadlineTimer deadline(5000);
    while (!accepts(port) && !deadline.hasExpired())
        QThread::msleep(50);
    if (accepts(port))
        m_port = port;
}

SocksTestProxy::~SocksTestProxy()
{
    if (m_process)
        stop(*m_process);
}
