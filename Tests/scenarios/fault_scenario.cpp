// Seeded fault runs of the whole program on the in-process bus, with the shipped demo TuneWare on
// both demo engines: the line between the PC and the bus loses or doubles 5% of the frames, the
// engines are switched off and on, and the user edits settings and tables, opens their menus and
// saves the tunings at random. Afterwards every edit the machine confirmed is in the machine,
// every other one is still marked as pending, no mirror word is lent, the heap stayed flat over
// the second half of the run, and once the line is clean every edit reaches the machine.
//
// The run is 20 simulated seconds by default; CORVANE_FAULT_RUN_SECONDS sets another length
// (3600 for the hour) and CORVANE_FAULT_RUN_SEED another seed.
#include "Tests/scenarios/in_process_program.h"
#include "Tools/simulator/machine_object.h"
#include "dataitems/item_state.h"
#include "dataitems/multi_value_item.h"
#include "dataitems/word_image.h"
#include "machine/machine_state.h"
#include "machine/menus/context_menus.h"
#include "machine/menus/menus_texts.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kTickMs = 5;
constexpr uint32_t kTicksPerSecond = 1000 / kTickMs;
constexpr uint16_t kStations[] = {33, 34};
constexpr uint32_t kDefaultSeconds = 20;
constexpr uint32_t kNoisePerMille = 50;  // 5% of the frames: half lost, half doubled

// What the user does, on average once in so many ticks.
constexpr uint32_t kEditEvery = 300;         // 1.5 s
constexpr uint32_t kMenuEvery = 1400;        // 7 s
constexpr uint32_t kSaveEvery = 3000;        // 15 s
constexpr uint32_t kPowerCycleEvery = 5000;  // 25 s
constexpr uint32_t kOffTicksAtMost = 600;    // an engine stays off up to 3 s
constexpr uint32_t kCheckEvery = kTicksPerSecond;
constexpr uint32_t kMemorySampleEvery = 2 * kTicksPerSecond;
constexpr int kBoxesPerActionAtMost = 8;

// Once the line is clean, every edit reaches the machine within this.
constexpr uint32_t kSettleTicks = 60 * kTicksPerSecond;
// Growth of the live heap's floor allowed over the second half of the run: what the program holds
// once its pages, boards and histories have filled, whatever the run's length.
constexpr long kFlatHeapKb = 256;
// Growth of the resident size allowed between the end of the first quarter and the end; it
// also counts the allocator's kept pages and their fragmentation.
constexpr long kFlatResidentKb = 4096;
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer holds freed blocks in quarantine, so the resident size tells nothing
// there; its allocator still counts the live bytes.
constexpr bool kResidentSizeTells = false;
#else
constexpr bool kResidentSizeTells = true;
#endif

/// The settings and tables of the demo TuneWare that the run edits.
struct Editable {
    uint32_t dataId;
    const char* name;
};
constexpr Editable kEditables[] = {
    {0x10100, "RPM_LIMIT"},      {0x10101, "IDLE_TARGET"},  {0x10102, "FAN_ON_TEMP"},
    {0x10120, "IDLE_GAIN_I"},    {0x10124, "ACCEL_ENRICH"}, {0x10129, "TORQUE_LIMIT"},
    {0x10200, "INJECTOR_TRIMS"}, {0x10300, "IGNITION_MAP"},
};

uint32_t EnvNumber(const char* name, uint32_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator counts the bytes in use (its runtime's own interface).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

/// The program's memory at one moment of the run.
struct MemorySample {
    long residentKb = 0;  ///< pages the process holds
    long heapKb = 0;      ///< bytes in the blocks the program allocated and did not free
};

/// The lowest live heap in each quarter of the samples: what the program holds for good. A single
/// sample may fall in a save, a menu or a burst of frames, whose blocks come and go by the
/// megabyte; a leak raises the floor.
std::array<long, 4> HeapFloors(const std::vector<MemorySample>& memory) {
    std::array<long, 4> floors{};
    for (size_t quarter = 0; quarter < floors.size(); ++quarter) {
        const size_t begin = memory.size() * quarter / 4;
        const size_t end = std::max(begin + 1, memory.size() * (quarter + 1) / 4);
        long lowest = memory.at(begin).heapKb;
        for (size_t i = begin; i < end && i < memory.size(); ++i) lowest = std::min(lowest, memory[i].heapKb);
        floors[quarter] = lowest;
    }
    return floors;
}

MemorySample SampleMemory() {
    MemorySample sample;
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages >> sample.residentKb;
    sample.residentKb *= sysconf(_SC_PAGESIZE) / 1024;
#if defined(__SANITIZE_ADDRESS__)
    sample.heapKb = static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = mallinfo2();
    sample.heapKb = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
    return sample;
}

/// The value of an item as the bytes the bus carries, to set beside the machine's.
std::vector<uint8_t> ItemBytes(const CCorvDatDat& item) {
    if (const auto* grid = dynamic_cast<const CCorvDatMul*>(&item)) return WordImage::ToBytes(grid->Image());
    const ValueRecord record = item.GetValueRecord();
    if (const auto* value = std::get_if<int32_t>(&record)) {
        return {static_cast<uint8_t>(*value & 0xFF), static_cast<uint8_t>((*value >> 8) & 0xFF)};
    }
    return {};
}

/// Every command of a menu that can be chosen now, sub-menus included.
void Commands(const std::vector<MenuChoice>& choices, std::vector<int>& out) {
    for (const MenuChoice& choice : choices) {
        if (!choice.submenu.empty()) {
            Commands(choice.submenu, out);
        } else if (choice.command != 0 && choice.enabled) {
            out.push_back(choice.command);
        }
    }
}

class SeededFaultRun : public InProcessProgram {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartProgramInWindow(QSize(1200, 800)));
        for (uint16_t station : kStations) {
            ASSERT_TRUE(TickUntil([&] { return demotwr::HardwareIdRead(Engine(station)); }));
            // Each engine has a copy of its own, which its saves replace.
            const QString path = TunewarePath(station);
            ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_BIN_DIR "/Demo.CrvTwr"), path));
            ASSERT_EQ(Engine(station)->OpenTuneware(path), 1) << Shown();
        }
        for (uint16_t station : kStations) {
            ASSERT_TRUE(TickUntil([&] { return Engine(station)->Has(MachineStateFlags::DataOnline); }));
            for (const Editable& editable : kEditables) {
                ASSERT_TRUE(TickUntil([&] {
                    const CCorvDatDat* item = Engine(station)->FindDat(editable.dataId);
                    return item != nullptr && (item->State() & ItemState::Valid) != 0;
                })) << editable.name;
            }
        }
        // A box that comes back again and again within one action is answered No at last, so
        // that a question the program repeats cannot hold the run.
        prompts.whileOpen = [this] {
            if (++boxesInAction == kBoxesPerActionAtMost) prompts.answers.push_front(Answer::No);
        };
        // The menus' dialogs are answered at once with Cancel.
        dialogCloser.setInterval(0);
        QObject::connect(&dialogCloser, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
    }
    CCorvMac* Engine(uint16_t station) const { return MachineOf(station); }
    corvsim::Machine& Simulated(uint16_t station) { return *sim.FindMachine(station); }

    [[nodiscard]] static bool Pending(const CCorvDatDat& item) {
        return (item.State() & ItemState::WritePending) != 0;
    }
    /// An edit the machine confirmed is in the machine: every item with no write pending holds
    /// what the machine holds.
    void ExpectConfirmedEditsInTheMachines(const char* when) {
        for (uint16_t station : kStations) {
            CCorvMac* engine = Engine(station);
            if (engine == nullptr || !engine->Has(MachineStateFlags::DataOnline)) continue;
            for (const Editable& editable : kEditables) {
                const CCorvDatDat* item = engine->FindDat(editable.dataId);
                ASSERT_NE(item, nullptr) << editable.name;
                if (Pending(*item)) continue;
                EXPECT_EQ(ItemBytes(*item), Simulated(station).Object(editable.name)->Value())
                    << editable.name << " of station " << station << " " << when << " at " << now << " ms";
            }
        }
    }
    /// Records what the user's action left in the items: it must reach the machine.
    void Remember(uint16_t station, const std::map<uint32_t, std::vector<uint8_t>>& before) {
        CCorvMac* engine = Engine(station);
        for (const Editable& editable : kEditables) {
            const CCorvDatDat* item = engine->FindDat(editable.dataId);
            if (item == nullptr) continue;
            std::vector<uint8_t> after = ItemBytes(*item);
            if (after != before.at(editable.dataId)) edited[{station, editable.dataId}] = std::move(after);
        }
    }
    std::map<uint32_t, std::vector<uint8_t>> Snapshot(uint16_t station) {
        std::map<uint32_t, std::vector<uint8_t>> values;
        for (const Editable& editable : kEditables) {
            const CCorvDatDat* item = Engine(station)->FindDat(editable.dataId);
            values[editable.dataId] = item != nullptr ? ItemBytes(*item) : std::vector<uint8_t>{};
        }
        return values;
    }

    void RandomEdit(std::mt19937& draws) {
        const uint16_t station = kStations[draws() % std::size(kStations)];
        CCorvMac* engine = Engine(station);
        if (engine == nullptr || !engine->Has(MachineStateFlags::DataOnline)) return;
        const Editable& editable = kEditables[draws() % std::size(kEditables)];
        const auto before = Snapshot(station);
        if (auto* grid = dynamic_cast<CCorvDatMul*>(engine->FindDat(editable.dataId))) {
            const int column = static_cast<int>(draws() % 4);
            const int row = static_cast<int>(draws() % 4);
            grid->SelectRange(column, row, column + 1, row);
        }
        const int levels[] = {1, -1, 2, -2};
        engine->StepDatValueIncrement(editable.dataId, levels[draws() % std::size(levels)]);
        Remember(station, before);
        ++edits;
    }
    void RandomMenu(std::mt19937& draws) {
        const uint16_t station = kStations[draws() % std::size(kStations)];
        CCorvMac* engine = Engine(station);
        if (engine == nullptr || !engine->Has(MachineStateFlags::DataOnline)) return;
        const uint32_t id = kEditables[draws() % std::size(kEditables)].dataId;
        ContextTarget target;
        target.item = static_cast<int>(id);
        const std::vector<MenuEntry> entries = DataItemMenu(*engine, target);
        std::vector<int> commands;
        Commands(BuildChoices(entries, *engine), commands);
        // The 3D view wants an OpenGL context, which the tests' offscreen screen cannot give.
        std::erase(commands, MenuText::Map3DDisplay);
        if (commands.empty()) return;
        prompts.menuChoices = {commands[draws() % commands.size()]};
        const auto before = Snapshot(station);
        dialogCloser.start();
        TrackMenu(entries, *engine);
        dialogCloser.stop();
        // The entry may have closed the TuneWare under the menu: look the engine up again.
        if (Engine(station) != nullptr) Remember(station, before);
        ++menus;
    }
    void RandomSave(std::mt19937& draws) {
        const uint16_t station = kStations[draws() % std::size(kStations)];
        CCorvMac* engine = Engine(station);
        if (engine == nullptr || !engine->HasOpenTuneware()) return;
        // The user keeps the name the chooser suggests: the engine's own copy.
        prompts.files = {TunewarePath(station)};
        engine->SaveTunings();
        prompts.files.clear();
        ++saves;
    }
    QString TunewarePath(uint16_t station) const {
        return folder.filePath(QStringLiteral("Demo%1.CrvTwr").arg(station));
    }
    /// Runs after each of the user's actions: the boxes it showed are forgotten, so that the
    /// prompts' record does not grow with the run.
    void AfterAction() {
        prompts.shown.clear();
        prompts.menusShown.clear();
        prompts.answers.clear();
        boxesInAction = 0;
    }

    QTimer dialogCloser;
    int boxesInAction = 0;

    std::map<std::pair<uint16_t, uint32_t>, std::vector<uint8_t>> edited;  ///< what the user left
    int edits = 0;
    int menus = 0;
    int saves = 0;
    int powerCycles = 0;
};

TEST_F(SeededFaultRun, EditsSurviveLostAndDoubledFramesAndPowerCyclesAndMemoryStaysFlat) {
    const uint32_t seconds = EnvNumber("CORVANE_FAULT_RUN_SECONDS", kDefaultSeconds);
    const uint32_t seed = EnvNumber("CORVANE_FAULT_RUN_SEED", 1);
    std::mt19937 draws(seed);
    sim.Host().SetLineNoise({seed, kNoisePerMille / 2, kNoisePerMille / 2});

    const uint32_t ticks = seconds * kTicksPerSecond;
    std::map<uint16_t, uint32_t> offUntil;  // engines switched off, and the tick they come back
    std::vector<MemorySample> memory;
    for (uint32_t tick = 0; tick < ticks; ++tick) {
        Tick();
        if (draws() % kEditEvery == 0) RandomEdit(draws);
        if (draws() % kMenuEvery == 0) RandomMenu(draws);
        if (draws() % kSaveEvery == 0) RandomSave(draws);
        AfterAction();
        if (draws() % kPowerCycleEvery == 0) {
            const uint16_t station = kStations[draws() % std::size(kStations)];
            if (offUntil.count(station) == 0) {
                Simulated(station).PowerOff();
                offUntil[station] = tick + 1 + draws() % kOffTicksAtMost;
                ++powerCycles;
            }
        }
        for (auto it = offUntil.begin(); it != offUntil.end();) {
            if (it->second > tick) {
                ++it;
                continue;
            }
            Simulated(it->first).PowerOn();
            it = offUntil.erase(it);
        }
        if (tick % kCheckEvery == 0) {
            ExpectConfirmedEditsInTheMachines("during the run");
            if (HasFailure()) return;
        }
        if (tick % kMemorySampleEvery == 0) memory.push_back(SampleMemory());
    }
    memory.push_back(SampleMemory());
    ExpectConfirmedEditsInTheMachines("at the end of the run");
    std::printf(
        "%u s, seed %u: %d edits, %d menus, %d saves, %d power cycles; %llu frames lost, %llu doubled\n",
        seconds, seed, edits, menus, saves, powerCycles,
        static_cast<unsigned long long>(sim.Host().FramesLost()),
        static_cast<unsigned long long>(sim.Host().FramesDoubled()));
    const auto at = [&](size_t part) -> const MemorySample& {
        return memory.at((memory.size() - 1) * part / 4);
    };
    std::printf("resident size in kB at each quarter of the run: %ld %ld %ld %ld %ld\n", at(0).residentKb,
                at(1).residentKb, at(2).residentKb, at(3).residentKb, at(4).residentKb);
    std::printf("live heap in kB at each quarter of the run: %ld %ld %ld %ld %ld\n", at(0).heapKb,
                at(1).heapKb, at(2).heapKb, at(3).heapKb, at(4).heapKb);
    const std::array<long, 4> floors = HeapFloors(memory);
    std::printf("lowest live heap in kB in each quarter of the run: %ld %ld %ld %ld\n", floors[0], floors[1],
                floors[2], floors[3]);
    EXPECT_LE(floors[3] - floors[1], kFlatHeapKb) << "the heap grew over the second half of the run";
    if (kResidentSizeTells) {
        EXPECT_LE(at(4).residentKb - at(1).residentKb, kFlatResidentKb);
    }
    EXPECT_GT(sim.Host().FramesLost() + sim.Host().FramesDoubled(), 0u);

    // Every unconfirmed edit is still marked: on a clean line with both engines on, each reaches
    // its machine, and then no mirror word is lent.
    sim.Host().SetLineNoise({});
    for (const auto& [station, until] : offUntil) Simulated(station).PowerOn();
    const auto settled = [&] {
        for (uint16_t station : kStations) {
            CCorvMac* engine = Engine(station);
            if (engine == nullptr || !engine->Has(MachineStateFlags::DataOnline)) return false;
            for (const Editable& editable : kEditables) {
                const CCorvDatDat* item = engine->FindDat(editable.dataId);
                if (item == nullptr || Pending(*item)) return false;
            }
            if (engine->MirrorWords().Count() != 0) return false;
        }
        return true;
    };
    ASSERT_TRUE(TickUntil(settled, kSettleTicks));
    ExpectConfirmedEditsInTheMachines("on the clean line");
    for (const auto& [key, bytes] : edited) {
        const auto& [station, dataId] = key;
        for (const Editable& editable : kEditables) {
            if (editable.dataId != dataId) continue;
            EXPECT_EQ(Simulated(station).Object(editable.name)->Value(), bytes)
                << "the last edit of " << editable.name << " of station " << station;
        }
    }
    for (uint16_t station : kStations) EXPECT_EQ(Engine(station)->MirrorWords().Count(), 0u) << station;
}

}  // namespace
