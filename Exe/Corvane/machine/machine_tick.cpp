// The machine tick: the watchdog, the start-up read stages, the identifier change and the walk over
// the data items; and the mirror words the items borrow for their exchanges.
#include "machine/machine.h"

#include "Platform/StringTable.h"
#include "dataitems/item_state.h"
#include "dataitems/numeric_item.h"
#include "dataitems/variable_item.h"
#include "machine/machine_codes.h"
#include "machine/machine_texts.h"
#include "machine/state_bits.h"
#include "machine/system_objects.h"

namespace {
constexpr uint32_t kFrameCountPeriodMs = 1000;
// What keeps an item busy: a request to send, an answer awaited, a transfer under way.
constexpr uint32_t kBusyBits =
    ItemState::SendReadBits | ItemState::SendWrite | ItemState::Awaited | ItemState::TransferPhases;
constexpr int kSegmentsPerTurn = 64;
// Kinds whose segments follow one another within one turn: buffers, configurations, maps.
constexpr int kSegmentedKinds[] = {ItemKind::Buffer, ItemKind::Configuration, ItemKind::Map};

bool IsSegmentedKind(int kind) {
    for (int segmented : kSegmentedKinds) {
        if (segmented == kind) return true;
    }
    return false;
}

bool IsSystemOrigin(const CCorvDatDat& item) {
    return item.DataId() <= 0xFFFF;
}
}  // namespace

int CCorvMac::OnTick(uint32_t now) {
    if (!m_ready) return 1;
    m_clock = now;
    if (m_watchdog.Tick(now)) LoseConnection();
    // The timer event is posted only while a running object listens to it: most TuneWares bind
    // nothing to it, and a message at every tick for every machine would wake the queue for no one.
    if (AnyRunningObjectFills(SupList::Timer)) m_host.PostMachineState(m_slot, StateArgument::EveryTick);
    if (Has(MachineStateFlags::PageObjectsOnline)) {
        StepAccessChecks();
        StartupStage1();
        StartupStage2();
    }
    if (Has(MachineStateFlags::DataOnline)) {
        StartupStage3();
        RefreshFrameCounters();
        if (MachineBoard* board = Board()) board->OnTick(now);
    }
    StepIdentifierChange();
    return Walk();
}

void CCorvMac::TakeItemsOffline() {
    if (Has(MachineStateFlags::HeldByLibrary)) return;
    m_items.ForEach([](CCorvDatDat& item) { item.LeaveWalk(); });
}

void CCorvMac::LoseConnection() {
    if (m_parts.windows.reset) m_parts.windows.reset->RequestMachineReset(kNoStateCode);
    if (m_stateCode == kNoStateCode || m_stateCode == MachineCode::Programming) return;
    m_stateCode = kNoStateCode;
    m_choiceAwaitsHardware = false;
    ReleaseMirrorWords();
    SetStatusText(NoConnectionText());
    m_host.PostMachineState(m_slot, StateArgument::ConnectionLost);
    TakeItemsOffline();
}

void CCorvMac::StartupStage1() {
    if (m_stateCode == kNoStateCode ||
        (m_state & (MachineStateFlags::StartupStage1Done | MachineStateFlags::PageObjectsOnline)) !=
            MachineStateFlags::PageObjectsOnline) {
        return;
    }
    m_items.ForEach([&](CCorvDatDat& item) {
        if (!IsSystemOrigin(item) || item.ObjectNumber() >= MachineObject::StartupStage1End) return;
        item.ResetCommState();
        Touch(item);
        auto row = m_systemObjectsA.find(item.DataId());
        if (row != m_systemObjectsA.end() && row->second != 0 && !IsGeneric() && item.IsExchanged()) {
            item.SetReadMode(1);
        }
    });
    SetState(MachineStateFlags::StartupStage1Done);
}

void CCorvMac::StartupStage2() {
    constexpr uint32_t kGate = MachineStateFlags::SystemObjectsAConfirmed |
                               MachineStateFlags::PageObjectsOnline | MachineStateFlags::StartupStage2Done;
    if (m_stateCode == kNoStateCode || (m_state & kGate) != (MachineStateFlags::SystemObjectsAConfirmed |
                                                             MachineStateFlags::PageObjectsOnline)) {
        return;
    }
    m_items.ForEach([&](CCorvDatDat& item) {
        if (!IsSystemOrigin(item) || item.ObjectNumber() < MachineObject::StartupStage1End ||
            item.ObjectNumber() >= MachineObject::StartupStage2End) {
            return;
        }
        item.ResetCommState();
        Touch(item);
        if (!IsGeneric() && item.IsExchanged()) item.SetReadMode(1);
    });
    SetState(MachineStateFlags::StartupStage2Done);
}

void CCorvMac::StartupStage3() {
    if (m_stateCode == kNoStateCode ||
        (m_state & MachineStateFlags::DataStageMask) != MachineStateFlags::DataOnline)
        return;
    m_items.ForEach([&](CCorvDatDat& item) {
        if (IsSystemOrigin(item) && item.ObjectNumber() < MachineObject::FirstData) return;
        item.ResetCommState();
        Touch(item);
    });
    SetState(MachineStateFlags::DataPolled);
    m_dataStageTime = m_clock;
}

void CCorvMac::RefreshFrameCounters() {
    if ((m_state & MachineStateFlags::DataStageMask) !=
        (MachineStateFlags::DataOnline | MachineStateFlags::DataPolled))
        return;
    if (m_clock - m_dataStageTime < kFrameCountPeriodMs) return;
    m_dataStageTime = m_clock;
    if (m_countedItemsFor != m_items.Size()) {
        // The variables the machine sends: user data, not exchanged both ways. Kinds and
        // attributes are fixed once loaded, so the list is made once per item set.
        m_countedItems.clear();
        for (size_t index = 0; index < m_items.Size(); ++index) {
            const CCorvDatDat& item = m_items.At(index);
            const ItemAttributes& attributes = item.Attributes();
            if (item.GetKind() != ItemKind::Variable || IsSystemOrigin(item) || !item.IsExchanged()) continue;
            if (attributes.eme != 0 && attributes.rce != 0) continue;
            m_countedItems.push_back(index);
        }
        m_countedItemsFor = m_items.Size();
    }
    FramesWindow* frames = m_parts.windows.frames.get();
    for (size_t index : m_countedItems) {
        auto& variable = static_cast<CCorvDatVar&>(m_items.At(index));
        if (!variable.IsLevel3Reached()) continue;
        const uint32_t count = variable.TakeFrameCount();
        if (frames != nullptr) frames->SetFrameCount(variable.Name(), count);
    }
}

void CCorvMac::StepIdentifierChange() {
    const auto outcome =
        m_identifierChange.Step(m_clock, m_number, static_cast<uint16_t>(m_heartbeatObject),
                                [&](const MachineRequestFrame& frame) { return m_host.SendFrame(frame); });
    if (outcome != IdentifierChange::Outcome::Failed) return;
    Box(m_name + QLatin1Char('\n') + LoadResString(MachineText::IdentifierNotChanged), Box::IconWarning);
}

void CCorvMac::Touch(const CCorvDatDat& item) {
    if (const std::optional<size_t> index = m_items.IndexOf(item.DataId())) m_walk.MarkBusy(*index);
}

void CCorvMac::WakeItem(uint32_t dataId) {
    if (const CCorvDatDat* item = m_items.Find(dataId)) Touch(*item);
}

int CCorvMac::Walk() {
    m_walk.Resize(m_items.Size());
    return m_walk.Run([&](size_t index) { return VisitItem(index); }) ? 1 : 0;
}

PollingWalk::Visit CCorvMac::VisitItem(size_t index) {
    CCorvDatDat& item = m_items.At(index);
    if (m_stateCode == kNoStateCode || (item.State() & ItemState::Online) == 0)
        return PollingWalk::Visit::Idle;
    item.CheckTimeout();
    if (!item.NextRequest()) return PollingWalk::Visit::Refused;
    // The segments of a write follow its head frame within the same turn, while this item is
    // the only one that holds a mirror word; a turn sends a bounded number of them.
    for (int segment = 0;
         segment < kSegmentsPerTurn && m_mirrorWords.Count() == 1 &&
         (item.State() & (ItemState::FrameInFlight | ItemState::PhaseConfirm)) == ItemState::FrameInFlight &&
         IsSegmentedKind(item.GetKind());
         ++segment) {
        if (!item.BuildRequest()) return PollingWalk::Visit::Refused;
    }
    if ((item.State() & kBusyBits) != 0) return PollingWalk::Visit::Busy;
    // A filtered variable steps its filter at every tick.
    if (item.GetKind() == ItemKind::Variable && item.Attributes().edi == 0 &&
        static_cast<const CCorvDatNum&>(item).FilterLength() > 0) {
        return PollingWalk::Visit::Busy;
    }
    return PollingWalk::Visit::Idle;
}

uint16_t CCorvMac::AllocMirrorWord(uint32_t dataId) {
    return m_mirrorWords.Lend(dataId, m_host.MirrorWords(), static_cast<uint16_t>(m_host.OwnStation()));
}

void CCorvMac::GiveBackMirrorWord(uint16_t word) {
    m_mirrorWords.GiveBack(word, m_host.MirrorWords(), !IsGeneric());
}

void CCorvMac::ReleaseMirrorWords() {
    m_items.ForEach([](CCorvDatDat& item) { item.ReleaseMirrorWord(); });
}
