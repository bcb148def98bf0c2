// The demo engine's 16 x 16 ignition map in the whole program, on the in-process bus: it is read
// into a page, its cursor follows the engine speed, a page step reaches the machine and moves the
// 3D view's surface and mark, and the editor and the 3D view end with the TuneWare.
#include "Tests/scenarios/in_process_program.h"
#include "Tests/support/demo_tuneware.h"
#include "Tools/simulator/machine.h"
#include "Tools/simulator/machine_object.h"
#include "dataitems/map_item.h"
#include "pages/grid_list.h"
#include "pages/map3d_dialog.h"
#include "pages/map3d_view.h"
#include "pages/map_commands.h"
#include "pages/map_editor.h"
#include "pages/tab_view.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace {
constexpr int kStation = 33;
constexpr uint32_t kMap = 0x10300;

const char* const kRegister = R"REG({DATA}
VAR(ENGINE_RPMMES_0,USR=16,MAX=12000,EMA=TRUE,EME=TRUE)
VAR(ENGINE_LOAD,USR=28,MAX=1000,EME=TRUE)
MAP(IGNITION_MAP,USR=0x0300,MAX=600,INI="Ign",XAXIS=ENGINE_RPMMES_0,YAXIS=ENGINE_LOAD,EME=TRUE,RCE=TRUE,SAV=TRUE)
{DISPLAY}
ITEM(ENGINE_RPMMES_0,TITLE="Engine speed (rpm)")
ITEM(ENGINE_LOAD,TITLE="Load (%)",AFF=DECIM_1)
ITEM(IGNITION_MAP,TITLE="Spark advance",AFF=DECIM_1)
{INTERFACE}
FNCAPP(ENGINE,TITLE="Engine",
  SUPPAG(MAPS,TITLE="Maps",LISTMAP(IGNITION_TABLE,TITLE="Spark advance",ITEMS=IGNITION_MAP)))
)REG";

class MapsOnInProcessBus : public InProcessProgram {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartProgram(&AcceptingParts));
        tunewarePath = WriteTuneware(kRegister);
        ASSERT_FALSE(tunewarePath.isEmpty());
        ASSERT_TRUE(TickUntil([&] {
            const CCorvMac* heard = MachineOf(kStation);
            const CCorvDatDat* hardware =
                heard != nullptr ? heard->FindDat(demotwr::kHardwareIdItem) : nullptr;
            return hardware != nullptr && !std::holds_alternative<std::monostate>(hardware->GetValueRecord());
        }));
        machine = MachineOf(kStation);
        ASSERT_EQ(machine->OpenTuneware(tunewarePath), 1) << Shown();
        ASSERT_TRUE(TickUntil([&] { return Map() != nullptr && Map()->IsValid(); }));
    }
    CCorvDatMab* Map() const {
        return machine != nullptr ? dynamic_cast<CCorvDatMab*>(machine->FindDat(kMap)) : nullptr;
    }
    CCorvView& View() { return *binding->Pages().View(); }
    /// Another engine on the station: another serial (heartbeat object) and another domain.
    void ChangeEngine() {
        corvsim::Machine& engine = *sim.FindMachine(kStation);
        const std::string domain = "DEMO:SIM4:0000000002";
        engine.SetValue("VSYS_DOMAINE",
                        std::span(reinterpret_cast<const uint8_t*>(domain.c_str()), domain.size() + 1));
        engine.ChangeIdentity(2);
    }

    QString tunewarePath;
    CCorvMac* machine = nullptr;
};

TEST_F(MapsOnInProcessBus, TheMapIsReadIntoItsPageAndItsCursorFollowsTheEngineSpeed) {
    CCorvDatMab& map = *Map();
    EXPECT_EQ(map.ImageLength(), 594);
    EXPECT_EQ(map.Lines(), 16);
    EXPECT_EQ(map.ColumnCount(), 16);
    const corvsim::MachineObject* stored = sim.FindMachine(kStation)->Object("IGNITION_MAP");
    EXPECT_EQ(WordImage::ToBytes(map.Image()), stored->Value());

    View().ActivatePage(machine->Slot(), machine->GetSupId("MAPS"));
    auto* grid = dynamic_cast<CMapListCtrl*>(View().CurrentList(0));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(TickUntil([&] { return grid->GridLines() == 17 && grid->GridColumns() == 17; }));

    // Following on, the selection sits on the line nearest to the engine speed.
    ASSERT_TRUE(map.SetCursorTracking(true));
    ASSERT_TRUE(TickUntil([&] { return map.LastXInput() > 0; }));
    ASSERT_TRUE(TickUntil([&] { return grid->Marked() == map.GetCursorRange(); }));
    const CellRange cursor = map.GetCursorRange();
    EXPECT_LE(cursor.lastRow - cursor.firstRow, 1);
    EXPECT_GE(map.GetRange().firstRow, cursor.firstRow);
    EXPECT_LE(map.GetRange().firstRow, cursor.lastRow);
    EXPECT_EQ(grid->Selection(), map.GetRange());
}

TEST_F(MapsOnInProcessBus, APageStepReachesTheMachineAndMovesTheThreeDView) {
    CCorvDatMab& map = *Map();
    MapCommands::ShowMap3DView(*machine, kMap);
    QPointer<CCorvMap3DDialog> view = dynamic_cast<CCorvMap3DDialog*>(map.View3D());
    ASSERT_FALSE(view.isNull());
    EXPECT_EQ(view->windowTitle(),
              QStringLiteral("%1::Spark advance").arg(QString::fromLatin1(demotwr::kEngineName)));
    const auto marks = [&] { return view->Control().Scene().Series()[Map3DScene::SelectionMarks].points; };
    ASSERT_EQ(marks().size(), 1u);
    const Point3 before = marks()[0];

    map.SelectRange(4, 5, 4, 5);
    ASSERT_EQ(machine->StepDatValueIncrement(kMap, 3), 1);
    const Point3 after = marks().at(0);
    EXPECT_GT(after.y, before.y);
    EXPECT_NE(after.z, before.z);
    const int cell = MapImage::IndexOf(map.Image(), 4, 5);
    const corvsim::MachineObject* stored = sim.FindMachine(kStation)->Object("IGNITION_MAP");
    ASSERT_TRUE(TickUntil([&] {
        return WordImage::FromBytes(stored->Value()).at(static_cast<size_t>(cell)) ==
               map.Image()[static_cast<size_t>(cell)];
    }));
    EXPECT_EQ(WordImage::ToBytes(map.Image()), stored->Value());

    // A right click gives a wire frame; the end of the TuneWare closes the view.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view->Control(), &right);
    EXPECT_FALSE(view->Control().Scene().Series()[Map3DScene::SurfaceSeries].filled);
    ChangeEngine();
    ASSERT_TRUE(TickUntil([&] { return Map() == nullptr; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
}

TEST_F(MapsOnInProcessBus, AMapValidatedInTheEditorIsWrittenToTheMachine) {
    const WordImage::Words before = Map()->Image();
    const int cell = MapImage::IndexOf(before, 0, 0);
    // The user steps the first cell up and validates.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* editor = qobject_cast<CCorvEditMapDialog*>(widget)) {
                editor->RunCommand(CCorvEditMapDialog::StepAdd1);
                editor->Validate();
            }
        }
    });
    ASSERT_EQ(MapCommands::EditMap(*machine, kMap), 1);
    CCorvDatMab& map = *Map();
    ASSERT_GT(map.Image().at(static_cast<size_t>(cell)), before.at(static_cast<size_t>(cell)));
    const corvsim::MachineObject* stored = sim.FindMachine(kStation)->Object("IGNITION_MAP");
    // The write ends with the machine holding the edited map.
    ASSERT_TRUE(TickUntil([&] { return (map.State() & ItemState::WritePending) == 0; }));
    EXPECT_EQ(stored->Value(), WordImage::ToBytes(map.Image()));
}

TEST_F(MapsOnInProcessBus, AnotherEngineClosesTheTuneWareUnderTheEditorWhichEnds) {
    // The program's ticks go on under the modal editor; the engine changes meanwhile.
    int ticks = 0;
    bool gaveUp = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (++ticks == 5) ChangeEngine();
        if (ticks > kMaxTicks) {
            // Far too long: the test ends the editor itself and fails.
            gaveUp = true;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* editor = qobject_cast<CCorvEditMapDialog*>(widget)) editor->Cancel();
            return;
        }
        Tick();
    });
    ticker.start(0);
    EXPECT_EQ(MapCommands::EditMap(*machine, kMap), 0);
    ticker.stop();
    EXPECT_FALSE(gaveUp) << "the editor ended with the TuneWare";
    EXPECT_EQ(Map(), nullptr);
}
}  // namespace
