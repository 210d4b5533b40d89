// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestSupport.h"
#include "workshop/wizards/ImageSize.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// JPEG headers: APP0, a quantisation table and fill bytes before the frame header.
QByteArray jpegHeader(int width, int height, char sof)
{
    QByteArray b("\xFF\xD8", 2);
    b += QByteArray("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    b += QByteArray("\xFF\xDB\x00\x04\xC0\x00", 6);   // a segment holding C0 in its data
    b += QByteArray("\xFF\xFF", 2);                    // fill
    b += char(sof);
    b += QByteArray("\x00\x11\x08", 3);
    b += char(height >> 8);
    b += char(height & 0xFF);
    b += char(width >> 8);
    b += char(width & 0xFF);
    b += QByteArray("\x03\x01\x22\x00", 4);
    return b;
}

TEST(PictureSizeReader, Headers)
{
    EXPECT_EQ(ReadPictureSize(jpegHeader(88, 31, '\xC0'), PictureFormat::Jpeg), (PictureSize{88, 31}));
    EXPECT_EQ(ReadPictureSize(jpegHeader(1024, 768, '\xC2'), PictureFormat::Jpeg),
              (PictureSize{1024, 768}));
    EXPECT_EQ(ReadPictureSize(jpegHeader(5, 5, '\xC4'), PictureFormat::Jpeg), (PictureSize{}));
    EXPECT_EQ(ReadPictureSize(jpegHeader(88, 31, '\xC0').left(24), PictureFormat::Jpeg), (PictureSize{}));
    EXPECT_EQ(ReadPictureSize(QByteArray("GIF89a"), PictureFormat::Jpeg), (PictureSize{}));
    EXPECT_EQ(ReadPictureSize(QByteArray("NOTGIF89a\x10\x00\x10\x00"), PictureFormat::Gif), (PictureSize{}));
    EXPECT_EQ(ReadPictureSize(QByteArray("\x89PNG\r\n\x1a\n", 8), PictureFormat::Png), (PictureSize{}));
}

TEST(PictureSizeReader, Files)
{
    struct Case { const char *file; PictureSize size; };
    const Case cases[] = {
        // a comment extension with ',' bytes stands before the image descriptor
        {"wizards/static.gif", {40, 20}},
        {"wizards/anim.gif", {30, 10}},
        {"wizards/wide.png", {600, 200}},
        {"wizards/top-down.bmp", {100, 50}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadPictureSize(TestSupport::dataFile(QString::fromUtf8(c.file))), c.size) << c.file;
    EXPECT_EQ(ReadPictureSize(TestSupport::dataFile(u"wizards/none.png"_s)), (PictureSize{}));
}

TEST(PictureSizeReader, FormatByName)
{
    EXPECT_EQ(PictureFormatOfName(u"/a/Photo.JPEG"_s), PictureFormat::Jpeg);
    EXPECT_EQ(PictureFormatOfName(u"/a.jpg.gif"_s), PictureFormat::Jpeg);   // ".jp" anywhere wins
    EXPECT_EQ(PictureFormatOfName(u"x.GIF"_s), PictureFormat::Gif);
    EXPECT_EQ(PictureFormatOfName(u"x.png"_s), PictureFormat::Png);
    EXPECT_EQ(PictureFormatOfName(u"x.Bmp"_s), PictureFormat::Bmp);
    EXPECT_EQ(PictureFormatOfName(u"x.svg"_s), PictureFormat::Unknown);
}

} // namespace
