// XY graphs: creation, the sliding tail of points, painting and rescaling.

#include "xy/xy_graph.h"

#include "core/errors.h"
#include "core/primitives.h"

#include <cmath>

namespace dk {
namespace {

constexpr int kHitTolerance = 3;
constexpr int kMarkerCircle = 2;

}  // namespace

bool XYGraph::Build(CkGraph& graph, DynDataSet* set, int count, const int* styles, const int* widths,
                    const int* colours) {
    if (count < 2) {
        Report(kErrRange, kTextAfter, " - WRSetXYGraph");
        return false;
    }
    if (count > kMaxRingLength) {
        rtReportError(kErrRangeTooLarge, kTextAfter, " - WRSetXYGraph");
        return false;
    }
    x1 = graph.x1, x2 = graph.x2, y1 = graph.y1, y2 = graph.y2;
    direction = 1;
    blitMode = 1;
    kept = kXYKeptFraction;
    n = count;
    m = static_cast<int>(std::lround(kept * (n - 1)));
    if (m >= n - 1) {
        m = std::max(n - 2, 0);
    }
    // The object's axes: the first whose ranges match the graph's world exactly.
    for (int id = 1; id <= graph.objectCount && (xAxisId == 0 || yAxisId == 0); ++id) {
        const CkAxis* axis = CkAxisById(&graph, id);
        if (axis == nullptr || axis->type != kCkKindAxis) {
            continue;
        }
        if (axis->horizontal == 0 && yAxisId == 0 && axis->minimum == y1 && axis->maximum == y2) {
            yAxisId = id;
        } else if (axis->horizontal != 0 && xAxisId == 0 && axis->minimum == x1 && axis->maximum == x2) {
            xAxisId = id;
        }
    }
    setChannels = set->channels;
    channels = setChannels / 2;
    for (int c = 0; c < channels; ++c) {
        pens[c] = {styles != nullptr ? styles[c] : 0, widths != nullptr ? widths[c] : 0,
                   colours != nullptr ? colours[c] : 0};
    }
    dataSet = set;
    rect = graph.plot.adjusted(-2, -2, 3, 3);
    // Both device rings exist before the history is loaded into them.
    samples.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(setChannels), 0.0f);
    device.assign(static_cast<std::size_t>(n + 2) * static_cast<std::size_t>(std::max(1, channels)), kPenUp);
    xDevice.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(std::max(1, channels)), kPenUp);
    Preload();
    ConvertShown(graph);
    return true;
}

void XYGraph::Preload() {
    drawn = 0;
    firstShown = 0;
    writeIndex = -1;
    previousIndex = -1;
    fillCount = 0;
    jumped = 0;
    ringFull = 0;
    const DynDataSet* set = dataSet;
    if (set == nullptr || !set->HasHistory() || set->Stored() < 2) {
        return;
    }
    const int count = std::min(n, static_cast<int>(set->Stored()));
    for (int k = 0; k < count; ++k) {
        const auto back = static_cast<std::uint32_t>(count - 1 - k);
        for (int c = 0; c < setChannels; ++c) {
            samples[static_cast<std::size_t>(k) * static_cast<std::size_t>(setChannels) +
                    static_cast<std::size_t>(c)] = set->Back(back, c);
        }
    }
    drawn = count;
    writeIndex = count - 1;
    previousIndex = count - 2;
    fillCount = count % n;
    ringFull = count >= n ? 1 : 0;
}

void XYGraph::Convert(const CkGraph& graph, int slot) {
    const std::size_t base = static_cast<std::size_t>(slot) * static_cast<std::size_t>(setChannels);
    for (int c = 0; c < channels; ++c) {
        const std::size_t at =
            static_cast<std::size_t>(slot) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c);
        xDevice[at] = rtWorldToDevice(graph, *this, 0, samples[base + static_cast<std::size_t>(2 * c)]);
        device[at] = rtWorldToDevice(graph, *this, 1, samples[base + static_cast<std::size_t>(2 * c + 1)]);
    }
}

void XYGraph::ConvertShown(const CkGraph& graph) {
    for (int p = 0; p < drawn; ++p) {
        Convert(graph, (firstShown + p) % n);
    }
}

QPoint XYGraph::PointOf(int slot, int pair) const {
    const std::size_t at =
        static_cast<std::size_t>(slot) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(pair);
    return {xDevice[at], device[at]};
}

TracePlot XYGraph::PairPlot(const CkGraph& graph, int pair) const {
    TracePlot plot;
    plot.pen = CkPen(pens[pair]);
    plot.background = CkQColor(graph.background);
    if (subtype == kXYScatter && plotKinds[pair] != kPlotLine) {
        // Every other kind is a marker here; bars and areas have no base in an XY graph.
        const int kind = plotKinds[pair];
        plot.kind = kind == kPlotBars || kind == kPlotArea ? kMarkerCircle : kind;
        plot.markerSize = std::max(1, plotSizes[pair]);
        plot.joinMarkers = plotParameters[pair] >= 2;
    }
    return plot;
}

void XYGraph::Update(CkGraph& graph) {
    if (dataSet == nullptr || n <= 0) {
        return;
    }
    previousIndex = writeIndex;
    writeIndex = writeIndex + 1 >= n ? 0 : writeIndex + 1;
    if (++fillCount >= n) {
        fillCount = 0;
        ringFull = 1;
    }
    const std::size_t base = static_cast<std::size_t>(writeIndex) * static_cast<std::size_t>(setChannels);
    for (int c = 0; c < setChannels; ++c) {
        samples[base + static_cast<std::size_t>(c)] = dataSet->last[c];
    }
    QRect dirty;
    auto add = [&](const std::vector<QPoint>& points, int pair) {
        const QRect part = PlotExtent(points, PairPlot(graph, pair));
        dirty = dirty.isNull() ? part : (part.isNull() ? dirty : dirty.united(part));
    };
    if (drawn >= n) {
        // The oldest points leave: what their segments covered is painted again.
        const int dropped = n - m - 1;
        for (int c = 0; c < channels; ++c) {
            std::vector<QPoint> gone;
            for (int k = 0; k <= dropped; ++k) {
                gone.push_back(PointOf((firstShown + k) % n, c));
            }
            add(gone, c);
        }
        drawn = m + 1;
        firstShown = (firstShown + dropped) % n;
        jumped = 1;
    }
    Convert(graph, writeIndex);
    for (int c = 0; c < channels; ++c) {
        std::vector<QPoint> segment;
        if (previousIndex >= 0 && drawn > 0) {
            segment.push_back(PointOf(previousIndex, c));
        }
        segment.push_back(PointOf(writeIndex, c));
        if (segment.size() == 2 || PairPlot(graph, c).kind != kPlotLine) {
            add(segment, c);
        }
    }
    CkInvalidate(&graph, dirty.intersected(rect));
    ++drawn;
}

void XYGraph::Paint(CkGraph& graph, QPainter& painter) {
    if (dataSet == nullptr || graph.noDraw != 0 || n <= 0) {
        return;
    }
    rect = graph.plot.adjusted(-2, -2, 3, 3);
    ClipToPlot(graph, painter);
    std::vector<QPoint> trace;
    for (int c = 0; c < channels; ++c) {
        trace.clear();
        for (int p = 0; p < drawn; ++p) {
            trace.push_back(PointOf((firstShown + p) % n, c));
        }
        PlotTrace(painter, trace, PairPlot(graph, c));
    }
}

void XYGraph::Rescale(CkGraph& graph, const CkAxis& axis) {
    if (axis.horizontal != 0) {
        x1 = axis.minimum;
        x2 = axis.maximum;
    } else {
        y1 = axis.minimum;
        y2 = axis.maximum;
    }
    ConvertShown(graph);
    CkInvalidate(&graph, rect);
}

int XYGraph::Rebind(CkGraph& graph, DynDataSet* set) {
    if (dataSet == set) {
        return 0;
    }
    Unbind(dataSet);
    Bind(set);
    dataSet = set;
    set->spare = 1;
    setChannels = set->channels;
    channels = std::min(channels, setChannels / 2);
    samples.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(setChannels), 0.0f);
    Preload();
    ConvertShown(graph);
    CkInvalidate(&graph, rect);
    return 1;
}

bool XYGraph::HitFirstPass(CkGraph& graph, QPoint point, QRect* flash) {
    for (int c = 0; c < channels; ++c) {
        for (int p = 0; p < drawn; ++p) {
            const QPoint at = PointOf((firstShown + p) % n, c);
            if (std::abs(at.x() - point.x()) <= kHitTolerance &&
                std::abs(at.y() - point.y()) <= kHitTolerance) {
                selectedChannel = c;
                graph.selectedChannel = c;
                *flash = rect;
                return true;
            }
        }
    }
    return false;
}

}  // namespace dk

using namespace dk;

namespace {

int CreateXY(CkGraph* graph, int dataSet, int subtype, int points, const int* styles, const int* widths,
             const int* colours, const int* kinds, const int* sizes, const int* parameters) {
    DynDataSet* set = FindDataSet(dataSet);
    if (set == nullptr) {
        if (CkCurrent() == nullptr || CkCurrent()->abort == 0) {
            Report(kErrNoDataSet, kTextAfter, " - WRSetXYGraph");
        }
        return 0;
    }
    auto object = MakeObject<XYGraph>(graph, subtype);
    if (!object) {
        return 0;
    }
    const int pairs = set->channels / 2;
    for (int c = 0; c < pairs; ++c) {
        object->plotKinds[c] = kinds != nullptr ? kinds[c] : 0;
        object->plotSizes[c] = sizes != nullptr ? sizes[c] : 1;
        object->plotParameters[c] = parameters != nullptr ? parameters[c] : 1;
    }
    if (!object->Build(*graph, set, points, styles, widths, colours)) {
        return 0;
    }
    set->spare = 1;
    return Adopt(graph, std::move(object));
}

}  // namespace

extern "C" DK_API int WRSetXYGraph(CkGraph* graph, int dataSet, int points, const int* styles,
                                   const int* widths, const int* colours) {
    return CreateXY(graph, dataSet, kXYLines, points, styles, widths, colours, nullptr, nullptr, nullptr);
}

extern "C" DK_API int WRSetXYScatterGraph(CkGraph* graph, int dataSet, int points, const int* kinds,
                                          const int* colours, const int* sizes, const int* widths,
                                          const int* parameters) {
    return CreateXY(graph, dataSet, kXYScatter, points, nullptr, widths, colours, kinds, sizes, parameters);
}
