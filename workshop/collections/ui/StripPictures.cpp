// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/collections/ui/StripPictures.h"

#include "workshop/collections/PictureStrip.h"
#include "workshop/collections/TAllCmd.h"
#include "workshop/collections/ui/BuiltInPictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>

#include "platform/TextFile.h"

using namespace Qt::StringLiterals;

namespace StripPictures {

QList<QImage> load(const QString &path)
{
    QImage strip;
    // The height test guards the bottom-left pixel read below.
    if (!strip.load(path, "BMP") || strip.height() < 1)
        return {};
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    // Every pixel of the bottom-left pixel's colour becomes fully transparent.
    const QRgb transparent = strip.pixel(0, strip.height() - 1);
    for (int y = 0; y < strip.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
    }
    const int size = PictureStrip::CellSize;
    QList<QImage> pictures;
    // Only whole cells are cut: a width of 65 gives 3 pictures, as pictureCount gives 65/20 = 3.
    for (int i = 0; (i + 1) * size <= strip.width(); ++i) {
        QImage cell(size, size, QImage::Format_ARGB32);
        cell.fill(Qt::transparent);
        QPainter p(&cell);
        // A strip shorter than 20 pixels leaves the cell's lower rows transparent; rows below 20
        // are ignored.
        p.drawImage(0, 0, strip, i * size, 0, size, std::min(size, strip.height()));
        p.end();
        pictures.append(cell);
    }
    return pictures;
}

Status save(const QString &path, const QList<QImage> &pictures, QColor transparent)
{
    const int size = PictureStrip::CellSize;
    // The strip is at least one cell wide even for an empty list, and its background is the
    // transparent colour.
    QImage strip(std::max(1, int(pictures.size())) * size, size, QImage::Format_RGB32);
    strip.fill(transparent);
    QPainter p(&strip);
    for (int i = 0; i < pictures.size(); ++i)
        p.drawImage(i * size, 0, pictures[i].scaled(size, size));
    p.end();
    // The bottom-left pixel is forced to the transparent colour, so load() reads it back as the
    // key colour.
    strip.setPixelColor(0, size - 1, transparent);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The whole BMP is built in memory first, so a failed encode writes nothing to path.
    if (!strip.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        return Status::failure(QCoreApplication::translate("StripPictures", "Could not make the picture strip %1").arg(path));
    return TextFile::writeBytes(path, bytes);
}

} // namespace StripPictures

QImage GlyphCache::image(const CmdGlyph &glyph)
{
    switch (glyph.kind) {
    case CmdGlyph::Kind::BuiltIn:
        return BuiltInPictures::picture(glyph.index);
    case CmdGlyph::Kind::Strip: {
        // Each strip file is loaded once per cache. A failed load is stored as an empty list and
        // not retried.
        auto it = m_strips.find(glyph.stripFile);
        if (it == m_strips.end())
            it = m_strips.insert(glyph.stripFile, StripPictures::load(glyph.stripFile));
        // value() gives a null QImage for an index beyond the loaded cells.
        return it->value(glyph.index);
    }
    case CmdGlyph::Kind::None:
    case CmdGlyph::Kind::Blank:
        break;
    }
    return {};
}
