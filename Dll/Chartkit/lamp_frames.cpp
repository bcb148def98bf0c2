// Lamp frames (styles 3 and 4 of CkDrawFrame), drawn once into a kept image and copied after.
//
// A value box in a lamp repaints its whole rounded gradient at every new reading. The lamp's
// pixels depend only on its size, colour, style, line width and the painter's antialiasing, so
// they are drawn once into an image and copied from it. A copy gives the very pixels of drawing
// only where the lamp covers a pixel whole: there what lay under it does not show. The pixels
// at its rim, which blend with what lies under them, are found once per image (the lamp drawn
// over two backgrounds that differ in every channel differs there) and drawn directly, clipped
// to them, when a paint reaches them; a paint inside the lamp (a changed value's cell) copies only.

#include "internal.h"

#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace ck {
namespace {

// Past this many lamps the kept images start afresh: more sizes and colours than the boxes
// of every window of a board, few enough that the images stay small.
constexpr qsizetype kMostLamps = 64;

bool g_cacheLamps = true;
long g_lampsDrawn = 0;

struct LampKey {
    QSize size;
    int style;
    QRgb fill;
    int width;
    bool antialiased;
    bool operator==(const LampKey&) const = default;
};

size_t qHash(const LampKey& key, size_t seed = 0) noexcept {
    return qHashMulti(seed, key.size.width(), key.size.height(), key.style, key.fill, key.width,
                      key.antialiased);
}

// A lamp as kept: its pixels where they are its own (the rim's left transparent), and the rim,
// relative to the image's top left corner.
struct KeptLamp {
    QImage image;
    QRegion rim;
};

QHash<LampKey, KeptLamp>& Lamps() {
    static QHash<LampKey, KeptLamp> lamps;
    return lamps;
}

// How far a lamp's line reaches outside its rectangle: half its width, and a pixel of blending.
int Reach(int width) {
    return (width + 1) / 2 + 1;
}

KeptLamp DrawKept(const LampKey& key, const QRect& rect, int style, CkColour fill, int width) {
    ++g_lampsDrawn;
    const int reach = Reach(width);
    const QSize size = key.size + QSize(2 * reach, 2 * reach);
    // The lamp is drawn at the very coordinates of the paint, moved by whole pixels, so that its
    // gradient and edges fall on the pixels as they fall there.
    auto drawn = [&](QColor under) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(under);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, key.antialiased);
        painter.translate(reach - rect.left(), reach - rect.top());
        DrawLampDirect(painter, rect, style, fill, width);
        return image;
    };
    KeptLamp kept{drawn(Qt::transparent), QRegion()};
    const QImage overWhite = drawn(Qt::white);
    for (int y = 0; y < size.height(); ++y) {
        auto* own = reinterpret_cast<QRgb*>(kept.image.scanLine(y));
        const auto* white = reinterpret_cast<const QRgb*>(overWhite.constScanLine(y));
        for (int x = 0; x < size.width();) {
            if (own[x] == white[x]) {
                ++x;
                continue;
            }
            const int first = x;
            for (; x < size.width() && own[x] != white[x]; ++x) {
                own[x] = 0;
            }
            kept.rim += QRect(first, y, x - first, 1);
        }
    }
    return kept;
}

// A painter that copies an image pixel for pixel, blending as it draws: the raster engine on
// a 32-bit image, moved by whole pixels, unscaled, blending plainly.
bool CopiesAsDrawn(const QPainter& painter, const QRect& rect) {
    const QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster) {
        return false;
    }
    const QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return false;
    }
    const QImage::Format format = static_cast<const QImage*>(device)->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
        return false;
    }
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate) {
        return false;
    }
    const QPointF at = transform.map(QPointF(rect.topLeft()));
    // The kept image's gradient starts from the default brush origin.
    return at == at.toPoint() && painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter.opacity() == 1.0 && painter.brushOrigin() == QPointF();
}

}  // namespace

void DrawLampDirect(QPainter& painter, const QRect& rect, int style, CkColour fill, int width) {
    painter.save();
    const QRectF r = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor base = CkQColor(fill);
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0.0, style == 3 ? base.lighter(135) : base.darker(120));
    gradient.setColorAt(1.0, style == 3 ? base.darker(115) : base.lighter(125));
    const double radius = std::min(r.width(), r.height()) / 6.0;
    painter.setBrush(gradient);
    painter.setPen(QPen(base.darker(190), std::max(1, width)));
    painter.drawRoundedRect(r, radius, radius);
    painter.restore();
}

void DrawLamp(QPainter& painter, const QRect& rect, int style, CkColour fill, int width) {
    if (!g_cacheLamps || rect.isEmpty() || !CopiesAsDrawn(painter, rect)) {
        DrawLampDirect(painter, rect, style, fill, width);
        return;
    }
    const LampKey key{rect.size(), style, CkQColor(fill).rgba(), width,
                      painter.testRenderHint(QPainter::Antialiasing)};
    QHash<LampKey, KeptLamp>& lamps = Lamps();
    auto found = lamps.constFind(key);
    if (found == lamps.cend()) {
        if (lamps.size() >= kMostLamps) {
            lamps.clear();
        }
        found = lamps.insert(key, DrawKept(key, rect, style, fill, width));
    }
    const int reach = Reach(width);
    const QPoint corner = rect.topLeft() - QPoint(reach, reach);
    painter.drawImage(corner, found->image);
    const QRegion rim = found->rim.translated(corner);
    if (painter.hasClipping() && !painter.clipRegion().intersects(rim)) {
        return;
    }
    painter.save();
    painter.setClipRegion(rim, Qt::IntersectClip);
    DrawLampDirect(painter, rect, style, fill, width);
    painter.restore();
}

}  // namespace ck

void CkCacheLampFrames(bool cache) {
    ck::g_cacheLamps = cache;
    ck::Lamps().clear();
}

long CkLampFramesDrawnToCache() {
    return ck::g_lampsDrawn;
}
