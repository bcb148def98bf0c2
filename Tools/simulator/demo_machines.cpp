#include "Tools/simulator/demo_machines.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Tools/simulator/machine.h"
#include "Tools/simulator/system_objects.h"

namespace corvsim {
namespace {

// ---------------------------------------------------------------- the objects

/// USR object numbers of the demo application, as the demo TuneWare declares them.
namespace Usr {
constexpr uint16_t EngineSpeed = 0x0010;
constexpr uint16_t Torque = 0x0011;
constexpr uint16_t Throttle = 0x0012;
constexpr uint16_t ThrottleBank2 = 0x0013;
constexpr uint16_t Pedal = 0x0014;
constexpr uint16_t IntakePressure = 0x0015;
constexpr uint16_t AirFlow = 0x0016;
constexpr uint16_t RailPressure = 0x0017;
constexpr uint16_t FeedPressure = 0x0018;
constexpr uint16_t RichnessUpstream = 0x0019;
constexpr uint16_t RichnessDownstream = 0x001A;
constexpr uint16_t Coolant = 0x001B;
constexpr uint16_t Load = 0x001C;
constexpr uint16_t Atmosphere = 0x001D;
constexpr uint16_t Battery = 0x001E;
constexpr uint16_t InjectionTime = 0x001F;
constexpr uint16_t SparkAdvance = 0x0020;
constexpr uint16_t KnockRetard = 0x0021;
constexpr uint16_t IntakeAir = 0x0022;
constexpr uint16_t VehicleSpeed = 0x0023;

constexpr uint16_t RpmLimit = 0x0100;
constexpr uint16_t IdleTarget = 0x0101;
constexpr uint16_t FanOnTemperature = 0x0102;
constexpr uint16_t RichnessTarget = 0x0103;
constexpr uint16_t TeethTestMode = 0x0104;
constexpr uint16_t IgnitionTrim = 0x0105;

constexpr uint16_t GearRatios = 0x0110;
constexpr uint16_t TeethTestStatus = 0x0111;
constexpr uint16_t InjectorTrims = 0x0200;
constexpr uint16_t ClusterOutputs = 0x0201;
constexpr uint16_t IgnitionMap = 0x0300;
constexpr uint16_t RichnessMap = 0x0301;
constexpr uint16_t InjectionMap = 0x0302;
constexpr uint16_t WarmUpMap = 0x0303;
}  // namespace Usr

namespace Fnc {
constexpr uint16_t EngineRunning = 0x0001;
constexpr uint16_t FuelPump = 0x0002;
constexpr uint16_t CoolingFan = 0x0003;
constexpr uint16_t Malfunction = 0x0004;
}  // namespace Fnc

namespace Grp {
constexpr uint16_t IdleOffset = 0x0001;
constexpr uint16_t ServiceInterval = 0x0002;
}  // namespace Grp

constexpr uint16_t kSignZero = 32768;  // SIGN values: raw - 32768
constexpr double kKelvin = 273;
constexpr Millis kUnaskedPeriod = 50;

struct Setting {
    uint16_t number;
    const char* name;
    uint16_t value;
};

/// Settings with their initial values; one of each value type besides the engine's own.
constexpr Setting kSettings[] = {
    {Usr::RpmLimit, "RPM_LIMIT", 7000},
    {Usr::IdleTarget, "IDLE_TARGET", 850},
    {Usr::FanOnTemperature, "FAN_ON_TEMP", 368},  // 95 °C
    {Usr::RichnessTarget, "LAMBDA_TARGET", 1000},
    {Usr::IgnitionTrim, "IGNITION_TRIM", kSignZero},
    {0x0106, "CAM_TIMING", 36864},  // +45 degrees of the 720-degree cycle
    {0x0107, "LAUNCH_CONTROL", 0},
    {0x0108, "DIAG_ENABLE", 0x00FF},
    {0x0109, "ALTITUDE_TRIM", 32896},   // +0.0625
    {0x0120, "IDLE_GAIN_I", 3277},      // COEFF_0: 0.05
    {0x0121, "IDLE_GAIN_P", 26214},     // COEFF_1: 0.8
    {0x0122, "LAMBDA_GAIN_P", 24576},   // COEFF_2: 1.5
    {0x0123, "LAMBDA_GAIN_I", 18432},   // COEFF_3: 2.25
    {0x0124, "ACCEL_ENRICH", 14336},    // COEFF_4: 3.5
    {0x0125, "WALL_FILM", 24576},       // COEFF_5: 12 cycles
    {0x0126, "KNOCK_GAIN", 24576},      // COEFF_6: 24
    {0x0127, "IDLE_AIR_LIMIT", 20480},  // COEFF_7: 40 kg/h
    {0x0128, "INJECTOR_FLOW", 47488},   // COEFF_8: 185.5 g/min
    {0x0129, "TORQUE_LIMIT", 29440},    // COEFF_9: 230 N.m
    {0x012A, "DISPLACEMENT", 31968},    // COEFF_A: 499.5 cm3
    {0x012B, "CUT_OFF_SPEED", 44800},   // COEFF_B: 1400 rpm
    {0x012C, "RESUME_SPEED", 17600},    // COEFF_C: 1100 rpm
    {0x012D, "SHIFT_LIGHT", 52000},     // COEFF_D: 6500 rpm
    {0x012E, "VEHICLE_MASS", 5000},     // COEFF_E: 1250 kg
    {0x012F, "SPEED_PULSES", 10000},    // COEFF_F: 5000 per km
};

// ---------------------------------------------------------------- maps

const std::vector<uint16_t> kSpeedScale = {600,  800,  1000, 1250, 1500, 1750, 2000, 2500,
                                           3000, 3500, 4000, 4500, 5000, 5500, 6000, 7000};
const std::vector<uint16_t> kLoadScale = {100, 150, 200, 250, 300, 350, 400, 450,
                                          500, 550, 600, 650, 700, 800, 900, 1000};

uint16_t Raw(double value) {
    return static_cast<uint16_t>(static_cast<int32_t>(std::lround(value)));
}

/// A 16 x 16 map on engine speed (lines) and load (columns) from a cell formula.
template <typename Cell>
std::vector<uint16_t> SpeedLoadMap(Cell cell) {
    std::vector<uint16_t> cells;
    for (uint16_t rpm : kSpeedScale) {
        for (uint16_t load : kLoadScale) cells.push_back(Raw(cell(rpm / 1.0, load / 1000.0)));
    }
    return MapData(kSpeedScale, kLoadScale, cells);
}

/// 0.1 degree: much advance at light load and high speed, little at full load and low speed.
std::vector<uint16_t> IgnitionMapData() {
    return SpeedLoadMap([](double rpm, double load) {
        const double s = rpm / 7000;
        return 10 * std::clamp(10 + 28 * s - 10 * load + 6 * s * (1 - load), 0.0, 60.0);
    });
}

/// 0.001: stoichiometric, richer towards full load and high speed.
std::vector<uint16_t> RichnessMapData() {
    return SpeedLoadMap([](double rpm, double load) {
        return 1000 + 600 * std::max(0.0, load - 0.8) + 0.015 * std::max(0.0, rpm - 5000);
    });
}

/// 1 us: the opening of one injector per cycle at a stoichiometric mixture; the air each
/// cylinder takes in grows with the load and with the filling, best in mid range.
std::vector<uint16_t> InjectionMapData() {
    return SpeedLoadMap([](double rpm, double load) {
        const double filling = 0.8 + 0.18 * std::sin(M_PI * std::clamp((rpm - 600) / 8000, 0.0, 1.0));
        return 400 + 12200 * load * filling;
    });
}

/// 0.001: the fuel factor of a cold engine, on coolant temperature (lines) and speed (columns).
std::vector<uint16_t> WarmUpMapData() {
    const std::vector<uint16_t> coolant = {253, 273, 293, 313, 333, 353};  // -20 to 80 °C
    const std::vector<uint16_t> rpm = {600, 1500, 3000, 5000};
    std::vector<uint16_t> cells;
    for (uint16_t t : coolant) {
        for (uint16_t r : rpm) {
            const double cold = std::pow((353.0 - t) / 100, 1.5);
            cells.push_back(Raw(1000 + 600 * cold * (1 - 0.3 * (r - 600) / 4400.0)));
        }
    }
    return MapData(coolant, rpm, cells);
}

/// Which measure each gauge of the car's instrument cluster shows: the count, each entry's word
/// index in the image (the length word is word 0), the entries {gauge, data id}.
std::vector<uint16_t> ClusterOutputsData() {
    const uint16_t measures[] = {Usr::EngineSpeed, Usr::Coolant, Usr::FeedPressure, Usr::Battery};
    constexpr uint16_t kCount = std::size(measures);
    constexpr uint16_t kEntryWords = 3;
    std::vector<uint16_t> data = {kCount};
    for (uint16_t i = 0; i < kCount; ++i) data.push_back(static_cast<uint16_t>(2 + kCount + i * kEntryWords));
    for (uint16_t i = 0; i < kCount; ++i) {
        data.push_back(static_cast<uint16_t>(i + 1));
        data.push_back(measures[i]);
        data.push_back(1);  // origin USR
    }
    return data;
}

/// The value of a map object at (x, y), interpolated inside its scales and held beyond them.
double Interpolate(const MachineObject* map, double x, double y) {
    if (!map) return 0;
    const auto& bytes = map->Value();
    const auto word = [&](size_t i) { return static_cast<double>(bytes[2 * i] | bytes[2 * i + 1] << 8); };
    constexpr size_t kHead = 9;
    if (bytes.size() < 2 * kHead) return 0;
    const size_t lines = static_cast<size_t>(word(1)), columns = static_cast<size_t>(word(2));
    if (lines == 0 || columns == 0 || bytes.size() < 2 * (kHead + lines + columns + lines * columns))
        return 0;
    const auto locate = [&](size_t first, size_t count, double v, size_t& i, double& f) {
        i = 0;
        f = 0;
        if (count == 1 || v <= word(first)) return;
        if (v >= word(first + count - 1)) {
            i = count - 2;
            f = 1;
            return;
        }
        while (v > word(first + i + 1)) ++i;
        const double low = word(first + i), high = word(first + i + 1);
        f = high > low ? (v - low) / (high - low) : 0;
    };
    size_t l = 0, c = 0;
    double fl = 0, fc = 0;
    locate(kHead, lines, x, l, fl);
    locate(kHead + lines, columns, y, c, fc);
    const size_t cellsAt = kHead + lines + columns;
    const auto cell = [&](size_t line, size_t column) {
        return word(cellsAt + std::min(line, lines - 1) * columns + std::min(column, columns - 1));
    };
    const double top = cell(l, c) + (cell(l, c + 1) - cell(l, c)) * fc;
    const double bottom = cell(l + 1, c) + (cell(l + 1, c + 1) - cell(l + 1, c)) * fc;
    return top + (bottom - top) * fl;
}

// ---------------------------------------------------------------- the application

/// What the demo application computes from its engine and its own objects.
class DemoApplication {
public:
    DemoApplication(Machine& machine, EngineModel& engine) : m_machine(machine), m_engine(engine) {}

    void Tick() { ++m_ms; }

    [[nodiscard]] const EngineReadings& Engine() const { return m_engine.Readings(); }
    [[nodiscard]] double Setting(uint16_t number) const {
        const MachineObject* object = m_machine.Objects().Find(UsrId(number));
        return object ? object->Word() : 0;
    }
    [[nodiscard]] double Map(uint16_t number) const {
        return Interpolate(m_machine.Objects().Find(UsrId(number)), Engine().rpm, Engine().loadPercent * 10);
    }

    [[nodiscard]] double Torque() const {
        const double curve = 1 - std::pow((Engine().rpm - 4000) / 6000, 2);
        return std::clamp(Engine().loadPercent / 100 * 215 * curve - 12, 0.0, 300.0);
    }
    [[nodiscard]] double AirFlow() const {
        // Two litres, one intake stroke every second revolution, air at 1.2 kg/m3 and 1013 mbar.
        constexpr double kDensity = 1.2, kDisplacement = 0.002, kFilling = 0.9;
        return kDensity * Engine().manifoldKpa / Engine().atmosphericKpa * kDisplacement * kFilling *
               Engine().rpm / 120 * 3600;
    }
    [[nodiscard]] double RailPressure() const {
        if (!m_engine.Running()) return 2;
        return 50 + 100 * Engine().loadPercent / 100 * std::min(1.0, Engine().rpm / 3000);
    }
    /// The richness aimed at: the map, the setting and the warm-up factor, 1.0 stoichiometric.
    [[nodiscard]] double RichnessAimed() const {
        const double warmUp = Interpolate(m_machine.Objects().Find(UsrId(Usr::WarmUpMap)),
                                          Engine().coolantCelsius + kKelvin, Engine().rpm);
        return Map(Usr::RichnessMap) / 1000 * Setting(Usr::RichnessTarget) / 1000 *
               (warmUp > 0 ? warmUp / 1000 : 1);
    }
    /// The closed loop swings the mixture a little around the aim.
    [[nodiscard]] double Richness() const {
        if (!m_engine.Running()) return 1 / Engine().lambda;
        return RichnessAimed() * (1 + 0.02 * std::sin(m_ms / 1000.0 * 2 * M_PI * 1.3));
    }
    [[nodiscard]] double RichnessDownstream() const {
        if (!m_engine.Running()) return 1 / Engine().lambda;
        return RichnessAimed() * (1 + 0.003 * std::sin(m_ms / 1000.0 * 2 * M_PI * 0.2));
    }
    [[nodiscard]] double InjectionMicroseconds() const {
        if (!m_engine.Running()) return 0;
        return Map(Usr::InjectionMap) * RichnessAimed();
    }
    [[nodiscard]] double KnockRetard() const {
        return Engine().loadPercent > 85 && Engine().rpm < 2500 ? 2.0 : 0.0;
    }
    [[nodiscard]] double SparkAdvance() const {
        if (!m_engine.Running()) return 0;
        return Map(Usr::IgnitionMap) / 10 + (Setting(Usr::IgnitionTrim) - kSignZero) / 10 - KnockRetard();
    }
    [[nodiscard]] double VehicleSpeed() const {
        // Third gear when moving: final drive 4.0, wheels of 1.9 m.
        if (Engine().throttlePercent < 1) return 0;
        const MachineObject* gears = m_machine.Objects().Find(UsrId(Usr::GearRatios));
        const auto& g = gears->Value();
        const double third = g.size() >= 6 ? (g[4] | g[5] << 8) / 1000.0 : 1.4;
        return Engine().rpm / (4.0 * std::max(third, 0.1)) * 1.9 * 60 / 1000;
    }
    [[nodiscard]] bool FanOn() const {
        return Engine().coolantCelsius + kKelvin >= Setting(Usr::FanOnTemperature);
    }
    /// The malfunction lamp lights while a function has a memorised fault.
    [[nodiscard]] bool Malfunction() const {
        const MachineObject* faults = m_machine.Objects().Find(SysId(SysObject::DiagnosticsFnc));
        if (!faults) return false;
        const auto entries = EntriesOf(faults->Value());
        return std::any_of(entries.begin(), entries.end(), [](uint32_t e) { return (e & 0x00FF0000) != 0; });
    }

private:
    Machine& m_machine;
    EngineModel& m_engine;
    uint64_t m_ms = 0;
};

struct Measure {
    uint32_t dataId;
    const char* name;
    double (*raw)(const DemoApplication&);
};

// Raw values: 1 rpm, 0.1 N.m, thousandths of travel, 1 mbar, 1 kg/h, 0.1 bar, 0.001 richness,
// 1 K, 0.1 % load, 0.01 V, 1 us, 0.1 degree (SIGN), 1 km/h.
constexpr Measure kMeasures[] = {
    {UsrId(Usr::EngineSpeed), "ENGINE_RPMMES_0", [](const DemoApplication& a) { return a.Engine().rpm; }},
    {UsrId(Usr::Torque), "ENGINE_TRQMES_0", [](const DemoApplication& a) { return a.Torque() * 10; }},
    {UsrId(Usr::Throttle), "POS_THROTTLE_0",
     [](const DemoApplication& a) { return a.Engine().throttlePercent * 10; }},
    {UsrId(Usr::ThrottleBank2), "POS_THROTTLE_1",
     [](const DemoApplication& a) { return std::min(1000.0, a.Engine().throttlePercent * 10 * 1.01); }},
    {UsrId(Usr::Pedal), "POS_THROTPED_0",
     [](const DemoApplication& a) { return std::min(1000.0, a.Engine().throttlePercent * 10 * 1.04); }},
    {UsrId(Usr::IntakePressure), "PRS_INTAKE_0",
     [](const DemoApplication& a) { return a.Engine().manifoldKpa * 10; }},
    {UsrId(Usr::AirFlow), "AFL_INTAKE_0", [](const DemoApplication& a) { return a.AirFlow(); }},
    {UsrId(Usr::RailPressure), "PRS_HFUEL_0", [](const DemoApplication& a) { return a.RailPressure() * 10; }},
    {UsrId(Usr::FeedPressure), "PRS_LFUEL_0",
     [](const DemoApplication& a) { return 5000 - 150 * a.Engine().loadPercent / 100; }},
    {UsrId(Usr::RichnessUpstream), "LAMBDA_0", [](const DemoApplication& a) { return a.Richness() * 1000; }},
    {UsrId(Usr::RichnessDownstream), "LAMBDA_1",
     [](const DemoApplication& a) { return a.RichnessDownstream() * 1000; }},
    {UsrId(Usr::Coolant), "TEMP_ENGINE_0",
     [](const DemoApplication& a) { return a.Engine().coolantCelsius + kKelvin; }},
    {UsrId(Usr::Load), "ENGINE_LOAD", [](const DemoApplication& a) { return a.Engine().loadPercent * 10; }},
    {UsrId(Usr::Atmosphere), "PRS_ATMO_0",
     [](const DemoApplication& a) { return a.Engine().atmosphericKpa * 10; }},
    {UsrId(Usr::Battery), "BATTERY_VOLT",
     [](const DemoApplication& a) { return a.Engine().batteryVolts * 100; }},
    {UsrId(Usr::InjectionTime), "INJECTION_TIME",
     [](const DemoApplication& a) { return a.InjectionMicroseconds(); }},
    {UsrId(Usr::SparkAdvance), "SPARK_ADVANCE",
     [](const DemoApplication& a) { return kSignZero + a.SparkAdvance() * 10; }},
    {UsrId(Usr::KnockRetard), "KNOCK_RETARD", [](const DemoApplication& a) { return a.KnockRetard() * 10; }},
    {UsrId(Usr::IntakeAir), "TEMP_INTAKE_0",
     [](const DemoApplication& a) { return kKelvin + 20 + 12 * (a.Engine().coolantCelsius - 20) / 70; }},
    {UsrId(Usr::VehicleSpeed), "VEHICLE_SPEED", [](const DemoApplication& a) { return a.VehicleSpeed(); }},
    {FncId(Fnc::EngineRunning), "FNC_ENGINE_STATE",
     [](const DemoApplication& a) { return a.Engine().rpm > 0 ? 1.0 : 0.0; }},
    {FncId(Fnc::FuelPump), "FNC_FUEL_PUMP",
     [](const DemoApplication& a) { return a.Engine().rpm > 0 ? 1.0 : 0.0; }},
    {FncId(Fnc::CoolingFan), "FNC_COOLING_FAN",
     [](const DemoApplication& a) { return a.FanOn() ? 1.0 : 0.0; }},
    {FncId(Fnc::Malfunction), "FNC_MIL",
     [](const DemoApplication& a) { return a.Malfunction() ? 1.0 : 0.0; }},
};

/// The teeth test: in the test state the engine is cranked; the flywheel and the four phase
/// sensors change level and the status streams on every change and at least every 2000 counts.
class TeethTest {
public:
    void Tick(Machine& machine, Millis now) {
        MachineObject* status = machine.Objects().Find(UsrId(Usr::TeethTestStatus));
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
        status->SetValue(
            Words({static_cast<uint16_t>(counter), static_cast<uint16_t>(counter >> 16), flags}));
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

/// Memorised faults: item number, fault in bits 16-19, bit 24 while it is present now.
void SetDemoFaults(Machine& machine) {
    const auto set = [&](uint16_t number, const std::vector<uint32_t>& entries) {
        if (MachineObject* list = machine.Objects().Find(SysId(number))) list->SetValue(EntryBytes(entries));
    };
    // The fuel pump had an open circuit; the fan is not answering right now.
    set(SysObject::DiagnosticsFnc,
        {Fnc::EngineRunning, 0x00020000u | Fnc::FuelPump, 0x01000000u | Fnc::CoolingFan, Fnc::Malfunction});
    // The fleet's service interval was out of range once.
    set(SysObject::DiagnosticsGrp, {Grp::IdleOffset, 0x00010000u | Grp::ServiceInterval});
}

}  // namespace

void AddDemoApplication(Machine& machine) {
    ObjectTable& objects = machine.Objects();
    EngineModel* engine = machine.Engine();
    std::shared_ptr<DemoApplication> app;
    if (engine) app = std::make_shared<DemoApplication>(machine, *engine);

    for (const Measure& m : kMeasures) {
        auto& object = objects.Add(MakeVariable(m.dataId, m.name, 0, Keep::Volatile));
        if (app) object.SetLiveSource([app, m] { return Words({Raw(std::max(0.0, m.raw(*app)))}); });
    }
    for (const Setting& s : kSettings)
        objects.Add(MakeVariable(UsrId(s.number), s.name, s.value, Keep::Stored));
    objects.Add(MakeVariable(UsrId(Usr::TeethTestMode), "TEETH_TEST_MODE", 0, Keep::Volatile));
    objects.Add(MakeVariable(GrpId(Grp::IdleOffset), "GRP_IDLE_OFFSET", kSignZero, Keep::Stored));
    objects.Add(MakeVariable(GrpId(Grp::ServiceInterval), "GRP_SERVICE_INTERVAL", 500, Keep::Stored));

    objects.Add(MakeValueList(UsrId(Usr::GearRatios), "GEAR_RATIOS", {3500, 2100, 1400, 1000}, Keep::Stored));
    objects.Add(MakeValueList(UsrId(Usr::TeethTestStatus), "TEETH_TEST_STATUS", {0, 0, 0}, Keep::Volatile))
        .SetWritable(false);
    // Opening trims in us (SIGN) of cylinders 1 to 4, at low and then at high rail pressure.
    objects.Add(MakeWordImage(UsrId(Usr::InjectorTrims), "INJECTOR_TRIMS",
                              {32780, 32760, 32768, 32772, 32775, 32763, 32768, 32770}, Keep::Stored));
    objects.Add(
        MakeWordImage(UsrId(Usr::ClusterOutputs), "CLUSTER_OUTPUTS", ClusterOutputsData(), Keep::Stored));
    objects.Add(MakeWordImage(UsrId(Usr::IgnitionMap), "IGNITION_MAP", IgnitionMapData(), Keep::Stored));
    objects.Add(MakeWordImage(UsrId(Usr::RichnessMap), "RICHNESS_MAP", RichnessMapData(), Keep::Stored));
    objects.Add(MakeWordImage(UsrId(Usr::InjectionMap), "INJECTION_MAP", InjectionMapData(), Keep::Stored));
    objects.Add(MakeWordImage(UsrId(Usr::WarmUpMap), "WARMUP_MAP", WarmUpMapData(), Keep::Stored));
    SetDemoFaults(machine);

    // Measures that the PC never asks for on USB come unasked.
    machine.StreamUnasked(UsrId(Usr::EngineSpeed), kUnaskedPeriod);
    machine.StreamUnasked(UsrId(Usr::Throttle), kUnaskedPeriod);

    machine.AddTickHook([teeth = TeethTest(), app](Machine& m, Millis now) mutable {
        if (EngineModel* e = m.Engine()) {
            const auto word = [&](uint32_t id) {
                const MachineObject* object = m.Objects().Find(id);
                return object ? static_cast<double>(object->Word()) : 0.0;
            };
            e->SetRpmLimit(word(UsrId(Usr::RpmLimit)));
            e->SetIdleTarget(word(UsrId(Usr::IdleTarget)) + word(GrpId(Grp::IdleOffset)) - kSignZero);
            // The test state cranks a stopped engine.
            const bool test = m.StateCode() == MachineState::TestState;
            if (test && e->Running()) e->SetRunning(false);
        }
        if (app) app->Tick();
        teeth.Tick(m, now);
    });
}

}  // namespace corvsim
