// Slots and stations of the document's machines.
#include "shell/machine_table.h"

namespace {
constexpr int kNone = -1;

bool InTable(int index) {
    return index >= 0 && index < MachineTable::kSlots;
}
}  // namespace

MachineTable::MachineTable() {
    m_stationToSlot.fill(kNone);
    m_slotToStation.fill(kNone);
}

MachineTable::~MachineTable() {
    Clear();
}

int MachineTable::GetSlotOfStation(int station) const {
    return InTable(station) ? m_stationToSlot[station] : kNone;
}

int MachineTable::GetStationOfSlot(int slot) const {
    return InTable(slot) ? m_slotToStation[slot] : kNone;
}

CCorvMac* MachineTable::GetMachine(int slot) const {
    return InTable(slot) ? m_machines[slot].get() : nullptr;
}

int MachineTable::AddMachine(int station, MachineHost& host) {
    if (!InTable(station) || m_stationToSlot[station] != kNone) return 0;
    if (station >= CCorvMac::kGenericCount && station < kFirstBusStation) return 0;
    if (m_nextBusSlot > kLastBusSlot) return 0;

    const bool generic = station < CCorvMac::kGenericCount;
    const int slot = generic ? m_genericCount : m_nextBusSlot;
    m_slotToStation[slot] = station;
    m_stationToSlot[station] = slot;
    m_machines[slot] = std::make_unique<CCorvMac>(station, slot, host);
    if (generic)
        ++m_genericCount;
    else
        ++m_nextBusSlot;
    return m_machines[slot]->Initialize();
}

int MachineTable::ChangeStation(int slot, int oldStation, int newStation) {
    if (!InTable(slot) || m_slotToStation[slot] != oldStation) return 0;
    if (newStation == oldStation) return 1;
    // Two machines on one station would make every frame of it reach the wrong one.
    if (!InTable(newStation) || m_stationToSlot[newStation] != kNone) return 0;
    m_slotToStation[slot] = newStation;
    m_stationToSlot[oldStation] = kNone;
    m_stationToSlot[newStation] = slot;
    return 1;
}

void MachineTable::Clear() {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!m_machines[slot]) continue;
        const int station = m_slotToStation[slot];
        m_machines[slot].reset();
        if (InTable(station)) m_stationToSlot[station] = kNone;
        m_slotToStation[slot] = kNone;
    }
}
