#pragma once
/// The change of a machine's transmission identifier (its station): the command {0xFB80, new
/// station} goes to the machine's heartbeat object once, and 2 s later the machine must answer
/// under the new station. The document moves the machine to its new station when the machine
/// announces it; here we only send the command and judge the outcome. Plain value object.

#include "Interfaces/WcDriver.h"

#include <cstdint>
#include <functional>

class IdentifierChange {
public:
    static constexpr uint32_t kAnswerMs = 2000;

    enum class Outcome { Idle, Waiting, Succeeded, Failed };

    /// Asks for a change to station requested; replaces a change under way.
    void Request(int requested);
    /// Forgets a change under way; true when there was one.
    bool Cancel();
    [[nodiscard]] bool InProgress() const { return m_requested; }
    [[nodiscard]] bool Sent() const { return m_sent; }
    [[nodiscard]] int RequestedStation() const { return m_station; }

    /// One machine tick. Sends the command through send (a refused send is tried again at the
    /// next tick); once 2 s have passed since it went out, ends the change: Succeeded when the
    /// machine now has the requested number, else Failed.
    Outcome Step(uint32_t clock, int machineNumber, uint16_t heartbeatObject,
                 const std::function<bool(const MachineRequestFrame&)>& send);

private:
    bool m_requested = false;
    bool m_sent = false;
    int m_station = 0;
    uint32_t m_sentTime = 0;
};
