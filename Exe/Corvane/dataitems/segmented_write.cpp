// CCorvDatDat: how a segmented write ends, the same for byte arrays, lists and word images.
// Each kind sends its own segments; the machine's answer to them is read here.
#include "dataitems/data_item.h"
#include "dataitems/segmented_transfer.h"

using namespace ItemState;

namespace {
constexpr uint16_t kChecksumLength = 2;
constexpr int kFromItem = -1;
}  // namespace

void CCorvDatDat::AbandonSegmentedWrite(uint16_t status) {
    // Every end of a write clears the opening phase too, so that the write can open again.
    m_state &= ~TransferPhases;
    ReleaseMirrorWord();
    RepeatWriteIfPending();
    OnReply(status, kFromItem);
}

bool CCorvDatDat::TakeSegmentedWriteReply(SegmentedTransfer& transfer, const MachineRequestFrame& frame) {
    if (transfer.IsResumePoint(frame)) {
        // The machine names where it wants the sending to go on.
        if (!transfer.Resume(frame)) {
            AbandonSegmentedWrite(ItemStatus::Incomplete);
            return false;
        }
        m_state &= ~PhaseConfirm;
        SetRequestTime(m_host.Clock());
        return false;
    }
    if (frame.length != kChecksumLength) {
        AbandonSegmentedWrite(ItemStatus::BadLength);
        return false;
    }
    if ((m_state & PhaseConfirm) == 0) {
        AbandonSegmentedWrite(ItemStatus::Incomplete);
        return false;
    }
    if (!transfer.ChecksumMatches(frame)) {
        AbandonSegmentedWrite(ItemStatus::BadControl);
        return false;
    }
    m_state &= ~TransferPhases;
    ReleaseMirrorWord();
    EndConfirmedWrite();
    return false;
}
