// Mirror transfers of a simulated machine: openings on objects 32 to 39, then segments on the
// lent mirror word, paced at four frames a millisecond; idle transfers are forgotten after 3 s.

#include <algorithm>

#include "Tools/simulator/machine.h"
#include "Tools/simulator/system_objects.h"

namespace corvsim {
namespace {

constexpr Millis kTransferIdleMs = 3000;
constexpr size_t kMaxTransfers = 16;
constexpr uint8_t kWriteDirection = 1 << 6;
constexpr uint16_t kMirrorStationBase = 0x8000;
constexpr uint16_t kMirrorWordsPerStation = 1024;

ObjectType OpeningType(uint16_t object) {
    switch (object) {
        case SysObject::ReadOpenUsr:
        case SysObject::WriteOpenUsr:
            return ObjectType::Usr;
        case SysObject::ReadOpenGrp:
        case SysObject::WriteOpenGrp:
            return ObjectType::Grp;
        default:
            return ObjectType::Sys;
    }
}

uint16_t StationOfMirrorWord(uint16_t word) {
    return static_cast<uint16_t>((word - kMirrorStationBase) / kMirrorWordsPerStation);
}

uint32_t ByteSum32(const std::vector<uint8_t>& bytes) {
    uint32_t sum = 0;
    for (uint8_t b : bytes) sum += b;
    return sum;
}

uint16_t ByteSum16(std::span<const uint8_t> bytes) {
    uint16_t sum = 0;
    for (uint8_t b : bytes) sum = static_cast<uint16_t>(sum + b);
    return sum;
}

}  // namespace

void Machine::OnReadOpening(const CanFrame& frame) {
    const ObjectType type = OpeningType(frame.Object());
    const size_t needed = type == ObjectType::Grp ? 6 : 4;
    if (frame.length < needed) return;
    if (type == ObjectType::Grp && frame.Word(2) != m_config.identity.groupId) return;
    const uint16_t word = frame.Word(0);
    const uint32_t dataId = DataId(static_cast<uint8_t>(type), frame.Word(1));
    if (m_faults.unanswered.count(dataId) != 0) return;
    MachineObject* object = m_objects.Find(dataId);
    if (Refused(object, word, 0, false)) return;
    if (IsSingleFrame(object->Kind())) {
        SendFault(word, 0, FaultCode::UnknownObject);
        return;
    }
    // A new opening replaces whatever used the word.
    m_transfers.erase(word);
    m_paced.erase(std::remove_if(m_paced.begin(), m_paced.end(),
                                 [word](const CanFrame& f) { return f.Object() == word; }),
                  m_paced.end());
    std::vector<uint8_t> value = object->Value();
    ObjectKind kind = object->Kind();
    if (object->DataId() == SysId(SysObject::DataImage)) {
        // The application data come back with their 32-bit byte sum behind them.
        PutLong(value, ByteSum32(object->Value()));
    }
    if (kind == ObjectKind::Parameter) kind = ObjectKind::ByteList;
    std::vector<Payload> payloads = ReadPayloads(kind, value);
    if (m_faults.wrongSums > 0 && !payloads.empty() && payloads.back().size() == 2) {
        --m_faults.wrongSums;
        Payload& sum = payloads.back();
        const auto wrong = static_cast<uint16_t>((sum[0] | sum[1] << 8) + 1);
        sum[0] = static_cast<uint8_t>(wrong);
        sum[1] = static_cast<uint8_t>(wrong >> 8);
    }
    for (const Payload& p : payloads) {
        m_paced.push_back(CanFrame::Data(m_station, ObjectType::Sys, word, p));
    }
}

void Machine::OnWriteOpening(const CanFrame& frame, Millis now) {
    const ObjectType type = OpeningType(frame.Object());
    const size_t needed = type == ObjectType::Grp ? 6 : 4;
    if (frame.length < needed) return;
    if (type == ObjectType::Grp && frame.Word(2) != m_config.identity.groupId) return;
    const uint16_t word = frame.Word(0);
    MachineObject* object = m_objects.Find(DataId(static_cast<uint8_t>(type), frame.Word(1)));
    if (Refused(object, word, kWriteDirection, true)) return;
    if (IsSingleFrame(object->Kind())) {
        SendFault(word, kWriteDirection, FaultCode::WriteForbidden);
        return;
    }
    // A possessor is taken only after the unlock command, when the machine lists that command.
    const bool listsUnlock = m_objects.Find(SysId(SysObject::Unlock)) != nullptr;
    if (object->DataId() == SysId(SysObject::Possessor) && listsUnlock && !m_unlocked) {
        SendFault(word, kWriteDirection, FaultCode::WriteForbidden);
        return;
    }
    if (m_transfers.size() >= kMaxTransfers && !m_transfers.count(word)) {
        SendFault(word, kWriteDirection, FaultCode::TooManyMirrorWords);
        return;
    }
    m_transfers.erase(word);
    m_transfers.emplace(word, Transfer{object->DataId(), true, StationOfMirrorWord(word), now,
                                       WriteAssembler(object->Kind())});
    // The echo of the opening acknowledges it.
    Send(CanFrame::Data(m_station, ObjectType::Sys, frame.Object(), frame.Bytes()));
}

void Machine::OnMirrorFrame(const CanFrame& frame, Millis now) {
    const uint16_t word = frame.Object();
    auto it = m_transfers.find(word);
    if (it == m_transfers.end()) {
        if (frame.Station() == m_station) SendFault(word, kWriteDirection, FaultCode::UnknownMirrorWord);
        return;
    }
    Transfer& transfer = it->second;
    transfer.lastActivity = now;
    MachineObject* object = m_objects.Find(transfer.dataId);
    if (!object) {
        m_transfers.erase(it);
        return;
    }
    const auto payload = frame.Bytes();
    switch (object->Kind()) {
        case ObjectKind::Command:
        case ObjectKind::Parameter:
        case ObjectKind::ByteList: {
            if (payload.size() != 4) {
                SendFault(word, kWriteDirection, FaultCode::WrongLength);
                m_transfers.erase(it);
                return;
            }
            object->RecordWrite(payload);
            object->SetValue(payload);
            if (object->Kind() == ObjectKind::ByteList) {
                for (const Payload& p :
                     ReadPayloads(ObjectKind::ByteList, object->ByteListFor(frame.Long(0))))
                    m_paced.push_back(CanFrame::Data(m_station, ObjectType::Sys, word, p));
            } else {
                SendOnMirror(word, Words({ByteSum16(payload)}));
            }
            m_transfers.erase(it);
            if (object->Kind() == ObjectKind::Command) AfterCommand(*object, frame.Word(1));
            return;
        }
        case ObjectKind::EntryList:
            if (payload.empty()) {
                // An empty frame clears the memorised faults; the list then goes back as for a read.
                std::vector<uint32_t> entries = EntriesOf(object->Value());
                for (uint32_t& e : entries) e &= ~0x00FF0000u;
                object->RecordWrite(payload);
                if (object->SetValue(EntryBytes(entries))) StoredChanged(*object);
                for (const Payload& p : ReadPayloads(ObjectKind::EntryList, object->Value()))
                    m_paced.push_back(CanFrame::Data(m_station, ObjectType::Sys, word, p));
                m_transfers.erase(it);
                return;
            }
            break;
        case ObjectKind::Text:
        case ObjectKind::ByteArray:
            if (!transfer.programming) {
                // The head: the machine goes into programming before any segment comes.
                if (payload.size() == 4 && frame.Long(0) == 0) {
                    transfer.programming = true;
                    SetStateCode(MachineState::Programming);
                } else {
                    SendFault(word, kWriteDirection, FaultCode::WrongOffset);
                }
                return;
            }
            break;
        default:
            break;
    }
    switch (transfer.assembler.Take(payload)) {
        case WriteAssembler::Outcome::Taken:
        case WriteAssembler::Outcome::Ignored:
            return;
        case WriteAssembler::Outcome::Gap:
            SendOnMirror(word, transfer.assembler.ResumeFrame());
            return;
        case WriteAssembler::Outcome::Malformed:
            SendFault(word, kWriteDirection, FaultCode::WrongLength);
            return;
        case WriteAssembler::Outcome::Finished:
            FinishWrite(word, transfer);
            m_transfers.erase(word);
            return;
    }
}

void Machine::FinishWrite(uint16_t word, Transfer& transfer) {
    MachineObject* object = m_objects.Find(transfer.dataId);
    const std::vector<uint8_t>& bytes = transfer.assembler.Bytes();
    object->RecordWrite(bytes);
    const bool sumsAgree = transfer.assembler.TheirSum() == transfer.assembler.Sum();
    if (sumsAgree && !object->Accepts(bytes)) {
        SendFault(word, kWriteDirection, FaultCode::WrongValue);
    } else {
        SendOnMirror(word, Words({transfer.assembler.Sum()}));
    }
    if (sumsAgree && object->Accepts(bytes)) {
        const std::vector<uint8_t> previous = object->Value();
        if (object->SetValue(bytes)) StoredChanged(*object);
        SendReadAgain(transfer.pcStation, transfer.dataId);
        AfterWrite(*object, previous);
    }
    if (transfer.programming) {
        Restart(sumsAgree ? MachineState::SwitchingOffProgrammed : MachineState::SwitchingOffFailed);
    }
}

void Machine::TickTransfers(Millis now) {
    for (auto it = m_transfers.begin(); it != m_transfers.end();) {
        if (now - it->second.lastActivity < kTransferIdleMs) {
            ++it;
            continue;
        }
        const bool programming = it->second.programming;
        it = m_transfers.erase(it);
        if (programming) Restart(MachineState::SwitchingOffFailed);
    }
}

}  // namespace corvsim
