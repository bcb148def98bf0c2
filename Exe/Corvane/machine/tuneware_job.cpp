// CCorvMac: the folder conversion job, the reopen request of a base TuneWare, and the import of
// tunings from another TuneWare.
#include "Platform/StringTable.h"
#include "machine/job_texts.h"
#include "machine/machine.h"
#include "machine/machine_texts.h"
#include "machine/machine_views.h"
#include "tuneware/corv_twr.h"

namespace {
constexpr int kAskToClose = Box::YesNo | Box::IconQuestion;
constexpr int kReopenRepair = 1;
}  // namespace

int CCorvMac::ConvertTunewares(const QString& folder) {
    if (!m_tuneware) return 0;
    OperationScope scope(*this);
    if (HasOpenTuneware()) {
        if (Box(FormatResString(JobText::CloseBeforeConversion, m_name), kAskToClose) != Answer::Yes)
            return 0;
        if (CloseTunewareCommand() == 0) return 0;
    } else {
        CloseTuneware(0);
    }
    SetStatusText(LoadResString(JobText::ConversionRunning));
    m_host.MachineStatusChanged(*this);
    if (m_tuneware->ConvertFolderStart(folder) != 0) return 1;
    // A start that did not happen leaves nothing of the job behind: the status and the bound
    // register come back, so the machine's menus open again.
    ResetTunewareState();
    return 0;
}

void CCorvMac::ConversionStep() {
    if (m_tuneware) {
        OperationScope scope(*this);
        m_tuneware->ConvertFolderStep();
    } else {
        m_host.PostTunewareJob(m_slot, TwrJob::End);
    }
}

void CCorvMac::ResetTunewareState() {
    SetStatusText(GetStateCodeText(m_stateCode));
    m_host.MachineStatusChanged(*this);
    CloseAndRebind();
}

int CCorvMac::RequestTunewareReopen(const QString& path, int kind) {
    if (HasOpenTuneware()) {
        const int question = kind == kReopenRepair ? JobText::CloseBeforeRepair : JobText::CloseBeforeUpgrade;
        if (Box(FormatResString(question, m_name), kAskToClose) != Answer::Yes) return 0;
        if (CloseTunewareCommand(true) == 0) return 0;
    } else {
        CloseAndRebind();
    }
    m_reopenPath = path;
    m_openRequest = kind;
    return 1;
}

int CCorvMac::ImportTunings(int mode) {
    if (!HasOpenTuneware()) return 1;
    OperationScope scope(*this);
    if (!StoreFirst() || m_pendingClose) return 1;
    // What was imported stays marked as changed, so that closing and quitting offer to save it.
    m_tuneware->ImportData(mode);
    if (MachineViews* views = Views()) views->SetTunewareLabel(m_slot, m_tuneware->GetName());
    return 1;
}

int CCorvMac::ImportBySupport() {
    if (!m_tuneware || !HasOpenTuneware()) return 1;
    OperationScope scope(*this);
    if (!StoreFirst() || m_pendingClose) return 1;
    m_tuneware->ImportBySupport();
    if (m_pendingClose || !HasOpenTuneware()) return 1;
    // The imported values carry store marks: they count as unsaved tunings too.
    if (HasUnsavedTunings() || !m_storeMarks.empty()) {
        ShowWholeDashboard();
        int flags = TwrSave::All;
        if (CanSaveTuneware() != 0) {
            SelectDataToStore(1);
            if (m_tuneware->RebuildApplicationData(1) == 0)
                ShowTooBig(m_tuneware->DataLength(), m_tuneware->VariantMemory());
        } else {
            Box(MachineAndTuneware() + QLatin1Char('\n') +
                    LoadResString(MachineText::CannotSaveUnusable).arg(QString()),
                Box::IconWarning);
            flags = TwrSave::Display | TwrSave::Board;
        }
        if (m_pendingClose) return 1;
        // Declined, the imported values keep their marks and closing offers them again.
        ClearStoredChanges(m_tuneware->SaveWithPrompt(flags) != 0, flags);
    }
    if (MachineViews* views = Views()) views->SetTunewareLabel(m_slot, m_tuneware->GetName());
    return 1;
}

void CCorvMac::ShowWholeDashboard() {
    MachineBoard* board = Board();
    if (Views() == nullptr || board == nullptr) return;
    // The gauges stay: the save that follows writes the dashboard from this board, and the
    // user's gauges are kept in the file.
    for (int kind = MachineBoard::kGroupKinds - 1; kind >= 0; --kind) board->SetGroupShown(kind, true);
    board->SetDashboardShown(true);
    RebuildTreeItems();
}

int CCorvMac::CreateTunewareFromParts() {
    if (!m_tuneware || HasAny(MachineStateFlags::DataSecurityMask)) return 0;
    OperationScope scope(*this);
    if (m_tuneware->CreateFromParts() == 0) return 0;
    m_tuneware->SelectHardware(-1);
    return TakeOwnership();
}

namespace {
/// A generic machine takes a package without a hardware variant; a bus machine the variant of
/// the hardware it announced.
template <typename Operation>
int TakeEdited(CCorvMac& machine, CCorvTwr& tuneware, Operation operation) {
    if (machine.HasAny(MachineStateFlags::DataSecurityMask) || (tuneware.*operation)() == 0) return 0;
    tuneware.SelectHardware(-1);
    return 1;
}
}  // namespace

int CCorvMac::EditTunewareCharacteristics() {
    if (!m_tuneware || !IsGeneric()) return 0;
    OperationScope scope(*this);
    return TakeEdited(*this, *m_tuneware, &CCorvTwr::EditCharacteristics) != 0 ? TakeOwnership() : 0;
}

int CCorvMac::ExchangeTunewareSoftware() {
    if (!m_tuneware || !IsGeneric()) return 0;
    OperationScope scope(*this);
    return TakeEdited(*this, *m_tuneware, &CCorvTwr::ExchangeApplicationSoftware) != 0 ? TakeOwnership() : 0;
}
