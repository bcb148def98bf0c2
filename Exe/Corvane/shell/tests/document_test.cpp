#include "shell/document.h"
#include "Platform/Prompts.h"
#include "Tests/support/fake_bus.h"
#include "machine/supervision_object.h"
#include "shell/driver_binding.h"
#include "shell/frame_messages.h"
#include "shell/views_seam.h"
#include "support/enciphered_file.h"
#include "support/file_errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {
// A copy of the shipped start-up files in a folder of the test's own.
class StartFolder {
public:
    StartFolder() {
        for (const char* name : {"Corvane.CrvSys", "Corvane.CrvCrm", "Halver.CrvMpu", "Corvane.CrvWeb"}) {
            QFile::copy(QStringLiteral(CORVANE_DATA_DIR "/") + name, dir.filePath(name));
        }
    }
    QString Path() const { return dir.path(); }
    QString File(const char* name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
};

MachineRequestFrame Frame(uint16_t station, uint16_t type, uint16_t object) {
    MachineRequestFrame f{};
    f.station = station;
    f.type = type;
    f.object = object;
    return f;
}

TEST(DocumentFiles, ReadsTheShippedStartupFiles) {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    StartFolder folder;
    CCorvDoc doc(folder.Path());
    EXPECT_EQ(doc.GetWebSite(), QStringLiteral("https://www.halver.example/corvane"));
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_GT(doc.SystemRegister().size(), 100u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(doc.SystemRegister().data()), 1), "[");
    EXPECT_EQ(doc.LookupCorTwr("DEMO_ECU", 0x0101, "TWR"), "Demo.CrvTwr");
    EXPECT_EQ(doc.ErrorTexts().GetText("DEMO_ECU", 2),
              QStringLiteral("Internal processor 2 does not answer"));
}

TEST(DocumentFiles, MissingSystemFileIsAFileErrorAndNoStart) {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    StartFolder folder;
    QFile::remove(folder.File("Corvane.CrvSys"));
    CCorvDoc doc(folder.Path());
    EXPECT_FALSE(doc.OnNewDocument());
    EXPECT_EQ(prompts.shown, QStringList{FileErrorText(FileError::NotFound, folder.File("Corvane.CrvSys"))});
    EXPECT_FALSE(doc.IsReady());
}

TEST(DocumentFiles, DamagedTunewareTableStopsSilentlyAndAnEmptyOneStarts) {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    StartFolder folder;
    const CipherKey* key = ProgramCipherKey();
    ASSERT_NE(key, nullptr);
    const uint8_t damaged[] = {1, 0, 0, 0, '[', 'A', ']', ' '};
    ASSERT_TRUE(WriteEncipheredFile(folder.File("Corvane.CrvCrm"), damaged, false, key));
    EXPECT_FALSE(CCorvDoc(folder.Path()).OnNewDocument());
    EXPECT_TRUE(prompts.shown.isEmpty());

    const uint8_t empty[] = {1, 0, 0, 0, ' ', ' ', ' ', ' '};
    ASSERT_TRUE(WriteEncipheredFile(folder.File("Corvane.CrvCrm"), empty, false, key));
    EXPECT_TRUE(CCorvDoc(folder.Path()).OnNewDocument());
}

TEST(DocumentFiles, ErrorTextOfAnInternalProcessorComesFromTheMachinesTable) {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    StartFolder folder;
    CCorvDoc doc(folder.Path());
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_EQ(doc.AddMachine(20), 1);
    doc.GetMachine(8)->SetIdentificationText("HALVER:DEMO_ECU:5");
    EXPECT_EQ(doc.GetMachineStateText(0xF9FF, 8),
              QStringLiteral("Communication failed with internal MPU #FF"));
    doc.GetMachine(8)->SetIdentificationText("DEMO_ECU:5");
    EXPECT_EQ(doc.GetMachineStateText(0xF901, 8), QStringLiteral("Internal processor 1 does not answer"));
}

// A started document on the fake USB-CAN driver, driven tick by tick.
class RunningDocument : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.Loaded());
        ASSERT_TRUE(driver.ChangePort(PortType::UsbCan));
        doc.Attach(&driver, nullptr, nullptr);
        ASSERT_TRUE(doc.OnNewDocument());
    }
    void TickUntil(uint32_t end) {
        for (; now <= end; now += 5) doc.HandleFrameMessage({UM_TICK, 0, static_cast<intptr_t>(now)});
    }

    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope{prompts};
    StartFolder folder;
    CommDriverBinding driver{FAKE_DRIVER_DIR};
    FakeBus bus{FAKE_DRIVER_DIR "/CorvLwcl.so"};
    CCorvDoc doc{folder.Path()};
    uint32_t now = 0;
};

TEST_F(RunningDocument, TicksBeforeStartAreDropped) {
    CCorvDoc fresh(folder.Path());
    fresh.HandleFrameMessage({UM_TICK, 0, 0});
    EXPECT_EQ(fresh.GetMachine(0), nullptr);
    TickUntil(0);
    ASSERT_NE(doc.GetMachine(0), nullptr);
    EXPECT_EQ(doc.GetMachine(0)->GetName(), QStringLiteral("GENERIC MACHINE 1"));
}

TEST_F(RunningDocument, AnnouncementsCreateAndMoveBusMachines) {
    TickUntil(2100);
    ASSERT_TRUE(doc.Join().Joined());
    bus.Queue(Announcement(20, 0x8000));
    bus.Queue(Announcement(21, 0x8001));
    TickUntil(2200);
    EXPECT_EQ(doc.GetSlotOfStation(20), 8);
    EXPECT_EQ(doc.GetSlotOfStation(21), 9);

    bus.Queue(Announcement(40, 20));  // the machine of 20 now answers as 40
    bus.Queue(Announcement(41, 21));
    TickUntil(2300);
    EXPECT_EQ(doc.GetSlotOfStation(40), 8);
    EXPECT_EQ(doc.GetMachine(8)->Number(), 40);
    EXPECT_EQ(doc.GetMachine(8)->GetName(), QStringLiteral("COMPUTER MACHINE 40"));

    bus.Queue(Announcement(41, 40));  // 41 is held by slot 9: nothing changes
    bus.Queue(Announcement(42, 3));   // a former station below 20 is no bus machine
    bus.Queue(Announcement(43, 0));
    TickUntil(2400);
    EXPECT_EQ(doc.GetSlotOfStation(40), 8);
    EXPECT_EQ(doc.GetSlotOfStation(41), 9);
    EXPECT_EQ(doc.GetSlotOfStation(42), -1);
    EXPECT_EQ(doc.GetSlotOfStation(43), -1);
    EXPECT_EQ(doc.Machines().NextBusSlot(), 10);
    EXPECT_EQ(doc.GetMachine(0)->Number(), 0);
}

TEST_F(RunningDocument, FramesReachTheirMachines) {
    TickUntil(2100);
    bus.Queue(Announcement(20, 0x8000));
    bus.Queue(Announcement(21, 0x8000));
    TickUntil(2105);
    const uint32_t before20 = doc.GetMachine(8)->FramesReceived();
    const uint32_t before21 = doc.GetMachine(9)->FramesReceived();
    bus.Queue(Frame(20, 1, 0x4001));  // to one machine
    bus.Queue(Frame(11, 0, 0x0001));  // to all bus machines
    bus.Queue(Frame(21, 2, 0x0100));  // group: to all bus machines
    bus.Queue(Frame(5, 0, 0x4000));   // a generic station: counted, not routed
    bus.Queue(Frame(30, 1, 0x4000));  // nobody there
    TickUntil(2110);
    EXPECT_EQ(doc.GetMachine(8)->FramesReceived() - before20, 3u);
    EXPECT_EQ(doc.GetMachine(9)->FramesReceived() - before21, 2u);
    EXPECT_EQ(doc.GetMachine(0)->FramesReceived(), 0u);
    TickUntil(3200);
    EXPECT_EQ(doc.FramesLastSecond(), 7u);
}

TEST_F(RunningDocument, EndOfAnActionStopsItsSupervisionObject) {
    TickUntil(2100);
    bus.Queue(Announcement(20, 0x8000));
    TickUntil(2105);
    CCorvMac* machine = doc.GetMachine(8);
    ASSERT_NE(machine, nullptr);
    FunctionDecl function;
    function.head.name = "TOOLS";
    ASSERT_TRUE(machine->Objects().CreateFunction(10, function, 0));
    SupervisionDecl runner;
    runner.head.name = "RUNNER";
    ASSERT_TRUE(machine->Objects().CreateSupervision(5, 10, runner, 0));
    CCorvSupSup* object = machine->FindSup(5);
    object->SetRequestedState(true);
    object->Activate();
    ASSERT_TRUE(object->IsRunning());

    // Numbers from 0x10000, other slots and slot values beyond the table reach nothing.
    const std::pair<uintptr_t, intptr_t> ignored[] = {
        {8, 0x10005}, {8, -1}, {9, 5}, {0, 5}, {8 + (uintptr_t{1} << 32), 5}, {2000, 5}};
    for (auto [slot, number] : ignored) doc.HandleFrameMessage({UM_SUPERVISION, slot, number});
    EXPECT_TRUE(object->IsRunning());
    doc.HandleFrameMessage({UM_SUPERVISION, 8, 5});
    EXPECT_FALSE(object->IsRunning());
}

TEST_F(RunningDocument, ARefusedTunewareIsHandedToTheGenericMachineForItsRepairOrUpgrade) {
    TickUntil(2100);
    bus.Queue(Announcement(20, 0x8000));
    TickUntil(2105);
    CCorvMac* refusing = doc.GetMachine(8);
    CCorvMac* generic = doc.GetMachine(0);
    ASSERT_NE(refusing, nullptr);
    ASSERT_NE(generic, nullptr);
    refusing->SetReopenPath(QStringLiteral("/twr/refused.CrvTwr"));
    // Empty slots and slot values beyond the table reach nothing.
    for (uintptr_t slot : {uintptr_t{9}, uintptr_t{2000}, 8 + (uintptr_t{1} << 32)})
        doc.HandleFrameMessage({UM_OPEN_TWR, slot, 2});
    EXPECT_EQ(generic->TunewareOpenRequest(), 0);
    EXPECT_TRUE(generic->GetTwrName().isEmpty());
    for (const intptr_t kind : {intptr_t{1}, intptr_t{2}}) {  // repair, upgrade
        doc.HandleFrameMessage({UM_OPEN_TWR, 8, kind});
        EXPECT_EQ(generic->TunewareOpenRequest(), kind);
        EXPECT_EQ(generic->GetTwrName(), QStringLiteral("/twr/refused.CrvTwr"));
        EXPECT_EQ(refusing->TunewareOpenRequest(), 0);
        generic->SetTunewareOpenRequest(0);
    }
}

TEST_F(RunningDocument, DefaultTunewaresByMachine) {
    TickUntil(2100);
    bus.Queue(Announcement(20, 0x8000));
    TickUntil(2105);
    doc.SetDefaultTwr(0, "/twr/generic.CrvTwr");
    doc.SetDefaultTwr(20, "/twr/bus.CrvTwr");
    doc.SetDefaultTwr(25, "/twr/none.CrvTwr");
    EXPECT_EQ(doc.GetDefaultTwr(0), "/twr/generic.CrvTwr");
    EXPECT_EQ(doc.GetDefaultTwr(20), "/twr/bus.CrvTwr");
    EXPECT_EQ(doc.GetDefaultTwr(25), "");
    EXPECT_EQ(doc.GetDefaultTwr(2000), "");
}
}  // namespace

namespace {
// Views that record what the document shows.
class RecordingViews final : public ViewsSeam {
public:
    QWidget* TreeWidget() override { return nullptr; }
    QWidget* TabWidget() override { return nullptr; }
    void SetRootText(const QString& text) override { root = text; }
    void ShowFrameRate(const QString& text) override { rate = text; }
    void AddMachine(int slot, const QString& name, const QString&) override {
        shown.append(QString::number(slot) + ' ' + name);
    }
    void SetMachineStatus(int slot, const QString& status) override {
        statuses.append(QString::number(slot) + ' ' + status);
    }
    void RemoveMachine(int slot) override { removed.push_back(slot); }
    void SetActive(bool) override {}
    void OnListCellClicked(int control, int cell) override { clicks.push_back({control, cell}); }

    QString root, rate;
    QStringList shown, statuses;
    std::vector<int> removed;
    std::vector<std::pair<int, int>> clicks;
};

TEST_F(RunningDocument, FrameMessagesReachTheirTargetsAndOthersAreIgnored) {
    RecordingViews views;
    doc.Attach(&driver, nullptr, &views);
    doc.ShowPortStatus();
    EXPECT_EQ(views.root, QStringLiteral("CORVNET (USBCAN) "));
    TickUntil(0);
    EXPECT_EQ(views.shown, QStringList{"0 GENERIC MACHINE 1"});

    doc.HandleFrameMessage({UM_MACHINE_STATE, 0, static_cast<intptr_t>(StateArgument::StatusChanged)});
    doc.HandleFrameMessage({UM_MACHINE_STATE, 2000, static_cast<intptr_t>(StateArgument::StatusChanged)});
    doc.HandleFrameMessage({UM_MACHINE_STATE, 8, static_cast<intptr_t>(StateArgument::StatusChanged)});
    EXPECT_EQ(views.statuses, QStringList{"0 Connection not possible on this virtual machine"});
    doc.HandleFrameMessage({UM_VIEW_NOTIFY, 3, (2 << 16) + 5});
    EXPECT_EQ(views.clicks, (std::vector<std::pair<int, int>>{{3, (2 << 16) + 5}}));

    doc.SetFrameRateShown(true);
    bus.Queue(Frame(5, 0, 0x4000));
    TickUntil(1000);
    EXPECT_EQ(views.rate, QStringLiteral("       0")) << "frames read while listening are not counted";
    doc.OnCloseDocument();
    EXPECT_EQ(views.removed, std::vector<int>{0});
    doc.Attach(&driver, nullptr, nullptr);
}
}  // namespace

namespace {
TEST(DocumentSettings, TheAdvancedConfirmationAndTheSecurityWarningsChosenOutliveTheProgram) {
    StartFolder folder;
    {
        CCorvDoc doc(folder.Path());
        EXPECT_FALSE(doc.GetMachineSettings().advancedConfirmation);
        EXPECT_TRUE(doc.GetMachineSettings().showSecure);
        doc.SetAdvancedConfirmation(true);
        doc.SetShowSecure(false);
    }
    {
        CCorvDoc restarted(folder.Path());
        EXPECT_TRUE(restarted.GetMachineSettings().advancedConfirmation) << "\"Advanced >>\" is remembered";
        EXPECT_FALSE(restarted.GetMachineSettings().showSecure);
        restarted.SetAdvancedConfirmation(false);
        restarted.SetShowSecure(true);
    }
    CCorvDoc again(folder.Path());
    EXPECT_FALSE(again.GetMachineSettings().advancedConfirmation);
}
}  // namespace
