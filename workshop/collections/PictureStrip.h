// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Picture strips: Windows bitmap files holding 20x20 pictures side by side, picture 0
// leftmost; the bottom-left pixel's colour is transparent. The logic only checks the file
// and counts its pictures; the windows load the pixels.
namespace PictureStrip {

inline constexpr int CellSize = 20;

// The number of whole 20-pixel columns of a valid bitmap file, or nullopt when the file
// cannot be read or is not a Windows bitmap.
std::optional<int> pictureCount(const QString &path);

} // namespace PictureStrip
