#pragma once
/// The machine's teeth-test status and the clock that turns its running counter into scope
/// samples. Plain values, no Qt; any thread.
///
/// The status is a list image of four 16-bit words: the byte length 8, the counter's low and
/// high halves, and the flags (sensors tested in bits 0-4, their levels in bits 8-12, a counter
/// restart in bit 14; any bit of 0xA0E0 marks a status that is not to be shown). One scope sample
/// stands for 2000 counter units.

#include <array>
#include <cstdint>
#include <span>

namespace TeethFlags {
inline constexpr uint16_t Sensors = 0x001F;
inline constexpr int LevelShift = 8;
inline constexpr uint16_t CounterRestart = 0x4000;
inline constexpr uint16_t NotShown = 0xA0E0;
inline constexpr int SensorCount = 5;
}  // namespace TeethFlags

struct TeethTestStatus {
    static constexpr uint16_t kByteLength = 8;
    std::array<uint16_t, 4> words{kByteLength, 0, 0, 0};

    /// The image as a status, or the empty status {8, 0, 0, 0} when it is not 8 bytes with its
    /// length word 8.
    [[nodiscard]] static TeethTestStatus FromImage(std::span<const uint16_t> image);

    [[nodiscard]] uint32_t Counter() const { return words[1] | (static_cast<uint32_t>(words[2]) << 16); }
    [[nodiscard]] uint16_t Flags() const { return words[3]; }
    [[nodiscard]] uint16_t Sensors() const { return words[3] & TeethFlags::Sensors; }
    [[nodiscard]] bool Restarts() const { return (words[3] & TeethFlags::CounterRestart) != 0; }
    /// Whether the status may be shown: well formed, with no bit of 0xA0E0 and at least one
    /// sensor tested.
    [[nodiscard]] bool Showable() const;
    /// The level of each tested sensor, in bit order: bit i of the result for the i-th tested
    /// sensor.
    [[nodiscard]] uint32_t TestedLevels() const;
    [[nodiscard]] int TestedCount() const;

    bool operator==(const TeethTestStatus&) const = default;
};

/// What one status adds to the scope: nothing but a new time base (a counter restart), or some
/// filler samples of the levels shown so far followed by one sample of its own levels.
struct TeethSampleStep {
    bool restart = false;
    uint32_t fillers = 0;
    bool operator==(const TeethSampleStep&) const = default;
};

class TeethSampleClock {
public:
    static constexpr uint32_t kCountsPerSample = 2000;
    /// After the first status, or a counter restart, this much history is filled in (250 samples).
    static constexpr uint32_t kFillAfterStart = 500000;
    /// Never more fillers for one status than the history holds.
    static constexpr uint32_t kMaxFillers = 30000;

    /// The first status of a scope: its counter is the time base.
    void Start(const TeethTestStatus& first);
    /// The next status. Counters are compared as unsigned 32-bit differences, so a counter that
    /// wraps goes on, and one that steps back is a long gap, cut to kMaxFillers.
    TeethSampleStep Advance(const TeethTestStatus& status);

private:
    uint32_t m_last = 0;
    int64_t m_nextAfterLast = 0;  ///< when the next sample is due, counted from m_last
    uint16_t m_previousFlags = 0;
};
