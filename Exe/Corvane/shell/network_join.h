#pragma once
/// Joining the bus network of PCs. A PC listens 2000 ms for the heartbeats of the others
/// (stations 12 to 19), then takes a free station: 12 on a serial port, the first free of 13 to
/// 19 on a USB port. With none free it listens again in new 2000 ms windows; the first window of
/// an attempt that finds none reports it. Once joined it sends its heartbeat every second:
/// object 0x7000, data 00 80.
///
/// The first window starts at the first tick that the document handles, so a box that stays
/// open during start-up cannot make the PC take a station without having listened.

#include "Interfaces/WcDriver.h"
#include "shell/port_type.h"

#include <array>
#include <cstdint>
#include <functional>

class NetworkJoin {
public:
    static constexpr int kNotJoined = -1;
    static constexpr uint32_t kListenMs = 2000;
    static constexpr uint32_t kHeartbeatPeriodMs = 1000;
    static constexpr uint16_t kFirstAnnouncement = 0x7000;
    static constexpr uint16_t kLastAnnouncement = 0x7FFF;
    static constexpr uint16_t kHeartbeatWord = 0x8000;

    enum class Result { Joined, Listening, NetworkFull };
    using ReadFrame = std::function<bool(MachineRequestFrame&)>;

    [[nodiscard]] int OwnStation() const { return m_ownStation; }
    [[nodiscard]] bool Joined() const { return m_ownStation != kNotJoined; }
    [[nodiscard]] bool Heard(int station) const;

    /// One tick while not joined: listens, or takes a station when the window is over.
    /// NetworkFull is answered once per attempt, when its first window found no station.
    Result Step(uint32_t now, PortType port, const ReadFrame& read);
    /// A new attempt from now (a port was chosen).
    void Restart(uint32_t now);

    /// True when the heartbeat is due at now.
    [[nodiscard]] bool HeartbeatDue(uint32_t now) const {
        return now - m_lastHeartbeat >= kHeartbeatPeriodMs;
    }
    void HeartbeatSent(uint32_t now) { m_lastHeartbeat = now; }
    [[nodiscard]] const MachineRequestFrame& Heartbeat() const { return m_heartbeat; }

    /// True for a heartbeat or announcement frame of a PC or a machine.
    static bool IsAnnouncement(const MachineRequestFrame& frame);

private:
    int ChooseStation(PortType port) const;
    void Take(int station);

    int m_ownStation = kNotJoined;
    bool m_started = false;
    uint32_t m_windowStart = 0;
    uint32_t m_windowEnd = 0;
    uint32_t m_lastHeartbeat = 0;
    std::array<bool, 8> m_heard{};
    MachineRequestFrame m_heartbeat{};
};
