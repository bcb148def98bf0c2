// The transmission-identifier change: one command, then the verdict after 2 s.
#include "machine/identifier_change.h"

#include "machine/machine_codes.h"

void IdentifierChange::Request(int requested) {
    m_requested = true;
    m_sent = false;
    m_station = requested;
}

bool IdentifierChange::Cancel() {
    const bool wasInProgress = m_requested;
    m_requested = false;
    m_sent = false;
    return wasInProgress;
}

IdentifierChange::Outcome IdentifierChange::Step(
    uint32_t clock, int machineNumber, uint16_t heartbeatObject,
    const std::function<bool(const MachineRequestFrame&)>& send) {
    if (!m_requested) return Outcome::Idle;
    if (!m_sent) {
        MachineRequestFrame frame{};
        frame.station = static_cast<uint16_t>(machineNumber);
        frame.object = heartbeatObject;
        frame.type = FrameType::Sys;
        frame.flags = WC_FLAG_ID_BIT18;
        frame.length = 4;
        const auto command = static_cast<uint16_t>(MachineCode::ChangeIdentifier);
        const auto station = static_cast<uint16_t>(m_station);
        frame.data[0] = static_cast<uint8_t>(command & 0xFF);
        frame.data[1] = static_cast<uint8_t>(command >> 8);
        frame.data[2] = static_cast<uint8_t>(station & 0xFF);
        frame.data[3] = static_cast<uint8_t>(station >> 8);
        if (send(frame)) {
            m_sent = true;
            m_sentTime = clock;
        }
        return Outcome::Waiting;
    }
    if (clock - m_sentTime < kAnswerMs) return Outcome::Waiting;
    m_requested = false;
    m_sent = false;
    return machineNumber == m_station ? Outcome::Succeeded : Outcome::Failed;
}
