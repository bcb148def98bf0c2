// The line noise of the PC's port: frames either way are lost or doubled by a seeded draw.
#include <gtest/gtest.h>

#include <vector>

#include "Tools/simulator/host_port.h"
#include "Tools/simulator/simulator.h"
#include "Tools/simulator/tests/bus_probe.h"

namespace corvsim {
namespace {

constexpr int kFrames = 1000;

/// Frames from a node of the bus to the PC, and from the PC onto the bus, under some noise.
struct Counts {
    size_t toPc = 0;
    size_t fromPc = 0;
};
Counts Carry(const LineNoise& noise) {
    Simulator sim{SimulatorConfig{}};
    testing::BusProbe probe(sim.GetBus());
    HostPort& host = sim.Host();
    EXPECT_EQ(host.Open(), WC_OK);
    host.SetLineNoise(noise);
    Counts counts;
    MachineRequestFrame frame{};
    for (int i = 0; i < kFrames; ++i) {
        probe.Send(CanFrame::Data(40, ObjectType::Usr, 0x0100, {static_cast<uint8_t>(i)}, false));
        frame = HostPort::ToRequestFrame(CanFrame::Data(40, ObjectType::Usr, 0x0101, {1}, true));
        EXPECT_EQ(host.Write(frame), WC_OK);
        sim.Advance(1);
        while (host.Read(frame) == WC_OK) ++counts.toPc;
    }
    counts.fromPc = probe.received.size();
    return counts;
}

TEST(LineNoise, LosesAndDoublesTheShareItIsGivenEitherWay) {
    struct Case {
        LineNoise noise;
        size_t least;
        size_t most;
    } cases[] = {
        {{1, 0, 0}, 1000, 1000},
        {{1, 1000, 0}, 0, 0},
        {{1, 0, 1000}, 2000, 2000},
        {{7, 25, 25}, 960, 1040},  // about 2.5% lost and 2.5% doubled
    };
    for (const Case& c : cases) {
        const Counts counts = Carry(c.noise);
        EXPECT_GE(counts.toPc, c.least) << c.noise.lostPerMille << "/" << c.noise.doubledPerMille;
        EXPECT_LE(counts.toPc, c.most) << c.noise.lostPerMille << "/" << c.noise.doubledPerMille;
        EXPECT_GE(counts.fromPc, c.least) << c.noise.lostPerMille << "/" << c.noise.doubledPerMille;
        EXPECT_LE(counts.fromPc, c.most) << c.noise.lostPerMille << "/" << c.noise.doubledPerMille;
    }
}

TEST(LineNoise, TheSameSeedGivesTheSameRun) {
    const Counts first = Carry({5, 50, 50});
    const Counts again = Carry({5, 50, 50});
    EXPECT_EQ(first.toPc, again.toPc);
    EXPECT_EQ(first.fromPc, again.fromPc);
    EXPECT_NE(first.toPc, static_cast<size_t>(kFrames));
}

}  // namespace
}  // namespace corvsim
