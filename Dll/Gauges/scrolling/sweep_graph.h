#pragma once
/// Sweep graphs (type 103, subtype 3; 14 with plot kinds per channel): a cursor sweeps across
/// the time axis and each sample is drawn at its own screen position. At the far edge the next
/// sweep starts at the near edge from where the last one ended (position 0 keeps the last
/// sample of the sweep before), and the previous sweep stays visible ahead of the cursor until
/// it is overwritten. Nothing scrolls.
///
/// State: sample slot p is screen position p. Painted: the current sweep 0..drawn-1; once a
/// sweep has completed, the previous one from position drawn on; the cursor line at the newest
/// position while the sweep is incomplete.

#include "scrolling/scroll_graph.h"

namespace dk {

class SweepGraph : public ScrollGraph {
public:
    explicit SweepGraph(int subtype_) : ScrollGraph(subtype_) {}
    void Update(CkGraph& graph) override;
    void Paint(CkGraph& graph, QPainter& painter) override;

private:
    void CopySlot(int from, int to);
    /// The band across the plot over screen positions from..to, with room for pens and markers.
    [[nodiscard]] QRect Band(const CkGraph& graph, int from, int to) const;
};

}  // namespace dk
