#pragma once
/// Variable-time scrolling graphs (type 103, subtype 12; 16 with plot kinds per channel): the
/// data set's last channel is each sample's time increment, so samples sit at their own time
/// positions instead of fixed steps. A sample holds the channel values followed by its time
/// position (channels + 1 floats) in a ring of 32001 samples; a full ring drops its oldest one.
/// When a sample passes the end of the time axis the graph jumps back by whole jump distances,
/// keeping the samples that still lie on the axis.

#include "scrolling/scroll_graph.h"

namespace dk {

constexpr int kVariableRing = 32001;

class VarScroll : public ScrollGraph {
public:
    explicit VarScroll(int subtype_) : ScrollGraph(subtype_) {}
    /// The ring's layout once the common set-up has run.
    void Configure(CkGraph& graph);
    void Update(CkGraph& graph) override;
    void Paint(CkGraph& graph, QPainter& painter) override;
    void Rescale(CkGraph& graph, const CkAxis& axis) override;
    void PlotChanged(CkGraph& graph) override;
    int Rebind(CkGraph& graph, DynDataSet* set) override;

    [[nodiscard]] float TimeOf(int slot) const { return samples[Index(slot, channels)]; }
    [[nodiscard]] float ValueOf(int slot, int c) const { return samples[Index(slot, c)]; }

private:
    [[nodiscard]] std::size_t Index(int slot, int c) const {
        return static_cast<std::size_t>(slot) * static_cast<std::size_t>(channels + 1) +
               static_cast<std::size_t>(c);
    }
    /// The time axis' bounds, low first.
    void Bounds(double* low, double* high) const;
    void Convert(const CkGraph& graph, int slot);
    [[nodiscard]] QPoint PointOf(int slot, int c) const;
    void Jump(CkGraph& graph, float shift, double low);

    std::vector<int> timeDevice;  ///< device position of each slot along the time axis
};

}  // namespace dk
