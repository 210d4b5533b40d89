// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in pictures and picture strips: cells, the transparent colour, writing strips.
#include "workshop/collections/ui/BuiltInPictures.h"
#include "workshop/collections/ui/StripPictures.h"

#include "tests/support/TestSupport.h"
#include "workshop/collections/PictureStrip.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::dataFile;
using TestSupport::freshDir;

namespace {

// Counts pixels with any alpha above zero. A 20 by 20 picture has 400 pixels, so 400 minus this
// count is the transparent part.
int opaquePixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

TEST(BuiltInPictures, ThirteenDistinctDrawnPictures)
{
    QList<QImage> seen;
    // Each picture must be 20 by 20, have over 20 drawn and over 100 transparent pixels, and
    // differ from every picture before it.
    for (int i = 0; i < BuiltInPictures::Count; ++i) {
        const QImage image = BuiltInPictures::picture(i);
        EXPECT_EQ(image.size(), QSize(20, 20));
        EXPECT_GT(opaquePixels(image), 20) << i;          // something is drawn
        EXPECT_GT(400 - opaquePixels(image), 100) << i;   // on a transparent ground
        for (const QImage &other : seen)
            EXPECT_NE(image, other) << i;
        seen.append(image);
    }
    // Asking for picture 13 yields an image with no opaque pixel.
    EXPECT_EQ(opaquePixels(BuiltInPictures::picture(13)), 0);
}

TEST(StripPictures, CellsWithTheBottomLeftColourTransparent)
{
    // The strip is cut into cells, and the colour of the bottom-left pixel becomes transparent in
    // every cell.
    const QList<QImage> cells = StripPictures::load(dataFile(u"collections/strip3.bmp"_s));
    ASSERT_EQ(cells.size(), 3);
    // The fixture's cells alternate magenta (the bottom-left colour) and green.
    EXPECT_EQ(opaquePixels(cells[0]), 0);
    EXPECT_EQ(opaquePixels(cells[1]), 400);
    EXPECT_EQ(cells[1].pixelColor(5, 5), QColor(0, 128, 0));
    // A file that does not load as a bitmap gives no cells.
    EXPECT_TRUE(StripPictures::load(dataFile(u"collections/notabitmap.bmp"_s)).isEmpty());
}

TEST(StripPictures, SavedStripReadsBack)
{
    const QString file = freshDir(u"strip"_s) + u"s.bmp"_s;
    QList<QImage> pictures;
    for (int i = 0; i < 4; ++i)
        pictures.append(BuiltInPictures::picture(5 + i));
    // Pictures 5 to 8 are saved with magenta as the transparent colour, then read back.
    ASSERT_TRUE(StripPictures::save(file, pictures, QColor(255, 0, 255)).ok());
    EXPECT_EQ(PictureStrip::pictureCount(file), 4);
    const QList<QImage> back = StripPictures::load(file);
    ASSERT_EQ(back.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // The same shape: transparent where the picture was, drawn where it was drawn.
        EXPECT_EQ(qAlpha(back[i].pixel(0, 0)), 0);
        EXPECT_GT(qAlpha(back[i].pixel(2, 3)), 0) << i;
        // The shape may differ by up to 8 pixels after the round trip.
        EXPECT_NEAR(opaquePixels(back[i]), opaquePixels(pictures[i]), 8) << i;
    }
}

} // namespace
