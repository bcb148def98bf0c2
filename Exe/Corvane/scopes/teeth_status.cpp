/*
 * Checks a raw status image, packs the levels of its tested sensors, and works out from the
 * counter how many scope samples are due. Start must come before the first Advance, because each
 * step is measured from the counter and flags the previous call left behind.
 */
#include "scopes/teeth_status.h"

#include <algorithm>
#include <bit>

TeethTestStatus TeethTestStatus::FromImage(std::span<const uint16_t> image) {
    TeethTestStatus status;
    // The size is tested first, so an empty image is never indexed. The default returned here
    // tests no sensor, and Showable therefore refuses it.
    if (image.size() != status.words.size() || image[0] != kByteLength) return status;
    std::copy(image.begin(), image.end(), status.words.begin());
    return status;
}

bool TeethTestStatus::Showable() const {
    return words[0] == kByteLength && (words[3] & TeethFlags::NotShown) == 0 && Sensors() != 0;
}

// Untested sensors leave no gap in the result. With flags 0x0405, sensors 0 and 2 are tested and
// only sensor 2 is on; it is the second tested one, so the result is 0b10.
uint32_t TeethTestStatus::TestedLevels() const {
    uint32_t levels = 0;
    int tested = 0;
    for (int sensor = 0; sensor < TeethFlags::SensorCount; ++sensor) {
        if ((Sensors() & (1u << sensor)) == 0) continue;
        if ((words[3] & (1u << (TeethFlags::LevelShift + sensor))) != 0) levels |= 1u << tested;
        ++tested;
    }
    return levels;
}

int TeethTestStatus::TestedCount() const {
    return std::popcount(static_cast<unsigned>(Sensors()));
}

void TeethSampleClock::Start(const TeethTestStatus& first) {
    m_last = first.Counter();
    m_nextAfterLast = 0;
    // Forcing the restart bit makes the next Advance either take a new time base or fill in the
    // starting history.
    m_previousFlags = first.Flags() | TeethFlags::CounterRestart;
}

TeethSampleStep TeethSampleClock::Advance(const TeethTestStatus& status) {
    const uint32_t counter = status.Counter();
    const int64_t elapsed = static_cast<uint32_t>(counter - m_last);
    int64_t next = m_nextAfterLast;
    if ((m_previousFlags & TeethFlags::CounterRestart) != 0) {
        if (status.Restarts()) {
            // A new time base; the previous flags keep their restart bit.
            m_last = counter;
            m_nextAfterLast = 0;
            return {true, 0};
        }
        // Puts the due time in the past: with elapsed 0, late becomes 500000 and gives 250
        // fillers.
        next = elapsed - kFillAfterStart;
    }
    // In the steady case a sample is due 2000 counts after the last one. An elapsed 7000 is 5000
    // late and gives 2 fillers; an elapsed 1000 is early and gives none.
    const int64_t late = elapsed - next;
    const uint32_t fillers =
        late >= kCountsPerSample
            ? static_cast<uint32_t>(std::min<int64_t>(late / kCountsPerSample, kMaxFillers))
            : 0;
    m_last = counter;
    m_nextAfterLast = kCountsPerSample;
    m_previousFlags = status.Flags();
    return {false, fillers};
}
