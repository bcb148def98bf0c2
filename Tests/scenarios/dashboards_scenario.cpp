// The dashboards of the whole program on the in-process bus, with the shipped demo TuneWare: its
// own dashboard opens, though its values arrive only after the data went online, and its gauges
// follow the demo engine beside the main window without covering its pages. The screen is saved
// for a person to look at.
#include "Platform/StringTable.h"
#include "Tests/scenarios/in_process_program.h"
#include "dashboards/meter_window.h"
#include "machine/machine_state.h"
#include "pages/machine_tree.h"
#include "scopes/scope_windows.h"
#include "tuneware/tuneware_texts.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <ostream>
#include <string>

namespace {

constexpr int kStation = 33;

class DashboardsOnInProcessBus : public InProcessProgram {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartProgramInWindow(QSize(1000, 640), 220)); }

    /// The engine with a copy of the demo TuneWare open, its data online and its gauges shown.
    CCorvMac* OpenDemoCopy(const QString& path) {
        if (!QFile::exists(path) && !QFile::copy(QStringLiteral(CORVANE_BIN_DIR "/Demo.CrvTwr"), path))
            return nullptr;
        if (!TickUntil([&] { return demotwr::HardwareIdRead(MachineOf(kStation)); })) return nullptr;
        CCorvMac* engine = MachineOf(kStation);
        if (engine->OpenTuneware(path) != 1 ||
            !TickUntil([&] { return engine->Has(MachineStateFlags::DataOnline); }))
            return nullptr;
        const auto* board = dynamic_cast<CCorvBoard*>(engine->Board());
        const bool shown = TickUntil([&] {
            for (int i = 0; board != nullptr && i < board->ElementCount(); ++i) {
                if (const BoardElement* e = board->GetElement(i);
                    e != nullptr && e->window && e->window->isVisible())
                    return true;
            }
            return false;
        });
        for (int i = 0; i < 100; ++i) Tick();
        // A released machine: closing offers what changed for saving.
        engine->SetReleaseMark(true);
        return shown ? engine : nullptr;
    }
    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(DashboardsOnInProcessBus, TheDemoTunewaresOwnDashboardShowsLiveGaugesBesideThePages) {
    ASSERT_TRUE(TickUntil([&] { return demotwr::HardwareIdRead(MachineOf(kStation)); }));
    CCorvMac* engine = MachineOf(kStation);
    ASSERT_EQ(engine->OpenTuneware(QStringLiteral(CORVANE_BIN_DIR "/Demo.CrvTwr")), 1)
        << prompts.shown.join(u'|').toStdString();
    ASSERT_TRUE(TickUntil([&] { return engine->Has(MachineStateFlags::DataOnline); }));
    auto* board = dynamic_cast<CCorvBoard*>(engine->Board());
    ASSERT_NE(board, nullptr);
    std::vector<GaugeType> types;
    for (int i = 0; i < board->ElementCount(); ++i) {
        if (const BoardElement* e = board->GetElement(i); e != nullptr && e->window) types.push_back(e->type);
    }
    // The demo's {BOARD} in its order; no scope maker is joined here, so its scopes are not made.
    EXPECT_EQ(types,
              (std::vector<GaugeType>{GaugeType::RoundMeter, GaugeType::HalfMeter, GaugeType::VerticalBar,
                                      GaugeType::HorizontalBar, GaugeType::HorizontalLed,
                                      GaugeType::VerticalLed, GaugeType::Annunciator}));
    // The gauges show once their values arrive, and the engine-speed meter's needle follows the
    // engine.
    CCorvMeterDialog* meter = nullptr;
    for (int i = 0; i < board->ElementCount() && meter == nullptr; ++i) {
        if (const BoardElement* e = board->GetElement(i); e != nullptr && e->window)
            meter = dynamic_cast<CCorvMeterDialog*>(e->window.data());
    }
    ASSERT_NE(meter, nullptr);
    ASSERT_TRUE(TickUntil([&] { return meter->isVisible(); }));
    for (int i = 0; i < 600; ++i) Tick();
    float last = -1, previous = -1;
    WRGetLastData(meter->DataSet()->Id(), &last, &previous);
    EXPECT_GT(last, 0.0f);
    QDir().mkpath(QStringLiteral(GALLERY_DIR));
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(screen.save(QStringLiteral(GALLERY_DIR "/dashboards_demo.png")));
}

TEST_F(DashboardsOnInProcessBus, AGenericMachinesDashboardIsTickedOnlyWhileItShows) {
    for (const int station : {kStation, kStation + 1}) {
        ASSERT_TRUE(TickUntil([&] { return demotwr::HardwareIdRead(MachineOf(station)); }));
        CCorvMac* engine = MachineOf(station);
        ASSERT_EQ(engine->OpenTuneware(QStringLiteral(CORVANE_BIN_DIR "/Demo.CrvTwr")), 1) << Shown();
        ASSERT_TRUE(TickUntil([&] { return engine->Has(MachineStateFlags::DataOnline); }));
    }
    CCorvMac* generic = doc.GetMachine(0);
    ASSERT_NE(generic, nullptr);
    ASSERT_EQ(generic->OpenTuneware(QStringLiteral(CORVANE_BIN_DIR "/Demo.CrvTwr")), 1) << Shown();
    RunFor(1000);
    auto* board = dynamic_cast<CCorvBoard*>(generic->Board());
    ASSERT_NE(board, nullptr);
    ASSERT_GT(board->ElementCount(), 0);
    auto* tree = dynamic_cast<CCorvTree*>(binding->TreeWidget());
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* dashBoard = tree->FindMachineBranch(generic->Slot(), CCorvTree::DashBoardBranch);
    ASSERT_NE(dashBoard, nullptr);
    // With both engines online a local machine's board hides, though its own switch is on; its
    // box says so, and ticking it brings the board back.
    EXPECT_TRUE(board->IsDashboardShown());
    EXPECT_FALSE(board->IsShown());
    EXPECT_FALSE(CCorvTree::IsChecked(dashBoard));
    tree->ClickCheckBox(dashBoard);
    Tick();
    EXPECT_TRUE(board->IsShown());
    EXPECT_TRUE(CCorvTree::IsChecked(dashBoard));
}

/// How a TuneWare ends: by its menu's "Close Tuneware", or with the program (File > Exit and the
/// window's close both ask the document first); whether a gauge was moved by hand before, the
/// answer to the save question, and whether the file then changed.
struct Ending {
    const char* name;
    bool programEnds;
    bool gaugeMoved;
    Answer answer;
    bool saved;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

/// The demo's whole dashboard, its scopes too, as the main window joins them.
class DemoDashboardEnds : public DashboardsOnInProcessBus, public ::testing::WithParamInterface<Ending> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DashboardsOnInProcessBus::SetUp());
        boards->SetScopeWindows(&scopes);
    }

    ScopeWindows scopes;
};

TEST_P(DemoDashboardEnds, OnlyAGaugeMovedByHandIsOfferedForSaving) {
    const Ending& ending = GetParam();
    const QString path = folder.filePath(QStringLiteral("Demo.CrvTwr"));
    CCorvMac* engine = OpenDemoCopy(path);
    ASSERT_NE(engine, nullptr) << Shown();
    const QByteArray before = Contents(path);
    if (ending.gaugeMoved) {
        auto* board = dynamic_cast<CCorvBoard*>(engine->Board());
        ASSERT_NE(board, nullptr);
        CCorvGaugeWindow* gauge = board->WindowAt(static_cast<int>(GroupKind::Meters), 0);
        ASSERT_NE(gauge, nullptr);
        gauge->move(gauge->pos() + QPoint(-40, 30));
        Tick();
    }
    prompts.shown.clear();
    // A question asked again after its answer would show here instead of asking for ever.
    // A save over the file itself is confirmed in the chooser, as Qt's asks before replacing.
    prompts.answers = {ending.answer, ending.saved ? Answer::Yes : Answer::No, Answer::No};
    prompts.files = {path};
    const bool ended =
        ending.programEnds ? doc.CloseTunewaresBeforeExit() : engine->CloseTunewareCommand(true) == 1;
    for (int i = 0; i < 20; ++i) Tick();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(engine->HasOpenTuneware());
    if (ending.gaugeMoved) {
        ASSERT_EQ(prompts.shown.size(), ending.saved ? 2 : 1) << Shown();
        EXPECT_TRUE(prompts.shown[0].contains(LoadResString(TwrText::ChangedRegister))) << Shown();
    } else {
        EXPECT_EQ(prompts.shown, QStringList()) << "the program's own placing changes nothing";
    }
    EXPECT_EQ(Contents(path) != before, ending.saved);
    if (ending.programEnds) {
        EXPECT_EQ(doc.GetDefaultTwr(kStation), path) << "the next start opens the file the engine ended with";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, DemoDashboardEnds,
    ::testing::Values(Ending{"CloseTunewareUntouched", false, false, Answer::No, false},
                      Ending{"CloseTunewareMovedDeclined", false, true, Answer::No, false},
                      Ending{"CloseTunewareMovedSaved", false, true, Answer::Yes, true},
                      Ending{"ProgramEndUntouched", true, false, Answer::No, false},
                      Ending{"ProgramEndMovedDeclined", true, true, Answer::No, false},
                      Ending{"ProgramEndMovedSaved", true, true, Answer::Yes, true}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
