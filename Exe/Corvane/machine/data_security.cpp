// CCorvMac: the data-security check that runs when the security warnings are switched on or off.
#include "machine/machine.h"
#include "machine/machine_tuning_store.h"
#include "machine/machine_windows.h"
#include "machine/state_bits.h"
#include "machine/tuning_store.h"
#include "tuneware/corv_twr.h"

namespace {
constexpr int kUpgradeRequest = 2;
}  // namespace

void CCorvMac::CheckDataSecurity() {
    const bool showSecure = m_host.GetMachineSettings().showSecure;
    if (SecurityReportWindow* report = m_parts.windows.securityReport.get())
        report->SetWarningsSwitch(!showSecure);
    const bool tunewareChecked = m_tuneware && HasAny(MachineStateFlags::DataSecurityMask) && showSecure &&
                                 m_releaseMark && m_openRequest == 0;
    if (!tunewareChecked) {
        // The machine report only follows a machine that was found weak (released by a library).
        if (showSecure && m_securityReportPending && m_parts.windows.securityReport &&
            Has(MachineStateFlags::SecurityReportGate))
            m_parts.windows.securityReport->Show();
        return;
    }
    if (MachineTuningStore::SecurityWordPasses(m_tuneware->SecurityWord(), GetAccessLevel(Right::Data),
                                               IsGeneric()))
        return;
    TuningStore* store = m_parts.tuningStore.get();
    if (store == nullptr) return;
    OperationScope scope(*this);
    const QString path = m_tuneware->GetPathName();
    int warnings = 1;
    const bool upgrade =
        store->ReportTunewareSecurity(m_name + QStringLiteral(" - ") + m_tuneware->GetName(), warnings);
    if (warnings == 0 && m_host.GetMachineSettings().showSecure) m_host.SetShowSecure(false);
    // The report was modal: the TuneWare may have gone meanwhile.
    if (!upgrade || IsClosePending() || !HasOpenTuneware()) return;
    if (CloseTunewareCommand(true) == 0) return;
    m_reopenPath = path;
    m_defaultTunewarePending = false;
    m_host.RequestBaseTuneware(m_slot, kUpgradeRequest);
}
