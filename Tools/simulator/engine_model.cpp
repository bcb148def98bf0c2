#include "Tools/simulator/engine_model.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace corvsim {
namespace {

constexpr double kRpmTimeConstant = 0.35;   // s, response of speed to torque
constexpr double kThrottleRate = 60;         // % per second the driver's foot moves at most
constexpr double kWarmUpRate = 0.08;         // °C per second at idle, more under load
constexpr double kThermostatCelsius = 90;
constexpr double kMaxRpm = 7200;

struct DriverPhase {
    double throttle;   // % aimed at
    double seconds;    // how long, before randomness
};
// Idle, pull away, cruise, a burst, overrun, idle again.
constexpr DriverPhase kCycle[] = {{0, 6}, {35, 4}, {18, 10}, {70, 3}, {0, 4}, {22, 8}, {0, 5}};

}  // namespace

double EngineModel::Noise() {
    m_random = m_random * 1664525u + 1013904223u;
    return static_cast<double>(m_random >> 8) / static_cast<double>(1u << 23) - 1.0;
}

void EngineModel::SetRunning(bool running) {
    m_running = running;
    if (running && m_now.rpm < 1) m_now.rpm = 300;  // the starter turns it over
}

void EngineModel::StepDriver(double dt) {
    m_phaseLeft -= dt;
    if (m_phaseLeft <= 0) {
        m_phase = (m_phase + 1) % static_cast<int>(std::size(kCycle));
        const auto& p = kCycle[m_phase];
        m_driverTarget = std::clamp(p.throttle + (p.throttle > 0 ? 6 * Noise() : 0), 0.0, 100.0);
        m_phaseLeft = p.seconds * (1 + 0.3 * Noise());
    }
    const double target = m_heldThrottle >= 0 ? m_heldThrottle : m_driverTarget;
    const double step = kThrottleRate * dt;
    m_now.throttlePercent += std::clamp(target - m_now.throttlePercent, -step, step);
}

void EngineModel::Step(uint32_t ms) {
    const double dt = ms / 1000.0;
    m_cycleTime += dt;
    StepDriver(dt);
    EngineReadings& e = m_now;

    if (!m_running) {
        e.rpm = std::max(0.0, e.rpm - 2000 * dt);
        e.loadPercent = 0;
        e.manifoldKpa = e.atmosphericKpa;
        e.injectionMs = 0;
        e.advanceDegrees = 0;
        e.lambda = 1.5;
        e.batteryVolts = 12.4;
        e.coolantCelsius += (20 - e.coolantCelsius) * 0.002 * dt;
        return;
    }

    // Speed: the idle controller holds the idle target, the throttle adds torque, the limiter cuts.
    const double idleAir = std::max(0.0, (m_idleRpm - e.rpm) / 400.0);
    const double air = std::clamp(e.throttlePercent / 100.0 + 0.04 + 0.1 * idleAir, 0.0, 1.0);
    double target = m_idleRpm + air * air * (kMaxRpm - m_idleRpm) * 1.15 - 150 * (1 - air);
    if (e.throttlePercent < 1) target = m_idleRpm;
    if (e.rpm > m_rpmLimit) target = std::min(target, m_rpmLimit - 200);
    e.rpm += (target - e.rpm) * std::min(1.0, dt / kRpmTimeConstant);
    e.rpm = std::clamp(e.rpm + 4 * Noise(), 0.0, kMaxRpm);

    // Manifold pressure follows the throttle opening against the pumping of the engine.
    const double opening = std::clamp(e.throttlePercent / 100.0 + 0.05, 0.0, 1.0);
    const double pumping = std::clamp(e.rpm / kMaxRpm, 0.05, 1.0);
    const double mapRatio = std::clamp(0.25 + 0.8 * std::sqrt(opening) - 0.15 * pumping, 0.22, 0.99);
    e.manifoldKpa += (mapRatio * e.atmosphericKpa - e.manifoldKpa) * std::min(1.0, dt / 0.05);
    e.loadPercent = std::clamp((e.manifoldKpa - 20) / (e.atmosphericKpa - 20) * 100, 0.0, 100.0);

    // Richness: closed loop around 1.0 with a small limit cycle, rich when the foot goes down fast.
    const double enrichment = e.throttlePercent > 60 ? 0.12 : 0.0;
    const double wobble = 0.025 * std::sin(m_cycleTime * 2 * M_PI * 1.3);
    const double lambdaTarget = 1.0 - enrichment + wobble + 0.005 * Noise();
    e.lambda += (lambdaTarget - e.lambda) * std::min(1.0, dt / 0.1);

    e.injectionMs = 1.2 + 9.0 * e.loadPercent / 100.0 / std::max(0.7, e.lambda);
    e.advanceDegrees = std::clamp(8 + 22 * (e.rpm / 6000) - 14 * (e.loadPercent / 100), 2.0, 38.0);

    const double heating = kWarmUpRate * (1 + 3 * e.loadPercent / 100);
    if (e.coolantCelsius < kThermostatCelsius) {
        e.coolantCelsius += heating * dt;
    } else {
        e.coolantCelsius += (kThermostatCelsius + 2 * e.loadPercent / 100 - e.coolantCelsius) * 0.05 * dt;
    }
    e.batteryVolts = 14.1 - 0.3 * (e.rpm < 1000 ? 1 : 0) + 0.02 * Noise();
}

}  // namespace corvsim
