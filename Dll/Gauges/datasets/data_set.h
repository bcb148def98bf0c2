#pragma once
/// A dynamic data set: 1..32 channels of floats with their last and previous samples, an
/// optional history ring, a word of binary states, alarm limits and states, names and units.
/// Sets live in the context's table under ids 1..199 and are shared by the objects bound to them.

#include "core/library.h"

#include <cstdint>
#include <vector>

namespace dk {

constexpr int kMaxChannels = 32;
constexpr int kAlarmKinds = 7;  ///< kinds 1..7; kind 0 is the normal text
constexpr float kNoValue = 1e20f;

enum AlarmKind : int {
    kNormal = 0,
    kHigh = 1,
    kLow = 2,
    kHighHigh = 3,
    kLowLow = 4,
    kRate = 5,
    kDeviation = 6,
    kFeedFailure = 7,
};
constexpr std::uint8_t AlarmBit(int kind) {
    return static_cast<std::uint8_t>(1u << (kind - 1));
}

struct AlarmEntry {
    float limit = 0;
    char text[32] = {};
};

struct DynDataSet {
    DynDataSet() = default;
    DynDataSet(const DynDataSet&) = default;
    DynDataSet& operator=(const DynDataSet&) = delete;
    ~DynDataSet() {
        if (dde != nullptr && freeDde != nullptr) {
            freeDde(dde);
        }
    }

    int channels = 0;
    int bound = 0;  ///< objects that use the set; it cannot be freed while above 0
    char name[64] = {};
    void* dde = nullptr;  ///< feed record of a DDE-fed set (a set "on hold"), owned by the set
    void (*freeDde)(void*) = nullptr;
    float last[kMaxChannels] = {};
    float previous[kMaxChannels] = {};
    std::vector<float> history;  ///< (length + 1) x channels, sample s of channel c at s x channels + c
    std::uint32_t write = 0;
    int wrapped = 0;
    std::uint32_t length = 0;
    std::uint64_t received = 0;  ///< samples that arrived since the set was defined
    char units[16] = {};
    std::uint32_t kinds = 0;  ///< bit k-1 while kind k has a limit
    std::uint32_t spare = 0;  ///< 1 once an XY graph or a meter shows the set
    AlarmEntry alarms[kAlarmKinds];
    float setpoint = 0;
    float hysteresis1 = 0;
    float hysteresis2 = 0;
    char normal[16] = {};
    AlarmEntry channelAlarms[kAlarmKinds][kMaxChannels];
    float channelSetpoint[kMaxChannels] = {};
    float channelHysteresis1[kMaxChannels] = {};
    float channelHysteresis2[kMaxChannels] = {};
    int ownLimits[kMaxChannels] = {};
    int channelCheck[kMaxChannels] = {};
    int anyChannelLimits = 0;
    char channelNormal[kMaxChannels][16] = {};
    int check = 0;  ///< alarm evaluation runs on each update while set
    char names[kMaxChannels][32] = {};
    std::uint8_t savedState[kMaxChannels] = {};
    std::uint8_t state[kMaxChannels] = {};
    std::uint32_t bits = 0;
    std::uint32_t previousBits = 0;
    int bad = 0;
    int id = 0;
    std::uint64_t serial = 0;  ///< unique over the process: tells a set from a later one of the same id
    DkDisplayValueProc display = nullptr;

    [[nodiscard]] bool HasHistory() const { return length > 0 && !history.empty(); }
    /// Samples stored in the ring: the length once wrapped, else the write index.
    [[nodiscard]] std::uint32_t Stored() const { return wrapped != 0 ? length : write; }
    /// Value of channel c in ring slot s.
    [[nodiscard]] float At(std::uint32_t slot, int channel) const {
        return history[static_cast<std::size_t>(slot) * static_cast<std::size_t>(channels) +
                       static_cast<std::size_t>(channel)];
    }
    /// Appends one sample of `channels` floats to the ring.
    void Append(const float* sample);
    /// The sample `back` samples before the newest (0 = newest) of channel c; only for back < Stored().
    [[nodiscard]] float Back(std::uint32_t back, int channel) const;
    /// Text of the highest active alarm of a channel, or its normal text.
    [[nodiscard]] const char* StateText(int channel) const;
    /// The normal text of a channel ("OK" when empty and defaultOk).
    [[nodiscard]] const char* NormalText(int channel) const;
};

/// The set of an id, null for ids outside 1..199 and free slots.
DynDataSet* FindDataSet(int id);
/// The set of an id when it is still the one of that serial number, else null.
DynDataSet* FindDataSet(int id, std::uint64_t serial);
/// Id of a set in the current table, 0 when it is not there (e.g. a private copy).
int rtDataSetIdOf(const DynDataSet* set);
/// The valid-range filter over values, in place: true when any value was replaced.
bool FilterValues(float* values, int count);
/// Raises and lowers bound-object counts (only while the set is still registered).
void Bind(DynDataSet* set);
void Unbind(DynDataSet* set);
/// Frees every set of an extension (counts forced to 0).
void rtFreeDataSets(RTExtension& extension);
/// Copies a set for a history view: the record with its ring.
std::unique_ptr<DynDataSet> CopyDataSet(const DynDataSet& set);

}  // namespace dk
