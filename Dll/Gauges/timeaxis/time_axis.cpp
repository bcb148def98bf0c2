// Time axes, dynamic grids that follow an axis, and the automatic rescale of a value axis.

#include "core/errors.h"
#include "datasets/data_set.h"
#include "timeaxis/dyn_grid.h"
#include "timeaxis/time_labels.h"

#include <cmath>

namespace dk {
namespace {

// Creates time axes and tick grids, and fits a value axis to the range of its data. WRDrawTimeAxis
// stamps its axes with the subtype below, which is how WRAutoRescale recognises and refuses them.
// A grid holds just the id of its axis and works out its lines while painting, so it follows later
// range changes. The entry points return 0 on failure, otherwise the new object's id or 1.
constexpr int kTimeAxisSubtype = 10;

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
    // A step of zero or less becomes a tenth of the range: 0 to 60 gets a tick every 6 units.
    const int id = CkCreateAxis(graph, across, lo, hi, tickStep > 0 ? tickStep : (hi - lo) / 10, intercept);
    CkAxis* axis = CkAxisById(graph, id);
    if (axis == nullptr) {
        return 0;
    }
    axis->subtype = kTimeAxisSubtype;
    axis->minorTicks = std::max(0, minorTicks);
    axis->tickPosition = tickPosition;
    // Stored in one byte, so -1 becomes 255, a value that TimeLabels::ToSeconds rejects for clock
    // formats.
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
    // Set only once the grid object exists, so a failed creation leaves the axis unmarked.
    axis->gridPresent = 1;
    grid->axisId = axisId;
    grid->xAxisId = axisId;
    // The pens are copies of the current line at creation; changing the current line later does
    // not restyle the grid.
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
    // With equal limits there is no span to scale; the caller's outputs and the axis stay as they
    // were.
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
                // For a new range of 10 to 50, a perpendicular axis crossing at 0 moves to 10.
                other->intercept = std::clamp(other->intercept, newLo, newHi);
            }
        }
    }
    // The limits are handed out with apply 0 too, so a caller can ask for the range without
    // changing the axis.
    if (minimum != nullptr) {
        *minimum = static_cast<float>(newLo);
    }
    if (maximum != nullptr) {
        *maximum = static_cast<float>(newHi);
    }
    if (apply != 0) {
        const double oldSpan = axis->maximum - axis->minimum;
        const double ratio = oldSpan != 0 ? (newHi - newLo) / oldSpan : 0;
        // The tick step changes only when the span grows or shrinks about threefold: 0..10 to
        // 0..40 (ratio 4) takes the new step, 0..10 to 0..20 keeps the old one. An old span of
        // zero gives ratio 0 and so takes it as well.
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
