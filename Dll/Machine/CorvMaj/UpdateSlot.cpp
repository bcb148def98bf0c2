#include "UpdateSlot.h"

#include "Interfaces/ActionRequests.h"
#include "UpdateTexts.h"
#include "Windows.h"

namespace {

constexpr int32_t kLockWithTuneWare = 3;
constexpr int32_t kWrite = -1;
constexpr int32_t kImageRight = 4;  ///< the right the image items use
constexpr int32_t kOwnerRight = 2;  ///< the right that tells whether the user owns the machine
constexpr int32_t kLevelUnknown = -1;
constexpr int32_t kOwnerLevel = 6;  ///< above it the user is not the owner

struct Part {
    uint32_t toWrite;
    uint32_t written;
    uint32_t request;
    const char* item;
    int stepText;
};

// In writing order.
constexpr Part kParts[] = {
    {CActionSlot::kSystemToWrite, CActionSlot::kSystemWritten, REQ_GET_SYSTEM_SOFTWARE, "VSYS_PRGBOOT",
     UpdateText::WritingSystem},
    {CActionSlot::kApplicationToWrite, CActionSlot::kApplicationWritten, REQ_GET_APPLICATION_SOFTWARE,
     "VSYS_PRGUSER", UpdateText::WritingApplication},
    {CActionSlot::kDataToWrite, CActionSlot::kDataWritten, REQ_GET_APPLICATION_DATA, "VSYS_DATUSER",
     UpdateText::WritingData},
};

struct Identity {
    const char* item;
    uint32_t request;
    uint32_t decides;
};

constexpr Identity kIdentities[] = {
    {"VSYS_IDVSYST", REQ_SYSTEM_ID, CActionSlot::kSystemToWrite},
    {"VSYS_IDFPUSR", REQ_FIRMWARE_ID, CActionSlot::kApplicationToWrite},
    {"VSYS_IDGPUSR", REQ_GROUP_ID, CActionSlot::kApplicationToWrite},
    {"VSYS_IDSPUSR", REQ_SOFTWARE_ID, CActionSlot::kApplicationToWrite},
};

constexpr size_t kIdentityBytes = 4;

}  // namespace

void CActionSlot::Fail(int32_t result) {
    ShowHostError(result);
    EndAction();
}

bool CActionSlot::Begin(uint32_t bit, const char* name) {
    if (!BeginAction(bit, kRunning, name, [this] { CloseProgress(); })) return false;
    m_part = -1;
    auto domain = ReadDomain();
    if (!domain) return false;
    m_domain = std::move(*domain);
    return CheckConnected() && CheckTuneWareOpen(false, UpdateText::TuneWareOpen) &&
           LockMachine(kLockWithTuneWare);
}

void CActionSlot::StartFull(const char* name) {
    if (!Begin(kFull, name)) return;
    Set(kSystemToWrite | kApplicationToWrite | kDataToWrite | kWaitingLevel);
}

void CActionSlot::StartSelective(const char* name) {
    if (!Begin(kSelective, name)) return;
    if (ChooseSelectiveParts()) Set(kWaitingLevel);
}

bool CActionSlot::ChooseSelectiveParts() {
    for (const Identity& identity : kIdentities) {
        const auto machine = AskBlock(REQ_DAT_GET_VALUE, identity.item);
        if (!machine.Ok()) {
            Fail(machine.result);
            return false;
        }
        int32_t machineId = -1;  // a reply of any other size than one word counts as -1
        if (machine.value.size() == kIdentityBytes)
            machineId =
                static_cast<int32_t>(machine.value[0] | machine.value[1] << 8 | machine.value[2] << 16 |
                                     static_cast<uint32_t>(machine.value[3]) << 24);
        const auto tuneware = AskInt(identity.request);
        if (!tuneware.Ok()) {
            Fail(tuneware.result);
            return false;
        }
        if (machineId != tuneware.value) Set(identity.decides);
    }
    Set(kDataToWrite);
    return true;
}

void CActionSlot::OnTick(const char*) {
    if (!Has(kRunning) || !Has(kWaitingLevel)) return;
    const auto level = ExchangeInt(REQ_ACCESS_LEVEL, "", HostValue::Int(kImageRight));
    if (!level.Ok()) return Fail(level.result);
    if (level.value == kLevelUnknown) return;
    Clear(kWaitingLevel);  // before any box, since ticks go on inside it
    bool allReached = true;
    for (const Part& part : kParts) {
        const auto reached = AskInt(REQ_DAT_LEVEL2_OK, part.item);
        if (!reached.Ok()) return Fail(reached.result);
        allReached = allReached && reached.value != 0;
    }
    if (allReached) return WriteNextPart();
    const auto owner = ExchangeInt(REQ_ACCESS_LEVEL, "", HostValue::Int(kOwnerRight));
    if (!owner.Ok()) return Fail(owner.result);
    if (owner.value > kOwnerLevel)
        MachineMessage({UpdateText::RightsTooLow});
    else
        MachineMessage({UpdateText::TuneWareMismatch, CommonText::ActionAborted});
    EndAction();
}

void CActionSlot::WriteNextPart() {
    for (int index = 0; index < static_cast<int>(std::size(kParts)); ++index) {
        const Part& part = kParts[index];
        if (!Has(part.toWrite)) continue;
        Clear(part.toWrite);
        const auto image = AskBlock(part.request);
        if (!image.Ok()) return Fail(image.result);
        if (image.value.empty()) return Fail(ACT_UNKNOWN_REQUEST);
        m_partSize = static_cast<uint32_t>(image.value.size());
        const int32_t result = Send(REQ_DAT_SET_VALUE, part.item, HostValue::Bytes(image.value));
        if (result != ACT_DONE) return Fail(result);
        if (!StartTransfer(part.item, kWrite)) return;
        m_part = index;
        CloseProgress();
        OpenProgressDialog(m_progress, part.stepText);
        return;
    }
}

void CActionSlot::OnSent(const char* name) {
    if (!Has(kRunning)) return;
    for (const Part& part : kParts) {
        if (std::string_view(name) != part.item) continue;
        Set(part.written);
        m_part = -1;
    }
}

void CActionSlot::OnProgress(const char* name) {
    if (m_part < 0 || m_partSize == 0 || !m_progress) return;  // no part is being written
    const auto offset = GetTransferProgress(name);
    if (!offset.Ok()) {
        EndAction();
        return;
    }
    const uint64_t reached = static_cast<uint32_t>(offset.value);
    const auto position = static_cast<int>(
        std::min<uint64_t>(reached * ProgressDialog::kFull / m_partSize, ProgressDialog::kFull));
    m_progress->SetProgressPos(position);
}

void CActionSlot::OnConnect(const char* name) {
    if (!Has(kRunning)) return;
    if (!IsSameMachine(m_domain, UpdateText::MachineExchanged)) return;
    if (IsAction(name)) {
        for (const Part& part : kParts) {
            if (!Has(part.written)) continue;
            CloseProgress();
            Clear(part.written);
            if (part.written == kDataWritten)
                EndAction();  // the update is complete
            else
                WriteNextPart();
            return;
        }
    }
    MachineMessage({UpdateText::SwitchedOff, CommonText::ActionAborted});
    EndAction();
}

void CActionSlot::OnError(const char* name) {
    if (Has(kRunning)) HandleTransferError(name, true);
}

void CActionSlot::OnAbort(const char* name) {
    if (!IsAction(name) || !Has(kRunning)) return;
    CloseProgress();
    UnlockMachine();
    m_part = -1;
    SetFlags(0);
}

void CActionSlot::CloseProgress() {
    DisposeWindow(m_progress);
}
