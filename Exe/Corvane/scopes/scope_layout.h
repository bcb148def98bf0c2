#pragma once
/// Where the parts of a scope sit on its page, as fractions of the page (x to the right, y
/// downwards): the plot on top, under it the scroll bar with the "History" button at its right,
/// then the legend rows of two channels each ("Mark" at the right of the first row).
///
/// Mono and mixed scopes share one shape that grows a legend row per two channels; a stacked
/// scope takes its vertical positions from a table by channel count, one lane per channel.

#include <QRectF>

#include <array>

inline constexpr int kScopeMaxChannels = 8;
inline constexpr int kScopeLegendColumns = 2;

/// The texts of one channel in the legend. The live value shows while the scope runs; in
/// History the marker (a sample of the curve's colour) and the read-out at the cursor take its
/// place. Texts are anchored at their top-left corner.
struct ChannelLegendPlace {
    QRectF liveValue;
    QRectF marker;
    QPointF readOut;
    QPointF title;
    double titleRight = 0;  ///< where the title must end, so that it does not run into what follows
};

struct ScopeLayout {
    QRectF plot;
    QRectF scrollBar;
    QRectF historyButton;
    QRectF markButton;
    QPointF unitText;  ///< the rotated unit of a mono scope, centred there
    std::array<ChannelLegendPlace, kScopeMaxChannels> legend{};
    int legendRows = 0;
    bool largeTexts = false;  ///< a stacked scope of one channel writes its texts big and bold
};

/// Legend rows that a scope of so many channels needs.
[[nodiscard]] constexpr int LegendRows(int channels) {
    return (channels + kScopeLegendColumns - 1) / kScopeLegendColumns;
}

/// Share of the page height above the legend of a mono or mixed scope.
[[nodiscard]] double ScopeShareAboveLegend(int channels);
/// Page height of a stacked scope in pixels by channel count (1..8), as it opens.
[[nodiscard]] int StackedScopeDefaultHeight(int channels);

/// Layout of a mono or mixed scope of 1..8 channels.
[[nodiscard]] ScopeLayout ScopeLayoutFor(int channels);
/// Layout of a stacked scope of 1..8 channels.
[[nodiscard]] ScopeLayout StackedScopeLayoutFor(int channels);
/// Layout of the teeth-test scope of 1..5 sensor lanes: stacked, with its own vertical positions.
[[nodiscard]] ScopeLayout TeethScopeLayoutFor(int channels);
