// The machine of the board tests and the program around its board.
#include "board_fixture.h"

#include <QApplication>

namespace boardtest {

namespace {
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

// The outermost call alone offers returned windows to the boards. OpenWaitingGraphs can come back
// into this method, and m_nesting keeps that inner call from starting a second round. The slot
// that gave its share back is skipped, and Free() is read again for each board because the one
// before may have taken the rest.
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
    MachineParts parts = MachineHostOnFakeBus::CreateParts(machine);
    // Without a FakeBoardHost the machine keeps the parts of the base class, so host.boards must
    // be set before the machine is made.
    if (boards != nullptr) parts.board = std::make_unique<CCorvBoard>(machine, *boards);
    return parts;
}

void BoardFixture::SetUp() {
    RegisterStandInItems();
    SetPrompts(&prompts);
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(fakebus::UseFolderCipherKey(folder));
    answers = fakebus::IdentityAnswers();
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
    // The machine goes before the main window, because its board reaches that window through
    // boardHost.mainWindow.
    machine.reset();
    mainWindow.reset();
    SetPrompts(nullptr);
}

void BoardFixture::Connect(const std::string& boardParagraph, const std::string& moreData) {
    std::string text = kEngineRegister;
    // The extra lines go right behind the first line, {DATA}, while the board paragraph is
    // appended after the {INTERFACE} lines.
    text.insert(text.find('\n') + 1, moreData);
    host.defaults[kStation] = fakebus::WriteEngineTuneware(folder, text + boardParagraph);
    machine = std::make_unique<CCorvMac>(kStation, kSlot, host);
    ASSERT_EQ(machine->Initialize(), 1) << prompts.shown.join("|").toStdString();
    // Board() dereferences the machine's board, so it is used only after Initialize has succeeded.
    boardHost.boards.push_back(&Board());
    Pump();
    RunFor(1500);
    ASSERT_TRUE(machine->HasOpenTuneware()) << prompts.shown.join("|").toStdString();
}

void BoardFixture::Pump() {
    host.ProcessPosted(machine.get());
}

void BoardFixture::Tick() {
    // One tick is 5 ms of machine time; the heartbeat and the measured values come with every
    // twentieth.
    now += 5;
    if (now - lastBeat >= 100) {
        lastBeat = now;
        machine->OnFrame(machinetest::DataFrame(kStation, heartbeatObject, {0x00, 0x80}), now);
        // The engine sends its measured values by itself.
        for (const uint32_t object : {Rpm, Temperature, Intake, Throttle, Lambda}) SendMeasured(object);
    }
    // The machine runs before the answers, so frames it sends in this tick are answered in the
    // same tick, and what that posts is then pumped.
    machine->OnTick(now);
    fakebus::AnswerSentFrames(*machine, host.sent, answered, answers, now);
    Pump();
}

void BoardFixture::SendMeasured(uint32_t object) {
    // The object number is split in two: 0x10010 goes out as 0x0010 with 1 as the upper half.
    machine->OnFrame(machinetest::DataFrame(kStation, static_cast<uint16_t>(object & 0xFFFF), answers[object],
                                            static_cast<uint16_t>(object >> 16)),
                     now);
}

void BoardFixture::RunFor(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 5) Tick();
}

void BoardFixture::SetValue(uint32_t object, uint16_t raw) {
    // Low byte first: 800 is 0x0320 and is stored as 0x20, 0x03.
    answers[object] = {static_cast<uint8_t>(raw & 0xFF), static_cast<uint8_t>(raw >> 8)};
}

void BoardFixture::Settle(uint32_t object, uint16_t raw) {
    SetValue(object, raw);
    RunFor(600);
}

std::vector<CCorvGaugeWindow*> BoardFixture::Windows() const {
    std::vector<CCorvGaugeWindow*> windows;
    // The order is that of the element indices. Empty slots and gauges still waiting for budget
    // have no window and are left out.
    for (int i = 0; i < Board().ElementCount(); ++i) {
        const BoardElement* element = Board().GetElement(i);
        if (element != nullptr && element->window) windows.push_back(element->window.data());
    }
    return windows;
}

}  // namespace boardtest
