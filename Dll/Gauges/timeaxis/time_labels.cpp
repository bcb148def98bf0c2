// Time labels: their texts, placement along the time axis and how they move as graphs scroll.

#include "timeaxis/time_labels.h"

#include "core/errors.h"
#include "scrolling/scroll_graph.h"

#include "Interfaces/LaidOutText.h"
#include "Interfaces/TextFitting.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dk {
namespace {

// Turns the major ticks of a time axis into seconds or clock labels and moves their start time as
// graphs scroll. A shift or reset changes the live or history start, and RedrawTest copies it to
// drawnStart once the change would show. Labels builds the texts from drawnStart, TextBox places
// each one, and Place joins the boxes into the rectangle used for invalidation. Paint goes through
// the same steps, then thins labels that stand too close. Scroll graphs hold the ids of attached
// labels in a fixed set of slots, which the last two entry points fill and empty.
enum Format : int { kSeconds = 0, kHms = 1, kHm = 2, kMs = 4 };
// Half of these suit horizontal axes and half vertical ones. TextBox treats a value that does not
// fit the orientation as below the axis or left of it. WRLabelTimeAxis replaces kDefaultPosition
// before storing the position.
enum Position : int {
    kBelowAxis = 0,
    kLeftOfAxis = 1,
    kRightOfAxis = 2,
    kDefaultPosition = 3,
    kAboveAxis = 4,
    kBelowPlot = 6,
    kAbovePlot = 7,
    kLeftOfPlot = 8,
    kRightOfPlot = 9,
};
enum LastLabel : int { kTimeLast = 0, kNoLast = 1, kFixedLast = 2 };
// Just under half a unit of the last digit shown, as RedrawTest scales the start by the precision
// first.
constexpr double kRedrawThreshold = 0.499;
constexpr int kGap = 4;

// Pads a single character only; longer texts, such as a negative number with its sign, pass
// unchanged.
QString TwoDigits(long value) {
    const QString text = QString::number(value);
    return text.size() == 1 ? QStringLiteral("0") + text : text;
}

}  // namespace

TimeLabels* FindLabels(const CkGraph& graph, int id) {
    return FindAs<TimeLabels>(&graph, id, DK_TIME_LABELS);
}

// When several labels name the same axis, the one with the lowest id is returned.
TimeLabels* rtFindTimeLabels(const CkGraph& graph, int axisId) {
    for (int id = 1; id <= graph.objectCount; ++id) {
        TimeLabels* labels = FindLabels(graph, id);
        if (labels != nullptr && labels->axisId == axisId) {
            return labels;
        }
    }
    return nullptr;
}

bool TimeLabels::ToSeconds(float value, float* out) const {
    const int units = unitsCache;
    // In seconds format the value passes through unscaled, whatever the units: 2.5 on a minutes
    // axis stays 2.5, while a clock format makes it 150. On a false return the output is left
    // untouched.
    if (format == kSeconds || units == 0) {
        *out = value;
        return true;
    }
    if (units == 1) {
        *out = value * 60.0f;
        return true;
    }
    if (units == 2) {
        *out = value * 3600.0f;
        return true;
    }
    return false;
}

QString TimeLabels::LabelText(double value) const {
    if (format == kSeconds) {
        return CkNumberText(value, precision);
    }
    if (format != kHms && format != kHm && format != kMs) {
        return {};
    }
    const float t = static_cast<float>(value + 1e-10);
    const long s = static_cast<long>(std::trunc(t));
    // Hours wrap at a day and the smaller parts are remainders: 3725 s gives 1, 2 and 5, shown as
    // 01:02:05, and 90000 s gives hour 25, shown as 01.
    long h = s / 3600;
    if (h > 23) {
        h %= 24;
    }
    const long minutes_ = (s / 60) % 60;
    const long seconds_ = s % 60;
    QString secondsText = TwoDigits(seconds_);
    // Any positive precision shows two decimals. The fraction is added back to the whole seconds,
    // so 72.25 s yields 12.25.
    if (precision > 0) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%2.2f", (t - std::floor(t)) + static_cast<double>(seconds_));
        secondsText = QString::fromLatin1(buffer).trimmed();
    }
    switch (format) {
        case kHms:
            return TwoDigits(h) + ':' + TwoDigits(minutes_) + ':' + secondsText;
        case kHm:
            return TwoDigits(h) + ':' + TwoDigits(minutes_);
        // Only kMs gets here, since other formats were turned away above. The hours are dropped:
        // 3725 s reads 02:05.
        default:
            return TwoDigits(minutes_) + ':' + secondsText;
    }
}

void TimeLabels::RedrawTest(CkGraph& graph) {
    const double p = std::pow(10.0, precision);
    const float start = Start();
    // The comparison is with the start last drawn, not the previous one, so small shifts add up
    // until they show. At precision 1 a move of 0.04 s scales to 0.4 and waits, while 0.06 s
    // scales to 0.6 and redraws.
    if (std::fabs(double(start) * p - double(drawnStart) * p) >= kRedrawThreshold) {
        // This must precede Place, because the label texts are built from drawnStart. The old
        // rectangle is invalidated to erase the old texts, the new one because their widths may
        // differ.
        drawnStart = start;
        CkInvalidateLive(&graph, rect);
        Place(graph);
        CkInvalidateLive(&graph, rect);
    }
    // The clock fields follow the start even when nothing is redrawn.
    const long s = static_cast<long>(start);
    hours = static_cast<int>((s / 3600) % 24);
    minutes = static_cast<int>((s / 60) % 60);
    seconds = static_cast<int>(s % 60);
}

void TimeLabels::rtShiftTimeLabels(CkGraph& graph, float distance) {
    float delta = 0;
    if (!ToSeconds(distance, &delta)) {
        return;
    }
    // During a history view only the history start moves; the live start stays where it was until
    // LeaveHistory selects it again.
    if (historyMode != 0) {
        historyStart += delta;
    } else {
        liveStart += delta;
    }
    RedrawTest(graph);
}

void TimeLabels::Reset(CkGraph& graph, float time) {
    float start = 0;
    if (!ToSeconds(time, &start)) {
        return;
    }
    // Sets the live start even in history mode, where the labels go on showing the history start.
    liveStart = start;
    RedrawTest(graph);
    // Repaints even if the change was too small for RedrawTest to act on.
    CkInvalidateLive(&graph, rect);
}

void TimeLabels::EnterHistory() {
    // History begins at the live time. Neither this nor LeaveHistory invalidates anything; the
    // switch reaches the labels with the next shift or reset that runs RedrawTest.
    historyStart = liveStart;
    historyMode = 1;
}

void TimeLabels::LeaveHistory() {
    historyMode = 0;
}

// The labels, one per major tick: position along the axis, text and anchor.
std::vector<TimeLabels::Label> TimeLabels::Labels(const CkGraph& graph) const {
    std::vector<Label> result;
    const CkAxis* axis = CkAxisById(&graph, axisId);
    if (axis == nullptr) {
        return result;
    }
    const std::vector<int> ticks = axis->TickPositions(graph, false);
    int count = static_cast<int>(ticks.size());
    // An axis without ticks makes the count -1 here, and the loop below then does not run.
    if (lastLabelMode == kNoLast) {
        --count;
    }
    float stepSeconds = 0;
    // Unknown units end the work here, which is why the loop can ignore the result of ToSeconds.
    if (!ToSeconds(static_cast<float>(axis->step), &stepSeconds)) {
        return result;
    }
    const double lo = std::min(axis->minimum, axis->maximum);
    for (int i = 0; i < count; ++i) {
        // Measured from the lower end of the axis, so drawnStart is the time at that end. With a
        // minutes axis from 0, step 2 and drawnStart 3600, the fourth tick lies at 6 min, or 360
        // s, and its label stands for 3960 s, 01:06 in h:m.
        const double tickValue = axis->firstTick + i * axis->step - lo;
        float tickSeconds = 0;
        ToSeconds(static_cast<float>(tickValue), &tickSeconds);
        QString text = LabelText(double(drawnStart) + tickSeconds);
        // Replaces the text of the last tick only; Paint may still leave that label out when it
        // thins them.
        if (lastLabelMode == kFixedLast && i == count - 1) {
            text = QString::fromLatin1(fixedText);
        }
        result.push_back({ticks[static_cast<std::size_t>(i)], text});
    }
    return result;
}

void TimeLabels::Place(const CkGraph& graph) {
    Place(graph, Labels(graph), CkQFont(font));
}

void TimeLabels::Place(const CkGraph& graph, const std::vector<Label>& labels, const QFont& f) {
    // TextBox uses the axis without a check, so a vanished axis has to be caught here; the empty
    // rectangle then leaves nothing to invalidate.
    if (CkAxisById(&graph, axisId) == nullptr) {
        rect = QRect();
        return;
    }
    const int height = QFontMetrics(f).height();
    int widest = 0;
    QRect r;
    for (const Label& label : labels) {
        widest = std::max(widest, ck::LaidOutAdvance(f, label.text));
        const QRect box = TextBox(graph, label, f, height);
        r = r.isNull() ? box : r.united(box);
    }
    labelWidth = widest;
    // Two pixels of margin all round. A null rectangle is kept as it is, since adjusting it would
    // turn it into a small real one.
    rect = r.isNull() ? r : r.adjusted(-2, -2, 2, 2);
}

// The axis must exist. Paint relies on Labels returning nothing without an axis, and Place checks
// for itself.
QRect TimeLabels::TextBox(const CkGraph& graph, const Label& label, const QFont& f, int h) const {
    const CkAxis* axis = CkAxisById(&graph, axisId);
    const int w = ck::LaidOutAdvance(f, label.text);
    if (horizontal != 0) {
        const int axisY = CkWorldToDeviceY(&graph, axis->intercept);
        int lineY = axisY;
        bool below = true;
        switch (labelPosition) {
            case kAboveAxis:
                below = false;
                break;
            case kBelowPlot:
                lineY = graph.plot.bottom();
                break;
            case kAbovePlot:
                lineY = graph.plot.top();
                below = false;
                break;
            default:
                break;
        }
        // For a text height of 12 the box starts 8 pixels below the line (12 / 3 + 4), or 24 above
        // it, which leaves one text height between box and line.
        const int top = below ? lineY + h / 3 + kGap : lineY - 2 * h;
        // The end labels stay inside the graph instead of running off its sides.
        const int right = CkGraphSize(&graph).width() - (w + 1);
        // In a graph 400 wide, a text of 40 has its limit at 359: a tick at 395 would start it at
        // 375 and is pulled back to 359, and a tick at 5 starts at 0. The inner maximum keeps the
        // clamp's bounds in order when the text is wider than the graph.
        return QRect(std::clamp(label.position - w / 2, 0, std::max(0, right)), top, w + 1, h);
    }
    const int axisX = CkWorldToDeviceX(&graph, axis->intercept);
    int lineX = axisX;
    bool left = true;
    int gap = kGap + 2;
    switch (labelPosition) {
        case kRightOfAxis:
            left = false;
            break;
        case kLeftOfPlot:
            lineX = graph.plot.left();
            gap = 2 * kGap;
            break;
        case kRightOfPlot:
            lineX = graph.plot.right();
            left = false;
            gap = 2 * kGap;
            break;
        default:
            break;
    }
    // On the left the text ends at the gap, on the right it starts there. The gap is 6 pixels from
    // an axis and 8 from the plot's edge. Unlike horizontal labels, these are not held inside the
    // graph.
    const int x = left ? lineX - gap - w : lineX + gap;
    return QRect(x, label.position - h / 2, w + 1, h);
}

void TimeLabels::Paint(CkGraph& graph, QPainter& painter) {
    CkColour colour = kCkBlack;
    // A font colour that cannot be resolved leaves the labels undrawn.
    if (!CkResolveColour(font.colourIndex, &colour)) {
        return;
    }
    const QFont f = CkQFont(font);
    painter.setPen(CkQColor(colour));
    const int height = QFontMetrics(f).height();
    const std::vector<Label> labels = Labels(graph);
    // Refreshes the rectangle from the axis as it is now, reusing the labels just built.
    Place(graph, labels, f);
    // Labels too close for their width are thinned to every second, fifth, tenth...
    std::vector<int> centres, extents;
    for (const Label& label : labels) {
        centres.push_back(label.position);
        // The size that matters is the one along the axis: widths on a horizontal axis, the common
        // text height on a vertical one.
        extents.push_back(horizontal != 0 ? ck::LaidOutAdvance(f, label.text) : height);
    }
    // A label that the paint does not reach would be clipped away whole.
    const QRect reached = painter.hasClipping()
                              ? painter.clipBoundingRect().toAlignedRect().adjusted(-1, -1, 1, 1)
                              : QRect(QPoint(0, 0), CkGraphSize(&graph));
    // Computed from all labels, not only those within the clip, so a partial repaint picks the
    // same ones as a full repaint.
    const std::size_t stride = static_cast<std::size_t>(ck::LabelStride(centres, extents));
    for (std::size_t i = 0; i < labels.size(); i += stride) {
        const QRect box = TextBox(graph, labels[i], f, height);
        if (box.intersects(reached)) {
            ck::DrawLaidOutCentred(painter, f, box, labels[i].text);
        }
    }
}

}  // namespace dk

using namespace dk;

namespace {

// Finds the labels by id for the entry points below; an unknown id or an object of another type is
// reported with the caller's name in `text`. The cast relies on that type check.
TimeLabels* LabelsFor(CkGraph* graph, int id, const char* text) {
    CkObject* object = CkObjectById(graph, id);
    if (object == nullptr || object->type != DK_TIME_LABELS) {
        Report(kErrRange, kTextAfter, text);
        return nullptr;
    }
    return static_cast<TimeLabels*>(object);
}

}  // namespace

extern "C" DK_API int WRLabelTimeAxis(CkGraph* graph, int axisId, int labelPosition, int clock, int precision,
                                      int hours, int minutes, int seconds, float startSeconds,
                                      int lastLabelMode, const char* fixedText) {
    if (graph == nullptr) {
        return 0;
    }
    if (axisId < 1 || axisId > graph->capacity) {
        Report(kErrTableFull);
        return 0;
    }
    CkAxis* axis = CkAxisById(graph, axisId);
    if (axis == nullptr) {
        Report(kErrRange, kTextAfter, " - WRLabelTimeAxis");
        return 0;
    }
    auto labels = MakeObject<TimeLabels>(graph);
    if (!labels) {
        return 0;
    }
    // Keeps the arguments as passed, before the default position is resolved and the clock parts
    // are wrapped.
    labels->given = {labelPosition, precision, hours, minutes, seconds, startSeconds};
    const signed char p = static_cast<signed char>(precision);
    // A negative precision counts as not given and leaves the defaults in place.
    if (p >= 0) {
        labels->precision = p;
        labels->precisionGiven = 1;
    }
    labels->lastLabelMode = lastLabelMode;
    if (lastLabelMode == 2 && fixedText != nullptr) {
        CopyText(labels->fixedText, fixedText);
    }
    const int h = hours % 24;
    const int mi = minutes % 60;
    const int s = seconds % 60;
    labels->format = clock;
    // Clock formats ignore startSeconds and build the start from the wrapped parts: 25 h 61 min 5
    // s becomes 1:01:05, which is 3665 s. Format 0 takes startSeconds as it is.
    labels->liveStart = clock != 0 ? static_cast<float>((h * 60 + mi) * 60 + s) : startSeconds;
    // Place needs this for its first texts, and RedrawTest needs it as the base of its first
    // comparison.
    labels->drawnStart = labels->liveStart;
    labels->hours = h;
    labels->minutes = mi;
    labels->seconds = s;
    labels->axisId = axisId;
    labels->xAxisId = axisId;
    // Orientation and units are copied from the axis once, here; TextBox and ToSeconds work from
    // these copies.
    labels->horizontal = axis->horizontal;
    labels->unitsCache = axis->timeUnits;
    // The default, 3, means below a horizontal axis and left of a vertical one.
    labels->labelPosition = labelPosition == 3 ? (axis->horizontal != 0 ? 0 : 1) : labelPosition;
    if (clock == 0 && labels->precisionGiven == 0) {
        labels->precision = 0;
    }
    labels->Place(*graph);
    const int id = Adopt(graph, std::move(labels));
    // The axis points back at its labels by id; ReleaseOwn clears this link when they go, unless
    // other labels have taken it over.
    axis->timeLabels = id;
    return id;
}

extern "C" DK_API int WRResetTimeLabels(CkGraph* graph, int id, float time) {
    TimeLabels* labels = LabelsFor(graph, id, " - WRResetTimeLabels");
    if (labels == nullptr) {
        return 0;
    }
    labels->Reset(*graph, time);
    return 1;
}

extern "C" DK_API int WRUpdateTimeLabels(CkGraph* graph, int id, float delta) {
    TimeLabels* labels = LabelsFor(graph, id, " - WRUpdateTimeLabels");
    if (labels == nullptr) {
        return 0;
    }
    labels->rtShiftTimeLabels(*graph, delta);
    return 1;
}

extern "C" DK_API int WRChangeTimeLabelsFormat(CkGraph* graph, int id, int format) {
    TimeLabels* labels = LabelsFor(graph, id, " - WRChangeTimeLAbelsFormat");
    if (labels == nullptr) {
        return 0;
    }
    // The old area is invalidated before the format changes and the new one after Place, because
    // the texts may get shorter or longer. The start itself is not converted.
    CkInvalidate(graph, labels->rect);
    labels->format = format;
    labels->Place(*graph);
    CkInvalidate(graph, labels->rect);
    return 1;
}

namespace {

// The outputs are written only when both objects exist and have the right types, so callers may
// use them only after a true result.
bool AttachPair(CkGraph* graph, int labelsId, int scrollId, TimeLabels** labels, ScrollGraph** scroll) {
    CkObject* l = CkObjectById(graph, labelsId);
    CkObject* s = CkObjectById(graph, scrollId);
    if (l == nullptr || s == nullptr) {
        Report(kErrNoObject);
        return false;
    }
    if (l->type != DK_TIME_LABELS || s->type != DK_SCROLL_GRAPH) {
        Report(kErrRange);
        return false;
    }
    *labels = static_cast<TimeLabels*>(l);
    *scroll = static_cast<ScrollGraph*>(s);
    return true;
}

}  // namespace

extern "C" DK_API int WRStartTimeLabelsUpdate(CkGraph* graph, int labelsId, int scrollId) {
    TimeLabels* labels = nullptr;
    ScrollGraph* scroll = nullptr;
    if (!AttachPair(graph, labelsId, scrollId, &labels, &scroll)) {
        return 0;
    }
    for (int& slot : scroll->timeLabels) {
        // Zero marks a free slot, and the first one is taken. An id already attached is not looked
        // for: attached twice, it fills two slots and takes two stops to remove. Full slots give
        // 0.
        if (slot == 0) {
            slot = labelsId;
            return 1;
        }
    }
    return 0;
}

extern "C" DK_API int WRStopTimeLabelsUpdate(CkGraph* graph, int labelsId, int scrollId) {
    TimeLabels* labels = nullptr;
    ScrollGraph* scroll = nullptr;
    if (!AttachPair(graph, labelsId, scrollId, &labels, &scroll)) {
        return 0;
    }
    for (int i = 0; i < kTimeLabelSlots; ++i) {
        if (scroll->timeLabels[i] == labelsId) {
            // Later ids move down one place, so the used slots stay together at the front: 4, 7,
            // 9, 0 without 4 becomes 7, 9, 0, 0.
            for (int j = i; j + 1 < kTimeLabelSlots; ++j) {
                scroll->timeLabels[j] = scroll->timeLabels[j + 1];
            }
            scroll->timeLabels[kTimeLabelSlots - 1] = 0;
            return 1;
        }
    }
    return 0;
}
