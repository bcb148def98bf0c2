#pragma once
// The driver against the simulated adapter on a real pseudo-terminal. The driver's threads run on
// the real clock, so these tests wait for what they expect (bounded), they never time it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "Tools/simulator/pty_server.h"

namespace corvlink::testing {

/// Polls pred until it holds, for at most limit of real time.
inline bool Eventually(const std::function<bool()>& pred,
                       std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return pred();
}

inline corvsim::SimulatorConfig OneEngine() {
    corvsim::SimulatorConfig config;
    corvsim::MachineConfig machine;
    machine.station = 33;
    machine.serial = 1;
    config.machines = {machine};
    return config;
}

class SimulatedAdapter : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(sim.Start(error)) << error;
        setenv("CORVANE_CAN_DEVICE", sim.Path().c_str(), 1);
    }
    void TearDown() override { unsetenv("CORVANE_CAN_DEVICE"); }

    corvsim::BackgroundSimulator sim{OneEngine()};
};

}  // namespace corvlink::testing
