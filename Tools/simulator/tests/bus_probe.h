#pragma once
// A stand-in PC for simulator tests: it sends requests onto the bus and keeps what comes back.

#include <vector>

#include "Tools/simulator/bus.h"
#include "Tools/simulator/simulator.h"

namespace corvsim::testing {

constexpr uint16_t kPc = 13;

class BusProbe : public BusNode {
public:
    explicit BusProbe(Bus& bus) : m_bus(bus) { m_bus.Attach(*this); }
    ~BusProbe() override { m_bus.Detach(*this); }
    void OnFrame(const CanFrame& frame, Millis now) override { received.push_back({now, nullptr, frame}); }
    void Tick(Millis) override {}

    void Send(const CanFrame& frame) { m_bus.Send(*this, frame); }
    /// A request of the PC: identifier bit 18 set.
    void Request(uint16_t station, ObjectType type, uint16_t object, std::vector<uint8_t> bytes) {
        Send(CanFrame::Data(station, type, object, bytes, true));
    }
    void Read(uint16_t station, ObjectType type, uint16_t object, uint8_t code) {
        Send(CanFrame::Remote(station, type, object, code));
    }
    /// Frames received on one object of one station, heartbeats left out unless asked for.
    std::vector<CanFrame> On(uint16_t station, ObjectType type, uint16_t object) const {
        std::vector<CanFrame> out;
        for (const auto& r : received) {
            if (r.frame.Station() == station && r.frame.Type() == type && r.frame.Object() == object)
                out.push_back(r.frame);
        }
        return out;
    }
    std::vector<uint8_t> BytesOf(const CanFrame& f) const { return {f.data.begin(), f.data.begin() + f.length}; }
    void Clear() { received.clear(); }

    std::vector<LoggedFrame> received;

private:
    Bus& m_bus;
};

/// One machine (station 33, the demo application) and nothing else on the bus.
inline SimulatorConfig OneMachine() {
    SimulatorConfig config;
    MachineConfig machine;
    machine.station = 33;
    machine.serial = 1;
    config.machines = {machine};
    return config;
}

inline std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> b) { return b; }

}  // namespace corvsim::testing
