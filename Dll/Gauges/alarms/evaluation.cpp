// Alarm evaluation after each update: the channels' last values against the limits, with
// hysteresis, and one call of the host's alarm procedure per change of state.

#include "datasets/data_set.h"
#include "datasets/updates.h"

#include <cmath>

namespace dk {
namespace {

constexpr int kEvaluationOrder[] = {kRate, kHigh, kHighHigh, kLow, kLowLow, kDeviation};

// Whether an alarm of a kind is active after this sample: set rule while inactive, clear rule
// while active. A comparison with NaN neither sets nor clears.
bool Active(int kind, bool active, float v, float previous, float setpoint, float limit, float hysteresis) {
    if (std::isnan(v)) {
        return active;
    }
    switch (kind) {
        case kHigh:
        case kHighHigh:
            return active ? !(v < limit - hysteresis) : v >= limit;
        case kLow:
        case kLowLow:
            return active ? !(v > limit + hysteresis) : v <= limit;
        case kRate: {
            const float rate = std::fabs(v - previous);
            if (std::isnan(rate)) {
                return active;
            }
            return active ? !(rate < limit) : rate >= limit;
        }
        case kDeviation: {
            const float deviation = std::fabs(v - setpoint);
            return active ? !(deviation < limit - hysteresis) : deviation >= limit;
        }
        default:
            return active;
    }
}

}  // namespace

void EvaluateAlarms(DynDataSet& set) {
    RTExtension* extension = Ext();
    const AlarmProc proc = extension != nullptr ? extension->alarm : nullptr;
    const std::uint8_t feed = AlarmBit(kFeedFailure);
    for (int c = 0; c < set.channels; ++c) {
        const float v = set.last[c];
        if (set.dde != nullptr) {
            const bool now = (set.state[c] & feed) != 0;
            const bool before = (set.savedState[c] & feed) != 0;
            if (now && !before) {
                set.savedState[c] = set.state[c];
                if (proc != nullptr) {
                    proc(set.id, c, kFeedFailure, v, 1);
                }
                continue;
            }
            if (!now && before && proc != nullptr) {
                proc(set.id, c, kFeedFailure, v, 0);
            }
        }
        set.savedState[c] = set.state[c];
        const bool own = set.ownLimits[c] != 0;
        if (own && set.channelCheck[c] == 0) {
            continue;
        }
        for (int kind : kEvaluationOrder) {
            const std::uint8_t bit = AlarmBit(kind);
            if ((set.kinds & bit) == 0) {
                continue;
            }
            const float limit = own ? set.channelAlarms[kind - 1][c].limit : set.alarms[kind - 1].limit;
            const float hysteresis = own ? set.channelHysteresis1[c] : set.hysteresis1;
            const bool active = (set.state[c] & bit) != 0;
            const bool now = Active(kind, active, v, set.previous[c], set.setpoint, limit, hysteresis);
            if (now != active) {
                set.state[c] ^= bit;
                if (proc != nullptr) {
                    proc(set.id, c, kind, v, now ? 1 : 0);
                }
            }
        }
    }
}

}  // namespace dk
