// The dialogs of meters and of a meter's background.

#include "datasets/data_set.h"
#include "datasets/updates.h"
#include "dialogs/dialog_support.h"
#include "meters/meter.h"

namespace dk {
namespace {

using namespace dlg;

// Runs the meter dialog and the background dialog it opens, on copies of the meter's settings
// rather than on the meter itself. MeterDlgProc fills g_meter when the dialog opens, the commands
// change that copy, and the OK branch writes it to the meter and invalidates its area on the
// graph; Cancel drops the copy. MeterBackgndDlgProc works one level deeper: it edits a copy of
// g_meter, and its OK hands back three fields, which reach the meter only with the outer OK. The
// ids below must match the controls of the METER and METERBACKGROUND templates.
enum MeterId : int {
    kRangeLow = 1900,
    kRangeHigh = 1901,
    kCentreValue = 1902,
    kX = 1903,
    kY = 1904,
    kDiameter = 1905,
    kFrom = 1908,
    kTo = 1909,
    kTickStep = 1910,
    kMinorTicks = 1911,
    kTickLength = 1912,
    kTicksInside = 1913,
    kTicksOutside = 1914,
    kTicksAcross = 1915,
    kLabelsInside = 1916,
    kLabelsOutside = 1917,
    kLabelDecimals = 1918,
    kValueDecimals = 1919,
    kChannel = 1831,
    kNeedleColour = 1050,
    kArcBackground = 1920,
    kBackground = 1921,
    kLine = 500,
    kAlarmButton = 1760,
    kTextParameters = 1103,
    kBorder = 1906,
    kBorderAttributes = 1907,
};
// These values are stored in the meter as they stand, so renumbering them changes what a stored
// position means. The labels have no button for kAcross; a label position other than 0 or 4 shows
// neither button checked and is kept until one is pressed.
enum Position : int { kInside = 0, kAcross = 3, kOutside = 4 };
constexpr int kRound = 0, kPie = 1;
constexpr int kPlainBorder = 1;

// One set of edits in progress. Assigning a fresh MeterCopy{} on opening also puts channel back to
// 0 and alarmsChanged back to false, which the init code doesn't fill itself.
struct MeterCopy {
    Meter* object = nullptr;
    CkGraph* graph = nullptr;
    float low = 0, high = 1, centre = 0, x = 0.5f, y = 0.5f, diameter = 0.8f;
    int from = 0, to = 0;
    float tickStep = 0.1f, tickLength = 0.05f;
    int minor = 0, tickPosition = 0, labelPosition = 0, labelDecimals = 1, valueDecimals = 1;
    int colours[kMaxNeedles] = {};
    int channel = 0;
    int arcBackground = -1;
    CkLine line;
    CkFont font;
    CkColour background = kCkWhite;
    int borderStyle = 0;
    CkLine borderPen;
    bool alarmsChanged = false;
};
// A dialog procedure is called anew for each message, so its state lives here between calls. There
// is one copy per dialog kind, hence one guard for each.
Busy g_meterBusy, g_backgroundBusy;
MeterCopy g_meter;
// The copy that the background dialog writes to on OK; it is g_meter when the meter dialog opens
// it.
MeterCopy* g_background = nullptr;

// Needs c.channel within 0 to kMaxNeedles - 1; the reset on opening and the clamp in the kChannel
// case keep it there.
void ShowNeedle(DkWindow w, const MeterCopy& c) {
    SelectColour(w, kNeedleColour, c.colours[c.channel]);
}

}  // namespace
}  // namespace dk

using namespace dk;
using namespace dk::dlg;

extern "C" DK_API intptr_t MeterDlgProc(DkWindow w, int message, intptr_t wParam, intptr_t lParam) {
    MeterCopy& c = g_meter;
    if (message == kInitDialog) {
        // A refused Enter returns before g_meter is reset, so edits already held there aren't
        // overwritten.
        if (!g_meterBusy.Enter(w)) {
            return 1;
        }
        auto* m = reinterpret_cast<Meter*>(lParam);
        c = MeterCopy{};
        c.object = m;
        c.graph = GraphOf(m);
        c.low = m->low, c.high = m->high, c.centre = m->centreValue;
        // The meter keeps a radius but the field shows a diameter: r = 0.4 appears as 0.8.
        c.x = m->x, c.y = m->y, c.diameter = 2 * m->r;
        c.from = m->fromAngle, c.to = m->toAngle;
        c.tickStep = m->tickStep, c.tickLength = m->relativeTick, c.minor = m->minorTicks;
        c.tickPosition = m->tickPosition, c.labelPosition = m->labelPosition;
        c.labelDecimals = m->labelPrecision, c.valueDecimals = m->valuePrecision;
        for (int k = 0; k < kMaxNeedles; ++k) {
            // Needles supply their own colours only when the subtype is kRound. Otherwise every
            // entry takes the single value colour, so entry 0, which OK writes back to
            // valueColourIndex, holds the right one.
            c.colours[k] = m->subtype == kRound ? m->needles[k].colourIndex : m->valueColourIndex;
        }
        c.arcBackground = m->backgroundIndex;
        c.line = m->scaling;
        c.font = m->font;
        c.background = m->background;
        c.borderStyle = m->borderStyle;
        c.borderPen = m->borderPen;
        SetNumber(w, kRangeLow, c.low);
        SetNumber(w, kRangeHigh, c.high);
        SetNumber(w, kCentreValue, c.centre);
        SetNumber(w, kX, c.x);
        SetNumber(w, kY, c.y);
        SetNumber(w, kDiameter, c.diameter);
        SetNumber(w, kFrom, c.from);
        SetNumber(w, kTo, c.to);
        SetNumber(w, kTickStep, c.tickStep);
        SetNumber(w, kMinorTicks, c.minor);
        SetNumber(w, kTickLength, c.tickLength);
        Check(w, kTicksInside, c.tickPosition == kInside);
        Check(w, kTicksOutside, c.tickPosition == kOutside);
        Check(w, kTicksAcross, c.tickPosition == kAcross);
        Check(w, kLabelsInside, c.labelPosition == kInside);
        Check(w, kLabelsOutside, c.labelPosition == kOutside);
        SetNumber(w, kLabelDecimals, c.labelDecimals);
        SetNumber(w, kValueDecimals, c.valueDecimals);
        const int needles = m->subtype == kRound ? m->needleCount : 1;
        SetItems(w, kChannel, m->dataSet != nullptr ? TraceNames(*m->dataSet, needles) : QStringList());
        SetItems(w, kNeedleColour, ColourNames());
        SetItems(w, kArcBackground, ColourNames());
        SelectColour(w, kArcBackground, c.arcBackground);
        Enable(w, kArcBackground, m->subtype != kRound);
        if (m->subtype == kPie) {
            SetLabel(w, kArcBackground, QStringLiteral("Pie Background Color"));
        }
        ShowNeedle(w, c);
        return 1;
    }
    if (message != kCommand) {
        return 0;
    }
    const int id = CommandId(wParam);
    double v = 0;
    // Both helpers read the control that sent the command, through the captured id. When Number
    // fails, the field keeps its last good value.
    auto number = [&](float* field) {
        if (Number(w, id, &v)) {
            *field = static_cast<float>(v);
        }
    };
    // The cast drops the fraction: 2.7 becomes 2 and -2.7 becomes -2.
    auto whole = [&](int* field) {
        if (Number(w, id, &v)) {
            *field = static_cast<int>(v);
        }
    };
    switch (id) {
        case kOk: {
            Meter& m = *c.object;
            m.scaling = c.line;
            m.font = c.font;
            // Decimals are held as typed and limited only here, so an entry of 15 is stored as 12
            // and -1 as 0.
            m.labelPrecision = std::clamp(c.labelDecimals, 0, 12);
            m.valuePrecision = std::clamp(c.valueDecimals, 0, 12);
            m.labelPosition = c.labelPosition;
            m.background = c.background;
            m.ownBackground = 1;
            m.borderStyle = c.borderStyle;
            m.borderPen = c.borderPen;
            m.outlineMode = c.borderStyle != 0 ? 0 : -1;
            m.backgroundIndex = c.arcBackground;
            for (int k = 0; k < kMaxNeedles; ++k) {
                // The index and the colour resolved from it are set together, so that the two
                // agree for each needle.
                m.needles[k].colourIndex = c.colours[k];
                CkResolveColour(c.colours[k], &m.needles[k].colour);
            }
            m.valueColourIndex = c.colours[0];
            // Range, ticks, angles and centre reach the meter only through these calls by graph
            // and id. Without a graph, just the fields assigned above change.
            if (c.graph != nullptr) {
                // The area is invalidated before the changes and again after them: m.rect is read
                // afresh the second time, so both the old and the new place are covered if a call
                // moves the meter.
                CkInvalidate(c.graph, m.rect);
                WRChangeMeterRange(c.graph, m.id, c.low, c.high, c.centre, 0);
                WRChangeMeterTicks(c.graph, m.id, c.tickLength, c.tickStep, c.minor, c.tickPosition, 0);
                WRChangeMeterAngles(c.graph, m.id, c.from, c.to, 0);
                WRChangeMeterCenter(c.graph, m.id, c.x, c.y, c.diameter, 1);
                m.DropFace();
                CkInvalidate(c.graph, m.rect);
            }
            if (c.alarmsChanged && m.dataSet != nullptr) {
                RefreshAlarmObjects(*m.dataSet);
            }
            g_meterBusy.Leave(w, kOk);
            break;
        }
        case kCancel:
            g_meterBusy.Leave(w, kCancel);
            break;
        case kRangeLow:
            number(&c.low);
            break;
        case kRangeHigh:
            number(&c.high);
            break;
        case kCentreValue:
            number(&c.centre);
            break;
        case kX:
            number(&c.x);
            break;
        case kY:
            number(&c.y);
            break;
        case kDiameter:
            number(&c.diameter);
            break;
        case kFrom:
            whole(&c.from);
            break;
        case kTo:
            whole(&c.to);
            break;
        case kTickStep:
            number(&c.tickStep);
            break;
        case kMinorTicks:
            whole(&c.minor);
            break;
        case kTickLength:
            number(&c.tickLength);
            break;
        case kTicksInside:
            c.tickPosition = kInside;
            break;
        case kTicksOutside:
            c.tickPosition = kOutside;
            break;
        case kTicksAcross:
            c.tickPosition = kAcross;
            break;
        case kLabelsInside:
            c.labelPosition = kInside;
            break;
        case kLabelsOutside:
            c.labelPosition = kOutside;
            break;
        case kLabelDecimals:
            whole(&c.labelDecimals);
            break;
        case kValueDecimals:
            whole(&c.valueDecimals);
            break;
        case kChannel:
            // The selected row is used as an array index, so it is forced into range; a negative
            // selection becomes needle 0.
            c.channel = std::clamp(Selection(w, kChannel), 0, kMaxNeedles - 1);
            ShowNeedle(w, c);
            break;
        case kNeedleColour:
            c.colours[c.channel] = SelectedColour(w, kNeedleColour);
            break;
        case kArcBackground:
            c.arcBackground = SelectedColour(w, kArcBackground);
            break;
        case kBackground:
            g_background = &c;
            rtDisplayDialogBoxParam(MeterBackgndDlgProc, "METERBACKGROUND", w,
                                    reinterpret_cast<intptr_t>(&c));
            break;
        case kLine:
            LineAttributes(w, &c.line);
            break;
        case kTextParameters:
            TextAttributes(w, &c.font);
            break;
        case kAlarmButton:
            // The call stands to the left of || on purpose. The other way round, a flag that is
            // already true would stop the alarm dialog from opening a second time.
            c.alarmsChanged = AlarmAttributes(w, c.object->dataSet, c.object->channel) || c.alarmsChanged;
            break;
        default:
            break;
    }
    return 1;
}

extern "C" DK_API intptr_t MeterBackgndDlgProc(DkWindow w, int message, intptr_t wParam, intptr_t lParam) {
    // Static because it must last from the init message to OK. It takes the whole MeterCopy,
    // though only the background colour and the border fields are edited.
    static MeterCopy working;
    if (message == kInitDialog) {
        if (!g_backgroundBusy.Enter(w)) {
            return 1;
        }
        g_background = reinterpret_cast<MeterCopy*>(lParam);
        if (g_background == nullptr) {
            // With no copy to edit, the dialog closes as cancelled before working is filled.
            g_backgroundBusy.Leave(w, kCancel);
            return 1;
        }
        working = *g_background;
        ShowColour(w, working.background);
        Check(w, kBorder, working.borderStyle != 0);
        Enable(w, kBorderAttributes, working.borderStyle != 0);
        return 1;
    }
    if (message == kHScroll && IsColourScroll(lParam)) {
        working.background = ShownColour(w);
        SetSample(w, 1090, working.background);
        return 1;
    }
    if (message != kCommand) {
        return 0;
    }
    const int id = CommandId(wParam);
    if (id == kOk) {
        // Only these three fields go back, which leaves the rest of the outer dialog's edits as
        // they are.
        g_background->background = working.background;
        g_background->borderStyle = working.borderStyle;
        g_background->borderPen = working.borderPen;
        g_backgroundBusy.Leave(w, kOk);
    } else if (id == kCancel) {
        g_backgroundBusy.Leave(w, kCancel);
    } else if (id == kBorder) {
        // The style comes from g_background, not from working, so unticking and ticking again
        // restores it: style 3 goes to 0 and back to 3. A meter that had style 0 gets
        // kPlainBorder, since max(1, 0) is 1.
        working.borderStyle = Checked(w, kBorder) ? std::max(kPlainBorder, g_background->borderStyle) : 0;
        Enable(w, kBorderAttributes, working.borderStyle != 0);
    } else if (id == kBorderAttributes) {
        LineAttributes(w, &working.borderPen);
    }
    return 1;
}
