#pragma once
/// The PC under test attached to the bus at frame level, without the adapter's ASCII protocol:
/// what the in-process driver module uses, so program tests run the bus tick by tick.
/// It honours the adapter's faults in the driver's own terms: a status byte refuses writes (-8,
/// -9), a hung-up adapter fails at once (-1), a mute one 900 ms after it fell silent.

#include <cstdint>
#include <deque>

#include "Interfaces/WcDriver.h"
#include "Tools/simulator/adapter.h"
#include "Tools/simulator/bus.h"

namespace corvsim {

class HostPort : public BusNode {
public:
    HostPort(Bus& bus, Adapter& adapter);
    ~HostPort() override;
    void OnFrame(const CanFrame& frame, Millis now) override;
    void Tick(Millis now) override;

    /// WC_ results: 0, -1 (link failed), -4 (no adapter), -6 (adapter refuses or says nothing).
    int Open();
    void Close();
    int Write(const MachineRequestFrame& frame);
    int Read(MachineRequestFrame& frame);
    [[nodiscard]] bool IsOpen() const { return m_open; }

    static CanFrame ToCan(const MachineRequestFrame& frame);
    static MachineRequestFrame ToRequestFrame(const CanFrame& frame);

private:
    [[nodiscard]] int Latch() const;

    Bus& m_bus;
    Adapter& m_adapter;
    bool m_open = false;
    std::deque<CanFrame> m_received;
    Millis m_now = 0;
    Millis m_muteSince = 0;
    bool m_wasMute = false;
};

}  // namespace corvsim
