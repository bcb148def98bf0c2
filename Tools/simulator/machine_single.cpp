// Single-frame items of a simulated machine: reads, streams and writes of variables and lists of
// values, for USR and FNC on their own objects and for GRP through the group object.

#include "Tools/simulator/machine.h"
#include "Tools/simulator/system_objects.h"

namespace corvsim {
namespace {

/// Request codes of a read (the remote frame's length).
namespace ReadCode {
constexpr uint8_t Stop = 0;
constexpr uint8_t OnChange = 2;
constexpr uint8_t Every20ms = 5;
constexpr uint8_t Every5ms = 6;
}  // namespace ReadCode

constexpr uint8_t kWriteDirection = 1 << 6;

Millis PeriodOf(uint8_t code) {
    if (code == ReadCode::Every20ms) return 20;
    if (code == ReadCode::Every5ms) return 5;
    return 0;
}

}  // namespace

bool Machine::Refused(const MachineObject* object, uint16_t faultObject, uint8_t type, bool write,
                      std::optional<uint16_t> groupItem) {
    const uint8_t typeAndDirection = static_cast<uint8_t>(type | (write ? kWriteDirection : 0));
    const uint32_t dataId = object ? object->DataId() : 0;
    if (object) {
        auto rule = m_faults.onRequest.find(dataId);
        if (rule != m_faults.onRequest.end() && rule->second.count > 0) {
            --rule->second.count;
            SendFault(faultObject, typeAndDirection, rule->second.code, groupItem);
            return true;
        }
    }
    if (!object) {
        SendFault(faultObject, typeAndDirection, FaultCode::UnknownObject, groupItem);
        return true;
    }
    if (!m_hasApplication && object->Origin() != static_cast<uint8_t>(ObjectType::Sys)) {
        SendFault(faultObject, typeAndDirection, FaultCode::ApplicationMissing, groupItem);
        return true;
    }
    if (write && !object->Writable()) {
        SendFault(faultObject, typeAndDirection, FaultCode::WriteForbidden, groupItem);
        return true;
    }
    return false;
}

void Machine::AnswerSingle(const MachineObject& object) {
    const auto& value = object.Value();
    if (object.Origin() == static_cast<uint8_t>(ObjectType::Grp)) {
        std::vector<uint8_t> bytes;
        PutWord(bytes, object.Number());
        bytes.insert(bytes.end(), value.begin(), value.end());
        Send(CanFrame::Data(m_station, ObjectType::Grp, m_config.identity.groupId, bytes));
        return;
    }
    Send(CanFrame::Data(m_station, static_cast<ObjectType>(object.Origin()), object.Number(), value));
}

void Machine::OnRemoteRead(const CanFrame& frame, Millis now) {
    const uint32_t dataId = frame.DataId();
    const uint8_t code = frame.length;
    if (code == ReadCode::Stop) {
        m_streams.erase(dataId);
        return;
    }
    if (m_faults.unanswered.count(dataId) != 0) return;
    const MachineObject* object = m_objects.Find(dataId);
    if (Refused(object, frame.Object(), static_cast<uint8_t>(frame.Type()), false)) return;
    if (!IsSingleFrame(object->Kind())) return;
    AnswerSingle(*object);
    if (code == ReadCode::OnChange || PeriodOf(code) > 0) {
        m_streams[dataId] = Stream{code, now + PeriodOf(code), object->Generation()};
    } else {
        m_streams.erase(dataId);
    }
}

void Machine::OnSingleWrite(const CanFrame& frame) {
    MachineObject* object = m_objects.Find(frame.DataId());
    if (Refused(object, frame.Object(), static_cast<uint8_t>(frame.Type()), true)) return;
    if (!IsSingleFrame(object->Kind())) return;
    const auto bytes = frame.Bytes();
    object->RecordWrite(bytes);
    if (!object->Accepts(bytes)) {
        SendFault(frame.Object(), static_cast<uint8_t>(static_cast<uint8_t>(frame.Type()) | kWriteDirection),
                  FaultCode::WrongLength);
        return;
    }
    if (TakeOne(m_faults.wrongEchoes, object->DataId())) {
        std::vector<uint8_t> wrong(bytes.begin(), bytes.end());
        wrong[0] ^= 0xFF;
        Send(CanFrame::Data(m_station, frame.Type(), frame.Object(), wrong));
        return;
    }
    if (object->SetValue(bytes)) StoredChanged(*object);
    // The echo confirms the write.
    AnswerSingle(*object);
    AfterSingleWrite(*object);
}

void Machine::OnGroupFrame(const CanFrame& frame, Millis now) {
    if (frame.remote || frame.Object() != m_config.identity.groupId || frame.length < 3) return;
    const uint16_t number = frame.Word(0);
    MachineObject* object = m_objects.Find(GrpId(number));
    const bool write = frame.length == 4;
    if (Refused(object, m_config.identity.groupId, static_cast<uint8_t>(ObjectType::Grp), write, number))
        return;
    if (!IsSingleFrame(object->Kind())) return;
    if (!write) {
        if (m_faults.unanswered.count(object->DataId()) != 0) return;
        const uint8_t code = frame.data[2];
        if (code == ReadCode::Stop) {
            m_streams.erase(object->DataId());
            return;
        }
        AnswerSingle(*object);
        if (code == ReadCode::OnChange || PeriodOf(code) > 0)
            m_streams[object->DataId()] = Stream{code, now + PeriodOf(code), object->Generation()};
        return;
    }
    const auto bytes = frame.Bytes().subspan(2);
    object->RecordWrite(bytes);
    if (object->Accepts(bytes) && object->SetValue(bytes)) StoredChanged(*object);
    AnswerSingle(*object);
}

void Machine::TickStreams(Millis now) {
    for (auto it = m_streams.begin(); it != m_streams.end();) {
        const MachineObject* object = m_objects.Find(it->first);
        if (m_faults.unanswered.count(it->first) != 0) {
            ++it;
            continue;
        }
        if (!object) {
            it = m_streams.erase(it);
            continue;
        }
        Stream& s = it->second;
        if (s.code == ReadCode::OnChange) {
            if (object->Generation() != s.generation) {
                s.generation = object->Generation();
                AnswerSingle(*object);
            }
        } else if (now >= s.next) {
            s.next = now + PeriodOf(s.code);
            AnswerSingle(*object);
        }
        ++it;
    }
    for (auto& [dataId, timing] : m_unasked) {
        auto& [period, next] = timing;
        if (now < next || m_faults.unanswered.count(dataId) != 0) continue;
        next = now + period;
        if (const MachineObject* object = m_objects.Find(dataId)) AnswerSingle(*object);
    }
}

}  // namespace corvsim
