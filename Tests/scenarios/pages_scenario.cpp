// The program's pages on the real USB-CAN driver, talking to corvane-sim over its pseudo-terminal
// as in the demo: the demo engine of station 33 takes the shipped demo TuneWare, its pages open
// in tabs with live values, and a key press changes the speed limit in the machine. The
// data-protection check is the scenarios' accepting stand-in until the program has its own.
//
// The driver and the simulator run on the real clock, so the program's ticks are paced at 5 ms of
// real time here, as the tick thread paces them; every wait is bounded by a number of ticks.
// With CORVANE_SCENARIO_HOLD_MS set, the window stays up that long at the end (to be looked at).
#include "Platform/Profile.h"
#include "Tests/scenarios/in_process_program.h"
#include "Tests/scenarios/simulator_program.h"
#include "Tests/support/demo_tuneware.h"
#include "Tests/support/qt_print.h"
#include "Tools/simulator/machine.h"
#include "Tools/simulator/machine_object.h"
#include "machine/dialog_descriptor.h"
#include "machine/menus/menus_texts.h"
#include "machine/supervision_object.h"
#include "pages/grid_list.h"
#include "pages/list_header.h"
#include "pages/machine_tree.h"
#include "pages/tab_view.h"
#include "pages/var_list.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <algorithm>

namespace {
constexpr int kStation = 33;

constexpr uint16_t kRpmLimit = 0x0100;

/// The pages of the demo TuneWare, and where their fields are.
constexpr int kDemoPages = 10;
constexpr int kLimitsList = 0;   // Settings: limits and targets, the speed limiter first
constexpr int kGearsList = 1;    // Settings: the gear ratios
constexpr int kClusterList = 2;  // Settings: the instrument cluster's buffer
constexpr int kFleetList = 3;    // Settings: the fleet's settings
constexpr int kSpeedList = 0;    // Overview: speed and load, the engine speed first

QString DemoTuneware() {
    return QStringLiteral(CORVANE_BIN_DIR "/Demo.CrvTwr");
}

class PagesOnSimulator : public ProgramOnSimulator {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartProgram(&AcceptingParts)); }
    void TearDown() override {
        if (const QByteArray hold = qgetenv("CORVANE_SCENARIO_HOLD_MS"); !hold.isEmpty()) {
            for (int i = 0; i < hold.toInt() / kTickMs; ++i) Tick();
        }
        StopProgram();
    }

    CVarListCtrl* Rows(int control) { return dynamic_cast<CVarListCtrl*>(View().CurrentList(control)); }
    /// The value the simulator stores for an object of station 33, as its state file says.
    QByteArray StoredValue(uint32_t dataId) const {
        QFile file(statePath);
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QByteArray key =
            QByteArray::number(kStation) + ' ' + QByteArray::number(dataId, 16).rightJustified(6, '0');
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith(key + ' ')) return line.mid(key.size() + 1).trimmed();
        }
        return {};
    }
    void Press(int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&View(), &press);
    }
};

TEST_F(PagesOnSimulator, TheDemoEngineComesOnlineWithLivePagesAndAKeyChangesItsSpeedLimit) {
    // The engine is heard and identifies itself; the user opens the demo TuneWare for it.
    ASSERT_TRUE(TickUntil([&] {
        const CCorvMac* heard = doc.GetMachine(doc.GetSlotOfStation(kStation));
        return heard != nullptr && heard->GetName() == demotwr::kEngineName && heard->StateCode() == 0x8000;
    }));
    const int slot = doc.GetSlotOfStation(kStation);
    CCorvMac* machine = doc.GetMachine(slot);
    ASSERT_NE(machine, nullptr);
    CCorvTree& tree = *binding->Pages().Tree();
    EXPECT_EQ(tree.FindMachineItem(slot)->text(0), demotwr::kEngineName);
    EXPECT_EQ(tree.FindMachineBranch(slot, CCorvTree::MachineText)->text(0), "Nominal working");
    ASSERT_TRUE(TickUntil([&] { return demotwr::HardwareIdRead(machine); }));
    ASSERT_EQ(machine->OpenTuneware(DemoTuneware()), 1) << prompts.shown.join(u'|').toStdString();
    ASSERT_TRUE(TickUntil([&] { return View().TabCount() == kDemoPages; }))
        << prompts.shown.join(u'|').toStdString();
    EXPECT_EQ(tree.FindMachineBranch(slot, CCorvTree::TunewareBranch)->text(0), "Demo");
    EXPECT_TRUE(prompts.shown.isEmpty()) << "no question asked: " << prompts.shown.join(u'|').toStdString();

    // The measures are live: the engine speed changes by itself.
    const int overview = machine->GetSupId("OVERVIEW");
    View().ActivatePage(slot, overview);
    EXPECT_EQ(View().TabTitle(View().CurrentTab()), "Engine::Overview");
    ASSERT_TRUE(TickUntil(
        [&] { return Rows(kSpeedList) != nullptr && !Rows(kSpeedList)->ValueOf(0).trimmed().isEmpty(); }));
    const QString firstSpeed = Rows(kSpeedList)->ValueOf(0);
    EXPECT_TRUE(TickUntil([&] { return Rows(kSpeedList)->ValueOf(0) != firstSpeed; }))
        << "the speed stays " << firstSpeed.toStdString();

    // The speed limiter is the first field that can be changed; keypad + sends it to the machine.
    const int settings = machine->GetSupId("SETTINGS");
    View().ActivatePage(slot, settings);
    EXPECT_EQ(View().TabTitle(View().CurrentTab()), "Engine::Settings");
    ASSERT_TRUE(TickUntil(
        [&] { return Rows(kLimitsList) != nullptr && Rows(kLimitsList)->ValueOf(0).trimmed() == "7000"; }));
    ASSERT_TRUE(TickUntil([&] { return Rows(kLimitsList)->CurrentRow() == 0; }));
    Press(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(Rows(kLimitsList)->ValueOf(0).trimmed(), "7001");
    EXPECT_TRUE(TickUntil([&] { return StoredValue(0x10000 | kRpmLimit) == "591B"; }))
        << "the simulator stores " << StoredValue(0x10000 | kRpmLimit).toStdString();

    // The same page shows the list of values and the buffer as read from the engine.
    auto grid = [&](int control) { return dynamic_cast<CGridListCtrl*>(View().CurrentList(control)); };
    ASSERT_TRUE(TickUntil([&] {
        return grid(kGearsList) != nullptr && grid(kGearsList)->GridLines() > 1 &&
               grid(kClusterList) != nullptr && grid(kClusterList)->GridLines() > 1;
    }));
    EXPECT_EQ(grid(kGearsList)->TitleHeader()->ItemAt(0).text, "Gear ratios, 1st to 4th");

    // Back from another page, the settings show the value the machine took.
    View().ActivatePage(slot, overview);
    const QString speed = Rows(kSpeedList)->ValueOf(0);
    EXPECT_TRUE(TickUntil([&] { return Rows(kSpeedList)->ValueOf(0) != speed; }));
    View().ActivatePage(slot, settings);
    EXPECT_EQ(Rows(kLimitsList)->ValueOf(0).trimmed(), "7001");
}

// The same program on the in-process bus: the driver module over a simulator of the test's own,
// stepped by the program's ticks, so that the test counts what the machine received.
class PagesOnInProcessBus : public InProcessProgram {
protected:
    // The program binds "CorvLwcl" for USBCAN: here that is the in-process driver.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartProgram(&AcceptingParts)); }
    CCorvView& View() { return *binding->Pages().View(); }
};

TEST_F(PagesOnInProcessBus, KeypadPlusSendsTheMachineOneTwoByteWrite) {
    ASSERT_TRUE(
        TickUntil([&] { return demotwr::HardwareIdRead(doc.GetMachine(doc.GetSlotOfStation(kStation))); }));
    CCorvMac* machine = doc.GetMachine(doc.GetSlotOfStation(kStation));
    ASSERT_EQ(machine->OpenTuneware(DemoTuneware()), 1) << prompts.shown.join(u'|').toStdString();
    ASSERT_TRUE(TickUntil([&] { return View().TabCount() == kDemoPages; }))
        << prompts.shown.join(u'|').toStdString();
    View().ActivatePage(machine->Slot(), machine->GetSupId("SETTINGS"));
    ASSERT_TRUE(TickUntil([&] {
        const auto* rows = dynamic_cast<CVarListCtrl*>(View().CurrentList(kLimitsList));
        return rows != nullptr && rows->ValueOf(0).trimmed() == "7000" && rows->CurrentRow() == 0;
    }));
    const corvsim::MachineObject* limit = sim.FindMachine(kStation)->Object("RPM_LIMIT");
    ASSERT_NE(limit, nullptr);
    ASSERT_TRUE(limit->Writes().empty());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier);
    QApplication::sendEvent(&View(), &press);
    for (int i = 0; i < 100; ++i) Tick();  // half a second: any repeated write would be in
    ASSERT_EQ(limit->Writes().size(), 1u);
    EXPECT_EQ(limit->Writes()[0], (std::vector<uint8_t>{0x59, 0x1B})) << "7001, little-endian";
}
}  // namespace

namespace {
TEST_F(PagesOnInProcessBus, KeypadStepsWriteTheSettingAndAWronglyEchoedWriteIsSentAgain) {
    corvsim::Machine& engine = *sim.FindMachine(kStation);
    ASSERT_TRUE(engine.SetValue("IDLE_TARGET", std::vector<uint8_t>{0xE8, 0x03}));  // 1000
    ASSERT_TRUE(
        TickUntil([&] { return demotwr::HardwareIdRead(doc.GetMachine(doc.GetSlotOfStation(kStation))); }));
    CCorvMac* machine = doc.GetMachine(doc.GetSlotOfStation(kStation));
    ASSERT_EQ(machine->OpenTuneware(DemoTuneware()), 1) << prompts.shown.join(u'|').toStdString();
    const auto rows = [&] { return dynamic_cast<CVarListCtrl*>(View().CurrentList(kLimitsList)); };
    constexpr int kIdleRow = 1;  // under the speed limiter
    // Every setting of the list has its first value: one coming later puts the current field back
    // on the first row.
    const auto allRead = [&] {
        const CCorvDlgDlg* limits = machine->FindDlg(machine->GetDlgId("LIMITS"));
        return limits != nullptr &&
               std::all_of(limits->Items().begin(), limits->Items().end(), [&](uint32_t id) {
                   return machine->FindDat(id) != nullptr && machine->FindDat(id)->IsValid();
               });
    };
    ASSERT_TRUE(TickUntil([&] {
        View().ActivatePage(machine->Slot(), machine->GetSupId("SETTINGS"));
        return allRead() && rows() != nullptr && rows()->ValueOf(kIdleRow).trimmed() == "1000" &&
               rows()->CurrentRow() == 0;
    })) << prompts.shown.join(u'|').toStdString();
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&View(), &event);
    };
    press(Qt::Key_Tab, Qt::NoModifier);
    ASSERT_EQ(rows()->CurrentRow(), kIdleRow);
    const corvsim::MachineObject& idle = *engine.Object("IDLE_TARGET");
    press(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(rows()->ValueOf(kIdleRow).trimmed(), "1001");
    ASSERT_TRUE(TickUntil([&] { return idle.Word() == 1001; }));
    engine.Faults().wrongEchoes[idle.DataId()] = 1;
    press(Qt::Key_Asterisk, Qt::KeypadModifier | Qt::ControlModifier);
    EXPECT_EQ(rows()->ValueOf(kIdleRow).trimmed(), "1101");
    ASSERT_TRUE(TickUntil([&] { return idle.Word() == 1101; }));
    for (int i = 0; i < 100; ++i) Tick();  // half a second: any further write would be in
    const std::vector<std::vector<uint8_t>> writes = {{0xE9, 0x03}, {0x4D, 0x04}, {0x4D, 0x04}};
    EXPECT_EQ(idle.Writes(), writes) << "1001, then 1101 twice: the first echo came back wrong";
    EXPECT_EQ(rows()->ValueOf(kIdleRow).trimmed(), "1101");
}
}  // namespace

namespace {
/// The entry of a shown menu (submenus included) with that command; null when it has none.
const MenuChoice* FindChoice(const std::vector<MenuChoice>& entries, int command) {
    for (const MenuChoice& entry : entries) {
        if (entry.command == command) return &entry;
        if (const MenuChoice* inner = FindChoice(entry.submenu, command)) return inner;
    }
    return nullptr;
}

TEST_F(PagesOnInProcessBus, ARightClickOnAListOffersToReduceThatListAndReducesOnlyIt) {
    ASSERT_TRUE(
        TickUntil([&] { return demotwr::HardwareIdRead(doc.GetMachine(doc.GetSlotOfStation(kStation))); }));
    CCorvMac* machine = doc.GetMachine(doc.GetSlotOfStation(kStation));
    ASSERT_EQ(machine->OpenTuneware(DemoTuneware()), 1) << Shown();
    ASSERT_TRUE(TickUntil([&] { return View().TabCount() == kDemoPages; })) << Shown();
    const int pageId = machine->GetSupId("SETTINGS");
    View().ActivatePage(machine->Slot(), pageId);
    ASSERT_TRUE(TickUntil([&] {
        return View().CurrentList(kLimitsList) != nullptr && View().CurrentList(kGearsList) != nullptr &&
               View().CurrentList(kClusterList) != nullptr;
    })) << Shown();
    const auto* page = dynamic_cast<const CCorvSupPag*>(machine->FindSup(pageId));
    ASSERT_NE(page, nullptr);
    const auto list = [&](int control) {
        return machine->FindDlg(page->Dialogs().at(static_cast<size_t>(control)));
    };
    struct Case {
        int control;
        int position;  // of the row clicked; a grid's header gives 0
        int command;
    };
    // A setting's row offers the information groups, a table its own entry.
    const Case cases[] = {
        {kGearsList, 0, MenuText::ReduceThisUnitOnly},
        {kClusterList, 0, MenuText::ReduceThisUnitOnly},
        {kLimitsList, 1, MenuText::ReduceThisUnit},
    };
    for (const Case& c : cases) {
        ASSERT_NE(list(c.control)->Id(), c.control) << "a list whose descriptor is not its place";
        ASSERT_TRUE(list(c.control)->IsExpanded());
        prompts.menusShown.clear();
        prompts.menuChoices = {c.command};
        View().RightClick(c.control, c.position, -1, QPoint(), Qt::NoModifier);
        ASSERT_EQ(prompts.menusShown.size(), 1u) << c.control;
        const MenuChoice* reduce = FindChoice(prompts.menusShown[0], c.command);
        ASSERT_NE(reduce, nullptr) << c.control;
        EXPECT_TRUE(reduce->enabled) << c.control;
        EXPECT_FALSE(list(c.control)->IsExpanded()) << c.control;
        EXPECT_TRUE(list(kFleetList)->IsExpanded()) << c.control;
    }
}
}  // namespace
