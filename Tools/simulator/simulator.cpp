#include "Tools/simulator/simulator.h"

#include "Tools/simulator/demo_machines.h"
#include "Tools/simulator/stored_values.h"

namespace corvsim {

SimulatorConfig SimulatorConfig::Demo() {
    SimulatorConfig config;
    MachineConfig first;
    first.station = 33;
    first.serial = 1;
    first.engineSeed = 7;
    MachineConfig second;
    second.station = 34;
    second.serial = 2;
    second.engineSeed = 11;
    second.identity.domain = "DEMO:SIM4:0000000002";
    config.machines = {first, second};
    config.otherPcs = {14};
    return config;
}

Simulator::Simulator(SimulatorConfig config)
    : m_config(std::move(config)), m_adapter(m_bus, m_config.adapterVersion), m_host(m_bus, m_adapter) {
    for (const MachineConfig& machine : m_config.machines) AddMachine(machine, m_config.demoApplication);
    for (uint16_t station : m_config.otherPcs) AddPc(station);
    if (!m_config.statePath.empty()) {
        ApplyStoredValues(LoadStoredValues(m_config.statePath), Machines());
        m_dirty = false;
    }
}

Simulator::~Simulator() { SaveState(); }

Machine& Simulator::AddMachine(MachineConfig config, bool demoApplication) {
    auto machine = std::make_unique<Machine>(m_bus, std::move(config));
    if (demoApplication) AddDemoApplication(*machine);
    machine->SetStoredChangeHandler([this](const MachineObject&) { m_dirty = true; });
    m_machines.push_back(std::move(machine));
    return *m_machines.back();
}

OtherPc& Simulator::AddPc(uint16_t station) {
    m_pcs.push_back(std::make_unique<OtherPc>(m_bus, station));
    return *m_pcs.back();
}

FloodSource& Simulator::StartFlood(uint32_t perSecond, uint64_t count) {
    m_flood = std::make_unique<FloodSource>(m_bus, perSecond, count, m_now + 1);
    return *m_flood;
}

void Simulator::Advance(Millis ms) {
    m_bus.Deliver(m_now);  // what the PC sent since the last step
    for (Millis i = 0; i < ms; ++i) {
        ++m_now;
        for (auto& machine : m_machines) machine->Tick(m_now);
        for (auto& pc : m_pcs) pc->Tick(m_now);
        if (m_flood) m_flood->Tick(m_now);
        m_adapter.Tick(m_now);
        m_host.Tick(m_now);
        m_bus.Deliver(m_now);
    }
}

void Simulator::AdvanceTo(Millis time) {
    if (time > m_now) Advance(time - m_now);
}

Machine* Simulator::FindMachine(uint16_t station) const {
    for (const auto& machine : m_machines) {
        if (machine->Station() == station) return machine.get();
    }
    return nullptr;
}

OtherPc* Simulator::FindPc(uint16_t station) const {
    for (const auto& pc : m_pcs) {
        if (pc->Station() == station) return pc.get();
    }
    return nullptr;
}

std::vector<Machine*> Simulator::Machines() const {
    std::vector<Machine*> out;
    for (const auto& machine : m_machines) out.push_back(machine.get());
    return out;
}

bool Simulator::SaveState() {
    if (m_config.statePath.empty() || !m_dirty) return true;
    std::vector<const Machine*> machines;
    for (const auto& machine : m_machines) machines.push_back(machine.get());
    if (!SaveStoredValues(m_config.statePath, machines)) return false;
    m_dirty = false;
    return true;
}

}  // namespace corvsim
