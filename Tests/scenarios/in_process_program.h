// The whole program on the in-process bus, for a scenario: the document, the pages' binding
// (without a window) and the simulator's driver module over the simulator's demo machines, in
// a temporary folder. The scenario's own parts maker says what each machine gets; ticks are
// counted, never paced, so a scenario drives the program and the machines tick by tick.
#pragma once

#include "Platform/Prompts.h"
#include "Tests/support/accepting_tuning_store.h"
#include "Tests/support/demo_tuneware.h"
#include "Tools/simulator/inprocess_bus.h"
#include "Tools/simulator/machine.h"
#include "shell/document.h"
#include "shell/driver_binding.h"
#include "shell/frame_messages.h"
#include "shell/pages_binding.h"
#include "support/cipher_key.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

class InProcessProgram : public ::testing::Test {
protected:
    static constexpr int kTickMs = 5;
    static constexpr int kMaxTicks = 4000;  // 20 s: far more than any step of a scenario needs

    /// Starts the program on the in-process bus with the given parts for each machine; a fatal
    /// failure when it cannot (call it under ASSERT_NO_FATAL_FAILURE).
    void StartProgram(std::function<MachineParts(CCorvMac&)> makeParts) {
        ASSERT_TRUE(folder.isValid());
        UseCipherKeyFile(QStringLiteral(CORVANE_BIN_DIR "/Corvane.ini"));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(CORVANE_BIN_DIR "/CorvSimDriver.so"), folder.filePath("CorvLwcl.so")));
        corvsim::InProcessBus::Attach(&sim);
        doc.SetPartsMaker(std::move(makeParts));
        binding = std::make_unique<PagesBinding>(doc, queue, nullptr);
        doc.Attach(&driver, &queue, binding.get());
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(driver.ChangePort(PortType::UsbCan));
    }
    /// Writes the demo engine's TuneWare of a register into the folder; its path, empty on failure.
    QString WriteTuneware(const std::string& registerBody) {
        const QString path = folder.filePath("Demo.CrvTwr");
        return demotwr::Write(path, registerBody) ? path : QString();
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
    /// Ticks until done holds, at most kMaxTicks; true when it held.
    bool TickUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kMaxTicks && !done(); ++i) Tick();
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
    std::unique_ptr<PagesBinding> binding;
    uint32_t now = 0;
};
