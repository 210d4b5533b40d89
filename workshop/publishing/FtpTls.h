// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct TFTPInfo;

// The account switch "Use TLS (FTPS)" (key "FTPtls" of the account sections; absent means
// off): the connection then requires explicit TLS with certificate checks.
//
// The switch lives in TFTPInfo::UseTls. Until the project model carries that field the
// switch reads as off and `tlsSwitchStored()` is false, so that the settings dialog can
// show it disabled instead of pretending to keep it.
namespace FtpTls {

bool enabled(const TFTPInfo &account);
void setEnabled(TFTPInfo &account, bool on);
bool tlsSwitchStored();

} // namespace FtpTls
