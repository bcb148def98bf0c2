#include "Tools/simulator/demo_machines.h"

#include <algorithm>
#include <cmath>

#include "Tools/simulator/machine.h"
#include "Tools/simulator/system_objects.h"

namespace corvsim {
namespace {

struct Measure {
    uint16_t number;
    const char* name;
    double EngineReadings::*reading;
    double scale;   // raw units per reading unit
    double offset;  // added to the reading before scaling
};

/// Raw = (reading + offset) x scale, rounded; signed values travel in two's complement.
constexpr Measure kMeasures[] = {
    {0x0010, "ENGINE_RPMMES_0", &EngineReadings::rpm, 1, 0},
    {0x0011, "ENGINE_LOAD", &EngineReadings::loadPercent, 10, 0},
    {0x0012, "THROTTLE_POS", &EngineReadings::throttlePercent, 10, 0},
    {0x0013, "MAP_PRESSURE", &EngineReadings::manifoldKpa, 10, 0},
    {0x0014, "ATM_PRESSURE", &EngineReadings::atmosphericKpa, 10, 0},
    {0x0015, "COOLANT_TEMP", &EngineReadings::coolantCelsius, 10, 0},
    {0x0016, "LAMBDA", &EngineReadings::lambda, 1000, 0},
    {0x0017, "BATTERY_VOLT", &EngineReadings::batteryVolts, 100, 0},
    {0x0018, "INJECTION_TIME", &EngineReadings::injectionMs, 100, 0},
    {0x0019, "SPARK_ADVANCE", &EngineReadings::advanceDegrees, 10, 0},
};

struct Setting {
    uint16_t number;
    const char* name;
    uint16_t value;
};

constexpr Setting kSettings[] = {
    {0x0100, "RPM_LIMIT", 7000},      {0x0101, "IDLE_TARGET", 850},  {0x0102, "FAN_ON_TEMP", 950},
    {0x0103, "LAMBDA_TARGET", 1000},
};

constexpr uint16_t kTeethTestMode = 0x0104;
constexpr uint16_t kGearRatios = 0x0110;
constexpr uint16_t kTeethTestStatus = 0x0111;
constexpr uint16_t kInjectorTrims = 0x0200;
constexpr uint16_t kOptions = 0x0201;
constexpr uint16_t kIgnitionMap = 0x0300;
constexpr uint16_t kRichnessMap = 0x0301;
constexpr uint16_t kEngineState = 0x0001;  // FNC
constexpr uint16_t kIdleOffset = 0x0001;   // GRP

constexpr Millis kUnaskedPeriod = 50;

uint16_t Raw(double value) { return static_cast<uint16_t>(static_cast<int32_t>(std::lround(value))); }

std::vector<uint16_t> IgnitionMap() {
    const std::vector<uint16_t> rpm = {800, 1500, 2500, 3500, 4500, 5500, 6500, 7000};
    const std::vector<uint16_t> load = {100, 250, 400, 550, 700, 850, 1000};
    std::vector<uint16_t> cells;
    for (uint16_t r : rpm) {
        for (uint16_t l : load) cells.push_back(Raw(std::clamp(80 + 220.0 * r / 6000 - 140.0 * l / 1000, 20.0, 380.0)));
    }
    return MapData(rpm, load, cells);
}

std::vector<uint16_t> RichnessMap() {
    const std::vector<uint16_t> rpm = {800, 2000, 3500, 5000, 6500};
    const std::vector<uint16_t> load = {200, 500, 800, 1000};
    std::vector<uint16_t> cells;
    for (size_t r = 0; r < rpm.size(); ++r) {
        for (size_t l = 0; l < load.size(); ++l) cells.push_back(static_cast<uint16_t>(l == 3 ? 880 : 1000));
    }
    return MapData(rpm, load, cells);
}

/// The teeth test: in the test state the engine is cranked; the flywheel and the four phase
/// sensors change level and the status streams on every change and at least every 2000 counts.
class TeethTest {
public:
    void Tick(Machine& machine, Millis now) {
        MachineObject* status = machine.Objects().Find(UsrId(kTeethTestStatus));
        if (!status) return;
        if (machine.StateCode() != MachineState::TestState) {
            m_running = false;
            return;
        }
        if (!m_running) {
            m_running = true;
            m_start = now;
            m_first = true;
            m_lastSent = now;
        }
        const uint32_t counter = static_cast<uint32_t>((now - m_start) * kCountsPerMs);
        // Flywheel edge every 3 ms, a phase sensor every 150 ms in turn.
        uint16_t levels = static_cast<uint16_t>(((now - m_start) / 3) & 1);
        levels |= static_cast<uint16_t>(1u << (1 + ((now - m_start) / 150) % 4));
        uint16_t flags = static_cast<uint16_t>(kSensorsTested | levels << 8);
        const bool changed = levels != m_levels;
        if (!changed && now - m_lastSent < kMaxGapMs) return;
        if (m_first) flags |= kCounterRestart;
        m_first = false;
        m_levels = levels;
        m_lastSent = now;
        status->SetValue(Words({static_cast<uint16_t>(counter), static_cast<uint16_t>(counter >> 16), flags}));
        machine.Announce(*status);
    }

private:
    static constexpr uint32_t kCountsPerMs = 20;
    static constexpr Millis kMaxGapMs = 100;  // 2000 counts
    static constexpr uint16_t kSensorsTested = 0x1F;
    static constexpr uint16_t kCounterRestart = 0x4000;
    bool m_running = false;
    bool m_first = false;
    Millis m_start = 0;
    Millis m_lastSent = 0;
    uint16_t m_levels = 0xFFFF;
};

}  // namespace

void AddDemoApplication(Machine& machine) {
    ObjectTable& objects = machine.Objects();
    EngineModel* engine = machine.Engine();
    for (const Measure& m : kMeasures) {
        auto& object = objects.Add(MakeVariable(UsrId(m.number), m.name, 0, Keep::Volatile));
        if (engine) {
            object.SetLiveSource([engine, m] {
                return Words({Raw((engine->Readings().*m.reading + m.offset) * m.scale)});
            });
        }
    }
    for (const Setting& s : kSettings) objects.Add(MakeVariable(UsrId(s.number), s.name, s.value, Keep::Stored));
    objects.Add(MakeVariable(UsrId(kTeethTestMode), "TEETH_TEST_MODE", 0, Keep::Volatile));
    objects.Add(MakeValueList(UsrId(kGearRatios), "GEAR_RATIOS", {3500, 2100, 1400, 1000}, Keep::Stored));
    objects.Add(MakeValueList(UsrId(kTeethTestStatus), "TEETH_TEST_STATUS", {0, 0, 0}, Keep::Volatile))
        .SetWritable(false);
    objects.Add(MakeWordImage(UsrId(kInjectorTrims), "INJECTOR_TRIMS", {1000, 1000, 1000, 1000, 0, 0, 0, 0},
                              Keep::Stored));
    objects.Add(MakeWordImage(UsrId(kOptions), "OPTIONS_CONFIG", {0x0001, 0x0000, 0x0003, 0x0000}, Keep::Stored));
    objects.Add(MakeWordImage(UsrId(kIgnitionMap), "IGNITION_MAP", IgnitionMap(), Keep::Stored));
    objects.Add(MakeWordImage(UsrId(kRichnessMap), "RICHNESS_MAP", RichnessMap(), Keep::Stored));
    auto& state = objects.Add(MakeVariable(FncId(kEngineState), "FNC_ENGINE_STATE", 1, Keep::Volatile));
    if (engine) state.SetLiveSource([engine] { return Words({static_cast<uint16_t>(engine->Running() ? 1 : 0)}); });
    objects.Add(MakeVariable(GrpId(kIdleOffset), "GRP_IDLE_OFFSET", 0, Keep::Stored));

    // Measures that the PC never asks for on USB come unasked.
    machine.StreamUnasked(UsrId(0x0010), kUnaskedPeriod);
    machine.StreamUnasked(UsrId(0x0012), kUnaskedPeriod);

    machine.AddTickHook([teeth = TeethTest()](Machine& m, Millis now) mutable {
        if (EngineModel* e = m.Engine()) {
            const auto* limit = m.Objects().Find(UsrId(0x0100));
            const auto* idle = m.Objects().Find(UsrId(0x0101));
            if (limit) e->SetRpmLimit(limit->Word());
            if (idle) e->SetIdleTarget(idle->Word());
            // The test state cranks a stopped engine.
            const bool test = m.StateCode() == MachineState::TestState;
            if (test && e->Running()) e->SetRunning(false);
        }
        teeth.Tick(m, now);
    });
}

}  // namespace corvsim
