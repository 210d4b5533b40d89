// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>

// Saved passwords (FTP, proxy) are kept in files sealed under a per-user key: 32 random
// bytes in UserConfigDir() + "secret.key", mode 0600, created by the first seal (reading
// never creates it). A sealed value is the marker "sbx2:" followed by base64 of nonce and
// cipher text (XChaCha20-Poly1305), bound to its place: the account's server, port and
// user and the field's name are the associated data, so a value copied into another
// account or field does not open. Values of the older marker "sbx1:" (secretbox, bound to
// nothing) still open; saving writes them anew. A value without a marker is a plain
// password of an older file and reads as itself.
namespace SecretBox {

inline constexpr char16_t Marker[] = u"sbx2:";
inline constexpr char16_t LegacyMarker[] = u"sbx1:";

// The account and field a secret belongs to.
struct Place
{
    QString server;
    int port = 0;
    QString user;
    QString field;
};

bool isSealed(const QString &stored);

// The sealed form of `plain` for `place`; an empty text stays empty. Fails when the key
// file cannot be read or created.
Result<QString> seal(const QString &plain, const Place &place);

// The plain text of a stored value: a value without a marker is returned as it stands; a
// sealed one is opened with the key (fails when the key is missing, when it was sealed
// under another key or for another place, or was changed).
Result<QString> open(const QString &stored, const Place &place);

// Where the key lives (the file may not exist yet).
QString keyFile();

} // namespace SecretBox
