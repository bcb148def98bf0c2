// The engine teeth test in the whole program, on the in-process bus: the demo TuneWare's action
// opens the test, which waits for the engine to come back in its test configuration; the tuner
// switches the unit off for two seconds and on again, the lanes of the five sensors appear, and
// "Exit tests" puts the unit back to normal.
#include "Tests/scenarios/in_process_program.h"
#include "Tests/support/demo_tuneware.h"
#include "Tools/simulator/machine.h"
#include "Tools/simulator/machine_object.h"
#include "machine/supervision_object.h"
#include "scopes/teeth_board.h"
#include "scopes/teeth_dialog.h"
#include "scopes/teeth_scope.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace {
constexpr int kStation = 33;
constexpr uint32_t kStatusItem = 0x10111;

const char* const kRegister = R"REG({DATA}
VAR(TEETH_TEST_MODE,USR=0x0104,DAT=BOOL,EME=TRUE,RCE=TRUE)
LOV(TEETH_TEST_STATUS,USR=0x0111,EME=TRUE)
{DISPLAY}
ITEM(TEETH_TEST_MODE,TITLE="Teeth test at next start")
ITEM(TEETH_TEST_STATUS,TITLE="Teeth test status")
{EXTEND}
DLL("CorvTdt.dll"=0x10000,ACT=TSTTDT)
{INTERFACE}
FNCTWR(TEETH_TESTS,TITLE="Engine teeth test",
  SUPEXE(RUN_TEETH_TEST,TITLE="Run the engine teeth test",ONRUN(RUN_TEETH_TEST,TSTTDT())))
)REG";

class TeethTestOnInProcessBus : public InProcessProgram {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartProgram([](CCorvMac& machine) {
            MachineParts parts = AcceptingParts(machine);
            parts.teethTest = std::make_unique<CTdntBoard>(machine, nullptr);
            return parts;
        }));
        tunewarePath = WriteTuneware(kRegister);
        ASSERT_FALSE(tunewarePath.isEmpty());
        ASSERT_TRUE(TickUntil([&] { return demotwr::HardwareIdRead(MachineOf(kStation)); }));
        machine = MachineOf(kStation);
        ASSERT_EQ(machine->OpenTuneware(tunewarePath), 1) << Shown();
        ASSERT_TRUE(TickUntil([&] { return machine->FindDat(kStatusItem) != nullptr && DataOnline(); }));
    }
    bool DataOnline() const { return machine != nullptr && machine->Has(MachineStateFlags::DataOnline); }
    CTdntBoard& Board() const { return *dynamic_cast<CTdntBoard*>(machine->TeethTest()); }
    corvsim::Machine& Engine() { return *sim.FindMachine(kStation); }
    uint16_t EngineMode() { return Engine().Object("TEETH_TEST_MODE")->Word(); }

    QString tunewarePath;
    CCorvMac* machine = nullptr;
};

TEST_F(TeethTestOnInProcessBus, TheUnitComesBackInItsTestConfigurationShowsItsSensorsAndGoesBackToNormal) {
    CCorvSupSup* action = machine->FindSup(machine->GetSupId("RUN_TEETH_TEST"));
    ASSERT_NE(action, nullptr);
    // What the tuner sees and does while the test runs, one step per tick of the program.
    enum class Step { Waiting, SwitchedOff, SwitchedOn, LanesShown, Done };
    Step step = Step::Waiting;
    uint32_t offSince = 0;
    bool waitingShown = false;
    uint16_t modeWhileWaiting = 0;
    int lanes = 0;
    bool historyShown = false;
    QTimer driverOfTheTest;
    QObject::connect(&driverOfTheTest, &QTimer::timeout, [&] {
        CSisCalTdnDialog* dialog = Board().Dialog();
        if (dialog == nullptr || now > kMaxTicks * 4 * kTickMs) {
            driverOfTheTest.stop();
            if (dialog != nullptr) dialog->EndWithCancel();
            return;
        }
        Tick();
        switch (step) {
            case Step::Waiting:
                if (EngineMode() == 1) {
                    waitingShown = dialog->WaitingShown();
                    modeWhileWaiting = EngineMode();
                    Engine().PowerOff();
                    offSince = now;
                    step = Step::SwitchedOff;
                }
                break;
            case Step::SwitchedOff:
                if (now - offSince >= 2000) {
                    Engine().PowerOn();
                    step = Step::SwitchedOn;
                }
                break;
            case Step::SwitchedOn:
                if (dialog->Scope() != nullptr && dialog->Scope()->PushedSamples() > 600) {
                    lanes = dialog->Scope()->ChannelCount();
                    QDir().mkpath(QStringLiteral(GALLERY_DIR));
                    dialog->grab().save(QStringLiteral(GALLERY_DIR "/teeth_scenario.png"));
                    // The unit's statuses come a tooth apart, far closer than a replayed sample.
                    historyShown = dialog->Scope()->ShowHistory(true);
                    dialog->grab().save(QStringLiteral(GALLERY_DIR "/teeth_scenario_history.png"));
                    dialog->Scope()->ShowHistory(false);
                    step = Step::LanesShown;
                }
                break;
            case Step::LanesShown:
                EXPECT_FALSE(dialog->WaitingShown());
                dialog->Leave();  // "Exit tests"
                step = Step::Done;
                break;
            case Step::Done:
                break;
        }
    });
    driverOfTheTest.start(0);
    {
        // As the program's commands start an action: inside an operation of the machine, so
        // that a close asked for meanwhile waits for the action to return.
        CCorvMac::OperationScope operation(*machine);
        action->Activate();  // the library opens the test; it returns when the test has ended
    }
    driverOfTheTest.stop();

    EXPECT_TRUE(waitingShown);
    EXPECT_EQ(modeWhileWaiting, 1) << "TRYCALTDN wrote the test configuration";
    EXPECT_EQ(step, Step::Done);
    EXPECT_EQ(lanes, 5) << "the flywheel and four phase sensors";
    EXPECT_TRUE(historyShown) << "History replays what the unit sent";
    EXPECT_TRUE(prompts.shown.isEmpty()) << "the wait was over: no warning" << Shown();
    EXPECT_EQ(Board().Dialog(), nullptr);
    EXPECT_EQ(Board().State(), 0);
    ASSERT_TRUE(TickUntil([&] { return EngineMode() == 0; })) << "SETCALTDN wrote the normal configuration";
}

TEST_F(TeethTestOnInProcessBus, ClosingTheTuneWareDuringTheTestEndsItBeforeTheLibraryGoes) {
    CCorvSupSup* action = machine->FindSup(machine->GetSupId("RUN_TEETH_TEST"));
    ASSERT_NE(action, nullptr);
    bool closeAsked = false;
    bool pendingWhileOpen = false;
    QTimer driverOfTheTest;
    QObject::connect(&driverOfTheTest, &QTimer::timeout, [&] {
        CSisCalTdnDialog* dialog = Board().Dialog();
        if (dialog == nullptr || now > kMaxTicks * kTickMs) {
            driverOfTheTest.stop();
            if (dialog != nullptr) dialog->EndWithCancel();
            return;
        }
        Tick();
        if (!closeAsked && EngineMode() == 1) {
            closeAsked = true;
            machine->CloseTuneware(0);
            pendingWhileOpen = machine->IsClosePending();
        }
    });
    driverOfTheTest.start(0);
    {
        CCorvMac::OperationScope operation(*machine);
        action->Activate();
    }
    driverOfTheTest.stop();

    EXPECT_TRUE(closeAsked);
    EXPECT_TRUE(pendingWhileOpen) << "the test's request was still on the stack";
    EXPECT_EQ(Board().Dialog(), nullptr);
    EXPECT_FALSE(Board().HasCallback());
    EXPECT_LT(now, static_cast<uint32_t>(kMaxTicks * kTickMs)) << "the close ended the test";
    ASSERT_TRUE(TickUntil([&] { return !machine->IsClosePending(); }));
    EXPECT_EQ(machine->Libraries().Count(), 0u) << "the library went after its call returned";
}

}  // namespace
