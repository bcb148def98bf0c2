#pragma once
/// A running four-cylinder petrol engine, good enough to make gauges move believably.
/// A driver follows a cycle (idle, pull away, cruise, overrun, idle) with some randomness from a
/// seeded generator, so the same seed gives the same run. Each step is 1 ms of simulated time.

#include <cstdint>

namespace corvsim {

struct EngineReadings {
    double rpm = 0;               // revolutions per minute
    double loadPercent = 0;       // 0..100
    double throttlePercent = 0;   // 0..100
    double manifoldKpa = 0;       // manifold absolute pressure
    double atmosphericKpa = 101.3;
    double coolantCelsius = 20;
    double lambda = 1.0;          // richness: below 1 rich, above 1 lean
    double batteryVolts = 12.6;
    double injectionMs = 0;       // injector opening per cycle
    double advanceDegrees = 0;    // spark advance before top dead centre
};

class EngineModel {
public:
    explicit EngineModel(uint32_t seed = 1) : m_random(seed ? seed : 1) {}

    void Step(uint32_t ms = 1);
    [[nodiscard]] const EngineReadings& Readings() const { return m_now; }

    /// Stops or starts the engine (a stopped engine reads 0 rpm and lets the machine restart).
    void SetRunning(bool running);
    [[nodiscard]] bool Running() const { return m_running; }
    /// Holds the throttle where a test wants it; a negative value gives it back to the driver.
    void HoldThrottle(double percent) { m_heldThrottle = percent; }
    /// Settings the machine writes into its engine.
    void SetIdleTarget(double rpm) { m_idleRpm = rpm; }
    void SetRpmLimit(double rpm) { m_rpmLimit = rpm; }

private:
    double Noise();  // -1..1
    void StepDriver(double dt);

    EngineReadings m_now;
    uint32_t m_random;
    bool m_running = true;
    double m_heldThrottle = -1;
    double m_idleRpm = 850;
    double m_rpmLimit = 7000;
    double m_driverTarget = 0;  // throttle the driver is heading for
    double m_phaseLeft = 0;     // seconds until the driver changes his mind
    int m_phase = 0;
    double m_cycleTime = 0;
};

}  // namespace corvsim
