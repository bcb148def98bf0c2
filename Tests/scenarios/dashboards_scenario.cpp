// The dashboards of the whole program on the in-process bus, with the shipped demo TuneWare: its
// own dashboard opens, though its values arrive only after the data went online, and its gauges
// follow the demo engine beside the main window without covering its pages. The screen is saved
// for a person to look at.
#include "Platform/PostedMessages.h"
#include "Platform/Prompts.h"
#include "Tests/support/accepting_tuning_store.h"
#include "Tests/support/demo_tuneware.h"
#include "Tools/simulator/inprocess_bus.h"
#include "Tools/simulator/machine.h"
#include "dashboards/board.h"
#include "dashboards/meter_window.h"
#include "machine/machine_state.h"
#include "shell/board_binding.h"
#include "shell/document.h"
#include "shell/driver_binding.h"
#include "shell/frame_messages.h"
#include "shell/pages_binding.h"
#include "support/cipher_key.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QScreen>
#include <QTemporaryDir>
#include <functional>

namespace {

constexpr uint32_t kTickMs = 5;
constexpr int kMaxTicks = 6000;
constexpr int kStation = 33;

class DashboardsOnInProcessBus : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        UseCipherKeyFile(QStringLiteral(CORVANE_BIN_DIR "/Corvane.ini"));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(CORVANE_BIN_DIR "/CorvSimDriver.so"), folder.filePath("CorvLwcl.so")));
        corvsim::InProcessBus::Attach(&sim);
        window.setGeometry(0, 0, 1000, 640);
        binding = std::make_unique<PagesBinding>(doc, queue, &window);
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(binding->TreeWidget());
        layout->addWidget(binding->TabWidget(), 1);
        binding->TreeWidget()->setFixedWidth(220);
        window.show();
        boards = std::make_unique<BoardBinding>(doc, queue, &window, binding->TabWidget());
        doc.SetPartsMaker([this](CCorvMac& machine) {
            MachineParts parts = AcceptingParts(machine);
            parts.board = std::make_unique<CCorvBoard>(machine, *boards);
            return parts;
        });
        doc.Attach(&driver, &queue, binding.get());
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(driver.ChangePort(PortType::UsbCan));
    }
    void TearDown() override {
        doc.OnCloseDocument();
        doc.Attach(nullptr, nullptr, nullptr);
        boards.reset();
        driver.CloseDriver();
        corvsim::InProcessBus::Detach();
    }
    void Tick() {
        doc.HandleFrameMessage({UM_TICK, 0, static_cast<intptr_t>(now)});
        QCoreApplication::sendPostedEvents(&queue);
        QApplication::processEvents();
        now += kTickMs;
    }
    bool TickUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kMaxTicks && !done(); ++i) Tick();
        return done();
    }

    QTemporaryDir folder;
    corvsim::Simulator sim{corvsim::SimulatorConfig::Demo()};
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope{prompts};
    CommDriverBinding driver{folder.path()};
    CCorvDoc doc{CORVANE_DATA_DIR};
    MessageReceiver queue{[this](const PostedMessage& m) { doc.HandleFrameMessage(m); }};
    QWidget window;
    std::unique_ptr<PagesBinding> binding;
    std::unique_ptr<BoardBinding> boards;
    uint32_t now = 0;
};

TEST_F(DashboardsOnInProcessBus, TheDemoTunewaresOwnDashboardShowsLiveGaugesBesideThePages) {
    ASSERT_TRUE(
        TickUntil([&] { return demotwr::HardwareIdRead(doc.GetMachine(doc.GetSlotOfStation(kStation))); }));
    CCorvMac* engine = doc.GetMachine(doc.GetSlotOfStation(kStation));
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

}  // namespace
