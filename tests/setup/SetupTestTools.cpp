// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/setup/SetupTestTools.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <archive.h>
#include <archive_entry.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace SetupTestTools {

void writeZip(const QString &path, const QList<Entry> &entries)
{
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_open_filename(a, QFile::encodeName(path).constData());
    for (const Entry &entry : entries) {
        archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, entry.name.toUtf8().constData());
        switch (entry.kind) {
        case Entry::File:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_size(e, entry.data.size());
            break;
        case Entry::Folder:
            archive_entry_set_filetype(e, AE_IFDIR);
            break;
        case Entry::Symlink:
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_set_symlink(e, entry.data.constData());
            break;
        }
        archive_entry_set_perm(e, mode_t(entry.kind == Entry::Folder ? 0755 : entry.mode));
        archive_write_header(a, e);
        if (entry.kind == Entry::File)
            archive_write_data(a, entry.data.constData(), size_t(entry.data.size()));
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
}

HttpServer::HttpServer(const QString &folder)
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return;
    const quint16 port = probe.serverPort();
    probe.close();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->start(u"/usr/bin/python3"_s, {u"-m"_s, u"http.server"_s, QString::number(port),
                                             u"--bind"_s, u"127.0.0.1"_s, u"--directory"_s, folder});
    if (!m_process->waitForStarted(5000))
        return;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(200)) {
            m_port = port;
            return;
        }
        QThread::msleep(50);
    }
}

HttpServer::~HttpServer()
{
    if (m_process) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000))
            m_process->kill();
        m_process->waitForFinished(1000);
    }
}

QString HttpServer::url(const QString &file) const
{
    return u"http://127.0.0.1:"_s + QString::number(m_port) + u'/' + file;
}

QString sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace SetupTestTools
