#pragma once
/// Alarm lines (type 100) and alarm marks (type 101): the setpoint and the limits of kinds 1..4
/// of a data set drawn across the plot or as marks beside an axis. Entries in this order:
/// setpoint, high, low, high-high, low-low.

#include "core/dyn_object.h"

namespace dk {

constexpr int kAlarmEntries = 5;

struct AlarmEntryView {
    int enabled = 0;
    int position = 0;  ///< device position along the value axis
    CkLine pen;
    char label[16] = {};
};

class AlarmDisplay : public DynObject {
public:
    AlarmDisplay(int type_, int subtype_) : DynObject(type_, subtype_) {}
    void AlarmsChanged(CkGraph& graph) override { Geometry(graph); }
    void Rescale(CkGraph& graph, const CkAxis& axis) override;
    void PlotChanged(CkGraph& graph) override { Geometry(graph); }
    int Rebind(CkGraph& graph, DynDataSet* set) override;
    /// Device positions of the setpoint and the limits; the rectangle over the enabled ones.
    virtual void Geometry(CkGraph& graph);
    [[nodiscard]] bool EntryUsable(int entry) const;

    AlarmEntryView entries[kAlarmEntries];
    int orientation = 1;  ///< 1: lines across the value axis drawn horizontally
};

class AlarmLines : public AlarmDisplay {
public:
    AlarmLines() : AlarmDisplay(DK_ALARM_LINES, 0) {}
    void Paint(CkGraph& graph, QPainter& painter) override;
    void Update(CkGraph& graph) override;
    bool HitFirstPass(CkGraph& graph, QPoint point, QRect* flash) override;
};

class AlarmMarks : public AlarmDisplay {
public:
    AlarmMarks() : AlarmDisplay(DK_ALARM_MARKS, 0) {}
    void Paint(CkGraph& graph, QPainter& painter) override;
    void Geometry(CkGraph& graph) override;

    int axisId = 0;
    int side = 0;  ///< 0 below, 1 left, 2 right, 4 above
    int textPoints = 8;
    int glyph = 14;  ///< mark size in device units: 1.8 x the text height
};

}  // namespace dk
