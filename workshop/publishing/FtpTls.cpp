// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/FtpTls.h"

#include "workshop/project/klPclasses.h"

namespace FtpTls {

namespace {

// True only when TFTPInfo has an assignable UseTls member, so these functions compile whether or
// not the model carries the field.
template <typename Account>
concept HasTlsSwitch = requires(Account account) { account.UseTls = true; };

template <typename Account>
bool readSwitch(const Account &account)
{
    // Without the field the switch always reads as off, and writeSwitch does nothing.
    if constexpr (HasTlsSwitch<Account>)
        return account.UseTls;
    else
        return false;
}

template <typename Account>
void writeSwitch(Account &account, bool on)
{
    if constexpr (HasTlsSwitch<Account>)
        account.UseTls = on;
}

} // namespace

bool tlsSwitchStored() { return HasTlsSwitch<TFTPInfo>; }
bool enabled(const TFTPInfo &account) { return readSwitch(account); }
void setEnabled(TFTPInfo &account, bool on) { writeSwitch(account, on); }

} // namespace FtpTls
