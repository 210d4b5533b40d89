// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/project/SecretBox.h"

#include "platform/ProgramDir.h"
#include "platform/TextFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace {

// Both kinds of sealed value use the one key file, so the secretbox key size and the
// XChaCha20-Poly1305 key size must be equal; the build stops if they are not.
static_assert(crypto_secretbox_KEYBYTES == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

// Gives tr() the "SecretBox" context, the same context the QCoreApplication::translate calls in
// this file use.
struct SecretBoxText
{
    Q_DECLARE_TR_FUNCTIONS(SecretBox)
};

// Built from the header's constant on the first call, then returned by reference on every later
// call.
const QString &marker()
{
    static const QString text = QString::fromUtf16(SecretBox::Marker);
    return text;
}

const QString &legacyMarker()
{
    static const QString text = QString::fromUtf16(SecretBox::LegacyMarker);
    return text;
}

// The key is read once per key file and kept; it never leaves this file. Only sealing
// (`create`) makes a missing key: a reader must not leave a new key that would make every
// value sealed before unreadable for good.
Result<QByteArray> userKey(bool create)
{
    // The cache holds the key for the single path it was read or made for. If the key-file path
    // changes or the file disappears, the key is read again.
    static QByteArray cached;
    static QString cachedPath;
    const QString path = SecretBox::keyFile();
    if (!cached.isEmpty() && cachedPath == path && QFileInfo::exists(path))
        return cached;
    // Runs before any key is read or made; a negative result means the library cannot be used at
    // all.
    if (sodium_init() < 0)
        return Result<QByteArray>::failure(QCoreApplication::translate("SecretBox", "The encryption library could not start."));
    // The old key is dropped before the new path is tried. A failed read or write therefore leaves
    // nothing cached, and the next call tries again.
    cached.clear();
    cachedPath = path;
    if (QFileInfo::exists(path)) {
        Result<QByteArray> bytes = TextFile::readBytes(path);
        if (!bytes)
            return bytes;
        // A file of any other length is refused, not padded or cut, because a key of different
        // bytes would open nothing sealed before.
        if (bytes->size() != crypto_secretbox_KEYBYTES)
            return Result<QByteArray>::failure(QCoreApplication::translate("SecretBox", "The password key file \"%1\" is damaged.").arg(path));
        cached = bytes.value();
        return cached;
    }
    if (!create)
        return Result<QByteArray>::failure(
            SecretBoxText::tr("The key for saved passwords is missing (%1); enter the password again.").arg(path));
    // The fresh key is written before it is cached or used. If the write fails, nothing is cached
    // and the seal fails, so no value is sealed under a key that was never saved.
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(key.data(), size_t(key.size()));
    if (Status written = TextFile::writeBytes(path, key, true); !written)
        return Result<QByteArray>::failure(QCoreApplication::translate("SecretBox", "The password key file \"%1\" cannot be written: %2").arg(path, written.error()));
    cached = key;
    return cached;
}

// The associated data: the place, each part ended by a zero byte.
QByteArray placeBytes(const SecretBox::Place &place)
{
    // Example: server " FTP.Host.org ", port 21, user "bob", field "Password" give the prefix,
    // then a zero byte and "ftp.host.org", zero and "21", zero and "bob", zero and "Password". The
    // zero before each part keeps "ab"+"c" apart from "a"+"bc". Case and spaces of the server do
    // not matter; user and field must match exactly.
    QByteArray bytes("weboria-secret");
    for (const QString &part : {place.server.trimmed().toLower(), QString::number(place.port),
                                place.user, place.field})
        bytes += '\0' + part.toUtf8();
    return bytes;
}

// libsodium takes unsigned bytes; this views the array's data without copying it.
const unsigned char *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

// The secretbox values of the older marker, bound to no place.
Result<QByteArray> openLegacy(const QByteArray &sealed, const QByteArray &key)
{
    // Legacy layout: the nonce, then the MAC and cipher text in the order crypto_secretbox_easy
    // writes them.
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Shorter input would make the message size below negative. A value of exactly the overhead
    // size opens to an empty text.
    if (sealed.size() < overhead)
        return Result<QByteArray>::failure(QCoreApplication::translate("SecretBox", "A saved password is damaged."));
    QByteArray message(sealed.size() - overhead, '\0');
    // The MAC is checked before any output counts. A wrong key or any changed byte returns
    // non-zero.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(message.data()),
                                   bytesOf(sealed) + crypto_secretbox_NONCEBYTES,
                                   size_t(sealed.size() - crypto_secretbox_NONCEBYTES),
                                   bytesOf(sealed), bytesOf(key))
        != 0)
        return Result<QByteArray>::failure(
            u"A saved password was sealed under another user's key and cannot be read."_s);
    return message;
}

Result<QByteArray> openBound(const QByteArray &sealed, const QByteArray &key,
                             const QByteArray &place)
{
    // Bound layout: a 24-byte nonce, then the cipher text with its 16-byte tag. A 5-byte password
    // seals to 24 + 16 + 5 = 45 bytes.
    const qsizetype overhead = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES
                               + crypto_aead_xchacha20poly1305_ietf_ABYTES;
    if (sealed.size() < overhead)
        return Result<QByteArray>::failure(QCoreApplication::translate("SecretBox", "A saved password is damaged."));
    QByteArray message(sealed.size() - overhead, '\0');
    // The length written back is not read, because the message size is already known from the
    // input size.
    unsigned long long length = 0;
    // The place is the associated data. A value copied to another server, port, user or field
    // fails the tag check, just as a wrong key does.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char *>(message.data()), &length, nullptr,
            bytesOf(sealed) + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES,
            size_t(sealed.size() - crypto_aead_xchacha20poly1305_ietf_NPUBBYTES),
            bytesOf(place), size_t(place.size()), bytesOf(sealed), bytesOf(key))
        != 0)
        return Result<QByteArray>::failure(SecretBoxText::tr("A saved password belongs to another account or "
                                              "another user's key and cannot be read."));
    return message;
}

} // namespace

namespace SecretBox {

QString keyFile() { return UserConfigDir() + u"secret.key"_s; }

bool isSealed(const QString &stored)
{
    return stored.startsWith(marker()) || stored.startsWith(legacyMarker());
}

Result<QString> seal(const QString &plain, const Place &place)
{
    // Returns before the key is touched, so storing no password never creates a key file.
    if (plain.isEmpty())
        return QString();
    Result<QByteArray> key = userKey(true);
    if (!key)
        return key.status();
    const QByteArray message = plain.toUtf8();
    const QByteArray data = placeBytes(place);
    QByteArray sealed(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES
                          + crypto_aead_xchacha20poly1305_ietf_ABYTES + message.size(),
                      '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    // A new random nonce for each seal, so sealing the same password twice gives different text.
    // The 24-byte XChaCha nonce is long enough to be chosen at random.
    randombytes_buf(nonce, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    // Cipher text and tag are written right after the nonce in the same buffer, which was sized
    // for all three. The output length is not needed.
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, nullptr, bytesOf(message),
        size_t(message.size()), bytesOf(data), size_t(data.size()), nullptr, nonce,
        bytesOf(*key));
    // Base64 is plain ASCII, so the Latin-1 conversion keeps it unchanged.
    return marker() + QString::fromLatin1(sealed.toBase64());
}

Result<QString> open(const QString &stored, const Place &place)
{
    // A value with neither marker is a plain password from an older file. It is returned as it
    // stands and never checked against a key.
    const bool legacy = stored.startsWith(legacyMarker());
    if (!legacy && !stored.startsWith(marker()))
        return stored;
    // Both markers are five characters long, so one offset strips either of them.
    const QByteArray sealed = QByteArray::fromBase64(stored.mid(marker().size()).toLatin1());
    // Opening passes false, so a missing key file fails here instead of a new key being made.
    Result<QByteArray> key = userKey(false);
    if (!key)
        return key.status();
    // Legacy values ignore the place; current values must match it.
    Result<QByteArray> message = legacy ? openLegacy(sealed, *key)
                                        : openBound(sealed, *key, placeBytes(place));
    if (!message)
        return message.status();
    const QString plain = QString::fromUtf8(*message);
    // The decrypted bytes are wiped once they have been copied into the QString.
    sodium_memzero(message.value().data(), size_t(message->size()));
    return plain;
}

} // namespace SecretBox
