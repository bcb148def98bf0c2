// Lamp frames copied from their kept images give the pixels of drawing them.

#include "Interfaces/Chartkit.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// What lies under a box: no plain fill, so that any blending at the lamp's rim would show.
QImage Under(QImage::Format format, qreal ratio) {
    // At ratio 2 the image holds 320 x 180 pixels but is still painted on in 160 x 90 logical
    // units, so the same lamp rectangles serve both ratios.
    QImage image(QSize(160, 90) * ratio, format);
    image.setDevicePixelRatio(ratio);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Set by device pixel and opaque, since qRgb gives full alpha, so both formats start
            // from the same picture.
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 11) % 256, ((x + y) * 5) % 256));
        }
    }
    return image;
}

struct Paint {
    QRect lamp;
    int style;
    CkColour fill;
    int width;
    QRegion clip;  ///< none where empty
};

// Paints on a fresh background each time, so that results can be compared whole, the pixels
// outside the lamp included.
QImage Painted(const Paint& p, QImage::Format format, qreal ratio, bool antialiased = true) {
    QImage image = Under(format, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    // An empty region has to be left out: set as a clip, it would keep everything from being
    // painted.
    if (!p.clip.isEmpty()) {
        painter.setClipRegion(p.clip);
    }
    CkDrawFrame(painter, p.lamp, p.style, p.fill, p.width, 1);
    return image;
}

TEST(LampFrames, ACopiedLampHasThePixelsOfADrawnOne) {
    const CkColour amber = 0x0030A0F0;
    const CkColour grey = 0x00C0C0C0;
    const QRect lamps[] = {{10, 8, 60, 20}, {3, 5, 17, 9}, {21, 30, 120, 44}, {40, 12, 33, 33}};
    int painted = 0;
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        for (const qreal ratio : {1.0, 2.0}) {
            for (const QRect& lamp : lamps) {
                for (const int style : {3, 4}) {
                    for (const int width : {1, 2, 3}) {
                        // Lies inside the border: at width 3 the 17 x 9 lamp leaves a cell of 7 x
                        // 3. Joined to the corner below, it makes a clip that is no plain
                        // rectangle.
                        const QRect cell = lamp.adjusted(width + 2, 3, -width - 2, -3);
                        const QRect corner(lamp.topLeft(), QSize(6, 6));
                        for (const QRegion& clip : {QRegion(), QRegion(cell), QRegion(corner) + cell}) {
                            for (const CkColour fill : {amber, grey}) {
                                const Paint paint{lamp, style, fill, width, clip};
                                // The reference is painted first, with the cache off. The two
                                // paints after it cover both the one that may have to make the
                                // kept image and the repaint.
                                CkCacheLampFrames(false);
                                const QImage drawn = Painted(paint, format, ratio);
                                CkCacheLampFrames(true);
                                const QImage first = Painted(paint, format, ratio);
                                const QImage again = Painted(paint, format, ratio);
                                EXPECT_EQ(first, drawn) << "style " << style << " width " << width << " lamp "
                                                        << lamp.width() << "x" << lamp.height();
                                EXPECT_EQ(again, drawn) << "style " << style << " width " << width << " lamp "
                                                        << lamp.width() << "x" << lamp.height();
                                // Without this the comparisons would also pass if nothing were
                                // painted at all.
                                EXPECT_NE(drawn, Under(format, ratio));
                                ++painted;
                            }
                        }
                    }
                }
            }
        }
    }
    // 576 combinations; a loop that silently ran short would show here.
    EXPECT_EQ(painted, 2 * 2 * 4 * 2 * 3 * 3 * 2);
    // Without antialiasing, too.
    CkCacheLampFrames(false);
    const Paint plain{lamps[0], 3, amber, 1, QRegion()};
    const QImage drawn = Painted(plain, QImage::Format_RGB32, 1, false);
    CkCacheLampFrames(true);
    EXPECT_EQ(Painted(plain, QImage::Format_RGB32, 1, false), drawn);
    EXPECT_EQ(Painted(plain, QImage::Format_RGB32, 1, false), drawn);
}

TEST(LampFrames, ALampIsDrawnOnceForEachSizeColourStyleAndWidth) {
    CkCacheLampFrames(true);
    const Paint lamp{{10, 8, 60, 20}, 3, 0x0030A0F0, 1, QRegion()};
    // Used as a difference, since the counter runs on from paint to paint. The lamp must not be
    // kept yet at this point, or its first paint would add nothing.
    const long before = CkLampFramesDrawnToCache();
    for (int paint = 0; paint < 4; ++paint) {
        Painted(lamp, QImage::Format_RGB32, 1);
    }
    Paint moved = lamp;
    moved.lamp.translate(31, 17);
    Painted(moved, QImage::Format_RGB32, 1);
    EXPECT_EQ(CkLampFramesDrawnToCache(), before + 1) << "repaints and a move copy the kept lamp";
    // Each differs from the first lamp in one thing: width, style, the last digit of the colour,
    // border width. With the paint without antialiasing that makes five more images, from before +
    // 1 to before + 6.
    const Paint others[] = {
        {{10, 8, 61, 20}, 3, 0x0030A0F0, 1, QRegion()},
        {{10, 8, 60, 20}, 4, 0x0030A0F0, 1, QRegion()},
        {{10, 8, 60, 20}, 3, 0x0030A0F1, 1, QRegion()},
        {{10, 8, 60, 20}, 3, 0x0030A0F0, 2, QRegion()},
    };
    for (const Paint& other : others) {
        Painted(other, QImage::Format_RGB32, 1);
    }
    Painted(lamp, QImage::Format_RGB32, 1, false);
    EXPECT_EQ(CkLampFramesDrawnToCache(), before + 6) << "each thing a lamp's pixels depend on is its own";
    Painted(lamp, QImage::Format_RGB32, 2);
    EXPECT_EQ(CkLampFramesDrawnToCache(), before + 6) << "a scaling painter draws its lamps";
}

}  // namespace
