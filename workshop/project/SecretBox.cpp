// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/project/SecretBox.h"

#include "platform/ProgramDir.h"
#include "platform/TextFile.h"

#include <QByteArray>
#include <QFileInfo>

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace {

const QString &marker()
{
    static const QString text = QString::fromUtf16(SecretBox::Marker);
    return text;
}

// The key is read once per key file and kept; it never leaves this file.
Result<QByteArray> userKey()
{
    static QByteArray cached;
    static QString cachedPath;
    const QString path = SecretBox::keyFile();
    if (!cached.isEmpty() && cachedPath == path)
        return cached;
    if (sodium_init() < 0)
        return Result<QByteArray>::failure(u"The encryption library could not start."_s);
    cachedPath = path;
    if (QFileInfo::exists(path)) {
        Result<QByteArray> bytes = TextFile::readBytes(path);
        if (!bytes)
            return bytes;
        if (bytes->size() != crypto_secretbox_KEYBYTES)
            return Result<QByteArray>::failure(u"The password key file \""_s + path +
                                               u"\" is damaged."_s);
        cached = bytes.value();
        return cached;
    }
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(key.data(), size_t(key.size()));
    if (Status written = TextFile::writeBytes(path, key, true); !written)
        return Result<QByteArray>::failure(u"The password key file \""_s + path +
                                           u"\" cannot be written: "_s + written.error());
    cached = key;
    return cached;
}

} // namespace

namespace SecretBox {

QString keyFile() { return UserConfigDir() + u"secret.key"_s; }

bool isSealed(const QString &stored) { return stored.startsWith(marker()); }

Result<QString> seal(const QString &plain)
{
    if (plain.isEmpty())
        return QString();
    Result<QByteArray> key = userKey();
    if (!key)
        return key.status();
    const QByteArray message = plain.toUtf8();
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(),
                      '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(message.constData()),
                          size_t(message.size()), nonce,
                          reinterpret_cast<const unsigned char *>(key->constData()));
    return marker() + QString::fromLatin1(sealed.toBase64());
}

Result<QString> open(const QString &stored)
{
    if (!isSealed(stored))
        return stored;
    const QByteArray sealed = QByteArray::fromBase64(stored.mid(marker().size()).toLatin1());
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (sealed.size() < overhead)
        return Result<QString>::failure(u"A saved password is damaged."_s);
    Result<QByteArray> key = userKey();
    if (!key)
        return key.status();
    QByteArray message(sealed.size() - overhead, '\0');
    const auto *nonce = reinterpret_cast<const unsigned char *>(sealed.constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(message.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   size_t(sealed.size() - crypto_secretbox_NONCEBYTES), nonce,
                                   reinterpret_cast<const unsigned char *>(key->constData()))
        != 0)
        return Result<QString>::failure(
            u"A saved password was sealed under another user's key and cannot be read."_s);
    const QString plain = QString::fromUtf8(message);
    sodium_memzero(message.data(), size_t(message.size()));
    return plain;
}

} // namespace SecretBox
