// Bar graphs (type 106 subtype 3): one bar per channel growing from a base value, and the
// scrolling bar graph (type 103 subtype 2) of one channel's recent history.

#include "bars/bar_graph.h"

#include "core/errors.h"
#include "core/primitives.h"
#include "datasets/data_set.h"
#include "scrolling/scroll_graph.h"

#include <cmath>

namespace dk {
namespace {

// Lays out, paints and incrementally repaints one bar per channel, or a line through the channels'
// values, and creates the scrolling bar graph by way of CreateScrollGraph. Layout places the bars
// across the plot, rtLayoutBars then derives thickness and baseline from those places, and MapEnds
// turns the last values into bar ends; the steps must run in that order. Update keeps the previous
// ends beside the new ones and invalidates only what changed, and Paint draws from the stored
// ends. MakeBarGraph builds the object for both the bars and the line graph.
constexpr double kAutoShare = 0.96;
constexpr double kSingleShare = 0.9;
constexpr int kUnit = 1;
// Room around each point of a line, on top of the line width, when its area is invalidated.
constexpr int kLineMargin = 3;

}  // namespace

// Computes the leading edge of each bar. first and last are the world places of the first and last
// bar's centre, so half the bar's share of the axis is taken off.
void BarGraph::Layout(const CkGraph& graph) {
    const QRect& plot = graph.plot;
    if (vertical != 0) {
        const double w = plot.right() - plot.left();
        const double span = x2 - x1;
        int edge = 0;
        if (x1 < x2) {
            // With a plot from 0 to 100, a world from 0 to 10, first 1, last 9 and five bars at a
            // fraction of 0.192, the edge is (0.1 - 0.096) * 100 + 1 = 1.4, cut to 1. The step is
            // 19.8, which places the bars at 1, 20, 40, 60 and 80.
            edge = plot.left() + static_cast<int>(((first - x1) / span - fraction / 2) * w + kUnit);
        } else {
            // On a reversed axis span and fraction are both negative and the bars run leftwards
            // from the right edge. The same numbers mirrored give 100, moved to 99 by the test
            // below.
            edge = plot.right() + static_cast<int>(((first - x2) / span - fraction / 2) * w);
            if (plot.right() - edge < kUnit) {
                edge -= kUnit;
            }
        }
        const double stepBetween = count > 1 ? ((w - kUnit) / span) * (last - first) / (count - 1) : 0;
        for (int i = 0; i < count; ++i) {
            // Multiplies anew for each bar instead of adding a rounded step, so rounding errors do
            // not pile up. One bar has a step of 0, which avoids dividing by count - 1 = 0.
            positions[i] = edge + static_cast<int>(i * stepBetween);
        }
    } else {
        const double h = plot.bottom() - plot.top();
        const double span = y2 - y1;
        const int reference = y1 < y2 ? plot.bottom() : plot.top();
        const double y = y1 < y2 ? y1 : y2;
        // Device y grows downwards, so offsets are subtracted from the reference edge.
        int edge = reference - static_cast<int>(((first - y) / span - fraction / 2) * h - kUnit);
        edge = std::max(edge, plot.top() + 2 * kUnit);
        const double stepBetween = count > 1 ? ((h - kUnit) / span) * (last - first) / (count - 1) : 0;
        for (int i = 0; i < count; ++i) {
            positions[i] = edge - static_cast<int>(i * stepBetween);
        }
    }
}

// Needs the positions from Layout, because the thickness is limited by their distance.
void BarGraph::rtLayoutBars(const CkGraph& graph) {
    // The value span is the bound value axis' when there is one, else the world's.
    const CkAxis* axis = CkAxisById(&graph, vertical != 0 ? yAxisId : xAxisId);
    const double a = axis != nullptr ? axis->minimum : (vertical != 0 ? y1 : x1);
    const double b = axis != nullptr ? axis->maximum : (vertical != 0 ? y2 : x2);
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    // A base outside the value range is moved to its nearer end: with an axis from 20 to 100 and a
    // base of 0 the bars grow from 20.
    const float clamped = static_cast<float>(std::clamp(double(base), lo, hi));
    const int extent = vertical != 0 ? graph.plot.width() : graph.plot.height();
    thickness = static_cast<int>(fraction * extent);
    if (count > 1) {
        const int distance = std::abs(positions[1] - positions[0]);
        // Neighbouring bars may touch but not overlap. The sign is kept, since BarRect reads from
        // it on which side of the position the bar lies.
        thickness = thickness >= 0 ? std::min(thickness, distance) : std::max(thickness, -distance);
    }
    baseline = rtWorldToDevice(graph, *this, vertical != 0 ? 1 : 0, clamped);
}

// Writes count entries to out. kPenUp marks a channel without a value, and other ends are held
// inside the plot. Without a data set each bar ends at the base.
void BarGraph::MapEnds(const CkGraph& graph, int* out) const {
    for (int i = 0; i < count; ++i) {
        const float v = dataSet != nullptr ? dataSet->last[i] : base;
        if (v >= kNoValue) {
            out[i] = kPenUp;
            continue;
        }
        // Far over range ends at the plot's edge instead of vanishing.
        const int d = rtWorldToDevice(graph, *this, vertical != 0 ? 1 : 0, v);
        out[i] = vertical != 0 ? std::clamp(d, graph.plot.top(), graph.plot.bottom())
                               : std::clamp(d, graph.plot.left(), graph.plot.right());
    }
}

// Gives the device rectangle of one bar for the end passed in, so Update can ask for old and new
// shapes alike. A missing value gives a null rectangle.
QRect BarGraph::BarRect(const CkGraph& graph, int i, int end) const {
    if (end == kPenUp) {
        return {};
    }
    // Values on either side of the base work, since the smaller coordinate always comes first.
    const int from = std::min(end, baseline);
    const int to = std::max(end, baseline) + kUnit;
    // With a negative thickness the position is the bar's right edge: position 99 and thickness
    // -19 give 81, and the bar covers 81 to 99.
    const int a = thickness >= 0 ? positions[i] : positions[i] + thickness + kUnit;
    int b = a + std::max(kUnit, std::abs(thickness));
    if (vertical != 0) {
        b = std::min(b, graph.plot.right() + 1);
        // The bar is at least 2 units long, so one that ends at its baseline of 50 still shows as
        // 50 to 51. QRect takes the last unit inside as its corner, hence the - 1.
        return QRect(QPoint(a, from), QPoint(b - 1, std::max(to, from + 2 * kUnit) - 1));
    }
    return QRect(QPoint(from, a - std::abs(thickness) + 1), QPoint(std::max(to, from + 2 * kUnit) - 1, a));
}

// With alarm colouring on, the set's high limit is tested first and wins if both tests hold. A NaN
// value passes neither test and keeps the bar's own colour.
QColor BarGraph::FillOf(int i) const {
    CkColour colour = fills[i];
    if (alarmColouring != 0 && dataSet != nullptr) {
        const float v = dataSet->last[i];
        if (v >= dataSet->alarms[kHigh - 1].limit) {
            colour = CkPaletteColour(12);
        } else if (v <= dataSet->alarms[kLow - 1].limit) {
            colour = CkPaletteColour(9);
        }
    }
    return CkQColor(colour);
}

void BarGraph::Paint(CkGraph& graph, QPainter& painter) {
    if (dataSet == nullptr || graph.noDraw != 0) {
        return;
    }
    ClipToPlot(graph, painter);
    if (IsLine()) {
        // Every drawing shows the line, the first point's colour and the object's line style.
        painter.setPen(CkPenOf(fills[0], std::max(1, scaling.width), std::clamp(lineStyle & 0xFF, 0, 5)));
        const std::vector<QPoint> points = LinePoints(ends);
        if (lineMode == 1) {
            StepLine(painter, points, 1);
        } else {
            rtPolylineGaps(painter, points);
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        const QRect bar = BarRect(graph, i, ends[i]);
        if (bar.isNull()) {
            continue;
        }
        const bool outlined = outline != 0 && outlines[i].colourIndex >= 0;
        // A bar in the background colour with an outline and no hatch is left unfilled, so that
        // what lies behind it shows through.
        const bool hollow = outlined && fills[i] == graph.background && hatches[i] < 0;
        QColor fill = FillOf(i);
        QBrush brush = hollow ? QBrush(Qt::NoBrush) : CkHatchBrush(hatches[i], CkFromQColor(fill));
        if (hatches[i] < 0 && !hollow) {
            // A soft sheen along the bar keeps solid bars from looking flat.
            QLinearGradient sheen(bar.topLeft(), vertical != 0 ? bar.topRight() : bar.bottomLeft());
            // The colours change across the bar's thickness and not along its length. Update
            // relies on this when it repaints only a stretch: the new part matches the part left
            // standing.
            sheen.setColorAt(0.0, fill.lighter(118));
            sheen.setColorAt(0.5, fill);
            sheen.setColorAt(1.0, fill.darker(112));
            brush = QBrush(sheen);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        painter.drawRect(bar);
        if (outlined) {
            painter.setPen(CkPen(outlines[i]));
            painter.setBrush(Qt::NoBrush);
            // Moved in by half a unit, so that an outline one unit wide stays inside the bar's
            // rectangle.
            painter.drawRect(QRectF(bar).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
}

// Maps the new values and invalidates only the difference from the last call. While printing it
// leaves the stored ends alone.
void BarGraph::Update(CkGraph& graph) {
    if (dataSet == nullptr || graph.printing) {
        return;
    }
    // The old ends must be saved before MapEnds overwrites them.
    std::copy(std::begin(ends), std::end(ends), std::begin(previousEnds));
    MapEnds(graph, ends);
    if (IsLine()) {
        // The band of the old line and of the new one.
        QRect dirty;
        for (const auto& points : {LinePoints(previousEnds), LinePoints(ends)}) {
            for (std::size_t k = 0; k < points.size(); ++k) {
                const QRect r = PointsRect({points[k]}, kLineMargin + scaling.width);
                dirty = dirty.isNull() ? r : (r.isNull() ? dirty : dirty.united(r));
            }
        }
        // Nothing is repainted when each end is where it was.
        if (std::equal(std::begin(ends), std::begin(ends) + count, std::begin(previousEnds))) {
            return;
        }
        CkInvalidateLive(&graph, dirty.intersected(rect));
        return;
    }
    for (int i = 0; i < count; ++i) {
        // A missing value counts as a bar at the baseline, so one that appears or vanishes is
        // repainted over its full length.
        const int p = previousEnds[i] == kPenUp ? baseline : previousEnds[i];
        const int n = ends[i] == kPenUp ? baseline : ends[i];
        auto zone = [&](float v) {
            return v >= dataSet->alarms[kHigh - 1].limit ? 1
                                                         : (v <= dataSet->alarms[kLow - 1].limit ? -1 : 0);
        };
        // Entering or leaving an alarm zone recolours the whole bar. The test is needed even if
        // the end stays put: with a high limit of 80, a step from 79.9 to 80.1 may not move it by
        // one unit. The zones must use the same limits as FillOf.
        const bool crossed = alarmColouring != 0 && zone(dataSet->previous[i]) != zone(dataSet->last[i]);
        if (std::abs(p - n) < kUnit && !crossed) {
            continue;
        }
        // Only the stretch between the old and the new end is painted again.
        const QRect a = BarRect(graph, i, p);
        const QRect b = BarRect(graph, i, n);
        QRect dirty = a.united(b);
        if (!crossed) {
            // An end that moves from 100 to 90 gives the stretch 88 to 102; the 2 spare units
            // cover the shortest bar that BarRect draws.
            const int lo = std::min(p, n) - 2 * kUnit, hi = std::max(p, n) + 2 * kUnit;
            dirty = vertical != 0 ? QRect(dirty.left(), lo, dirty.width(), hi - lo + 1)
                                  : QRect(lo, dirty.top(), hi - lo + 1, dirty.height());
        }
        CkInvalidateLive(&graph, dirty.adjusted(-1, -1, 1, 1));
    }
}

void BarGraph::Rescale(CkGraph& graph, const CkAxis& axis) {
    (void)axis;
    // Invalidated before and after the new layout, since the rectangle may change with the plot.
    CkInvalidate(&graph, rect);
    Relayout(graph);
    CkInvalidate(&graph, rect);
}

// Returns 0 if the set is bound already. The new set must not be null, because its channel count
// is read here.
int BarGraph::Rebind(CkGraph& graph, DynDataSet* set) {
    if (dataSet == set) {
        return 0;
    }
    Unbind(dataSet);
    Bind(set);
    dataSet = set;
    // The arrays per bar are of fixed size, so channels beyond kMaxChannels are not shown.
    count = std::min(set->channels, kMaxChannels);
    Relayout(graph);
    CkInvalidate(&graph, rect);
    return 1;
}

// The first bar under the point is remembered in selectedBar. A channel without a value has a null
// rectangle and cannot be hit.
bool BarGraph::HitSecondPass(CkGraph& graph, QPoint point, QRect* flash) {
    for (int i = 0; i < count; ++i) {
        const QRect bar = BarRect(graph, i, ends[i]);
        if (bar.contains(point)) {
            selectedBar = i;
            *flash = bar;
            return true;
        }
    }
    return false;
}

// Once the linked object is gone the alarm colouring goes with it, and the bars return to their
// own fills. Other ids change nothing.
void BarGraph::Forget(int id) {
    if (alarmLink == id) {
        alarmLink = 0;
        alarmColouring = 0;
    }
}

// Takes the graph's present world limits first, as Layout works from the object's copies of them.
void BarGraph::Relayout(CkGraph& graph) {
    x1 = graph.x1, x2 = graph.x2, y1 = graph.y1, y2 = graph.y2;
    Layout(graph);
    rtLayoutBars(graph);
    MapEnds(graph, ends);
    rect = graph.plot.adjusted(-1, -1, 2, 2);
}

// Takes the ends as an argument, so Update can build the old line and the new one in the same way.
// The result has count points, or one more when stepped.
std::vector<QPoint> BarGraph::LinePoints(const int* through) const {
    std::vector<QPoint> points;
    // Plain lines join the cell centres; stepped lines start each cell at its leading edge and
    // run one step past the last cell at its value, so that the line spans every cell.
    const bool stepped = lineMode != 0;
    const int centre = stepped ? 0 : thickness / 2;
    for (int i = 0; i < count; ++i) {
        const int across = positions[i] + centre;
        points.push_back(vertical != 0 ? QPoint(across, through[i]) : QPoint(through[i], across));
    }
    if (stepped && count > 0) {
        // Three cells at 0, 20 and 40 get a fourth point at 60 with the third value. A single cell
        // has no neighbour to measure from and uses its thickness.
        const int distance = count > 1 ? positions[count - 1] - positions[count - 2] : thickness;
        const int across = positions[count - 1] + distance;
        points.push_back(vertical != 0 ? QPoint(across, through[count - 1])
                                       : QPoint(through[count - 1], across));
    }
    return points;
}

// Returns null on failure; otherwise the caller owns the object and may adjust it before passing
// it to Adopt. Arrays that are given must hold an entry for each channel shown.
std::unique_ptr<BarGraph> MakeBarGraph(CkGraph* graph, int dataSet, int subtype, float base, int orientation,
                                       float first, float last, float width, const DkColour* fillColours,
                                       const int* hatches, const int* outlineColours, const char* name) {
    DynDataSet* set = FindDataSet(dataSet);
    if (set == nullptr) {
        if (CkCurrent() == nullptr || CkCurrent()->abort == 0) {
            Report(kErrNoDataSet, kTextAfter, name);
        }
        return nullptr;
    }
    auto bars = MakeObject<BarGraph>(graph, subtype);
    if (!bars) {
        return nullptr;
    }
    BarGraph& b = *bars;
    b.base = base;
    b.first = first;
    b.last = last;
    b.givenFirst = first;
    b.givenLast = last;
    b.vertical = orientation != 1 ? 1 : 0;
    b.lineStyle = hatches != nullptr ? hatches[0] : 0;
    b.x1 = graph->x1, b.x2 = graph->x2, b.y1 = graph->y1, b.y2 = graph->y2;
    b.widthArgument = width;
    b.background = graph->background;
    b.count = std::min(set->channels, kMaxChannels);
    const double span = orientation == 0 ? b.x2 - b.x1 : b.y2 - b.y1;
    if (width >= 0) {
        // A width of 0 or more is in world units along the channel axis: 2 on a span of 10 gives
        // 0.2 of the plot.
        b.fraction = static_cast<float>(span != 0 ? width / span : 0);
    } else if (b.count >= 2) {
        // A negative width asks for bars that fill 96 % of their spacing. Five bars from 1 to 9
        // are 2 apart, which on a span of 10 gives 0.192.
        b.fraction = static_cast<float>(span != 0 ? ((last - first) / (b.count - 1)) * kAutoShare / span : 0);
    } else {
        // A single bar has no spacing to go by and takes 90 % of the plot, with the sign of the
        // axis direction.
        b.fraction = static_cast<float>(span > 0 ? kSingleShare : -kSingleShare);
    }
    b.outline = outlineColours != nullptr ? 1 : 0;
    for (int i = 0; i < b.count; ++i) {
        if (outlineColours != nullptr) {
            b.outlines[i] = {0, 0, outlineColours[i]};
        }
        // Without fill colours the bars take the background colour, which together with an outline
        // makes Paint draw them hollow.
        b.fills[i] = fillColours != nullptr ? fillColours[i] : graph->background;
        // Through the signed char a hatch of -1 becomes 255 and then -1 again, the mark for a
        // solid fill.
        b.hatches[i] = hatches != nullptr ? static_cast<signed char>(hatches[i] & 0xFF) : -1;
    }
    // The object's axes: the graph's first horizontal and vertical axes.
    for (int id = 1; id <= graph->objectCount && (b.xAxisId == 0 || b.yAxisId == 0); ++id) {
        if (const CkAxis* axis = CkAxisById(graph, id)) {
            int& slot = axis->horizontal != 0 ? b.xAxisId : b.yAxisId;
            // Only an empty slot is filled, so the lowest id of each direction wins.
            slot = slot == 0 ? id : slot;
        }
    }
    b.dataSet = set;
    b.Layout(*graph);
    // Comes after the search for axes, because the value span is taken from the bound axis.
    b.rtLayoutBars(*graph);
    for (int i = 0; i < kMaxChannels; ++i) {
        b.ends[i] = b.baseline;  // every bar starts empty at the base value
    }
    b.rect = graph->plot.adjusted(-1, -1, 2, 2);
    return bars;
}

}  // namespace dk

using namespace dk;

extern "C" DK_API int WRSetBargraph(CkGraph* graph, int dataSet, float base, int orientation, float first,
                                    float last, float width, const DkColour* fillColours, const int* hatches,
                                    const int* outlineColours) {
    auto bars = MakeBarGraph(graph, dataSet, kBarSubtype, base, orientation, first, last, width, fillColours,
                             hatches, outlineColours, " - WRSetBargraph");
    return bars ? Adopt(graph, std::move(bars)) : 0;
}

extern "C" DK_API int WRSetDynLineGraph(CkGraph* graph, int dataSet, int orientation, int lineMode,
                                        float first, float last, float width, int style, int lineColour,
                                        DkColour colour) {
    (void)width;  // replaced: the cell width for stepped lines, 0 for plain ones
    const DynDataSet* set = FindDataSet(dataSet);
    // The 1 only avoids a null access; MakeBarGraph looks the set up again and reports it if it is
    // missing.
    const int n = set != nullptr ? set->channels : 1;
    const float givenFirst = first, givenLast = last;
    float cellWidth = 0;
    if (lineMode != 0) {
        // Stepped lines divide the range into equal cells and place the values at their centres.
        // From 0 to 10 with five channels the cell is 2 wide, so first becomes 1 and last 9.
        const float step = (last - first) / static_cast<float>(n);
        first += step / 2;
        last -= step / 2;
        cellWidth = step;
    }
    // Points are placed along y for orientation 1, along x otherwise.
    std::vector<DkColour> fills(kMaxChannels, colour);
    std::vector<int> hatches(kMaxChannels, style & 0xFF);
    auto line = MakeBarGraph(graph, dataSet, kLineGraphSubtype, 0.0f, orientation == 1 ? 1 : 0, first, last,
                             cellWidth, fills.data(), hatches.data(), nullptr, " - WRSetBargraph");
    if (!line) {
        return 0;
    }
    // MakeBarGraph stored the shifted places, so the caller's own are put back here.
    line->givenFirst = givenFirst;
    line->givenLast = givenLast;
    line->lineMode = lineMode;
    line->lineStyle = style;
    line->lineColour = lineColour;
    return Adopt(graph, std::move(line));
}

extern "C" DK_API int WRSetScrollBargraph(CkGraph* graph, int dataSet, int channel, float step, float scroll,
                                          int orientation, float width, DkColour colour, int) {
    DynDataSet* set = FindDataSet(dataSet);
    if (set == nullptr) {
        if (CkCurrent() == nullptr || CkCurrent()->abort == 0) {
            Report(kErrNoDataSet, kTextAfter, " - WRSetScrollBargraph");
        }
        return 0;
    }
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    // Negative channels pass and become channel 0 below.
    if (channel >= set->channels || !(step > 0.0f)) {
        Report(kErrRange, kTextAfter, " - WRSetScrollBargraph");
        return 0;
    }
    const int direction = orientation == 1 ? 1 : 0;
    const double span = direction == 1 ? graph->x2 - graph->x1 : graph->y2 - graph->y1;
    return CreateScrollGraph(
        graph, dataSet, kScrollBars, step, scroll, direction, 1, nullptr, nullptr, nullptr,
        "WRSetScrollBargraph", [&](ScrollGraph& s) {
            s.selectedChannel = std::max(0, channel);
            s.barColour = colour;
            s.barFraction = static_cast<float>(width / span);
            const int extent = direction == 1 ? graph->plot.width() : graph->plot.height();
            // The span is negative on a reversed axis, hence the absolute value. A width of 2 on a
            // span of 100 in a plot 400 units wide gives 8.
            s.thickness = std::max(1, static_cast<int>(std::fabs(s.barFraction) * extent));
            const double lo =
                direction == 1 ? std::min(graph->y1, graph->y2) : std::min(graph->x1, graph->x2);
            const double hi =
                direction == 1 ? std::max(graph->y1, graph->y2) : std::max(graph->x1, graph->x2);
            // Bars grow from zero, or from the nearer end of the range if zero lies outside: in a
            // world from 10 to 50 they start at 10.
            s.baseline = rtWorldToDevice(*graph, s, direction == 1 ? 1 : 0,
                                         static_cast<float>(std::clamp(0.0, lo, hi)));
        });
}
