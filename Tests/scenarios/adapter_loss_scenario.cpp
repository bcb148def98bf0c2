// The program on the real USB-CAN driver, talking to corvane-sim over its pseudo-terminal as in
// the demo. When the simulator dies, the driver latches its failure, the program tells the user
// once, closes the driver and goes on ticking, under the box and after it.
//
// The driver and the simulator run on the real clock, so the program's ticks are paced at 5 ms of
// real time here, as the tick thread paces them; every wait is bounded by a number of ticks.
#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "Tests/scenarios/simulator_device.h"
#include "Tests/support/qt_print.h"
#include "shell/document.h"
#include "shell/driver_binding.h"
#include "shell/frame_messages.h"
#include "shell/shell_texts.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QProcess>
#include <chrono>
#include <functional>
#include <thread>

namespace {
constexpr auto kTickPeriod = std::chrono::milliseconds(5);
constexpr int kTickMs = 5;
constexpr int kMaxTicks = 2000;  // 10 s: far more than any step below needs

class ProgramOnSimulator : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartSimulatorDevice(simulator, {QStringLiteral("--demo")}));

        doc.Attach(&driver, &queue, nullptr);
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(driver.ChangePort(PortType::UsbCan)) << prompts.shown.join(u'|').toStdString();
        next = std::chrono::steady_clock::now();
    }
    void TearDown() override {
        qunsetenv("CORVANE_CAN_DEVICE");
        if (simulator.state() != QProcess::NotRunning) {
            simulator.kill();
            simulator.waitForFinished();
        }
    }

    void Tick() {
        next += kTickPeriod;
        std::this_thread::sleep_until(next);
        doc.HandleFrameMessage({UM_TICK, 0, static_cast<intptr_t>(now)});
        QCoreApplication::sendPostedEvents(&queue);
        now += kTickMs;
        ++ticks;
    }
    /// Ticks until done holds, at most kMaxTicks; true when it held.
    bool TickUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kMaxTicks && !done(); ++i) Tick();
        return done();
    }

    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope{prompts};
    CommDriverBinding driver{QStringLiteral(CORVANE_BIN_DIR)};
    CCorvDoc doc{CORVANE_DATA_DIR};
    MessageReceiver queue{[this](const PostedMessage& m) { doc.HandleFrameMessage(m); }};
    QProcess simulator;
    std::chrono::steady_clock::time_point next;
    uint32_t now = 0;
    int ticks = 0;
};

TEST_F(ProgramOnSimulator, KilledSimulatorIsReportedOnceAndTheProgramTicksOn) {
    ASSERT_TRUE(TickUntil([&] { return doc.GetSlotOfStation(33) >= 0; })) << "machine 33 heard";
    const qsizetype boxesBefore = prompts.shown.size();

    int ticksUnderTheBox = 0;
    prompts.whileOpen = [&] {
        for (int i = 0; i < 20; ++i, ++ticksUnderTheBox) Tick();
    };
    simulator.kill();
    ASSERT_TRUE(simulator.waitForFinished());
    const int killedAt = ticks;
    const QString lost = QStringLiteral("USBCAN:\n") + LoadResString(ShellText::IrreparableError);
    ASSERT_TRUE(TickUntil([&] { return prompts.shown.contains(lost); }));
    RecordProperty("ticks_until_the_message", ticks - killedAt - ticksUnderTheBox);

    EXPECT_EQ(ticksUnderTheBox, 20) << "ticks go on under the box";
    EXPECT_FALSE(driver.IsOpen()) << "the failed driver is closed";
    prompts.whileOpen = nullptr;
    for (int i = 0; i < 100; ++i) Tick();
    EXPECT_EQ(prompts.shown.mid(boxesBefore), QStringList{lost}) << "told once, and nothing else";
}
}  // namespace
