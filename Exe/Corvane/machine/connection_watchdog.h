#pragma once
/// The connection watchdog of one machine: counts 100 ms steps without a heartbeat and says when
/// the connection counts as lost (20 steps, 2 s). A machine that sends two heartbeats within one
/// tick is catching up after a pause (a backlog of the bus or of this program's ticks), so the
/// limit is raised to 100 steps (10 s) until ten regular heartbeats have come again.
///
/// Clock differences are unsigned 32-bit, so a clock that wraps past 0 still steps. Plain value
/// object; the machine owns one.

#include <cstdint>

class ConnectionWatchdog {
public:
    static constexpr uint32_t kStepMs = 100;
    static constexpr uint32_t kNormalLimit = 20;
    static constexpr uint32_t kRaisedLimit = 100;
    /// Regular heartbeats after which a raised limit falls back.
    static constexpr uint32_t kRegularToLower = 10;

    /// One machine tick; true when the quiet steps reached the limit (the count starts again).
    bool Tick(uint32_t clock);
    /// A heartbeat: code is its state code; connected tells whether the machine had a state code.
    void OnHeartbeat(uint16_t code, bool connected, uint32_t clock);

    [[nodiscard]] uint32_t Limit() const { return m_limit; }

private:
    uint32_t m_stepTime = 0;
    uint32_t m_heartbeatTime = 0;
    uint32_t m_quietSteps = 0;
    uint32_t m_regularCount = 0;
    uint32_t m_limit = kNormalLimit;
};
