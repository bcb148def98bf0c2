// The map editor dialog on a map item: what reaches the map on Validate and Cancel, the keys,
// and a map that goes while the editor is open.
#include "pages/map_editor.h"
#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "Tools/simulator/object_table.h"
#include "Tools/simulator/simulator.h"
#include "map_fixtures.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

namespace {
using Command = CCorvEditMapDialog::Command;
constexpr uint32_t kMap = 0x10301;
// As a watcher of the map's Edit list it makes the host record edit events, which the cancel test
// counts.
constexpr int kEditWatcher = 31;

// The order of the members matters: they are destroyed from last to first, so the editor goes
// before the map it refers to, and the map before its host and the prompts.
struct Editor : ::testing::Test {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope{prompts};
    FakeItemHost host;
    std::unique_ptr<CCorvDatMap> map = MakeMap(host, kMap, "FUEL_MAP", {.msi = 1});
    std::unique_ptr<CCorvEditMapDialog> editor;

    void SetUp() override {
        GiveImage(*map, MapWords({1000, 3000}, {10}, {100, 300}));
        map->AddSupervisor(SupervisionList::Edit, kEditWatcher);
        editor = std::make_unique<CCorvEditMapDialog>(QStringLiteral("ECU 33"), *map, -1, -1, nullptr);
        ASSERT_TRUE(editor->Open());
        // Events recorded while the map was filled and the editor opened are dropped, so each test
        // counts only its own.
        host.ClearRecords();
    }
    // A failed ASSERT_TRUE leaves Run only, not the test that called it; the test goes on with the
    // failure recorded.
    void Run(Command command, int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(editor->RunCommand(command));
    }
    // The line between 1000 and 3000 at 2000, interpolated.
    void InsertAndInterpolate() {
        // The cursor goes to the line scale first, because in the cells an insertion is refused.
        // It then steps the new entry by 20 * 100 to 2000 and returns to the cells for the
        // interpolation.
        Run(Command::CursorLeft);
        editor->Insert(true);
        Run(Command::CursorDown);
        Run(Command::StepAdd3, 20);
        Run(Command::CursorRight);
        editor->Interpolate(true);
    }
};

TEST_F(Editor, AValidatedLineReachesTheMapAndTheSimulatedMachine) {
    // The map knows its editor from Open until Validate or Cancel, and holds nullptr again
    // afterwards.
    EXPECT_EQ(map->Editor(), editor.get());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("ECU 33"));
    InsertAndInterpolate();
    EXPECT_EQ(editor->Model().Word(0, 1), 200);
    EXPECT_EQ(map->Image(), MapWords({1000, 3000}, {10}, {100, 300}))
        << "nothing reaches the map before Validate";
    editor->Validate();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(map->Image(), MapWords({1000, 2000, 3000}, {10}, {100, 200, 300}));
    EXPECT_EQ(map->Editor(), nullptr);

    // Marked for writing as after a page edit, the map reaches the machine whole.
    corvsim::SimulatorConfig config;
    config.machines = {corvsim::MachineConfig{}};
    corvsim::Simulator sim(config);
    corvsim::Machine& machine = *sim.FindMachine(33);
    // The machine starts with the old map of two lines, so the comparison at the end holds only if
    // the new image of three lines has really been transferred.
    machine.Objects().Add(corvsim::MakeWordImage(corvsim::UsrId(0x0301), "FUEL_MAP",
                                                 corvsim::MapData({1000, 3000}, {10}, {100, 300}),
                                                 corvsim::Keep::Stored));
    ASSERT_EQ(sim.Host().Open(), 0);
    sim.Advance(300);
    map->SetReadMode(RequestMode::Write);
    // Each turn lets the map send its next request, carries the frames to the simulator and brings
    // the replies back. The limit of 200 turns ends a transfer that never completes, and the
    // comparison below then fails.
    for (int turn = 0; turn < 200 && (map->State() & ItemState::WritePending) != 0; ++turn) {
        map->NextRequest();
        for (const MachineRequestFrame& frame : host.sent) sim.Host().Write(frame);
        // Frames already handed over must go, or the next turn would write them again.
        host.sent.clear();
        sim.Advance(1);
        MachineRequestFrame frame{};
        while (sim.Host().Read(frame) == 0) {
            // The low byte comes first: data 0x01, 0x03 reads as 0x0301.
            const uint16_t word = frame.data[0] | (frame.data[1] << 8);
            // Two kinds of reply concern the map: the acceptance of an opening, which names the
            // mirror word in its data, and frames addressed to the mirror word itself. The test
            // for 0 keeps frames for object 0 from being taken as replies while the map has no
            // mirror word.
            if (frame.object == FrameAddress::MirrorOpenUsr && word == map->MirrorWord())
                map->OnMirrorOpeningAccepted();
            else if (frame.object == map->MirrorWord() && map->MirrorWord() != 0)
                map->ProcessReply(frame);
        }
    }
    EXPECT_EQ(machine.Object("FUEL_MAP")->Value(), ImageBytes(map->Image()));
}

TEST_F(Editor, CancelChangesNothing) {
    Run(Command::StepAdd3);
    // The step of 100 is in the editor's own copy only; the map is checked after the cancel.
    ASSERT_EQ(editor->Model().Word(0, 0), 200);
    editor->Cancel();
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_EQ(map->Image(), MapWords({1000, 3000}, {10}, {100, 300}));
    EXPECT_EQ(map->Editor(), nullptr);
    EXPECT_EQ(host.Count(ItemEvent::Edit), 2);  // the step and the cancel
}

TEST_F(Editor, AMapItCannotTakeIsRefusedAndTheEditorStaysOpen) {
    Run(Command::CursorLeft);
    editor->Insert(true);  // a line scale 1000, 0, 3000
    // The scale 1000, 0, 3000 does not grow, so Validate shows a message, leaves the map at two
    // lines and stays linked as its editor.
    editor->Validate();
    EXPECT_EQ(prompts.shown, QStringList{LoadResString(MapText::IncorrectMap)});
    EXPECT_EQ(map->Editor(), editor.get());
    EXPECT_EQ(map->Lines(), 2);
    // Interpolating needs growing scales too.
    Run(Command::CursorDown);
    Run(Command::CursorRight);
    // The refusal of Validate is still in the list and would spoil the exact comparison below.
    prompts.shown.clear();
    editor->Interpolate(true);
    EXPECT_EQ(
        prompts.shown,
        QStringList{QStringLiteral("Impossible to interpolate\nThe lines scale values are not growing")});
}

TEST_F(Editor, KeypadKeysStepTheCursorWordsWhereverTheFocusIs) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int command;
    };
    // Plus, minus, asterisk and slash count as steps only from the keypad; the plus of the main
    // keys gives 0, no command. Shift selects level 2 and Control level 3. Arrow keys work from
    // both places, and Shift makes them extend or shrink the cursor.
    const Case cases[] = {
        {Qt::Key_Plus, Qt::KeypadModifier, Command::StepAdd1},
        {Qt::Key_Plus, Qt::KeypadModifier | Qt::ShiftModifier, Command::StepAdd2},
        {Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier, Command::StepSub3},
        {Qt::Key_Asterisk, Qt::KeypadModifier | Qt::ControlModifier, Command::MultiplyUp3},
        {Qt::Key_Slash, Qt::KeypadModifier | Qt::ShiftModifier, Command::MultiplyDown2},
        {Qt::Key_Plus, Qt::NoModifier, 0},
        {Qt::Key_Up, Qt::NoModifier, Command::CursorUp},
        {Qt::Key_Down, Qt::ShiftModifier, Command::ExtendDown},
        {Qt::Key_Left, Qt::KeypadModifier | Qt::ShiftModifier, Command::ShrinkLeft},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCorvEditMapDialog::CommandOfKey(c.key, c.modifiers), c.command)
            << c.key << " " << c.modifiers;

    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier,
                   QStringLiteral("+"));
    // The event goes to a button, not to the dialog, as it would if the button had the focus. The
    // cell must still step from 100 to 200.
    QCoreApplication::sendEvent(&editor->Button(1002), &plus);
    EXPECT_EQ(editor->Model().Word(0, 0), 200);
    EXPECT_EQ(editor->Button(1).whatsThis(), LoadResString(20200));
    EXPECT_FALSE(editor->Button(1005).isEnabled());
}

TEST_F(Editor, AMapGoneWhileTheEditorRunsEndsItAndIsNotTouchedAgain) {
    // The map is destroyed while the editor still holds its reference to it. From here on
    // Validate, Cancel, CellText and the editor's destructor all have to work without the map.
    map.reset();  // the TuneWare closes
    EXPECT_TRUE(editor->ItemGone());
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    editor->Validate();
    editor->Cancel();
    EXPECT_EQ(editor->CellText(0, 0), QString());
    editor.reset();

    // Through the program's own editor window: the TuneWare closes under the modal editor.
    ASSERT_NE(GetMapWindowMaker(), nullptr);
    map = MakeMap(host, kMap, "FUEL_MAP");
    GiveImage(*map, CountingMap(2, 2));
    // The timer can fire only once events are processed, which happens inside EditModal, so the
    // map is deleted while that call is still running.
    QTimer::singleShot(0, [&] { map.reset(); });
    // The lambda empties the unique_ptr during the call, so the call is made through a plain
    // pointer. What EditModal does after its event loop must not use the object any more.
    CCorvDatMab* raw = map.get();
    EXPECT_EQ(raw->EditModal(-1, -1), 0);
    EXPECT_EQ(map, nullptr);
}
}  // namespace

TEST_F(Editor, TheGridIsShownWholeWithNeitherScrollBarsNorEmptyRoom) {
    editor->show();
    const auto* area = editor->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    // Layout changes take effect while events are processed, so sizes are compared only after
    // that, here and after the insertion.
    QCoreApplication::processEvents();
    // A smaller viewport would need scroll bars and a larger one would leave empty room, so only
    // equal sizes will do.
    EXPECT_EQ(area->viewport()->size(), area->widget()->size());
    Run(Command::CursorLeft);
    editor->Insert(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(area->viewport()->size(), area->widget()->size()) << "after a line was inserted";
}
