#pragma once
// The whole program on the real USB-CAN driver, talking to corvane-sim over its pseudo-terminal
// as in the demo: the document, the real tree and tab view in one window, and the simulator's
// demo machines in a process of their own, whose state file lies in a temporary folder.
//
// The driver and the simulator run on the real clock, so the program's ticks are paced at 5 ms of
// real time here, as the tick thread paces them; every wait is bounded by a number of ticks.

#include "Platform/Prompts.h"
#include "Tests/scenarios/simulator_device.h"
#include "Tests/support/accepting_tuning_store.h"
#include "pages/tab_view.h"
#include "shell/document.h"
#include "shell/driver_binding.h"
#include "shell/frame_messages.h"
#include "shell/pages_binding.h"
#include "support/cipher_key.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHBoxLayout>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

class ProgramOnSimulator : public ::testing::Test {
protected:
    static constexpr auto kTickPeriod = std::chrono::milliseconds(5);
    static constexpr int kTickMs = 5;
    static constexpr int kMaxTicks = 4000;  // 20 s: far more than any step of a scenario needs

    /// Starts corvane-sim with the demo machines and points the driver at its pseudo-terminal,
    /// then shows the program with the given parts for each machine and opens its port; a fatal
    /// failure when any of it fails (call it under ASSERT_NO_FATAL_FAILURE).
    void StartProgram(std::function<MachineParts(CCorvMac&)> makeParts) {
        ASSERT_TRUE(folder.isValid());
        UseCipherKeyFile(QStringLiteral(CORVANE_BIN_DIR "/Corvane.ini"));
        statePath = folder.filePath("sim-state");
        ASSERT_NO_FATAL_FAILURE(StartSimulatorDevice(
            simulator, {QStringLiteral("--demo"), QStringLiteral("--state"), statePath}));

        doc.SetPartsMaker(std::move(makeParts));
        binding = std::make_unique<PagesBinding>(doc, queue, &window);
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(binding->TreeWidget());
        layout->addWidget(binding->TabWidget(), 1);
        binding->TreeWidget()->setFixedWidth(220);
        window.resize(1100, 720);
        window.show();
        doc.Attach(&driver, &queue, binding.get());
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(driver.ChangePort(PortType::UsbCan)) << prompts.shown.join(u'|').toStdString();
        doc.ShowPortStatus();
        next = std::chrono::steady_clock::now();
    }
    /// Closes the program and its driver, then ends the simulator.
    void StopProgram() {
        doc.OnCloseDocument();
        doc.Attach(nullptr, nullptr, nullptr);
        doc.SetPartsMaker(nullptr);
        driver.CloseDriver();
        qunsetenv("CORVANE_CAN_DEVICE");
        if (simulator.state() != QProcess::NotRunning) {
            simulator.terminate();
            if (!simulator.waitForFinished(3000)) simulator.kill();
        }
    }

    void Tick() {
        next += kTickPeriod;
        std::this_thread::sleep_until(next);
        doc.HandleFrameMessage({UM_TICK, 0, static_cast<intptr_t>(now)});
        QCoreApplication::sendPostedEvents(&queue);
        QApplication::processEvents();
        now += kTickMs;
    }
    /// Ticks until done holds, at most kMaxTicks; true when it held.
    bool TickUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kMaxTicks && !done(); ++i) Tick();
        return done();
    }
    CCorvView& View() { return *binding->Pages().View(); }

    QTemporaryDir folder;
    QString statePath;  ///< the simulator's state file: what its machines store
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope{prompts};
    CommDriverBinding driver{QStringLiteral(CORVANE_BIN_DIR)};
    CCorvDoc doc{CORVANE_DATA_DIR};
    MessageReceiver queue{[this](const PostedMessage& m) { doc.HandleFrameMessage(m); }};
    QWidget window;
    std::unique_ptr<PagesBinding> binding;
    QProcess simulator;
    std::chrono::steady_clock::time_point next;
    uint32_t now = 0;
};
