// The shipped action libraries, bound by the machine register as the program binds them, run on a
// real machine object against a machine of the simulator, through the program's exported
// ACTIONDLL. Program and bus step together, 5 ms at a time.
#include "Dll/Machine/CorvRda/RecordingFile.h"
#include "Dll/Machine/common/ActionUi.h"
#include "Interfaces/ActionRequests.h"
#include "Platform/Module.h"
#include "Platform/Prompts.h"
#include "Tests/support/accepting_tuning_store.h"
#include "Tests/support/folder_cipher_key.h"
#include "Tests/support/system_objects.h"
#include "Tools/simulator/simulator.h"
#include "machine/action_dll.h"
#include "machine/machine.h"
#include "machine/state_bits.h"
#include "shell/status_tables.h"
#include "support/cipher_key.h"
#include "tuneware/corv_twr.h"
#include "tuneware/package_images.h"
#include "tuneware/tuneware_file.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <deque>
#include <functional>

namespace {

// The simulator's configuration and the machine object both take this number, so the frames of the
// simulated engine and the program's machine meet under one station.
constexpr uint16_t kStation = 33;
// SimulatedProgram finds the machine under this slot alone; a request for another slot gets null.
constexpr int kSlot = 8;

/// The machine register of the test: the system objects, and the domain library bound as the
/// shipped register binds it.
const std::string kMachineRegister = std::string(R"({ACCESS}
IDENT(LOC=1033)
{EXTEND}
DLL("CorvDom.dll"=0x10004,ACT=SISDOM,ACT=RSTDOM,ACT=CONDOM,ACT=DECDOM,ACT=FEMDOM,ACT=ERRDOM)
{DATA}
)") + kSystemObjects + R"({INTERFACE}
FNCSYS(SYSTEM,RIGHT=29,
  SUPEXE(DOMAIN,RIGHT=29,TITLE="Machine domain",
    ONRUN(DOMAIN,SISDOM()),ONCLOSE(DOMAIN,RSTDOM()),ONSYSCONNECT(DOMAIN,CONDOM()),
    ONDECONNECT(DOMAIN,DECDOM()),ONSENDED(VSYS_DOMAINE,FEMDOM()),ONERROR(VSYS_DOMAINE,ERRDOM())))
)";

/// The machines' host on the simulated bus.
class SimulatedHost final : public MachineHost {
public:
    // The host keeps a reference, so the simulator must outlive it. The fixture declares sim
    // before host for that reason.
    explicit SimulatedHost(corvsim::Simulator& sim) : sim(sim) {}
    corvsim::Simulator& sim;
    // SystemRegister hands out a span into this string, and a longer or replaced text leaves an
    // older span dangling. The tests that change the text therefore delete the machine first and
    // build a new one afterwards.
    std::string machineRegister = kMachineRegister;
    // State changes wait here with their slot until Tick passes them to ProcessState, so they are
    // not worked off inside the machine's own call that posted them.
    std::deque<std::pair<int, StateArgument>> posted;
    MirrorWordPool pool;
    QString folder = QStringLiteral("/nonexistent");

    std::span<const uint8_t> SystemRegister() const override {
        return {reinterpret_cast<const uint8_t*>(machineRegister.data()), machineRegister.size()};
    }
    QString MachineStateText(int code, int) const override {
        return QStringLiteral("State %1").arg(code, 4, 16);
    }
    void PostMachineState(int slot, StateArgument argument) override { posted.emplace_back(slot, argument); }
    // The bus answers 0 for success while the machine expects true, hence the comparison.
    bool SendFrame(const MachineRequestFrame& frame) override { return sim.Host().Write(frame) == 0; }
    void MachineAdded(const CCorvMac&) override {}
    void MachineStatusChanged(const CCorvMac&) override {}
    int OwnStation() const override { return 13; }
    int PortCode() const override { return 9; }
    MirrorWordPool& MirrorWords() override { return pool; }
    MachineSettings GetMachineSettings() const override { return {}; }
    /// The document's own table of data status texts.
    QString GetDataStatusText(int status) const override {
        // A linear search in which the first entry with the code wins; a code that is not in the
        // table gives an empty text.
        for (const StatusEntry& entry : DataStatusTable())
            if (entry.code == status) return QString::fromUtf8(entry.english);
        return {};
    }
    const QString& GetDocumentsDir() const override { return folder; }
    const QString& GetTunewareDir() const override { return folder; }
    int ProgramLanguage() const override { return 1033; }
    QString defaultTuneware;
    QString GetDefaultTwr(int) const override { return defaultTuneware; }
    MachineParts CreateParts(CCorvMac& machine) override { return AcceptingParts(machine); }
    void SetDefaultTwr(int, const QString&) override {}
};

/// The program as ACTIONDLL sees it: one machine, and the ends of actions.
class SimulatedProgram final : public ActionProgram {
public:
    // Not owned. The fixture sets it once the machine is constructed and clears it before the
    // machine is deleted, so during an exchange of machines MachineInSlot gives null and not a
    // dangling pointer.
    CCorvMac* machine = nullptr;
    std::deque<int> ends;
    CCorvMac* MachineInSlot(uint32_t slot) const override { return slot == kSlot ? machine : nullptr; }
    // The slot is dropped because there is one machine. The end is queued, and Tick deactivates
    // the object later, after the call that reported the end has returned.
    void PostActionEnd(int, int supervisionId) override { ends.push_back(supervisionId); }
    QString StartFolder() const override { return Module::ProgramFolder(); }
    QString SystemFileName() const override { return QStringLiteral("Corvane.CrvSys"); }
    uint32_t ProgramVersion() const override { return 0x00050000; }
    int SystemVersionCode() const override { return 5; }
    std::string UserPossessor() const override { return {}; }
};

/// Every box and dialog of the program and of the libraries, scripted.
class ScriptedPrompts final : public Prompts, public ActionPrompts {
public:
    // The texts of the boxes in the order they appeared, answered from the queue or by default. An
    // empty list is how the tests prove that nothing was asked or reported.
    QStringList shown;
    std::deque<std::function<void(QDialog&)>> dialogs;
    std::deque<QString> files;
    QStringList progress;
    std::deque<Answer> answers;
    /// Answers from the queue; then questions are answered No (a save is declined), the rest Ok.
    Answer Box(const QString& text, int style, const QString&) override { return Box(text, style); }
    // The text is recorded before an answer is chosen, so a question that is declined by default
    // shows up in the list too. Queued answers go to the next box whatever its buttons are, so a
    // test must queue them in the order of the boxes.
    Answer Box(const QString& text, int style) override {
        shown.append(text);
        if (!answers.empty()) {
            const Answer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        // The mask leaves the button part of the style, so other bits cannot spoil the comparison.
        // Before "::" the language looks for types and namespaces and passes over functions, so
        // Box here is not this method.
        const int buttons = style & Box::ButtonMask;
        return buttons == Box::YesNo || buttons == Box::YesNoCancel ? Answer::No : Answer::Ok;
    }
    // Each call takes one name from the queue that open and save choosers share; with the queue
    // empty it returns an empty name. A test that opens and then saves must queue both names in
    // that order.
    QString OpenFile(const QString&, const QString&, const QString&) override {
        if (files.empty()) return {};
        QString file = files.front();
        files.pop_front();
        return file;
    }
    /// The program's save chooser and a library's take the next file as well.
    QString SaveFile(const QString& title, const QString& suggested, const QString& filter,
                     const QString& defaultSuffix) override {
        // This overload adds the default suffix to the queued name, while the other SaveFile
        // returns the name as it was queued.
        return WithDefaultSuffix(OpenFile(title, suggested, filter), defaultSuffix);
    }
    QString SaveFile(const QString& title, const QString& initial, const QString& filter, const QString&,
                     bool) override {
        return OpenFile(title, initial, filter);
    }
    QString Folder(const QString&, const QString&) override { return {}; }
    int Menu(const std::vector<MenuChoice>&) override { return 0; }
    // The dialog is never really run: the script fills its widgets and clicks its buttons, and the
    // result is whatever those clicks left in the dialog. Without a script the dialog counts as
    // rejected, so a test cannot hang on an unexpected one.
    int RunModal(QDialog& dialog) override {
        if (dialogs.empty()) return QDialog::Rejected;
        // The script is moved out and its entry removed before it runs, so a second dialog opened
        // from within it would take the next script and not the same one again.
        auto script = std::move(dialogs.front());
        dialogs.pop_front();
        script(dialog);
        return dialog.result();
    }
};

// The fixture joins one simulated engine, the host, the program's side of ACTIONDLL and the
// scripted prompts to one real machine object. Tests queue their scripts and answers first,
// activate an object, then let time pass with RunFor and look at both ends: the program's machine
// and the simulated one.
class SimulatedMachine : public ::testing::Test {
protected:
    // The prompts and the program are registered before the machine exists, because Initialize
    // binds the libraries and may already show a message. The bus is opened before the first frame
    // can be sent.
    void SetUp() override {
        SetPrompts(&prompts);
        SetActionPrompts(&prompts);
        SetActionProgram(&program);
        ASSERT_EQ(sim.Host().Open(), 0);
        machine = std::make_unique<CCorvMac>(kStation, kSlot, host);
        program.machine = machine.get();
        ASSERT_EQ(machine->Initialize(), 1) << prompts.shown.join("|").toStdString();
    }
    void TearDown() override {
        program.machine = nullptr;  // as the document's table, which empties a slot before deleting
        // The machine goes while the prompts and the program are still registered, so its
        // destruction can still reach them. Then the three registrations are withdrawn, since they
        // point at members that die with the fixture.
        machine.reset();
        SetActionProgram(nullptr);
        SetActionPrompts(nullptr);
        SetPrompts(nullptr);
    }

    // Static, because it supplies the initializer of sim while the fixture is still being
    // constructed. Apart from the station the engine keeps the simulator's default settings.
    static corvsim::SimulatorConfig OneMachine() {
        corvsim::SimulatorConfig config;
        corvsim::MachineConfig engine;
        engine.station = kStation;
        config.machines = {engine};
        return config;
    }

    /// One 5 ms tick of bus and program, then the work the main window would do.
    void Tick() {
        // The order matters: the bus first moves to the new time, then the frames it has ready are
        // handed to the machine, and then the machine's own tick runs. With the tick first, the
        // machine would judge its timeouts without the answers that arrived in the same 5 ms.
        now += 5;
        sim.AdvanceTo(now);
        MachineRequestFrame frame{};
        while (sim.Host().Read(frame) == 0) machine->OnFrame(frame, now);
        machine->OnTick(now);
        // It loops until both queues are empty, because processing a state or ending an action may
        // post more work. Waiting states go before ends: with two states and one end queued, both
        // states are processed first, and states they post in turn also pass before the end.
        while (!host.posted.empty() || !program.ends.empty()) {
            if (!host.posted.empty()) {
                const StateArgument argument = host.posted.front().second;
                host.posted.pop_front();
                machine->ProcessState(argument);
            } else {
                const int id = program.ends.front();
                program.ends.pop_front();
                // The end carries an id and not a pointer. If the object is no longer found, for
                // instance after its register was rebound, the end is dropped.
                if (CCorvSupSup* object = machine->FindSup(id)) object->Deactivate();
            }
        }
    }
    void RunFor(uint32_t ms) {
        // The time is rounded up to whole ticks: 4000 ms are 800 ticks, and 7 ms would be two, at
        // t = 0 and t = 5.
        for (uint32_t t = 0; t < ms; t += 5) Tick();
    }
    // The lookup is not checked, so the register's interface must already be applied when a test
    // calls this. DomainRunning takes a missing object as not running.
    CCorvSupSup& Domain() { return *machine->FindSup(machine->GetSupId("DOMAIN")); }
    bool DomainRunning() {
        const CCorvSupSup* object = machine->FindSup(machine->GetSupId("DOMAIN"));
        return object != nullptr && object->IsRunning();
    }

    // The order of these members is part of the design: host refers to sim, and the machine refers
    // to host. Destruction runs in reverse, so even without TearDown the machine would go before
    // what it uses.
    corvsim::Simulator sim{OneMachine()};
    SimulatedHost host{sim};
    SimulatedProgram program;
    ScriptedPrompts prompts;
    std::unique_ptr<CCorvMac> machine;
    // Milliseconds since the start of the test, used as the time of both the simulator and the
    // machine. It keeps counting when a test replaces the machine.
    uint32_t now = 0;
};

}  // namespace

TEST_F(SimulatedMachine, TheDomainLibraryWritesANewDomainAndTheMachineComesBackUnderIt) {
    // The 800 ticks give the machine time to connect and read its domain; the label checked next
    // is still the one the simulator started with.
    RunFor(4000);
    ASSERT_EQ(machine->GetDataLabel(), "DEMO:SIM4:0000000001") << prompts.shown.join("|").toStdString();
    EXPECT_EQ(machine->GetName(), QStringLiteral("SIM4:0000000001"));
    EXPECT_EQ(machine->Libraries().Count(), 1u) << "CorvDom is bound by the machine register";
    ASSERT_NE(machine->GetSupId("DOMAIN"), -1) << "the machine register's interface is applied";
    // The script is queued before Activate, since a dialog opened with no script waiting is
    // rejected at once.
    prompts.dialogs.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("edit"))->setText(QStringLiteral("DEMO:SIM4:0000000002"));
        dialog.findChild<QAbstractButton*>(QStringLiteral("ok"))->click();
    });
    Domain().Activate();
    // No tick has run since Activate, so the library must take its hold on the machine within that
    // call.
    EXPECT_TRUE(machine->Has(MachineStateFlags::HeldByLibrary)) << prompts.shown.join("|").toStdString();
    RunFor(8000);
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join("|").toStdString();
    corvsim::Machine& simulated = *sim.FindMachine(kStation);
    const std::vector<uint8_t>& stored = simulated.Object("VSYS_DOMAINE")->Value();
    // The string built from all the bytes keeps zero bytes too; c_str() cuts it at the first one,
    // so a terminator or padding in the stored value does not disturb the comparison.
    EXPECT_EQ(std::string(stored.begin(), stored.end()).c_str(), std::string("DEMO:SIM4:0000000002"));
    EXPECT_EQ(simulated.Restarts(), 1u) << "the machine took its domain with one restart";
    EXPECT_EQ(machine->GetDataLabel(), "DEMO:SIM4:0000000002") << "read again after the restart";
    EXPECT_EQ(machine->GetName(), QStringLiteral("SIM4:0000000002"));
    EXPECT_FALSE(machine->HasAny(MachineStateFlags::HeldByLibrary)) << "the end unlocked the machine";
    EXPECT_FALSE(DomainRunning());
}

TEST_F(SimulatedMachine, ADomainWithoutTenDigitsIsRefusedAndNothingIsWritten) {
    RunFor(4000);
    ASSERT_EQ(machine->GetDataLabel(), "DEMO:SIM4:0000000001");
    prompts.dialogs.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("edit"))->setText(QStringLiteral("DEMO:SIM4:123"));
        dialog.findChild<QAbstractButton*>(QStringLiteral("ok"))->click();
        // A refused entry leaves the dialog without the Accepted result. The script then closes it
        // by rejecting, as a user would who gives up; "123" has three digits where ten are asked
        // for.
        if (dialog.result() != QDialog::Accepted) dialog.reject();
    });
    Domain().Activate();
    RunFor(2000);
    // Comparing the whole list also proves that this was the one message shown.
    EXPECT_EQ(prompts.shown,
              QStringList{"SIM4:0000000001\nEdition error\nA Domaine must have a machine and a 10 "
                          "digits serial number"});
    EXPECT_EQ(sim.FindMachine(kStation)->Restarts(), 0u);
    const std::vector<uint8_t>& stored = sim.FindMachine(kStation)->Object("VSYS_DOMAINE")->Value();
    EXPECT_EQ(std::string(stored.begin(), stored.end()).c_str(), std::string("DEMO:SIM4:0000000001"));
    EXPECT_FALSE(machine->HasAny(MachineStateFlags::HeldByLibrary));
    EXPECT_FALSE(DomainRunning()) << "the refused edit ended the action";
}

TEST_F(SimulatedMachine, AStartWhileTheMachineIsOffEndsAtOnceWithTheLibrarysMessage) {
    RunFor(4000);
    sim.FindMachine(kStation)->PowerOff();
    // Three seconds are longer than the watchdog needs to give the connection up, so the start
    // below meets a machine already known to be off.
    RunFor(3000);
    ASSERT_EQ(machine->StateCode(), -1) << "the watchdog declared the connection lost";
    // The objects of the machine register stay after the connection is lost, so the action can
    // still be started and has to refuse by itself.
    ASSERT_NE(machine->GetSupId("DOMAIN"), -1);
    Domain().Activate();
    RunFor(100);
    EXPECT_EQ(prompts.shown.size(), 1);
    // value(0) gives an empty text for an empty list, where an index would be out of range; the
    // size check above is an EXPECT and does not stop the test.
    EXPECT_TRUE(prompts.shown.value(0).endsWith(
        QStringLiteral("Machine connection switched off\nDomain update aborted")))
        << prompts.shown.join("|").toStdString();
    EXPECT_FALSE(DomainRunning());
    EXPECT_FALSE(machine->HasAny(MachineStateFlags::HeldByLibrary));
}

TEST_F(SimulatedMachine, EveryShippedLibraryAnswersTheHandshakeOfTheRealBinding) {
    const std::string seven = R"(DLL("CorvRda.dll"=0x10005,ACT=CHXRDA,ACT=RSTRDA)
DLL("CorvDia.dll"=0x20000,ACT=RAZDIS,ACT=RSTDIA)
DLL("CorvPos.dll"=0x10008,ACT=SISPOS,ACT=RSTPOS)
DLL("CorvMaj.dll"=0x10004,ACT=DEBMAJ,ACT=RSTMAJ)
DLL("CorvCal.dll"=0x10004,ACT=SETCAL,ACT=RSTCAL)
DLL("CorvDus.dll"=0x10004,ACT=DEBDUS,ACT=RSTDUS)
)";
    // The program must lose its pointer before the machine is deleted, and the machine must be
    // gone before the register text is changed. The same three steps come before each exchange of
    // the machine in these tests.
    program.machine = nullptr;
    machine.reset();
    const size_t at = host.machineRegister.find("DLL(\"CorvDom.dll\"");
    ASSERT_NE(at, std::string::npos);
    // The six lines are inserted in front of the CorvDom line, inside the same {EXTEND} section,
    // and that line stays. Six and one give the seven libraries counted below.
    host.machineRegister.insert(at, seven);
    machine = std::make_unique<CCorvMac>(kStation, kSlot, host);
    program.machine = machine.get();
    ASSERT_EQ(machine->Initialize(), 1) << prompts.shown.join("|").toStdString();
    EXPECT_EQ(machine->Libraries().Count(), 7u);
    EXPECT_EQ(machine->Tuneware()->moduleWord & 1u, 1u) << "each library registered itself with mask 1";
    // A register asking a version that no file beside the program carries binds nothing.
    program.machine = nullptr;
    machine.reset();
    // Old and new version text are both seven characters long, and "0x20000" stands in the CorvDia
    // line alone, so just that library's version changes. This one unmet entry makes the whole
    // Initialize return 0.
    host.machineRegister.replace(host.machineRegister.find("0x20000"), 7, "0x20001");
    machine = std::make_unique<CCorvMac>(kStation, kSlot, host);
    program.machine = machine.get();
    // The earlier messages are removed, so the text searched for below can come only from this
    // second Initialize.
    prompts.shown.clear();
    EXPECT_EQ(machine->Initialize(), 0);
    EXPECT_TRUE(prompts.shown.join("|").contains(QStringLiteral("Dll CorvDia.dll not found")))
        << prompts.shown.join("|").toStdString();
}

/// The register the program ships, as the build joined it.
std::string ShippedSystemRegister() {
    // The function returns a value, so it cannot use ASSERT. A file that does not open is reported
    // by EXPECT and gives an empty register text.
    QFile file(QStringLiteral(SHIPPED_SYSTEM_REGISTER));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

TEST_F(SimulatedMachine, TheShippedSystemRegisterBindsTheSystemLibrariesAndTheirActionsRun) {
    program.machine = nullptr;
    machine.reset();
    host.machineRegister = ShippedSystemRegister();
    machine = std::make_unique<CCorvMac>(kStation, kSlot, host);
    program.machine = machine.get();
    ASSERT_EQ(machine->Initialize(), 1) << prompts.shown.join("|").toStdString();
    EXPECT_EQ(machine->Libraries().Count(), 6u) << "every library but CorvRda";
    RunFor(4000);
    ASSERT_EQ(machine->GetDataLabel(), "DEMO:SIM4:0000000001") << prompts.shown.join("|").toStdString();
    for (const char* name :
         {"UPDATE", "UPDATE_SELECTIVE", "READ_DATA", "POSSESSOR", "TAKE_POSSESSION", "RELEASE_POSSESSION",
          "DOMAIN", "SET_CALENDAR", "SHOW_CALENDAR", "RESET_SYSTEM_DIAG"}) {
        const CCorvSupSup* object = machine->FindSup(machine->GetSupId(name));
        // A name missing from the register gives a null object here, and ASSERT stops before it is
        // used.
        ASSERT_NE(object, nullptr) << name;
        EXPECT_TRUE(object->IsLevelCOk()) << name << ": its end must always pass";
    }
    prompts.dialogs.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("edit"))->setText(QStringLiteral("DEMO:SIM4:0000000002"));
        dialog.findChild<QAbstractButton*>(QStringLiteral("ok"))->click();
    });
    // The change of domain is repeated to show that the action runs under the shipped register as
    // it does under the short one of the other tests.
    Domain().Activate();
    RunFor(8000);
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join("|").toStdString();
    EXPECT_EQ(sim.FindMachine(kStation)->Restarts(), 1u);
    EXPECT_EQ(machine->GetName(), QStringLiteral("SIM4:0000000002"));
    EXPECT_FALSE(machine->HasAny(MachineStateFlags::HeldByLibrary));
}

// The base fixture first starts with its short register, which installs the prompts and opens the
// bus. That machine is then replaced by one built from the shipped register, and each test begins
// with it connected and its domain read.
class ShippedRegister : public SimulatedMachine {
protected:
    void SetUp() override {
        SimulatedMachine::SetUp();
        program.machine = nullptr;
        machine.reset();
        host.machineRegister = ShippedSystemRegister();
        machine = std::make_unique<CCorvMac>(kStation, kSlot, host);
        program.machine = machine.get();
        ASSERT_EQ(machine->Initialize(), 1) << prompts.shown.join("|").toStdString();
        RunFor(4000);
        ASSERT_EQ(machine->GetDataLabel(), "DEMO:SIM4:0000000001") << prompts.shown.join("|").toStdString();
    }
    CCorvSupSup& Object(const char* name) { return *machine->FindSup(machine->GetSupId(name)); }
    /// Looked up again at each use: a release rebinds the register and makes its objects anew.
    bool IsRunning(const char* name) {
        const CCorvSupSup* object = machine->FindSup(machine->GetSupId(name));
        return object != nullptr && object->IsRunning();
    }
    // Returns a copy of what the simulated engine holds, so a later change in the engine does not
    // alter a value already taken.
    std::vector<uint8_t> Stored(const char* name) { return sim.FindMachine(kStation)->Object(name)->Value(); }
};

TEST_F(ShippedRegister, ResettingTheSystemDiagnosticClearsTheMemorisedFaults) {
    // Two entries: item 0x10 with fault 5 memorised, item 0x11 invalid now without a memorised fault.
    const std::vector<uint8_t> faults{0x10, 0x00, 0x05, 0x00, 0x11, 0x00, 0x00, 0x01};
    ASSERT_TRUE(sim.FindMachine(kStation)->SetValue("VSYS_DIAG_SYS", faults));
    RunFor(500);
    Object("RESET_SYSTEM_DIAG").Activate();
    RunFor(3000);
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join("|").toStdString();
    // An entry has four bytes: the item with its low byte first, the memorised fault, and the
    // present state. The 5 in the third byte becomes 0, while the 1 that marks item 0x11 as
    // invalid now stays, since a reset clears memory and not a present fault.
    EXPECT_EQ(Stored("VSYS_DIAG_SYS"),
              (std::vector<uint8_t>{0x10, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x01}));
    EXPECT_FALSE(IsRunning("RESET_SYSTEM_DIAG")) << "the received list ended the action";
    EXPECT_EQ(sim.FindMachine(kStation)->Restarts(), 0u);
}

/// A TuneWare for the simulator's demo machine: its identity, small images, no stored values.
class Update : public ShippedRegister {
protected:
    // The body is filled first and the header written over it, so the order of the two steps
    // matters. The words go to wordA to wordE in turn. System and application images differ in
    // size and fill, so one stored in place of the other would fail the comparison.
    static ByteBuffer Image(ImageKind kind, size_t size, std::array<uint32_t, 5> words, uint8_t fill) {
        ByteBuffer image(size, fill);
        ImageHeader header;
        header.kind = kind;
        header.wordA = words[0];
        header.wordB = words[1];
        header.wordC = words[2];
        header.wordD = words[3];
        header.wordE = words[4];
        header.WriteInto(image);
        return image;
    }
    // Builds the package, enciphers it and writes it into the temporary folder. The three images
    // are also kept in the fixture, so a test can compare what the engine stored with what the
    // package carried. The body follows the identity lines and may add libraries, data and
    // interface.
    QString WritePackage(const std::string& body = "{DATA}\n{INTERFACE}\n") {
        EXPECT_TRUE(UseFolderCipherKey(folder));
        // The register text, the image headers and the data image all take their numbers from this
        // one identity, so the parts of the package agree with each other.
        const corvsim::MachineIdentity id;
        TuneWareFile file;
        file.domain = "DEMO";
        file.registerText = "{ACCESS}\nIDENT(FRM=" + std::to_string(id.firmwareId) +
                            ",SFT=" + std::to_string(id.softwareId) + ",GRP=" + std::to_string(id.groupId) +
                            ",LOC=1033)\nVARIANT(HRD=" + std::to_string(id.hardwareId) +
                            ",SYS=" + std::to_string(id.systemSoftwareId) + ",LMD=4096)\n" + body;
        // The system image carries the hardware and system software ids in its first two words.
        // The application image leaves the first at 0, repeats the system software id in the
        // second, and adds firmware, software and group.
        system = Image(ImageKind::System, 96, {id.hardwareId, id.systemSoftwareId, 0, 0, 0}, 0x11);
        application = Image(ImageKind::Application, 160,
                            {0, id.systemSoftwareId, id.firmwareId, id.softwareId, id.groupId}, 0x22);
        ApplicationDataImage data;
        data.firmware = id.firmwareId;
        data.software = id.softwareId;
        data.group = id.groupId;
        file.systemImages = {system};
        file.applicationImage = application;
        file.dataImage = data.Build();
        dataImage = file.dataImage;
        const std::optional<ByteBuffer> bytes = file.Encipher();
        EXPECT_TRUE(bytes.has_value());
        QFile out(folder.filePath("Demo.CrvTwr"));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<qint64>(bytes->size()));
        // The file is closed when out leaves scope at this return, which also writes out its
        // buffer, so the caller gets the name of a complete package.
        return out.fileName();
    }
    QTemporaryDir folder;
    // Empty until WritePackage has run; a test may compare with them only after that.
    ByteBuffer system, application, dataImage;
};

TEST_F(Update, AFullUpdateOfABlankMachineWritesTheThreeImagesWithThreeRestarts) {
    corvsim::Machine& simulated = *sim.FindMachine(kStation);
    // A blank engine is set up before the three seconds of running, so the program knows it as
    // blank when the update starts.
    simulated.SetBlank(true);
    RunFor(3000);
    prompts.files.push_back(WritePackage());
    Object("UPDATE").Activate();
    EXPECT_TRUE(machine->Has(MachineStateFlags::HeldByLibrary)) << prompts.shown.join("|").toStdString();
    RunFor(30000);
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join("|").toStdString();
    // There are as many restarts as images. The selective update further down, which writes the
    // data alone, accordingly sees one.
    EXPECT_EQ(simulated.Restarts(), 3u);
    EXPECT_EQ(simulated.Object("VSYS_PRGBOOT")->Value(), system);
    EXPECT_EQ(simulated.Object("VSYS_PRGUSER")->Value(), application);
    EXPECT_EQ(simulated.Object("VSYS_DATUSER")->Value(), dataImage);
    EXPECT_EQ(simulated.StateCode(), 0x8000) << "software and data in place";
    EXPECT_FALSE(IsRunning("UPDATE"));
    EXPECT_FALSE(machine->HasAny(MachineStateFlags::HeldByLibrary)) << "the end unlocked the machine";
}

TEST_F(Update, ProgrammingRefusedSixTimesEndsTheUpdateWithItsMessageAndUnlocks) {
    corvsim::Machine& simulated = *sim.FindMachine(kStation);
    simulated.SetBlank(true);
    RunFor(3000);
    // The fault is armed after the engine has settled and before the action starts. The 6 is the
    // number of refusals the test is named for; fewer might be overcome by repeating, and the
    // final message would not appear.
    simulated.Faults().onRequest[0x1300] = corvsim::FaultOnRequest{0x0203, 6};
    prompts.files.push_back(WritePackage());
    Object("UPDATE").Activate();
    RunFor(30000);
    ASSERT_FALSE(prompts.shown.isEmpty());
    // Only the end of the message is compared, which leaves the line in front of it open.
    EXPECT_TRUE(prompts.shown[0].endsWith(
        QStringLiteral("\nFinal transmission error\nMachine programing failed\nAction aborted")))
        << prompts.shown.join("|").toStdString();
    EXPECT_EQ(simulated.Object("VSYS_PRGBOOT")->Value(), system) << "the system software went before";
    EXPECT_TRUE(simulated.Object("VSYS_PRGUSER")->Value().empty()) << "nothing of the application";
    EXPECT_FALSE(IsRunning("UPDATE"));
    EXPECT_FALSE(machine->HasAny(MachineStateFlags::HeldByLibrary)) << "the machine is free again";
}

TEST_F(Update, ASelectiveUpdateOfAMachineWithTheSameSoftwareWritesOnlyTheData) {
    corvsim::Machine& simulated = *sim.FindMachine(kStation);
    // The two values are copied, not referred to, so the comparison after the update is with the
    // earlier contents even if the engine's objects had been written.
    const std::vector<uint8_t> systemBefore = simulated.Object("VSYS_PRGBOOT")->Value();
    const std::vector<uint8_t> applicationBefore = simulated.Object("VSYS_PRGUSER")->Value();
    prompts.files.push_back(WritePackage());
    Object("UPDATE_SELECTIVE").Activate();
    RunFor(20000);
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join("|").toStdString();
    EXPECT_EQ(simulated.Restarts(), 1u);
    EXPECT_EQ(simulated.Object("VSYS_PRGBOOT")->Value(), systemBefore);
    EXPECT_EQ(simulated.Object("VSYS_PRGUSER")->Value(), applicationBefore);
    EXPECT_EQ(simulated.Object("VSYS_DATUSER")->Value(), dataImage);
    EXPECT_FALSE(machine->HasAny(MachineStateFlags::HeldByLibrary));
}

TEST_F(Update, AnotherDomainAfterTheFirstRestartStopsTheUpdate) {
    corvsim::Machine& simulated = *sim.FindMachine(kStation);
    simulated.SetBlank(true);
    RunFor(3000);
    prompts.files.push_back(WritePackage());
    Object("UPDATE").Activate();
    // The first restart brings another machine back.
    for (int i = 0; i < 6000 && simulated.Restarts() == 0; ++i) Tick();
    ASSERT_EQ(simulated.Restarts(), 1u);
    const std::string other = "DEMO:SIM9:0000000007";
    ASSERT_TRUE(simulated.SetValue("VSYS_DOMAINE", std::vector<uint8_t>(other.begin(), other.end() + 1)));
    RunFor(20000);
    ASSERT_FALSE(prompts.shown.isEmpty());
    EXPECT_TRUE(
        prompts.shown[0].endsWith(QStringLiteral("\nMachine exchanged during update\nAction aborted")))
        << prompts.shown.join("|").toStdString();
    EXPECT_EQ(simulated.Object("VSYS_PRGBOOT")->Value(), system);
    EXPECT_TRUE(simulated.Object("VSYS_PRGUSER")->Value().empty()) << "nothing more written";
    // Still the one restart from above: the update stopped instead of going on to the next image.
    EXPECT_EQ(simulated.Restarts(), 1u);
    EXPECT_FALSE(machine->HasAny(MachineStateFlags::HeldByLibrary));
}

TEST_F(Update, TheMachinesDataReadBackAreWhatTheTuneWareSaves) {
    const QString package = WritePackage();
    corvsim::Machine& simulated = *sim.FindMachine(kStation);
    const corvsim::MachineIdentity id;
    ApplicationDataImage changed;  // a setting the machine holds that the package does not
    changed.firmware = id.firmwareId;
    changed.software = id.softwareId;
    changed.group = id.groupId;
    changed.records[0x10020] = DataRecord{DataRecord::Raw, {0x34, 0x12}};
    // The added record makes this data image differ from the one in the package. Finding it in the
    // saved file later proves that it came from the engine.
    const ByteBuffer held = changed.Build();
    ASSERT_TRUE(simulated.SetValue("VSYS_DATUSER", held));
    prompts.files.push_back(package);        // the TuneWare the machine opens
    prompts.files.push_back(package);        // where the release saves it
    prompts.answers.push_back(Answer::Yes);  // save the TuneWare as the release closes it
    Object("READ_DATA").Activate();
    RunFor(20000);
    // The one box is the question whether to save, and it used up the queued Yes. Without that
    // answer the default would be No, and the file would keep its old data.
    EXPECT_EQ(prompts.shown.size(), 1) << prompts.shown.join("|").toStdString();
    EXPECT_TRUE(prompts.shown.value(0).contains(QStringLiteral("- its data")));
    EXPECT_EQ(simulated.Restarts(), 1u);
    EXPECT_FALSE(IsRunning("READ_DATA"));
    EXPECT_FALSE(machine->HasAny(MachineStateFlags::HeldByLibrary));
    QFile file(package);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    PackageFault fault{};
    // The file is deciphered again under the key that WritePackage set up for this folder, so the
    // check covers the saved package from file to data image.
    const auto saved = TuneWareFile::Decipher(ByteBuffer(bytes.begin(), bytes.end()), fault);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->dataImage, held) << prompts.shown.join("|").toStdString();
}

/// A shown window of the libraries, by its class.
QWidget* TopLevel(const char* className) {
    // Hidden windows are passed over, and the first visible match wins. The string_view makes the
    // comparison one of characters; two plain char pointers would be compared by address.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && std::string_view(widget->metaObject()->className()) == className)
            return widget;
    return nullptr;
}

TEST_F(ShippedRegister, TheCalendarIsSetThenShownRunningWithTheMachinesClock) {
    prompts.dialogs.push_back([](QDialog& dialog) {
        dialog.findChild<QCalendarWidget*>(QStringLiteral("calendar"))->setSelectedDate(QDate(2013, 7, 4));
        dialog.findChild<QTimeEdit*>(QStringLiteral("time"))->setTime(QTime(9, 5, 30));
        dialog.findChild<QAbstractButton*>(QStringLiteral("ok"))->click();
    });
    Object("SET_CALENDAR").Activate();
    RunFor(1000);
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join("|").toStdString();
    EXPECT_FALSE(IsRunning("SET_CALENDAR"));
    const std::vector<uint8_t> stored = Stored("VSYS_CALENDAR");
    ASSERT_EQ(stored.size(), 10u);
    // Numbers of two bytes have the low byte first: 0x0A 0x00 is 10, and 0xDD 0x07 is 0x07DD, or
    // 2013. The comparison stops after the hour, because the clock has been running since it was
    // set; from 9:05:30 one second cannot change the hour.
    EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.begin() + 7),
              (std::vector<uint8_t>{0x0A, 0x00, 0xDD, 0x07, 0x07, 0x04, 0x09}))
        << "10 bytes, 2013, July 4, 9 h";
    EXPECT_EQ(sim.FindMachine(kStation)->Restarts(), 0u) << "the calendar takes no restart";

    Object("SHOW_CALENDAR").Activate();
    RunFor(1000);
    QWidget* display = TopLevel("CCorvAffDialog");
    ASSERT_NE(display, nullptr) << prompts.shown.join("|").toStdString();
    const QTime first = display->findChild<QTimeEdit*>(QStringLiteral("time"))->time();
    EXPECT_EQ(display->findChild<QDateEdit*>(QStringLiteral("date"))->date(), QDate(2013, 7, 4));
    RunFor(3000);
    const QTime later = display->findChild<QTimeEdit*>(QStringLiteral("time"))->time();
    // Three seconds of running may show as two or four, depending on where the readings fall
    // between two seconds and two refreshes of the window. The time is far from midnight, so
    // secsTo does not turn negative.
    EXPECT_GE(first.secsTo(later), 2)
        << first.toString().toStdString() << " then " << later.toString().toStdString();
    EXPECT_LE(first.secsTo(later), 4);
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join("|").toStdString();
}

/// Reads a whole file.
std::vector<uint8_t> FileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives no bytes, the same as an empty one; the checks on the
    // parsed recording must tell.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

/// CorvRda bound by a TuneWare of the demo machine, its two measures chosen for recording.
class Recording : public Update {
protected:
    void SetUp() override {
        // The shipped register leaves CorvRda out, so here the library comes with the TuneWare
        // opened below, whose register text ends with this body.
        Update::SetUp();
        const std::string body = R"({EXTEND}
DLL("CorvRda.dll"=0x10005,ACT=ENRRDA,ACT=RSTRDA,ACT=TIMRDA,ACT=CONRDA,ACT=DECRDA)
{DATA}
VAR(ENGINE_RPM,USR=0x10,MAX=20000,EME=TRUE)
VAR(COOLANT_TEMP,USR=0x15,MAX=2000,EME=TRUE)
{DISPLAY}
ITEM(ENGINE_RPM,REC=TRUE)
ITEM(COOLANT_TEMP,REC=TRUE)
{INTERFACE}
FNCTWR(RECORDING,TITLE="Recording",RIGHT=29,
  SUPEXE(RECORD,TITLE="Record",RIGHT=29,
    ONRUN(RECORD,ENRRDA()),ONCLOSE(RECORD,RSTRDA()),ONTIMER(RECORD,TIMRDA()),
    ONUSRCONNECT(RECORD,CONRDA()),ONDECONNECT(RECORD,DECRDA())))
)";
        // The user opens the TuneWare for the connected machine.
        ASSERT_EQ(machine->OpenTuneware(WritePackage(body)), 1) << prompts.shown.join("|").toStdString();
        // Opening the TuneWare is not enough: the engine's data must go online before measures can
        // be recorded, and the check below makes sure of it.
        RunFor(6000);
        ASSERT_TRUE(machine->Has(MachineStateFlags::DataOnline)) << prompts.shown.join("|").toStdString();
    }

    /// Records at 10 Hz for ms, with during() called before each tick; answers the records.
    std::vector<std::array<int, 3>> RecordFor(uint32_t ms, const std::function<void(uint32_t)>& during = {}) {
        // The period is chosen before ok is clicked, because ok ends the dialog with the settings
        // as they stand then.
        prompts.dialogs.push_back([](QDialog& dialog) {
            dialog.findChild<QAbstractButton*>(QStringLiteral("period100"))->click();
            dialog.findChild<QAbstractButton*>(QStringLiteral("ok"))->click();
        });
        const QString recording = folder.filePath("run.CrvRda");
        prompts.files.push_back(recording);
        Object("RECORD").Activate();
        // This window is not run through RunModal: it is visible as soon as Activate returns and
        // stays open while the ticks go on. A null return would mean that the recording never
        // started.
        QWidget* dialog = TopLevel("CCorvRdaInfoDialog");
        EXPECT_NE(dialog, nullptr) << prompts.shown.join("|").toStdString();
        if (dialog == nullptr) return {};
        for (uint32_t t = 0; t < ms; t += 5) {
            // The time passed is counted from the start of the recording, not from the start of
            // the test. An empty function is skipped, since calling it would throw.
            if (during) during(t);
            Tick();
        }
        // The answer is queued before the click, because the question may be asked within it; the
        // default would be No and the recording would go on.
        prompts.answers.push_back(Answer::Yes);  // stop the recording
        dialog->findChild<QAbstractButton*>(QStringLiteral("stop"))->click();
        // Forty ticks let the posted end of the action come through, so that the object is no
        // longer running and the file can be read.
        RunFor(200);
        EXPECT_TRUE(
            !prompts.shown.isEmpty() &&
            prompts.shown.back().endsWith(QStringLiteral("\nData recording memorized in file\n") + recording))
            << prompts.shown.join("|").toStdString();
        EXPECT_FALSE(IsRunning("RECORD"));
        const std::vector<uint8_t> file = FileBytes(recording);
        const ParsedRecording parsed = ParseRecording(file, true);
        EXPECT_EQ(parsed.check, RecordingCheck::Ok);
        EXPECT_EQ(parsed.header.names, (std::vector<std::string>{"ENGINE_RPM", "COOLANT_TEMP"}));
        EXPECT_EQ(parsed.header.periodMs, 100);
        EXPECT_EQ(parsed.header.domain, "DEMO:SIM4:0000000001");
        EXPECT_EQ((file.size() - parsed.dataOffset) % 6, 0u) << "six-byte records: flag and two values";
        std::vector<std::array<int, 3>> records;
        // The bound keeps a cut-off last record from being read past the end; the remainder check
        // above reports such a file.
        for (size_t at = parsed.dataOffset; at + 6 <= file.size(); at += 6) {
            const uint8_t* r = file.data() + at;
            // Each field is two bytes, low byte first: 0x34 0x12 would give 0x1234, or 4660. The
            // shift binds before the "or", and the result lies between 0 and 65535.
            records.push_back({r[0] | r[1] << 8, r[2] | r[3] << 8, r[4] | r[5] << 8});
        }
        return records;
    }
};

TEST_F(Recording, TwoMeasuresAtTenHertzForTenSeconds) {
    const auto records = RecordFor(10000);
    // Ten seconds at one record per 100 ms are 100 records; up to two more are allowed for the
    // start and the stop.
    EXPECT_GE(records.size(), 100u);
    EXPECT_LE(records.size(), 102u);
    for (const auto& record : records) {
        EXPECT_EQ(record[0], 1) << "taken connected";
        EXPECT_GT(record[1], 0) << "the engine turns";
    }
}

TEST_F(Recording, WhileTheMachineIsOffTheRecordsCarryFlagZero) {
    corvsim::Machine& simulated = *sim.FindMachine(kStation);
    const auto records = RecordFor(10000, [&](uint32_t t) {
        // t moves in steps of 5 from 0, so it equals 3000 and 8000 exactly once each. A value that
        // is no multiple of 5 would never be met.
        if (t == 3000) simulated.PowerOff();
        if (t == 8000) simulated.PowerOn();
    });
    EXPECT_GE(records.size(), 100u);
    EXPECT_LE(records.size(), 102u);
    // With the power off from 3 s to 8 s and two seconds for the watchdog, about 30 records carry
    // flag 0, plus those taken during the reconnection. The bounds of 20 and 60 leave room for
    // both delays.
    const auto off = std::count_if(records.begin(), records.end(), [](const auto& r) { return r[0] == 0; });
    EXPECT_GE(off, 20) << "the watchdog needs two seconds to tell, then three seconds off and a reconnection";
    EXPECT_LE(off, 60);
    for (const auto& record : records) {
        // A record taken without a connection holds zeros for both values, not the last ones
        // measured, so a reader can tell it by its flag and finds no stale speed in it.
        if (record[0] == 0) {
            EXPECT_EQ(record, (std::array<int, 3>{0, 0, 0}));
        }
    }
    EXPECT_EQ(records.front()[0], 1);
    EXPECT_EQ(records.back()[0], 1) << "recording again after the reconnection";
}
