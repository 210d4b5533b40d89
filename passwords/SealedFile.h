// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The sealed container of the password data file: the whole payload encrypted with
// XChaCha20-Poly1305 under a key derived with Argon2id from the owner's password.
//
// Layout (integers little-endian); the 64-byte header is authenticated with the payload,
// so a changed salt or parameter makes the file refuse to open:
//   0  "KFSEALED"          format name
//   8  u8  version (1)     9 u8 key derivation (1 = Argon2id v1.3)
//  10  u8  cipher (1 = XChaCha20-Poly1305 IETF)               11 u8 reserved (0)
//  12  u32 Argon2 operations limit                            16 u64 Argon2 memory limit (bytes)
//  24  16-byte salt        40 24-byte nonce                   64 ciphertext with its 16-byte tag
namespace SealedFile {

inline constexpr int HeaderSize = 64;

// Argon2id cost. `standard()` is used for new files; tests use `fastest()`.
struct KdfParams
{
    std::uint32_t opsLimit = 0;
    std::uint64_t memLimit = 0;
    static KdfParams standard();
    static KdfParams fastest();
    bool acceptable() const;   // within the bounds a file may ask for
    bool weakerThan(const KdfParams &other) const;
};

// A derived key with the salt and parameters it came from. The key bytes are wiped when
// the object dies.
class SealKey
{
public:
    SealKey() = default;
    SealKey(const SealKey &other) = default;
    SealKey &operator=(const SealKey &other) = default;
    ~SealKey();

    // A new random salt.
    static Result<SealKey> fresh(const QString &password, KdfParams params);
    static Result<SealKey> derive(const QString &password, const QByteArray &salt, KdfParams params);

    bool isValid() const { return m_valid; }
    KdfParams params() const { return m_params; }
    QByteArray salt() const { return m_salt; }

private:
    friend QByteArray seal(const QByteArray &plain, const SealKey &key);
    friend struct Opener;
    bool m_valid = false;
    KdfParams m_params;
    QByteArray m_salt;
    std::array<unsigned char, 32> m_key{};
};

// True when `bytes` start with the format name (the file is sealed, not a legacy file).
bool isSealed(const QByteArray &bytes);

// The header and ciphertext of `plain`, with a fresh random nonce.
QByteArray seal(const QByteArray &plain, const SealKey &key);

enum class OpenFailure { None, WrongPassword, Malformed };

struct Opened
{
    QByteArray plain;
    SealKey key;   // the key that opened it, for sealing the next save
};

// Opens a sealed file with `password`. On failure `*failure` tells whether the password did
// not fit (or the file was altered: the two cannot be told apart) or the file is no sealed
// file this program can read.
Result<Opened> open(const QByteArray &sealed, const QString &password, OpenFailure *failure);

} // namespace SealedFile
