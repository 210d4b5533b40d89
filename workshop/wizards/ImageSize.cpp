// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ImageSize.h"

#include <QFile>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

int byteAt(const QByteArray &b, qsizetype i)
{
    return i < b.size() ? quint8(b[i]) : -1;
}

bool has(const QByteArray &b, qsizetype offset, qsizetype count)
{
    return offset >= 0 && offset + count <= b.size();
}

int bigEndian16(const QByteArray &b, qsizetype i)
{
    return (byteAt(b, i) << 8) | byteAt(b, i + 1);
}

int littleEndian16(const QByteArray &b, qsizetype i)
{
    return byteAt(b, i) | (byteAt(b, i + 1) << 8);
}

qint64 bigEndian32(const QByteArray &b, qsizetype i)
{
    return (qint64(bigEndian16(b, i)) << 16) | bigEndian16(b, i + 2);
}

qint64 littleEndian32(const QByteArray &b, qsizetype i)
{
    return qint64(littleEndian16(b, i)) | (qint64(littleEndian16(b, i + 2)) << 16);
}

// A size from 32-bit header fields; 0 by 0 when a side does not fit an int (no real
// picture is that large, and a damaged header must not give a negative size).
PictureSize fitted(qint64 width, qint64 height)
{
    const auto fits = [](qint64 side) { return side >= 0 && side <= std::numeric_limits<int>::max(); };
    return fits(width) && fits(height) ? PictureSize{int(width), int(height)} : PictureSize{};
}

PictureSize jpegSize(const QByteArray &b)
{
    if (byteAt(b, 0) != 0xFF || byteAt(b, 1) != 0xD8)
        return {};
    qsizetype i = 2;
    while (i < b.size()) {
        if (byteAt(b, i) != 0xFF)
            return {};
        while (byteAt(b, i) == 0xFF)   // fill bytes
            ++i;
        const int marker = byteAt(b, i++);
        if (marker < 0)
            return {};
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (!has(b, i, 2))
            return {};
        if (marker >= 0xC0 && marker <= 0xC2) {
            if (!has(b, i, 7))
                return {};
            return {bigEndian16(b, i + 5), bigEndian16(b, i + 3)};
        }
        const int length = bigEndian16(b, i);
        if (length < 2)
            return {};
        i += length;
    }
    return {};
}

PictureSize pngSize(const QByteArray &b)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!b.startsWith(signature) || !has(b, 16, 8))
        return {};
    return fitted(bigEndian32(b, 16), bigEndian32(b, 20));
}

// Walks the GIF's blocks (extensions with their sub-blocks) up to the first image
// descriptor, so that a 0x2C byte inside an extension is never taken for one.
PictureSize gifSize(const QByteArray &b)
{
    if (!b.startsWith("GIF") || !has(b, 0, 13))
        return {};
    qsizetype i = 13;
    const int packed = byteAt(b, 10);
    if (packed & 0x80)
        i += 3 * (qsizetype(1) << ((packed & 7) + 1));
    while (i < b.size()) {
        const int block = byteAt(b, i);
        if (block == 0x2C)
            return has(b, i + 1, 8) ? PictureSize{littleEndian16(b, i + 5), littleEndian16(b, i + 7)}
                                    : PictureSize{};
        if (block != 0x21)   // trailer or damage
            return {};
        i += 2;   // introducer and label
        while (i < b.size()) {
            const int length = byteAt(b, i++);
            if (length == 0)
                break;
            i += length;
        }
    }
    return {};
}

PictureSize bmpSize(const QByteArray &b)
{
    if (!b.startsWith("BM") || !has(b, 14, 12))
        return {};
    const qint64 header = littleEndian32(b, 14);
    if (header == 12)   // the old core header: 16-bit sizes
        return {littleEndian16(b, 18), littleEndian16(b, 20)};
    if (!has(b, 18, 8))
        return {};
    const qint32 width = qint32(quint32(littleEndian32(b, 18)));
    const qint32 height = qint32(quint32(littleEndian32(b, 22)));   // negative: top-down
    return fitted(qAbs(qint64(width)), qAbs(qint64(height)));
}

} // namespace

PictureFormat PictureFormatOfName(const QString &fileName)
{
    const QString name = fileName.toLower();
    if (name.contains(u".jp"_s))
        return PictureFormat::Jpeg;
    if (name.contains(u".gif"_s))
        return PictureFormat::Gif;
    if (name.contains(u".png"_s))
        return PictureFormat::Png;
    if (name.contains(u".bmp"_s))
        return PictureFormat::Bmp;
    return PictureFormat::Unknown;
}

PictureSize ReadPictureSize(const QByteArray &bytes, PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg: return jpegSize(bytes);
    case PictureFormat::Gif: return gifSize(bytes);
    case PictureFormat::Png: return pngSize(bytes);
    case PictureFormat::Bmp: return bmpSize(bytes);
    case PictureFormat::Unknown: break;
    }
    return {};
}

PictureSize ReadPictureSize(const QString &fileName)
{
    const PictureFormat format = PictureFormatOfName(fileName);
    if (format == PictureFormat::Unknown)
        return {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Headers of JPEG files may follow large metadata segments; read the whole file.
    return ReadPictureSize(file.readAll(), format);
}
