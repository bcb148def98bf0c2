#pragma once
/// What History shows of the teeth test: the scope keeps the last 3000 statuses it was fed, and
/// History replays them into the gauge library's history at a finer time base (one sample per
/// 100 counter units, shown at 0.05 s a sample), so that a tooth's edges can be looked at. Plain
/// values, no Qt; any thread.

#include "scopes/teeth_status.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

/// The statuses fed to the scope, oldest overwritten first.
class TeethStatusRing {
public:
    static constexpr int kLength = 3000;

    void Store(const TeethTestStatus& status);
    /// Takes the statuses held now in time order, oldest first, as History replays them; their
    /// count is the frozen count.
    void Freeze();
    [[nodiscard]] std::span<const TeethTestStatus> Frozen() const { return m_frozen; }
    [[nodiscard]] int FrozenCount() const { return static_cast<int>(m_frozen.size()); }
    [[nodiscard]] int Index() const { return m_index; }
    [[nodiscard]] bool Wrapped() const { return m_wrapped; }

private:
    std::array<TeethTestStatus, kLength> m_statuses{};
    int m_index = 0;
    bool m_wrapped = false;
    std::vector<TeethTestStatus> m_frozen;
};

/// A run of equal samples of the replay: the levels of one status (bit i for the i-th tested
/// sensor), repeated count times.
struct TeethReplayRun {
    uint32_t levels = 0;
    uint32_t count = 0;
    bool operator==(const TeethReplayRun&) const = default;
};

namespace TeethReplay {
inline constexpr uint32_t kCountsPerSample = 100;
inline constexpr float kSecondsPerSample = 0.05f;
/// A gap after a status that restarted the counter.
inline constexpr uint32_t kGapAfterRestart = 500000;

/// The runs that replay the statuses (oldest first): between two consecutive statuses, the
/// levels of the earlier one for every 100 counter units between them (an unsigned 32-bit
/// difference, so a wrapping counter goes on; what is left under 100 counts in the next gap);
/// after a counter restart the gap is 500000 units, and two restarts in a row begin a new time
/// base without samples. Runs of equal levels are joined. Only the newest maxSamples samples are
/// kept: the history holds no more, and a long gap asks for millions.
[[nodiscard]] std::vector<TeethReplayRun> Runs(std::span<const TeethTestStatus> statuses,
                                               uint32_t maxSamples);
}  // namespace TeethReplay
