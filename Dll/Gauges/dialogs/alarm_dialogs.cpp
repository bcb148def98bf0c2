// The alarm dialogs: the alarm attributes of a data set (data-set-wide or of one channel),
// alarm lines and alarm marks.

#include "alarms/alarm_objects.h"
#include "core/timers.h"
#include "datasets/data_set.h"
#include "datasets/updates.h"
#include "dialogs/dialog_support.h"

#include <cstring>

namespace dk {
namespace {

using namespace dlg;

// ---- Alarm attributes --------------------------------------------------------------------------

enum AttributeId : int {
    kSetName = 1788,
    kMode = 1004,
    kGlobalEnable = 1787,
    // Kind k, counted from 0, has its check box at 1780 + k, its limit at 1763 + k and its message
    // at 1773 + k. The procedure picks a control by id range, so the runs must stay apart: these
    // numbers leave room for seven kinds.
    kFirstKindCheck = 1780,
    kFirstLimit = 1763,
    kFirstMessage = 1773,
    kNormalMessage = 1772,
    kSetpointEdit = 1762,
    kHysteresisHigh = 1770,
    kHysteresisLow = 1771,
};
constexpr int kMessageChars = 16;

// One complete group of alarm settings. The set-wide and the per-channel settings share this form,
// so the same code shows and edits either of them.
struct Limits {
    AlarmEntry alarms[kAlarmKinds];
    float setpoint = 0, hysteresis1 = 0, hysteresis2 = 0;
    char normal[16] = {};
};

// The dialog works on this copy. Opening fills it, each command changes it, and only Apply, on OK,
// writes it to the live data set, so Cancel just drops it.
struct AttributeCopy {
    DynDataSet* set = nullptr;
    // -1 when the dialog edits the set-wide alarms only; the own limits then stay at their
    // defaults and are not written back.
    int channel = -1;
    bool channelMode = false;
    // Whether the channel had its own limits when the dialog opened. Apply compares it with
    // channelMode to tell newly given limits from earlier ones.
    bool ownBefore = false;
    // One bit per alarm kind, for the whole data set: the choice of kinds does not change with the
    // mode.
    std::uint32_t kinds = 0;
    int check = 0;
    Limits global, own;
    // Both groups stay in the copy, so changing the mode back and forth loses nothing already
    // typed.
    Limits& Shown() { return channelMode ? own : global; }
};
// Guards the single g_attributes: while one dialog is open, a second must not overwrite its copy.
Busy g_attributesBusy;
AttributeCopy g_attributes;

// Fills the controls from the group the mode selects. The setters hold back the controls' change
// messages, so a half-filled dialog does not write back into the copy.
void ShowLimits(DkWindow w) {
    AttributeCopy& a = g_attributes;
    const Limits& l = a.Shown();
    for (int k = 0; k < kAlarmKinds; ++k) {
        SetNumber(w, kFirstLimit + k, l.alarms[k].limit);
        SetText(w, kFirstMessage + k, QString::fromLatin1(l.alarms[k].text));
        // AlarmBit counts kinds from 1, while the arrays and control ids count from 0.
        Check(w, kFirstKindCheck + k, (a.kinds & AlarmBit(k + 1)) != 0);
        // The kinds can be changed only while alarms as a whole are enabled.
        Enable(w, kFirstKindCheck + k, a.check != 0);
    }
    SetText(w, kNormalMessage, QString::fromLatin1(l.normal));
    SetNumber(w, kSetpointEdit, l.setpoint);
    SetNumber(w, kHysteresisHigh, l.hysteresis1);
    SetNumber(w, kHysteresisLow, l.hysteresis2);
    Check(w, kGlobalEnable, a.check != 0);
}

// Writes the copy to the live set. The order matters: the switch of the main enable is judged
// against the old live.check, and the display objects are refreshed once limits, kinds and states
// are all in place.
void Apply() {
    AttributeCopy& a = g_attributes;
    DynDataSet& live = *a.set;
    // The live set kept updating while the dialog was open: its values and states stay.
    if ((a.check != 0) != (live.check != 0)) {
        // Switching alarms off moves each channel's state into savedState and clears it; switching
        // them on clears savedState and leaves the state alone. When the enable did not change,
        // neither is touched.
        for (int c = 0; c < live.channels; ++c) {
            if (a.check == 0) {
                live.savedState[c] = live.state[c];
                live.state[c] = 0;
            } else {
                live.savedState[c] = 0;
            }
        }
    }
    // The set-wide limits are written in both modes, as they may have been edited before the mode
    // was changed.
    for (int k = 0; k < kAlarmKinds; ++k) {
        live.alarms[k] = a.global.alarms[k];
    }
    live.setpoint = a.global.setpoint;
    live.hysteresis1 = a.global.hysteresis1;
    live.hysteresis2 = a.global.hysteresis2;
    CopyText(live.normal, a.global.normal);
    // Skipped for -1 and for a channel the set does not have, which keeps the index inside the
    // per-channel arrays.
    if (a.channel >= 0 && a.channel < live.channels) {
        const int c = a.channel;
        // The own limits are stored even when the channel ends in global mode; OwnOf reads them
        // regardless of ownLimits, so the next opening offers them again.
        for (int k = 0; k < kAlarmKinds; ++k) {
            live.channelAlarms[k][c] = a.own.alarms[k];
        }
        live.channelSetpoint[c] = a.own.setpoint;
        live.channelHysteresis1[c] = a.own.hysteresis1;
        live.channelHysteresis2[c] = a.own.hysteresis2;
        CopyText(live.channelNormal[c], a.own.normal);
        live.ownLimits[c] = a.channelMode ? 1 : 0;
        if (a.channelMode && !a.ownBefore) {
            // Newly given own limits are checked from now on.
            live.channelCheck[c] = 1;
            // Only raised here. When this channel goes back to the global limits the flag stays,
            // as other channels may still have their own.
            live.anyChannelLimits = 1;
        }
    }
    live.kinds = a.kinds;
    live.check = a.check;
    // A kind switched off leaves no channel in that alarm.
    for (int k = 1; k <= kAlarmKinds; ++k) {
        if ((a.kinds & AlarmBit(k)) == 0) {
            for (int c = 0; c < live.channels; ++c) {
                live.state[c] = static_cast<std::uint8_t>(live.state[c] & ~AlarmBit(k));
            }
        }
    }
    // Comes last, so the alarm objects see the new limits and the cleaned states together.
    RefreshAlarmObjects(live);
}

Limits GlobalOf(const DynDataSet& set) {
    Limits l;
    std::copy(std::begin(set.alarms), std::end(set.alarms), l.alarms);
    l.setpoint = set.setpoint;
    l.hysteresis1 = set.hysteresis1;
    l.hysteresis2 = set.hysteresis2;
    CopyText(l.normal, set.normal);
    return l;
}

// Gathers one channel's settings. The live arrays are indexed by kind first and channel second, so
// the entries are picked one by one. The channel must be within the set; the caller asks only when
// it is not -1.
Limits OwnOf(const DynDataSet& set, int c) {
    Limits l;
    for (int k = 0; k < kAlarmKinds; ++k) {
        l.alarms[k] = set.channelAlarms[k][c];
    }
    l.setpoint = set.channelSetpoint[c];
    l.hysteresis1 = set.channelHysteresis1[c];
    l.hysteresis2 = set.channelHysteresis2[c];
    CopyText(l.normal, set.channelNormal[c]);
    return l;
}

// ---- Alarm lines and marks ----------------------------------------------------------------------

struct EntryCopy {
    int enabled = 0;
    CkLine pen;
    char label[16] = {};
};
// Working copy for both the alarm lines and the alarm marks dialog. The period is used by the
// lines only, side and points by the marks only.
struct DisplayCopy {
    AlarmDisplay* object = nullptr;
    // Null when the object is found in no graph of the current context; OK then stores the entries
    // without a new layout.
    CkGraph* graph = nullptr;
    EntryCopy entries[kAlarmEntries];
    int period = 0;
    int side = 0;
    int points = 8;
};
// Each dialog has its own guard and copy, so lines and marks can be edited at the same time.
Busy g_linesBusy, g_marksBusy;
DisplayCopy g_lines, g_marks;

// Entry e has its check box at 1750 + e and its line button at 1755 + e. The runs here and in
// MarkId start five apart, so more than five entries would make the id ranges overlap.
enum LineId : int { kFirstLineCheck = 1750, kFirstLineButton = 1755, kPeriod = 1761, kAlarmButton = 1760 };
enum MarkId : int {
    kFirstMarkCheck = 1793,
    kFirstMarkLabel = 1798,
    kFirstMarkButton = 1803,
    kBelow = 1790,
    kAbove = 1791,
    kMarkSize = 1792
};
// A horizontal axis uses the codes 0 and 4, a vertical one 1 and 2; the same two radio buttons
// stand for either pair.
constexpr int kSideBelow = 0, kSideLeft = 1, kSideRight = 2, kSideAbove = 4;
constexpr double kGlyphPerText = 1.8;

// Keeps a plain pointer to the object, which must outlive the dialog because OK writes through it.
void TakeEntries(DisplayCopy& copy, AlarmDisplay& object) {
    copy.object = &object;
    copy.graph = GraphOf(&object);
    for (int e = 0; e < kAlarmEntries; ++e) {
        copy.entries[e].enabled = object.entries[e].enabled;
        copy.entries[e].pen = object.entries[e].pen;
        CopyText(copy.entries[e].label, object.entries[e].label);
    }
}

// The counterpart of TakeEntries, called on OK. The layout is worked out again after all entries
// are in place, since it may depend on which are enabled.
void GiveEntries(const DisplayCopy& copy) {
    for (int e = 0; e < kAlarmEntries; ++e) {
        copy.object->entries[e].enabled = copy.entries[e].enabled;
        copy.object->entries[e].pen = copy.entries[e].pen;
        CopyText(copy.object->entries[e].label, copy.entries[e].label);
    }
    if (copy.graph != nullptr) {
        copy.object->Geometry(*copy.graph);
    }
}

// Only for the marks' copy: the cast takes the object to be an AlarmMarks. Without a graph or an
// axis the answer is false, so the marks are treated as on a horizontal axis.
bool VerticalAxis(const DisplayCopy& copy) {
    const auto* marks = static_cast<const AlarmMarks*>(copy.object);
    const CkAxis* axis = copy.graph != nullptr ? CkAxisById(copy.graph, marks->axisId) : nullptr;
    return axis != nullptr && axis->horizontal == 0;
}

}  // namespace
}  // namespace dk

using namespace dk;
using namespace dk::dlg;

extern "C" DK_API intptr_t AlarmLimitDlgProc(DkWindow w, int message, intptr_t wParam, intptr_t lParam) {
    AttributeCopy& a = g_attributes;
    switch (message) {
        case kInitDialog: {
            // Enter has already ended this second dialog. Returning before g_attributes is touched
            // keeps the edits of the one still open.
            if (!g_attributesBusy.Enter(w)) {
                return 1;
            }
            auto* set = reinterpret_cast<DynDataSet*>(lParam);
            if (set == nullptr) {
                // The guard was taken just above and must be given back here, or the dialog could
                // not be opened again.
                g_attributesBusy.Leave(w, kCancel);
                return 1;
            }
            a = AttributeCopy{};
            a.set = set;
            // The dialog's one parameter carries the data set, so the channel comes through
            // AlarmChannel. A channel past the end falls back to -1: with 4 channels, 7 gives -1
            // and 3 stays.
            a.channel = set != nullptr && AlarmChannel() < set->channels ? AlarmChannel() : -1;
            a.kinds = set->kinds;
            a.check = set->check;
            a.global = GlobalOf(*set);
            if (a.channel >= 0) {
                a.own = OwnOf(*set, a.channel);
                a.ownBefore = set->ownLimits[a.channel] != 0;
                a.channelMode = a.ownBefore;
            }
            SetText(w, kSetName, QString::fromLatin1(set->name));
            QStringList modes{QStringLiteral("Global Alarms")};
            if (a.channel >= 0) {
                // TraceNames builds the names up to and including this channel, so the last one is
                // the channel's own.
                modes << TraceNames(*set, a.channel + 1).back();
            }
            SetItems(w, kMode, modes);
            // Item 0 is the set-wide group and item 1 the channel; the mode command reads the
            // selection by the same rule.
            Select(w, kMode, a.channelMode ? 1 : 0);
            ShowLimits(w);
            return 1;
        }
        case kCommand: {
            const int id = CommandId(wParam);
            Limits& l = a.Shown();
            double v = 0;
            if (id == kOk) {
                Apply();
                g_attributesBusy.Leave(w, kOk);
            } else if (id == kCancel) {
                g_attributesBusy.Leave(w, kCancel);
            } else if (id == kMode) {
                a.channelMode = Selection(w, kMode) == 1;
                ShowLimits(w);
            } else if (id == kGlobalEnable) {
                a.check = Checked(w, kGlobalEnable) ? 1 : 0;
                for (int k = 0; k < kAlarmKinds; ++k) {
                    // Only the check boxes are greyed. The chosen kinds stay in the copy and are
                    // back when alarms are enabled again.
                    Enable(w, kFirstKindCheck + k, a.check != 0);
                }
            } else if (id >= kFirstKindCheck && id < kFirstKindCheck + kAlarmKinds) {
                const std::uint32_t bit = AlarmBit(id - kFirstKindCheck + 1);
                a.kinds = Checked(w, id) ? (a.kinds | bit) : (a.kinds & ~bit);
            } else if (id >= kFirstLimit && id < kFirstLimit + kAlarmKinds && Number(w, id, &v)) {
                // Edits report every change of their text. An empty or unreadable number matches
                // no branch, so the last good value stays and is what OK writes.
                l.alarms[id - kFirstLimit].limit = static_cast<float>(v);
            } else if (id >= kFirstMessage && id < kFirstMessage + kAlarmKinds) {
                CopyText(l.alarms[id - kFirstMessage].text,
                         Text(w, id).left(kMessageChars).toLatin1().constData());
            } else if (id == kNormalMessage) {
                CopyText(l.normal, Text(w, id).toLatin1().constData());
            } else if (id == kSetpointEdit && Number(w, id, &v)) {
                l.setpoint = static_cast<float>(v);
            } else if (id == kHysteresisHigh && Number(w, id, &v)) {
                l.hysteresis1 = static_cast<float>(v);
            } else if (id == kHysteresisLow && Number(w, id, &v)) {
                l.hysteresis2 = static_cast<float>(v);
            }
            return 1;
        }
        default:
            return 0;
    }
}

extern "C" DK_API intptr_t AlarmLineDlgProc(DkWindow w, int message, intptr_t wParam, intptr_t lParam) {
    DisplayCopy& c = g_lines;
    switch (message) {
        case kInitDialog: {
            if (!g_linesBusy.Enter(w)) {
                return 1;
            }
            auto* lines = reinterpret_cast<AlarmLines*>(lParam);
            c = DisplayCopy{};
            TakeEntries(c, *lines);
            c.period = lines->period;
            for (int e = 0; e < kAlarmEntries; ++e) {
                Check(w, kFirstLineCheck + e, c.entries[e].enabled != 0);
                // An entry's line can be edited only while the entry is on.
                Enable(w, kFirstLineButton + e, c.entries[e].enabled != 0);
            }
            SetNumber(w, kPeriod, c.period);
            return 1;
        }
        case kCommand: {
            const int id = CommandId(wParam);
            double v = 0;
            if (id == kOk) {
                GiveEntries(c);
                auto* lines = static_cast<AlarmLines*>(c.object);
                // The period is not simply copied, because the timed update in the graph must
                // change with it. Above 0 the update is set with the new period; 0 stops it and is
                // noted in the object here.
                if (c.graph != nullptr && c.period != lines->period) {
                    if (c.period > 0) {
                        SetObjTimeUpdate(c.graph, lines->id, c.period);
                    } else {
                        WRStopObjTimeUpdate(c.graph, lines->id);
                        lines->period = 0;
                    }
                }
                g_linesBusy.Leave(w, kOk);
            } else if (id == kCancel) {
                g_linesBusy.Leave(w, kCancel);
            } else if (id >= kFirstLineCheck && id < kFirstLineCheck + kAlarmEntries) {
                c.entries[id - kFirstLineCheck].enabled = Checked(w, id) ? 1 : 0;
                Enable(w, id - kFirstLineCheck + kFirstLineButton, Checked(w, id));
            } else if (id >= kFirstLineButton && id < kFirstLineButton + kAlarmEntries) {
                // Changes the pen in the copy, so Cancel in this dialog also drops a line accepted
                // in the sub-dialog.
                LineAttributes(w, &c.entries[id - kFirstLineButton].pen);
            } else if (id == kPeriod && Number(w, id, &v)) {
                // Cuts fractions and keeps the period within 0 to 65535: 2.9 gives 2, -5 gives 0
                // and 70000 gives 65535.
                c.period = std::clamp(static_cast<int>(v), 0, 0xFFFF);
            } else if (id == kAlarmButton) {
                // Edits the set-wide alarms. That dialog writes to the data set on its own OK, so
                // Cancel here does not undo it.
                AlarmAttributes(w, c.object->dataSet, -1);
            }
            return 1;
        }
        default:
            return 0;
    }
}

extern "C" DK_API intptr_t AlarmMarksDlgProc(DkWindow w, int message, intptr_t wParam, intptr_t lParam) {
    DisplayCopy& c = g_marks;
    switch (message) {
        case kInitDialog: {
            if (!g_marksBusy.Enter(w)) {
                return 1;
            }
            auto* marks = reinterpret_cast<AlarmMarks*>(lParam);
            c = DisplayCopy{};
            TakeEntries(c, *marks);
            c.side = marks->side;
            c.points = marks->textPoints;
            for (int e = 0; e < kAlarmEntries; ++e) {
                Check(w, kFirstMarkCheck + e, c.entries[e].enabled != 0);
                SetText(w, kFirstMarkLabel + e, QString::fromLatin1(c.entries[e].label));
            }
            // The radio buttons are named after the axis direction; their ids stay the same.
            const bool vertical = VerticalAxis(c);
            SetLabel(w, kBelow, vertical ? QStringLiteral("&Left") : QStringLiteral("&Below"));
            SetLabel(w, kAbove, vertical ? QStringLiteral("&Right") : QStringLiteral("&Above"));
            // Either code of the pair checks the button, whatever the direction of the axis.
            Check(w, kBelow, c.side == kSideBelow || c.side == kSideLeft);
            Check(w, kAbove, c.side == kSideAbove || c.side == kSideRight);
            SetNumber(w, kMarkSize, c.points);
            return 1;
        }
        case kCommand: {
            const int id = CommandId(wParam);
            double v = 0;
            if (id == kOk) {
                GiveEntries(c);
                auto* marks = static_cast<AlarmMarks*>(c.object);
                marks->side = c.side;
                marks->textPoints = c.points;
                // Cuts to whole units and never goes below 1: a text height of 11 gives 19.8, so
                // 19.
                marks->glyph = std::max(1, static_cast<int>(kGlyphPerText * CkPointsToHeight(c.points)));
                if (c.graph != nullptr) {
                    // GiveEntries laid the marks out with the old side and size, so the layout is
                    // needed again now that these are set.
                    marks->Geometry(*c.graph);
                }
                g_marksBusy.Leave(w, kOk);
            } else if (id == kCancel) {
                g_marksBusy.Leave(w, kCancel);
            } else if (id >= kFirstMarkCheck && id < kFirstMarkCheck + kAlarmEntries) {
                c.entries[id - kFirstMarkCheck].enabled = Checked(w, id) ? 1 : 0;
            } else if (id >= kFirstMarkLabel && id < kFirstMarkLabel + kAlarmEntries) {
                CopyText(c.entries[id - kFirstMarkLabel].label, Text(w, id).toLatin1().constData());
            } else if (id >= kFirstMarkButton && id < kFirstMarkButton + kAlarmEntries) {
                LineAttributes(w, &c.entries[id - kFirstMarkButton].pen);
            } else if (id == kBelow || id == kAbove) {
                const bool vertical = VerticalAxis(c);
                // The stored side depends on the axis direction: the first button gives 1 on a
                // vertical axis and 0 on a horizontal one, the second 2 or 4.
                c.side =
                    id == kBelow ? (vertical ? kSideLeft : kSideBelow) : (vertical ? kSideRight : kSideAbove);
            } else if (id == kMarkSize && Number(w, id, &v)) {
                // Keeps the text size within 1 to 72 points: 0 gives 1 and 100 gives 72.
                c.points = std::clamp(static_cast<int>(v), 1, 72);
            } else if (id == kAlarmButton) {
                AlarmAttributes(w, c.object->dataSet, -1);
            }
            return 1;
        }
        default:
            return 0;
    }
}
