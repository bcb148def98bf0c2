#pragma once
// An engine on the small fake bus of the machine tests, for the tests of the folders that show a
// machine (its pages, its board): the engine's identity and a TuneWare made for it, the machine's
// host that records what the machine posts and sends, and the engine's answers to the reads and
// writes that were sent. Everything runs on the test's thread, tick by tick.

#include "Tests/support/folder_cipher_key.h"
#include "Tests/support/package_image.h"
#include "machine/tests/machine_fixture.h"
#include "support/cipher_key.h"
#include "tuneware/package_images.h"
#include "tuneware/tuneware_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fakebus {

inline constexpr uint32_t kFirmware = 0x00A10001;
inline constexpr uint32_t kSoftware = 0x00510203;
inline constexpr uint32_t kGroup = 0x0042;
inline constexpr uint32_t kHardware = 0x0000C0DE;
inline constexpr uint32_t kSystemSoftware = 0x00010200;

/// The engine's bytes for each object it answers, by data id.
using Answers = std::map<uint32_t, std::vector<uint8_t>>;

/// The answers of the engine's system objects: its identity.
inline Answers IdentityAnswers() {
    return machinetest::StandInAnswers(kHardware, kFirmware, kSoftware, kGroup);
}

using ::UseFolderCipherKey;

/// Writes Engine.CrvTwr into the folder: a TuneWare for this engine whose register is the
/// engine's identity followed by the given text. Returns its path; a failure fails the test.
inline QString WriteEngineTuneware(const QTemporaryDir& folder, const std::string& registerText) {
    using packagetest::Image;
    const std::string identity = "{ACCESS}\nIDENT(FRM=" + std::to_string(kFirmware) +
                                 ",SFT=" + std::to_string(kSoftware) + ",GRP=" + std::to_string(kGroup) +
                                 ",LOC=1033)\nVARIANT(HRD=" + std::to_string(kHardware) +
                                 ",SYS=" + std::to_string(kSystemSoftware) + ",LMD=4096)\n";
    ApplicationDataImage data;
    data.firmware = kFirmware;
    data.software = kSoftware;
    data.group = kGroup;
    TuneWareFile file;
    file.domain = "HALVER:DEMO";
    file.registerText = identity + registerText;
    file.systemImages = {Image(ImageKind::System, 64, {kHardware, kSystemSoftware, 0, 0, 0})};
    file.applicationImage =
        Image(ImageKind::Application, 160, {0, kSystemSoftware, kFirmware, kSoftware, kGroup});
    file.dataImage = data.Build();
    const std::optional<ByteBuffer> bytes = file.Encipher();
    EXPECT_TRUE(bytes.has_value());
    QFile out(folder.filePath("Engine.CrvTwr"));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<qint64>(bytes->size()));
    return out.fileName();
}

/// The machine's host on the fake bus: records the posted state work and the sent frames, keeps
/// the default TuneWares, and gives the machine recording windows and the fake tuning store.
class MachineHostOnFakeBus : public MachineHost {
public:
    std::string machineRegister = kStandInMachineRegister;
    std::deque<std::pair<int, StateArgument>> posted;
    std::vector<MachineRequestFrame> sent;
    MirrorWordPool pool;
    std::map<int, QString> defaults;
    QString folder = QStringLiteral("/nonexistent");
    QString documents = QStringLiteral("/nonexistent");
    machinetest::WindowLog windows;
    bool acceptProtection = true;

    std::span<const uint8_t> SystemRegister() const override {
        return {reinterpret_cast<const uint8_t*>(machineRegister.data()), machineRegister.size()};
    }
    QString MachineStateText(int code, int) const override {
        return code == 0x8000 ? QStringLiteral("Nominal working") : QStringLiteral("No connection");
    }
    void PostMachineState(int slot, StateArgument argument) override { posted.emplace_back(slot, argument); }
    bool SendFrame(const MachineRequestFrame& frame) override {
        sent.push_back(frame);
        return true;
    }
    void MachineAdded(const CCorvMac&) override {}
    void MachineStatusChanged(const CCorvMac&) override {}
    int OwnStation() const override { return machinetest::kPc; }
    int PortCode() const override { return 9; }
    MirrorWordPool& MirrorWords() override { return pool; }
    MachineSettings GetMachineSettings() const override { return {}; }
    QString GetDataStatusText(int status) const override { return QString::number(status, 16); }
    const QString& GetDocumentsDir() const override { return documents; }
    const QString& GetTunewareDir() const override { return folder; }
    int ProgramLanguage() const override { return 1033; }
    QString GetDefaultTwr(int station) const override {
        auto it = defaults.find(station);
        return it == defaults.end() ? QString() : it->second;
    }
    void SetDefaultTwr(int station, const QString& path) override { defaults[station] = path; }
    MachineParts CreateParts(CCorvMac& machine) override {
        MachineParts parts;
        parts.windows.reset = std::make_unique<machinetest::FakeResetWindow>(windows);
        parts.windows.frames = std::make_unique<machinetest::FakeFramesWindow>(windows);
        parts.windows.dataReport = std::make_unique<machinetest::FakeDataReport>(windows);
        parts.windows.securityReport = std::make_unique<machinetest::FakeSecurityReport>(windows);
        parts.tuningStore = std::make_unique<machinetest::FakeTuningStore>(machine, acceptProtection);
        return parts;
    }

    /// Hands the posted state work to the machine, in order (dropped while there is none).
    void ProcessPosted(CCorvMac* machine) {
        while (!posted.empty()) {
            const auto [slot, argument] = posted.front();
            posted.pop_front();
            if (machine) machine->ProcessState(argument);
        }
    }
};

/// The engine's side of what was sent since `answered`: a write is echoed with the value taken;
/// a read, direct or through the mirror object, is answered from the table in frames of 8
/// bytes; anything else gets nothing. A dead engine answers nothing, but what was sent counts
/// as seen.
inline void AnswerSentFrames(CCorvMac& machine, const std::vector<MachineRequestFrame>& sent,
                             size_t& answered, const Answers& answers, uint32_t now, bool alive = true) {
    for (; answered < sent.size(); ++answered) {
        const MachineRequestFrame request = sent[answered];
        if (!alive) continue;
        if ((request.flags & WC_FLAG_REMOTE) == 0 && request.length == 2 && request.type != 0) {
            // A write: the machine echoes the value it took.
            machine.OnFrame(machinetest::DataFrame(request.station, request.object,
                                                   {request.data[0], request.data[1]}, request.type),
                            now);
            continue;
        }
        machinetest::AnswerRead(machine, request, answers, now);
    }
}

}  // namespace fakebus
