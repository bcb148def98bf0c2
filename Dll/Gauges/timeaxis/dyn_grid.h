#pragma once
/// Dynamic grids (type 102): the grid lines of an axis' major and minor ticks across the plot,
/// following the axis whenever its range changes; optionally refreshed by the 1-second timer.

#include "core/dyn_object.h"

#include <vector>

namespace dk {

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

}  // namespace dk
