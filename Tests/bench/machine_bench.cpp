// The document tick with eight connected machines of 5,000 items each while the bus brings 6,000
// frames a second. Target: one tick (route the frames, tick every machine, run the posted state
// work) takes at most 1 ms at the 99th percentile. The machines connect through their system
// objects and take a TuneWare of 5,000 variables, so every item is online and polled: settings,
// read once at the connection, and the measures that the machines stream, 15 each at 50 Hz.
#include <benchmark/benchmark.h>

#include "Tests/support/folder_cipher_key.h"
#include "Tests/support/stand_in_items.h"
#include "machine/machine.h"
#include "machine/state_bits.h"
#include "support/cipher_key.h"
#include "tuneware/corv_twr.h"
#include "tuneware/package_images.h"
#include "tuneware/tuneware_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <deque>
#include <map>

namespace {
constexpr int kMachines = 8;
constexpr int kItems = 5000;
constexpr uint32_t kTickMs = 5;
constexpr int kFramesPerTick = 6000 * kTickMs / 1000;
constexpr int kMeasures = 15;  ///< per machine, streamed every 20 ms: 8 x 15 x 50 = 6000 frames/s
constexpr uint16_t kFirstStation = 40;
constexpr uint32_t kFirmware = 0x00A10001;
constexpr uint32_t kSoftware = 0x00510203;
constexpr uint32_t kGroup = 0x42;
constexpr uint32_t kHardware = 0xC0DE;
constexpr uint32_t kSystemSoftware = 0x00010200;

std::vector<uint8_t> Entry(uint32_t value) {
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 24)};
}

MachineRequestFrame Frame(uint16_t station, uint16_t object, uint16_t type, const std::vector<uint8_t>& bytes,
                          size_t offset = 0) {
    MachineRequestFrame frame{};
    frame.station = station;
    frame.object = object;
    frame.type = type;
    const size_t length = std::min<size_t>(8, bytes.size() - offset);
    frame.length = static_cast<uint16_t>(length);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), length, frame.data);
    return frame;
}

ByteBuffer Image(ImageKind kind, size_t size, std::array<uint32_t, 5> words) {
    ByteBuffer image(size, 0);
    ImageHeader header;
    header.kind = kind;
    header.wordA = words[0];
    header.wordB = words[1];
    header.wordC = words[2];
    header.wordD = words[3];
    header.wordE = words[4];
    header.WriteInto(image);
    return image;
}

// A TuneWare of kItems variables, each exchanged with the machine.
QString WritePackage(const QTemporaryDir& folder) {
    std::string text = "{ACCESS}\nIDENT(FRM=" + std::to_string(kFirmware) +
                       ",SFT=" + std::to_string(kSoftware) + ",GRP=" + std::to_string(kGroup) +
                       ",LOC=1033)\nVARIANT(HRD=" + std::to_string(kHardware) +
                       ",SYS=" + std::to_string(kSystemSoftware) + ",LMD=65536)\n{DATA}\n";
    for (int n = 1; n <= kItems; ++n) {
        text += "VAR(V" + std::to_string(n) + ",USR=" + std::to_string(n) +
                (n <= kMeasures ? ",EME=TRUE)\n" : ",EME=TRUE,RCE=TRUE)\n");
    }
    text += "{INTERFACE}\n";
    ApplicationDataImage data;
    data.firmware = kFirmware;
    data.software = kSoftware;
    data.group = kGroup;
    TuneWareFile file;
    file.domain = "HALVER:BENCH";
    file.registerText = text;
    file.systemImages = {Image(ImageKind::System, 64, {kHardware, kSystemSoftware, 0, 0, 0})};
    file.applicationImage =
        Image(ImageKind::Application, 160, {0, kSystemSoftware, kFirmware, kSoftware, kGroup});
    file.dataImage = data.Build();
    const std::optional<ByteBuffer> bytes = file.Encipher();
    QFile out(folder.filePath("Bench.CrvTwr"));
    if (!bytes || !out.open(QIODevice::WriteOnly)) return {};
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<qint64>(bytes->size()));
    return out.fileName();
}

/// The document as the machines see it: a bus that accepts every frame, the posted state work
/// queued for the tick, the default TuneWare of every station.
class BenchHost final : public MachineHost {
public:
    std::string machineRegister = kStandInMachineRegister;
    std::deque<std::pair<int, StateArgument>> posted;
    std::vector<MachineRequestFrame> sent;
    MirrorWordPool pool;
    QString tuneware;
    QString folder;

    std::span<const uint8_t> SystemRegister() const override {
        return {reinterpret_cast<const uint8_t*>(machineRegister.data()), machineRegister.size()};
    }
    QString MachineStateText(int, int) const override { return QStringLiteral("Nominal working"); }
    void PostMachineState(int slot, StateArgument argument) override { posted.emplace_back(slot, argument); }
    bool SendFrame(const MachineRequestFrame& frame) override {
        sent.push_back(frame);
        return true;
    }
    void MachineAdded(const CCorvMac&) override {}
    void MachineStatusChanged(const CCorvMac&) override {}
    int OwnStation() const override { return 13; }
    int PortCode() const override { return 9; }
    MirrorWordPool& MirrorWords() override { return pool; }
    MachineSettings GetMachineSettings() const override { return {}; }
    QString GetDataStatusText(int) const override { return {}; }
    const QString& GetDocumentsDir() const override { return folder; }
    const QString& GetTunewareDir() const override { return folder; }
    int ProgramLanguage() const override { return 1033; }
    QString GetDefaultTwr(int) const override { return tuneware; }
    void SetDefaultTwr(int, const QString&) override {}
    MachineParts CreateParts(CCorvMac& machine) override {
        MachineParts parts;
        parts.tuningStore = std::make_unique<AcceptingStore>(machine);
        return parts;
    }

private:
    struct AcceptingStore final : TuningStore {
        explicit AcceptingStore(CCorvMac& machine) : machine(machine) {}
        int CheckDataProtection() override {
            if (machine.Tuneware()->ParseInterface() == 0) return 0;
            machine.SetState(MachineStateFlags::DataSecurityMask);
            return 1;
        }
        int CanSaveTuneware() override { return 1; }
        void SelectDataToStore(int) override {}
        int UpgradeTuneware(const QString&) override { return 1; }
        CCorvMac& machine;
    };
};

/// Eight machines on the bus, connected and online, and the bus's traffic.
class Bench {
public:
    Bench() {
        UseFolderCipherKey(m_folder);
        m_host.tuneware = WritePackage(m_folder);
        m_answers = {
            {1, Text("HALVER:BENCH:M")},
            {2, Text("")},
            {16, Entry(kHardware)},
            {17, Entry(kFirmware)},
            {18, Entry(1)},
            {19, Entry(1033)},
            {24, Entry(16)},
            {80, {1, 0, 2, 0}},
            {4096, Text("A")},
            {4112, Entry(kSoftware)},
            {4113, Entry(kGroup)},
            {4114, Entry(kFirmware)},
            {4115, Entry(1)},
            {4116, Entry(1)},
            {4128, Entry(1)},
            {4129, Entry(1)},
            {4130, Entry(1)},
            {8192, {10, 0, 1, 2}},
        };
        for (int i = 0; i < kMachines; ++i) {
            auto machine = std::make_unique<CCorvMac>(kFirstStation + i, 8 + i, m_host);
            machine->Initialize();
            m_machines.push_back(std::move(machine));
        }
        for (int t = 0; t < 600 && !AllOnline(); ++t) Tick(true);
    }

    [[nodiscard]] bool AllOnline() const {
        constexpr uint32_t kOnline = MachineStateFlags::DataOnline | MachineStateFlags::DataPolled;
        return std::all_of(m_machines.begin(), m_machines.end(),
                           [&](const auto& m) { return (m->StateWord() & kOnline) == kOnline; });
    }

    /// One document tick: the bus's frames reach their machines, every machine ticks, and the
    /// posted state work runs. connecting: the machines still answer their system objects.
    void Tick(bool connecting) {
        m_now += kTickMs;
        if (m_now % 100 == 0) {
            for (auto& machine : m_machines) {
                machine->OnFrame(Frame(static_cast<uint16_t>(machine->Number()), 0x7000, 0, {0x00, 0x80}),
                                 m_now);
            }
        }
        AnswerReads();
        if (!connecting) {
            for (int f = 0; f < kFramesPerTick; ++f) {
                m_next = (m_next + 1) % (kMachines * kMeasures);
                CCorvMac& machine = *m_machines[static_cast<size_t>(m_next / kMeasures)];
                const auto object = static_cast<uint16_t>(m_next % kMeasures + 1);
                m_raw = static_cast<uint16_t>(m_raw + 7);
                machine.OnFrame(Frame(static_cast<uint16_t>(machine.Number()), object, 1,
                                      {static_cast<uint8_t>(m_raw), static_cast<uint8_t>(m_raw >> 8)}),
                                m_now);
            }
        }
        for (auto& machine : m_machines) machine->OnTick(m_now);
        while (!m_host.posted.empty()) {
            const auto [slot, argument] = m_host.posted.front();
            m_host.posted.pop_front();
            m_machines[static_cast<size_t>(slot - 8)]->ProcessState(argument);
        }
    }

private:
    static std::vector<uint8_t> Text(const std::string& text) {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        bytes.push_back(0);
        return bytes;
    }

    /// The machines answer every read: their system objects from the table, their variables
    /// with a value.
    void AnswerReads() {
        std::vector<MachineRequestFrame> requests;
        requests.swap(m_host.sent);
        for (const MachineRequestFrame& request : requests) {
            CCorvMac* machine = nullptr;
            for (auto& m : m_machines)
                if (m->Number() == request.station) machine = m.get();
            if (machine == nullptr) continue;
            uint16_t object = request.object;
            uint32_t id = request.object;
            if ((request.flags & WC_FLAG_REMOTE) == 0) {
                if (request.object != 33 || request.length != 4) continue;
                object = static_cast<uint16_t>(request.data[0] | (request.data[1] << 8));
                id = static_cast<uint16_t>(request.data[2] | (request.data[3] << 8));
            } else if (request.type != 0) {
                machine->OnFrame(Frame(request.station, request.object, request.type, {0x10, 0x00}), m_now);
                continue;
            }
            auto it = m_answers.find(id);
            if (it == m_answers.end()) continue;
            for (size_t offset = 0; offset < it->second.size(); offset += 8) {
                machine->OnFrame(Frame(request.station, object, 0, it->second, offset), m_now);
            }
        }
    }

    StandInItemKinds m_kinds;  // first made, last gone: the machines use the stand-ins
    QTemporaryDir m_folder;
    BenchHost m_host;
    std::vector<std::unique_ptr<CCorvMac>> m_machines;
    std::map<uint32_t, std::vector<uint8_t>> m_answers;
    uint32_t m_now = 0;
    int m_next = 0;
    uint16_t m_raw = 0;
};

void BM_DocumentTick_8Machines5000Items6000FramesPerSecond_TargetP99Below1ms(benchmark::State& state) {
    Bench bench;
    if (!bench.AllOnline()) {
        state.SkipWithError("the machines did not go online");
        return;
    }
    std::vector<double> ticks;
    ticks.reserve(200000);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bench.Tick(false);
        ticks.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ticks.begin(), ticks.end());
    state.counters["p99_us"] = ticks[ticks.size() * 99 / 100];
    state.counters["max_us"] = ticks.back();
}
BENCHMARK(BM_DocumentTick_8Machines5000Items6000FramesPerSecond_TargetP99Below1ms)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(4000);

}  // namespace
