// The document tick: frame rate, bus join and heartbeat, received frames, machine ticks, timer.
#include "shell/document.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "shell/driver_binding.h"
#include "shell/frame_messages.h"
#include "shell/shell_texts.h"
#include "shell/views_seam.h"

namespace {
constexpr uint32_t kSecondMs = 1000;
constexpr uint16_t kLargestFrameType = 3;
constexpr uint16_t kTypeGroup = 2;
constexpr int kLargestAnnouncedStation = 1022;
constexpr int kLargestStation = 1023;
constexpr uint16_t kNewMachineBit = 0x8000;

// Marks a step as running for as long as it runs, so the ticks that a box inside it lets
// through skip it.
class StepScope {
public:
    // Open it only while the flag is false: the destructor clears the flag instead of restoring
    // it, so a nested scope would unlock a step still running.
    explicit StepScope(bool& busy) : m_busy(busy) { m_busy = true; }
    ~StepScope() { m_busy = false; }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    bool& m_busy;
};

// Low byte first: data 0x34, 0x12 gives 0x1234.
uint16_t FirstDataWord(const MachineRequestFrame& frame) {
    return static_cast<uint16_t>(frame.data[0] | (frame.data[1] << 8));
}
}  // namespace

void CCorvDoc::OnTick(uint32_t now) {
    m_now = now;
    // The unsigned difference survives the wrap of the tick count: from 0xFFFFFF00 to 0x2F0 is
    // 1008 ms. After a late tick the count covers more than one second.
    if (now - m_secondStart >= kSecondMs) {
        m_framesLastSecond = m_frameCount;
        m_frameCount = 0;
        m_secondStart = now;
        if (m_frameRateShown && m_views != nullptr) {
            m_views->ShowFrameRate(QString::asprintf("%8u", m_framesLastSecond));
        }
    }

    bool joined = false;
    if (!m_busy.join) {
        StepScope scope(m_busy.join);
        joined = JoinNetwork(now);
    } else {
        // The join step is still on the stack, so this tick takes the state reached so far and
        // does not step again.
        joined = m_join.Joined();
    }
    if (joined) {
        if (!m_busy.heartbeat && m_join.HeartbeatDue(now)) {
            StepScope scope(m_busy.heartbeat);
            // The time is noted only after a successful send, so a failed heartbeat stays due and
            // is tried again on the next tick.
            if (SendFrame(m_join.Heartbeat())) m_join.HeartbeatSent(now);
        }
        if (!m_busy.frames) {
            StepScope scope(m_busy.frames);
            ReadFrames(now);
        }
        if (!m_busy.machines) {
            StepScope scope(m_busy.machines);
            TickMachines(now);
        }
    }
    // Runs whether or not the network is joined, as does the driver timer below.
    m_tunewareJob.OnTick(m_machines, now);
    if (!m_busy.timer && m_driver != nullptr) {
        StepScope scope(m_busy.timer);
        m_driver->DriverTimerTick(now);
    }
}

// Cheap once joined. Until then each call makes one step, which takes frames from the driver
// itself; ReadFrames starts only after the join, so frames read here do not reach the machines.
bool CCorvDoc::JoinNetwork(uint32_t now) {
    if (m_join.Joined()) return true;
    if (m_machines.GenericCount() == 0) {
        // The first generic machine stands for this PC's own work; without it the program
        // cannot run.
        if (m_machines.AddMachine(0, *this) == 0) {
            Post(WM_CLOSE);
            return false;
        }
    }
    auto read = [this](MachineRequestFrame& frame) {
        return m_driver != nullptr && m_driver->ReadCanFrame(frame);
    };
    const PortType port = m_driver != nullptr ? m_driver->Port() : PortType::None;
    switch (m_join.Step(now, port, read)) {
        case NetworkJoin::Result::Joined:
            return true;
        case NetworkJoin::Result::NetworkFull:
            Post(UM_NETWORK_FULL);
            return false;
        case NetworkJoin::Result::Listening:
            return false;
    }
    return false;
}

void CCorvDoc::RestartJoin() {
    m_join.Restart(m_now);
}

bool CCorvDoc::MayChangePort() const {
    // A next free slot beyond the first bus slot means a bus slot has been given out.
    if (m_machines.NextBusSlot() > MachineTable::kFirstBusSlot) return false;
    for (int station = MachineTable::kFirstPcStation; station <= MachineTable::kLastPcStation; ++station) {
        if (station != m_join.OwnStation() && m_join.Heard(station)) return false;
    }
    return true;
}

void CCorvDoc::OnNetworkFull() {
    const PortType port = m_driver != nullptr ? m_driver->Port() : PortType::None;
    ShowBox(LoadResString(IsUsbPort(port) ? ShellText::NetworkFullUsb : ShellText::NetworkFullSerial),
            Box::IconWarning);
}

void CCorvDoc::ReadFrames(uint32_t now) {
    if (m_driver == nullptr) return;
    MachineRequestFrame frame{};
    // Empties the driver's queue in one tick. A box opened by a machine lets ticks through, but
    // the busy flag keeps them from reading, so frames keep their order. Frames for other stations
    // below the bus range are counted but not passed on.
    while (m_driver->ReadCanFrame(frame)) {
        ++m_frameCount;
        if (frame.station == MachineTable::kAllBusMachines ||
            frame.station >= MachineTable::kFirstBusStation) {
            DispatchFrame(frame, now);
        }
    }
}

// Routes by station first, then by type: a broadcast station reaches all bus machines whatever the
// type, and an announcement may add or renumber a machine before that machine sees the frame.
void CCorvDoc::DispatchFrame(const MachineRequestFrame& frame, uint32_t now) {
    const int station = frame.station;
    if (station == MachineTable::kAllBusMachines) {
        m_machines.ForEachBus([&](CCorvMac& machine) { machine.OnFrame(frame, now); });
        return;
    }
    if (frame.type > kLargestFrameType) return;

    if (NetworkJoin::IsAnnouncement(frame)) {
        if (station > kLargestAnnouncedStation) return;
        const uint16_t word = FirstDataWord(frame);
        CCorvMac* machine = nullptr;
        // With the top bit set the station is new or known already; otherwise the word is the
        // former station, so 0x0105 means a move from station 261.
        if ((word & kNewMachineBit) != 0) {
            machine = m_machines.MachineOfStation(station);
            if (machine == nullptr) {
                m_machines.AddMachine(station, *this);
                // Looked up again because adding can fail; the pointer then stays null and the
                // frame is dropped.
                machine = m_machines.MachineOfStation(station);
            }
        } else {
            // The machine moved from its former station; only a bus station can be one.
            const int former = word;
            if (former < MachineTable::kFirstBusStation) return;
            const int slot = m_machines.GetSlotOfStation(former);
            // The table changes first, and the machine takes its new number only if the table
            // accepted it, so the two stay in step. An unknown former station ends here without
            // adding a machine.
            if (slot < 0 || m_machines.ChangeStation(slot, former, station) == 0) return;
            machine = m_machines.GetMachine(slot);
            if (machine != nullptr) machine->SetNumber(station);
        }
        if (machine != nullptr) machine->OnFrame(frame, now);
        return;
    }
    // Types 0 and 1 go to the one machine of the station, if there is one; types 2 and 3 go to
    // every bus machine, whatever the station.
    if (frame.type < kTypeGroup) {
        if (station > kLargestStation) return;
        if (CCorvMac* machine = m_machines.MachineOfStation(station)) machine->OnFrame(frame, now);
        return;
    }
    m_machines.ForEachBus([&](CCorvMac& machine) { machine.OnFrame(frame, now); });
}

// Generic machines tick before bus machines. The count is read anew on each pass and empty slots
// are skipped, since a machine's tick may open a box and the table may change meanwhile.
void CCorvDoc::TickMachines(uint32_t now) {
    for (int slot = 0; slot < m_machines.GenericCount(); ++slot) {
        if (CCorvMac* machine = m_machines.GetMachine(slot)) machine->OnTick(now);
    }
    m_machines.ForEachBus([&](CCorvMac& machine) { machine.OnTick(now); });
}
