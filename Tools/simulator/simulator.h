#pragma once
/// The simulated bus with its adapter, machines and other PCs: the stand-in on which the demo,
/// the scenarios and the tests run. Time is simulated: Advance(ms) steps every node millisecond
/// by millisecond, so a test drives it tick by tick and never sleeps. corvane-sim drives the same
/// object from the real clock and serves the adapter on a pseudo-terminal.
///
/// Ownership: the simulator owns every node. Single-threaded: one thread drives it at a time.
/// Stored values go to the state file (when one is given) on SaveState and when destroyed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tools/simulator/adapter.h"
#include "Tools/simulator/bus.h"
#include "Tools/simulator/host_port.h"
#include "Tools/simulator/machine.h"
#include "Tools/simulator/other_nodes.h"

namespace corvsim {

struct SimulatorConfig {
    std::vector<MachineConfig> machines;
    bool demoApplication = true;  // give every machine the demo engine application
    std::vector<uint16_t> otherPcs;
    std::string statePath;        // empty: nothing is kept on disk
    uint16_t adapterVersion = 0x1013;

    /// Two engines (stations 33 and 34) and another PC on station 14.
    static SimulatorConfig Demo();
};

class Simulator {
public:
    explicit Simulator(SimulatorConfig config);
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    /// Runs the bus for ms simulated milliseconds.
    void Advance(Millis ms);
    /// Runs until the given simulated time (nothing when it has passed).
    void AdvanceTo(Millis time);
    [[nodiscard]] Millis Now() const { return m_now; }

    [[nodiscard]] Bus& GetBus() { return m_bus; }
    [[nodiscard]] Adapter& GetAdapter() { return m_adapter; }
    /// The frame-level attachment of the PC (the in-process driver).
    [[nodiscard]] HostPort& Host() { return m_host; }

    Machine& AddMachine(MachineConfig config, bool demoApplication);
    OtherPc& AddPc(uint16_t station);
    FloodSource& StartFlood(uint32_t perSecond, uint64_t count);

    [[nodiscard]] Machine* FindMachine(uint16_t station) const;
    [[nodiscard]] OtherPc* FindPc(uint16_t station) const;
    [[nodiscard]] std::vector<Machine*> Machines() const;
    [[nodiscard]] FloodSource* Flood() const { return m_flood.get(); }

    /// Writes the state file now (true when there is none to write).
    bool SaveState();
    /// A stored object changed since the last save.
    [[nodiscard]] bool StateDirty() const { return m_dirty; }

private:
    SimulatorConfig m_config;
    Bus m_bus;
    Adapter m_adapter;
    HostPort m_host;
    std::vector<std::unique_ptr<Machine>> m_machines;
    std::vector<std::unique_ptr<OtherPc>> m_pcs;
    std::unique_ptr<FloodSource> m_flood;
    Millis m_now = 0;
    bool m_dirty = false;
};

}  // namespace corvsim
