// The document's TuneWare job.
#include "shell/tuneware_job_runner.h"

#include "machine/machine.h"
#include "shell/machine_table.h"
#include "tuneware/corv_twr.h"

namespace {
constexpr int kFirstBusSlot = 8;
}  // namespace

void TunewareJobRunner::OnPeriodicA(MachineTable& machines, int slot, int command, uint32_t now) {
    switch (command) {
        case TwrJob::Start: {
            if (IsRunning()) return;
            CCorvMac* asking = machines.GetMachine(slot);
            if (asking == nullptr || asking->Tuneware() == nullptr) return;
            const QString folder = asking->Tuneware()->jobFolder;
            // The generic machine of the highest slot with no TuneWare open runs the job.
            CCorvMac* runner = nullptr;
            for (int s = CCorvMac::kGenericCount - 1; s >= 0 && runner == nullptr; --s) {
                CCorvMac* machine = machines.GetMachine(s);
                if (machine != nullptr && !machine->HasAny(MachineStateFlags::DataSecurityMask))
                    runner = machine;
            }
            if (runner == nullptr) return;
            m_slot = runner->Slot();  // taken before the start: its pace message may come at once
            m_period = kStartPeriod;
            m_next = now;
            if (runner->ConvertTunewares(folder) == 0) m_slot = -1;
            return;
        }
        case TwrJob::Pace:
            if (IsRunning()) m_period = machines.NextBusSlot() == kFirstBusSlot ? kLocalPeriod : kBusPeriod;
            return;
        default: {
            if (!IsRunning()) return;
            CCorvMac* runner = machines.GetMachine(m_slot);
            m_slot = -1;
            if (runner != nullptr) runner->ResetTunewareState();
            return;
        }
    }
}

void TunewareJobRunner::OnTick(MachineTable& machines, uint32_t now) {
    if (!IsRunning() || m_stepping || now - m_next < m_period) return;
    m_next += m_period;
    CCorvMac* runner = machines.GetMachine(m_slot);
    if (runner == nullptr) {
        m_slot = -1;
        return;
    }
    // The step may show the summary; the ticks that arrive meanwhile do not step again.
    m_stepping = true;
    runner->ConversionStep();
    m_stepping = false;
}
