#pragma once
/// Bar graphs (type 106): subtype 3 shows one bar per channel of a data set, all growing from a
/// common base value; subtype 1 is the dynamic line graph, one corner point per channel joined
/// by a line. Both paint from state: an update invalidates only the stretch of a bar between
/// its old and new end, or the band that the old and the new line cover.

#include "core/dyn_object.h"
#include "datasets/data_set.h"

namespace dk {

constexpr int kLineGraphSubtype = 1;
constexpr int kBarSubtype = 3;
constexpr int kReservedValue = 13000;

class BarGraph : public DynObject {
public:
    explicit BarGraph(int subtype_ = kBarSubtype) : DynObject(DK_BAR_GRAPH, subtype_) {}

    void Layout(const CkGraph& graph);
    void rtLayoutBars(const CkGraph& graph);
    void MapEnds(const CkGraph& graph, int* ends) const;
    [[nodiscard]] QRect BarRect(const CkGraph& graph, int i, int end) const;
    [[nodiscard]] QColor FillOf(int i) const;
    /// The line graph's corner points through the given ends (plus the extra step of line modes 1, 2).
    [[nodiscard]] std::vector<QPoint> LinePoints(const int* through) const;
    void Paint(CkGraph& graph, QPainter& painter) override;
    void Update(CkGraph& graph) override;
    void Rescale(CkGraph& graph, const CkAxis& axis) override;
    int Rebind(CkGraph& graph, DynDataSet* set) override;
    bool HitSecondPass(CkGraph& graph, QPoint point, QRect* flash) override;
    void Forget(int id) override;
    void PlotChanged(CkGraph& graph) override { Relayout(graph); }
    bool ChannelColour(int channel, CkColour* colour) const override {
        if (channel < 0 || channel >= count) {
            return false;
        }
        *colour = fills[channel];
        return true;
    }
    /// Layout, baseline and ends again from the graph's present scaling.
    void Relayout(CkGraph& graph);
    [[nodiscard]] bool IsLine() const { return subtype == kLineGraphSubtype; }
    /// The world span along the placement axis.
    [[nodiscard]] double PlacementSpan() const { return vertical != 0 ? x2 - x1 : y2 - y1; }

    double x1 = 0, x2 = 1, y1 = 0, y2 = 1;
    int vertical = 1;
    int count = 1;
    int lineMode = 0;
    float fraction = 0.5f;
    int reserved = kReservedValue;
    int alarmColouring = 0;
    int alarmLink = 0;
    int thickness = 1;
    int baseline = 0;
    int memoryDrawing = 0;
    CkLine outlines[kMaxChannels];
    float base = 0;
    int outline = 0;
    float first = 0.5f, last = 0.5f;
    float givenFirst = 0.5f, givenLast = 0.5f;  ///< as the creator was given them
    int positions[kMaxChannels] = {};
    int ends[kMaxChannels] = {};
    int previousEnds[kMaxChannels] = {};
    CkColour fills[kMaxChannels] = {};
    signed char hatches[kMaxChannels] = {};
    int selectedBar = 0;
    int lineStyle = 0;
    int lineColour = 1;
    float widthArgument = 0;
    CkColour background = kCkWhite;
};

/// The creation shared by WRSetBargraph and WRSetDynLineGraph: the object, or null after the
/// failure was reported with the given export name.
std::unique_ptr<BarGraph> MakeBarGraph(CkGraph* graph, int dataSet, int subtype, float base, int orientation,
                                       float first, float last, float width, const DkColour* fillColours,
                                       const int* hatches, const int* outlineColours, const char* name);

}  // namespace dk
