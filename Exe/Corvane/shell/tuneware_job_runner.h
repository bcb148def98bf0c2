#pragma once
/// The document's TuneWare job: a folder conversion paced by the document tick, one package per
/// period on one generic machine that has no TuneWare open, without a thread of its own. Only one
/// job runs at a time. The document owns it; UI thread only.

#include <cstdint>

class MachineTable;

class TunewareJobRunner {
public:
    static constexpr uint32_t kStartPeriod = 50;
    static constexpr uint32_t kLocalPeriod = 100;  ///< no bus machine was created
    static constexpr uint32_t kBusPeriod = 200;

    /// The job message (slot, TwrJob command) posted by a machine.
    void OnPeriodicA(MachineTable& machines, int slot, int command, uint32_t now);
    /// The document tick: one step when the period is over (the phase is kept).
    void OnTick(MachineTable& machines, uint32_t now);
    [[nodiscard]] bool IsRunning() const { return m_slot >= 0; }
    [[nodiscard]] uint32_t Period() const { return m_period; }

private:
    int m_slot = -1;
    uint32_t m_next = 0;
    uint32_t m_period = kStartPeriod;
    bool m_stepping = false;
};
