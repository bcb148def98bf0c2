// Drawing primitives: conversions with the pen-up mark, polylines with gaps, steps and
// alarm-coloured traces.

#include "core/primitives.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace dk {
namespace {

// Converts world values to device positions and draws traces through them. rtWorldToDevice scales
// a value by its axis or, without one, by the graph's own range, and ClampDevice marks unusable
// results with kPenUp. The drawing routines take that mark as a gap: they neither draw to such a
// point nor bridge it. ZoneOf compares device positions with the limit positions, and AlarmTrace
// uses it to colour each piece of a line.
constexpr float kMissing = 1e20f;

bool Valid(QPoint p) {
    return p.x() != kPenUp && p.y() != kPenUp;
}

}  // namespace

// The two ends differ: too large a value becomes a gap, too small a one is pinned to kDeviceLow.
// NaN has to be caught first, since it fails both comparisons and would reach the integer cast.
int ClampDevice(double v) {
    if (std::isnan(v) || v >= 32001.0) {
        return kPenUp;
    }
    if (v < kDeviceLow) {
        return kDeviceLow;
    }
    return static_cast<int>(v);
}

int rtWorldToDevice(const CkGraph& graph, const DynObject& object, int direction, float value) {
    if (value >= kMissing) {
        return kPenUp;
    }
    const bool x = direction == 0;
    const CkAxis* axis = CkAxisById(&graph, x ? object.xAxisId : object.yAxisId);
    const double lo = axis != nullptr ? axis->minimum : (x ? graph.x1 : graph.y1);
    const double hi = axis != nullptr ? axis->maximum : (x ? graph.x2 : graph.y2);
    const double span = x ? graph.plot.right() - graph.plot.left() : graph.plot.bottom() - graph.plot.top();
    if (axis != nullptr && axis->logarithmic != 0 && lo > 0 && hi > 0) {
        // Zero and negative values have no logarithm, so they are placed 2 units outside the plot
        // at its low end. On an axis 1..100 with a span of 400, the value 10 lies at 1 / 2 * 400 =
        // 200.
        if (value <= 0) {
            return x ? graph.plot.left() - 2 : graph.plot.bottom() + 2;
        }
        const double d = std::trunc(std::log10(value / lo) / std::log10(hi / lo) * span);
        return ClampDevice(x ? graph.plot.left() + d : graph.plot.bottom() - d);
    }
    if (hi == lo) {
        return x ? graph.plot.left() : graph.plot.bottom();
    }
    const double d = std::trunc((value - lo) * (span / (hi - lo)));
    return ClampDevice(x ? d + graph.plot.left() : graph.plot.bottom() - d);
}

// A wide pen is drawn segment by segment with round ends: a segment's pixels then depend on
// its own two points only, so that repainting part of a trace gives what a full paint gives.
bool Wide(const QPainter& painter) {
    return painter.pen().widthF() > 1.0;
}

// Fewer than two points draw nothing. The round cap stays set on the painter's pen afterwards.
void Segments(QPainter& painter, const std::vector<QPointF>& points) {
    QPen pen = painter.pen();
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    for (std::size_t i = 1; i < points.size(); ++i) {
        painter.drawLine(points[i - 1], points[i]);
    }
}

void rtPolylineGaps(QPainter& painter, const std::vector<QPoint>& points) {
    if (Wide(painter)) {
        std::vector<QPointF> run;
        for (const QPoint& p : points) {
            if (!Valid(p)) {
                Segments(painter, run);
                run.clear();
                continue;
            }
            // Half a unit moves the point from the pixel's corner to its centre.
            run.emplace_back(p.x() + 0.5, p.y() + 0.5);
        }
        Segments(painter, run);
        return;
    }
    QPainterPath path;
    bool penUp = true;
    for (const QPoint& p : points) {
        if (!Valid(p)) {
            penUp = true;
            continue;
        }
        const QPointF at(p.x() + 0.5, p.y() + 0.5);
        if (penUp) {
            path.moveTo(at);
            penUp = false;
        } else {
            path.lineTo(at);
        }
    }
    // drawPath also fills with the current brush, and PlotTrace leaves one set when it draws the
    // line over an area, so it must be cleared.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// Each pair of neighbours is drawn on its own, and a pair with a gap at either end is skipped.
// From (10,40) to (20,30) the corner is (10,30) in mode 2 and (20,40) otherwise.
void StepLine(QPainter& painter, const std::vector<QPoint>& points, int mode) {
    if (Wide(painter)) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            const QPoint a = points[i - 1];
            const QPoint b = points[i];
            if (Valid(a) && Valid(b)) {
                const QPointF pa(a.x() + 0.5, a.y() + 0.5);
                const QPointF pb(b.x() + 0.5, b.y() + 0.5);
                Segments(painter, {pa, mode == 2 ? QPointF(pa.x(), pb.y()) : QPointF(pb.x(), pa.y()), pb});
            }
        }
        return;
    }
    QPainterPath path;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPoint a = points[i - 1];
        const QPoint b = points[i];
        if (!Valid(a) || !Valid(b)) {
            continue;
        }
        const QPointF pa(a.x() + 0.5, a.y() + 0.5);
        const QPointF pb(b.x() + 0.5, b.y() + 0.5);
        const QPointF corner = mode == 2 ? QPointF(pa.x(), pb.y()) : QPointF(pb.x(), pa.y());
        path.moveTo(pa);
        path.lineTo(corner);
        path.lineTo(pb);
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// The order of the levels tells which way values grow, since device y falls as values rise. With
// high at 100 and low at 300, a position of 80 gives (80 - 100) * -1 = 20 and is above high. A
// position exactly on a limit is normal.
AlarmZone ZoneOf(double value, int highLevel, int lowLevel) {
    const double towardsHigh = highLevel >= lowLevel ? 1.0 : -1.0;
    if ((value - highLevel) * towardsHigh > 0) {
        return kAboveHigh;
    }
    return (lowLevel - value) * towardsHigh > 0 ? kBelowLow : kNormalZone;
}

void AlarmTrace(QPainter& painter, const std::vector<QPoint>& points, const QPen& pen, int highLevel,
                int lowLevel, const QColor& high, const QColor& low, bool valueAlongX) {
    auto zoneColour = [&](double v) {
        const AlarmZone zone = ZoneOf(v, highLevel, lowLevel);
        return zone == kAboveHigh ? high : (zone == kBelowLow ? low : pen.color());
    };
    auto value = [&](const QPointF& p) { return valueAlongX ? p.x() : p.y(); };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPoint a = points[i - 1];
        const QPoint b = points[i];
        if (!Valid(a) || !Valid(b)) {
            continue;
        }
        std::vector<QPointF> cuts{QPointF(a) + QPointF(0.5, 0.5)};
        const double va = value(QPointF(a)), vb = value(QPointF(b));
        std::vector<double> ts;
        for (int limit : {highLevel, lowLevel}) {
            // A negative product means the ends lie strictly on opposite sides of the limit, so vb
            // - va cannot be zero and t falls between 0 and 1. An end that just touches the limit
            // makes no cut.
            if ((va - limit) * (vb - limit) < 0) {
                ts.push_back((limit - va) / (vb - va));
            }
        }
        // The high limit is tested first but may be crossed last: from 320 to 80 with limits 100
        // and 300, t is about 0.92 for high and 0.08 for low. Unsorted cuts would make the line
        // double back.
        std::sort(ts.begin(), ts.end());
        for (double t : ts) {
            cuts.emplace_back(a.x() + std::trunc(t * (b.x() - a.x())) + 0.5,
                              a.y() + std::trunc(t * (b.y() - a.y())) + 0.5);
        }
        cuts.push_back(QPointF(b) + QPointF(0.5, 0.5));
        for (std::size_t k = 1; k < cuts.size(); ++k) {
            QPen part = pen;
            // Having been cut at the limits, a piece takes the zone of its midpoint. The 0.5
            // removes the pixel-centre shift before the comparison with whole-number levels.
            part.setColor(zoneColour((value(cuts[k - 1]) + value(cuts[k])) / 2 - 0.5));
            painter.setPen(part);
            painter.drawLine(cuts[k - 1], cuts[k]);
        }
    }
}

// Narrows the clip already on the painter instead of replacing it; it stays in force until the
// caller restores it.
void ClipToPlot(const CkGraph& graph, QPainter& painter) {
    painter.setClipRect(graph.plot.adjusted(0, 0, 1, 1), Qt::IntersectClip);
}

// Gap points are ignored, and if no point is left the result is null, without the margin.
QRect PointsRect(std::initializer_list<QPoint> points, int margin) {
    QRect r;
    for (const QPoint& p : points) {
        if (Valid(p)) {
            r = r.isNull() ? QRect(p, QSize(1, 1)) : r.united(QRect(p, QSize(1, 1)));
        }
    }
    return r.isNull() ? r : r.adjusted(-margin, -margin, margin, margin);
}

}  // namespace dk
