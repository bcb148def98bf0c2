#pragma once
/// A simulated machine (engine control unit) on the bus.
///
/// It announces itself with a heartbeat every 100 ms (and on every state change), answers single
/// frame reads and writes, streams on request, serves segmented transfers on mirror words, reports
/// faults on object 2048, restarts, changes its station on request, and reacts to the objects that
/// the action libraries write (restart, domain, possessor, images, diagnostics, calendar).
/// Its engine, when it has one, drives the live measures.
///
/// Owned by the Simulator; single-threaded like the bus.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Tools/simulator/bus.h"
#include "Tools/simulator/engine_model.h"
#include "Tools/simulator/machine_faults.h"
#include "Tools/simulator/object_table.h"
#include "Tools/simulator/segment_codec.h"

namespace corvsim {

struct MachineIdentity {
    std::string domain = "DEMO:SIM4:0000000001";
    std::string possessor;
    std::string application = "SIM4 demo engine";
    uint32_t hardwareId = 0x00510001;
    uint32_t firmwareId = 0x00020001;
    uint32_t systemSoftwareId = 0x00030001;
    uint32_t softwareId = 0x00000101;  // bits 8-31 name the software, bits 0-7 its revision
    uint16_t groupId = 0x0C01;         // GRP frames travel on this object
};

struct MachineConfig {
    uint16_t station = 33;
    uint16_t serial = 1;  // the heartbeat object is 0x7000 + serial modulo 4096
    MachineIdentity identity;
    bool hasEngine = true;
    uint32_t engineSeed = 1;
};

class Machine : public BusNode {
public:
    Machine(Bus& bus, MachineConfig config);
    ~Machine() override;

    void OnFrame(const CanFrame& frame, Millis now) override;
    void Tick(Millis now) override;

    // --- What it is.
    [[nodiscard]] uint16_t Station() const { return m_station; }
    [[nodiscard]] uint16_t HeartbeatObject() const;
    [[nodiscard]] uint16_t StateCode() const { return m_state; }
    [[nodiscard]] bool PoweredOn() const { return m_phase != Phase::Off; }
    /// True while it sends its heartbeat (not off, not in the silent part of a restart).
    [[nodiscard]] bool Announcing() const {
        return m_phase == Phase::Running || m_phase == Phase::SwitchingOff;
    }
    [[nodiscard]] const MachineConfig& Config() const { return m_config; }
    [[nodiscard]] ObjectTable& Objects() { return m_objects; }
    [[nodiscard]] const ObjectTable& Objects() const { return m_objects; }
    [[nodiscard]] MachineObject* Object(std::string_view name) const { return m_objects.Find(name); }
    [[nodiscard]] EngineModel* Engine() { return m_engine.get(); }
    [[nodiscard]] MachineFaults& Faults() { return m_faults; }
    /// How many times it went through a restart (switch-off, silence, return).
    [[nodiscard]] uint32_t Restarts() const { return m_restarts; }

    // --- What tests and scenarios do to it.
    void PowerOff();
    void PowerOn();
    /// The restart sequence: switch-off code for 300 ms, 500 ms of silence, back with returnState
    /// (or the state its software and data allow).
    void Restart(uint16_t switchOffCode, std::optional<uint16_t> returnState = std::nullopt);
    /// Another serial number, so another heartbeat object: the PC sees another machine.
    void ChangeIdentity(uint16_t serial);
    /// Live measures keep the values they have (the engine runs on unseen) until released, so
    /// that the PC's own cost can be told from the cost of values that move.
    void HoldLiveValues(bool held) { m_liveHeld = held; }
    /// A machine without application software and data (state 0xF2F0, USR objects refused).
    void SetBlank(bool blank);
    void SetStateCode(uint16_t state);
    /// Sets an object's value as the machine itself would, and tells the PCs to read it again.
    bool SetValue(std::string_view name, std::span<const uint8_t> bytes);
    /// Sends this object unasked every period (measures that the PC never asks for).
    void StreamUnasked(uint32_t dataId, Millis period);
    /// Sends the object's value now, as an answer to a read would (streams, unasked values).
    void Announce(const MachineObject& object) { AnswerSingle(object); }
    /// Runs every simulated millisecond after the machine's own work (engine settings, tests).
    void AddTickHook(std::function<void(Machine&, Millis)> hook) { m_tickHooks.push_back(std::move(hook)); }
    /// Called after a stored object changed (the simulator saves its state file).
    void SetStoredChangeHandler(std::function<void(const MachineObject&)> handler) {
        m_onStoredChange = std::move(handler);
    }

private:
    enum class Phase { Off, Running, SwitchingOff, Silent };

    struct Stream {
        uint8_t code;
        Millis next;
        uint32_t generation;
    };
    struct Transfer {
        uint32_t dataId;
        bool write;
        uint16_t pcStation;
        Millis lastActivity;
        WriteAssembler assembler;
        bool programming = false;  // a byte write waiting for or running in 0xFC80
    };

    // Sending.
    void Send(CanFrame frame, bool heartbeat = false);
    void SendHeartbeat(uint16_t state);
    /// A fault on object 2048: [object, direction and type, code]; a GRP item's number goes
    /// between the type and the code, the group object being in front.
    void SendFault(uint16_t object, uint8_t typeAndDirection, uint16_t code,
                   std::optional<uint16_t> groupItem = std::nullopt);
    void SendReadAgain(uint16_t pcStation, uint32_t dataId);
    void SendOnMirror(uint16_t word, const Payload& payload);

    // Single-frame items.
    void OnRemoteRead(const CanFrame& frame, Millis now);
    void OnSingleWrite(const CanFrame& frame);
    void OnGroupFrame(const CanFrame& frame, Millis now);
    void AnswerSingle(const MachineObject& object);
    void TickStreams(Millis now);
    [[nodiscard]] bool Refused(const MachineObject* object, uint16_t faultObject, uint8_t type, bool write,
                               std::optional<uint16_t> groupItem = std::nullopt);

    // Mirror transfers.
    void OnReadOpening(const CanFrame& frame);
    void OnWriteOpening(const CanFrame& frame, Millis now);
    void OnMirrorFrame(const CanFrame& frame, Millis now);
    void FinishWrite(uint16_t word, Transfer& transfer);
    void TickTransfers(Millis now);

    // Reactions to the objects the action libraries write.
    void AfterWrite(MachineObject& object, const std::vector<uint8_t>& previous);
    void AfterSingleWrite(MachineObject& object);
    void TakeImage(const MachineObject& object);
    void AfterCommand(const MachineObject& object, uint16_t command);
    void SetIdentityList(uint16_t number, const std::vector<uint32_t>& entries);

    void StoredChanged(const MachineObject& object);
    void BuildSystemObjects();
    [[nodiscard]] uint16_t ResumeState() const;
    void DropSessions();
    void TickCalendar(Millis now);
    bool ForUs(const CanFrame& frame) const;
    /// Takes one from a fault count of that key; true when the fault is to happen now.
    static bool TakeOne(std::map<uint32_t, uint32_t>& counts, uint32_t key);

    Bus& m_bus;
    MachineConfig m_config;
    uint16_t m_station;
    uint16_t m_serial;
    ObjectTable m_objects;
    std::unique_ptr<EngineModel> m_engine;
    MachineFaults m_faults;

    Phase m_phase = Phase::Running;
    Millis m_now = 0;
    Millis m_phaseEnds = 0;
    Millis m_nextHeartbeat = 0;
    uint16_t m_state;
    std::optional<uint16_t> m_returnState;
    uint16_t m_switchOffCode = 0;
    uint32_t m_restarts = 0;
    bool m_hasApplication = true;
    bool m_hasData = true;
    bool m_unlocked = false;
    bool m_teethTestWanted = false;
    bool m_liveHeld = false;

    // Identifier change: the station to adopt, when, and the former one to announce.
    std::optional<uint16_t> m_newStation;
    Millis m_stationChangeAt = 0;

    std::map<uint32_t, Stream> m_streams;
    std::map<uint32_t, std::pair<Millis, Millis>> m_unasked;  // data id -> period, next
    std::map<uint16_t, Transfer> m_transfers;
    std::deque<CanFrame> m_paced;  // mirror segments, at most four a millisecond
    Millis m_nextCalendarSecond = 1000;

    std::function<void(const MachineObject&)> m_onStoredChange;
    std::vector<std::function<void(Machine&, Millis)>> m_tickHooks;
};

}  // namespace corvsim
