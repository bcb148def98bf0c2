// The dialogs of time axes and time labels.

#include "dialogs/dialog_support.h"
#include "timeaxis/time_labels.h"

#include <cmath>

namespace dk {
namespace {

using namespace dlg;

enum AxisId : int {
    kTickStep = 1060,
    kMinorTicks = 1059,
    kBelow = 1040,
    kAbove = 1041,
    kMiddle = 1042,
    kMajorGrid = 1061,
    kMinorGrid = 1062,
    kMajorStyle = 1065,
    kMinorStyle = 1066,
    kIntercept = 1069,
    kRange = 1953,
    kUnit = 1954,
    kStart = 1067,
    kHours = 1950,
    kMinutes = 1951,
    kSeconds = 1952,
    kLine = 500,
};
// The value 2 has no name here, but the dialog shows it as above; it is kept on OK unless another
// position is clicked.
enum TickPosition : int { kTicksBelow = 0, kTicksLeft = 1, kTicksAcross = 3, kTicksAbove = 4 };
const char* const kUnitNames[] = {"seconds", "minutes", "hours"};

// The time axis dialog's working copy. Opening fills it from the axis and its labels, commands
// change it, and OK writes it back in one go; Cancel leaves the axis untouched.
struct AxisCopy {
    CkGraph* graph = nullptr;
    CkAxis* axis = nullptr;
    // Null when the axis has no time labels; the start can then be neither shown nor edited.
    TimeLabels* labels = nullptr;
    // The dialog edits the range rather than the maximum. The minimum is kept as read and the
    // maximum is formed from both on OK.
    double step = 1, intercept = 0, minimum = 0, range = 1;
    int minor = 0, position = 0, majorGrid = 0, minorGrid = 0;
    CkLine majorPen, minorPen, pen;
    // True when the labels have a format other than 0. The start is then entered as hours, minutes
    // and seconds, otherwise as one number.
    bool clock = false;
    double start = 0;
    int hours = 0, minutes = 0, seconds = 0;
    // Set only when the user changes the start. Without it each OK would reset the labels to the
    // start read when the dialog opened.
    bool startEdited = false;
};
Busy g_axisBusy;
AxisCopy g_axis;

// The start in the axis' units from hours, minutes and seconds.
double StartOf(const AxisCopy& c) {
    // 1 hour, 30 minutes and 0 seconds make 5400 seconds: 90 on an axis in minutes and 1.5 on one
    // in hours. Minutes or seconds above 59 simply add up.
    const double s = c.hours * 3600.0 + c.minutes * 60.0 + c.seconds;
    switch (c.axis->timeUnits) {
        case 1:
            return s / 60.0;
        case 2:
            return s / 3600.0;
        default:
            return s;
    }
}

enum LabelsId : int {
    kFirstPosition = 1880,
    // The three modes have consecutive ids, because the mode is stored as the id less this one:
    // 1886 gives 2, the fixed text.
    kLastOn = 1884,
    kLastOff = 1885,
    kLastText = 1886,
    kFixedText = 1887,
    kPrecisionGiven = 1888,
    kPlaces = 1889,
    kTextParameters = 1103,
};
// The position code behind each of the four radio buttons, by button order. The third button
// stores 7 on a horizontal axis and 9 on a vertical one.
constexpr int kHorizontalPositions[] = {0, 4, 7, 6};
constexpr int kVerticalPositions[] = {1, 2, 9, 8};
// In the same order as kVerticalPositions. For a horizontal axis the template's own captions stay.
const char* const kVerticalCaptions[] = {"&Left of Axis", "&Right of Axis", "Right of &Plot",
                                         "Left of P&lot"};

// The time labels dialog's working copy. It holds only what the dialog edits, so OK does not set
// back anything the labels changed meanwhile.
struct LabelsCopy {
    TimeLabels* object = nullptr;
    CkGraph* graph = nullptr;
    int position = 0;
    int lastMode = 0;
    char fixedText[13] = {};
    int precisionGiven = 0;
    int precision = 0;
    CkFont font;
};
Busy g_labelsBusy;
LabelsCopy g_labels;

}  // namespace
}  // namespace dk

using namespace dk;
using namespace dk::dlg;

// Unlike the labels dialog this one is given the graph, and edits the graph's selected or else
// current object if that is an axis.
extern "C" DK_API intptr_t TimeAxisDlgProc(DkWindow w, int message, intptr_t wParam, intptr_t lParam) {
    AxisCopy& c = g_axis;
    if (message == kInitDialog) {
        auto* graph = reinterpret_cast<CkGraph*>(lParam);
        CkObject* object =
            OpenOnEditedObject(g_axisBusy, w, graph, [](const CkObject& o) { return o.type == kCkKindAxis; });
        // The helper has already ended this dialog; g_axis may belong to another one that is still
        // open, so it is left alone.
        if (object == nullptr) {
            return 1;
        }
        auto* axis = static_cast<CkAxis*>(object);
        c = AxisCopy{};
        c.graph = graph;
        c.axis = axis;
        c.labels = rtFindTimeLabels(*graph, axis->id);
        c.step = axis->step;
        c.minor = axis->minorTicks;
        c.position = axis->tickPosition;
        c.majorGrid = axis->majorGrid;
        c.minorGrid = axis->minorGrid;
        c.majorPen = axis->majorPen;
        c.minorPen = axis->minorPen;
        c.pen = axis->pen;
        c.intercept = axis->intercept;
        c.minimum = axis->minimum;
        c.range = axis->maximum - axis->minimum;
        c.clock = c.labels != nullptr && c.labels->format != 0;
        if (c.labels != nullptr) {
            c.start = c.labels->liveStart;
            const long s = static_cast<long>(c.labels->liveStart);
            c.hours = static_cast<int>(s / 3600);
            c.minutes = static_cast<int>((s / 60) % 60);
            c.seconds = static_cast<int>(s % 60);
        }
        SetNumber(w, kTickStep, c.step);
        SetNumber(w, kMinorTicks, c.minor);
        Check(w, kBelow, c.position == kTicksBelow || c.position == kTicksLeft);
        Check(w, kAbove, c.position == 2 || c.position == kTicksAbove);
        Check(w, kMiddle, c.position == kTicksAcross);
        Check(w, kMajorGrid, c.majorGrid != 0);
        Check(w, kMinorGrid, c.minorGrid != 0);
        Enable(w, kMajorStyle, c.majorGrid != 0);
        Enable(w, kMinorStyle, c.minorGrid != 0);
        SetNumber(w, kIntercept, c.intercept);
        SetNumber(w, kRange, c.range);
        // The clamp keeps a unit number outside 0 to 2 from reading past the three names.
        SetText(w, kUnit, QString::fromLatin1(kUnitNames[std::clamp(axis->timeUnits, 0, 2)]));
        for (int id : {kHours, kMinutes, kSeconds}) {
            Enable(w, id, c.clock);
        }
        // At most one form of the start can be edited: the clock fields or the single number.
        // Without labels both are disabled.
        Enable(w, kStart, c.labels != nullptr && !c.clock);
        if (c.clock) {
            SetNumber(w, kHours, c.hours);
            SetNumber(w, kMinutes, c.minutes);
            SetNumber(w, kSeconds, c.seconds);
        } else if (c.labels != nullptr) {
            SetNumber(w, kStart, c.start);
        }
        return 1;
    }
    if (message != kCommand) {
        return 0;
    }
    const int id = CommandId(wParam);
    double v = 0;
    switch (id) {
        case kOk: {
            CkAxis& a = *c.axis;
            double range = c.range == 0 ? 1 : c.range;  // minimum = maximum gets maximum = minimum + 1
            // The absolute values let the limit work for a range below zero too: a step of 10 over
            // a range of 4 becomes 4.
            a.step =
                std::min(std::fabs(c.step), std::fabs(range));  // a step larger than the range is cut to it
            a.minorTicks = std::max(0, c.minor);
            a.tickPosition = c.position;
            a.majorGrid = c.majorGrid;
            a.minorGrid = c.minorGrid;
            a.majorPen = c.majorPen;
            a.minorPen = c.minorPen;
            a.pen = c.pen;
            a.intercept = c.intercept;
            // Only the maximum moves: a minimum of 10 with a range of 5 gives 10 to 15.
            CkSetAxisRange(c.graph, a.id, c.minimum, c.minimum + range, 1);
            // Follows the new step and range, as both are inputs to the ticks.
            a.Recount();
            if (c.labels != nullptr && c.startEdited) {
                // The start is taken from the form the dialog offered; in the clock form it is
                // first turned into the axis' units.
                c.labels->Reset(*c.graph, static_cast<float>(c.clock ? StartOf(c) : c.start));
            }
            CkInvalidateAll(c.graph);
            g_axisBusy.Leave(w, kOk);
            break;
        }
        case kCancel:
            g_axisBusy.Leave(w, kCancel);
            break;
        case kTickStep:
            // Zero, negative and unreadable steps are ignored, so the last usable step stays even
            // while the field is being retyped.
            if (Number(w, id, &v) && v > 0) c.step = v;
            break;
        case kMinorTicks:
            if (Number(w, id, &v)) c.minor = static_cast<int>(v);
            break;
        case kBelow:
            // Below and left are separate codes, chosen by the axis direction; above and right
            // share the code 4.
            c.position = c.axis->horizontal != 0 ? kTicksBelow : kTicksLeft;
            break;
        case kAbove:
            c.position = kTicksAbove;
            break;
        case kMiddle:
            c.position = kTicksAcross;
            break;
        case kMajorGrid:
            c.majorGrid = Checked(w, id) ? 1 : 0;
            // The grid's line style can be edited only while that grid is on.
            Enable(w, kMajorStyle, c.majorGrid != 0);
            break;
        case kMinorGrid:
            c.minorGrid = Checked(w, id) ? 1 : 0;
            Enable(w, kMinorStyle, c.minorGrid != 0);
            break;
        case kMajorStyle:
            // The sub-dialog changes the copy, so the axis gets the pen only on OK.
            LineAttributes(w, &c.majorPen);
            break;
        case kMinorStyle:
            LineAttributes(w, &c.minorPen);
            break;
        case kLine:
            LineAttributes(w, &c.pen);
            break;
        case kIntercept:
            if (Number(w, id, &v)) c.intercept = v;
            break;
        case kRange:
            if (Number(w, id, &v)) c.range = v;
            break;
        case kStart:
            // The comma keeps both assignments under the condition: an unreadable number neither
            // changes the start nor marks it as edited.
            if (Number(w, id, &v)) c.start = v, c.startEdited = true;
            break;
        case kHours:
        case kMinutes:
        case kSeconds:
            if (Number(w, id, &v)) {
                // Each field is held within 0 to 255, not 59: 90 minutes are accepted and count as
                // 5400 seconds in StartOf.
                const int n = std::clamp(static_cast<int>(v), 0, 255);
                (id == kHours ? c.hours : (id == kMinutes ? c.minutes : c.seconds)) = n;
                c.startEdited = true;
            }
            break;
        default:
            break;
    }
    return 1;
}

extern "C" DK_API intptr_t TimeLabelsDlgProc(DkWindow w, int message, intptr_t wParam, intptr_t lParam) {
    LabelsCopy& c = g_labels;
    if (message == kInitDialog) {
        // A second dialog is ended at once, before it can overwrite the copy of the open one.
        if (!g_labelsBusy.Enter(w)) {
            return 1;
        }
        auto* labels = reinterpret_cast<TimeLabels*>(lParam);
        c = LabelsCopy{};
        c.object = labels;
        c.graph = GraphOf(labels);
        c.position = labels->labelPosition;
        c.lastMode = labels->lastLabelMode;
        CopyText(c.fixedText, labels->fixedText);
        c.precisionGiven = labels->precisionGiven;
        c.precision = labels->precision;
        c.font = labels->font;
        const bool vertical = labels->horizontal == 0;
        // Picks the codes that belong to the four buttons; the command handler chooses the table
        // by the same test, so both must agree.
        const int* positions = vertical ? kVerticalPositions : kHorizontalPositions;
        for (int i = 0; i < 4; ++i) {
            if (vertical) {
                SetLabel(w, kFirstPosition + i, QString::fromLatin1(kVerticalCaptions[i]));
            }
            Check(w, kFirstPosition + i, c.position == positions[i]);
        }
        Check(w, kLastOn, c.lastMode == 0);
        Check(w, kLastOff, c.lastMode == 1);
        Check(w, kLastText, c.lastMode == 2);
        SetText(w, kFixedText, QString::fromLatin1(c.fixedText));
        // The fixed text is used by mode 2 only, so its field follows that choice.
        Enable(w, kFixedText, c.lastMode == 2);
        const bool precisionShown = labels->format == 0 && c.precisionGiven != 0;
        Check(w, kPrecisionGiven, c.precisionGiven != 0);
        SetNumber(w, kPlaces, c.precision);
        Enable(w, kPrecisionGiven, precisionShown);
        Enable(w, kPlaces, precisionShown);
        return 1;
    }
    if (message != kCommand) {
        return 0;
    }
    const int id = CommandId(wParam);
    double v = 0;
    if (id == kOk) {
        // Only what the dialog edits goes back: the start the labels show stays.
        TimeLabels& l = *c.object;
        if (c.graph != nullptr) {
            // The old rectangle must be invalidated before Place moves the labels, or their former
            // picture could stay on screen. The new one is invalidated after it.
            CkInvalidate(c.graph, l.rect);
        }
        l.labelPosition = c.position;
        l.lastLabelMode = c.lastMode;
        CopyText(l.fixedText, c.fixedText);
        l.precisionGiven = c.precisionGiven;
        l.precision = c.precision;
        l.font = c.font;
        if (c.graph != nullptr) {
            // Needs the new position, text, precision and font, so it runs after all of them are
            // stored.
            l.Place(*c.graph);
            CkInvalidate(c.graph, l.rect);
        }
        g_labelsBusy.Leave(w, kOk);
    } else if (id == kCancel) {
        g_labelsBusy.Leave(w, kCancel);
    } else if (id >= kFirstPosition && id < kFirstPosition + 4) {
        c.position =
            (c.object->horizontal == 0 ? kVerticalPositions : kHorizontalPositions)[id - kFirstPosition];
    } else if (id == kLastOn || id == kLastOff || id == kLastText) {
        // Gives 0, 1 or 2 from the distance to the first id.
        c.lastMode = id - kLastOn;
        Enable(w, kFixedText, c.lastMode == 2);
    } else if (id == kFixedText) {
        CopyText(c.fixedText, Text(w, id).toLatin1().constData());
    } else if (id == kPrecisionGiven) {
        c.precisionGiven = Checked(w, id) ? 1 : 0;
    } else if (id == kPlaces) {
        // Keeps the decimal places within 0 to 6: 9 gives 6. Unreadable input leaves the last
        // value.
        if (Number(w, id, &v)) c.precision = std::clamp(static_cast<int>(v), 0, 6);
    } else if (id == kTextParameters) {
        TextAttributes(w, &c.font);
    }
    return 1;
}
