#pragma once
/// The document's table of machines: 1024 slots, and the two maps between slots and stations.
///   Slots 0 to 7: the generic machines of stations 0 to 7, filled in order.
///   Slots 8 to 1022: machines heard on the bus (station 20 and up), filled in order.
///   Slot 1023 is never filled. Stations 8 to 19 never get a machine (11 addresses all bus
///   machines, 12 to 19 are the PCs).
/// The table owns the machines. UI thread only.

#include "machine/machine.h"

#include <array>
#include <memory>

class MachineHost;

class MachineTable {
public:
    static constexpr int kSlots = 1024;
    static constexpr int kFirstBusSlot = 8;
    static constexpr int kLastBusSlot = 1022;
    static constexpr int kAllBusMachines = 11;
    static constexpr int kFirstPcStation = 12;
    static constexpr int kLastPcStation = 19;
    static constexpr int kFirstBusStation = 20;

    MachineTable();
    ~MachineTable();
    MachineTable(const MachineTable&) = delete;
    MachineTable& operator=(const MachineTable&) = delete;

    /// -1 when the station has no slot (or is above 1023).
    [[nodiscard]] int GetSlotOfStation(int station) const;
    [[nodiscard]] int GetStationOfSlot(int slot) const;
    /// Null when the slot is empty or above 1023.
    [[nodiscard]] CCorvMac* GetMachine(int slot) const;
    [[nodiscard]] CCorvMac* MachineOfStation(int station) const {
        return GetMachine(GetSlotOfStation(station));
    }

    /// Creates the machine of a station in the next slot of its kind and answers its Initialize
    /// result; 0 and nothing changed when refused (station mapped, 8 to 19, out of range, or no
    /// slot left). A machine whose Initialize fails keeps its slot.
    int AddMachine(int station, MachineHost& host);
    /// Moves the machine of slot from station oldStation to newStation. 0 and nothing changed when
    /// the slot does not hold oldStation or another slot holds newStation.
    int ChangeStation(int slot, int oldStation, int newStation);

    [[nodiscard]] int GenericCount() const { return m_genericCount; }
    [[nodiscard]] int NextBusSlot() const { return m_nextBusSlot; }

    /// Every machine of slots 0 to next bus slot - 1, in slot order.
    template <typename Fn>
    void ForEach(Fn&& fn) const {
        for (int slot = 0; slot < m_nextBusSlot; ++slot) {
            if (m_machines[slot]) fn(*m_machines[slot]);
        }
    }
    /// Every bus machine (slots 8 to next bus slot - 1).
    template <typename Fn>
    void ForEachBus(Fn&& fn) const {
        for (int slot = kFirstBusSlot; slot < m_nextBusSlot; ++slot) {
            if (m_machines[slot]) fn(*m_machines[slot]);
        }
    }

    /// Deletes every machine and clears its maps (the document closes).
    void Clear();

private:
    std::array<std::unique_ptr<CCorvMac>, kSlots> m_machines;
    std::array<int, kSlots> m_stationToSlot{};
    std::array<int, kSlots> m_slotToStation{};
    int m_genericCount = 0;
    int m_nextBusSlot = kFirstBusSlot;
};
