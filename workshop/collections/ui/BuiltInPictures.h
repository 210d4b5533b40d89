// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The 13 built-in 20x20 button pictures that collections address as PictureIndex 64..76:
// 0 wizard hat, 1 "TT", 2 superscript, 3 subscript, 4 paint bucket, 5..8 lines aligned
// left, centred, right, justified, 9 indent, 10 numbered list, 11 bulleted list,
// 12 definition list. Transparent background.
namespace BuiltInPictures {

inline constexpr int Count = 13;

// An empty (transparent) image for an index out of range.
QImage picture(int index);

} // namespace BuiltInPictures
