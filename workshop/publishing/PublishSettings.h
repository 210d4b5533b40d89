// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/settings/SysUser.h"

// Settings of publishing kept with the workshop's other settings (the "Apps" key).
namespace PublishSettings {

inline constexpr int DefaultConnections = TSysUser::DefaultFtpConnections;
inline constexpr int MaxConnections = TSysUser::MaxFtpConnections;

// "FtpConnections": parallel connections per account, 1 to MaxConnections (1 sends the files
// one by one in list order); DefaultConnections when not set.
int connections();

} // namespace PublishSettings
