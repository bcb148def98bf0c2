// The demo TuneWare's scopes in the whole program, on the in-process bus: both demo engines take
// the shipped TuneWare and its dashboard, the scopes run 30 s of machine time, "History" on one
// freezes all of them, their history is saved and loaded into the other engine's scopes, whose
// read-outs then equal the first's; a damaged file gives its message and changes no scope.
#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "Tests/support/accepting_tuning_store.h"
#include "Tests/support/demo_tuneware.h"
#include "Tools/simulator/inprocess_bus.h"
#include "Tools/simulator/machine.h"
#include "dashboards/board.h"
#include "pages/tab_view.h"
#include "scopes/scope_history_files.h"
#include "scopes/scope_texts.h"
#include "scopes/scope_window.h"
#include "scopes/scope_windows.h"
#include "shell/document.h"
#include "shell/driver_binding.h"
#include "shell/frame_messages.h"
#include "shell/pages_binding.h"
#include "support/cipher_key.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>

namespace {
constexpr int kTickMs = 5;
constexpr int kMaxTicks = 4000;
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
    QPoint ViewOrigin() const override { return {}; }
    void FocusMainWindow() override {}
    bool FocusIsOnFrame() const override { return false; }
    void PostGaugeMenu(int, int) override {}
    int CountOnlineMachines() const override { return 2; }
    ScopeWindowFactory* ScopeWindows() const override { return const_cast<::ScopeWindows*>(&m_scopes); }

private:
    CCorvDoc& m_document;
    ::ScopeWindows m_scopes;
};

class ScopesOnInProcessBus : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        UseCipherKeyFile(QStringLiteral(CORVANE_BIN_DIR "/Corvane.ini"));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(CORVANE_BIN_DIR "/CorvSimDriver.so"), folder.filePath("CorvLwcl.so")));
        corvsim::InProcessBus::Attach(&sim);
        doc.SetPartsMaker([this](CCorvMac& machine) {
            MachineParts parts;
            parts.tuningStore = std::make_unique<AcceptingTuningStore>(machine);
            parts.board = std::make_unique<CCorvBoard>(machine, boards);
            return parts;
        });
        binding = std::make_unique<PagesBinding>(doc, queue, nullptr);
        doc.Attach(&driver, &queue, binding.get());
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(driver.ChangePort(PortType::UsbCan));
        for (const int station : {kFirstEngine, kSecondEngine}) {
            ASSERT_TRUE(TickUntil(
                [&] { return demotwr::HardwareIdRead(doc.GetMachine(doc.GetSlotOfStation(station))); }));
            CCorvMac* machine = doc.GetMachine(doc.GetSlotOfStation(station));
            ASSERT_EQ(machine->OpenTuneware(QStringLiteral(CORVANE_BIN_DIR "/Demo.CrvTwr")), 1)
                << prompts.shown.join(u'|').toStdString();
        }
        ASSERT_TRUE(TickUntil([&] {
            return Scopes(kFirstEngine).size() == kDemoScopes && Scopes(kSecondEngine).size() == kDemoScopes;
        }));
        // Their first paint builds the graphs: the hidden ones are drawn here as if shown.
        for (const int station : {kFirstEngine, kSecondEngine}) {
            for (CCorvScopeWindow* scope : Scopes(station)) scope->BuildPage();
        }
    }
    void TearDown() override {
        doc.OnCloseDocument();
        doc.Attach(nullptr, nullptr, nullptr);
        driver.CloseDriver();
        corvsim::InProcessBus::Detach();
    }
    void Tick() {
        doc.HandleFrameMessage({UM_TICK, 0, static_cast<intptr_t>(now)});
        QCoreApplication::sendPostedEvents(&queue);
        now += kTickMs;
    }
    bool TickUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kMaxTicks && !done(); ++i) Tick();
        return done();
    }
    void RunFor(int ms) {
        for (int t = 0; t < ms; t += kTickMs) Tick();
    }
    CCorvBoard* Board(int station) {
        CCorvMac* machine = doc.GetMachine(doc.GetSlotOfStation(station));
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

    QTemporaryDir folder;
    corvsim::Simulator sim{corvsim::SimulatorConfig::Demo()};
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope{prompts};
    CommDriverBinding driver{folder.path()};
    CCorvDoc doc{CORVANE_DATA_DIR};
    ScenarioBoardHost boards{doc};
    MessageReceiver queue{[this](const PostedMessage& m) { doc.HandleFrameMessage(m); }};
    std::unique_ptr<PagesBinding> binding;
    uint32_t now = 0;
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
    ASSERT_EQ(SaveScopesHistory(*Board(kFirstEngine)), HistoryFileResult::Done)
        << prompts.shown.join(u'|').toStdString();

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
    ASSERT_EQ(OpenScopesHistory(*Board(kSecondEngine)), HistoryFileResult::Done)
        << prompts.shown.join(u'|').toStdString();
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
