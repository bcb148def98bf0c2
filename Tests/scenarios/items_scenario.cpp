// The data items of a real machine object against a machine of the simulator: a byte array
// written in the programming state, a silent function variable, list reads whose checksums come
// wrong, a setting stepped and written through a wrong echo, and an injection time shown as a
// crank angle or as a time. The TuneWare binds the test library CorvPrb for the items' events;
// program and bus step together, 5 ms at a time, so every time below is simulated.
#include "Interfaces/ActionLibrary.h"
#include "Interfaces/ActionRequests.h"
#include "Platform/Module.h"
#include "Platform/Prompts.h"
#include "Tests/support/accepting_tuning_store.h"
#include "Tests/support/demo_tuneware.h"
#include "Tests/support/qt_print.h"
#include "Tests/support/system_objects.h"
#include "Tests/support/value_buffers.h"
#include "Tools/simulator/object_table.h"
#include "Tools/simulator/simulator.h"
#include "dataitems/data_item.h"
#include "dataitems/variable_kinds.h"
#include "machine/action_dll.h"
#include "machine/dialog_descriptor.h"
#include "machine/machine.h"
#include "support/cipher_key.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr uint16_t kStation = 33;
constexpr int kSlot = 8;
constexpr uint32_t kTickMs = 5;
constexpr int kMaxTicks = 6000;  // 30 s: far more than any step below needs
constexpr uint16_t kProgramming = 0xFC80;

// The objects of the test, on the machine and in the TuneWare.
constexpr uint16_t kBytesNumber = 0x0300;  // DPF of the machine register: the SYS write opening
constexpr uint32_t kSilent = 0x20050;      // FNC variable the machine never answers
constexpr uint32_t kList = 0x10200;        // SPT
constexpr uint32_t kSetting = 0x10120;
constexpr uint32_t kSpeed = 0x10010;
constexpr uint32_t kInjection = 0x1001F;
constexpr uint16_t kSysWriteOpening = 32;

// What the items report.
constexpr uint16_t kNoAnswer = 0x8002;
constexpr uint16_t kWrongControl = 0x8304;

/// The system objects a machine reads when it connects, and the byte array of the test.
const std::string& MachineRegister() {
    static const std::string text = std::string("{ACCESS}\nIDENT(LOC=1033)\n{DATA}\n") + kSystemObjects +
                                    "DPF(TEST_BYTES,SYS=0x0300,EME=TRUE,RCE=TRUE)\n{INTERFACE}\n";
    return text;
}

/// The TuneWare's register after its identity: the items above, a page, and a watch on the
/// items' events.
constexpr const char* kTunewareBody = R"({EXTEND}
DLL("CorvPrb.dll"=0x10000,ACT=RUNPRB,ACT=RSTPRB,ACT=TIMPRB,ACT=FREPRB)
{DATA}
VAR(ENGINE_RPMMES_0,USR=16,MAX=12000,EME=TRUE)
VAI(INJECTION_TIME,USR=0x001F,MAX=30000,LINK=ENGINE_RPMMES_0,EME=TRUE)
VAR(SETTING,USR=0x0120,MAX=5000,EME=TRUE,RCE=TRUE)
VAR(FNC_SILENT,FNC=0x0050,MAX=1,EME=TRUE)
SPT(FAULT_LIST,USR=0x0200,EME=TRUE)
{DISPLAY}
ITEM(INJECTION_TIME,TITLE="Injection")
{INTERFACE}
FNCAPP(ENGINE,TITLE="Engine",SUPPAG(PAGE,TITLE="Page",LISTVAR(VARS,ITEMS=ENGINE_RPMMES_0)))
FNCTWR(TOOLS,TITLE="Tools",
  SUPEXE(WATCH,TITLE="Watch",ONSENDED(TEST_BYTES,RUNPRB()),ONERROR(FNC_SILENT,FREPRB()),
    ONERROR(FAULT_LIST,TIMPRB())))
)";

/// The machine of the test: the identity of the demo engine, no engine, the objects above.
corvsim::SimulatorConfig OneMachine() {
    corvsim::SimulatorConfig config;
    corvsim::MachineConfig engine;
    engine.station = kStation;
    engine.hasEngine = false;
    config.machines = {engine};
    config.demoApplication = false;
    return config;
}

void AddObjects(corvsim::Machine& machine) {
    using namespace corvsim;
    ObjectTable& objects = machine.Objects();
    objects.Add(MakeByteArray(SysId(kBytesNumber), "TEST_BYTES", {0xAA}, Keep::Stored));
    objects.Add(MakeVariable(FncId(0x0050), "FNC_SILENT", 0, Keep::Volatile));
    objects.Add(MakeEntryList(UsrId(0x0200), "FAULT_LIST", {0x00010001, 0x00020002}, Keep::Stored));
    objects.Add(MakeVariable(UsrId(0x0120), "SETTING", 1000, Keep::Stored));
    objects.Add(MakeVariable(UsrId(0x0010), "ENGINE_RPMMES_0", 3000, Keep::Volatile));
    objects.Add(MakeVariable(UsrId(0x001F), "INJECTION_TIME", 2000, Keep::Volatile));
}

/// The document as a machine sees it: the bus of the simulator, and what it is told to post.
class SimulatedHost final : public MachineHost {
public:
    explicit SimulatedHost(corvsim::Simulator& sim) : m_sim(sim) {}

    struct Sent {
        MachineRequestFrame frame;
        uint16_t machineState;  // the simulated machine's state when the frame left
    };
    std::vector<Sent> sent;
    std::deque<StateArgument> posted;
    MachineSettings settings;

    std::span<const uint8_t> SystemRegister() const override {
        return {reinterpret_cast<const uint8_t*>(MachineRegister().data()), MachineRegister().size()};
    }
    QString MachineStateText(int code, int) const override { return QString::number(code, 16); }
    void PostMachineState(int, StateArgument argument) override { posted.push_back(argument); }
    bool SendFrame(const MachineRequestFrame& frame) override {
        sent.push_back({frame, m_sim.FindMachine(kStation)->StateCode()});
        return m_sim.Host().Write(frame) == 0;
    }
    void MachineAdded(const CCorvMac&) override {}
    void MachineStatusChanged(const CCorvMac&) override {}
    int OwnStation() const override { return 13; }
    int PortCode() const override { return 9; }  // USB-CAN
    MirrorWordPool& MirrorWords() override { return m_pool; }
    MachineSettings GetMachineSettings() const override { return settings; }
    QString GetDataStatusText(int status) const override { return QString::number(status, 16); }
    const QString& GetDocumentsDir() const override { return m_folder; }
    const QString& GetTunewareDir() const override { return m_folder; }
    int ProgramLanguage() const override { return 1033; }
    QString GetDefaultTwr(int) const override { return {}; }
    void SetDefaultTwr(int, const QString&) override {}
    MachineParts CreateParts(CCorvMac& machine) override {
        MachineParts parts;
        parts.tuningStore = std::make_unique<AcceptingTuningStore>(machine);
        return parts;
    }

private:
    corvsim::Simulator& m_sim;
    MirrorWordPool m_pool;
    QString m_folder = QStringLiteral("/nonexistent");
};

/// The program as ACTIONDLL sees it: the one machine.
class SimulatedProgram final : public ActionProgram {
public:
    CCorvMac* machine = nullptr;
    CCorvMac* MachineInSlot(uint32_t slot) const override { return slot == kSlot ? machine : nullptr; }
    void PostActionEnd(int, int) override {}
    QString StartFolder() const override { return Module::ProgramFolder(); }
    QString SystemFileName() const override { return QStringLiteral("Corvane.CrvSys"); }
    uint32_t ProgramVersion() const override { return 0x00050000; }
    int SystemVersionCode() const override { return 5; }
    std::string UserPossessor() const override { return {}; }
};

/// One call of a library action, as the test library reports it.
struct ActionCall {
    std::string exportName;
    std::string item;
    uint32_t time;
};
std::function<void(const char*, const char*)> g_onAction;
void OnProbeAction(const char* exportName, uint32_t, const char* name) {
    if (g_onAction) g_onAction(exportName, name);
}

std::vector<uint8_t> BytesOf(const MachineRequestFrame& frame) {
    return {frame.data, frame.data + frame.length};
}

class ItemsOnSimulator : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        UseCipherKeyFile(QStringLiteral(CORVANE_BIN_DIR "/Corvane.ini"));
        AddObjects(Simulated());
        SetActionProgram(&program);
        probe = dlopen((Module::ProgramFolder() + "/CorvPrb.100.so").toUtf8().constData(),
                       RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        ASSERT_NE(probe, nullptr) << dlerror();
        send = reinterpret_cast<ActionDllProc>(dlsym(probe, "PRBSEND"));
        reinterpret_cast<void (*)(void (*)(const char*, uint32_t, const char*))>(dlsym(probe, "PRBSETHOOK"))(
            &OnProbeAction);
        g_onAction = [this](const char* exportName, const char* name) {
            calls.push_back({exportName, name, now});
        };

        ASSERT_EQ(sim.Host().Open(), 0);
        machine = std::make_unique<CCorvMac>(kStation, kSlot, host);
        program.machine = machine.get();
        ASSERT_EQ(machine->Initialize(), 1) << prompts.shown.join(u'|').toStdString();
        ASSERT_TRUE(TickUntil([&] { return demotwr::HardwareIdRead(machine.get()); }))
            << prompts.shown.join(u'|').toStdString();
        const QString tuneware = folder.filePath("Items.CrvTwr");
        ASSERT_TRUE(demotwr::Write(tuneware, kTunewareBody));
        ASSERT_EQ(machine->OpenTuneware(tuneware), 1) << prompts.shown.join(u'|').toStdString();
        ASSERT_TRUE(TickUntil([&] { return Item(kSetting) != nullptr && Item(kSetting)->IsValid(); }))
            << prompts.shown.join(u'|').toStdString();
        CCorvSupSup* watch = machine->FindSup(machine->GetSupId("WATCH"));
        ASSERT_NE(watch, nullptr);
        watch->Activate();
        ASSERT_TRUE(watch->IsRunning());
    }
    void TearDown() override {
        g_onAction = nullptr;
        program.machine = nullptr;  // as the document's table, which empties a slot before deleting
        machine.reset();
        SetActionProgram(nullptr);
    }

    corvsim::Machine& Simulated() { return *sim.FindMachine(kStation); }
    CCorvDatDat* Item(uint32_t dataId) const { return machine->FindDat(dataId); }

    /// One 5 ms tick of bus and program, then the work the main window would do.
    void Tick() {
        now += kTickMs;
        sim.AdvanceTo(now);
        MachineRequestFrame frame{};
        while (sim.Host().Read(frame) == 0) machine->OnFrame(frame, now);
        machine->OnTick(now);
        while (!host.posted.empty()) {
            const StateArgument argument = host.posted.front();
            host.posted.pop_front();
            machine->ProcessState(argument);
        }
    }
    bool TickUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kMaxTicks && !done(); ++i) Tick();
        return done();
    }
    void RunFor(uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += kTickMs) Tick();
    }

    /// An ACTIONDLL request for a named item, as a library sends it.
    int32_t Send(uint32_t code, const char* item, Buffer& buffer) {
        return send(kSlot, code, item, &buffer.b);
    }
    int32_t AskInt(uint32_t code, const char* item) {
        Buffer buffer;
        EXPECT_EQ(Send(code, item, buffer), ACT_DONE);
        return buffer.Int();
    }
    std::vector<ActionCall> CallsOf(const std::string& exportName) const {
        std::vector<ActionCall> out;
        for (const ActionCall& call : calls)
            if (call.exportName == exportName) out.push_back(call);
        return out;
    }
    /// The frames this PC sent since a point, on one object of type 0.
    std::vector<std::vector<uint8_t>> SentOn(uint16_t object, size_t from) const {
        std::vector<std::vector<uint8_t>> out;
        for (size_t i = from; i < host.sent.size(); ++i) {
            const MachineRequestFrame& f = host.sent[i].frame;
            if (f.type == 0 && f.object == object) out.push_back(BytesOf(f));
        }
        return out;
    }
    /// Writes bytes to TEST_BYTES as a library does: the value, then the write.
    void WriteBytes(const std::vector<uint8_t>& bytes) {
        Buffer value = Buffer::Bytes(bytes);
        ASSERT_EQ(Send(REQ_DAT_SET_VALUE, "TEST_BYTES", value), ACT_DONE);
        Buffer write = Buffer::Int(RequestMode::Write);
        ASSERT_EQ(Send(REQ_DAT_START_TRANSFER, "TEST_BYTES", write), ACT_DONE);
    }

    QTemporaryDir folder;
    corvsim::Simulator sim{OneMachine()};
    SimulatedHost host{sim};
    SimulatedProgram program;
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope{prompts};
    std::unique_ptr<CCorvMac> machine;
    void* probe = nullptr;
    ActionDllProc send = nullptr;
    std::vector<ActionCall> calls;
    uint32_t now = 0;
};

TEST_F(ItemsOnSimulator, FiveBytesGoInTwoSegmentsInTheProgrammingStateAndTheEchoedSumEndsTheWrite) {
    const size_t from = host.sent.size();
    WriteBytes({1, 2, 3, 4, 5});
    const corvsim::MachineObject& stored = *Simulated().Object("TEST_BYTES");
    ASSERT_TRUE(TickUntil([&] { return !CallsOf("RUNPRB").empty(); })) << "no ONSENDED";
    EXPECT_EQ(stored.Value(), (std::vector<uint8_t>{1, 2, 3, 4, 5}));

    const std::vector<std::vector<uint8_t>> openings = SentOn(kSysWriteOpening, from);
    ASSERT_EQ(openings.size(), 1u);
    ASSERT_EQ(openings[0].size(), 4u);
    EXPECT_EQ(openings[0][2] | openings[0][3] << 8, kBytesNumber);
    const uint16_t word = static_cast<uint16_t>(openings[0][0] | openings[0][1] << 8);
    EXPECT_EQ(SentOn(word, from), (std::vector<std::vector<uint8_t>>{
                                      {0, 0, 0, 0},              // head
                                      {0, 0, 0, 0, 1, 2, 3, 4},  // offset 0
                                      {4, 0, 0, 0, 5},           // offset 4
                                      {0x13, 0x00},              // 0+1+2+3+4 + 4+5
                                  }));
    for (size_t i = from; i < host.sent.size(); ++i) {
        const MachineRequestFrame& f = host.sent[i].frame;
        if (f.object == word && f.length > 4) {
            EXPECT_EQ(host.sent[i].machineState, kProgramming);
        }
    }
    RunFor(3000);  // the machine restarts after programming; nothing more is sent
    EXPECT_EQ(CallsOf("RUNPRB").size(), 1u);
    EXPECT_EQ(stored.Writes().size(), 1u);
    EXPECT_EQ(machine->MirrorWords().Count(), 0u);
}

TEST_F(ItemsOnSimulator, AByteWriteWhoseOpeningIsLostIsOpenedAgainAndCompletes) {
    Simulated().Faults().lostRequests[kSysWriteOpening] = 1;
    const size_t from = host.sent.size();
    WriteBytes({1, 2, 3, 4, 5});
    ASSERT_TRUE(TickUntil([&] { return !CallsOf("RUNPRB").empty(); })) << "the write never ended";
    EXPECT_EQ(Simulated().Object("TEST_BYTES")->Value(), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(SentOn(kSysWriteOpening, from).size(), 2u);
    RunFor(3000);
    EXPECT_EQ(CallsOf("RUNPRB").size(), 1u);
    EXPECT_EQ(machine->MirrorWords().Count(), 0u);
}

TEST_F(ItemsOnSimulator, ASilentFunctionVariableTimesOutEveryTwoSecondsAndGivesUpAtTheSixth) {
    Simulated().Faults().unanswered.insert(kSilent);
    Buffer kind2 = Buffer::Int(2);
    ASSERT_EQ(Send(REQ_DAT_START_TRANSFER, "FNC_SILENT", kind2), ACT_DONE);
    std::vector<int32_t> errorAfter;
    g_onAction = [&](const char* exportName, const char* name) {
        calls.push_back({exportName, name, now});
        if (std::string(exportName) == "FREPRB")
            errorAfter.push_back(AskInt(REQ_DAT_COMM_ERROR, "FNC_SILENT"));
    };
    const size_t from = host.sent.size();
    ASSERT_TRUE(TickUntil([&] { return CallsOf("FREPRB").size() == 6; }));
    RunFor(5000);
    const std::vector<ActionCall> errors = CallsOf("FREPRB");
    ASSERT_EQ(errors.size(), 6u) << "the sixth failure drops the read";
    for (size_t i = 1; i < errors.size(); ++i) {
        EXPECT_EQ(errors[i].time - errors[i - 1].time, 2000u) << i;
    }
    EXPECT_EQ(errorAfter, (std::vector<int32_t>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Item(kSilent)->StatusWord(), kNoAnswer);
    EXPECT_EQ(AskInt(REQ_DAT_LAST_STATUS, "FNC_SILENT"), kNoAnswer);
    // Every request asks for answers on change, addressed to all machines as on USB.
    size_t requests = 0;
    for (size_t i = from; i < host.sent.size(); ++i) {
        const MachineRequestFrame& f = host.sent[i].frame;
        if (f.type != 2 || f.object != 0x0050) continue;
        ++requests;
        EXPECT_EQ(f.flags & WC_FLAG_REMOTE, WC_FLAG_REMOTE);
        EXPECT_EQ(f.length, 2);
        EXPECT_EQ(f.station, 11);
    }
    EXPECT_EQ(requests, 6u);
}

TEST_F(ItemsOnSimulator, AHundredListReadsWithWrongChecksumsLeaveNoMirrorWordLent) {
    ASSERT_FALSE(Item(kList)->IsValid()) << "a list alone is read when asked";
    Simulated().Faults().wrongSums = 100;
    std::vector<int32_t> statuses;
    g_onAction = [&](const char* exportName, const char* name) {
        calls.push_back({exportName, name, now});
        if (std::string(exportName) == "TIMPRB")
            statuses.push_back(AskInt(REQ_DAT_LAST_STATUS, "FAULT_LIST"));
    };
    Buffer read = Buffer::Int(RequestMode::Read1);
    ASSERT_EQ(Send(REQ_DAT_START_TRANSFER, "FAULT_LIST", read), ACT_DONE);
    // The list asks again after each wrong checksum, until the machine sends a right one.
    ASSERT_TRUE(
        TickUntil([&] { return Simulated().Faults().wrongSums == 0 && Item(kList)->MirrorWord() == 0; }));
    RunFor(500);
    EXPECT_EQ(statuses, std::vector<int32_t>(100, kWrongControl)) << "one ONERROR per wrong checksum";
    EXPECT_EQ(AskInt(REQ_DAT_LAST_STATUS, "FAULT_LIST"), 0) << "the last read was good";
    EXPECT_EQ(Item(kList)->MirrorWord(), 0);
    EXPECT_EQ(machine->MirrorWords().Count(), 0u);
    EXPECT_TRUE(Item(kList)->IsValid());
}

TEST_F(ItemsOnSimulator, ASettingStepsByOneThenByTheThirdFactorAndIsWrittenAgainAfterAWrongEcho) {
    const corvsim::MachineObject& stored = *Simulated().Object("SETTING");
    const auto value = [&] { return std::get<int32_t>(Item(kSetting)->GetValueRecord()); };
    ASSERT_EQ(value(), 1000);
    ASSERT_EQ(machine->StepDatValueIncrement(kSetting, 1), 1);  // keypad +
    EXPECT_EQ(value(), 1001);
    ASSERT_TRUE(TickUntil([&] { return stored.Word() == 1001; }));
    Simulated().Faults().wrongEchoes[corvsim::UsrId(0x0120)] = 1;
    ASSERT_EQ(machine->StepDatValueFactor(kSetting, 3), 1);  // Ctrl + keypad *
    EXPECT_EQ(value(), 1101);
    ASSERT_TRUE(TickUntil([&] { return stored.Word() == 1101; }));
    RunFor(1000);
    const std::vector<std::vector<uint8_t>> writes = {{0xE9, 0x03}, {0x4D, 0x04}, {0x4D, 0x04}};
    EXPECT_EQ(stored.Writes(), writes) << "1001, then 1101 twice: the first echo came back wrong";
    EXPECT_EQ(value(), 1101) << "the wrong echo is not taken for the value";
    EXPECT_EQ(Item(kSetting)->StatusWord(), 0);
}

// A power cycle cuts the echo of a setting's write: the machine took the value, the PC never
// heard it back. The machine that comes back is written once more; another machine is not.
class PowerCycledWrite : public ItemsOnSimulator {
protected:
    /// Steps the setting to 1001, switches the machine off once the write reached it and before
    /// its echo left, and switches it on again, with another domain when one is given.
    void CutByPowerCycle(const std::string& otherDomain = {}) {
        ASSERT_EQ(machine->StepDatValueIncrement(kSetting, 1), 1);
        Tick();
        Tick();
        ASSERT_EQ(Stored().Writes().size(), 1u);
        Simulated().PowerOff();
        RunFor(4000);
        if (!otherDomain.empty()) {
            std::vector<uint8_t> text(otherDomain.begin(), otherDomain.end());
            text.push_back(0);
            ASSERT_TRUE(Simulated().SetValue("VSYS_DOMAINE", text));
        }
        Simulated().PowerOn();
        RunFor(8000);
    }
    const corvsim::MachineObject& Stored() { return *Simulated().Object("SETTING"); }
};

TEST_F(PowerCycledWrite, TheSameMachineIsWrittenOnceMoreAndTheWriteEnds) {
    CutByPowerCycle();
    EXPECT_EQ(Stored().Writes().size(), 2u);
    EXPECT_EQ(Stored().Word(), 1001);
    ASSERT_TRUE(machine->HasOpenTuneware());
    EXPECT_EQ(Item(kSetting)->State() & ItemState::WritePending, 0u);
    EXPECT_EQ(Item(kSetting)->StatusWord(), 0);
}

TEST_F(PowerCycledWrite, AMachineOfAnotherDomainIsNotWrittenAndTheTunewareCloses) {
    CutByPowerCycle("OTHER");
    EXPECT_EQ(Stored().Writes().size(), 1u);
    EXPECT_FALSE(machine->HasOpenTuneware());
}

TEST_F(ItemsOnSimulator, AnInjectionTimeShowsAsCrankAngleAtTheEngineSpeedOrAsATime) {
    ASSERT_TRUE(TickUntil([&] { return Item(kInjection)->IsValid() && Item(kSpeed)->IsValid(); }));
    auto* injection = dynamic_cast<CCorvDatVai*>(Item(kInjection));
    ASSERT_NE(injection, nullptr);
    EXPECT_EQ(injection->FormatCell(0, 0), "   36.00") << "2000 us at 3000 rpm";
    EXPECT_EQ(injection->GetDisplayTitle(), QStringLiteral("Injection (-°)"));

    host.settings.durationAsAngle = false;  // "Display in time"
    injection->OnInjectionDisplayChanged(0);
    EXPECT_EQ(injection->FormatCell(0, 0), "    2000");
    EXPECT_EQ(injection->GetDisplayTitle(), "Injection (Time)");
}

TEST_F(ItemsOnSimulator, ALibraryTakesItemsIntoAPageListAndOutUnlessThePagesEventsHoldThem) {
    const CCorvDlgDlg& vars = *machine->FindDlg(machine->GetDlgId("VARS"));
    const auto state = [&](uint32_t dataId) {
        Buffer buffer = Buffer::Int(static_cast<int32_t>(dataId));
        EXPECT_EQ(Send(REQ_DLG_ITEM_STATE, "VARS", buffer), ACT_DONE);
        return buffer.Int();
    };
    const auto add = [&](uint32_t dataId, int32_t position) {
        std::vector<uint8_t> pair(8);
        const auto id = static_cast<int32_t>(dataId);
        std::memcpy(pair.data(), &id, 4);
        std::memcpy(pair.data() + 4, &position, 4);
        Buffer buffer = Buffer::Bytes(pair);
        return Send(REQ_DLG_ADD_ITEM, "VARS", buffer);
    };
    const auto remove = [&](uint32_t dataId) {
        Buffer buffer = Buffer::Int(static_cast<int32_t>(dataId));
        return Send(REQ_DLG_REMOVE_ITEM, "VARS", buffer);
    };
    EXPECT_EQ(state(kSpeed), 0);
    EXPECT_EQ(state(kSetting), -1) << "not listed";
    ASSERT_EQ(add(kSetting, 1), ACT_DONE);
    ASSERT_EQ(add(kSilent, 0), ACT_DONE);
    EXPECT_EQ(vars.Items(), (std::vector<uint32_t>{kSilent, kSpeed, kSetting}));
    EXPECT_EQ(state(kSetting), 0);
    EXPECT_EQ(state(kSilent), 1) << "its ONERROR list holds the watch, not the page";
    EXPECT_EQ(remove(kSilent), ACT_NOT_NOW);
    EXPECT_EQ(remove(kSetting), ACT_DONE);
    EXPECT_EQ(vars.Items(), (std::vector<uint32_t>{kSilent, kSpeed}));
    EXPECT_EQ(state(kSetting), -1);
    EXPECT_TRUE(Item(kSetting)->Supervisors(SupervisionList::Pages).empty());
    EXPECT_EQ(remove(kSetting), ACT_NOT_ACCEPTABLE) << "no longer listed";
}

}  // namespace
