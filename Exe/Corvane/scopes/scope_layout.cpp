// The scopes' page layouts.
#include "scopes/scope_layout.h"

#include <algorithm>

namespace {

constexpr double kLegendRowShare = 0.11;
constexpr double kColumnWidth = 0.45;
constexpr double kPlotLeft = 0.085;
constexpr double kPlotRight = 0.98;
constexpr double kButtonLeft = 0.885;
constexpr double kButtonRight = 0.98;
constexpr double kScrollBarRight = 0.88;

/// One legend row of a stacked scope: the live text's band, the read-out's and the title's top.
struct StackedRow {
    double top, bottom, readOut, title;
};

/// The stacked scope's vertical positions by channel count.
struct StackedShape {
    int pageHeight;  ///< pixels, as the scope opens
    double plotTop, plotBottom;
    double bandTop, bandBottom;  ///< the scroll bar and the "History" button
    std::array<StackedRow, 4> rows;
};

// clang-format off
constexpr StackedShape kStackedShapes[] = {
    {179, 0.0559, 0.5587, 0.6927, 0.8045, {{{0.8492, 0.9609, 0.8603, 0.8715}}}},
    {269, 0.0372, 0.7063, 0.7955, 0.8699, {{{0.8996, 0.9740, 0.9071, 0.9145}}}},
    {387, 0.0258, 0.7235, 0.7855, 0.8372, {{{0.8579, 0.9096, 0.8630, 0.8682},
                                            {0.9276, 0.9793, 0.9328, 0.9380}}}},
    {477, 0.0210, 0.7757, 0.8260, 0.8679, {{{0.8847, 0.9266, 0.8889, 0.8931},
                                            {0.9413, 0.9832, 0.9455, 0.9497}}}},
    {505, 0.0198, 0.7327, 0.7802, 0.8198, {{{0.8356, 0.8752, 0.8396, 0.8436},
                                            {0.8891, 0.9287, 0.8931, 0.8970},
                                            {0.9426, 0.9822, 0.9465, 0.9505}}}},
    {533, 0.0188, 0.6942, 0.7392, 0.7767, {{{0.7917, 0.8293, 0.7955, 0.7992},
                                            {0.8424, 0.8799, 0.8462, 0.8499},
                                            {0.8931, 0.9306, 0.8968, 0.9006},
                                            {0.9437, 0.9812, 0.9475, 0.9512}}}},
};

/// The teeth-test scope keeps one plot height for any number of sensors: 1-2, 3-4 and 5 lanes.
constexpr StackedShape kTeethShapes[] = {
    {0, 0.0198, 0.7327, 0.7867, 0.8263, {{{0.8421, 0.8817, 0.8461, 0.8501}}}},
    {0, 0.0198, 0.7327, 0.7867, 0.8263, {{{0.8421, 0.8817, 0.8461, 0.8501},
                                          {0.8956, 0.9352, 0.8996, 0.9035}}}},
    {0, 0.0198, 0.7327, 0.7802, 0.8198, {{{0.8356, 0.8752, 0.8396, 0.8436},
                                          {0.8891, 0.9287, 0.8931, 0.8970},
                                          {0.9426, 0.9822, 0.9465, 0.9505}}}},
};
constexpr int kTeethMaxChannels = 5;
// clang-format on

const StackedShape& StackedShapeFor(int channels) {
    // 5 and 6 channels share a shape, as do 7 and 8.
    constexpr int kShapeOfCount[] = {0, 0, 1, 2, 3, 4, 4, 5, 5};
    return kStackedShapes[kShapeOfCount[std::clamp(channels, 1, kScopeMaxChannels)]];
}

int ClampChannels(int channels) {
    return std::clamp(channels, 1, kScopeMaxChannels);
}

}  // namespace

double ScopeShareAboveLegend(int channels) {
    return 1.0 / (1.0 + kLegendRowShare * LegendRows(ClampChannels(channels)));
}

int StackedScopeDefaultHeight(int channels) {
    return StackedShapeFor(channels).pageHeight;
}

ScopeLayout ScopeLayoutFor(int channels) {
    channels = ClampChannels(channels);
    const double s = ScopeShareAboveLegend(channels);
    ScopeLayout layout;
    layout.legendRows = LegendRows(channels);
    layout.plot = QRectF(QPointF(kPlotLeft, 0.05 * s), QPointF(kPlotRight, 0.8 * s));
    layout.scrollBar = QRectF(QPointF(kPlotLeft, 0.89 * s), QPointF(kScrollBarRight, 0.97 * s));
    layout.historyButton = QRectF(QPointF(kButtonLeft, 0.89 * s), QPointF(kButtonRight, 0.97 * s));
    layout.markButton = QRectF(QPointF(kButtonLeft, 1.0 * s), QPointF(kButtonRight, 1.08 * s));
    layout.unitText = QPointF(0.02, layout.plot.center().y());
    for (int j = 0; j < channels; ++j) {
        const int row = j / kScopeLegendColumns;
        const int column = j % kScopeLegendColumns;
        const double w = kLegendRowShare * row;
        const double cx = kColumnWidth * column;
        ChannelLegendPlace& place = layout.legend[j];
        place.liveValue = QRectF(QPointF(cx + 0.085, s * (1 + w)), QPointF(cx + 0.195, s * (1 + w + 0.08)));
        place.marker =
            QRectF(QPointF(cx + 0.085, s * (1 + w + 0.025)), QPointF(cx + 0.125, s * (1 + w + 0.055)));
        place.readOut = QPointF(cx + 0.132, s * (1 + w + 0.011));
        place.title = QPointF(cx + 0.2, s * (1 + w + 0.015));
        // The first row's right column ends where the "Mark" button begins.
        place.titleRight = column == 0 ? kColumnWidth + 0.08 : (row == 0 ? kButtonLeft - 0.005 : kPlotRight);
    }
    return layout;
}

namespace {

ScopeLayout StackedLayout(int channels, const StackedShape& shape) {
    constexpr double kLeft = 0.02;
    constexpr double kRight = 0.98;
    ScopeLayout layout;
    layout.legendRows = LegendRows(channels);
    layout.largeTexts = channels == 1;
    layout.plot = QRectF(QPointF(kLeft, shape.plotTop), QPointF(kRight, shape.plotBottom));
    layout.scrollBar = QRectF(QPointF(kLeft, shape.bandTop), QPointF(kScrollBarRight, shape.bandBottom));
    layout.historyButton =
        QRectF(QPointF(kButtonLeft, shape.bandTop), QPointF(kButtonRight, shape.bandBottom));
    const double bandHeight = shape.bandBottom - shape.bandTop;
    layout.markButton = QRectF(kButtonLeft, shape.rows[0].top, kButtonRight - kButtonLeft, bandHeight);
    for (int j = 0; j < channels; ++j) {
        const int column = j % kScopeLegendColumns;
        const StackedRow& row = shape.rows[j / kScopeLegendColumns];
        const double cx = kColumnWidth * column;
        ChannelLegendPlace& place = layout.legend[j];
        place.liveValue = QRectF(QPointF(cx + 0.016, row.top), QPointF(cx + 0.126, row.bottom));
        const double markerInset = (row.bottom - row.top) / 4;
        place.marker =
            QRectF(QPointF(cx + 0.016, row.top + markerInset), QPointF(cx + 0.056, row.bottom - markerInset));
        place.readOut = QPointF(cx + 0.063, row.readOut);
        place.title = QPointF(cx + 0.131, row.title);
        place.titleRight = column == 0 ? kColumnWidth + 0.01 : (j < 2 ? kButtonLeft - 0.005 : kRight);
    }
    return layout;
}

}  // namespace

ScopeLayout StackedScopeLayoutFor(int channels) {
    channels = ClampChannels(channels);
    return StackedLayout(channels, StackedShapeFor(channels));
}

ScopeLayout TeethScopeLayoutFor(int channels) {
    channels = std::clamp(channels, 1, kTeethMaxChannels);
    return StackedLayout(channels, kTeethShapes[(channels - 1) / kScopeLegendColumns]);
}
