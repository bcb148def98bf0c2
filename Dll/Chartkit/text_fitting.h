#pragma once
/// Fitting texts into the room a small gauge window leaves them: which graduation labels an axis
/// can draw without one running into the next, and the font a title or a value steps down to
/// so that it stays whole inside its box. Header-only, so that the gauge library shares it.
/// Pure functions of their arguments; any thread that may use QFontMetrics.

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <span>

namespace ck {

/// The smallest pixel size a text steps down to; below it a text is elided instead.
constexpr int kLegiblePixels = 9;
/// The smallest pixel size of a value in a box: digits shrink further than words, since a
/// clipped digit shows another number.
constexpr int kLeastDigitPixels = 6;
/// The least free space between two neighbouring labels, device units.
constexpr int kLabelGap = 4;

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

/// The font, stepped down by whole pixels until the text is no wider than `width` and no taller
/// than `height`, but never below `least` pixels (nor above its own size). A font sized in
/// points is returned as it is.
inline QFont FittedFont(QFont font, const QString& text, int width, int height, int least = kLegiblePixels) {
    while (font.pixelSize() > least) {
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(text) <= width && metrics.height() <= height) {
            break;
        }
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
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
