// A map against the simulated machine: its frames go on the simulated bus and the machine's
// answers come back to it, tick by tick.
#include "Tools/simulator/object_table.h"
#include "Tools/simulator/simulator.h"
#include "map_fixtures.h"

#include <gtest/gtest.h>

namespace {
constexpr uint16_t kStation = 33;
constexpr uint16_t kMapNumber = 0x0301;
constexpr uint32_t kMap = 0x10000 | kMapNumber;

corvsim::SimulatorConfig OneMachine() {
    corvsim::SimulatorConfig config;
    corvsim::MachineConfig machine;
    machine.station = kStation;
    config.machines = {machine};
    return config;
}

struct SimulatedMap : ::testing::Test {
    corvsim::Simulator sim{OneMachine()};
    corvsim::Machine& machine = *sim.FindMachine(kStation);
    FakeItemHost host;
    std::unique_ptr<CCorvDatMap> map;
    int segmentsToDrop = 0;
    int dropAt = -1;
    int segmentsSent = 0;

    void SetUp() override {
        host.machineNumber = kStation;
        Words lineScale, columnScale, cells;
        for (uint16_t i = 0; i < 16; ++i) {
            lineScale.push_back(static_cast<uint16_t>(500 + 500 * i));
            columnScale.push_back(static_cast<uint16_t>(10 * (i + 1)));
        }
        for (uint16_t i = 0; i < 256; ++i) cells.push_back(static_cast<uint16_t>(1000 + i));
        machine.Objects().Add(corvsim::MakeWordImage(corvsim::UsrId(kMapNumber), "BIG_MAP",
                                                     corvsim::MapData(lineScale, columnScale, cells),
                                                     corvsim::Keep::Stored));
        ASSERT_EQ(sim.Host().Open(), 0);
        sim.Advance(300);
        map = MakeMap(host, kMap, "BIG_MAP");
        ASSERT_NE(map, nullptr);
        map->ResetCommState();
    }

    // One turn of the map in the machine walk, then a millisecond of the bus.
    void Turn() {
        map->NextRequest();
        for (const MachineRequestFrame& frame : host.sent) {
            const bool segment = frame.object == map->MirrorWord() && frame.length > 2;
            if (segment && segmentsSent++ == dropAt) continue;  // lost on the bus
            sim.Host().Write(frame);
        }
        host.sent.clear();
        sim.Advance(1);
        MachineRequestFrame frame{};
        while (sim.Host().Read(frame) == 0) {
            const uint16_t word = frame.data[0] | (frame.data[1] << 8);
            if (frame.object == FrameAddress::MirrorOpenUsr && word == map->MirrorWord() &&
                map->MirrorWord() != 0)
                map->OnMirrorOpeningAccepted();
            else if (frame.object == map->MirrorWord() && map->MirrorWord() != 0)
                map->ProcessReply(frame);
        }
    }
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1000 && !done(); ++i) Turn();
        return done();
    }
    Bytes Stored() const { return machine.Object("BIG_MAP")->Value(); }
};

TEST_F(SimulatedMap, AReadMapIsWrittenBackWholeAndAMissedSegmentIsSentAgain) {
    map->RequestRead(RequestMode::Read1);
    ASSERT_TRUE(RunUntil([&] { return map->IsValid(); }));
    ASSERT_EQ(map->ImageLength(), 594);
    EXPECT_EQ(ImageBytes(map->Image()), Stored());

    map->SelectRange(3, 2, 3, 2);
    ASSERT_TRUE(map->StepValueAdd(1));
    dropAt = 40;
    map->SetReadMode(RequestMode::Write);
    ASSERT_TRUE(RunUntil([&] { return (map->State() & ItemState::WritePending) == 0; }));
    EXPECT_GT(segmentsSent, 99);  // the 99 segments and those sent again after the gap
    EXPECT_EQ(map->StatusWord(), ItemStatus::Good);
    const Bytes stored = Stored();
    EXPECT_EQ(stored, ImageBytes(map->Image()));
    EXPECT_EQ(WordImage::FromBytes(stored)[9 + 16 + 16 + 2 * 16 + 3], 1000 + 2 * 16 + 3 + 1);
    EXPECT_TRUE(host.lent.empty());
}
}  // namespace
