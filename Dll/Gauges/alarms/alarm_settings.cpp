// Alarm limits, texts, setpoints and hysteresis, data-set-wide and per channel.

#include "datasets/data_set.h"
#include "datasets/updates.h"

#include <cstring>

namespace dk {
namespace {

// Stores alarm limits, texts, setpoints and hysteresis in a data set, for the whole set or for one
// channel, and reads them back. The exported functions look the set up by id and return 0 without
// a change if the set, kind or channel is not valid. kNormal carries only a text and is handled
// before the code that indexes the limits by kind - 1. Changes that can alter the drawing go
// through RefreshAlarmObjects, while EvaluateAlarms picks up the stored values at its next run.
bool ValidKind(int kind) {
    return kind >= kNormal && kind <= kFeedFailure;
}
bool ValidChannel(const DynDataSet& set, int channel) {
    return channel >= 0 && channel < set.channels;
}

// Must not be called with kNormal, which has no entry in alarms. Setting the bit in kinds is what
// makes EvaluateAlarms look at the limit and lets an alarm line show it.
void SetKind(DynDataSet& set, int kind, float limit, const char* text) {
    set.kinds |= AlarmBit(kind);
    set.alarms[kind - 1].limit = limit;
    CopyText(set.alarms[kind - 1].text, text);
}

// Gives the channel limits of its own. From then on EvaluateAlarms takes the limits of all its
// kinds from channelAlarms, not just the one set here, and the channel no longer follows the set's
// limits. Checking is switched on for the set and for the channel at the same time.
void SetChannelKind(DynDataSet& set, int channel, int kind, float limit, const char* text) {
    set.kinds |= AlarmBit(kind);
    set.channelAlarms[kind - 1][channel].limit = limit;
    CopyText(set.channelAlarms[kind - 1][channel].text, text);
    set.check = 1;
    set.ownLimits[channel] = 1;
    set.channelCheck[channel] = 1;
    set.anyChannelLimits = 1;
}

}  // namespace

// Visits the graphs that ForEachUpdatedGraph yields and lets each object bound to this set
// recompute itself. The invalidation afterwards uses the rectangle as AlarmsChanged left it.
void RefreshAlarmObjects(DynDataSet& set) {
    ForEachUpdatedGraph(nullptr, [&](CkGraph& graph) {
        for (auto& object : graph.objects) {
            // Empty slots are skipped, and the type range has to be tested before the cast to
            // DynObject.
            if (object && object->type >= kFirstDynType && object->type <= kLastDynType) {
                auto* dyn = static_cast<DynObject*>(object.get());
                if (dyn->dataSet == &set) {
                    dyn->AlarmsChanged(graph);
                    CkInvalidate(&graph, dyn->rect);
                }
            }
        }
    });
}

}  // namespace dk

using namespace dk;

extern "C" DK_API int WRSetAlarm(int id, int kind, float limit, const char* text) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || !ValidKind(kind)) {
        return 0;
    }
    // The normal text has no limit, so neither the drawing nor the checking changes.
    if (kind == kNormal) {
        CopyText(set->normal, text);
        return 1;
    }
    SetKind(*set, kind, limit, text);
    RefreshAlarmObjects(*set);
    set->check = 1;
    return 1;
}

// A nonzero setFlag sets the alarm just as WRSetAlarm does. Zero switches the kind off but leaves
// its limit and text stored, so WRGetAlarm still returns them.
extern "C" DK_API int WRChangeAlarm(int id, int kind, float limit, int setFlag, const char* text) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || !ValidKind(kind)) {
        return 0;
    }
    if (kind == kNormal) {
        CopyText(set->normal, text);
        RefreshAlarmObjects(*set);
        return 1;
    }
    if (setFlag != 0) {
        return WRSetAlarm(id, kind, limit, text);
    }
    const std::uint8_t bit = AlarmBit(kind);
    set->kinds &= ~static_cast<std::uint32_t>(bit);
    // Clears the active bit in each channel too, since EvaluateAlarms skips a kind that is off and
    // would never clear it. The alarm procedure is not called for this.
    for (int c = 0; c < set->channels; ++c) {
        set->state[c] = static_cast<std::uint8_t>(set->state[c] & ~bit);
    }
    RefreshAlarmObjects(*set);
    return 1;
}

// Null outputs are skipped. For kNormal only the text is written; limit and enabled keep what the
// caller had in them. The text points into the data set and is not a copy.
extern "C" DK_API int WRGetAlarm(int id, int kind, float* limit, int* enabled, const char** text) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || !ValidKind(kind)) {
        return 0;
    }
    if (kind == kNormal) {
        if (text != nullptr) {
            *text = set->normal;
        }
        return 1;
    }
    if (limit != nullptr) {
        *limit = set->alarms[kind - 1].limit;
    }
    if (enabled != nullptr) {
        *enabled = (set->kinds & AlarmBit(kind)) != 0 ? 1 : 0;
    }
    if (text != nullptr) {
        *text = set->alarms[kind - 1].text;
    }
    return 1;
}

extern "C" DK_API int WRSetSetpoint(int id, float value) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr) {
        return 0;
    }
    // Also moves the deviation alarm, which EvaluateAlarms measures from this value.
    set->setpoint = value;
    RefreshAlarmObjects(*set);
    return 1;
}

extern "C" DK_API int WRGetSetpoint(int id, float* value) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr) {
        return 0;
    }
    if (value != nullptr) {
        *value = set->setpoint;
    }
    return 1;
}

extern "C" DK_API int WRSetAlarmHyst(int id, float hysteresis1, float hysteresis2) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr) {
        return 0;
    }
    // Distance a value must come back before an alarm clears: with a high limit of 80 and a
    // hysteresis of 2 the alarm sets at 80 and clears below 78. Lines and marks show only the
    // limits, so nothing is redrawn.
    set->hysteresis1 = hysteresis1;
    set->hysteresis2 = hysteresis2;
    return 1;
}

extern "C" DK_API int WREnableAlarmCheck(int id, int on) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr) {
        return 0;
    }
    const int want = on != 0 ? 1 : 0;
    // Repeating the present setting must do nothing; a second switch-off would otherwise overwrite
    // the saved states with the zeros left by the first.
    if ((set->check != 0 ? 1 : 0) == want) {
        return 1;
    }
    for (int c = 0; c < set->channels; ++c) {
        if (want != 0) {
            set->savedState[c] = 0;
        } else {
            // The state is saved before it is cleared, so the order of these two lines matters.
            set->savedState[c] = set->state[c];
            set->state[c] = 0;
        }
    }
    set->check = want;
    return 1;
}

// One procedure serves all data sets. Null is allowed and stops the calls, because EvaluateAlarms
// tests for it.
extern "C" DK_API int WRSetAlarmProc(AlarmProc proc) {
    RTExtension* extension = Ext();
    if (extension == nullptr) {
        return 0;
    }
    extension->alarm = proc;
    return 1;
}

extern "C" DK_API int WRSetAlarmCh(int id, int channel, int kind, float limit, const char* text) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || !ValidKind(kind) || !ValidChannel(*set, channel)) {
        return 0;
    }
    if (kind == kNormal) {
        // WRGetAlarmCh returns this text only once the channel has limits of its own; until then
        // it gives the set's normal text.
        CopyText(set->channelNormal[channel], text);
        return 1;
    }
    SetChannelKind(*set, channel, kind, limit, text);
    RefreshAlarmObjects(*set);
    return 1;
}

extern "C" DK_API int WRChangeAlarmCh(int id, int channel, int kind, float limit, int setFlag,
                                      const char* text) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || !ValidKind(kind) || !ValidChannel(*set, channel)) {
        return 0;
    }
    if (kind == kNormal) {
        CopyText(set->channelNormal[channel], text);
        RefreshAlarmObjects(*set);
        return 1;
    }
    if (setFlag != 0) {
        return WRSetAlarmCh(id, channel, kind, limit, text);
    }
    const std::uint8_t bit = AlarmBit(kind);
    set->state[channel] = static_cast<std::uint8_t>(set->state[channel] & ~bit);
    bool anyLeft = false;
    for (int c = 0; c < set->channels; ++c) {
        anyLeft = anyLeft || (set->state[c] & bit) != 0;
    }
    if (!anyLeft) {
        set->kinds &= ~static_cast<std::uint32_t>(bit);
    }
    RefreshAlarmObjects(*set);
    return 1;
}

extern "C" DK_API int WRSetSetpointCh(int id, int channel, float value) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || !ValidChannel(*set, channel)) {
        return 0;
    }
    set->channelSetpoint[channel] = value;
    RefreshAlarmObjects(*set);
    return 1;
}

extern "C" DK_API int WRGetSetpointCh(int id, int channel, float* value) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || !ValidChannel(*set, channel)) {
        return 0;
    }
    if (value != nullptr) {
        *value = set->channelSetpoint[channel];
    }
    return 1;
}

// Works as WREnableAlarmCheck does, for one channel. EvaluateAlarms looks at channelCheck only
// when the channel has its own limits.
extern "C" DK_API int WREnableAlarmCheckCh(int id, int channel, int on) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || !ValidChannel(*set, channel)) {
        return 0;
    }
    const int want = on != 0 ? 1 : 0;
    if ((set->channelCheck[channel] != 0 ? 1 : 0) == want) {
        return 1;
    }
    if (want != 0) {
        set->anyChannelLimits = 1;
        set->savedState[channel] = 0;
    } else {
        set->savedState[channel] = set->state[channel];
        set->state[channel] = 0;
    }
    set->channelCheck[channel] = want;
    return 1;
}

extern "C" DK_API int WRSetAlarmHystCh(int id, int channel, float hysteresis1, float hysteresis2) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || !ValidChannel(*set, channel)) {
        return 0;
    }
    // Used by EvaluateAlarms only for a channel with its own limits; other channels take the set's
    // hysteresis.
    set->channelHysteresis1[channel] = hysteresis1;
    set->channelHysteresis2[channel] = hysteresis2;
    return 1;
}

// Answers with the values that apply to the channel: its own once it has limits, the set's until
// then. Null outputs are skipped, and for kNormal the limit is not written.
extern "C" DK_API int WRGetAlarmCh(int id, int channel, int kind, float* limit, int* state,
                                   const char** text) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || !ValidKind(kind) || !ValidChannel(*set, channel)) {
        return 0;
    }
    const bool own = set->ownLimits[channel] != 0;
    if (kind == kNormal) {
        if (text != nullptr) {
            *text = own ? set->channelNormal[channel] : set->normal;
        }
        if (state != nullptr) {
            *state = own ? static_cast<signed char>(set->state[channel]) : 0;
        }
        return 1;
    }
    // A reference and not a copy, so that the text handed out below points into the data set and
    // outlives this call.
    const AlarmEntry& entry = own ? set->channelAlarms[kind - 1][channel] : set->alarms[kind - 1];
    if (limit != nullptr) {
        *limit = entry.limit;
    }
    // With own limits this is the channel's whole state byte with the bits of its active kinds,
    // not a flag for the kind asked about. Without them it is 1 if the set has the kind set up and
    // 0 if not.
    if (state != nullptr) {
        *state = own ? static_cast<signed char>(set->state[channel])
                     : ((set->kinds & AlarmBit(kind)) != 0 ? 1 : 0);
    }
    if (text != nullptr) {
        *text = entry.text;
    }
    return 1;
}

extern "C" DK_API int WRGetAlarmString(int id, int channel, int kind, const char** text) {
    return WRGetAlarmCh(id, channel, kind, nullptr, nullptr, text);
}

// For kNormal this returns 1 and leaves limit untouched.
extern "C" DK_API int WRGetAlarmValue(int id, int channel, int kind, float* limit) {
    return WRGetAlarmCh(id, channel, kind, limit, nullptr, nullptr);
}

extern "C" DK_API int WRGetAlarmState(int id, int channel, int kind, int* state) {
    return WRGetAlarmCh(id, channel, kind, nullptr, state, nullptr);
}

// Copies limits and texts from kHigh to kDeviation. The bits in kinds stay as they are, so a kind
// that was off remains off with its new limit.
extern "C" DK_API int WRCopyChAlarmsToDataSetAlarms(int id, int channel) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || !ValidChannel(*set, channel)) {
        return 0;
    }
    for (int kind = kHigh; kind <= kDeviation; ++kind) {
        set->alarms[kind - 1] = set->channelAlarms[kind - 1][channel];
    }
    set->hysteresis1 = set->channelHysteresis1[channel];
    RefreshAlarmObjects(*set);
    return 1;
}
