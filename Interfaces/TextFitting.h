#pragma once
/// Fitting texts into the room a small gauge window leaves them: which graduation labels an axis
/// can draw without one running into the next, and the font a title or a value steps down to
/// so that it stays whole inside its box, and where a line of text stands clear of the one above
/// it. Header-only: the chart and gauge libraries and the program's gauge windows share it.
/// Pure functions of their arguments; any thread that may use QFontMetrics.

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <span>
#include <utility>

namespace ck {

/// The smallest pixel size a text steps down to; below it a text is elided instead.
constexpr int kLegiblePixels = 9;
/// The smallest pixel size of a value in a box: digits shrink further than words, since a
/// clipped digit shows another number.
constexpr int kLeastDigitPixels = 6;
/// The least free space between two neighbouring labels, device units.
constexpr int kLabelGap = 4;
/// The least free space between two lines of text stacked one under the other, device units.
constexpr int kLineGap = 2;

/// Every how many labels one is drawn along an axis: 1, 2, 5, 10, 20, 50... the first stride at
/// which each drawn label (centred on its position, `extents` wide along the axis) keeps
/// `gap` from the next drawn one. Label 0 is always drawn.
inline int LabelStride(std::span<const int> centres, std::span<const int> extents, int gap = kLabelGap) {
    const std::size_t n = std::min(centres.size(), extents.size());
    auto fits = [&](std::size_t stride) {
        for (std::size_t i = 0; i + stride < n; i += stride) {
            const int distance = std::abs(centres[i + stride] - centres[i]);
            if (distance < (extents[i] + extents[i + stride] + 1) / 2 + gap) {
                return false;
            }
        }
        return true;
    };
    for (std::size_t decade = 1; decade < n; decade *= 10) {
        for (const std::size_t factor : {1U, 2U, 5U}) {
            if (fits(decade * factor)) {
                return static_cast<int>(decade * factor);
            }
        }
    }
    return static_cast<int>(std::max<std::size_t>(n, 1));
}

/// The centre of a line `height` high (a text, a value box, the labels at a scale's top end) that
/// stands where it is `wanted`, or lower: far enough below whatever ends at `above` to keep
/// `gap` from it. In a small window the lines keep apart instead of standing on each other.
inline int CentreBelow(int wanted, int above, int height, int gap = kLineGap) {
    return std::max(wanted, above + gap + (height + 1) / 2);
}

/// The font, stepped down by whole pixels until the text is no wider than `width` and no taller
/// than `height`, but never below `least` pixels (nor above its own size). A font sized in
/// points is returned as it is. `measure(font, text)` tells the text's advance and the font's
/// height, as QFontMetrics does (a caller may answer from texts it keeps laid out).
template <class Measure>
QFont FittedFont(QFont font, const QString& text, int width, int height, int least, Measure&& measure) {
    const int given = font.pixelSize();
    if (given <= least) {
        return font;
    }
    int advance = 0;
    int tall = 0;
    auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        const std::pair<int, int> measured = measure(font, text);
        advance = measured.first;
        tall = measured.second;
        return advance <= width && tall <= height;
    };
    if (fits(given)) {
        return font;
    }
    // Width and height grow with the size: the search starts at the size that the measures at
    // the given one foretell and steps from there, instead of from the top one pixel at a time.
    const double share = std::min(advance > 0 ? double(std::max(width, 0)) / advance : 1.0,
                                  tall > 0 ? double(std::max(height, 0)) / tall : 1.0);
    int pixels = std::clamp(static_cast<int>(given * share), least, given - 1);
    while (pixels + 1 < given && fits(pixels + 1)) {
        ++pixels;
    }
    while (pixels > least && !fits(pixels)) {
        --pixels;
    }
    font.setPixelSize(pixels);
    return font;
}

/// FittedFont measured through QFontMetrics.
inline QFont FittedFont(const QFont& font, const QString& text, int width, int height,
                        int least = kLegiblePixels) {
    return FittedFont(font, text, width, height, least, [](const QFont& f, const QString& t) {
        const QFontMetrics metrics(f);
        return std::pair<int, int>(metrics.horizontalAdvance(t), metrics.height());
    });
}

/// The text as it fits `width` in the font: whole, or elided at its end.
inline QString FittedText(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, std::max(0, width));
}

/// The room that a line of labels in the font takes under the line it belongs to (a time axis'
/// labels under their plot): they stand a third of their height and `gap` below it.
inline int RoomBelowLine(const QFont& font, int gap) {
    const int height = QFontMetrics(font).height();
    return height / 3 + gap + height;
}

}  // namespace ck
