// The listening windows and the choice of this PC's station.
#include "shell/network_join.h"

namespace {
constexpr int kSerialStation = 12;
constexpr int kFirstUsbStation = 13;
constexpr int kLastPcStation = 19;
constexpr uint16_t kDataFrameType = 0;
constexpr uint16_t kHeartbeatLength = 2;

bool IsPcStation(int station) {
    return station >= kSerialStation && station <= kLastPcStation;
}
}  // namespace

bool NetworkJoin::IsAnnouncement(const MachineRequestFrame& frame) {
    return frame.type == kDataFrameType && frame.object >= kFirstAnnouncement &&
           frame.object <= kLastAnnouncement;
}

bool NetworkJoin::Heard(int station) const {
    return IsPcStation(station) && m_heard[station - kSerialStation];
}

void NetworkJoin::Restart(uint32_t now) {
    m_ownStation = kNotJoined;
    m_started = true;
    m_windowStart = now;
    m_windowEnd = now;
    m_heard.fill(false);
}

NetworkJoin::Result NetworkJoin::Step(uint32_t now, PortType port, const ReadFrame& read) {
    if (Joined()) return Result::Joined;
    if (!m_started) Restart(now);

    if (now - m_windowStart < kListenMs) {
        MachineRequestFrame frame{};
        while (read(frame)) {
            if (IsAnnouncement(frame) && IsPcStation(frame.station))
                m_heard[frame.station - kSerialStation] = true;
        }
        return Result::Listening;
    }

    const int station = ChooseStation(port);
    if (station != kNotJoined) {
        Take(station);
        return Result::Joined;
    }
    const bool firstWindow = m_windowStart == m_windowEnd;
    m_heard.fill(false);
    m_windowStart += kListenMs;
    m_lastHeartbeat = m_windowStart;
    return firstWindow ? Result::NetworkFull : Result::Listening;
}

int NetworkJoin::ChooseStation(PortType port) const {
    if (IsUsbPort(port)) {
        for (int station = kFirstUsbStation; station <= kLastPcStation; ++station) {
            if (!Heard(station)) return station;
        }
        return kNotJoined;
    }
    return Heard(kSerialStation) ? kNotJoined : kSerialStation;
}

void NetworkJoin::Take(int station) {
    m_ownStation = station;
    m_heartbeat = MachineRequestFrame{};
    m_heartbeat.station = static_cast<uint16_t>(station);
    m_heartbeat.object = kFirstAnnouncement;
    m_heartbeat.type = kDataFrameType;
    m_heartbeat.flags = 0;
    m_heartbeat.length = kHeartbeatLength;
    m_heartbeat.data[0] = static_cast<uint8_t>(kHeartbeatWord & 0xFF);
    m_heartbeat.data[1] = static_cast<uint8_t>(kHeartbeatWord >> 8);
}
