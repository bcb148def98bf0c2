#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tools/simulator/tests/bus_probe.h"

namespace corvsim::testing {
namespace {

std::string Line(const std::string& text) {
    std::string padded = text;
    padded.resize(61, ' ');
    return padded + '\r';
}

class AdapterOnBus : public ::testing::Test {
protected:
    Simulator sim{SimulatorConfig{}};
    Adapter& adapter = sim.GetAdapter();
    BusProbe probe{sim.GetBus()};

    std::string Say(const std::string& text) {
        const std::string line = Line(text);
        adapter.Receive(line.data(), line.size());
        sim.Advance(1);
        return adapter.TakeOutput();
    }
    void OpenChannel() {
        for (const char* c : {"C", "s0014", "O"}) Say(c);
    }
};

TEST_F(AdapterOnBus, AnswersCommandsWithTheirLetterOrALoneCr) {
    struct Case {
        const char* command;
        const char* letter;
        const char* lone;
    };
    const Case cases[] = {
        {"", "\r", "\r"},           {"V", "V1013\r", "V1013\r"}, {"C", "C\r", "\r"},  {"s0014", "s\r", "\r"},
        {"M00000000", "M\r", "\r"}, {"mFFFFFFFF", "m\r", "\r"},  {"Z0", "Z\r", "\r"}, {"O", "O\r", "\r"},
        {"F", "F00\r", "F00\r"},    {"O", "\a", "\a"},  // already open
        {"s0014", "\a", "\a"},      {"X", "\a", "\a"},
    };
    for (bool lone : {false, true}) {
        adapter.Faults().loneCrAnswers = lone;
        Say("C");
        for (const Case& c : cases) EXPECT_EQ(Say(c.command), lone ? c.lone : c.letter) << c.command;
    }
}

TEST_F(AdapterOnBus, CarriesFramesBothWaysOnlyWhileOpen) {
    EXPECT_EQ(Say("T0109801020100"), "\a") << "closed";
    OpenChannel();
    EXPECT_EQ(Say("T0109801020100"), "Z\r");
    ASSERT_EQ(probe.received.size(), 1u);
    EXPECT_EQ(probe.received[0].frame.id, 0x01098010u);
    EXPECT_EQ(probe.received[0].frame.Word(0), 1);
    EXPECT_EQ(Say("R010980105"), "Z\r");
    EXPECT_TRUE(probe.received[1].frame.remote);
    EXPECT_EQ(probe.received[1].frame.length, 5);

    probe.Send(CanFrame::Data(33, ObjectType::Usr, 0x10, {0xB8, 0x0B}));
    sim.Advance(1);
    EXPECT_EQ(adapter.TakeOutput(), "T010900102B80B\r");
    adapter.Faults().lowerCaseDigits = true;
    Say("Z1");
    probe.Send(CanFrame::Data(33, ObjectType::Usr, 0x10, {0xB8, 0x0B}));
    sim.Advance(1);
    const std::string out = adapter.TakeOutput();
    EXPECT_EQ(out.substr(0, 14), "T010900102b80b");
    EXPECT_EQ(out.size(), 19u) << "with a four-digit time stamp";
}

TEST_F(AdapterOnBus, FaultsRefuseReportMuteAndGarble) {
    OpenChannel();
    adapter.Faults().status = 0x80;
    EXPECT_EQ(Say("F"), "F80\r");
    EXPECT_EQ(Say("T0109801020100"), "\a") << "frames refused during a bus error";
    adapter.Faults().clearStatusOnReopen = true;
    Say("C");
    Say("O");
    EXPECT_EQ(Say("F"), "F00\r");

    adapter.Faults().refuseCommands = true;
    EXPECT_EQ(Say("V"), "\a");
    adapter.Faults().refuseCommands = false;
    adapter.Faults().mute = true;
    EXPECT_EQ(Say("V"), "");
    adapter.Faults().mute = false;
    adapter.Faults().garbageBytes = 5;
    EXPECT_EQ(Say("V").size(), 5u + 6u);
    EXPECT_EQ(adapter.Lines().back(), Line("V")) << "every line is kept as it came";
}

TEST_F(AdapterOnBus, ALongSessionKeepsOnlyItsLastLines) {
    adapter.ClearLines();
    for (size_t i = 0; i < 3 * Adapter::kKeptLines; ++i) Say(i % 2 == 0 ? "V" : "F");
    EXPECT_GE(adapter.Lines().size(), Adapter::kKeptLines);
    EXPECT_LE(adapter.Lines().size(), 2 * Adapter::kKeptLines);
    EXPECT_EQ(adapter.Lines().back(), Line("F"));
}

}  // namespace
}  // namespace corvsim::testing
