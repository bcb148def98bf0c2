// The connection watchdog: quiet steps, the limit and its raising after a backlog.
#include "machine/connection_watchdog.h"

#include "machine/machine_codes.h"

bool ConnectionWatchdog::Tick(uint32_t clock) {
    if (clock - m_stepTime < kStepMs) return false;
    ++m_quietSteps;
    m_stepTime = clock;
    if (m_quietSteps < m_limit) return false;
    m_quietSteps = 0;
    return true;
}

void ConnectionWatchdog::OnHeartbeat(uint16_t code, bool connected, uint32_t clock) {
    if (MachineCode::IsSwitchingOff(code) || !connected) {
        m_limit = kNormalLimit;
        m_regularCount = 0;
    } else if (m_heartbeatTime == clock) {
        // Two heartbeats within one tick: a backlog is being delivered.
        m_limit = kRaisedLimit;
        m_regularCount = 0;
    } else if (m_limit != kRaisedLimit || m_quietSteps >= kNormalLimit) {
        m_regularCount = 0;
    } else if (++m_regularCount >= kRegularToLower) {
        m_limit = kNormalLimit;
    }
    m_heartbeatTime = clock;
    m_stepTime = clock;
    m_quietSteps = 0;
}
