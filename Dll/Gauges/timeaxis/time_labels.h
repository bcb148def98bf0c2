#pragma once
/// Time labels (type 105): a clock time or a number of seconds under each major tick of a time
/// axis, moved on as the graph scrolls. In history mode they show and move a history start of
/// their own, so that the live start survives a history view.

#include "core/dyn_object.h"

#include <QFontMetrics>
#include <vector>

namespace dk {

class TimeLabels : public DynObject {
public:
    TimeLabels() : DynObject(DK_TIME_LABELS, 10) {}
    void Paint(CkGraph& graph, QPainter& painter) override;
    void PlotChanged(CkGraph& graph) override { Place(graph); }
    /// The text of the first label: the start as the labels show it.
    [[nodiscard]] QString Text() const override { return LabelText(drawnStart); }

    /// Advances the start shown (live or history) by a distance in the axis' units.
    void rtShiftTimeLabels(CkGraph& graph, float distance);
    /// Sets the live start (in the axis' units).
    void Reset(CkGraph& graph, float time);
    void EnterHistory();
    void LeaveHistory();
    /// Seconds of a value in the axis' units; false for an unknown units value.
    bool ToSeconds(float value, float* seconds) const;
    [[nodiscard]] float Start() const { return historyMode != 0 ? historyStart : liveStart; }
    /// The text of a label value in seconds.
    [[nodiscard]] QString LabelText(double seconds) const;

    int labelPosition = 0;
    int horizontal = 1;
    int lastLabelMode = 0;  ///< 0 time, 1 no last label, 2 fixed text
    int format = 0;         ///< 0 seconds; 1 h:m:s; 2 h:m; 4 m:s
    int precision = 0;
    int precisionGiven = 0;
    int labelWidth = 0;
    char fixedText[13] = {};
    int axisId = 0;
    float liveStart = 0;
    float historyStart = 0;
    int historyMode = 0;
    float drawnStart = 0;  ///< start at the last invalidation (the redraw test compares with it)
    int hours = 0, minutes = 0, seconds = 0;
    int unitsCache = 0;  ///< the labelled axis' time units (0 s, 1 min, 2 h)
    /// The creation's arguments, as a saved graph file keeps them.
    struct Given {
        int position = 3;
        int precision = -1;
        int hours = 0, minutes = 0, seconds = 0;
        float start = 0;
    } given;

    struct Label {
        int position;
        QString text;
    };
    /// Places the labels and sets the rectangle around them.
    void Place(const CkGraph& graph);

protected:
    /// The labelled axis forgets the labels that go.
    void ReleaseOwn(CkGraph& graph) override {
        if (CkAxis* axis = CkAxisById(&graph, axisId); axis != nullptr && axis->timeLabels == id) {
            axis->timeLabels = 0;
        }
    }

private:
    void RedrawTest(CkGraph& graph);
    [[nodiscard]] std::vector<Label> Labels(const CkGraph& graph) const;
    /// Place, for labels already made, in the labels' font.
    void Place(const CkGraph& graph, const std::vector<Label>& labels, const QFont& f);
    /// The box of a label in the labels' font, `h` high.
    [[nodiscard]] QRect TextBox(const CkGraph& graph, const Label& label, const QFont& f, int h) const;
};

TimeLabels* FindLabels(const CkGraph& graph, int id);
/// The time-labels object that labels an axis, null when none.
TimeLabels* rtFindTimeLabels(const CkGraph& graph, int axisId);

}  // namespace dk
