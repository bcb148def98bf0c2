// Time axes, dynamic grids that follow an axis, and the automatic rescale of a value axis.

#include "core/errors.h"
#include "datasets/data_set.h"
#include "timeaxis/time_labels.h"

#include <cmath>

namespace dk {
namespace {

constexpr int kTimeAxisSubtype = 10;
constexpr int kGridEnd = 32500;

enum GridChoice : int { kMajorGrid = 0, kMinorGrid = 1, kBothGrids = 2 };

/// A grid that follows an axis' ticks across the plot (type 102).
class DynGrid : public DynObject {
public:
    DynGrid() : DynObject(DK_DYN_GRID, 0) {}
    void Paint(CkGraph& graph, QPainter& painter) override {
        const CkAxis* axis = CkAxisById(&graph, axisId);
        if (axis == nullptr || (major == 0 && minor == 0)) {
            return;
        }
        rect = graph.plot.adjusted(-1, -1, 2, 2);
        const std::vector<int> ticks = axis->TickPositions(graph, true);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            if (ticks[i] >= kGridEnd) {
                break;
            }
            const bool isMajor = i % static_cast<std::size_t>(axis->minorTicks + 1) == 0;
            if ((isMajor && major == 0) || (!isMajor && minor == 0)) {
                continue;
            }
            painter.setPen(CkPen(isMajor ? majorPen : minorPen));
            const double at = ticks[i] + 0.5;
            if (axis->horizontal != 0) {
                painter.drawLine(QPointF(at, graph.plot.top()), QPointF(at, graph.plot.bottom() + 1));
            } else {
                painter.drawLine(QPointF(graph.plot.left(), at), QPointF(graph.plot.right() + 1, at));
            }
        }
    }
    void Update(CkGraph& graph) override { CkInvalidate(&graph, rect); }
    void PlotChanged(CkGraph& graph) override { rect = graph.plot.adjusted(-1, -1, 2, 2); }

    int axisId = 0;
    int major = 0;
    int minor = 0;
    CkLine majorPen;
    CkLine minorPen;
};

}  // namespace
}  // namespace dk

using namespace dk;

extern "C" DK_API int WRDrawTimeAxis(CkGraph* graph, float tickStep, int minorTicks, int tickPosition,
                                     int horizontal, int timeUnits) {
    if (graph == nullptr) {
        return 0;
    }
    const bool across = horizontal == 1;
    const double lo = across ? graph->x1 : graph->y1;
    const double hi = across ? graph->x2 : graph->y2;
    const double intercept = across ? graph->y1 : graph->x1;
    const int id = CkCreateAxis(graph, across, lo, hi, tickStep > 0 ? tickStep : (hi - lo) / 10, intercept);
    CkAxis* axis = CkAxisById(graph, id);
    if (axis == nullptr) {
        return 0;
    }
    axis->subtype = kTimeAxisSubtype;
    axis->minorTicks = std::max(0, minorTicks);
    axis->tickPosition = tickPosition;
    axis->timeUnits = static_cast<unsigned char>(timeUnits);
    axis->Recount();
    return id;
}

extern "C" DK_API int WRDynGrid(CkGraph* graph, int axisId, int choice, int period) {
    if (graph == nullptr) {
        return 0;
    }
    if (axisId < 1 || axisId > graph->capacity) {
        rtReportError(kErrTableFull, kPlain, nullptr);
        return 0;
    }
    CkAxis* axis = CkAxisById(graph, axisId);
    if (axis == nullptr) {
        Report(kErrRange, kTextAfter, " - WRDynGrid");
        return 0;
    }
    auto grid = MakeObject<DynGrid>(graph);
    if (!grid) {
        return 0;
    }
    axis->gridPresent = 1;
    grid->axisId = axisId;
    grid->xAxisId = axisId;
    const CkLine current = CkCurrent() != nullptr ? CkCurrent()->line : CkLine{};
    if (choice == kMajorGrid || choice == kBothGrids) {
        grid->majorPen = current;
        grid->major = 1;
    }
    if (choice == kMinorGrid || choice == kBothGrids) {
        grid->minorPen = current;
        grid->minor = 1;
    }
    grid->rect = graph->plot.adjusted(-1, -1, 2, 2);
    grid->period = static_cast<std::uint16_t>(std::max(0, period));
    return Adopt(graph, std::move(grid));
}

extern "C" DK_API int WRAutoRescale(CkGraph* graph, int axisId, int dataSet, int channel, float* minimum,
                                    float* maximum, int apply) {
    CkAxis* axis = CkAxisById(graph, axisId);
    if (axis == nullptr || axis->subtype == kTimeAxisSubtype) {
        return 0;
    }
    float lo = 0, hi = 0;
    if (WRGetMinMaxValues(dataSet, channel, &lo, &hi) == 0 || lo == hi) {
        return 0;
    }
    const int extent = axis->horizontal != 0 ? graph->plot.width() : graph->plot.height();
    double newLo = 0, newHi = 0, newStep = 0;
    CkScaleRange(extent, lo, hi, &newLo, &newHi, &newStep);
    if (axis->logarithmic != 0) {
        CkLogRange(&newLo, &newHi);
    }
    if (newLo == newHi) {
        return 0;
    }
    if (apply != 0) {
        // The crossing of the other axis stays inside the new range.
        for (int id = 1; id <= graph->objectCount; ++id) {
            CkAxis* other = CkAxisById(graph, id);
            if (other != nullptr && other->horizontal != axis->horizontal) {
                other->intercept = std::clamp(other->intercept, newLo, newHi);
            }
        }
    }
    if (minimum != nullptr) {
        *minimum = static_cast<float>(newLo);
    }
    if (maximum != nullptr) {
        *maximum = static_cast<float>(newHi);
    }
    if (apply != 0) {
        const double oldSpan = axis->maximum - axis->minimum;
        const double ratio = oldSpan != 0 ? (newHi - newLo) / oldSpan : 0;
        if (ratio > 3.0 || ratio < 0.33) {
            axis->step = newStep;
            if (CkAxis* linked = CkAxisById(graph, axis->linkedAxis)) {
                linked->step = newStep;
            }
        }
        CkSetAxisRange(graph, axisId, newLo, newHi, 1);
    }
    return 1;
}
