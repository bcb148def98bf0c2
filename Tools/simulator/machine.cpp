// A simulated machine: life cycle, heartbeat, frame routing and what leaves it.
// Single-frame items are in machine_single.cpp, mirror transfers in machine_mirror.cpp.

#include "Tools/simulator/machine.h"

#include <chrono>

#include "Tools/simulator/system_objects.h"

namespace corvsim {
namespace {

constexpr Millis kHeartbeatPeriod = 100;
constexpr Millis kSwitchOffMs = 300;
constexpr Millis kRestartSilenceMs = 500;
constexpr Millis kStationChangeDelay = 50;
constexpr uint16_t kHeartbeatObjects = 4096;
constexpr uint16_t kMirrorWordsAllowed = 16;
constexpr size_t kFramesPerMillisecond = 4;

}  // namespace

Machine::Machine(Bus& bus, MachineConfig config)
    : m_bus(bus),
      m_config(std::move(config)),
      m_station(m_config.station),
      m_serial(m_config.serial),
      m_state(MachineState::Nominal) {
    if (m_config.hasEngine) m_engine = std::make_unique<EngineModel>(m_config.engineSeed);
    BuildSystemObjects();
    m_bus.Attach(*this);
}

Machine::~Machine() {
    m_bus.Detach(*this);
}

uint16_t Machine::HeartbeatObject() const {
    return static_cast<uint16_t>(SysObject::HeartbeatFirst + m_serial % kHeartbeatObjects);
}

void Machine::BuildSystemObjects() {
    using namespace SysObject;
    const MachineIdentity& id = m_config.identity;
    m_objects.Add(MakeText(SysId(Domain), "VSYS_DOMAINE", id.domain, Keep::Stored));
    m_objects.Add(MakeText(SysId(Possessor), "VSYS_POSSESS", id.possessor, Keep::Stored));
    m_objects.Add(MakeEntryList(SysId(HardwareIds), "VSYS_IDHSYST", {id.hardwareId}, Keep::Stored));
    m_objects.Add(MakeEntryList(SysId(FirmwareIds), "VSYS_IDFSYST", {id.firmwareId}, Keep::Stored));
    m_objects.Add(MakeEntryList(SysId(SystemSoftware), "VSYS_IDVSYST", {id.systemSoftwareId}, Keep::Stored));
    m_objects.Add(MakeEntryList(SysId(SystemExtra), "VSYS_IDLSYST", {}, Keep::Stored));
    m_objects.Add(MakeEntryList(SysId(MirrorLimit), "VSYS_RECTUBE", {kMirrorWordsAllowed}, Keep::Volatile))
        .SetWritable(false);
    m_objects.Add(MakeCommand(SysId(SysObject::Restart), "VSYS_RSTMAC"));
    m_objects.Add(MakeCommand(SysId(Unlock), "VSYS_POSUNLOCK"));
    // Memorised faults: item number, fault in bits 16-19, bit 24 while it is present now.
    m_objects.Add(
        MakeEntryList(SysId(DiagnosticsSys), "VSYS_DIAG_SYS", {0x00020050, 0x01030018}, Keep::Stored));
    m_objects.Add(MakeEntryList(SysId(DiagnosticsFnc), "VSYS_DIAG_FNC", {0x00010001}, Keep::Stored));
    m_objects.Add(MakeEntryList(SysId(DiagnosticsGrp), "VSYS_DIAG_GRP", {}, Keep::Stored));
    m_objects.Add(MakeByteArray(SysId(BootImage), "VSYS_PRGBOOT", {}, Keep::Stored));
    m_objects.Add(MakeByteArray(SysId(ApplicationImage), "VSYS_PRGUSER", {}, Keep::Stored));
    m_objects.Add(MakeByteArray(SysId(DataImage), "VSYS_DATUSER", {}, Keep::Stored));
    m_objects.Add(MakeText(SysId(Application), "VSYS_APPUSER", id.application, Keep::Stored));
    m_objects.Add(MakeEntryList(SysId(SoftwareIds), "VSYS_IDSPUSR", {id.softwareId}, Keep::Stored));
    m_objects.Add(MakeEntryList(SysId(GroupIds), "VSYS_IDGPUSR", {id.groupId}, Keep::Stored));
    m_objects.Add(MakeEntryList(SysId(AppFirmwareIds), "VSYS_IDFPUSR", {id.firmwareId}, Keep::Stored));
    m_objects.Add(MakeEntryList(SysId(AppVersion), "VSYS_IDVPUSR", {}, Keep::Stored));
    m_objects.Add(MakeEntryList(SysId(AppExtra), "VSYS_IDLPUSR", {}, Keep::Stored));
    m_objects.Add(MakeEntryList(SysId(DataSoftwareIds), "VSYS_IDSDUSR", {id.softwareId}, Keep::Stored));
    m_objects.Add(MakeEntryList(SysId(DataGroupIds), "VSYS_IDGDUSR", {id.groupId}, Keep::Stored));
    m_objects.Add(MakeEntryList(SysId(DataFirmwareIds), "VSYS_IDFDUSR", {id.firmwareId}, Keep::Stored));
    // 2013-07-04 09:05:30 until someone sets it; it keeps running.
    m_objects.Add(MakeWordImage(SysId(Calendar), "VSYS_CALENDAR", {2013, 7 + 4 * 256, 9 + 5 * 256, 30},
                                Keep::Volatile));
    std::vector<uint32_t> sysObjects;
    for (const auto& [dataId, object] : m_objects.All()) {
        if (dataId <= 0xFFFF) sysObjects.push_back(dataId);
    }
    sysObjects.push_back(SysObjectList);
    m_objects.Add(MakeEntryList(SysId(SysObjectList), "VSYS_LSTSYS", sysObjects, Keep::Volatile))
        .SetWritable(false);
}

// ---------------------------------------------------------------- life cycle

void Machine::PowerOff() {
    m_phase = Phase::Off;
    DropSessions();
}

void Machine::PowerOn() {
    if (m_phase != Phase::Off) return;
    m_phase = Phase::Running;
    m_state = ResumeState();
    SendHeartbeat(m_state);
    m_nextHeartbeat = m_now + kHeartbeatPeriod;
}

void Machine::Restart(uint16_t switchOffCode, std::optional<uint16_t> returnState) {
    if (m_phase == Phase::Off) return;
    m_phase = Phase::SwitchingOff;
    m_phaseEnds = m_now + kSwitchOffMs;
    m_returnState = returnState;
    m_state = switchOffCode;
    SendHeartbeat(m_state);
    m_nextHeartbeat = m_now + kHeartbeatPeriod;
}

uint16_t Machine::ResumeState() const {
    if (!m_hasApplication) return MachineState::ApplicationMissing;
    if (!m_hasData) return MachineState::DataMissing;
    // The teeth test asked for at the last start runs from any restart or power cycle.
    return m_teethTestWanted ? MachineState::TestState : MachineState::Nominal;
}

void Machine::DropSessions() {
    m_streams.clear();
    m_transfers.clear();
    m_paced.clear();
    m_unlocked = false;
}

void Machine::ChangeIdentity(uint16_t serial) {
    m_serial = serial;
    if (Announcing()) {
        SendHeartbeat(m_state);
        m_nextHeartbeat = m_now + kHeartbeatPeriod;
    }
}

void Machine::SetBlank(bool blank) {
    using namespace SysObject;
    m_hasApplication = !blank;
    m_hasData = !blank;
    const MachineIdentity& id = m_config.identity;
    SetIdentityList(SoftwareIds, blank ? std::vector<uint32_t>{} : std::vector<uint32_t>{id.softwareId});
    SetIdentityList(GroupIds, blank ? std::vector<uint32_t>{} : std::vector<uint32_t>{id.groupId});
    SetIdentityList(AppFirmwareIds, blank ? std::vector<uint32_t>{} : std::vector<uint32_t>{id.firmwareId});
    SetIdentityList(DataSoftwareIds, blank ? std::vector<uint32_t>{} : std::vector<uint32_t>{id.softwareId});
    SetIdentityList(DataGroupIds, blank ? std::vector<uint32_t>{} : std::vector<uint32_t>{id.groupId});
    SetIdentityList(DataFirmwareIds, blank ? std::vector<uint32_t>{} : std::vector<uint32_t>{id.firmwareId});
    if (Announcing()) SetStateCode(ResumeState());
}

void Machine::SetStateCode(uint16_t state) {
    if (state == m_state) return;
    m_state = state;
    if (m_phase == Phase::Running) {
        SendHeartbeat(m_state);
        m_nextHeartbeat = m_now + kHeartbeatPeriod;
    }
}

bool Machine::SetValue(std::string_view name, std::span<const uint8_t> bytes) {
    MachineObject* object = m_objects.Find(name);
    if (!object || !object->Accepts(bytes)) return false;
    if (object->SetValue(bytes)) {
        StoredChanged(*object);
        SendReadAgain(0, object->DataId());
    }
    return true;
}

void Machine::StreamUnasked(uint32_t dataId, Millis period) {
    m_unasked[dataId] = {period, m_now + period};
}

void Machine::StoredChanged(const MachineObject& object) {
    if (object.Stored() && m_onStoredChange) m_onStoredChange(object);
}

// ---------------------------------------------------------------- time

void Machine::Tick(Millis now) {
    m_now = now;
    if (m_engine) m_engine->Step(1);
    if (!m_liveHeld) {
        for (const auto& [dataId, object] : m_objects.All()) object->Refresh();
    }
    TickCalendar(now);
    for (auto& hook : m_tickHooks) hook(*this, now);

    switch (m_phase) {
        case Phase::Off:
            return;
        case Phase::SwitchingOff:
            if (now >= m_phaseEnds) {
                m_phase = Phase::Silent;
                m_phaseEnds = now + kRestartSilenceMs;
                DropSessions();
                return;
            }
            break;
        case Phase::Silent:
            if (now < m_phaseEnds) return;
            m_phase = Phase::Running;
            ++m_restarts;
            m_state = m_returnState.value_or(ResumeState());
            m_returnState.reset();
            SendHeartbeat(m_state);
            m_nextHeartbeat = now + kHeartbeatPeriod;
            return;
        case Phase::Running:
            break;
    }

    if (m_newStation && now >= m_stationChangeAt) {
        // The first heartbeat from the new station carries the former one, so the PC moves the
        // machine instead of seeing a second one.
        const uint16_t former = m_station;
        m_station = *m_newStation;
        m_newStation.reset();
        SendHeartbeat(former);
        m_nextHeartbeat = now + kHeartbeatPeriod;
    }
    if (now >= m_nextHeartbeat) {
        SendHeartbeat(m_state);
        m_nextHeartbeat = now + kHeartbeatPeriod;
    }
    if (m_phase != Phase::Running) return;
    TickStreams(now);
    TickTransfers(now);
    for (size_t i = 0; i < kFramesPerMillisecond && !m_paced.empty(); ++i) {
        Send(m_paced.front());
        m_paced.pop_front();
    }
}

void Machine::TickCalendar(Millis now) {
    if (now < m_nextCalendarSecond) return;
    m_nextCalendarSecond = now + 1000;
    MachineObject* calendar = m_objects.Find(SysId(SysObject::Calendar));
    if (!calendar || calendar->Value().size() != 10) return;
    const auto& v = calendar->Value();
    auto word = [&v](size_t i) { return static_cast<unsigned>(v[2 * i] | v[2 * i + 1] << 8); };
    using namespace std::chrono;
    const year_month_day date{year(static_cast<int>(word(1))), month(word(2) & 0xFF), day(word(2) >> 8)};
    if (!date.ok()) return;
    const auto seconds = sys_days(date) + hours(word(3) & 0xFF) + minutes(word(3) >> 8) +
                         std::chrono::seconds(word(4)) + std::chrono::seconds(1);
    const auto days = floor<std::chrono::days>(seconds);
    const year_month_day next{days};
    const hh_mm_ss<std::chrono::seconds> time{seconds - days};
    calendar->SetValue(WordImageBytes(
        {static_cast<uint16_t>(static_cast<int>(next.year())),
         static_cast<uint16_t>(static_cast<unsigned>(next.month()) + static_cast<unsigned>(next.day()) * 256),
         static_cast<uint16_t>(time.hours().count() + time.minutes().count() * 256),
         static_cast<uint16_t>(time.seconds().count())}));
}

// ---------------------------------------------------------------- sending

void Machine::Send(CanFrame frame, bool heartbeat) {
    if (m_faults.silent || m_phase == Phase::Off || m_phase == Phase::Silent) return;
    if (m_faults.dropFrames > 0 && (!heartbeat || m_faults.dropHeartbeats)) {
        --m_faults.dropFrames;
        return;
    }
    if (!heartbeat && m_faults.corruptFrames > 0) {
        --m_faults.corruptFrames;
        if (frame.length == 0) frame.length = 1;
        frame.data[0] ^= 0xFF;
    }
    if (!heartbeat && m_faults.wrongFrames > 0) {
        --m_faults.wrongFrames;
        frame.length = frame.length ? static_cast<uint8_t>(frame.length - 1) : 1;
    }
    m_bus.Send(*this, frame);
}

void Machine::SendHeartbeat(uint16_t state) {
    const auto bytes = Words({state});
    Send(CanFrame::Data(m_station, ObjectType::Sys, HeartbeatObject(), bytes), true);
}

void Machine::SendFault(uint16_t object, uint8_t typeAndDirection, uint16_t code,
                        std::optional<uint16_t> groupItem) {
    std::vector<uint8_t> bytes;
    PutWord(bytes, object);
    bytes.push_back(typeAndDirection);
    if (groupItem) PutWord(bytes, *groupItem);
    PutWord(bytes, code);
    Send(CanFrame::Data(m_station, ObjectType::Sys, SysObject::Faults, bytes));
}

void Machine::SendReadAgain(uint16_t pcStation, uint32_t dataId) {
    std::vector<uint8_t> bytes;
    PutLong(bytes, static_cast<uint32_t>(pcStation) << 22 | dataId);
    if ((dataId >> 16) == static_cast<uint32_t>(ObjectType::Grp)) PutWord(bytes, m_config.identity.groupId);
    Send(CanFrame::Data(m_station, ObjectType::Sys, SysObject::ReadAgainList, bytes));
}

void Machine::SendOnMirror(uint16_t word, const Payload& payload) {
    Send(CanFrame::Data(m_station, ObjectType::Sys, word, payload));
}

// ---------------------------------------------------------------- receiving

bool Machine::ForUs(const CanFrame& frame) const {
    return frame.Request() && (frame.Station() == m_station || frame.Station() == kAllMachines);
}

bool Machine::TakeOne(std::map<uint32_t, uint32_t>& counts, uint32_t key) {
    auto it = counts.find(key);
    if (it == counts.end() || it->second == 0) return false;
    --it->second;
    return true;
}

void Machine::OnFrame(const CanFrame& frame, Millis now) {
    m_now = now;
    if (m_phase != Phase::Running || !ForUs(frame)) return;
    const uint16_t object = frame.Object();
    if (TakeOne(m_faults.lostRequests, DataId(static_cast<uint8_t>(frame.Type()), object))) return;
    switch (frame.Type()) {
        case ObjectType::Grp:
            OnGroupFrame(frame, now);
            return;
        case ObjectType::Usr:
        case ObjectType::Fnc:
            if (frame.remote) {
                OnRemoteRead(frame, now);
            } else {
                OnSingleWrite(frame);
            }
            return;
        case ObjectType::Sys:
            break;
    }
    if (object == HeartbeatObject() && frame.Station() == m_station && !frame.remote && frame.length == 4 &&
        frame.Word(0) == MachineState::IdentifierChange) {
        m_newStation = frame.Word(1);
        m_stationChangeAt = now + kStationChangeDelay;
        return;
    }
    switch (object) {
        case SysObject::ReadOpenSys:
        case SysObject::ReadOpenUsr:
        case SysObject::ReadOpenGrp:
            OnReadOpening(frame);
            return;
        case SysObject::WriteOpenSys:
        case SysObject::WriteOpenUsr:
        case SysObject::WriteOpenGrp:
            OnWriteOpening(frame, now);
            return;
        default:
            break;
    }
    if (object >= SysObject::MirrorFirst) {
        OnMirrorFrame(frame, now);
    } else if (frame.remote) {
        OnRemoteRead(frame, now);
    } else if (object < SysObject::HeartbeatFirst) {
        OnSingleWrite(frame);
    }
}

}  // namespace corvsim
