/*
 * Keeps the latest statuses in a ring and turns them into runs of equal samples. Store fills the
 * ring, Freeze copies it out in time order, and Runs, which keeps no state, converts such a copy
 * to samples and trims them to the newest.
 */
#include "scopes/teeth_replay.h"

#include <algorithm>

void TeethStatusRing::Store(const TeethTestStatus& status) {
    m_statuses[static_cast<size_t>(m_index)] = status;
    if (++m_index >= kLength) {
        m_index = 0;
        m_wrapped = true;
    }
}

void TeethStatusRing::Freeze() {
    m_frozen.clear();
    // Once wrapped, the next slot to write holds the oldest status: after 3002 stores m_index is
    // 2, and the copy runs from slot 2 round to slot 1.
    const int first = m_wrapped ? m_index : 0;
    const int count = m_wrapped ? kLength : m_index;
    m_frozen.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        m_frozen.push_back(m_statuses[static_cast<size_t>((first + i) % kLength)]);
}

std::vector<TeethReplayRun> TeethReplay::Runs(std::span<const TeethTestStatus> statuses,
                                              uint32_t maxSamples) {
    std::vector<TeethReplayRun> runs;
    if (statuses.size() < 2) return runs;
    // One sample on every 100-unit step of the counter: what a gap leaves over counts in the next,
    // so that statuses closer together than 100 units still add up to their time.
    uint32_t carried = 0;
    for (size_t i = 1; i < statuses.size(); ++i) {
        const TeethTestStatus& earlier = statuses[i - 1];
        const TeethTestStatus& later = statuses[i];
        if (earlier.Restarts() && later.Restarts()) {
            carried = 0;
            continue;
        }
        const uint64_t gap = earlier.Restarts() ? kGapAfterRestart : later.Counter() - earlier.Counter();
        // Counters 1000, 1150 and 1290 give gaps of 150 and 140: one sample with 50 carried, then
        // 190 units, one sample with 90 carried.
        const uint64_t units = gap + carried;
        carried = static_cast<uint32_t>(units % kCountsPerSample);
        const auto count = static_cast<uint32_t>(std::min<uint64_t>(units / kCountsPerSample, maxSamples));
        if (count == 0) continue;
        if (!runs.empty() && runs.back().levels == earlier.TestedLevels()) {
            runs.back().count =
                static_cast<uint32_t>(std::min<uint64_t>(uint64_t{runs.back().count} + count, maxSamples));
        } else {
            runs.push_back({earlier.TestedLevels(), count});
        }
    }
    // The newest maxSamples only.
    uint64_t kept = 0;
    size_t first = runs.size();
    while (first > 0 && kept < maxSamples) {
        --first;
        const uint64_t room = maxSamples - kept;
        // The oldest run kept is shortened, not dropped: with room for 30000, runs of 20000 and
        // 15000 become 15000 and 15000.
        if (runs[first].count > room) runs[first].count = static_cast<uint32_t>(room);
        kept += runs[first].count;
    }
    runs.erase(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(first));
    return runs;
}
