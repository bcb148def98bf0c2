// Sweep graphs and their scatter and combination variants.

#include "scrolling/sweep_graph.h"

#include "core/errors.h"
#include "core/primitives.h"

#include <algorithm>

namespace dk {
namespace {

// Overwrites a fixed set of slots in place, where slot index and screen position are the same
// number, so drawn serves both as the next write position and as the border between new and old
// samples. Update stores a sample, converts it to device units and invalidates a narrow band;
// Paint rebuilds each channel's trace from the stored device values. They share the jumped flag:
// until the first wrap sets it, the slots from drawn on hold no earlier sweep and stay unpainted.
constexpr int kBandMargin = 4;

}  // namespace

void SweepGraph::CopySlot(int from, int to) {
    const auto w = static_cast<std::size_t>(channels);
    std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(from) * w), w,
                samples.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(to) * w));
    std::copy_n(device.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(from) * w), w,
                device.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(to) * w));
}

QRect SweepGraph::Band(const CkGraph& graph, int from, int to) const {
    // Clamping lets the caller name neighbours beyond either end: with n = 100, the range -1 to 1
    // becomes 0 to 1.
    from = std::clamp(from, 0, n - 1);
    to = std::clamp(to, 0, n - 1);
    int margin = kBandMargin;
    for (int c = 0; c < channels; ++c) {
        const TracePlot plot = PlotOf(graph, c);
        // The widest need among the channels wins, since one band serves all traces: a pen 3 wide
        // with markers of 6 asks for 3 + 6 + 4 = 13.
        margin = std::max(margin, static_cast<int>(plot.pen.widthF()) + plot.markerSize + kBandMargin);
        if (plot.kind == kPlotBars) {
            margin = std::max(margin, std::abs(plot.barOffset) + plot.barWidth + kBandMargin);
        }
    }
    const int a = points[static_cast<std::size_t>(from)];
    const int b = points[static_cast<std::size_t>(to)];
    const QRect& plot = graph.plot;
    return direction == 1 ? QRect(QPoint(std::min(a, b) - margin, plot.top() - 2),
                                  QPoint(std::max(a, b) + margin, plot.bottom() + 2))
                          : QRect(QPoint(plot.left() - 2, std::min(a, b) - margin),
                                  QPoint(plot.right() + 2, std::max(a, b) + margin));
}

void SweepGraph::Update(CkGraph& graph) {
    if (historyView != 0 || dataSet == nullptr || n <= 0) {
        return;
    }
    int p = drawn;
    if (p >= n) {
        // The next sweep starts from where the last one ended.
        CopySlot(n - 1, 0);
        // Slot 0 now holds the carried sample, so a later sweep takes n - 1 new ones: with n = 5
        // it fills slots 1 to 4. The minimum keeps a ring of one sample within its arrays.
        p = std::min(1, n - 1);
        jumped = 1;
        CkInvalidate(&graph, rect);
        rtShiftScrollTimeLabels(graph, jump);
    }
    previousIndex = p - 1;
    writeIndex = p;
    Store(p);
    ConvertSlot(graph, p);
    drawn = p + 1;
    fillCount = drawn % n;
    ringFull = ringFull != 0 || drawn >= n ? 1 : 0;
    if (!points.empty()) {
        // The band reaches one position to each side: behind, the old cursor must vanish and the
        // new segment appear; ahead, the segment joining the previous sweep now ends at p + 1.
        CkInvalidate(&graph, Band(graph, p - 1, p + 1));
    }
}

void SweepGraph::Paint(CkGraph& graph, QPainter& painter) {
    if (dataSet == nullptr || graph.noDraw != 0 || n <= 0) {
        return;
    }
    rect = graph.plot.adjusted(-2, -2, 3, 3);
    rtSetScrollSlotPositions(graph);
    ClipToPlot(graph, painter);
    std::vector<QPoint> trace;
    for (int c = 0; c < channels; ++c) {
        const TracePlot plot = PlotOf(graph, c);
        trace.clear();
        for (int p = 0; p < drawn; ++p) {
            trace.push_back(PointAt(p, DeviceValue(p, c)));
        }
        PlotTrace(painter, trace, plot);
        if (jumped != 0 && drawn < n) {
            // The rest of the previous sweep, joined to the newest sample by one segment.
            if (!trace.empty()) {
                // Only the newest sample stays, as the start of the second trace: with drawn = 3
                // and n = 6 that trace runs through positions 2, 3, 4 and 5.
                trace.erase(trace.begin(), trace.end() - 1);
            }
            for (int p = drawn; p < n; ++p) {
                trace.push_back(PointAt(p, DeviceValue(p, c)));
            }
            PlotTrace(painter, trace, plot);
        }
    }
    CkColour cursor = 0;
    if (drawn > 0 && drawn < n && historyView == 0 && CkResolveColour(cursorColour, &cursor)) {
        // The cursor crosses the time axis at the newest position.
        painter.setPen(CkPenOf(cursor, 1));
        // The half unit puts the line in the middle of its pixel.
        const double at = points[static_cast<std::size_t>(drawn - 1)] + 0.5;
        const QRect& plot = graph.plot;
        if (direction == 1) {
            painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom() + 1));
        } else {
            painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right() + 1, at));
        }
    }
}

}  // namespace dk
