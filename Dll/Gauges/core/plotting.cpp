// Trace plotting by plot kind: lines, steps, bars, filled areas and markers.

#include "core/plotting.h"

#include <QPainterPath>
#include <algorithm>

namespace dk {
namespace {

// Draws one channel's trace from device points and computes the rectangle that such a drawing can
// touch. PlotTrace branches on the plot kind; lines go through Lines, which picks the
// alarm-coloured, stepped or plain routine, and areas and joined markers reuse it. ValueOf and
// TimeOf hide which device axis carries the values, so the same code serves both directions.
// PlotExtent uses the same BarRect as the painting, and a change to what is drawn has to be
// matched there.
constexpr int kAreaAlpha = 110;

enum Shape : int { kSquare = 0, kCircle = 1, kTriangle = 2, kDiamond = 3, kCross = 4, kPlus = 5 };

struct MarkerOfKind {
    int kind;
    int shape;  ///< negative: hollow
};
// A hollow shape is stored as -shape - 1 rather than -shape, because the square is 0 and has no
// negative. Kind 7 holds -1, which decodes to 1 - 1 = 0, the square; kind 12 holds -4, which
// decodes to 3, the diamond.
constexpr MarkerOfKind kMarkers[] = {
    {1, kSquare}, {2, kCircle},      {3, kTriangle},    {4, kDiamond},       {5, kCross},
    {6, kPlus},   {7, -kSquare - 1}, {8, -kCircle - 1}, {9, -kTriangle - 1}, {12, -kDiamond - 1},
};

bool Valid(QPoint p) {
    return p.x() != kPenUp && p.y() != kPenUp;
}

QColor ZoneColour(const TracePlot& plot, int value) {
    if (!plot.alarm) {
        return plot.pen.color();
    }
    const AlarmZone zone = ZoneOf(value, plot.highLevel, plot.lowLevel);
    return zone == kAboveHigh ? plot.high : (zone == kBelowLow ? plot.low : plot.pen.color());
}

int ValueOf(const TracePlot& plot, QPoint p) {
    return plot.direction == 1 ? p.y() : p.x();
}
int TimeOf(const TracePlot& plot, QPoint p) {
    return plot.direction == 1 ? p.x() : p.y();
}

// The corners are inclusive, hence the w - 1. With direction 1, a sample at time 50, value 30,
// width 4 and baseline 100 covers x 50..53 and y 30..100; in the other direction the width runs
// towards smaller y, 47..50. The min and max allow values on either side of the baseline.
QRect BarRect(const TracePlot& plot, QPoint p) {
    const int t = TimeOf(plot, p) + plot.barOffset;
    const int v = ValueOf(plot, p);
    const int w = std::max(1, plot.barWidth);
    return plot.direction == 1
               ? QRect(QPoint(t, std::min(v, plot.baseline)), QPoint(t + w - 1, std::max(v, plot.baseline)))
               : QRect(QPoint(std::min(v, plot.baseline), t - w + 1), QPoint(std::max(v, plot.baseline), t));
}

void Lines(QPainter& painter, const std::vector<QPoint>& points, const TracePlot& plot) {
    painter.setPen(plot.pen);
    // Limit colours apply to straight lines only; the step modes draw in the plain pen even when
    // alarm is set. Modes 1 and 3 both become StepLine's horizontal-first form.
    if (plot.alarm && plot.lineMode == 0) {
        AlarmTrace(painter, points, plot.pen, plot.highLevel, plot.lowLevel, plot.high, plot.low,
                   plot.direction != 1);
    } else if (plot.lineMode >= 1 && plot.lineMode <= 3) {
        StepLine(painter, points, plot.lineMode == 2 ? 2 : 1);
    } else {
        rtPolylineGaps(painter, points);
    }
}

}  // namespace

int MarkerShape(int kind) {
    for (const MarkerOfKind& marker : kMarkers) {
        if (marker.kind == kind) {
            return marker.shape;
        }
    }
    return kCircle;
}

void PlotTrace(QPainter& painter, const std::vector<QPoint>& points, const TracePlot& plot) {
    switch (plot.kind) {
        case kPlotLine:
            Lines(painter, points, plot);
            return;
        case kPlotBars:
            painter.setPen(Qt::NoPen);
            for (const QPoint& p : points) {
                if (Valid(p)) {
                    painter.setBrush(ZoneColour(plot, ValueOf(plot, p)));
                    painter.drawRect(BarRect(plot, p));
                }
            }
            return;
        case kPlotArea: {
            QColor fill = plot.pen.color();
            fill.setAlpha(kAreaAlpha);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            // One polygon per stretch without gaps, so that the fill has no seams.
            auto base = [&](QPointF p) {
                return plot.direction == 1 ? QPointF(p.x(), plot.baseline) : QPointF(plot.baseline, p.y());
            };
            QPolygonF area;
            auto flush = [&] {
                // A single point spans no width and is dropped. Points (10,40) and (20,30) over
                // baseline 100 become the polygon (10,100), (10,40), (20,30), (20,100).
                if (area.size() >= 2) {
                    area.prepend(base(area.front()));
                    area.append(base(area.back()));
                    painter.drawPolygon(area);
                }
                area.clear();
            };
            for (const QPoint& p : points) {
                if (!Valid(p)) {
                    flush();
                    continue;
                }
                // Modes 1 and 2 add the same corner that StepLine draws, so the edge of the fill
                // follows the steps.
                if (!area.isEmpty() && (plot.lineMode == 1 || plot.lineMode == 2)) {
                    const QPointF a = area.back();
                    area << (plot.lineMode == 2 ? QPointF(a.x(), p.y()) : QPointF(p.x(), a.y()));
                }
                area << QPointF(p);
            }
            flush();
            // The line comes after the translucent fill, so that the fill does not tint it.
            Lines(painter, points, plot);
            return;
        }
        default: {
            if (plot.joinMarkers) {
                // The joining line goes first, so that the markers, including the background fill
                // of hollow ones, cover it.
                Lines(painter, points, plot);
            }
            const int shape = MarkerShape(plot.kind);
            for (const QPoint& p : points) {
                if (!Valid(p)) {
                    continue;
                }
                QPen pen = plot.pen;
                pen.setColor(ZoneColour(plot, ValueOf(plot, p)));
                pen.setStyle(Qt::SolidLine);
                // Keeps marker outlines between 1 and 2 units: a pen of width 0 draws at 1, one of
                // width 5 at 2.
                pen.setWidthF(std::max(1.0, std::min(pen.widthF(), 2.0)));
                painter.setPen(pen);
                const QBrush brush = shape < 0 ? QBrush(plot.background) : QBrush(pen.color());
                CkDrawMarker(painter, p, shape < 0 ? -shape - 1 : shape, std::max(1, plot.markerSize), brush);
            }
            return;
        }
    }
}

QRect PlotExtent(const std::vector<QPoint>& points, const TracePlot& plot) {
    QRect r;
    // The pen width is cut to a whole number: width 2.5 with marker size 3 gives 2 + 3 + 3 = 8, or
    // 5 for a line. Step corners need no extra room, as their coordinates come from the two
    // neighbouring points.
    const int margin =
        static_cast<int>(plot.pen.widthF()) + 3 + (plot.kind != kPlotLine ? plot.markerSize : 0);
    for (const QPoint& p : points) {
        if (!Valid(p)) {
            continue;
        }
        QRect part(p, QSize(1, 1));
        if (plot.kind == kPlotBars) {
            part = part.united(BarRect(plot, p));
        } else if (plot.kind == kPlotArea) {
            part = part.united(plot.direction == 1 ? QRect(p.x(), plot.baseline, 1, 1)
                                                   : QRect(plot.baseline, p.y(), 1, 1));
        }
        r = r.isNull() ? part : r.united(part);
    }
    // With no valid point the result stays null; adding the margin would turn it into a real
    // rectangle around the origin.
    return r.isNull() ? r : r.adjusted(-margin, -margin, margin, margin);
}

}  // namespace dk
