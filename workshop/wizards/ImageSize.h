// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The pixel size of a picture read from its header.
struct PictureSize
{
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize &) const = default;
};

enum class PictureFormat { Unknown, Jpeg, Gif, Png, Bmp };

// The format a file name suggests (lower-cased full name): ".jp" anywhere is JPEG, else
// ".gif" GIF, else ".png" PNG, else ".bmp" BMP.
PictureFormat PictureFormatOfName(const QString &fileName);

// The size from the header bytes of a picture of `format`; 0 by 0 when they do not match.
PictureSize ReadPictureSize(const QByteArray &bytes, PictureFormat format);
// The size of a picture file by its name; 0 by 0 for other files and unreadable ones.
PictureSize ReadPictureSize(const QString &fileName);
