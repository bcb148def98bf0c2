// The whole program on the in-process bus, for a scenario: the document, the pages' binding
// and the simulator's driver module over the simulator's demo machines, in a temporary folder.
// Either without a window, the scenario's own parts maker saying what each machine gets, or with
// the main window's tree and tabs and the dashboards, each machine taking every TuneWare and
// getting its board. Ticks are counted, never paced, so a scenario drives the program and the
// machines tick by tick.
#pragma once

#include "Platform/Prompts.h"
#include "Tests/support/accepting_tuning_store.h"
#include "Tests/support/demo_tuneware.h"
#include "Tools/simulator/inprocess_bus.h"
#include "Tools/simulator/machine.h"
#include "dashboards/board.h"
#include "shell/board_binding.h"
#include "shell/document.h"
#include "shell/driver_binding.h"
#include "shell/frame_messages.h"
#include "shell/pages_binding.h"
#include "support/cipher_key.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QSize>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

class InProcessProgram : public ::testing::Test {
protected:
    static constexpr int kTickMs = 5;
    static constexpr int kMaxTicks = 6000;  // 30 s: far more than any step of a scenario needs

    /// Starts the program on the in-process bus with the given parts for each machine; a fatal
    /// failure when it cannot (call it under ASSERT_NO_FATAL_FAILURE).
    void StartProgram(std::function<MachineParts(CCorvMac&)> makeParts) {
        ASSERT_TRUE(folder.isValid());
        UseCipherKeyFile(QStringLiteral(CORVANE_BIN_DIR "/Corvane.ini"));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(CORVANE_BIN_DIR "/CorvSimDriver.so"), folder.filePath("CorvLwcl.so")));
        corvsim::InProcessBus::Attach(&sim);
        doc.SetPartsMaker(std::move(makeParts));
        if (!binding) binding = std::make_unique<PagesBinding>(doc, queue, nullptr);
        doc.Attach(&driver, &queue, binding.get());
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(driver.ChangePort(PortType::UsbCan));
    }
    /// Starts the program with its windows: the tree and the tabs side by side in a shown window
    /// of this size (a tree of this width; 0 lets the layout choose), the dashboards beside it,
    /// and for each machine the accepting check and its board. A fatal failure when it cannot.
    void StartProgramInWindow(QSize size, int treeWidth = 0) {
        window = std::make_unique<QWidget>();
        window->setGeometry(0, 0, size.width(), size.height());
        binding = std::make_unique<PagesBinding>(doc, queue, window.get());
        auto* layout = new QHBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(binding->TreeWidget());
        layout->addWidget(binding->TabWidget(), 1);
        if (treeWidth > 0) binding->TreeWidget()->setFixedWidth(treeWidth);
        window->show();
        boards = std::make_unique<BoardBinding>(doc, queue, window.get(), binding->TabWidget());
        ASSERT_NO_FATAL_FAILURE(StartProgram([this](CCorvMac& machine) {
            MachineParts parts = AcceptingParts(machine);
            parts.board = std::make_unique<CCorvBoard>(machine, *boards);
            return parts;
        }));
    }
    /// Writes the demo engine's TuneWare of a register into the folder; its path, empty on failure.
    QString WriteTuneware(const std::string& registerBody) {
        const QString path = folder.filePath("Demo.CrvTwr");
        return demotwr::Write(path, registerBody) ? path : QString();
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
        if (window) QApplication::processEvents();
        now += kTickMs;
    }
    /// Ticks until done holds, at most so many ticks; true when it held.
    bool TickUntil(const std::function<bool()>& done, int ticks = kMaxTicks) {
        for (int i = 0; i < ticks && !done(); ++i) Tick();
        return done();
    }
    void RunFor(int ms) {
        for (int t = 0; t < ms; t += kTickMs) Tick();
    }
    CCorvMac* MachineOf(int station) const { return doc.GetMachine(doc.GetSlotOfStation(station)); }
    std::string Shown() const { return prompts.shown.join(u'|').toStdString(); }

    QTemporaryDir folder;
    corvsim::Simulator sim{corvsim::SimulatorConfig::Demo()};
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope{prompts};
    CommDriverBinding driver{folder.path()};
    CCorvDoc doc{CORVANE_DATA_DIR};
    MessageReceiver queue{[this](const PostedMessage& m) { doc.HandleFrameMessage(m); }};
    std::unique_ptr<QWidget> window;  ///< only with the windows
    std::unique_ptr<PagesBinding> binding;
    std::unique_ptr<BoardBinding> boards;  ///< only with the windows
    uint32_t now = 0;
};
