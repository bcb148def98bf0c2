// Feeding data sets: single, block and binary updates, and their fan-out to bound objects.

#include "datasets/updates.h"

#include "datasets/data_set.h"

#include <algorithm>
#include <cstring>

namespace dk {
namespace {

// New samples and binary words enter a data set here, and the objects bound to it are then told to
// update. Objects take their data from the shared set, so its last and previous values, or its
// current and previous bits, must be in place before each Update call. Block updates therefore
// replay the block through those same fields for objects that draw every sample, and leave the set
// on the block's final state. Analog and binary data fan out separately, to different kinds of
// objects.
constexpr int kBinaryMask = 0xFFFF;
constexpr int kBitCount = 32;

bool IsBinaryObject(int type) {
    return type == DK_SCROLL_GRAPH || type == DK_MESSAGE;
}

bool IsLogicGraph(const DynObject& object) {
    return object.type == DK_SCROLL_GRAPH && object.subtype == 4;
}

void Store(DynDataSet& set, const float* values) {
    const auto bytes = sizeof(float) * static_cast<std::size_t>(set.channels);
    // The old sample must be saved first; in the other order both arrays would end up with the new
    // one.
    std::memcpy(set.previous, set.last, bytes);
    std::memcpy(set.last, values, bytes);
}

void FanOutValues(DynDataSet& set, CkGraph* graph) {
    ForEachUpdatedGraph(graph, [&](CkGraph& g) {
        ForEachBoundObject(g, &set, IsValueObject, [&](DynObject& object) { object.Update(g); });
    });
}

void FanOutBits(DynDataSet& set, CkGraph* graph) {
    ForEachUpdatedGraph(graph, [&](CkGraph& g) {
        ForEachBoundObject(g, &set, IsBinaryObject, [&](DynObject& object) {
            // IsBinaryObject lets all scroll graphs through, so the logic graphs among them are
            // picked out here.
            if (object.type == DK_MESSAGE || IsLogicGraph(object)) {
                object.Update(g);
            }
        });
    });
}

void MarkBad(DynDataSet& set, bool contextToo) {
    set.bad = 1;
    if (contextToo && Context() != nullptr) {
        Context()->badData = 1;
    }
}

}  // namespace
}  // namespace dk

using namespace dk;

extern "C" DK_API void WRUpdateData(int id, float* values, CkGraph* graph) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || values == nullptr) {
        return;
    }
    // Filters the caller's own array, so replaced values are visible to the caller afterwards.
    if (FilterValues(values, set->channels)) {
        MarkBad(*set, true);
    }
    // A set with a feed record is not written here: its samples, ring and count stay as they are,
    // and the call only evaluates alarms and updates the objects.
    if (set->dde == nullptr) {
        Store(*set, values);
        set->Append(values);
        ++set->received;
    }
    // Comes before the fan-out so that the objects update with the alarm states of this sample.
    if (set->check != 0) {
        EvaluateAlarms(*set);
    }
    FanOutValues(*set, graph);
}

extern "C" DK_API void WRUpdateBlockData(int id, float* values, int samples, CkGraph* graph) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || values == nullptr || samples <= 0) {
        return;
    }
    // The code below needs two samples, as the second last would otherwise lie before the start of
    // the array.
    if (samples == 1) {
        WRUpdateData(id, values, graph);
        return;
    }
    const int w = set->channels;
    if (FilterValues(values, samples * w)) {
        MarkBad(*set, false);
    }
    // The whole block enters the ring before any object updates, so an object that reads the ring
    // during the replay already finds the block's newest sample there.
    for (int s = 0; s < samples; ++s) {
        set->Append(values + static_cast<std::ptrdiff_t>(s) * w);
    }
    set->received += static_cast<std::uint64_t>(samples);
    const float* secondLast = values + static_cast<std::ptrdiff_t>(samples - 2) * w;
    const float* newest = values + static_cast<std::ptrdiff_t>(samples - 1) * w;
    ForEachUpdatedGraph(graph, [&](CkGraph& g) {
        ForEachBoundObject(g, set, IsValueObject, [&](DynObject& object) {
            // These graphs draw each sample, so they get one Update per sample. For a block A, B,
            // C they update three times, while any other object updates once with B as previous
            // and C as last.
            if (object.type == DK_SCROLL_GRAPH || object.type == DK_XY_GRAPH) {
                for (int s = 0; s < samples; ++s) {
                    const float* sample = values + static_cast<std::ptrdiff_t>(s) * w;
                    std::memcpy(set->previous, set->last, sizeof(float) * static_cast<std::size_t>(w));
                    std::memcpy(set->last, sample, sizeof(float) * static_cast<std::size_t>(w));
                    object.Update(g);
                }
            } else {
                std::memcpy(set->previous, secondLast, sizeof(float) * static_cast<std::size_t>(w));
                std::memcpy(set->last, newest, sizeof(float) * static_cast<std::size_t>(w));
                object.Update(g);
            }
        });
    });
    // Whatever was bound, the set ends on the block's last two samples.
    std::memcpy(set->previous, secondLast, sizeof(float) * static_cast<std::size_t>(w));
    std::memcpy(set->last, newest, sizeof(float) * static_cast<std::size_t>(w));
    // Alarms are evaluated once per block, after its last two samples are in place, and not for
    // each sample.
    if (set->check != 0) {
        EvaluateAlarms(*set);
    }
}

extern "C" DK_API int WRGetLastData(int id, float* last, float* previous) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr) {
        return 0;
    }
    const auto bytes = sizeof(float) * static_cast<std::size_t>(set->channels);
    if (last != nullptr) {
        std::memcpy(last, set->last, bytes);
    }
    if (previous != nullptr) {
        std::memcpy(previous, set->previous, bytes);
    }
    return 1;
}

// An unknown id gives 0, which looks the same as a set with all bits off.
extern "C" DK_API uint32_t WRGetBinData(int id) {
    DynDataSet* set = FindDataSet(id);
    return set != nullptr ? set->bits : 0;
}

extern "C" DK_API void WRUpdateBinaryData(int id, int word, CkGraph* graph) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr) {
        return;
    }
    set->previousBits = set->bits;
    // Keeps the low 16 bits: 0x12345 is stored as 0x2345. Bits 16 to 31, which WRSetBit can set,
    // are cleared by this.
    set->bits = static_cast<std::uint32_t>(word & kBinaryMask);
    FanOutBits(*set, graph);
}

extern "C" DK_API void WRUpdateBinaryBlockData(int id, const int* words, int count, CkGraph* graph) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || words == nullptr || count <= 0) {
        return;
    }
    if (count == 1) {
        WRUpdateBinaryData(id, words[0], graph);
        return;
    }
    // Kept so that every bound object starts from the word before the block, however many were
    // updated before it.
    const std::uint32_t start = set->bits;
    const std::uint32_t lastWord = static_cast<std::uint32_t>(words[count - 1] & kBinaryMask);
    ForEachUpdatedGraph(graph, [&](CkGraph& g) {
        ForEachBoundObject(g, set, IsBinaryObject, [&](DynObject& object) {
            if (object.type == DK_MESSAGE) {
                set->previousBits = set->bits;
                set->bits = lastWord;
                object.Update(g);
                // A message sees only the step from the old word to the last one; the old word is
                // then put back for the next object.
                set->bits = set->previousBits;
            } else if (IsLogicGraph(object)) {
                set->bits = start;
                for (int i = 0; i < count; ++i) {
                    // With start 0 and words 1 and 3, the graph updates with the steps 0 to 1 and
                    // 1 to 3.
                    set->previousBits = set->bits;
                    set->bits = static_cast<std::uint32_t>(words[i] & kBinaryMask);
                    object.Update(g);
                }
                set->bits = start;
            }
        });
    });
    // Set only after the fan-out, since each object's turn put the starting word back.
    set->previousBits = count >= 2 ? static_cast<std::uint32_t>(words[count - 2] & kBinaryMask) : start;
    set->bits = lastWord;
}

extern "C" DK_API void WRSetBit(int id, int bit, int on, CkGraph* graph) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || bit < 0 || bit >= kBitCount) {
        return;
    }
    // Unsigned, so that bit 31 can be shifted to as well. All 32 bits are reachable here, unlike
    // with whole-word updates.
    const std::uint32_t mask = 1u << bit;
    const std::uint32_t word = on != 0 ? (set->bits | mask) : (set->bits & ~mask);
    set->previousBits = set->bits;
    set->bits = word;
    // Runs even when the bit already had the wanted value, so the objects update on each call.
    FanOutBits(*set, graph);
}

extern "C" DK_API void WRSetBitExclusive(int id, int bit, CkGraph* graph) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr || bit < 0 || bit >= kBitCount) {
        return;
    }
    set->previousBits = set->bits;
    // Replaces the whole word: bit 3 leaves 8, whatever was set before.
    set->bits = 1u << bit;
    FanOutBits(*set, graph);
}
