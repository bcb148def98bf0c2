// The demo TuneWare's scopes in the whole program, on the in-process bus: both demo engines take
// the shipped TuneWare and its dashboard, the scopes run 30 s of machine time, "History" on one
// freezes all of them, their history is saved and loaded into the other engine's scopes, whose
// read-outs then equal the first's; a damaged file gives its message and changes no scope.
#include "Platform/StringTable.h"
#include "Tests/scenarios/in_process_program.h"
#include "Tests/support/demo_tuneware.h"
#include "Tools/simulator/machine.h"
#include "dashboards/board.h"
#include "pages/tab_view.h"
#include "scopes/scope_history_files.h"
#include "scopes/scope_texts.h"
#include "scopes/scope_window.h"
#include "scopes/scope_windows.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {
constexpr int kFirstEngine = 33;
constexpr int kSecondEngine = 34;
constexpr int kScopes = static_cast<int>(GroupKind::Scopes);
/// The demo board's scopes: stacked (shown), mono and mixed (hidden by their definitions).
constexpr int kDemoScopes = 3;

/// The document's side of the boards, without a main window.
class ScenarioBoardHost final : public BoardHost {
public:
    explicit ScenarioBoardHost(CCorvDoc& document) : m_document(document) {}
    int AllocGraphChannels(int slot, int n) override { return m_document.AllocGraphChannels(slot, n); }
    QWidget* MainWindow() const override { return nullptr; }
    QPoint ClientRectToScreen() const override { return {}; }
    void FocusMainWindow() override {}
    bool FocusIsOnFrame() const override { return false; }
    void PostGaugeMenu(int, int) override {}
    int CountOnlineMachines() const override { return 2; }
    ScopeWindowFactory* ScopeWindows() const override { return const_cast<::ScopeWindows*>(&m_scopes); }

private:
    CCorvDoc& m_document;
    ::ScopeWindows m_scopes;
};

class ScopesOnInProcessBus : public InProcessProgram {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartProgram([this](CCorvMac& machine) {
            MachineParts parts = AcceptingParts(machine);
            parts.board = std::make_unique<CCorvBoard>(machine, boards);
            return parts;
        }));
        for (const int station : {kFirstEngine, kSecondEngine}) {
            ASSERT_TRUE(TickUntil([&] { return demotwr::HardwareIdRead(MachineOf(station)); }));
            CCorvMac* machine = MachineOf(station);
            ASSERT_EQ(machine->OpenTuneware(QStringLiteral(CORVANE_BIN_DIR "/Demo.CrvTwr")), 1) << Shown();
        }
        ASSERT_TRUE(TickUntil([&] {
            return Scopes(kFirstEngine).size() == kDemoScopes && Scopes(kSecondEngine).size() == kDemoScopes;
        }));
        // Their first paint builds the graphs: the hidden ones are drawn here as if shown.
        for (const int station : {kFirstEngine, kSecondEngine}) {
            for (CCorvScopeWindow* scope : Scopes(station)) scope->BuildPage();
        }
    }
    CCorvBoard* Board(int station) {
        CCorvMac* machine = MachineOf(station);
        return machine != nullptr ? dynamic_cast<CCorvBoard*>(machine->Board()) : nullptr;
    }
    std::vector<CCorvScopeWindow*> Scopes(int station) {
        std::vector<CCorvScopeWindow*> scopes;
        if (CCorvBoard* board = Board(station)) {
            for (int position = 0; position < static_cast<int>(board->GroupList(kScopes).size());
                 ++position) {
                if (auto* scope = dynamic_cast<CCorvScopeWindow*>(board->WindowAt(kScopes, position))) {
                    scopes.push_back(scope);
                }
            }
        }
        return scopes;
    }
    static std::vector<QString> ReadOuts(const std::vector<CCorvScopeWindow*>& scopes) {
        std::vector<QString> texts;
        for (const CCorvScopeWindow* scope : scopes) {
            for (int c = 0; c < scope->Recorder().ChannelCount(); ++c)
                texts.push_back(scope->Graph()->ReadOut(c));
        }
        return texts;
    }

    ScenarioBoardHost boards{doc};
};

}  // namespace

TEST_F(ScopesOnInProcessBus, TwoEnginesScopesSavedAndLoadedShowTheSameReadOuts) {
    RunFor(30000);
    const std::vector<CCorvScopeWindow*> first = Scopes(kFirstEngine);
    for (const CCorvScopeWindow* scope : first) {
        EXPECT_EQ(scope->State(), FeedState::Running);
        EXPECT_TRUE(scope->AllChannelsPresent()) << scope->GaugeName().toStdString();
    }
    // "History" on the stacked scope freezes the others with it.
    CCorvScopeWindow& stacked = *first[0];
    ASSERT_EQ(stacked.Type(), GaugeType::StackedScope);
    stacked.OnButtonChange(stacked.Graph()->HistoryButtonId(), 1, 0);
    for (const CCorvScopeWindow* scope : first) EXPECT_TRUE(scope->ShowsHistory());
    const std::vector<QString> frozen = ReadOuts(first);
    EXPECT_EQ(std::count(frozen.begin(), frozen.end(), LoadResString(ScopeText::Inactive)), 0);

    prompts.files = {folder.filePath("engine.CrvScp")};
    ASSERT_EQ(SaveScopesHistory(*Board(kFirstEngine)), HistoryFileResult::Done) << Shown();

    // A damaged copy is refused and the other engine's scopes go on running.
    QFile whole(folder.filePath("engine.CrvScp"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile damaged(folder.filePath("damaged.CrvScp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(whole.read(6));
    damaged.close();
    const std::vector<CCorvScopeWindow*> second = Scopes(kSecondEngine);
    prompts.files = {folder.filePath("damaged.CrvScp")};
    EXPECT_EQ(OpenScopesHistory(*Board(kSecondEngine)), HistoryFileResult::Refused);
    EXPECT_EQ(prompts.shown.back(), LoadResString(ScopeText::HistoryDamaged));
    for (const CCorvScopeWindow* scope : second) {
        EXPECT_FALSE(scope->ShowsHistory());
        EXPECT_EQ(scope->State(), FeedState::Running);
    }

    prompts.files = {folder.filePath("engine.CrvScp")};
    ASSERT_EQ(OpenScopesHistory(*Board(kSecondEngine)), HistoryFileResult::Done) << Shown();
    for (const CCorvScopeWindow* scope : second) EXPECT_TRUE(scope->ShowsHistory());
    EXPECT_EQ(ReadOuts(second), frozen);
    RunFor(1000);  // the second engine's scopes record again behind their frozen views
    EXPECT_EQ(ReadOuts(second), frozen);

    // A look at the engine's stacked scope in History, as the demo shows it.
    stacked.show();
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(GALLERY_DIR));
    EXPECT_TRUE(stacked.grab().toImage().save(QStringLiteral(GALLERY_DIR "/scope_demo_engine.png")));
}
