// Texts shaped once and drawn again from their glyphs; fitted fonts remembered.

#include "Interfaces/LaidOutText.h"

#include "Interfaces/TextFitting.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QTextLayout>
#include <cmath>

namespace ck {
namespace {

// Past this many entries a cache starts afresh: more distinct texts than every window of a
// board shows at once, few enough that a cache stays small.
constexpr qsizetype kMostEntries = 4096;
// Text positions are kept in 1/64 of a device unit, as the text engine keeps them.
constexpr double kPositionSteps = 64.0;
// The width given to a line of one text: wider than any window, so that it never wraps.
constexpr qreal kUnboundedLine = 1e7;

// A text as kept: its advance (QFontMetrics::horizontalAdvance), and once it is drawn a second
// time its glyph runs with the baseline's left end at (0, 0) and its exact extent.
struct LaidOutLine {
    int advance = 0;
    bool drawnAsText = false;  ///< drawn by drawText always (lines through or under, controls)
    bool drawnOnce = false;
    bool laidOut = false;
    QList<QGlyphRun> runs;
    double width = 0;
    double height = 0;
    double ascent = 0;
};

struct LineKey {
    QFont font;
    QString text;
    bool operator==(const LineKey&) const = default;
};

size_t qHash(const LineKey& key, size_t seed = 0) noexcept {
    return qHashMulti(seed, key.font, key.text);
}

struct FitKey {
    QFont font;
    QString text;
    int width;
    int height;
    int least;
    bool operator==(const FitKey&) const = default;
};

size_t qHash(const FitKey& key, size_t seed = 0) noexcept {
    return qHashMulti(seed, key.font, key.text, key.width, key.height, key.least);
}

long g_shaped = 0;

QHash<LineKey, LaidOutLine>& Lines() {
    static QHash<LineKey, LaidOutLine> lines;
    return lines;
}

QHash<FitKey, int>& Fits() {
    static QHash<FitKey, int> fits;
    return fits;
}

// Control characters (tabs, line breaks) are placed by drawText in its own way.
bool HasControls(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20) {
            return true;
        }
    }
    return false;
}

// Measures a text the way QFontMetrics does, for a text seen for the first time.
LaidOutLine Measure(const QFont& font, const QString& text) {
    ++g_shaped;
    LaidOutLine line;
    line.advance = QFontMetrics(font).horizontalAdvance(text);
    line.drawnAsText =
        text.isEmpty() || font.underline() || font.strikeOut() || font.overline() || HasControls(text);
    return line;
}

// Lays the line out into glyph runs: once a text is drawn again, it is kept that way.
void LayOut(const QFont& font, const QString& text, LaidOutLine& line) {
    ++g_shaped;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    if (!textLine.isValid()) {
        layout.endLayout();
        line.drawnAsText = true;
        return;
    }
    textLine.setLineWidth(kUnboundedLine);
    layout.endLayout();
    line.width = textLine.naturalTextWidth();
    line.height = textLine.height();
    line.ascent = textLine.ascent();
    // Positions relative to the baseline's left end.
    line.runs = layout.glyphRuns();
    for (QGlyphRun& run : line.runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions) {
            p.ry() -= line.ascent;
        }
        run.setPositions(positions);
    }
    line.laidOut = true;
}

// Glyphs placed at one pixel per device unit: under a scale (a high-density screen, a zoomed
// print) drawText places them from the scaled font's own advances instead.
bool PlacedAsLaidOut(const QPainter& painter) {
    return painter.deviceTransform().type() <= QTransform::TxTranslate;
}

// The kept entry of a text, measured at its first use.
LaidOutLine& Entry(const QFont& font, const QString& text) {
    QHash<LineKey, LaidOutLine>& lines = Lines();
    const LineKey key{font, text};
    if (const auto found = lines.find(key); found != lines.end()) {
        return *found;
    }
    if (lines.size() >= kMostEntries) {
        lines.clear();
    }
    return *lines.insert(key, Measure(font, text));
}

// The entry ready to draw from its glyphs, or null where drawText draws it: a text met for
// the first time (a reading that never comes back costs what drawText costs), a font with
// lines through or under its text, a scaling painter.
const LaidOutLine* Drawable(QPainter& painter, const QFont& font, const QString& text) {
    LaidOutLine& line = Entry(font, text);
    if (line.drawnAsText || !PlacedAsLaidOut(painter)) {
        return nullptr;
    }
    if (!line.laidOut) {
        if (!line.drawnOnce) {
            line.drawnOnce = true;
            return nullptr;
        }
        LayOut(font, text, line);
        if (line.drawnAsText) {
            return nullptr;
        }
    }
    return &line;
}

}  // namespace

int LaidOutAdvance(const QFont& font, const QString& text) {
    return Entry(font, text).advance;
}

void DrawLaidOut(QPainter& painter, const QFont& font, QPointF at, const QString& text) {
    const LaidOutLine* line = Drawable(painter, font, text);
    if (line == nullptr) {
        const QFont saved = painter.font();
        painter.setFont(font);
        painter.drawText(at, text);
        painter.setFont(saved);
        return;
    }
    // drawText starts its line at the position rounded to the engine's steps.
    at.setX(std::round(at.x() * kPositionSteps) / kPositionSteps);
    for (const QGlyphRun& run : line->runs) {
        painter.drawGlyphRun(at, run);
    }
}

void DrawLaidOutCentred(QPainter& painter, const QFont& font, const QRectF& box, const QString& text) {
    const LaidOutLine* line = Drawable(painter, font, text);
    const QRectF bounds =
        line != nullptr ? QRectF(box.left() + (box.width() - line->width) / 2,
                                 box.top() + (box.height() - line->height) / 2, line->width, line->height)
                        : QRectF();
    // A text that overflows its box is cut at the box: drawText does that its own way.
    if (line == nullptr || !box.contains(bounds)) {
        const QFont saved = painter.font();
        painter.setFont(font);
        painter.drawText(box, Qt::AlignCenter, text);
        painter.setFont(saved);
        return;
    }
    DrawLaidOut(painter, font, QPointF(bounds.left(), bounds.top() + line->ascent), text);
}

QFont RememberedFittedFont(const QFont& font, const QString& text, int width, int height, int least) {
    if (font.pixelSize() <= least) {
        return font;
    }
    // Most texts fit at their own size: the line's advance tells it, and the paint that asks
    // draws that very line.
    if (LaidOutAdvance(font, text) <= width && QFontMetrics(font).height() <= height) {
        return font;
    }
    QHash<FitKey, int>& fits = Fits();
    const FitKey key{font, text, width, height, least};
    if (const auto found = fits.constFind(key); found != fits.cend()) {
        QFont fitted = font;
        fitted.setPixelSize(*found);
        return fitted;
    }
    if (fits.size() >= kMostEntries) {
        fits.clear();
    }
    // The sizes tried are measured from kept lines: the one the paint then draws is among them.
    const QFont fitted = FittedFont(font, text, width, height, least, [](const QFont& f, const QString& t) {
        return std::pair<int, int>(LaidOutAdvance(f, t), QFontMetrics(f).height());
    });
    fits.insert(key, fitted.pixelSize());
    return fitted;
}

long TextsShaped() {
    return g_shaped;
}

}  // namespace ck
