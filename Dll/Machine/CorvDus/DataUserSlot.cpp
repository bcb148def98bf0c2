#include "DataUserSlot.h"

#include "DataUserTexts.h"
#include "Interfaces/ActionRequests.h"
#include "Windows.h"

namespace {
constexpr char kDataItem[] = "VSYS_DATUSER";
constexpr char kRestartItem[] = "VSYS_RSTMAC";
constexpr int32_t kLockWithTuneWare = 3;
constexpr int32_t kRead = 1;
constexpr int32_t kWrite = -1;
constexpr int32_t kDataRight = 4;
constexpr int32_t kOwnerRight = 2;
constexpr int32_t kLevelUnknown = -1;
constexpr int32_t kNotOwnerLevel = 7;
constexpr size_t kTrailingSum = 4;  ///< the machine appends the data's 32-bit byte sum
}  // namespace

void CActionSlot::Fail(int32_t result) {
    ShowHostError(result);
    EndAction();
}

void CActionSlot::Start(const char* name) {
    if (Has(kRunning)) return;  // a second start while the sequence runs is ignored
    BeginAction(kRunning, kRunning, name, [] {});
    m_domain.clear();
    if (!CheckConnected() || !CheckTuneWareOpen(false, DataUserText::TuneWareOpen)) return;
    if (!LockMachine(kLockWithTuneWare)) return;
    auto domain = ReadDomain();
    if (!domain) return;
    m_domain = std::move(*domain);
    DisposeWindow(m_progress);
    OpenProgressDialog(m_progress, DataUserText::Reading);
    Set(kWaitingLevel);
}

void CActionSlot::OnTick(const char*) {
    if (!Has(kRunning) || !Has(kWaitingLevel)) return;
    const auto level = ExchangeInt(REQ_ACCESS_LEVEL, "", HostValue::Int(kDataRight));
    if (!level.Ok()) return Fail(level.result);
    if (level.value == kLevelUnknown) return;
    Clear(kWaitingLevel);
    const auto reached = AskInt(REQ_DAT_LEVEL1_OK, kDataItem);
    if (!reached.Ok()) return Fail(reached.result);
    if (reached.value != 0) {
        if (StartTransfer(kRestartItem, kWrite)) Set(kRestartSent);
        return;
    }
    const auto owner = ExchangeInt(REQ_ACCESS_LEVEL, "", HostValue::Int(kOwnerRight));
    if (!owner.Ok()) return Fail(owner.result);
    if (owner.value >= kNotOwnerLevel)
        MachineMessage({DataUserText::RightsTooLow});
    else
        MachineMessage({DataUserText::TuneWareMismatch, CommonText::ActionAborted});
    EndAction();
}

void CActionSlot::OnSent(const char* name) {
    if (!Has(kRunning) || !Has(kRestartSent) || std::string_view(name) != kRestartItem) return;
    Clear(kRestartSent);
    Set(kRestarted);
}

void CActionSlot::OnConnect(const char*) {
    if (!Has(kRunning)) return;
    if (m_domain.empty()) {
        auto domain = ReadDomain();
        if (!domain) return;
        m_domain = std::move(*domain);
    } else if (!IsSameMachine(m_domain, DataUserText::MachineExchanged)) {
        return;
    }
    if (!Has(kRestarted)) return;
    Clear(kRestarted);
    StartTransfer(kDataItem, kRead);
}

void CActionSlot::OnProgress(const char* name) {
    const auto offset = GetTransferProgress(name);
    if (!offset.Ok()) {
        EndAction();
        return;
    }
    // offset * 10000 / 65536, kept in 16 bits
    const auto position = static_cast<uint16_t>((static_cast<uint32_t>(offset.value) * 625u) >> 12);
    if (m_progress) m_progress->SetProgressPos(std::min<int>(position, ProgressDialog::kFull));
}

void CActionSlot::OnReceived(const char* name) {
    if (!Has(kRunning) || std::string_view(name) != kDataItem) return;
    DisposeWindow(m_progress);
    const auto data = AskBlock(REQ_DAT_GET_VALUE, kDataItem);
    if (!data.Ok()) {
        ShowHostError(data.result);
    } else if (data.value.size() <= kTrailingSum) {
        ShowHostError(ACT_UNKNOWN_REQUEST);
    } else {
        HostValue block = HostValue::Bytes(data.value);
        block.SetSize(static_cast<int32_t>(data.value.size() - kTrailingSum));
        const int32_t result = Send(REQ_PUT_APPLICATION_DATA, "", std::move(block));
        if (result == ACT_NOT_ACCEPTABLE)
            MachineMessage({DataUserText::TuneWareMismatch, CommonText::ActionAborted});
        else if (result != ACT_DONE)
            ShowHostError(result);
    }
    EndAction();
}

void CActionSlot::OnError(const char* name) {
    if (Has(kRunning)) HandleTransferError(name);
}

void CActionSlot::OnAbort(const char* name) {
    if (!IsAction(name) || !Has(kRunning)) return;
    DisposeWindow(m_progress);
    UnlockMachine();
    SetFlags(0);
}
