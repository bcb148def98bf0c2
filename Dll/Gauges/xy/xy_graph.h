#pragma once
/// XY graphs (type 104; subtype 1 lines, 15 per-pair plot kinds): channel 2k of a data set is
/// the x value and channel 2k + 1 the y value of trace k. Each update adds one point per trace;
/// once N points are shown, every new point drops the oldest ones (one for N up to 1501), so a
/// trace is a moving tail of nearly fixed length. The sample ring holds every channel of each
/// update; one device ring keeps the x and one the y coordinates.

#include "scrolling/scroll_graph.h"

namespace dk {

constexpr int kXYLines = 1;
constexpr int kXYScatter = 15;
constexpr float kXYKeptFraction = 0.999f;

class XYGraph : public ScrollGraph {
public:
    explicit XYGraph(int subtype_) : ScrollGraph(DK_XY_GRAPH, subtype_) {}

    /// The set-up of creation; false after reporting why not.
    bool Build(CkGraph& graph, DynDataSet* set, int points, const int* styles, const int* widths,
               const int* colours);
    void Update(CkGraph& graph) override;
    void Paint(CkGraph& graph, QPainter& painter) override;
    void Rescale(CkGraph& graph, const CkAxis& axis) override;
    void PlotChanged(CkGraph& graph) override {
        rect = graph.plot.adjusted(-2, -2, 3, 3);
        ConvertShown(graph);
    }
    int Rebind(CkGraph& graph, DynDataSet* set) override;
    bool HitFirstPass(CkGraph& graph, QPoint point, QRect* flash) override;

    [[nodiscard]] TracePlot PairPlot(const CkGraph& graph, int pair) const;
    [[nodiscard]] int Stride() const { return setChannels; }

private:
    void Convert(const CkGraph& graph, int slot);
    void ConvertShown(const CkGraph& graph);
    void Preload();
    [[nodiscard]] QPoint PointOf(int slot, int pair) const;

    int setChannels = 0;
    std::vector<int> xDevice;  ///< n x pairs
};

}  // namespace dk
