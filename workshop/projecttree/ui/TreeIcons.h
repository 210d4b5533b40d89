// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The tree's image list: 1 an expanded folder, 2 a collapsed folder, 3 + t a file of type
// t (0 "HTML" ... 17 "Other binary").
namespace TreeIcons {

inline constexpr int OpenFolder = 1;
inline constexpr int ClosedFolder = 2;
inline constexpr int FirstFile = 3;

QIcon image(int index);

} // namespace TreeIcons
