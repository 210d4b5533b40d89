// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SettingKey.h"

// The values of one remembered window, under SuiteSettings::Workshop.sub(<form name>).
namespace WindowKeys {

inline constexpr BoolKey Maximized{u"Max", false};
inline constexpr IntKey Left{u"Left", 20};
inline constexpr IntKey Top{u"Top", 10};
inline constexpr IntKey Height{u"Height", 0};
inline constexpr IntKey Width{u"Width", 0};
inline constexpr TextKey Folder{u"Path", u""};          // the folder the window last showed
inline constexpr IntKey FilterIndex{u"ext", -2};         // the last file filter; -2 none

} // namespace WindowKeys
