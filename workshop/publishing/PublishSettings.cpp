// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/PublishSettings.h"

#include "platform/Registry.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace PublishSettings {

int connections()
{
    Registry store(RegistryRoot::CurrentUser);
    if (!store.openKeyReadOnly(u"Software\\Tarvo\\KLW3\\Apps"_s))
        return DefaultConnections;
    return std::clamp(store.readInteger(u"FtpConnections"_s, DefaultConnections), 1, MaxConnections);
}

} // namespace PublishSettings
