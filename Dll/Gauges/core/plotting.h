#pragma once
/// The plotting of one channel's trace through device points, by plot kind: a line (straight
/// or stepped, optionally coloured by alarm limits), bars from a base line, a filled area down
/// to the base line, or markers. Scrolling, sweep, variable-time and XY graphs share it.

#include "core/primitives.h"

#include <QColor>
#include <QPen>
#include <vector>

namespace dk {

enum PlotKind : int { kPlotLine = 0, kPlotBars = 10, kPlotArea = 11 };

struct TracePlot {
    int kind = kPlotLine;  ///< 0 line, 10 bars, 11 filled area; others markers (MarkerShape)
    int lineMode = 0;      ///< lines: 0 straight, 1 horizontal then vertical steps, 2 vertical first, 3 steps
    QPen pen;
    int markerSize = 3;             ///< half the marker's width in device units
    bool joinMarkers = false;       ///< markers joined by a line as well
    int direction = 1;              ///< 1: time (or x) along x, values along y
    int baseline = 0;               ///< device position of the base of bars and areas along the value axis
    int barWidth = 1;               ///< along the time axis, device units
    int barOffset = 0;              ///< from a sample's position along the time axis, device units
    QColor background = Qt::white;  ///< the fill of hollow markers
    bool alarm = false;             ///< colour by the two limit positions
    int highLevel = 0, lowLevel = 0;
    QColor high, low;
};

/// Chartkit's marker shape of a plot kind, hollow when negative.
int MarkerShape(int kind);
/// Draws the trace through the points; a point with a pen-up coordinate is left out.
void PlotTrace(QPainter& painter, const std::vector<QPoint>& points, const TracePlot& plot);
/// What drawing the trace through these points may touch (for invalidation).
QRect PlotExtent(const std::vector<QPoint>& points, const TracePlot& plot);

}  // namespace dk
