#pragma once
// A machine object on a small fake bus, driven tick by tick: the host records what the machine
// posts, sends and shows; the fake machine beats its heart every 100 ms and answers the reads of
// its system objects from a table.

#include "Platform/Prompts.h"
#include "Tests/support/accepting_tuning_store.h"
#include "Tests/support/stand_in_items.h"
#include "machine/machine.h"
#include "machine/machine_views.h"
#include "tuneware/corv_twr.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace machinetest {

inline constexpr uint16_t kPc = 13;
inline constexpr uint16_t kMirrorReadSys = 33;

/// Prompts that record what was asked and answer from a queue; whileOpen runs inside every box,
/// as the ticks do under a real one.
class TestPrompts final : public Prompts {
public:
    QStringList shown;
    QStringList openTitles;
    std::deque<Answer> answers;
    std::deque<QString> files;
    std::deque<QString> saveFiles;
    std::function<void()> whileOpen;
    /// Runs once inside the next file chooser, as the ticks do under a real one.
    std::function<void()> whileChoosing;

    Answer Box(const QString& text, int style, const QString& = {}) override {
        shown.append(text);
        if (whileOpen) {
            auto hook = std::move(whileOpen);
            whileOpen = nullptr;
            hook();
        }
        if (answers.empty()) return (style & Box::ButtonMask) == Box::YesNo ? Answer::Yes : Answer::Ok;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString OpenFile(const QString& title, const QString&, const QString&) override {
        openTitles.append(title);
        if (whileChoosing) {
            auto hook = std::move(whileChoosing);
            whileChoosing = nullptr;
            hook();
        }
        if (files.empty()) return {};
        QString file = files.front();
        files.pop_front();
        return file;
    }
    QString SaveFile(const QString&, const QString&, const QString&, const QString& defaultSuffix) override {
        if (saveFiles.empty()) return {};
        QString file = saveFiles.front();
        saveFiles.pop_front();
        return WithDefaultSuffix(file, defaultSuffix);
    }
    QString Folder(const QString&, const QString&) override { return {}; }
    int Menu(const std::vector<MenuChoice>&) override { return 0; }
};

/// Recording windows of a machine.
struct WindowLog {
    std::vector<int> resetCodes;
    int stopAsking = 0;
    std::vector<std::string> framesAdded;
    int framesCleared = 0;
    int reportResets = 0;
    std::vector<uint32_t> reported;
    int securityShown = 0;
    int securityHidden = 0;
    std::vector<bool> warningsSwitch;
};

struct FakeResetWindow final : ResetWindow {
    explicit FakeResetWindow(WindowLog& log) : log(log) {}
    void SetTitle(const QString&) override {}
    void RequestMachineReset(int code) override { log.resetCodes.push_back(code); }
    void StopAsking() override { ++log.stopAsking; }
    void Rearm() override {}
    WindowLog& log;
};

struct FakeFramesWindow final : FramesWindow {
    explicit FakeFramesWindow(WindowLog& log) : log(log) {}
    void SetTitle(const QString&) override {}
    void AddVariable(const std::string& name) override { log.framesAdded.push_back(name); }
    void SetFrameCount(const std::string&, uint32_t) override {}
    void Clear() override { ++log.framesCleared; }
    void Show() override {}
    WindowLog& log;
};

struct FakeDataReport final : DataReportWindow {
    explicit FakeDataReport(WindowLog& log) : log(log) {}
    void SetTitle(const QString&) override {}
    void ReportItemState(uint32_t dataId) override { log.reported.push_back(dataId); }
    void RefreshItemTitle(uint32_t) override {}
    uint32_t ListedUnion() const override { return 0; }
    uint32_t HiddenUnion() const override { return 0; }
    void Show() override {}
    void Recheck() override {}
    void Reset() override { ++log.reportResets; }
    WindowLog& log;
};

struct FakeSecurityReport final : SecurityReportWindow {
    explicit FakeSecurityReport(WindowLog& log) : log(log) {}
    void SetTitle(const QString&) override {}
    void Show() override { ++log.securityShown; }
    void Hide() override { ++log.securityHidden; }
    void SetWarningsSwitch(bool ticked) override { log.warningsSwitch.push_back(ticked); }
    WindowLog& log;
};

/// A data-protection check that accepts every TuneWare, or refuses it.
struct FakeTuningStore final : TuningStore {
    explicit FakeTuningStore(CCorvMac& machine, bool& accept)
        : machine(machine), accept(accept), accepting(machine) {}
    int CheckDataProtection() override {
        if (!accept) {
            machine.CloseAndRebind();
            return 0;
        }
        return accepting.CheckDataProtection();
    }
    int CanSaveTuneware() override { return 1; }
    void SelectDataToStore(int) override {}
    int UpgradeTuneware(const QString&) override { return 1; }
    CCorvMac& machine;
    bool& accept;
    AcceptingTuningStore accepting;
};

class FakeMachineHost final : public MachineHost {
public:
    std::string machineRegister = kStandInMachineRegister;
    std::deque<std::pair<int, StateArgument>> posted;
    std::vector<MachineRequestFrame> sent;
    bool driverAccepts = true;
    MirrorWordPool pool;
    MachineSettings settings;
    std::map<int, QString> defaults;
    QString folder = QStringLiteral("/nonexistent");
    QString documents = QStringLiteral("/nonexistent");
    WindowLog windows;
    bool acceptProtection = true;
    std::function<std::unique_ptr<TuningStore>(CCorvMac&)> makeStore;
    /// When set, makes the machine's parts instead of the recording fakes.
    std::function<MachineParts(CCorvMac&)> makeParts;
    std::vector<std::pair<int, int>> baseRequests;  ///< {slot, request} handed to slot 0
    std::vector<bool> showSecureSet;
    std::vector<QString> statuses;
    int dataOnlineChanges = 0;

    std::span<const uint8_t> SystemRegister() const override {
        return {reinterpret_cast<const uint8_t*>(machineRegister.data()), machineRegister.size()};
    }
    QString MachineStateText(int code, int) const override {
        return code == 0x8000 ? QStringLiteral("Nominal working")
                              : QStringLiteral("State %1").arg(code, 4, 16);
    }
    void PostMachineState(int slot, StateArgument argument) override { posted.emplace_back(slot, argument); }
    bool SendFrame(const MachineRequestFrame& frame) override {
        if (!driverAccepts) return false;
        sent.push_back(frame);
        return true;
    }
    void MachineAdded(const CCorvMac&) override {}
    void MachineStatusChanged(const CCorvMac& machine) override {
        statuses.push_back(machine.GetStatusText());
    }
    int OwnStation() const override { return kPc; }
    int PortCode() const override { return 9; }
    MirrorWordPool& MirrorWords() override { return pool; }
    MachineSettings GetMachineSettings() const override { return settings; }
    QString GetDataStatusText(int status) const override { return QString::number(status, 16); }
    const QString& GetDocumentsDir() const override { return documents; }
    const QString& GetTunewareDir() const override { return folder; }
    int programLanguage = 1033;
    int ProgramLanguage() const override { return programLanguage; }
    QString GetDefaultTwr(int station) const override {
        auto it = defaults.find(station);
        return it == defaults.end() ? QString() : it->second;
    }
    void SetDefaultTwr(int station, const QString& path) override { defaults[station] = path; }
    void DataOnlineChanged() override { ++dataOnlineChanges; }
    void RequestBaseTuneware(int slot, int request) override { baseRequests.emplace_back(slot, request); }
    void SetShowSecure(bool on) override {
        settings.showSecure = on;
        showSecureSet.push_back(on);
    }
    void SetAdvancedConfirmation(bool advanced) override { settings.advancedConfirmation = advanced; }
    [[nodiscard]] bool IsStationBound(int station) const override {
        return boundStations.count(station) != 0;
    }
    std::set<int> boundStations;
    void SetDisplayChoices(bool durationAsAngle, bool richnessAsLambda) override {
        settings.durationAsAngle = durationAsAngle;
        settings.richnessAsLambda = richnessAsLambda;
    }
    MachineParts CreateParts(CCorvMac& machine) override {
        if (makeParts) return makeParts(machine);
        MachineParts parts;
        parts.windows.reset = std::make_unique<FakeResetWindow>(windows);
        parts.windows.frames = std::make_unique<FakeFramesWindow>(windows);
        parts.windows.dataReport = std::make_unique<FakeDataReport>(windows);
        parts.windows.securityReport = std::make_unique<FakeSecurityReport>(windows);
        if (makeStore) {
            parts.tuningStore = makeStore(machine);
        } else {
            parts.tuningStore = std::make_unique<FakeTuningStore>(machine, acceptProtection);
        }
        return parts;
    }

    /// How many times an argument was posted (and is still in the queue or was handled).
    int postedCount(StateArgument argument) const {
        int count = 0;
        for (const auto& [slot, posted] : log)
            if (posted == argument) ++count;
        return count;
    }
    std::vector<std::pair<int, StateArgument>> log;
};

/// The bytes of a list of 32-bit entries.
inline std::vector<uint8_t> Entries(std::initializer_list<uint32_t> entries) {
    std::vector<uint8_t> bytes;
    for (uint32_t e : entries) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(e >> shift));
    }
    return bytes;
}

inline std::vector<uint8_t> Text(const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

/// What the stand-in machine answers for its system data, by data id: the domain, the identity
/// of a demo engine (hardware, firmware, software, group, language) and its clock.
inline std::map<uint32_t, std::vector<uint8_t>> StandInAnswers(uint32_t hardware, uint32_t firmware,
                                                               uint32_t software, uint32_t group) {
    return {
        {1, Text("HALVER:DEMO:V8:042")},
        {2, Text("")},
        {16, Entries({hardware})},
        {17, Entries({firmware})},
        {18, Entries({7})},
        {19, Entries({1033})},
        {24, Entries({16})},
        {4096, Text("APP")},
        {80, {1, 0, 2, 0}},
        {4112, Entries({software})},
        {4113, Entries({group})},
        {4114, Entries({firmware})},
        {4115, Entries({1})},
        {4116, Entries({1033})},
        {4128, Entries({1})},
        {4129, Entries({1})},
        {4130, Entries({1})},
        {8192, {10, 0, 0xDD, 0x07, 7, 4, 9, 5}},
    };
}

inline MachineRequestFrame DataFrame(uint16_t station, uint16_t object, std::vector<uint8_t> bytes,
                                     uint16_t type = 0) {
    MachineRequestFrame frame{};
    frame.station = station;
    frame.object = object;
    frame.type = type;
    frame.length = static_cast<uint16_t>(std::min<size_t>(bytes.size(), 8));
    std::copy(bytes.begin(), bytes.begin() + frame.length, frame.data);
    return frame;
}

/// The engine's answer to one read, direct or through the mirror object ({word, object}: the
/// answer comes under the word), from the table by data id in frames of 8 bytes; a request that
/// is no read, or a datum the table lacks, gets nothing.
inline void AnswerRead(CCorvMac& machine, const MachineRequestFrame& request,
                       const std::map<uint32_t, std::vector<uint8_t>>& answers, uint32_t now) {
    uint16_t object = request.object;
    uint32_t dataId = (uint32_t{request.type} << 16) | request.object;
    if ((request.flags & WC_FLAG_REMOTE) == 0) {
        if (request.object != kMirrorReadSys || request.length != 4) return;
        object = static_cast<uint16_t>(request.data[0] | (request.data[1] << 8));
        dataId = static_cast<uint16_t>(request.data[2] | (request.data[3] << 8));
    }
    auto it = answers.find(dataId);
    if (it == answers.end()) return;
    const std::vector<uint8_t>& bytes = it->second;
    size_t offset = 0;
    do {
        std::vector<uint8_t> part(
            bytes.begin() + static_cast<std::ptrdiff_t>(offset),
            bytes.begin() + static_cast<std::ptrdiff_t>(std::min(offset + 8, bytes.size())));
        machine.OnFrame(DataFrame(request.station, object, part, request.type), now);
        offset += 8;
    } while (offset < bytes.size());
}

class MachineFixture : public ::testing::Test {
protected:
    static constexpr uint32_t kFirmware = 0x00A10001;
    static constexpr uint32_t kSoftware = 0x00510203;
    static constexpr uint32_t kGroup = 0x0042;
    static constexpr uint32_t kHardware = 0x0000C0DE;

    void SetUp() override {
        RegisterStandInItems();
        answers = StandInAnswers(kHardware, kFirmware, kSoftware, kGroup);
    }

    void Make(int number, int slot = 8) {
        machine = std::make_unique<CCorvMac>(number, slot, host);
        ASSERT_EQ(machine->Initialize(), 1) << prompts.shown.join("|").toStdString();
        Pump();
    }

    /// Handles the posted state work, as the main window would.
    void Pump() {
        while (!host.posted.empty()) {
            const auto [slot, argument] = host.posted.front();
            host.posted.pop_front();
            host.log.emplace_back(slot, argument);
            if (machine) machine->ProcessState(argument);
        }
    }

    /// One 5 ms tick: the fake machine beats and answers, the machine ticks, posted work runs.
    void Tick() {
        now += 5;
        if (alive && now - lastBeat >= 100) {
            lastBeat = now;
            Beat(state);
        }
        machine->OnTick(now);
        AnswerReads();
        Pump();
    }
    void RunFor(uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 5) Tick();
    }
    void Beat(uint16_t code) {
        machine->OnFrame(DataFrame(static_cast<uint16_t>(machine->Number()), heartbeatObject,
                                   {static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8)}),
                         now);
    }
    /// Answers every remote read sent since the last call from the answer table.
    void AnswerReads() {
        for (; answered < host.sent.size(); ++answered) {
            const MachineRequestFrame request = host.sent[answered];
            if (alive) AnswerRead(*machine, request, answers, now);
        }
    }
    /// The remote reads sent to an object.
    int ReadsOf(uint16_t object) const {
        int count = 0;
        for (const auto& frame : host.sent)
            if ((frame.flags & WC_FLAG_REMOTE) != 0 && frame.object == object) ++count;
        return count;
    }

    void TearDown() override {
        machine.reset();
        SetPrompts(nullptr);
    }

    TestPrompts prompts;
    bool promptsSet = (SetPrompts(&prompts), true);
    FakeMachineHost host;
    std::unique_ptr<CCorvMac> machine;
    std::map<uint32_t, std::vector<uint8_t>> answers;  ///< by data id
    uint32_t now = 0;
    uint32_t lastBeat = 0;
    uint16_t heartbeatObject = 0x7000;
    uint16_t state = 0x8000;
    bool alive = true;
    size_t answered = 0;
};

}  // namespace machinetest
