// Reading a data set's history ring.

#include "core/errors.h"
#include "datasets/data_set.h"

#include <algorithm>
#include <cstring>

namespace dk {
namespace {

// Callers read, scan and clear a set's ring here through its id. The ring's write index and
// wrapped flag decide which slots hold samples: slots 0 to write - 1 before the first wrap, all of
// them afterwards. Resetting returns the ring to the unwrapped, empty state, after which reading
// finds nothing until new samples are appended.
constexpr float kMinStart = 1e31f;

}  // namespace
}  // namespace dk

using namespace dk;

extern "C" DK_API int WRGetHistData(int id, int channel, float* out, int back, int wanted) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr) {
        Report(kErrNoDataSet);
        return 0;
    }
    if (!set->HasHistory()) {
        rtReportError(kErrNoHistory, kTextAfter, set->name);
        return 0;
    }
    if (channel < 0 || channel >= set->channels || back < 0 || wanted <= 0 || out == nullptr) {
        return 0;
    }
    // Signed 64-bit copies, because the subtraction below may go negative, which the unsigned
    // members would wrap.
    const long long L = set->length;
    const long long W = set->write;
    long long n = 0;
    long long first = 0;
    long long end = 0;
    long long outStart = 0;
    long long b = back;
    if (set->wrapped != 0) {
        n = std::min<long long>(wanted, L);
        if (wanted > L) {
            // When more is wanted than the ring holds, the samples go to the end of the output and
            // its first elements are left untouched: wanted 12 with length 10 starts at out[2].
            outStart = wanted - L;
        }
        b = std::min(b, L);
        // With length 10, write 3 and back 5, the start is -2 + 10 = 8, and five samples come from
        // slots 8, 9, 0, 1 and 2, oldest first.
        first = W - b;
        if (first < 0) {
            first += L;
        }
        end = first + n;
        if (end > L) {
            end -= L;
        }
    } else {
        b = std::min(b, W);
        first = std::max<long long>(W - b, 0);
        // Cut off at the write index: with write 7, back 5 and wanted 10, slots 2 to 6 are read
        // and 5 is returned.
        end = std::min<long long>(first + wanted, W);
        n = end - first;
    }
    if (n <= 0) {
        return 0;
    }
    long long slot = first;
    for (long long i = 0; i < n; ++i) {
        if (slot >= L) {
            slot = 0;
        }
        out[outStart + i] = set->At(static_cast<std::uint32_t>(slot), channel);
        ++slot;
    }
    return static_cast<int>(n);
}

extern "C" DK_API int WRGetMinMaxValues(int id, int channel, float* minimum, float* maximum) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr) {
        Report(kErrNoDataSet);
        return 0;
    }
    if (!set->HasHistory() || set->Stored() == 0) {
        rtReportError(kErrNoHistory, kTextAfter, set->name);
        return 0;
    }
    if (channel >= set->channels) {
        return 0;
    }
    float lo = kMinStart;
    float hi = -kMinStart;
    // A negative channel scans all channels together.
    const int from = channel < 0 ? 0 : channel;
    const int to = channel < 0 ? set->channels - 1 : channel;
    for (std::uint32_t s = 0; s < set->Stored(); ++s) {
        for (int c = from; c <= to; ++c) {
            const float v = set->At(s, c);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    if (minimum != nullptr) {
        *minimum = lo;
    }
    if (maximum != nullptr) {
        *maximum = hi;
    }
    return 1;
}

extern "C" DK_API int WRResetHistBuffer(int id) {
    DynDataSet* set = FindDataSet(id);
    if (set == nullptr) {
        return 0;
    }
    set->wrapped = 0;
    set->write = 0;
    std::fill(set->history.begin(), set->history.end(), 0.0f);
    // Counts the floats of the ring without its extra row; 0 for a set without history.
    return static_cast<int>(set->length) * set->channels;
}
