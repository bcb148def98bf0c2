// Received frames: the heartbeat and the connection state, faults, the re-read list, mirror
// answers, the system objects that connect the machine, and the delivery to the data items.
#include "machine/machine.h"

#include "dataitems/frame_bytes.h"
#include "dataitems/item_state.h"
#include "machine/machine_codes.h"
#include "machine/state_bits.h"
#include "machine/system_objects.h"
#include "tuneware/corv_twr.h"

namespace {
constexpr uint16_t kIgnoredFlags = WC_FLAG_REMOTE | WC_FLAG_ID_BIT18;
constexpr uint16_t kHeartbeatLength = 2;
constexpr uint16_t kFaultLength = 5;
constexpr uint16_t kGroupFaultLength = 7;
constexpr uint16_t kMirrorAnswerLength = 4;
constexpr uint16_t kGroupMirrorAnswerLength = 6;
constexpr uint16_t kGroupHeaderLength = 4;
constexpr uint16_t kReReadMinimum = 4;
constexpr uint16_t kReReadEntryLength = 4;
constexpr uint16_t kGroupReReadLength = 6;
constexpr uint32_t kReReadStationShift = 22;
constexpr uint32_t kReReadIdMask = 0x7FFFF;
constexpr uint8_t kTypeBits = 0x07;
constexpr uint8_t kDirectionShift = 6;
constexpr uint32_t kOriginShift = FrameType::OriginShift;

uint16_t Word(const MachineRequestFrame& frame, size_t index) {
    ByteReader reader = FrameBytes::Reader(frame);
    reader.Skip(index * 2);
    return reader.U16();
}

uint32_t Long(const MachineRequestFrame& frame, size_t offset) {
    ByteReader reader = FrameBytes::Reader(frame);
    reader.Skip(offset);
    return reader.U32();
}

bool InPages(uint32_t dataId) {
    return dataId < MachineObject::FirstData;
}

// The item took the frame: its value changed, or the frame completed an exchange it awaited.
// An unchanged answer must count too, or a machine that reconnects with the same identity would
// never confirm its system objects again.
bool TakeReplyOf(CCorvDatDat& item, const MachineRequestFrame& frame) {
    const uint32_t before = item.State();
    const bool changed = item.ProcessReply(frame);
    const uint32_t after = item.State();
    const bool completed = (before & ItemState::Awaited) != 0 && (after & ItemState::Awaited) == 0 &&
                           (after & ItemState::Valid) != 0;
    return changed || completed;
}
}  // namespace

void CCorvMac::OnFrame(const MachineRequestFrame& received, uint32_t now) {
    if (!m_ready) return;
    m_clock = now;
    ++m_framesReceived;
    if ((received.flags & kIgnoredFlags) != 0) return;
    MachineRequestFrame frame = received;
    frame.length = std::min<uint16_t>(frame.length, FrameBytes::kMaxLength);
    const bool connected = m_stateCode != kNoStateCode;
    switch (frame.type) {
        case FrameType::Usr:
        case FrameType::Fnc:
            if (!connected || !Has(MachineStateFlags::DataOnline)) return;
            Deliver(frame, (uint32_t{frame.type} << kOriginShift) | frame.object);
            return;
        case FrameType::Grp: {
            if (!connected || !Has(MachineStateFlags::DataOnline) || !m_tuneware) return;
            if (frame.object != static_cast<uint16_t>(m_tuneware->Group())) return;
            if (frame.length < kGroupHeaderLength || frame.length % 2 != 0) return;
            // {object, words...} addressed to the group becomes the object's own frame.
            MachineRequestFrame inner = frame;
            inner.object = Word(frame, 0);
            std::fill(std::begin(inner.data), std::end(inner.data), 0);
            std::copy(frame.data + 2, frame.data + frame.length, inner.data);
            inner.length = static_cast<uint16_t>(frame.length - 2);
            Deliver(inner, (uint32_t{FrameType::Grp} << kOriginShift) | inner.object);
            return;
        }
        case FrameType::Sys:
            break;
        default:
            return;
    }

    if (frame.object >= MachineObject::FirstHeartbeat && frame.object <= MachineObject::LastHeartbeat) {
        OnHeartbeat(frame);
        return;
    }
    if (!connected) return;
    switch (frame.object) {
        case MachineObject::Fault:
            OnFaultFrame(frame);
            return;
        case MachineObject::ReReadList:
            OnReReadList(frame);
            return;
        case MachineObject::MirrorAnswerSys:
        case MachineObject::MirrorAnswerUsr:
        case MachineObject::MirrorAnswerGrp:
            OnMirrorAnswer(frame);
            return;
        default:
            break;
    }
    uint32_t dataId = frame.object;
    if (frame.object >= MachineObject::FirstMirrorWord) {
        const std::optional<uint32_t> holder = m_mirrorWords.Holder(frame.object);
        CCorvDatDat* item = holder ? m_items.Find(*holder) : nullptr;
        if (item == nullptr || !item->HasMirrorFlag()) return;
        frame.object = static_cast<uint16_t>(*holder & 0xFFFF);
        frame.type = static_cast<uint16_t>(*holder >> kOriginShift);
        if (frame.type != FrameType::Sys || frame.object >= MachineObject::FirstData) {
            // The item that lent the word takes what comes under it.
            if (Has(MachineStateFlags::DataOnline)) TakeReply(*item, frame);
            return;
        }
        dataId = frame.object;
    }
    if (!InPages(dataId)) {
        if (Has(MachineStateFlags::DataOnline)) Deliver(frame, dataId);
        return;
    }
    if (!Has(MachineStateFlags::PageObjectsOnline)) return;
    if (dataId < MachineObject::FirstUserPage) {
        OnSystemPageFrame(frame);
    } else {
        OnUserPageFrame(frame);
    }
}

void CCorvMac::Deliver(const MachineRequestFrame& frame, uint32_t dataId) {
    // Every frame of a value comes here: one look-up finds the item and its place in the walk.
    const std::optional<size_t> index = m_items.IndexOf(dataId);
    if (!index) return;
    CCorvDatDat& item = m_items.At(*index);
    if (item.HasMirrorFlag()) return;
    m_walk.MarkBusy(*index);
    item.ProcessReply(frame);
}

bool CCorvMac::TakeReply(CCorvDatDat& item, const MachineRequestFrame& frame) {
    Touch(item);
    return TakeReplyOf(item, frame);
}

// ---------------------------------------------------------------- the heartbeat

void CCorvMac::OnHeartbeat(const MachineRequestFrame& frame) {
    // A heartbeat holds at least its state word; a shorter frame brings nothing.
    if (frame.length < kHeartbeatLength) return;
    const uint16_t code = Word(frame, 0);
    m_watchdog.OnHeartbeat(code, m_stateCode != kNoStateCode, m_clock);
    if (m_heartbeatObject == -1 || Has(MachineStateFlags::HeldByLibrary)) m_heartbeatObject = frame.object;
    if (frame.object != m_heartbeatObject) {
        // Another heartbeat object is another machine on this station.
        if (HasAny(MachineStateFlags::DataSecurityMask)) {
            m_heartbeatObject = frame.object;
            CCorvDatDat* domain = m_items.Find(SystemObject::DomainId);
            if (domain != nullptr && !IsGeneric() && domain->IsExchanged()) {
                domain->SetReadMode(1);
                Touch(*domain);
            }
            return;
        }
        if (m_parts.windows.reset) m_parts.windows.reset->RequestMachineReset(kNoStateCode);
        LoseConnection();
        ClearState(MachineStateFlags::PageObjectsOnline);
        m_heartbeatObject = frame.object;
        m_host.PostMachineState(m_slot, StateArgument::IdentityChanged);
    }
    SetMachineStateCode(code);
}

int CCorvMac::SetMachineStateCode(int code) {
    int old = m_stateCode;
    if (m_parts.windows.reset) m_parts.windows.reset->RequestMachineReset(code);
    if (code == old) return 0;
    if (code == kNoStateCode && old == MachineCode::Programming) return 0;
    const bool leavesProgramming = old == MachineCode::Programming && !MachineCode::InSwitchingFamily(code);
    const bool leavesSwitching = MachineCode::InSwitchingFamily(old) && (code >> 8) != (old >> 8);
    if (code == kNoStateCode || leavesProgramming || leavesSwitching) {
        m_stateCode = kNoStateCode;
        ReleaseMirrorWords();
        SetStatusText(NoConnectionText());
        m_host.PostMachineState(m_slot, StateArgument::ConnectionLost);
        if (code == kNoStateCode) {
            TakeItemsOffline();
            return 1;
        }
        old = kNoStateCode;
    }
    m_stateCode = code;
    SetStatusText(GetStateCodeText(code));
    if (old != kNoStateCode) {
        m_host.PostMachineState(m_slot, StateArgument::StatusChanged);
        return 1;
    }
    // A connection is made: everything it confirms is asked again.
    if (!Has(MachineStateFlags::HeldByLibrary)) {
        ClearState(MachineStateFlags::ClearedOnConnection);
        m_confirmations &= ~(m_requiredA | m_requiredB);
        m_levels.ResetForConnection();
    }
    m_host.PostMachineState(m_slot, StateArgument::StatusChanged);
    if (Has(MachineStateFlags::HeldByLibrary)) RecheckDomainWhileHeld();
    return 1;
}

void CCorvMac::RecheckDomainWhileHeld() {
    CCorvDatDat* domain = m_items.Find(SystemObject::DomainId);
    if (domain == nullptr || IsGeneric() || !domain->IsExchanged()) {
        m_host.PostMachineState(m_slot, StateArgument::ConnectedWhileHeld);
        return;
    }
    m_domainRecheck = true;
    domain->SetReadMode(1);
    Touch(*domain);
}

// ---------------------------------------------------------------- faults, re-reads, mirror answers

void CCorvMac::OnFaultFrame(const MachineRequestFrame& frame) {
    if (frame.length < kFaultLength) return;
    uint16_t object = Word(frame, 0);
    const uint8_t typeByte = frame.data[2];
    uint16_t type = typeByte & kTypeBits;
    const auto direction = static_cast<uint16_t>(typeByte >> kDirectionShift);
    if (type > FrameType::Grp) return;
    uint16_t code = 0;
    if (type == FrameType::Grp) {
        if (frame.length < kGroupFaultLength || !m_tuneware || !Has(MachineStateFlags::DataOnline)) return;
        if (object != static_cast<uint16_t>(m_tuneware->Group())) return;
        ByteReader reader = FrameBytes::Reader(frame);
        reader.Skip(3);
        object = reader.U16();
        code = reader.U16();
    } else {
        ByteReader reader = FrameBytes::Reader(frame);
        reader.Skip(3);
        code = reader.U16();
    }
    uint32_t dataId = type == FrameType::Sys ? object : (uint32_t{type} << kOriginShift) | object;
    m_faultDataId = dataId;
    m_faultDirection = direction;
    m_faultCode = code;

    CCorvDatDat* item = nullptr;
    if (type == FrameType::Sys && object >= MachineObject::FirstMirrorWord) {
        const std::optional<uint32_t> holder = m_mirrorWords.Holder(object);
        item = holder ? m_items.Find(*holder) : nullptr;
        if (item == nullptr || !item->HasMirrorFlag()) return;
        dataId = *holder;
    } else {
        item = m_items.Find(dataId);
        if (item == nullptr || item->HasMirrorFlag()) return;
    }
    const bool online =
        InPages(dataId) ? Has(MachineStateFlags::PageObjectsOnline) : Has(MachineStateFlags::DataOnline);
    if (!online) return;
    Touch(*item);
    item->OnReply(code, direction);
}

void CCorvMac::OnReReadList(const MachineRequestFrame& frame) {
    if (!Has(MachineStateFlags::PageObjectsOnline) || frame.length < kReReadMinimum) return;
    const int ownStation = m_host.OwnStation();
    const uint8_t type = frame.data[2] & kTypeBits;
    if (type == FrameType::Usr) {
        if (frame.length % kReReadEntryLength != 0) return;
        for (size_t offset = 0; offset < frame.length; offset += kReReadEntryLength) {
            const uint32_t entry = Long(frame, offset);
            if (static_cast<int>(entry >> kReReadStationShift) == ownStation) continue;
            CCorvDatDat* item = m_items.Find(entry & kReReadIdMask);
            if (item == nullptr || !ReadsReach(*item) || IsGeneric() || !item->IsExchanged()) continue;
            item->SetReadMode(1);
            Touch(*item);
        }
    } else if (type == FrameType::Grp) {
        if (frame.length != kGroupReReadLength || !m_tuneware) return;
        if (Word(frame, 2) != static_cast<uint16_t>(m_tuneware->Group())) return;
        const uint32_t entry = Long(frame, 0);
        if (static_cast<int>(entry >> kReReadStationShift) == ownStation) return;
        CCorvDatDat* item = m_items.Find(entry & kReReadIdMask);
        if (item != nullptr && ReadsReach(*item)) {
            item->RequestRead(1);
            Touch(*item);
        }
    }
}

void CCorvMac::OnMirrorAnswer(const MachineRequestFrame& frame) {
    uint32_t dataId = 0;
    switch (frame.object) {
        case MachineObject::MirrorAnswerSys:
            if (frame.length != kMirrorAnswerLength) return;
            dataId = Word(frame, 1);
            break;
        case MachineObject::MirrorAnswerUsr:
            if (frame.length != kMirrorAnswerLength) return;
            dataId = (uint32_t{FrameType::Usr} << kOriginShift) | Word(frame, 1);
            break;
        default:
            if (frame.length != kGroupMirrorAnswerLength || !m_tuneware) return;
            if (Word(frame, 2) != static_cast<uint16_t>(m_tuneware->Group())) return;
            dataId = (uint32_t{FrameType::Grp} << kOriginShift) | Word(frame, 1);
            break;
    }
    if (!m_mirrorWords.IsLentTo(Word(frame, 0), dataId)) return;
    if (CCorvDatDat* item = m_items.Find(dataId)) {
        item->OnMirrorOpeningAccepted();
        Touch(*item);
    }
}

// ---------------------------------------------------------------- the system objects

bool CCorvMac::ReadsReach(const CCorvDatDat& item) const {
    return item.IsLevel3Reached();
}

std::string CCorvMac::ItemText(uint32_t dataId) const {
    const CCorvDatDat* item = m_items.Find(dataId);
    if (item == nullptr) return {};
    const ValueRecord record = item->GetValueRecord();
    const auto* bytes = std::get_if<RecordBytes>(&record);
    if (bytes == nullptr) return {};
    ByteReader reader(*bytes);
    const std::optional<std::string> text = reader.ZeroText();
    if (text) return *text;
    return std::string(bytes->begin(), bytes->end());
}

void CCorvMac::OnSystemPageFrame(const MachineRequestFrame& frame) {
    const uint32_t dataId = frame.object;
    CCorvDatDat* item = m_items.Find(dataId);
    if (item == nullptr) return;
    if (dataId == SystemObject::UnlockId && m_parts.windows.securityReport)
        m_parts.windows.securityReport->Hide();
    constexpr uint32_t kConfirmed =
        MachineStateFlags::PageObjectsOnline | MachineStateFlags::SystemObjectsAConfirmed;
    if (Has(kConfirmed)) {
        const bool taken = TakeReply(*item, frame);
        if (taken && dataId == SystemObject::DomainId && m_domainRecheck) {
            m_domainRecheck = false;
            // The library that holds the machine judges whether the same machine came back.
            if (Has(MachineStateFlags::HeldByLibrary)) {
                m_host.PostMachineState(m_slot, StateArgument::ConnectedWhileHeld);
                return;
            }
        }
        if (taken && dataId == SystemObject::DomainId && ItemText(dataId) != m_identification) {
            ChangeOfIdentity();
        }
        return;
    }
    auto row = m_systemObjectsA.find(dataId);
    if (row == m_systemObjectsA.end() || row->second == 0) {
        TakeReply(*item, frame);
        return;
    }
    if (!Has(MachineStateFlags::StartupStage1Done | MachineStateFlags::PageObjectsOnline)) return;
    if (!TakeReply(*item, frame)) return;
    if (dataId == SystemObject::DomainId) m_host.PostMachineState(m_slot, StateArgument::DomainAnswered);
    ConfirmTableA(row->second);
}

void CCorvMac::ConfirmTableA(uint32_t bit) {
    m_confirmations |= bit;
    if ((bit & SystemObject::HardwareBit) != 0 && m_choiceAwaitsHardware) {
        m_choiceAwaitsHardware = false;
        m_host.PostMachineState(m_slot, StateArgument::ConnectedWhileHeld);
    }
    if ((m_confirmations & m_requiredA) != m_requiredA) return;
    SetState(MachineStateFlags::SystemObjectsAConfirmed);
    const std::string domain = ItemText(SystemObject::DomainId);
    const bool changed = !m_identification.empty() && m_identification != domain;
    m_identification = domain;
    if (changed) ChangeOfIdentity();
}

void CCorvMac::ChangeOfIdentity() {
    const int previous = m_stateCode;
    if (m_parts.windows.reset) m_parts.windows.reset->RequestMachineReset(kNoStateCode);
    if (m_stateCode != kNoStateCode && m_stateCode != MachineCode::Programming) LoseConnection();
    ClearState(MachineStateFlags::StoppedByMismatch);
    m_host.PostMachineState(m_slot, StateArgument::IdentityChanged);
    SetMachineStateCode(previous);
    m_identification = ItemText(SystemObject::DomainId);
}

void CCorvMac::OnUserPageFrame(const MachineRequestFrame& frame) {
    const uint32_t dataId = frame.object;
    CCorvDatDat* item = m_items.Find(dataId);
    if (item == nullptr) return;
    if (Has(MachineStateFlags::SystemObjectsBConfirmed)) {
        TakeReply(*item, frame);
        return;
    }
    auto row = m_systemObjectsB.find(dataId);
    if (row == m_systemObjectsB.end() || row->second == 0) {
        TakeReply(*item, frame);
        return;
    }
    if (!Has(MachineStateFlags::SystemObjectsAConfirmed | MachineStateFlags::StartupStage2Done)) return;
    if (!TakeReply(*item, frame)) return;
    m_confirmations |= row->second;
    if ((m_confirmations & m_requiredB) == m_requiredB) SetState(MachineStateFlags::SystemObjectsBConfirmed);
}

void CCorvMac::OnUnlockAccepted() {
    if ((m_state & MachineStateFlags::UnlockGateMask) != MachineStateFlags::UnlockGateOpen) return;
    m_confirmations |= SystemObject::UnlockBit;
    SetState(MachineStateFlags::UnlockAccepted);
    if ((m_confirmations & m_requiredA) == m_requiredA) {
        SetState(MachineStateFlags::UnlockAccepted | MachineStateFlags::SystemObjectsAConfirmed);
        const std::string domain = ItemText(SystemObject::DomainId);
        const bool changed = !m_identification.empty() && m_identification != domain;
        m_identification = domain;
        if (changed) ChangeOfIdentity();
    }
    if (m_host.GetMachineSettings().showSecure && m_securityReportPending && m_parts.windows.securityReport) {
        m_parts.windows.securityReport->Show();
    }
}
