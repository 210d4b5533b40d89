// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

// How an SFTP connection names things: paths in URLs and in commands, and the server's
// host key as the user compares it with what the server's owner published.
namespace SftpPaths {

// The account's start folder as a path: "/srv/www" as written when it starts with '/',
// else below the log-in's home ("/~/www", "/~" when empty). No trailing '/'.
QString rootPath(const QString &dir);
// A path for a URL: every part percent-encoded, the '/' kept.
QByteArray encoded(const QString &path);
// A path as an argument of a quote command ("chmod 644 \"/~/a b\"").
QString quoted(const QString &path);
// OpenSSH's form of a key's fingerprint: "SHA256:" and the unpadded base64 digest.
QString fingerprint(const QByteArray &rawKey);
// An account is reached by SFTP when its server reads "sftp://host" (older versions, which
// know FTP only, take that for a host they cannot reach and change nothing).
bool isSftp(const QString &server);
// The host of an account's server, without "sftp://" and blanks.
QString hostName(const QString &server);
// The user's own key to log in with: the first of ~/.ssh/id_ed25519, id_ecdsa, id_rsa
// that exists, or empty.
QString defaultKeyFile();
// Whether a private key file is locked with a passphrase (OpenSSH's own format names its
// cipher, PEM files say ENCRYPTED). A file that cannot be read counts as unlocked: the log-in
// then reports it.
bool keyHasPassphrase(const QString &keyFile);

// The user's known hosts file, ~/.ssh/known_hosts.
QString knownHostsFile();
// The known hosts line of a host key given in the SSH wire form (its type name comes first
// in it): "host type base64", or "[host]:port type base64" off port 22.
QString knownHostsEntry(const QString &host, int port, const QByteArray &rawKey);
// Appends a line to the known hosts file, making ~/.ssh (0700) and the file (0600) when new.
Status addKnownHost(const QString &entry);

} // namespace SftpPaths
