// Axes: linear and logarithmic scales with ticks, grids and labels; range changes and rounding.

#include "internal.h"

#include "Interfaces/TextFitting.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMajorTick = 6;
constexpr int kMinorTick = 3;
constexpr int kMaxTicks = 2000;

bool Reversed(double a, double b) {
    return b < a;
}

/// The minor ticks the axis draws between two major ones, whatever a caller stored.
int MinorTicksOf(const CkAxis& axis) {
    return std::clamp(axis.minorTicks, 0, ck::kMostMinorTicks);
}

int AxisDevice(const CkGraph& graph, const CkAxis& axis, double v) {
    const double lo = axis.minimum;
    const double hi = axis.maximum;
    const bool horizontal = axis.horizontal != 0;
    const int extent = horizontal ? graph.plot.width() : graph.plot.height();
    double f = 0.0;
    if (axis.logarithmic != 0 && lo > 0 && hi > 0) {
        f = v > 0 ? std::log10(v / lo) / std::log10(hi / lo) : -0.01;
    } else if (hi != lo) {
        f = (v - lo) / (hi - lo);
    }
    // A value far off the axis (or an axis of no extent) still lands on a pixel: beyond any
    // window, but a number an int can hold.
    constexpr double kFarOff = 1e6;
    const double d = std::isfinite(f) ? std::clamp(f * extent, -kFarOff, kFarOff) : 0.0;
    return horizontal ? graph.plot.left() + static_cast<int>(d) : graph.plot.bottom() - static_cast<int>(d);
}

}  // namespace

namespace {
// Decimals that show a step exactly (0.25 needs 2, 5 needs none).
int DecimalsOf(double step) {
    for (int d = 0; d < 6; ++d) {
        const double scaled = std::fabs(step) * std::pow(10.0, d);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled)) {
            return d;
        }
    }
    return 6;
}

/// A tick count worked out in floating point, as an int within the ticks ever drawn (a count
/// too large for any int draws the most). A count that is no number leaves only the two ends.
int TickCountOf(double count) {
    if (std::isnan(count)) {
        return 2;
    }
    return static_cast<int>(std::clamp(count, -double{kMaxTicks}, double{kMaxTicks}));
}
/// The font and the thinning with which an axis' labels fit beside it.
struct AxisLabelFit {
    QFont font;
    int stride = 1;  ///< every stride-th label is drawn
};

AxisLabelFit FitAxisLabels(QFont font, const std::vector<QString>& texts, const std::vector<int>& centres,
                           bool horizontal, int room, int least = ck::kLegiblePixels) {
    // A font too tall (horizontal axis) or labels too wide (vertical axis) for the room beside
    // the axis step down first; labels that still crowd each other are thinned.
    QString widest;
    const QFontMetrics given(font);
    for (const QString& text : texts) {
        if (given.horizontalAdvance(text) > given.horizontalAdvance(widest)) {
            widest = text;
        }
    }
    font = horizontal ? ck::FittedFont(font, QString(), std::numeric_limits<int>::max(), room, least)
                      : ck::FittedFont(font, widest, room, std::numeric_limits<int>::max(), least);
    const QFontMetrics metrics(font);
    std::vector<int> extents;
    extents.reserve(texts.size());
    for (const QString& text : texts) {
        extents.push_back(horizontal ? metrics.horizontalAdvance(text) : metrics.ascent());
    }
    return {font, ck::LabelStride(centres, extents)};
}

}  // namespace

void CkAxis::Recount() {
    labelPrecision = DecimalsOf(step);
    if (step <= 0.0 || logarithmic != 0) {
        tickCount = logarithmic != 0 && minimum > 0 && maximum > 0
                        ? TickCountOf(std::floor(std::log10(maximum / minimum) + 1e-9) + 1)
                        : 2;
        return;
    }
    const double span = std::fabs(maximum - minimum);
    tickCount = TickCountOf(std::floor(span / step + 1e-6) + 1);
    firstTick = std::min(minimum, maximum);
}

std::vector<int> CkAxis::TickPositions(const CkGraph& graph, bool withMinor) const {
    std::vector<int> positions;
    const int parts = withMinor ? MinorTicksOf(*this) + 1 : 1;
    if (logarithmic != 0 && minimum > 0 && maximum > 0) {
        const double lo = std::min(minimum, maximum);
        const double hi = std::max(minimum, maximum);
        for (double decade = std::pow(10.0, std::floor(std::log10(lo))); decade <= hi * 1.0000001;
             decade *= 10) {
            for (int k = 1; k <= (withMinor ? 9 : 1); ++k) {
                const double v = decade * k;
                if (v >= lo * 0.9999999 && v <= hi * 1.0000001) {
                    positions.push_back(AxisDevice(graph, *this, v));
                }
            }
            if (positions.size() > kMaxTicks) {
                break;
            }
        }
        return positions;
    }
    if (step <= 0.0 || tickCount < 1) {
        return positions;
    }
    const double sign = Reversed(minimum, maximum) ? -1.0 : 1.0;
    const double start =
        sign > 0 ? firstTick : std::max(minimum, maximum) - (firstTick - std::min(minimum, maximum));
    const int count = std::min(tickCount - 1, kMaxTicks) * parts + 1;
    for (int i = 0; i < count && i < kMaxTicks; ++i) {
        const double v = start + sign * i * step / parts;
        positions.push_back(AxisDevice(graph, *this, v));
    }
    return positions;
}

namespace {
// The part of the graph that a paint renders: a tick, grid line or label wholly outside it would
// be clipped away pixel for pixel, so it is not drawn at all. A repaint of a few cells of a gauge
// then costs those cells, not the whole scale.
class PaintClip {
public:
    // The clip's own rectangles, not their bounding box: a paint of a few pixels of a plot and a
    // value text beside it meets no grid line that lies between the two.
    explicit PaintClip(const QPainter& painter)
        : m_clipped(painter.hasClipping()), m_region(m_clipped ? painter.clipRegion() : QRegion()) {}
    [[nodiscard]] bool Meets(const QRectF& box) const {
        return !m_clipped ||
               m_region.intersects(box.adjusted(-kMargin, -kMargin, kMargin, kMargin).toAlignedRect());
    }
    [[nodiscard]] bool Meets(const QLineF& line) const {
        return Meets(QRectF(line.p1(), line.p2()).normalized());
    }

private:
    // Wide pens, caps and anti-aliasing reach past the ideal line.
    static constexpr double kMargin = 16.0;
    bool m_clipped;
    QRegion m_region;
};
}  // namespace

void CkAxis::Paint(CkGraph& graph, QPainter& painter) {
    const QRect& plot = graph.plot;
    const bool isHorizontal = horizontal != 0;
    const PaintClip clip(painter);
    // Grids first, so that the axis line and its ticks stay on top.
    if (majorGrid != 0 || minorGrid != 0) {
        const std::vector<int> all = TickPositions(graph, true);
        for (std::size_t i = 0; i < all.size(); ++i) {
            const bool major = i % static_cast<std::size_t>(MinorTicksOf(*this) + 1) == 0;
            if ((major && majorGrid == 0) || (!major && minorGrid == 0)) {
                continue;
            }
            const QLineF line = isHorizontal ? QLineF(all[i] + 0.5, plot.top(), all[i] + 0.5, plot.bottom())
                                             : QLineF(plot.left(), all[i] + 0.5, plot.right(), all[i] + 0.5);
            if (!clip.Meets(line)) {
                continue;
            }
            painter.setPen(CkPen(major ? majorPen : minorPen));
            painter.drawLine(line);
        }
    }
    QPen linePen = CkPen(pen);
    painter.setPen(linePen);
    const int at = isHorizontal ? CkWorldToDeviceY(&graph, intercept) : CkWorldToDeviceX(&graph, intercept);
    if (isHorizontal) {
        painter.drawLine(QPointF(plot.left(), at + 0.5), QPointF(plot.right() + 1, at + 0.5));
    } else {
        painter.drawLine(QPointF(at + 0.5, plot.top()), QPointF(at + 0.5, plot.bottom() + 1));
    }
    const int outward = tickPosition == 4 ? -1 : 1;  // below/left is outward for positions 0 and 3
    const std::vector<int> majors = TickPositions(graph, false);
    const std::vector<int> all = TickPositions(graph, true);
    auto tick = [&](int p, int length) {
        const int from = tickPosition == 3 ? -length : 0;
        const QLineF line = isHorizontal
                                ? QLineF(p + 0.5, at + from * outward, p + 0.5, at + length * outward)
                                : QLineF(at - from * outward, p + 0.5, at - length * outward, p + 0.5);
        if (clip.Meets(line)) {
            painter.drawLine(line);
        }
    };
    for (int p : all) {
        tick(p, kMinorTick);
    }
    for (int p : majors) {
        tick(p, kMajorTick);
    }
    if (labelsShown == 0 || subtype == 10) {
        return;  // a time axis is labelled by its time-labels object
    }
    const QRect room(QPoint(0, 0), CkGraphSize(&graph));
    // A repaint that leaves the labels' side of the axis alone need not fit them.
    const QRect labelSide = isHorizontal ? (outward > 0 ? QRect(QPoint(room.left(), at), room.bottomRight())
                                                        : QRect(room.topLeft(), QPoint(room.right(), at)))
                                         : (outward > 0 ? QRect(room.topLeft(), QPoint(at, room.bottom()))
                                                        : QRect(QPoint(at, room.top()), room.bottomRight()));
    if (!clip.Meets(QRectF(labelSide))) {
        return;
    }
    CkColour textColour = kCkBlack;
    CkResolveColour(font.colourIndex, &textColour);
    painter.setPen(CkQColor(textColour));
    const double sign = Reversed(minimum, maximum) ? -1.0 : 1.0;
    std::vector<QString> texts;
    for (std::size_t i = 0; i < majors.size(); ++i) {
        if (!labels.empty()) {
            texts.push_back(i < labels.size() ? labels[i] : QString());
        } else if (logarithmic != 0) {
            texts.push_back(CkNumberText(
                std::pow(10.0, std::floor(std::log10(std::min(minimum, maximum))) + double(i)), 0));
        } else {
            const double start =
                sign > 0 ? firstTick : std::max(minimum, maximum) - (firstTick - std::min(minimum, maximum));
            texts.push_back(CkNumberText(start + sign * double(i) * step, labelPrecision));
        }
    }
    // A text beside the labels (a unit) keeps its place: a vertical axis' labels fit between it
    // and the axis, a horizontal axis' labels on its line end before it.
    QRect labelRoom = room;
    const CkObject* clear = clearOf != 0 ? CkObjectById(&graph, clearOf) : nullptr;
    if (clear != nullptr && (!clear->visible || clear->rect.isEmpty())) {
        clear = nullptr;
    }
    bool besideText = false;
    if (clear != nullptr && !isHorizontal) {
        const QRect r = clear->rect;
        if (outward > 0 && r.right() < at) {
            labelRoom.setLeft(std::max(labelRoom.left(), r.right() + 1 + ck::kLabelGap));
            besideText = true;
        } else if (outward < 0 && r.left() > at) {
            labelRoom.setRight(std::min(labelRoom.right(), r.left() - 1 - ck::kLabelGap));
            besideText = true;
        }
    }
    // The room beside the axis on the labels' side: their height below or above a horizontal
    // one, their width left or right of a vertical one.
    const auto besideIn = [&](const QRect& r) {
        return isHorizontal ? (outward > 0 ? r.bottom() - at : at - r.top()) - kMajorTick - 2
                            : (outward > 0 ? at - r.left() : r.right() - at) - kMajorTick - 3;
    };
    int beside = besideIn(labelRoom);
    AxisLabelFit fit = FitAxisLabels(CkQFont(font), texts, majors, isHorizontal, beside);
    bool dropMeeting = false;
    if (besideText) {
        const QFontMetrics fitted(fit.font);
        const bool fits = std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
            return fitted.horizontalAdvance(text) <= beside;
        });
        if (!fits) {
            // No room beside the text even at the least legible size: the labels take the whole
            // side, their digits step down further, and those that would stand on the text or
            // still run off the graph are left out.
            beside = besideIn(room);
            fit = FitAxisLabels(CkQFont(font), texts, majors, isHorizontal, beside, ck::kLeastDigitPixels);
            dropMeeting = true;
        }
    }
    painter.setFont(fit.font);
    const QFontMetrics metrics(fit.font);
    labelBoxes.clear();
    struct Placed {
        QPoint origin;
        QRect box;
        std::size_t index;
    };
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < majors.size(); i += static_cast<std::size_t>(fit.stride)) {
        const QString& text = texts[i];
        const int w = metrics.horizontalAdvance(text);
        QPoint origin;
        if (isHorizontal) {
            // Labels with too little room under the axis are lifted towards it, not cut at the foot.
            const int y =
                outward > 0
                    ? std::min(at + kMajorTick + 2 + metrics.ascent(), room.bottom() - metrics.descent())
                    : std::max(at - kMajorTick - 2 - metrics.descent(), room.top() + metrics.ascent());
            // The end labels stay inside the graph instead of running off its sides, and before
            // a text that stands on their line.
            int right = room.right();
            if (clear != nullptr && clear->rect.top() <= y + metrics.descent() &&
                clear->rect.bottom() >= y - metrics.ascent() && clear->rect.center().x() > majors[i]) {
                right = std::min(right, clear->rect.left() - ck::kLabelGap);
            }
            origin = QPoint(std::clamp(majors[i] - w / 2, room.left(), std::max(room.left(), right - w)), y);
        } else {
            const int x = outward > 0 ? at - kMajorTick - 3 - w : at + kMajorTick + 3;
            origin = QPoint(
                x, std::clamp(majors[i] + metrics.ascent() / 2 - 1, room.top() + metrics.ascent(),
                              std::max(room.top() + metrics.ascent(), room.bottom() - metrics.descent())));
        }
        const QRect box(origin.x(), origin.y() - metrics.ascent(), w, metrics.height());
        if (dropMeeting &&
            (!room.contains(box) || box.adjusted(-ck::kLabelGap, -ck::kLineGap, ck::kLabelGap, ck::kLineGap)
                                        .intersects(clear->rect))) {
            continue;
        }
        // A label moved towards its neighbour never stands on it: the last one (the scale's end)
        // takes the place of the one before it.
        if (!placed.empty() && placed.back().box.adjusted(-1, -1, 1, 1).intersects(box)) {
            if (i + static_cast<std::size_t>(fit.stride) < majors.size()) {
                continue;
            }
            placed.pop_back();
        }
        placed.push_back({origin, box, i});
    }
    for (const Placed& label : placed) {
        labelBoxes.push_back(label.box);
        // The label's box on its baseline, with room for glyphs that overhang it.
        const QRectF box(label.origin.x() - metrics.height(), label.origin.y() - metrics.ascent() - 1,
                         label.box.width() + 2 * metrics.height(), metrics.height() + 2);
        if (clip.Meets(box)) {
            painter.drawText(label.origin, texts[label.index]);
        }
    }
}

int CkCreateAxis(CkGraph* graph, bool horizontal, double minimum, double maximum, double step,
                 double intercept) {
    if (graph == nullptr) {
        return 0;
    }
    auto axis = std::make_unique<CkAxis>();
    axis->horizontal = horizontal ? 1 : 0;
    axis->minimum = minimum;
    axis->maximum = maximum;
    axis->step = step;
    axis->intercept = intercept;
    if (RTContext* context = CkCurrent()) {
        axis->pen = context->line;
    }
    axis->Recount();
    if (horizontal) {
        graph->x1 = minimum;
        graph->x2 = maximum;
    } else {
        graph->y1 = minimum;
        graph->y2 = maximum;
    }
    return CkAddObject(graph, std::move(axis));
}

CkAxis* CkAxisById(const CkGraph* graph, int id) {
    CkObject* object = CkObjectById(graph, id);
    return object != nullptr && object->type == kCkKindAxis ? static_cast<CkAxis*>(object) : nullptr;
}

int CkSetAxisRange(CkGraph* graph, int axisId, double minimum, double maximum, int redraw) {
    CkAxis* axis = CkAxisById(graph, axisId);
    if (axis == nullptr) {
        return 0;
    }
    axis->minimum = minimum;
    axis->maximum = maximum;
    axis->Recount();
    if (axis->horizontal != 0) {
        graph->x1 = minimum;
        graph->x2 = maximum;
    } else {
        graph->y1 = minimum;
        graph->y2 = maximum;
    }
    RTContext* context = CkCurrent();
    if (context != nullptr && context->rescaleHook != nullptr) {
        for (int id = 1; id <= graph->objectCount; ++id) {
            CkObject* object = CkObjectById(graph, id);
            if (object != nullptr && object->type >= 100) {
                context->rescaleHook(graph, object, axisId - 1);
            }
        }
    }
    if (redraw != 0) {
        CkInvalidateAll(graph);
    }
    return 1;
}

void CkGetAxisRange(const CkGraph* graph, int axisId, double* minimum, double* maximum) {
    const CkAxis* axis = CkAxisById(graph, axisId);
    if (minimum != nullptr) {
        *minimum = axis != nullptr ? axis->minimum : 0.0;
    }
    if (maximum != nullptr) {
        *maximum = axis != nullptr ? axis->maximum : 0.0;
    }
}

void CkScaleRange(int extent, double minimum, double maximum, double* lo, double* hi, double* step) {
    if (minimum > maximum) {
        std::swap(minimum, maximum);
    }
    double span = maximum - minimum;
    if (span <= 0.0) {
        span = std::fabs(minimum) > 0 ? std::fabs(minimum) : 1.0;
    }
    const int wanted = std::clamp(extent / 60, 2, 10);
    const double rough = span / wanted;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    double nice = magnitude;
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (f * magnitude >= rough) {
            nice = f * magnitude;
            break;
        }
    }
    *step = nice;
    *lo = std::floor(minimum / nice + 1e-9) * nice;
    *hi = std::ceil(maximum / nice - 1e-9) * nice;
    if (*hi <= *lo) {
        *hi = *lo + nice;
    }
}

void CkLogRange(double* lo, double* hi) {
    if (*lo <= 0) {
        *lo = *hi > 0 ? *hi / 1000.0 : 1.0;
    }
    *lo = std::pow(10.0, std::floor(std::log10(*lo)));
    *hi = std::pow(10.0, std::ceil(std::log10(std::max(*hi, *lo * 10))));
}

void CkSetCursorLine(CkGraph* graph, bool vertical, double position, CkColour colour) {
    if (graph == nullptr) {
        return;
    }
    CkInvalidateAll(graph);
    graph->cursorVertical = vertical ? 1 : 0;
    graph->cursorPosition = position;
    graph->cursorColour = colour;
}
