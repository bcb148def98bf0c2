// The machine of the board tests and the program around its board.
#include "board_fixture.h"
#include "Tests/support/package_image.h"

#include "support/cipher_key.h"
#include "tuneware/package_images.h"
#include "tuneware/tuneware_file.h"

#include <QApplication>
#include <QFile>

namespace boardtest {

namespace {
constexpr uint32_t kFirmware = 0x00A10001;
constexpr uint32_t kSoftware = 0x00510203;
constexpr uint32_t kGroup = 0x0042;
constexpr uint32_t kHardware = 0x0000C0DE;
constexpr uint32_t kSystemSoftware = 0x00010200;

using packagetest::Image;

std::string Identity() {
    return "{ACCESS}\nIDENT(FRM=" + std::to_string(kFirmware) + ",SFT=" + std::to_string(kSoftware) +
           ",GRP=" + std::to_string(kGroup) + ",LOC=1033)\nVARIANT(HRD=" + std::to_string(kHardware) +
           ",SYS=" + std::to_string(kSystemSoftware) + ",LMD=4096)\n";
}

// The engine's standard variables, all on one page so that they are read.
constexpr const char* kEngineRegister = R"({DATA}
VAR(ENGINE_RPMMES_0,USR=16,MAX=9000,EME=TRUE)
VAR(TEMP_ENGINE_0,USR=17,MIN=233,MAX=423,EME=TRUE)
VAR(PRS_INTAKE_0,USR=18,MAX=3500,EME=TRUE)
VAR(POS_THROTTLE_0,USR=19,MAX=1000,EME=TRUE)
VAL(LAMBDA_0,USR=20,MAX=2000,EME=TRUE)
{DISPLAY}
ITEM(ENGINE_RPMMES_0,TITLE="Engine speed")
ITEM(TEMP_ENGINE_0,TITLE="Coolant temperature")
ITEM(PRS_INTAKE_0,TITLE="Intake pressure")
ITEM(POS_THROTTLE_0,TITLE="Throttle")
ITEM(LAMBDA_0,TITLE="Richness")
{INTERFACE}
FNCAPP(ENGINE,TITLE="Engine",
  SUPPAG(LIVE,TITLE="Live",LISTVAR(VARS,TITLE="Engine",ITEMS=(ENGINE_RPMMES_0,TEMP_ENGINE_0,PRS_INTAKE_0,POS_THROTTLE_0,LAMBDA_0))))
)";
}  // namespace

int FakeBoardHost::AllocGraphChannels(int slot, int n) {
    ++m_nesting;
    const int granted = budget.Change(slot, n);
    if (m_nesting == 1 && granted < 0) {
        for (CCorvBoard* board : boards) {
            if (budget.Free() > 0 && board->Machine().Slot() != slot) board->OpenWaitingGraphs();
        }
    }
    --m_nesting;
    return granted;
}

MachineParts BoardMachineHost::CreateParts(CCorvMac& machine) {
    MachineParts parts;
    parts.windows.reset = std::make_unique<machinetest::FakeResetWindow>(windows);
    parts.windows.frames = std::make_unique<machinetest::FakeFramesWindow>(windows);
    parts.windows.dataReport = std::make_unique<machinetest::FakeDataReport>(windows);
    parts.windows.securityReport = std::make_unique<machinetest::FakeSecurityReport>(windows);
    parts.tuningStore = std::make_unique<machinetest::FakeTuningStore>(machine, acceptProtection);
    if (boards != nullptr) parts.board = std::make_unique<CCorvBoard>(machine, *boards);
    return parts;
}

void BoardFixture::SetUp() {
    RegisterStandInItems();
    SetPrompts(&prompts);
    ASSERT_TRUE(folder.isValid());
    QFile ini(folder.filePath("Corvane.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("CipherKey=Corvane-Halver-1\n");
    ini.close();
    UseCipherKeyFile(folder.filePath("Corvane.ini"));
    answers = machinetest::StandInAnswers(kHardware, kFirmware, kSoftware, kGroup);
    SetValue(Rpm, 800);
    SetValue(Temperature, 350);
    SetValue(Intake, 1000);
    SetValue(Throttle, 100);
    SetValue(Lambda, 1000);
    mainWindow = std::make_unique<QWidget>();
    mainWindow->setGeometry(40, 40, 900, 700);
    boardHost.mainWindow = mainWindow.get();
    host.boards = &boardHost;
}

void BoardFixture::TearDown() {
    machine.reset();
    mainWindow.reset();
    SetPrompts(nullptr);
}

QString BoardFixture::WriteTuneware(const std::string& boardParagraph) {
    ApplicationDataImage data;
    data.firmware = kFirmware;
    data.software = kSoftware;
    data.group = kGroup;
    TuneWareFile file;
    file.domain = "HALVER:DEMO";
    file.registerText = Identity() + kEngineRegister + boardParagraph;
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

void BoardFixture::Connect(const std::string& boardParagraph) {
    host.defaults[kStation] = WriteTuneware(boardParagraph);
    machine = std::make_unique<CCorvMac>(kStation, kSlot, host);
    ASSERT_EQ(machine->Initialize(), 1) << prompts.shown.join("|").toStdString();
    boardHost.boards.push_back(&Board());
    Pump();
    RunFor(1500);
    ASSERT_TRUE(machine->HasOpenTuneware()) << prompts.shown.join("|").toStdString();
}

void BoardFixture::Pump() {
    while (!host.posted.empty()) {
        const auto [slot, argument] = host.posted.front();
        host.posted.pop_front();
        if (machine) machine->ProcessState(argument);
    }
}

void BoardFixture::Tick() {
    now += 5;
    if (now - lastBeat >= 100) {
        lastBeat = now;
        machine->OnFrame(machinetest::DataFrame(kStation, heartbeatObject, {0x00, 0x80}), now);
        // The engine sends its measured values by itself.
        for (const uint32_t object : {Rpm, Temperature, Intake, Throttle, Lambda}) {
            const std::vector<uint8_t>& bytes = answers[object];
            machine->OnFrame(machinetest::DataFrame(kStation, static_cast<uint16_t>(object & 0xFFFF), bytes,
                                                    static_cast<uint16_t>(object >> 16)),
                             now);
        }
    }
    machine->OnTick(now);
    AnswerReads();
    Pump();
}

void BoardFixture::RunFor(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 5) Tick();
}

void BoardFixture::SetValue(uint32_t object, uint16_t raw) {
    answers[object] = {static_cast<uint8_t>(raw & 0xFF), static_cast<uint8_t>(raw >> 8)};
}

void BoardFixture::Settle(uint32_t object, uint16_t raw) {
    SetValue(object, raw);
    RunFor(600);
}

std::vector<CCorvGaugeWindow*> BoardFixture::Windows() const {
    std::vector<CCorvGaugeWindow*> windows;
    for (int i = 0; i < Board().ElementCount(); ++i) {
        const BoardElement* element = Board().GetElement(i);
        if (element != nullptr && element->window) windows.push_back(element->window.data());
    }
    return windows;
}

void BoardFixture::AnswerReads() {
    for (; answered < host.sent.size(); ++answered) {
        const MachineRequestFrame request = host.sent[answered];
        uint16_t object = request.object;
        uint32_t dataId = (uint32_t{request.type} << 16) | request.object;
        if ((request.flags & WC_FLAG_REMOTE) == 0 && request.length == 2 && request.type != 0) {
            machine->OnFrame(machinetest::DataFrame(request.station, request.object,
                                                    {request.data[0], request.data[1]}, request.type),
                             now);
            continue;
        }
        if ((request.flags & WC_FLAG_REMOTE) == 0) {
            if (request.object != machinetest::kMirrorReadSys || request.length != 4) continue;
            object = static_cast<uint16_t>(request.data[0] | (request.data[1] << 8));
            dataId = static_cast<uint16_t>(request.data[2] | (request.data[3] << 8));
        }
        auto it = answers.find(dataId);
        if (it == answers.end()) continue;
        const std::vector<uint8_t>& bytes = it->second;
        size_t offset = 0;
        do {
            std::vector<uint8_t> part(
                bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                bytes.begin() + static_cast<std::ptrdiff_t>(std::min(offset + 8, bytes.size())));
            machine->OnFrame(machinetest::DataFrame(request.station, object, part, request.type), now);
            offset += 8;
        } while (offset < bytes.size());
    }
}

}  // namespace boardtest
