// The reset window on a connected machine: the heartbeat asks for a reset, the window offers it
// once the code held for 500 ms, and Yes sends the restart command.
#include "machine/windows/reset_window.h"
#include "Platform/StringTable.h"
#include "machine/system_objects.h"
#include "machine/tests/machine_fixture.h"
#include "machine/windows/machine_window_parts.h"
#include "machine/windows/tests/window_items.h"

#include <QPushButton>
#include <QWidget>

using namespace machinetest;

namespace {
constexpr uint16_t kConfigurationReset = 0xF6C0;
constexpr uint16_t kMirrorOpening = 32;
constexpr uint32_t kEngineSpeedId = 0x10050;
constexpr uint16_t kResetObject = 64;

// Lets the machine's heartbeat carry the code in state and watches the real reset window react to
// it as time is ticked on.
class ResetWindowOnMachine : public MachineFixture {
protected:
    void SetUp() override {
        MachineFixture::SetUp();
        host.makeParts = [](CCorvMac& m) { return MakeMachineWindowParts(m, nullptr); };
        Make(40);
        RunFor(1000);
        auto item =
            std::make_unique<WindowTestItem>(machine->GetItemHost(), kEngineSpeedId,
                                             std::string(SystemObject::EngineSpeedName), ItemKind::Variable);
        engine = item.get();
        // A speed of 0 is a stopped engine, the condition under which the window offers to do the
        // reset itself.
        engine->SetValue(0);
        ASSERT_TRUE(machine->Items().Add(std::move(item)));
        window = dynamic_cast<CResetUser*>(machine->Windows().reset.get());
        ASSERT_NE(window, nullptr);
    }
    /// Ticks until the window saw the first reset code; the machine time it did.
    uint32_t UntilCodeSeen() {
        for (int i = 0; i < 100 && (window->Flags() & CResetUser::Flag::CodeSeen) == 0; ++i) Tick();
        return machine->Clock();
    }
    void TickUntil(uint32_t time) {
        while (now < time) Tick();
    }
    WindowTestItem* engine = nullptr;
    CResetUser* window = nullptr;
};
}  // namespace

TEST_F(ResetWindowOnMachine, ASteadyResetCodeWithTheEngineStoppedAsksAndYesSendsTheRestartCommand) {
    state = kConfigurationReset;
    const uint32_t seen = UntilCodeSeen();
    // The two moments 495 and 500 enclose the limit: still hidden just before it, shown when it is
    // reached.
    TickUntil(seen + 495);
    EXPECT_TRUE(window->isHidden()) << "the code held for less than 500 ms";
    TickUntil(seen + 500);
    ASSERT_FALSE(window->isHidden());
    // Compared with the string resource and then with the full English text, so both a wrong
    // number and a changed text are noticed.
    EXPECT_EQ(window->Message(), LoadResString(19061));
    EXPECT_EQ(
        window->Message(),
        "The machine must be reset to activate the new configuration\n\nDo you want Corvane to do it now ?");
    EXPECT_FALSE(window->OkButton()->isHidden());
    EXPECT_EQ(window->OkButton()->text(), "Yes");
    EXPECT_EQ(window->CancelButton()->text(), "No");

    // Frames sent before the click are left out of the search for the opening.
    const size_t before = host.sent.size();
    window->OkButton()->click();
    EXPECT_TRUE(window->isHidden());
    RunFor(20);
    // The restart goes under a mirror word: the opening, then {heartbeat object, 0xFF00}.
    const MachineRequestFrame* opening = nullptr;
    for (size_t i = before; i < host.sent.size(); ++i) {
        if (host.sent[i].object == kMirrorOpening && host.sent[i].data[2] == kResetObject)
            opening = &host.sent[i];
    }
    ASSERT_NE(opening, nullptr);
    // The word comes low byte first: 0x34, 0x12 would give 0x1234. It is copied now because
    // opening points into host.sent, which can move its frames when more are sent.
    const uint16_t word = static_cast<uint16_t>(opening->data[0] | (opening->data[1] << 8));
    // Plays the machine's answer to the opening, with the same word and object; the restart is
    // then looked for in the last frame sent.
    machine->OnFrame(DataFrame(40, kMirrorOpening, {opening->data[0], opening->data[1], kResetObject, 0}),
                     now);
    RunFor(20);
    const MachineRequestFrame& command = host.sent.back();
    EXPECT_EQ(command.object, word);
    // The heartbeat object and the value 0xFF00, both low byte first, so the value travels as
    // 0x00, 0xFF.
    EXPECT_EQ(std::vector<uint8_t>(command.data, command.data + command.length),
              (std::vector<uint8_t>{static_cast<uint8_t>(heartbeatObject),
                                    static_cast<uint8_t>(heartbeatObject >> 8), 0x00, 0xFF}));

    // The heartbeat still carries the reset code for twice the holding time, and the answer given
    // must keep the window closed.
    RunFor(1000);
    EXPECT_TRUE(window->isHidden()) << "answered: not shown again until a no-reset code";
}

TEST_F(ResetWindowOnMachine, WithTheEngineRunningItAsksToSwitchOffByHandWithoutAButton) {
    // A speed other than 0 takes the Yes and No buttons away; the user is told to switch off by
    // hand.
    engine->SetValue(850);
    state = kConfigurationReset;
    const uint32_t seen = UntilCodeSeen();
    TickUntil(seen + 500);
    ASSERT_FALSE(window->isHidden());
    EXPECT_TRUE(window->OkButton()->isHidden());
    EXPECT_TRUE(window->CancelButton()->isHidden());
    EXPECT_EQ(window->Message(),
              "The machine must be reset to activate the new configuration\n\nMANUALLY SWITCH OFF "
              "THE MACHINE NOW, PLEASE");
}

TEST_F(ResetWindowOnMachine, ACodeThatKeepsChangingNeverShowsAndANoResetCodeHidesTheWindow) {
    // The two codes alternate every 100 ms for a second in all, so neither holds for 500 ms and
    // the wait starts again at each change.
    for (int i = 0; i < 10; ++i) {
        window->RequestMachineReset(i % 2 == 0 ? 0xF6C1 : 0xF900);
        RunFor(100);
    }
    EXPECT_TRUE(window->isHidden());
    state = 0xF905;
    while (machine->StateCode() != 0xF905) Tick();
    // Measured from the moment the machine has taken over the new code, not from when the test set
    // it.
    const uint32_t seen = machine->Clock();
    TickUntil(seen + 500);
    ASSERT_FALSE(window->isHidden());
    EXPECT_EQ(window->Message(),
              "The machine must be reset to solve its internal communication error\n\nDo you want "
              "Corvane to do it now ?");
    state = 0xFF00;  // no reset needed
    RunFor(200);
    EXPECT_TRUE(window->isHidden());
    // With the flags back at 0 a later reset code is treated as a first one.
    EXPECT_EQ(window->Flags(), 0u);
}

TEST_F(ResetWindowOnMachine, TheWindowShowsCentredOnItsOwnerWhereverTheOwnerStands) {
    QWidget owner;
    owner.setGeometry(40, 30, 700, 500);
    CResetUser placed(QStringLiteral("SIM4:0000000002"), &owner, *machine);
    // This window is not one of the machine's own, so the test hands it the code itself: the first
    // call starts the wait and the second, 500 ms later, shows it.
    placed.RequestMachineReset(kConfigurationReset);
    TickUntil(machine->Clock() + 500);
    placed.RequestMachineReset(kConfigurationReset);
    ASSERT_FALSE(placed.isHidden());
    // The owner spans x from 40 to 739 and y from 30 to 529; the halves 389.5 and 279.5 are cut to
    // 389 and 279.
    EXPECT_EQ(placed.frameGeometry().center(), QPoint(389, 279));
}
