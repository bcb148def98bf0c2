#include <gtest/gtest.h>

#include <algorithm>

#include "Tools/simulator/engine_model.h"

namespace corvsim {
namespace {

TEST(EngineModel, RunsBelievablyThroughADrivingCycle) {
    EngineModel engine(3);
    double minRpm = 1e9, maxRpm = 0, minLambda = 9, maxLambda = 0, maxThrottle = 0;
    for (int ms = 0; ms < 120000; ++ms) {
        engine.Step(1);
        const auto& e = engine.Readings();
        if (ms < 5000) continue;  // settling
        minRpm = std::min(minRpm, e.rpm);
        maxRpm = std::max(maxRpm, e.rpm);
        minLambda = std::min(minLambda, e.lambda);
        maxLambda = std::max(maxLambda, e.lambda);
        maxThrottle = std::max(maxThrottle, e.throttlePercent);
        ASSERT_GE(e.manifoldKpa, 15) << ms;
        ASSERT_LE(e.manifoldKpa, e.atmosphericKpa + 0.1) << ms;
        ASSERT_GE(e.loadPercent, 0);
        ASSERT_LE(e.loadPercent, 100);
    }
    EXPECT_GT(minRpm, 600) << "it idles, it does not stall";
    EXPECT_LT(minRpm, 1000);
    EXPECT_GT(maxRpm, 3000) << "the driver pulls away";
    EXPECT_LE(maxRpm, 7000);
    EXPECT_GT(maxThrottle, 50);
    EXPECT_GT(minLambda, 0.8);
    EXPECT_LT(maxLambda, 1.1);
    EXPECT_GT(engine.Readings().coolantCelsius, 25) << "it warms up";
}

TEST(EngineModel, StoppedEngineWindsDownAndHeldThrottleIsKept) {
    EngineModel engine(5);
    engine.HoldThrottle(40);
    for (int ms = 0; ms < 10000; ++ms) engine.Step(1);
    EXPECT_NEAR(engine.Readings().throttlePercent, 40, 0.01);
    EXPECT_GT(engine.Readings().rpm, 2000);
    engine.SetRunning(false);
    for (int ms = 0; ms < 5000; ++ms) engine.Step(1);
    EXPECT_EQ(engine.Readings().rpm, 0);
}

}  // namespace
}  // namespace corvsim
