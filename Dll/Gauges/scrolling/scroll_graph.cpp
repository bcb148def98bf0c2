// Scrolling graphs: creation, the sample ring, appending a sample, the jump, painting from state.

#include "scrolling/scroll_graph.h"

#include "core/errors.h"
#include "core/plotting.h"
#include "core/primitives.h"
#include "timeaxis/time_labels.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace dk {
namespace {

constexpr int kAxisKind = kCkKindAxis;
constexpr int kHitTolerance = 2;
constexpr int kNoAlarmLevel = 13000;
constexpr int kSolidStyle = 0;
// How far past its pen's width a trace segment can colour pixels (round joins, anti-aliasing).
constexpr int kSegmentReach = 3;

}  // namespace

ScrollGraph* FindScroll(const CkGraph* graph, int id) {
    return FindAs<ScrollGraph>(graph, id, DK_SCROLL_GRAPH);
}

// Leaves at least one step free after a jump. With span 50 and step 0.5 the result is at most
// 0.99, and a negative fraction becomes 0.
float KeptFraction(float fraction, double step, double span) {
    return std::max(0.0f, std::min(fraction, static_cast<float>(1.0 - step / span)));
}

// Absolute, because a range may run backwards.
double ScrollGraph::TimeSpan() const {
    return direction == 1 ? std::fabs(x2 - x1) : std::fabs(y2 - y1);
}

// Checks the range, then sizes the buffers, stores the pens and loads any history. Fields that
// steer the layout, such as bitCount and laneFraction, must be set before the call. On failure it
// reports under the given name and returns false with no buffer allocated.
bool ScrollGraph::rtSetupScrollGraph(CkGraph& graph, DynDataSet* set, float sampleStep, float keptFraction,
                                     int dir, const int* styles, const int* widths, const int* colours,
                                     const char* name) {
    const std::string text = std::string(" - ") + name;
    direction = dir;
    // The graph's range is copied, so Rescale can later change this object's own range.
    x1 = graph.x1;
    x2 = graph.x2;
    y1 = graph.y1;
    y2 = graph.y2;
    const double span = TimeSpan();
    // The negated test also refuses a step that is not a number, and a zero span would leave
    // nothing to divide into steps.
    if (!(sampleStep > 0.0f) || span <= 0.0) {
        Report(kErrRange, kTextAfter, text.c_str());
        return false;
    }
    // Compared as a double before the cast, so a tiny step cannot overflow the int.
    const double count = span / sampleStep + 1.5;
    if (count > kMaxRingLength) {
        rtReportError(kErrRangeTooLarge, kTextAfter, text.c_str());
        return false;
    }
    step = sampleStep;
    n = static_cast<int>(count);
    kept = KeptFraction(keptFraction, sampleStep, span);
    // The object's axes: the first axes whose ranges match the graph's world exactly.
    for (int id = 1; id <= graph.objectCount && (xAxisId == 0 || yAxisId == 0); ++id) {
        const CkAxis* axis = CkAxisById(&graph, id);
        if (axis == nullptr || axis->type != kAxisKind) {
            continue;
        }
        if (axis->horizontal == 0 && yAxisId == 0 && axis->minimum == y1 && axis->maximum == y2) {
            yAxisId = id;
        } else if (axis->horizontal != 0 && xAxisId == 0 && axis->minimum == x1 && axis->maximum == x2) {
            xAxisId = id;
        }
    }
    m = static_cast<int>(std::lround(kept * (n - 1)));
    if (m >= n - 1) {
        m = std::max(n - 2, 0);
    }
    jump = static_cast<float>((1.0 - kept) * span);
    // Bars show one channel and logic graphs one lane per bit; the other subtypes take their count
    // from the set.
    channels = subtype == kScrollBars ? 1 : (subtype == kLogic ? std::clamp(bitCount, 1, 16) : set->channels);
    if (IsVariable()) {
        channels = std::max(0, channels - 1);  // the last channel is the time increment
    }
    points.assign(static_cast<std::size_t>(n), 0);
    device.assign(static_cast<std::size_t>(n + 2) * static_cast<std::size_t>(channels), 0);
    // A logic graph keeps one word per slot instead of one float per channel, and the other buffer
    // stays empty.
    if (IsLogic()) {
        words.assign(static_cast<std::size_t>(n), 0);
    } else {
        samples.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(channels), 0.0f);
    }
    // Null arrays give zeros. An array that is passed needs an entry for each channel.
    for (int c = 0; c < channels; ++c) {
        pens[c] = {styles != nullptr ? styles[c] : 0, widths != nullptr ? widths[c] : 0,
                   colours != nullptr ? colours[c] : 0};
    }
    // Must come before the history is loaded, because rtLoadHistWindow reads from dataSet.
    dataSet = set;
    rect = graph.plot.adjusted(-2, -2, 3, 3);
    // With two or more stored samples the graph starts with a trace instead of an empty plot.
    if (subtype != kLogic && !IsVariable() && set->HasHistory() && (set->wrapped != 0 || set->write > 1)) {
        rtLoadHistWindow(0, n - 1);
        Layout(graph, n, CopyMode::ReloadFull);
    }
    // Layout sets the positions only when the length changes, and it does not run at all without
    // history, so both steps are done here in any case.
    rtSetScrollSlotPositions(graph);
    ConvertAll(graph);
    return true;
}

// Computes the pixel of each screen position along the time axis. These are positions, not ring
// slots: drawing finds the slot of position p as (firstShown + p) % n.
void ScrollGraph::rtSetScrollSlotPositions(const CkGraph& graph) {
    const QRect& plot = graph.plot;
    const double span = direction == 1 ? std::fabs(x2 - x1) : std::fabs(y2 - y1);
    const double extent = direction == 1 ? plot.right() - graph.marginH - plot.left()
                                         : plot.bottom() - graph.marginH - plot.top();
    const double d = span > 0 ? extent * step / span : 0.0;
    points.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Multiplying before truncating keeps the error below one pixel. With d = 4.96, position
        // 100 lies at 496, whereas adding truncated steps would reach only 400.
        const int offset = static_cast<int>(i * d);
        int p = 0;
        if (direction == 1) {
            // A reversed range starts from the opposite side. Pixel rows grow downwards, so an
            // ascending y range starts at the bottom.
            p = x1 < x2 ? plot.left() + graph.marginH + offset : plot.right() - graph.marginH - offset;
        } else {
            p = y1 < y2 ? plot.bottom() - offset : plot.top() + graph.marginV + offset;
        }
        points[static_cast<std::size_t>(i)] = p;
    }
}

// Places a value from 0 to 1 inside its lane, leaving a small gap at the edges. With bottom 300, h
// = 100, two lanes, lane 0 and value 0.5 the result is 300 - 48 - 100 - 1 = 151. Larger values run
// on into the neighbouring lane.
int ScrollGraph::LaneValue(const CkGraph& graph, int lane, float value) const {
    const int h = laneHeight;
    const int lanes = LaneCount();
    // A missing value becomes a marker instead of a coordinate; PaintBars skips it.
    if (value >= kNoValue) {
        return kPenUp;
    }
    if (direction == 1) {
        return ClampDevice(graph.plot.bottom() - std::trunc(double(value) * std::trunc(0.97 * h)) -
                           double(h) * (lanes - 1 - lane) - std::trunc(0.015 * h));
    }
    return ClampDevice(graph.plot.left() + std::trunc(double(value) * std::trunc(0.99 * h)) +
                       double(h) * lane + std::trunc(0.006 * h));
}

// Low and high lie a tenth and nine tenths into the lane, so traces of neighbouring lanes do not
// touch. With h = 50 they are 5 and 45 pixels from the lane's edge.
int ScrollGraph::LogicValue(const CkGraph& graph, int lane, bool set) const {
    const int h = laneHeight;
    const int lanes = LaneCount();
    const int high = set ? static_cast<int>(0.8 * h) : 0;
    if (direction == 1) {
        return graph.plot.bottom() - h * (lanes - 1 - lane) - h / 10 - high;
    }
    return graph.plot.left() + h * lane + h / 10 + high;
}

// Converts one slot's samples to device coordinates. It has to run again after the sample, the
// value range, the plot or the lane height changes.
void ScrollGraph::ConvertSlot(const CkGraph& graph, int slot) {
    const std::size_t base = static_cast<std::size_t>(slot) * static_cast<std::size_t>(channels);
    for (int c = 0; c < channels; ++c) {
        int v = 0;
        if (IsLogic()) {
            // Bit c of the slot's word belongs to lane c.
            v = LogicValue(graph, c, ((words[static_cast<std::size_t>(slot)] >> c) & 1u) != 0);
        } else if (subtype == kStacked) {
            v = LaneValue(graph, c, samples[base + static_cast<std::size_t>(c)]);
        } else {
            v = rtWorldToDevice(graph, *this, ValueDirection(), samples[base + static_cast<std::size_t>(c)]);
        }
        device[base + static_cast<std::size_t>(c)] = v;
    }
}

// Turns the alarm limits into device coordinates, which is why ConvertAll calls it whenever the
// scale may have changed. While colouring is off the stored levels are left alone.
void ScrollGraph::AlarmLevels(const CkGraph& graph) {
    if (alarmColouring == 0 || dataSet == nullptr) {
        return;
    }
    // The alarms array is indexed by alarm kind less one.
    alarmLevel1 = rtWorldToDevice(graph, *this, ValueDirection(), dataSet->alarms[kHigh - 1].limit);
    alarmLevel2 = rtWorldToDevice(graph, *this, ValueDirection(), dataSet->alarms[kLow - 1].limit);
}

// Bars have a single colour, so the channel number is ignored for them. For other subtypes an
// unknown channel returns false and leaves colour unwritten.
bool ScrollGraph::ChannelColour(int channel, CkColour* colour) const {
    const int c = subtype == kScrollBars ? 0 : channel;
    if (c < 0 || c >= channels) {
        return false;
    }
    *colour = subtype == kScrollBars ? barColour : CkColourOfIndex(pens[c].colourIndex);
    return true;
}

// The samples stay as they are; only what derives from the plot rectangle is rebuilt.
void ScrollGraph::PlotChanged(CkGraph& graph) {
    rect = graph.plot.adjusted(-2, -2, 3, 3);
    rtSetScrollSlotPositions(graph);
    ConvertAll(graph);
}

void ScrollGraph::ConvertAll(const CkGraph& graph) {
    AlarmLevels(graph);
    if (subtype == kStacked || IsLogic()) {
        const int extent = direction == 1 ? graph.plot.height() : graph.plot.width();
        // Set before the slots are converted, because the lane functions use it. An extent of 400,
        // a fraction of 0.5 and four lanes give 50; the lower limit of 1 avoids a division by
        // zero.
        laneHeight = static_cast<int>(extent * laneFraction / std::max(1, LaneCount()));
    }
    for (int slot = 0; slot < n; ++slot) {
        ConvertSlot(graph, slot);
    }
}

// Copies the set's latest sample into a slot, so the set must hold the new values before Update
// runs. Channels the set lacks are stored as 0.
void ScrollGraph::Store(int slot) {
    const DynDataSet* set = dataSet;
    if (IsLogic()) {
        words[static_cast<std::size_t>(slot)] = set->bits;
        return;
    }
    const std::size_t base = static_cast<std::size_t>(slot) * static_cast<std::size_t>(channels);
    for (int c = 0; c < channels; ++c) {
        const int source = ChannelOf(c);
        samples[base + static_cast<std::size_t>(c)] = source < set->channels ? set->last[source] : 0.0f;
    }
}

// Bounds the area to repaint for one new segment. Positions give the time coordinate and slots the
// value; the two differ once the ring has wrapped or the trace has jumped.
QRect ScrollGraph::SegmentRect(const CkGraph& graph, int fromPosition, int toPosition, int fromSlot,
                               int toSlot) const {
    QRect r;
    constexpr int kLineMargin = 3;
    for (int c = 0; c < channels; ++c) {
        const QPoint from = PointAt(fromPosition, DeviceValue(fromSlot, c));
        const QPoint to = PointAt(toPosition, DeviceValue(toSlot, c));
        // A plain line touches no more than its pen around the segment; the plot kinds say more.
        const QRect part = HasPlotKinds() ? PlotExtent({from, to}, PlotOf(graph, c))
                                          : PointsRect({from, to}, std::max(1, pens[c].width) + kLineMargin);
        r = r.isNull() ? part : (part.isNull() ? r : r.united(part));
    }
    if (subtype == kScrollBars) {
        const int t = points[static_cast<std::size_t>(toPosition)] + BarOffset(graph);
        // A bar reaches from the baseline to the value, which the segment between two points does
        // not cover.
        const QRect bar = direction == 1
                              ? QRect(QPoint(t, std::min(baseline, DeviceValue(toSlot, 0))),
                                      QPoint(t + thickness, std::max(baseline, DeviceValue(toSlot, 0))))
                              : QRect(QPoint(std::min(baseline, DeviceValue(toSlot, 0)), t - thickness),
                                      QPoint(std::max(baseline, DeviceValue(toSlot, 0)), t));
        r = r.isNull() ? bar.normalized().adjusted(-3, -3, 3, 3)
                       : r.united(bar.normalized().adjusted(-3, -3, 3, 3));
    }
    // Past the rectangle lie the time labels and the scope's buttons: repainting them for a
    // trace that cannot reach them would cost a paint of each at every sample.
    return rect.isValid() ? r.intersected(rect) : r;
}

bool ScrollGraph::HasPlotKinds() const {
    return subtype == kScatter || subtype == kSweepScatter || subtype == kVarCombo;
}

// Gathers what PlotTrace needs for one channel, converting bar sizes from world units to pixels
// each time so that they follow the plot and the time span.
TracePlot ScrollGraph::PlotOf(const CkGraph& graph, int c) const {
    TracePlot plot;
    plot.pen = CkPen(pens[c]);
    plot.direction = direction;
    plot.lineMode = IsLogic() ? 1 : lineMode;
    plot.background = CkQColor(graph.background);
    if (HasPlotKinds()) {
        plot.kind = plotKinds[c];
        plot.markerSize = std::max(1, plotSizes[c]);
        plot.joinMarkers = plotParameters[c] >= 2;
        const double span = TimeSpan();
        const double extent = direction == 1 ? graph.plot.width() : graph.plot.height();
        // With barWidth 2, an extent of 500 and a span of 50 a bar is 20 pixels wide. Narrow bars
        // keep at least one pixel.
        plot.barWidth = span > 0 ? std::max(1, static_cast<int>(barWidth * extent / span)) : 1;
        // Bars of several channels stand side by side: a channel with two bar channels before it
        // is moved by two bar widths.
        int barIndex = 0;
        for (int k = 0; k < c; ++k) {
            barIndex += plotKinds[k] == kPlotBars ? 1 : 0;
        }
        const int offset = span > 0 ? static_cast<int>(barValue * extent / span) : 0;
        // Negative for a vertical time axis, where pixel rows grow downwards.
        plot.barOffset =
            direction == 1 ? offset + barIndex * plot.barWidth : -(offset + barIndex * plot.barWidth);
        plot.baseline = BarBaseline(graph);
    }
    // Alarm colours apply to line mode 0 only.
    if (alarmColouring != 0 && plot.lineMode == 0) {
        plot.alarm = true;
        plot.highLevel = alarmLevel1;
        plot.lowLevel = alarmLevel2;
        plot.high = alarmHigh;
        plot.low = alarmLow;
    }
    return plot;
}

// The base is clamped to the visible range, so a base of 0 on an axis from 10 to 20 puts the foot
// of the bars at 10. Ordering the ends first handles reversed ranges, which std::clamp would not
// accept.
int ScrollGraph::BarBaseline(const CkGraph& graph) const {
    const bool alongY = direction == 1;
    const double lo = alongY ? std::min(y1, y2) : std::min(x1, x2);
    const double hi = alongY ? std::max(y1, y2) : std::max(x1, x2);
    return rtWorldToDevice(graph, *this, ValueDirection(),
                           static_cast<float>(std::clamp(double(barBase), lo, hi)));
}

QPoint ScrollGraph::PointAt(int position, int value) const {
    const int t = points[static_cast<std::size_t>(position)];
    return direction == 1 ? QPoint(t, value) : QPoint(value, t);
}

void ScrollGraph::rtShiftScrollTimeLabels(CkGraph& graph, float distance) {
    for (int slot = 0; slot < kTimeLabelSlots; ++slot) {
        TimeLabels* labels = FindLabels(graph, timeLabels[slot]);
        if (labels == nullptr) {
            // Used slots are packed at the front, an order Forget preserves, so the first one that
            // does not resolve ends the search.
            break;
        }
        labels->rtShiftTimeLabels(graph, distance);
    }
}

// Makes room by moving the trace back without copying samples. With n = 101 and m = 50, drawn
// becomes 51 and firstShown advances by 50, so the newest old sample lands on position 50 and the
// next goes to 51. The labels move by the same stretch of time.
void ScrollGraph::Jump(CkGraph& graph) {
    drawn = m + 1;
    firstShown = (firstShown + n - m - 1) % n;
    jumped = 1;
    CkInvalidateLive(&graph, rect);
    rtShiftScrollTimeLabels(graph, jump);
}

// Takes one new sample from the data set. During a history view it does nothing, and CloseView
// later reloads what was missed.
void ScrollGraph::Update(CkGraph& graph) {
    if (historyView != 0 || dataSet == nullptr || n <= 0) {
        return;
    }
    previousIndex = writeIndex;
    writeIndex = writeIndex + 1 >= n ? 0 : writeIndex + 1;
    // Counts the used slots, returns to 0 at the end of the ring and marks it as full from then
    // on.
    if (++fillCount >= n) {
        fillCount = 0;
        ringFull = 1;
    }
    Store(writeIndex);
    // With every position used there is nowhere to put the new point, so the jump must come before
    // drawn serves as a position.
    if (drawn >= n) {
        Jump(graph);
    }
    // Must precede SegmentRect, which reads the converted value of this slot.
    ConvertSlot(graph, writeIndex);
    // The first sample has no predecessor and so no segment; only bars and marker kinds show a
    // single point.
    if (previousIndex >= 0 && drawn > 0) {
        CkInvalidateLive(&graph, SegmentRect(graph, drawn - 1, drawn, previousIndex, writeIndex));
    } else if (subtype == kScrollBars || HasPlotKinds()) {
        CkInvalidateLive(&graph, SegmentRect(graph, drawn, drawn, writeIndex, writeIndex));
    }
    // Raised last, because until here drawn is the position of the new point.
    ++drawn;
}

void ScrollGraph::PaintBars(CkGraph& graph, QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(CkQColor(barColour));
    for (int p = 0; p < drawn; ++p) {
        const int slot = (firstShown + p) % n;
        const int v = DeviceValue(slot, 0);
        if (v == kPenUp) {
            continue;
        }
        const int t = points[static_cast<std::size_t>(p)] + BarOffset(graph);
        const QRect bar =
            direction == 1
                ? QRect(QPoint(t, std::min(v, baseline)), QPoint(t + thickness - 1, std::max(v, baseline)))
                : QRect(QPoint(std::min(v, baseline), t - thickness + 1), QPoint(std::max(v, baseline), t));
        painter.drawRect(bar.normalized());
        if (border != 0) {
            painter.setPen(CkPen(pens[0]));
            // The half-pixel inset keeps a one-pixel frame inside the bar.
            painter.drawRect(QRectF(bar.normalized()).adjusted(0.5, 0.5, -0.5, -0.5));
            // Without this the next bar would be filled with an outline as well.
            painter.setPen(Qt::NoPen);
        }
    }
}

int ScrollGraph::BarOffset(const CkGraph& graph) const {
    const double span = TimeSpan();
    const double extent = direction == 1 ? graph.plot.width() : graph.plot.height();
    const int offset = span > 0 ? static_cast<int>(barValue * extent / span) : 0;
    return direction == 1 ? offset : -offset;
}

// Repaints from the stored samples and changes none of them, so it can run at any time and for any
// part of the plot. Positions are computed afresh from the current plot rectangle.
void ScrollGraph::Paint(CkGraph& graph, QPainter& painter) {
    if (dataSet == nullptr || graph.noDraw != 0) {
        return;
    }
    const QRect plot = graph.plot;
    rect = plot.adjusted(-2, -2, 3, 3);
    rtSetScrollSlotPositions(graph);
    ClipToPlot(graph, painter);
    if (subtype == kScrollBars) {
        PaintBars(graph, painter);
        return;
    }
    const auto [from, to] = PaintedPositions(graph, painter);
    std::vector<QPoint> line;
    line.reserve(static_cast<std::size_t>(to - from));
    for (int c = 0; c < channels; ++c) {
        line.clear();
        for (int p = from; p < to; ++p) {
            // Positions run in time order while the slots wrap: with firstShown = 90 and n = 101,
            // position 20 reads slot 9.
            line.push_back(PointAt(p, DeviceValue((firstShown + p) % n, c)));
        }
        PlotTrace(painter, line, PlotOf(graph, c));
    }
}

// Returns the half-open range of positions to draw, so that repainting a small stretch does not
// walk the whole trace. Markers and dashed pens get the full range; a dash pattern starts at the
// line's first point and would shift if the line began elsewhere.
std::pair<int, int> ScrollGraph::PaintedPositions(const CkGraph& graph, const QPainter& painter) const {
    const std::pair<int, int> all{0, drawn};
    const bool solidLines = !HasPlotKinds() && std::all_of(pens, pens + channels, [](const CkLine& pen) {
        return pen.style == kSolidStyle;
    });
    if (!solidLines || !painter.hasClipping() || drawn < 2) {
        return all;
    }
    // Positions run one way along the time axis, and segment p joins position p to p + 1:
    // only the segments that come within their pen's reach of the painted stretch are needed.
    // What the paint renders outside the plot (a value text beside it) does not widen it.
    const QRect clip = (painter.clipRegion() & graph.plot.adjusted(-2, -2, 3, 3)).boundingRect();
    if (clip.isEmpty()) {
        return {0, 0};
    }
    const int lo = direction == 1 ? clip.left() : clip.top();
    const int hi = direction == 1 ? clip.right() : clip.bottom();
    int widest = 1;
    for (int c = 0; c < channels; ++c) {
        widest = std::max(widest, pens[c].width);
    }
    // A wide pen colours pixels beyond the segment itself, so segments just outside the clip count
    // as well.
    const int reach = widest + kSegmentReach;
    int first = -1;
    int last = -1;
    for (int p = 0; p + 1 < drawn; ++p) {
        const int a = points[static_cast<std::size_t>(p)];
        const int b = points[static_cast<std::size_t>(p) + 1];
        // Minimum and maximum are needed because positions may run in either direction.
        if (std::max(a, b) + reach >= lo && std::min(a, b) - reach <= hi) {
            first = first < 0 ? p : first;
            last = p + 1;
        }
    }
    // If segments 10 to 14 come near the clip, last is 15 and the range is 10 to 16, which covers
    // the six points they join.
    return first < 0 ? std::pair<int, int>{0, 0} : std::pair<int, int>{first, last + 1};
}

// Drops references to the object with this id. Remaining label slots close up, so 5, 7, 9 without
// 7 becomes 5, 9, 0, as rtShiftScrollTimeLabels requires.
void ScrollGraph::Forget(int id) {
    int kept_ = 0;
    int remaining[kTimeLabelSlots] = {};
    for (int slot : timeLabels) {
        if (slot != 0 && slot != id) {
            remaining[kept_++] = slot;
        }
    }
    std::copy(std::begin(remaining), std::end(remaining), std::begin(timeLabels));
    // The colours came from this object, so colouring ends with it.
    if (alarmObject == id) {
        alarmObject = 0;
        alarmColouring = 0;
        alarmLevel1 = kNoAlarmLevel;
        alarmLevel2 = 0;
    }
}

// Clears every pointer to a set, including the one saved by an open view. Update, Paint and
// HitFirstPass return early on a null dataSet.
void ScrollGraph::DetachDataSet() {
    dataSet = nullptr;
    live = nullptr;
    copy.reset();
}

void ScrollGraph::ReleaseOwn(CkGraph& graph) {
    (void)graph;
    // dataSet is moved off the copy before the copy is freed. Unlike CloseView, nothing is
    // reloaded or laid out again.
    if (live != nullptr) {
        dataSet = live;
        live = nullptr;
    }
    copy.reset();
    historyView = 0;
}

void ScrollGraph::Reset(CkGraph& graph) {
    drawn = 0;
    jumped = 0;
    firstShown = 0;
    fillCount = 0;
    // Update advances first, so -1 makes the next sample land in slot 0 with no segment leading to
    // it.
    writeIndex = -1;
    previousIndex = -1;
    CkInvalidateLive(&graph, rect);
}

// Looks for a bar or sample point under the given point. A hit on a trace also selects its
// channel, and where traces overlap the lowest channel number wins.
bool ScrollGraph::HitFirstPass(CkGraph& graph, QPoint point, QRect* flash) {
    if (dataSet == nullptr || drawn == 0) {
        return false;
    }
    if (subtype == kScrollBars) {
        for (int p = 0; p < drawn; ++p) {
            const int v = DeviceValue((firstShown + p) % n, 0);
            const int t = points[static_cast<std::size_t>(p)] + BarOffset(graph);
            const QRect bar =
                QRect(QPoint(t, std::min(v, baseline)), QPoint(t + thickness, std::max(v, baseline)))
                    .normalized();
            if (bar.contains(point)) {
                *flash = bar;
                return true;
            }
        }
        return false;
    }
    const double span = direction == 1 ? graph.plot.width() : graph.plot.height();
    // Grows with the spacing of the samples so that sparse traces remain easy to hit: 500 pixels
    // give 2 for n = 101 and 23 for n = 11.
    const int tolerance = std::max(kHitTolerance, static_cast<int>((span / n + 1) / 2));
    for (int c = 0; c < channels; ++c) {
        for (int p = 0; p < drawn; ++p) {
            const int v = DeviceValue((firstShown + p) % n, c);
            const int t = points[static_cast<std::size_t>(p)];
            const QPoint at = direction == 1 ? QPoint(t, v) : QPoint(v, t);
            if (std::abs(at.x() - point.x()) <= tolerance && std::abs(at.y() - point.y()) <= tolerance) {
                selectedChannel = subtype == kScrollBars ? selectedChannel : c;
                graph.selectedChannel = c;
                *flash = rect;
                // With lanes only the lane that was hit flashes. For bottom 300, h = 50, four
                // channels and channel 1 its top is 300 - 150 = 150.
                if (subtype == kStacked || IsLogic()) {
                    const int h = laneHeight;
                    *flash = direction == 1
                                 ? QRect(graph.plot.left(), graph.plot.bottom() - h * (channels - c),
                                         graph.plot.width(), h)
                                 : QRect(graph.plot.left() + h * c, graph.plot.top(), h, graph.plot.height());
                }
                return true;
            }
        }
    }
    return false;
}

}  // namespace dk

using namespace dk;

namespace dk {

DynDataSet* ScrollGraphSet(int setId, const char* name) {
    DynDataSet* set = FindDataSet(setId);
    // The report is left out when the current context has its abort flag set.
    if (set == nullptr && (CkCurrent() == nullptr || CkCurrent()->abort == 0)) {
        Report(kErrNoDataSet, kTextAfter, (std::string(" - ") + name).c_str());
    }
    return set;
}

// Applies line mode and tune before set-up, which depends on the fields tune may change. If set-up
// fails, the object is destroyed on return; otherwise ownership passes to Adopt.
int SetUpAndAdopt(CkGraph* graph, std::unique_ptr<ScrollGraph> object, DynDataSet* set, float step,
                  float kept, int direction, int lineMode, const int* styles, const int* widths,
                  const int* colours, const char* name, const std::function<void(ScrollGraph&)>& tune) {
    object->lineMode = lineMode;
    if (tune) {
        tune(*object);
    }
    if (!object->rtSetupScrollGraph(*graph, set, step, kept, direction, styles, widths, colours, name)) {
        return 0;
    }
    return Adopt(graph, std::move(object));
}

// The common path for creating these graphs. The data set is looked up first, so a missing one
// costs no object, and every failure returns 0.
int CreateScrollGraph(CkGraph* graph, int setId, int subtype, float step, float kept, int direction,
                      int lineMode, const int* styles, const int* widths, const int* colours,
                      const char* name, const std::function<void(ScrollGraph&)>& tune) {
    DynDataSet* set = ScrollGraphSet(setId, name);
    if (set == nullptr) {
        return 0;
    }
    auto object = MakeObject<ScrollGraph>(graph, subtype);
    if (!object) {
        return 0;
    }
    return SetUpAndAdopt(graph, std::move(object), set, step, kept, direction, lineMode, styles, widths,
                         colours, name, tune);
}

}  // namespace dk

extern "C" DK_API int WRSetScrollGraph(CkGraph* graph, int dataSet, float step, float keptFraction,
                                       int direction, int lineMode, const int* styles, const int* widths,
                                       const int* colours) {
    return CreateScrollGraph(graph, dataSet, kScrolling, step, keptFraction, direction, lineMode, styles,
                             widths, colours, "WRSetScrollGraph");
}

extern "C" DK_API int WRResetScroll(CkGraph* graph, int id) {
    CkObject* object = CkObjectById(graph, id);
    if (object == nullptr) {
        Report(kErrNoObject, kTextAfter, " - WRResetScroll");
        return 0;
    }
    // Both types are cast to ScrollGraph below without a further check, so a type may be added
    // here only if it derives from it.
    if (object->type != DK_SCROLL_GRAPH && object->type != DK_XY_GRAPH) {
        Report(kErrRange, kTextAfter, " - WRResetScroll");
        return 0;
    }
    static_cast<ScrollGraph*>(object)->Reset(*graph);
    return 1;
}

extern "C" DK_API void WRDrawScroll(CkGraph* graph, int id) {
    if (ScrollGraph* scroll = FindScroll(graph, id)) {
        CkInvalidateLive(graph, scroll->rect);
    }
}

extern "C" DK_API void WRSetDynBitBltMode(CkGraph* graph, int id, int mode) {
    if (ScrollGraph* scroll = FindScroll(graph, id)) {
        scroll->blitMode = mode;
    }
}

extern "C" DK_API int WRGetDynBitBltMode(CkGraph* graph, int id) {
    ScrollGraph* scroll = FindScroll(graph, id);
    // An id that is not a scrolling graph also gives 0, so this result cannot be told from mode 0.
    return scroll != nullptr ? scroll->blitMode : 0;
}
