// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct TFTPInfo;

// How an account reaches its server, as the FTP settings window offers it. The project file
// keeps it as older versions can read it: SFTP as an "sftp://" server, FTPS as the TLS switch.
namespace AccountProtocol {

enum Protocol { Ftp, Ftps, Sftp };

Protocol of(const TFTPInfo &account);
// The server field without its scheme, as the user types it.
QString host(const TFTPInfo &account);
// Sets the server and the TLS switch for `protocol` and a host typed without a scheme.
void set(TFTPInfo &account, Protocol protocol, const QString &host);
int defaultPort(Protocol protocol);

} // namespace AccountProtocol
