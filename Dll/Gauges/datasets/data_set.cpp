// The data-set table: definition, freeing, the valid-range filter and bound-object counts.

#include "datasets/data_set.h"

#include "core/errors.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace dk {
namespace {

// Data sets are created, looked up, counted and freed here, in a table that belongs to the current
// extension and owns them. WRDefineDynDataSet builds a set completely before it enters the table
// under the lowest free id, so a failed definition leaves nothing behind. Objects hold a set
// through Bind and Unbind, and WRFreeDynDataSet refuses while that count is above 0. Ids are
// reused after freeing, so code that remembers one should keep the serial too and look up with
// both.
constexpr float kDefaultLimits[kAlarmKinds] = {1.0f, 0.0f, 1.0f, 0.0f, 0.1f, 0.1f, 0.0f};
constexpr int kNameRow = 32;
const char kOk[] = "OK";
// Raised before use, so the first set gets serial 1 and 0 matches no defined set.
std::uint64_t g_serial = 0;

}  // namespace

void DynDataSet::Append(const float* sample) {
    if (!HasHistory()) {
        return;
    }
    std::memcpy(&history[static_cast<std::size_t>(write) * static_cast<std::size_t>(channels)], sample,
                sizeof(float) * static_cast<std::size_t>(channels));
    // The write index is the next slot to fill, which in a wrapped ring is also the oldest sample.
    // With length 4, the fourth append brings it back to 0 and marks the ring as wrapped.
    if (++write >= length) {
        write = 0;
        wrapped = 1;
    }
}

// The newest sample is just before the write index. With length 10 and write 3, back 2 gives slot
// 0, and back 3 continues from the end at 3 + 10 - 1 - 3 = 9.
float DynDataSet::Back(std::uint32_t back, int channel) const {
    const std::uint32_t slot = back < write ? write - 1 - back : write + length - 1 - back;
    return At(slot, channel);
}

const char* DynDataSet::NormalText(int channel) const {
    const char* text =
        channel >= 0 && channel < kMaxChannels && ownLimits[channel] != 0 ? channelNormal[channel] : normal;
    return text[0] != '\0' ? text : kOk;
}

const char* DynDataSet::StateText(int channel) const {
    if (channel < 0 || channel >= channels) {
        return NormalText(channel);
    }
    const char* text = nullptr;
    // Later kinds overwrite earlier ones, so the highest kind number wins: a state of 5 has kinds
    // 1 and 3 active and gives the text of kind 3. The text tables start at kind 1, hence kind -
    // 1.
    for (int kind = kHigh; kind <= kFeedFailure; ++kind) {
        if ((state[channel] & AlarmBit(kind)) != 0) {
            text = ownLimits[channel] != 0 ? channelAlarms[kind - 1][channel].text : alarms[kind - 1].text;
        }
    }
    return text != nullptr ? text : NormalText(channel);
}

DynDataSet* FindDataSet(int id) {
    RTExtension* extension = Ext();
    if (extension == nullptr || id < 1 || id > kMaxDataSets) {
        return nullptr;
    }
    return extension->sets[static_cast<std::size_t>(id)].get();
}

DynDataSet* FindDataSet(int id, std::uint64_t serial) {
    DynDataSet* set = FindDataSet(id);
    return set != nullptr && set->serial == serial ? set : nullptr;
}

// Compares addresses only and never reads through the pointer.
int rtDataSetIdOf(const DynDataSet* set) {
    RTExtension* extension = Ext();
    if (extension == nullptr || set == nullptr) {
        return 0;
    }
    for (int id = 1; id <= kMaxDataSets; ++id) {
        if (extension->sets[static_cast<std::size_t>(id)].get() == set) {
            return id;
        }
    }
    return 0;
}

bool FilterValues(float* values, int count) {
    RTContext* context = Context();
    const float low = context != nullptr ? context->validLow : -3e38f;
    const float high = context != nullptr ? context->validHigh : 3e38f;
    const float substitute = context != nullptr ? context->substitute : kNoValue;
    bool replaced = false;
    for (int i = 0; i < count; ++i) {
        const float v = values[i];
        // NaN needs its own test because it compares false with both limits. Values equal to a
        // limit are kept.
        if (std::isnan(v) || v > high || v < low) {
            values[i] = substitute;
            replaced = true;
        }
    }
    return replaced;
}

void Bind(DynDataSet* set) {
    if (set != nullptr && rtDataSetIdOf(set) != 0) {
        ++set->bound;
    }
}

// The count never drops below 0, and private copies made by CopyDataSet are left alone because
// they are not in the table.
void Unbind(DynDataSet* set) {
    if (set != nullptr && set->bound > 0 && rtDataSetIdOf(set) != 0) {
        --set->bound;
    }
}

void rtFreeDataSets(RTExtension& extension) {
    for (auto& set : extension.sets) {
        set.reset();
    }
}

std::unique_ptr<DynDataSet> CopyDataSet(const DynDataSet& set) {
    auto copy = std::make_unique<DynDataSet>(set);
    copy->bound = 0;
    // The destructor releases the feed record, so only the original may keep it; with the pointer
    // copied it would be released twice.
    copy->dde = nullptr;
    copy->freeDde = nullptr;
    return copy;
}

}  // namespace dk

using namespace dk;

extern "C" DK_API int WRDefineDynDataSet(const char* name, int channels, const char* units,
                                         const char* channelNames, int historyLength,
                                         DkDisplayValueProc displayValue) {
    RTExtension* extension = Ext();
    if (extension == nullptr) {
        return 0;
    }
    // The channel count is the low byte, as a signed byte; every array holds 32 channels.
    const int count = static_cast<signed char>(channels & 0xFF);
    if (count < 1 || count > kMaxChannels) {
        Report(kErrRange, kTextAfter, " - WRDefineDynDataSet");
        return 0;
    }
    int id = 0;
    for (int i = 1; i <= kMaxDataSets && id == 0; ++i) {
        // The loop condition ends the search at the first free slot. Index 0 is not used, so an id
        // of 0 can mean that none was found.
        id = extension->sets[static_cast<std::size_t>(i)] ? 0 : i;
    }
    if (id == 0) {
        Report(kErrNoFreeSet);
        return 0;
    }
    auto set = std::make_unique<DynDataSet>();
    set->channels = count;
    set->display = displayValue;
    // Each channel gets the defaults as well, so its own limits start from the same values as the
    // set's.
    for (int k = 0; k < kAlarmKinds; ++k) {
        set->alarms[k].limit = kDefaultLimits[k];
        for (int c = 0; c < count; ++c) {
            set->channelAlarms[k][c].limit = kDefaultLimits[k];
        }
    }
    if (name != nullptr && name[0] != '\0') {
        CopyText(set->name, name);
    } else {
        std::snprintf(set->name, sizeof set->name, "Dynamic Data Set # %d", id);
    }
    if (units != nullptr) {
        CopyText(set->units, units);
    }
    if (channelNames != nullptr && channelNames[0] != '\0') {
        for (int c = 0; c < count; ++c) {
            // Names come as consecutive rows of 32 bytes. A row that fills all 32 need not be
            // terminated, so at most 31 characters are read and the terminator is added.
            const char* row = channelNames + static_cast<std::ptrdiff_t>(c) * kNameRow;
            std::size_t n = strnlen(row, kNameRow - 1);
            std::memcpy(set->names[c], row, n);
            set->names[c][n] = '\0';
        }
    }
    if (historyLength > 0) {
        set->length = static_cast<std::uint32_t>(historyLength);
        try {
            // One row more than the length: 100 samples of 4 channels take 404 floats. Append
            // wraps at the length and does not write the extra row.
            set->history.assign(
                (static_cast<std::size_t>(historyLength) + 1) * static_cast<std::size_t>(count), 0.0f);
        } catch (const std::bad_alloc&) {
            Report(kErrNoMemory);
            return 0;
        }
        set->write = 0;
    }
    set->id = id;
    set->serial = ++g_serial;
    extension->sets[static_cast<std::size_t>(id)] = std::move(set);
    return id;
}

extern "C" DK_API int WRFreeDynDataSet(int id) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || set->bound > 0) {
        return 0;
    }
    Ext()->sets[static_cast<std::size_t>(id)].reset();
    return 1;
}

extern "C" DK_API int WRDynDataDispValFnc(int id, DkDisplayValueProc displayValue) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr) {
        return 0;
    }
    set->display = displayValue;
    return 1;
}

// The range belongs to the context and so covers all its sets. It acts on values filtered from now
// on; samples already stored stay as they are.
extern "C" DK_API int WRSetDynDataValidRange(float low, float high, float substitute) {
    if (RTContext* context = Context()) {
        context->validLow = low;
        context->validHigh = high;
        context->substitute = substitute;
    }
    return 1;
}
