// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

struct CmdGlyph;

// Pixels of picture strips: bitmaps of 20x20 pictures side by side whose bottom-left
// pixel's colour is transparent.
namespace StripPictures {

// The pictures of a strip, leftmost first, as many as whole 20-pixel columns fit; empty
// when the file cannot be read as an image.
QList<QImage> load(const QString &path);

// Writes `pictures` as one strip bitmap, their transparent pixels in `transparent`, which
// also fills the bottom-left pixel so that readers find it. Used by the collection editor
// and to make the shipped strips.
Status save(const QString &path, const QList<QImage> &pictures, QColor transparent);

} // namespace StripPictures

// The picture of a component's button, strips read once per file.
class GlyphCache
{
public:
    // A null image when the glyph has no picture (None and Blank).
    QImage image(const CmdGlyph &glyph);

private:
    QHash<QString, QList<QImage>> m_strips;
};
