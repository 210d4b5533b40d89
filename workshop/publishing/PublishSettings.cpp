// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/PublishSettings.h"

#include "platform/Registry.h"
#include "platform/SuiteSettings.h"

#include <algorithm>

namespace PublishSettings {

namespace {
constexpr IntKey FtpConnections{u"FtpConnections", DefaultConnections};
} // namespace

// A missing Apps key gives the default. A stored value is clamped, so 0 reads as 1 and anything
// above MaxConnections reads as MaxConnections.
int connections()
{
    Registry store(RegistryRoot::CurrentUser);
    if (!store.openKeyReadOnly(SuiteSettings::Apps.path()))
        return FtpConnections.Default;
    return std::clamp(ReadKey(store, FtpConnections), 1, MaxConnections);
}

} // namespace PublishSettings
