// The PID dialog ("PID Parameters"): retuning a controller, its limits, setpoint and mode.
// Each field's final text is judged when OK or Enter is pressed; a refused value keeps the
// old one, and both gains follow from the gain and the constants shown.

#include "dialogs/dialog_support.h"
#include "pid/pid_loop.h"

namespace dk {
namespace {

using namespace dlg;

// Shows one PID loop's parameters and applies the edits when OK or Enter is pressed. Unlike a
// dialog that tracks each keystroke, PIDDlgProc keeps only the loop's id and the automatic flag in
// g_pid; the other values stay in the fields until Judged reads them into a copy, which
// ApplyPidCopy then takes over to the loop. The loop is looked up by id again for every command.
// WREditPIDDlg is the entry that opens the dialog for an id.
enum Id : int {
    kRangeHigh = 1701,
    kRangeLow = 1702,
    kGain = 1704,
    kIntegral = 1705,
    kDerivative = 1706,
    kBias = 1707,
    kSetpoint = 1708,
    kLimitHigh = 1709,
    kLimitLow = 1710,
    kRate = 1712,
    kOutput = 1713,
    kAuto = 1715,
    kFilter = 1716,
    kEnter = 42,
};
constexpr int kReadChars = 15;

struct PidDialog {
    int id = 0;
    int automatic = 1;
};
Busy g_busy;
PidDialog g_pid;

// Reads the mode from g_pid rather than from the loop, so g_pid must be set before this is called.
// The output field always starts blank and can be typed in only in manual mode.
void Show(DkWindow w, const PidLoop& loop) {
    SetNumber(w, kRangeHigh, loop.rangeHigh);
    SetNumber(w, kRangeLow, loop.rangeLow);
    SetNumber(w, kLimitHigh, loop.limitHigh);
    SetNumber(w, kLimitLow, loop.limitLow);
    SetNumber(w, kSetpoint, loop.setpoint);
    SetNumber(w, kBias, loop.bias);
    SetNumber(w, kGain, loop.gain);
    SetNumber(w, kIntegral, loop.IntegralConstant());
    SetNumber(w, kDerivative, loop.DerivativeConstant());
    SetNumber(w, kFilter, loop.filter);
    SetNumber(w, kRate, loop.rateLimit);
    SetText(w, kOutput, QString());
    Check(w, kAuto, g_pid.automatic != 0);
    Enable(w, kOutput, g_pid.automatic == 0);
}

// A field's final text as a number (at most 15 characters are read); false for none.
bool Field(DkWindow w, int id, float* value) {
    // The cut to 15 characters comes before trimming, so leading blanks use up part of the 15.
    const QString text = Text(w, id).left(kReadChars).trimmed();
    bool ok = false;
    const double v = CkTextNumber(text, &ok);
    if (text.isEmpty() || !ok) {
        return false;
    }
    *value = static_cast<float>(v);
    return true;
}

// The copy the dialog's fields describe, each value judged by the rule of its field.
PidLoop Judged(DkWindow w, const PidLoop& loop) {
    PidLoop copy = loop;
    float gain = loop.gain, integral = loop.IntegralConstant(), derivative = loop.DerivativeConstant();
    float v = 0;
    // Zero is accepted as a gain; a negative one leaves the old gain in place.
    if (Field(w, kGain, &v) && v >= 0) {
        gain = v;
    }
    if (Field(w, kIntegral, &v)) {
        integral = v;
    }
    if (Field(w, kDerivative, &v)) {
        derivative = v;
    }
    // The three constants are passed together, after each has fallen back to its old value where
    // its field gave no number.
    copy.SetConstants(gain, integral, derivative);
    // The order matters: the high limit is tested against the old low limit, then the low limit
    // against the high one just decided. With a range of 0 to 100 and limits 0 to 10, typing 20
    // and 30 works, since 30 > 0 is taken first and 20 < 30 follows.
    if (Field(w, kLimitHigh, &v) && v <= copy.rangeHigh && v > copy.limitLow) {
        copy.limitHigh = v;
    }
    if (Field(w, kLimitLow, &v) && v >= copy.rangeLow && v < copy.limitHigh) {
        copy.limitLow = v;
    }
    // The bias is tested after both limits, so it must fit the new ones, ends included.
    if (Field(w, kBias, &v) && copy.limitLow <= v && v <= copy.limitHigh) {
        copy.bias = v;
    }
    if (Field(w, kSetpoint, &v)) {
        copy.setpoint = v;
    }
    if (Field(w, kRate, &v)) {
        copy.rateLimit = v;
    }
    if (Field(w, kFilter, &v)) {
        copy.filter = v;
    }
    copy.automatic = g_pid.automatic;
    // The output is taken over only in manual mode; in automatic mode the copy keeps the loop's
    // own value.
    if (copy.automatic == 0 && Field(w, kOutput, &v)) {
        copy.output = v;
    }
    return copy;
}

}  // namespace
}  // namespace dk

using namespace dk;
using namespace dk::dlg;

extern "C" DK_API intptr_t PIDDlgProc(DkWindow w, int message, intptr_t wParam, intptr_t lParam) {
    if (message == kInitDialog) {
        if (!g_busy.Enter(w)) {
            return 1;
        }
        PidLoop* loop = FindPid(static_cast<int>(lParam));
        if (loop == nullptr) {
            g_busy.Leave(w, kCancel);
            return 1;
        }
        g_pid = {static_cast<int>(lParam), loop->automatic};
        // The range is shown for reference only; Judged never reads these two fields.
        Enable(w, kRangeHigh, false);
        Enable(w, kRangeLow, false);
        Show(w, *loop);
        return 1;
    }
    if (message != kCommand) {
        return 0;
    }
    PidLoop* loop = FindPid(g_pid.id);
    const int id = CommandId(wParam);
    // The loop may have gone since the dialog opened. Finding it by id each time avoids using a
    // stale pointer, and a missing loop closes the dialog as cancelled.
    if (loop == nullptr) {
        g_busy.Leave(w, kCancel);
        return 1;
    }
    switch (id) {
        case kOk:
        case kEnter:
            // Enter applies exactly as OK does but leaves the dialog open, so a later Cancel
            // doesn't undo it.
            ApplyPidCopy(*loop, Judged(w, *loop));
            if (id == kOk) {
                g_busy.Leave(w, kOk);
            } else {
                Show(w, *loop);  // what was refused shows its kept value again
            }
            break;
        case kCancel:
            g_busy.Leave(w, kCancel);
            break;
        case kAuto:
            // Only the flag in g_pid changes here; the loop's mode changes with the next OK or
            // Enter.
            g_pid.automatic = Checked(w, kAuto) ? 1 : 0;
            if (g_pid.automatic != 0) {
                SetText(w, kOutput, QString());
            }
            Enable(w, kOutput, g_pid.automatic == 0);
            break;
        default:
            break;
    }
    return 1;
}

// Gives 1 only when the dialog ends with kOk. Zero, an unknown id and Cancel all give 0, even if
// Enter has already applied values.
extern "C" DK_API int WREditPIDDlg(int id) {
    if (id == 0 || FindPid(id) == nullptr) {
        return 0;
    }
    RTContext* context = CkCurrent();
    QWidget* owner = context != nullptr ? context->window : nullptr;
    return rtDisplayDialogBoxParam(PIDDlgProc, "PIDDLG", owner, id) == kOk ? 1 : 0;
}
