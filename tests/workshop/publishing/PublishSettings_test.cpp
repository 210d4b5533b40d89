// SPDX-License-Identifier: GPL-3.0-or-later
// The parallel connections setting: what Preferences stores is what publishing uses.
#include "workshop/publishing/PublishSettings.h"
#include "workshop/settings/SysUser.h"

#include <gtest/gtest.h>

namespace {

TEST(PublishSettings, UsesTheConnectionsThePreferencesStored)
{
    for (const int stored : {1, 9, TSysUser::MaxFtpConnections}) {
        TSysUser user;
        user.ReadSettings();
        user.FtpConnections = stored;
        ASSERT_TRUE(user.WriteSettings().ok());
        EXPECT_EQ(PublishSettings::connections(), stored);
    }
}

} // namespace
