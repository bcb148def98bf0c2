#pragma once
/// Scrolling graphs (type 103): traces that grow sample by sample across the plot like a strip
/// chart and jump back by whole blocks when they reach the far edge, keeping a share of the
/// newest samples. Subtype 1 is the plain graph, 2 the scrolling bar graph of one channel,
/// 4 the logic graph of a bit word, 7 the stacked graph of one lane per channel.
///
/// State: a ring of N samples (N screen positions), the device value of each sample and channel,
/// the first shown ring index and the drawn count. Painting draws the drawn count of positions
/// from the first shown sample; an update stores one sample and invalidates only its segment,
/// a jump the whole plot. A history view (history_view.cpp) binds a private copy of the data set
/// and loads stretches of its history into the ring.

#include "core/dyn_object.h"
#include "core/plotting.h"
#include "datasets/data_set.h"

#include <functional>
#include <utility>
#include <vector>

namespace dk {

constexpr int kMaxRingLength = 32701;
constexpr int kTimeLabelSlots = 3;

enum Subtype : int {
    kScrolling = 1,
    kScrollBars = 2,
    kSweep = 3,
    kLogic = 4,
    kStacked = 7,
    kVariableTime = 12,
    kScatter = 13,  ///< scatter, combination and multi-bar scrolling graphs
    kSweepScatter = 14,
    kVarCombo = 16,
};

/// How a resized ring keeps its samples (and how the graph is laid out again).
enum class CopyMode : int {
    None = 0,
    Same = 1,
    Unroll = 2,
    Reload = 3,
    ReloadFull = 4,
    Newest = 5,
    Wrap = 6,
    View = 7
};

class ScrollGraph : public DynObject {
public:
    explicit ScrollGraph(int subtype_) : DynObject(DK_SCROLL_GRAPH, subtype_) {}
    ScrollGraph(int type_, int subtype_) : DynObject(type_, subtype_) {}

    void Paint(CkGraph& graph, QPainter& painter) override;
    void Update(CkGraph& graph) override;
    void Forget(int id) override;
    void DetachDataSet() override;
    void Rescale(CkGraph& graph, const CkAxis& axis) override;
    void PlotChanged(CkGraph& graph) override;
    bool ChannelColour(int channel, CkColour* colour) const override;
    int Rebind(CkGraph& graph, DynDataSet* set) override;
    bool HitFirstPass(CkGraph& graph, QPoint point, QRect* flash) override;

    /// The creation steps shared by the scrolling kinds; false after reporting a failure.
    bool rtSetupScrollGraph(CkGraph& graph, DynDataSet* set, float sampleStep, float keptFraction, int dir,
                            const int* styles, const int* widths, const int* colours, const char* name);
    /// Time span of the graph along its time axis.
    [[nodiscard]] double TimeSpan() const;
    /// Screen positions along the time axis, from the plot and the sample step.
    void rtSetScrollSlotPositions(const CkGraph& graph);
    /// Device value of ring slot `slot` (all channels) from the sample ring.
    void ConvertSlot(const CkGraph& graph, int slot);
    void ConvertAll(const CkGraph& graph);
    /// Device positions of the alarm limits that colour the traces.
    void AlarmLevels(const CkGraph& graph);
    /// Fills the ring from the bound set's history window [from..to] (indexes back from the
    /// newest); only recorded samples are loaded. Returns the count loaded.
    int rtLoadHistWindow(int from, int to);
    /// Lays the graph out again for ring length n after a resize or a load.
    void Layout(CkGraph& graph, int n, CopyMode mode);
    /// Resizes the ring to n samples carrying the samples over; false on refusal.
    bool rtScrollRescaleRing(CkGraph& graph, int n);
    void Reset(CkGraph& graph);
    void rtShiftScrollTimeLabels(CkGraph& graph, float distance);
    /// How channel c is plotted: its pen, plot kind, bars and alarm colouring.
    [[nodiscard]] TracePlot PlotOf(const CkGraph& graph, int c) const;
    /// Subtypes whose channels each have a plot kind.
    [[nodiscard]] bool HasPlotKinds() const;
    /// The device position the bars and areas start from.
    [[nodiscard]] int BarBaseline(const CkGraph& graph) const;
    /// How far the bars of a scrolling bar graph stand off their samples, in device units.
    [[nodiscard]] int BarOffset(const CkGraph& graph) const;
    /// The device point of screen position p at a value coordinate.
    [[nodiscard]] QPoint PointAt(int position, int value) const;
    [[nodiscard]] int ValueDirection() const { return direction == 1 ? 1 : 0; }
    [[nodiscard]] bool IsLogic() const { return subtype == kLogic; }
    [[nodiscard]] bool IsVariable() const { return subtype == kVariableTime || subtype == kVarCombo; }
    [[nodiscard]] int ChannelOf(int c) const { return subtype == kScrollBars ? selectedChannel : c; }
    [[nodiscard]] int LaneCount() const { return channels; }
    [[nodiscard]] int DeviceValue(int slot, int c) const {
        return device[static_cast<std::size_t>(slot) * static_cast<std::size_t>(channels) +
                      static_cast<std::size_t>(c)];
    }

    double x1 = 0, x2 = 1, y1 = 0, y2 = 1;
    int direction = 1;
    int timeLabels[kTimeLabelSlots] = {};
    int channels = 0;
    int lineMode = 0;
    int alarmLevel1 = 13000;
    int alarmLevel2 = 0;
    int alarmColouring = 0;
    int alarmObject = 0;
    QColor alarmHigh{Qt::red};
    QColor alarmLow{Qt::blue};
    int blitMode = 0;
    CkLine pens[kMaxChannels];
    float step = 0.1f;
    float kept = 0;
    float jump = 0;
    int n = 0;
    int m = 0;
    int drawn = 0;
    int firstShown = 0;
    int writeIndex = -1;
    int previousIndex = -1;
    int selectedChannel = 0;
    int fillCount = 0;
    int jumped = 0;
    int ringFull = 0;
    std::vector<int> points;           ///< time coordinate of each screen position
    std::vector<float> samples;        ///< n x channels values (subtypes other than 4)
    std::vector<std::uint32_t> words;  ///< n bit words (logic graph)
    std::vector<int> device;           ///< (n + 2) x channels device values
    // History view
    std::unique_ptr<DynDataSet> copy;
    DynDataSet* live = nullptr;
    int historyView = 0;
    int historyPosition = 0;
    int drawnAtHistoryStart = 0;
    // Lanes
    float laneFraction = 1;
    int laneHeight = 0;
    int bitCount = 0;
    // Bars
    float barFraction = 0;
    int thickness = 0;
    int baseline = 0;
    CkColour barColour = kCkBlack;
    int border = 0;
    // Plotting per channel (scatter and combination kinds): 0 line, 10 bars, 11 filled area,
    // others markers; sizes in device units; parameters as the kind reads them.
    int plotKinds[kMaxChannels] = {};
    int plotSizes[kMaxChannels] = {};
    int plotParameters[kMaxChannels] = {};
    float barValue = 0;     ///< offset of a sample's bars along the time axis, in world units
    float barBase = 0;      ///< the value the bars grow from
    float barWidth = 0;     ///< bar width along the time axis, in world units
    int cursorColour = -1;  ///< sweep graphs: colour service, below 0 no cursor line

protected:
    /// A graph deleted while its history view is open drops the private copy and gives back
    /// the live set, which it still holds.
    void ReleaseOwn(CkGraph& graph) override;

    void Jump(CkGraph& graph);
    void Store(int slot);
    /// What a new segment changes on the screen: its pens' extent, within the graph's own
    /// rectangle, where its paint is clipped (a value off the plot draws nothing beyond it).
    [[nodiscard]] QRect SegmentRect(const CkGraph& graph, int fromPosition, int toPosition, int fromSlot,
                                    int toSlot) const;
    void PaintBars(CkGraph& graph, QPainter& painter);
    /// The screen positions [first, last) that a paint hands to the plotter: every drawn one,
    /// or for solid lines only those whose segments reach the part of the plot being painted.
    /// A stretch of a solid line has the same pixels there as the whole line.
    [[nodiscard]] std::pair<int, int> PaintedPositions(const CkGraph& graph, const QPainter& painter) const;
    int LaneValue(const CkGraph& graph, int lane, float value) const;
    int LogicValue(const CkGraph& graph, int lane, bool set) const;
};

ScrollGraph* FindScroll(const CkGraph* graph, int id);
/// The kept fraction a graph of this step and time span can hold: within 0..1 - step / span, so
/// that every jump moves the trace by at least one step.
float KeptFraction(float fraction, double step, double span);
/// The data set of a new scrolling graph; reports error 55 with " - name" when there is none.
DynDataSet* ScrollGraphSet(int setId, const char* name);
/// The set-up and adoption of a made scrolling graph of any kind; the new id or 0.
int SetUpAndAdopt(CkGraph* graph, std::unique_ptr<ScrollGraph> object, DynDataSet* set, float step,
                  float kept, int direction, int lineMode, const int* styles, const int* widths,
                  const int* colours, const char* name,
                  const std::function<void(ScrollGraph&)>& tune = nullptr);
/// The creation of every scrolling kind: data-set check, the object, its set-up, adoption.
/// `tune` sets the kind's own fields before the set-up. Returns the id or 0.
int CreateScrollGraph(CkGraph* graph, int setId, int subtype, float step, float kept, int direction,
                      int lineMode, const int* styles, const int* widths, const int* colours,
                      const char* name, const std::function<void(ScrollGraph&)>& tune = nullptr);

}  // namespace dk
