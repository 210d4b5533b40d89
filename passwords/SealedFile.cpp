// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/SealedFile.h"

#include <QCoreApplication>
#include <QtEndian>

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace SealedFile {

namespace {
// The eight format-name bytes without the terminating NUL: MagicSize copies and compares exactly
// these, and isSealed tests for them at the start of the file.
constexpr char Magic[] = "KFSEALED";
constexpr int MagicSize = 8;
constexpr quint8 Version = 2;
// Version 2 files carry KeyCheckSize bytes of key check right after the 64-byte header, while
// version 1 files go straight from the header to the ciphertext; Opener accepts both, and seal
// writes only Version.
constexpr quint8 VersionWithoutKeyCheck = 1;
// A fixed text hashed under the derived key; its terminating NUL is left out of the hash.
constexpr char KeyCheckText[] = "keyfold key check";
constexpr quint8 KdfArgon2id13 = 1;
constexpr quint8 CipherXChaCha20Poly1305 = 1;
constexpr int SaltOffset = 24;
// The salt fills bytes 24 to 39 and the nonce bytes 40 to 63, so 40 + 24 = 64 ends the nonce
// exactly at HeaderSize, as the last assert demands.
constexpr int NonceOffset = 40;
static_assert(crypto_pwhash_SALTBYTES == 16);
static_assert(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES == 24);
static_assert(NonceOffset + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES == HeaderSize);

bool sodiumReady()
{
    // The static local runs sodium_init only once; a result of 0 (started now) or 1 (already
    // started) counts as ready, and only -1 does not.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

// Builds the 64 header bytes; byte 11, the reserved byte, keeps the zero the array was filled
// with, which Opener requires.
QByteArray header(const SealKey &key, const QByteArray &nonce)
{
    QByteArray head(HeaderSize, '\0');
    char *h = head.data();
    memcpy(h, Magic, MagicSize);
    h[8] = char(Version);
    h[9] = char(KdfArgon2id13);
    h[10] = char(CipherXChaCha20Poly1305);
    // The operations limit takes 4 bytes at 12 to 15 and the memory limit 8 bytes at 16 to 23, so
    // the salt starts at 24.
    qToLittleEndian<quint32>(key.params().opsLimit, h + 12);
    qToLittleEndian<quint64>(key.params().memLimit, h + 16);
    memcpy(h + SaltOffset, key.salt().constData(), crypto_pwhash_SALTBYTES);
    memcpy(h + NonceOffset, nonce.constData(), nonce.size());
    return head;
}
} // namespace

KdfParams KdfParams::standard()
{
    // A stolen data file is attacked offline: the moderate cost (about 0.7 s, 256 MiB).
    return {crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE};
}

bool KdfParams::weakerThan(const KdfParams &other) const
{
    // True when either limit is lower, so a file with more operations but less memory still counts
    // as weaker.
    return opsLimit < other.opsLimit || memLimit < other.memLimit;
}

KdfParams KdfParams::fastest()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

bool KdfParams::acceptable() const
{
    // A file cannot make the program spend more than the "sensitive" cost on opening it.
    return opsLimit >= crypto_pwhash_OPSLIMIT_MIN && opsLimit <= crypto_pwhash_OPSLIMIT_SENSITIVE
        && memLimit >= crypto_pwhash_MEMLIMIT_MIN && memLimit <= crypto_pwhash_MEMLIMIT_SENSITIVE;
}

SealKey::~SealKey()
{
    // Each copy holds its own key array, so each destroyed copy wipes its own bytes.
    sodium_memzero(m_key.data(), m_key.size());
}

Result<SealKey> SealKey::fresh(const QString &password, KdfParams params)
{
    if (!sodiumReady())
        return Result<SealKey>::failure(QCoreApplication::translate("SealedFile", "The cryptography library cannot be started."));
    // A new 16-byte salt on each call, so the same password gives a different key every time a
    // fresh key is made.
    QByteArray salt(crypto_pwhash_SALTBYTES, '\0');
    randombytes_buf(salt.data(), salt.size());
    return derive(password, salt, params);
}

Result<SealKey> SealKey::derive(const QString &password, const QByteArray &salt, KdfParams params)
{
    if (!sodiumReady())
        return Result<SealKey>::failure(QCoreApplication::translate("SealedFile", "The cryptography library cannot be started."));
    // The salt length and the cost bounds are checked before any work, because when a file is
    // opened both come from its header.
    if (salt.size() != crypto_pwhash_SALTBYTES || !params.acceptable())
        return Result<SealKey>::failure(QCoreApplication::translate("SealedFile", "The data file asks for key parameters this program does not accept."));
    QByteArray utf8 = password.toUtf8();
    SealKey key;
    const int rc = crypto_pwhash(key.m_key.data(), key.m_key.size(), utf8.constData(),
                                 quint64(utf8.size()), bytes(salt), params.opsLimit,
                                 size_t(params.memLimit), crypto_pwhash_ALG_ARGON2ID13);
    // The UTF-8 copy of the password is wiped right after derivation, whether it succeeded or not.
    sodium_memzero(utf8.data(), utf8.size());
    // Any nonzero result of crypto_pwhash is reported as a lack of memory.
    if (rc != 0)
        return Result<SealKey>::failure(QCoreApplication::translate("SealedFile", "Not enough memory to derive the key of the data file."));
    // A key counts as valid only after derivation succeeded; seal asserts this.
    key.m_valid = true;
    key.m_params = params;
    key.m_salt = salt;
    return key;
}

bool isSealed(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArrayView(Magic, MagicSize));
}

// The key check of a derived key: BLAKE2b keyed with it over a fixed text.
static QByteArray keyCheck(const std::array<unsigned char, 32> &key)
{
    QByteArray check(KeyCheckSize, '\0');
    crypto_generichash(reinterpret_cast<unsigned char *>(check.data()), size_t(check.size()),
                       reinterpret_cast<const unsigned char *>(KeyCheckText), sizeof KeyCheckText - 1,
                       key.data(), key.size());
    return check;
}

QByteArray seal(const QByteArray &plain, const SealKey &key)
{
    Q_ASSERT(key.isValid());
    QByteArray nonce(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, '\0');
    randombytes_buf(nonce.data(), nonce.size());
    // The header and the key check together form the authenticated prefix: they are passed as
    // additional data, so changing any byte of them makes decryption fail.
    const QByteArray head = header(key, nonce) + keyCheck(key.m_key);
    QByteArray out = head;
    // Room for the prefix, the ciphertext (as long as the plaintext) and the 16-byte tag; the
    // array is then trimmed to what the cipher reports writing.
    out.resize(head.size() + plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES);
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        reinterpret_cast<unsigned char *>(out.data()) + head.size(), &written, bytes(plain),
        quint64(plain.size()), bytes(head), quint64(head.size()), nullptr, bytes(nonce),
        key.m_key.data());
    out.resize(head.size() + int(written));
    return out;
}

// Reads the header and opens the payload; a friend of SealKey for the key bytes.
struct Opener
{
    static Result<Opened> run(const QByteArray &sealed, const QString &password, OpenFailure *failure)
    {
        *failure = OpenFailure::Malformed;
        const auto malformed = [] {
            return Result<Opened>::failure(QCoreApplication::translate("SealedFile", "The data file is damaged or was written by a newer program."));
        };
        // A file shorter than the header, or without the format name, cannot be read at all.
        if (!isSealed(sealed) || sealed.size() < HeaderSize)
            return malformed();
        const char *h = sealed.constData();
        const bool checked = quint8(h[8]) == Version;
        // Only versions 1 and 2, Argon2id, XChaCha20-Poly1305 and a zero reserved byte pass;
        // anything else is treated as a damaged or newer file.
        if ((!checked && quint8(h[8]) != VersionWithoutKeyCheck) || quint8(h[9]) != KdfArgon2id13
            || quint8(h[10]) != CipherXChaCha20Poly1305 || h[11] != 0)
            return malformed();
        // Example: a version 2 file of 64 + KeyCheckSize + 16 + 100 bytes has a prefix of 64 +
        // KeyCheckSize and yields 100 bytes of plaintext.
        const int prefix = checked ? HeaderSize + KeyCheckSize : HeaderSize;
        if (sealed.size() < prefix + int(crypto_aead_xchacha20poly1305_ietf_ABYTES))
            return malformed();
        // The cost comes from the file itself; derive refuses values outside acceptable(), so a
        // file cannot demand an unbounded derivation.
        const KdfParams params{qFromLittleEndian<quint32>(h + 12), qFromLittleEndian<quint64>(h + 16)};
        Result<SealKey> key = SealKey::derive(password, sealed.mid(SaltOffset, crypto_pwhash_SALTBYTES), params);
        // A failing derivation keeps the Malformed mark set at the start and passes on derive's
        // message.
        if (!key)
            return key.status();

        const auto wrongPassword = [failure] {
            *failure = OpenFailure::WrongPassword;
            return Result<Opened>::failure(QCoreApplication::translate("SealedFile", "The password does not open the data file."));
        };
        if (checked) {
            const QByteArray check = keyCheck(key->m_key);
            // sodium_memcmp compares in constant time; a mismatch stops here, before any
            // decryption.
            if (sodium_memcmp(check.constData(), h + HeaderSize, KeyCheckSize) != 0)
                return wrongPassword();
        }

        Opened opened;
        opened.plain.resize(sealed.size() - prefix - crypto_aead_xchacha20poly1305_ietf_ABYTES);
        unsigned long long length = 0;
        const int rc = crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char *>(opened.plain.data()), &length, nullptr,
            bytes(sealed) + prefix, quint64(sealed.size() - prefix),
            bytes(sealed), quint64(prefix), bytes(sealed) + NonceOffset, key->m_key.data());
        if (rc != 0 && !checked)
            return wrongPassword();   // no key check: a wrong password and damage look alike
        // For version 2 the key check has already passed, so a failure here means altered contents
        // and is reported as damage, with the mark left at Malformed.
        if (rc != 0)
            return Result<Opened>::failure(
                QCoreApplication::translate("SealedFile", "The data file is damaged: its contents fail their check under the right password."));
        opened.plain.resize(int(length));
        // The key that opened the file is handed back, so the next save can seal under the same
        // salt and parameters without deriving again.
        opened.key = std::move(key).value();
        *failure = OpenFailure::None;
        return opened;
    }
};

Result<Opened> open(const QByteArray &sealed, const QString &password, OpenFailure *failure)
{
    return Opener::run(sealed, password, failure);
}

} // namespace SealedFile
