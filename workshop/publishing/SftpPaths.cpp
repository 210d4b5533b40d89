// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/SftpPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace SftpPaths {

QString rootPath(const QString &dir)
{
    QString path = dir.startsWith(u'/') ? dir : (dir.isEmpty() ? u"/~"_s : u"/~/"_s + dir);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path == u"/"_s ? QString() : path;
}

QByteArray encoded(const QString &path)
{
    QByteArray out;
    const QStringList parts = path.split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += '/';
        out += parts[i] == u"~"_s ? QByteArray("~") : QUrl::toPercentEncoding(parts[i]);
    }
    return out;
}

QString quoted(const QString &path)
{
    QString escaped = path;
    escaped.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s);
    return u'"' + escaped + u'"';
}

QString fingerprint(const QByteArray &rawKey)
{
    QByteArray digest = QCryptographicHash::hash(rawKey, QCryptographicHash::Sha256).toBase64();
    while (digest.endsWith('='))
        digest.chop(1);
    return u"SHA256:"_s + QString::fromLatin1(digest);
}

bool isSftp(const QString &server)
{
    return server.trimmed().startsWith(u"sftp://"_s, Qt::CaseInsensitive);
}

QString hostName(const QString &server)
{
    const QString host = server.trimmed();
    return isSftp(host) ? host.mid(7).trimmed() : host;
}

QString defaultKeyFile()
{
    for (const QString &name : {u"id_ed25519"_s, u"id_ecdsa"_s, u"id_rsa"_s}) {
        const QString path = QDir::homePath() + u"/.ssh/"_s + name;
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

bool keyHasPassphrase(const QString &keyFile)
{
    QFile file(keyFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() > (1 << 20))
        return false;
    const QByteArray text = file.readAll();
    if (text.contains("ENCRYPTED"))
        return true;
    const QByteArray begin = "-----BEGIN OPENSSH PRIVATE KEY-----";
    const qsizetype start = text.indexOf(begin);
    const qsizetype end = text.indexOf("-----END", start + 1);
    if (start < 0 || end < 0)
        return false;
    // "openssh-key-v1\0", then the cipher's name as a 32-bit length and its bytes.
    const QByteArray key = QByteArray::fromBase64(text.mid(start + begin.size(), end - start - begin.size()));
    const QByteArray magic("openssh-key-v1\0", 15);
    if (!key.startsWith(magic) || key.size() < magic.size() + 4)
        return false;
    const quint32 length = qFromBigEndian<quint32>(key.constData() + magic.size());
    return key.mid(magic.size() + 4, qsizetype(length)) != "none";
}

QString knownHostsFile()
{
    return QDir::homePath() + u"/.ssh/known_hosts"_s;
}

QString knownHostsEntry(const QString &host, int port, const QByteArray &rawKey)
{
    // The wire form starts with the type name as a 32-bit length and its bytes.
    QString type;
    if (rawKey.size() >= 4) {
        const quint32 length = qFromBigEndian<quint32>(rawKey.constData());
        if (length > 0 && length < 64 && qsizetype(length) + 4 <= rawKey.size())
            type = QString::fromLatin1(rawKey.mid(4, length));
    }
    const QString name = port == 22 ? host : u"[%1]:%2"_s.arg(host).arg(port);
    return name + u' ' + type + u' ' + QString::fromLatin1(rawKey.toBase64());
}

Status addKnownHost(const QString &entry)
{
    const QString path = knownHostsFile();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QFile file(path);
    const bool fresh = !file.exists();
    if (!file.open(QIODevice::Append))
        return Status::failure(u"%1: %2"_s.arg(path, file.errorString()));
    if (fresh)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray line = entry.toLatin1() + '\n';
    if (file.write(line) != line.size())
        return Status::failure(u"%1: %2"_s.arg(path, file.errorString()));
    return {};
}

} // namespace SftpPaths
