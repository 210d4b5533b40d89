// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>

// Saved passwords (FTP, proxy) are kept in files sealed with libsodium's secretbox
// (XSalsa20-Poly1305) under a per-user key: 32 random bytes in UserConfigDir() +
// "secret.key", mode 0600, created on first use. A sealed value is the marker "sbx1:"
// followed by base64 of nonce and cipher text, so a plain value written by an older
// program still reads as itself.
namespace SecretBox {

inline constexpr char16_t Marker[] = u"sbx1:";

bool isSealed(const QString &stored);

// The sealed form of `plain`; an empty text stays empty. Fails when the key file cannot
// be read or created.
Result<QString> seal(const QString &plain);

// The plain text of a stored value: a value without the marker is returned as it stands;
// a sealed one is opened with the key (fails when it was sealed under another key or was
// changed).
Result<QString> open(const QString &stored);

// Where the key lives (the file may not exist yet).
QString keyFile();

} // namespace SecretBox
