// The main road on the real USB-CAN driver and corvane-sim, as ./run starts it: the simulated
// engines are heard, each opens the demo TuneWare named for it in the profile by itself, passes
// the program's own data-protection check and goes online with its pages live, and nothing is
// asked. The data state report ends with every datum valid.
//
// The driver and the simulator run on the real clock, so the program's ticks are paced at 5 ms of
// real time here, as the tick thread paces them; every wait is bounded by a number of ticks.
#include "Platform/Profile.h"
#include "Tests/scenarios/simulator_program.h"
#include "Tests/support/demo_tuneware.h"
#include "Tests/support/qt_print.h"
#include "dataitems/map_item.h"
#include "machine/windows/data_report_window.h"
#include "machine/windows/machine_window_parts.h"
#include "pages/grid_list.h"
#include "pages/machine_tree.h"
#include "pages/page_keys.h"
#include "pages/tab_view.h"
#include "pages/var_list.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {
constexpr int kStation = 33;
constexpr int kDemoPages = 10;  // the demo TuneWare's pages, maps included
constexpr int kSpeedList = 0;   // Overview: speed and load, the engine speed first
constexpr const char* kSimulatedEngines[] = {"SIM4:0000000001", "SIM4:0000000002"};

class MainRoad : public ProgramOnSimulator {
protected:
    void SetUp() override {
        // The profile names the demo TuneWare for both simulated engines, as ./run writes it.
        for (const char* engine : kSimulatedEngines) {
            Profile::SetString(QStringLiteral("DefaultTunewares"),
                               Profile::EscapeKey(QString::fromLatin1(engine)),
                               QStringLiteral(CORVANE_BIN_DIR "/Demo.CrvTwr"));
        }
        // The program's own parts: the machine windows and the real tuning store.
        ASSERT_NO_FATAL_FAILURE(
            StartProgram([this](CCorvMac& machine) { return MakeMachineWindowParts(machine, &window); }));
    }
    void TearDown() override {
        StopProgram();
        for (const char* engine : kSimulatedEngines) {
            Profile::Remove(QStringLiteral("DefaultTunewares"),
                            Profile::EscapeKey(QString::fromLatin1(engine)));
        }
    }
};

TEST_F(MainRoad, TheSimulatedEngineOpensItsDefaultTunewareAndGoesOnlineWithNoQuestionAsked) {
    // Both engines come online; the first one's six pages open in tabs of their own.
    auto pagesOpen = [&] {
        const CCorvMac* m = doc.GetMachine(doc.GetSlotOfStation(kStation));
        if (m == nullptr || !m->Has(MachineStateFlags::DataOnline)) return 0;
        int open = 0;
        for (const auto& [id, object] : m->Objects().Supervisions()) {
            if (View().FindTab(m->Slot(), id) >= 0) ++open;
        }
        return open;
    };
    auto where = [&] {
        const CCorvMac* m = doc.GetMachine(doc.GetSlotOfStation(kStation));
        if (m == nullptr) return std::string("no machine");
        return m->GetName().toStdString() + " state " + QString::number(m->StateWord(), 16).toStdString() +
               " confirmations " + QString::number(m->Confirmations(), 16).toStdString() +
               (m->DefaultTunewarePending() ? " default pending" : "") +
               (m->HasOpenTuneware() ? " open" : "") + " default " +
               doc.GetDefaultTwr(kStation).toStdString() + " tabs " + std::to_string(View().TabCount()) +
               " " +
               [&] {
                   QStringList titles;
                   for (int i = 0; i < View().TabCount(); ++i) titles << View().TabTitle(i);
                   return titles.join(u',').toStdString();
               }() +
               " mine " + std::to_string(pagesOpen());
    };
    ASSERT_TRUE(TickUntil([&] { return pagesOpen() == kDemoPages; }))
        << where() << "; asked: " << prompts.shown.join(u'|').toStdString();
    const int slot = doc.GetSlotOfStation(kStation);
    CCorvMac* machine = doc.GetMachine(slot);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->GetName(), demotwr::kEngineName);
    EXPECT_TRUE(machine->Has(MachineStateFlags::DataOnline));
    EXPECT_EQ(machine->StateWord() & MachineStateFlags::DataSecurityMask,
              MachineStateFlags::DataSecurityMask);
    EXPECT_FALSE(machine->DefaultTunewarePending());
    CCorvTree& tree = *binding->Pages().Tree();
    EXPECT_EQ(tree.FindMachineBranch(slot, CCorvTree::MachineText)->text(0), "Nominal working");
    EXPECT_EQ(tree.FindMachineBranch(slot, CCorvTree::TunewareBranch)->text(0), "Demo");

    // The pages are live: the engine speed changes by itself.
    View().ActivatePage(slot, machine->GetSupId("OVERVIEW"));
    auto speed = [&] { return dynamic_cast<CVarListCtrl*>(View().CurrentList(kSpeedList)); };
    ASSERT_TRUE(TickUntil([&] { return speed() != nullptr && !speed()->ValueOf(0).trimmed().isEmpty(); }));
    const QString first = speed()->ValueOf(0);
    EXPECT_TRUE(TickUntil([&] { return speed()->ValueOf(0) != first; }))
        << "the speed stays " << first.toStdString();

    // Once the engine sent every datum the TuneWare exchanges with it, the report is clean.
    auto* report = dynamic_cast<CCorvDatRepDialog*>(machine->Windows().dataReport.get());
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(TickUntil([&] { return report->Summary() == "ALL TUNEWARE DATA ARE VALID"; }))
        << report->Summary().toStdString();
    EXPECT_TRUE(prompts.shown.isEmpty()) << "no question asked: " << prompts.shown.join(u'|').toStdString();
}

TEST_F(MainRoad, EscOnAChangedMapGivesItsTuneWareCellsBackOnThePageAndTheEchoKeepsThem) {
    constexpr int kWarmUpMap = 1;  // the warm-up page: its operating point, then the map
    ASSERT_TRUE(TickUntil([&] {
        const CCorvMac* m = doc.GetMachine(doc.GetSlotOfStation(kStation));
        return m != nullptr && m->Has(MachineStateFlags::DataOnline);
    }));
    CCorvMac* machine = doc.GetMachine(doc.GetSlotOfStation(kStation));
    auto* map = dynamic_cast<CCorvDatMab*>(machine->FindDatByName("WARMUP_MAP"));
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(TickUntil([&] { return map->IsValid(); }));
    View().ActivatePage(machine->Slot(), machine->GetSupId("WARM_UP"));
    auto* grid = dynamic_cast<CGridListCtrl*>(View().CurrentList(kWarmUpMap));
    ASSERT_NE(grid, nullptr);
    const std::vector<uint16_t> opened = map->Image();
    const QString shown = grid->CellText(1, 1);

    View().OnListCellClicked(kWarmUpMap, 1 << 16 | 1);
    ASSERT_TRUE(View().RunCommand(PageCommand::AddStep3));
    ASSERT_NE(map->Image(), opened);
    ASSERT_NE(grid->CellText(1, 1), shown);
    prompts.answers.push_back(Answer::Yes);
    ASSERT_TRUE(View().RunCommand(PageCommand::Reinitialize));
    EXPECT_EQ(prompts.shown.back(), "Reinitialize the data to its initial value ?");
    EXPECT_EQ(map->Image(), opened);
    EXPECT_EQ(grid->CellText(1, 1), shown);
    EXPECT_FALSE(grid->IsCellEditable(1, 1)) << "the cell is drawn as the TuneWare's again, not as changed";
    // The cells go to the engine, whose echo leaves them as they are.
    for (int i = 0; i < 200; ++i) Tick();
    EXPECT_EQ(map->Image(), opened);
    EXPECT_FALSE(grid->IsCellEditable(1, 1));
}
}  // namespace
