// On a generic machine: a TuneWare created from its parts from the TuneWare menu, a map edited
// and saved, then upgraded into a newer base. The map survives and neither input changes.
#include "dataitems/map_item.h"
#include "machine/menus/menus_texts.h"
#include "menus_fixture.h"
#include "tuneware/tuneware_dialogs.h"

namespace {

using namespace MenuText;

constexpr uint32_t kMap = 0x10013;

std::string RegisterOf(const char* software) {
    return std::string("{ACCESS}\nIDENT(FRM=0x100,SFT=") + software +
           ",GRP=0x21,LOC=1033)\nVARIANT(HRD=0x1001,SYS=0x10200,LMD=4096)\n{DATA}\n"
           "VAR(LIMIT,USR=17,MIN=100,MAX=9000,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)\n"
           "MAP(IGNITION,USR=19,INI=\"Ign\",EME=TRUE,RCE=TRUE,SAV=TRUE)\n"
           "{INTERFACE}\nFNCAPP(ENGINE,TITLE=\"Engine\",SUPPAG(PAGE,LISTMAP(MAPS,ITEMS=IGNITION)))\n";
}

/// A map of 2 lines and 2 columns as its word image.
RecordBytes MapImage(uint16_t cell) {
    const std::vector<uint16_t> words{34, 2, 2, 0, 0, 0, 0, 0, 0, 100, 200, 10, 20, 1, 2, 3, cell};
    RecordBytes bytes;
    for (uint16_t w : words) {
        bytes.push_back(static_cast<uint8_t>(w));
        bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    return bytes;
}

class UpgradeScenario : public Menus {
protected:
    /// Writes the parts of a package built from text, and answers their paths.
    QStringList WriteParts(const std::string& text, const QString& name) {
        RegisterError error;
        const DataRecord map{DataRecord::WordImage, MapImage(4)};
        const auto parts = BuildPackage(PackageParts{text, {{kMap, map}}, {}, "", ""}, error);
        EXPECT_TRUE(parts) << error.reason;
        QStringList paths{folder.filePath(name + ".Rgi"), folder.filePath(name + ".Boo"),
                          folder.filePath(name + ".Bin"), folder.filePath(name + ".Dau")};
        EXPECT_TRUE(WriteWholeFile(paths[0], ByteBuffer(text.begin(), text.end()), false));
        EXPECT_TRUE(WriteWholeFile(paths[1], parts->systemImages[0], false));
        EXPECT_TRUE(WriteWholeFile(paths[2], parts->applicationImage, false));
        EXPECT_TRUE(WriteWholeFile(paths[3], parts->dataImage, false));
        return paths;
    }
};

TEST_F(UpgradeScenario, AMapEditedInACreatedTunewareSurvivesTheUpgradeIntoANewerBase) {
    MakeGeneric(false);
    // Create from parts, from the TuneWare menu.
    const QStringList parts = WriteParts(RegisterOf("0x10103"), "Engine");
    const QString created = folder.filePath("Engine.CrvTwr");
    QFile::remove(created);
    scripted.files = {parts[0], parts[1], parts[2], parts[3], created};
    ASSERT_EQ(Choose(CreateTuneware), 1);
    RunFor(500);
    ASSERT_TRUE(machine->Has(MachineStateFlags::DataOnline)) << scripted.shown.join("|").toStdString();

    // Edit the map and save the tunings.
    ValueRecord edited = MapImage(44);
    ASSERT_NE(machine->FindDat(kMap)->SetValueRecord(edited), RecordResult::Refused);
    machine->SetStoreMark(kMap, true);
    scripted.answers = {Answer::Yes, Answer::Yes};  // save, and replace the created file
    scripted.files = {created};
    machine->SaveTunings();
    const ByteBuffer createdBytes = *ReadWholeFile(created, false);

    // A newer base: the tunings go into it.
    RegisterError error;
    const auto newer = BuildPackage(
        PackageParts{
            RegisterOf("0x10104"), {{kMap, DataRecord{DataRecord::WordImage, MapImage(4)}}}, {}, "", ""},
        error);
    ASSERT_TRUE(newer);
    const QString base = folder.filePath("Base.CrvTwr");
    ASSERT_TRUE(WriteWholeFile(base, *newer->Encipher(), false));
    const ByteBuffer baseBytes = *ReadWholeFile(base, false);
    ASSERT_EQ(machine->CloseTunewareCommand(true), 1);
    RunFor(500);
    ASSERT_EQ(machine->OpenTuneware(base), 1);
    RunFor(500);
    ASSERT_TRUE(machine->Has(MachineStateFlags::DataOnline));

    machine->Tuneware()->languageModeChoice = LanguageMode::Matching;
    scripted.answers = {Answer::Yes};
    ASSERT_EQ(machine->Tuneware()->Upgrade(created), 1) << scripted.shown.join("|").toStdString();
    const ValueRecord upgraded = machine->FindDat(kMap)->GetValueRecord();
    ASSERT_TRUE(std::holds_alternative<RecordBytes>(upgraded));
    EXPECT_EQ(std::get<RecordBytes>(upgraded), MapImage(44));

    const QString updated = folder.filePath("Engine_updated.CrvTwr");
    scripted.answers = {Answer::Yes};
    scripted.files = {updated};
    machine->SaveTunings();
    EXPECT_EQ(*ReadWholeFile(created, false), createdBytes);
    EXPECT_EQ(*ReadWholeFile(base, false), baseBytes);
    // The new file holds the map as edited, and the base's software.
    PackageFault fault = PackageFault::None;
    const auto saved = TuneWareFile::Decipher(*ReadWholeFile(updated, false), fault);
    ASSERT_TRUE(saved) << scripted.shown.join("|").toStdString();
    const auto data = ApplicationDataImage::Parse(saved->dataImage);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Find(kMap)->bytes, MapImage(44));
    EXPECT_EQ(data->software, 0x10104u);
}

}  // namespace

namespace {

std::vector<int> TopAndSubCommands(const std::vector<MenuChoice>& choices) {
    std::vector<int> commands;
    for (const MenuChoice& c : choices) {
        commands.push_back(c.command);
        for (int sub : TopAndSubCommands(c.submenu)) commands.push_back(sub);
    }
    return commands;
}

}  // namespace

TEST_F(UpgradeScenario, AnEditableMapsCellMenuTiesItsCursorToTheEngineAndFreesItAgain) {
    MakeGeneric(false);
    const QStringList parts = WriteParts(RegisterOf("0x10103"), "Engine");
    const QString created = folder.filePath("Engine.CrvTwr");
    QFile::remove(created);
    scripted.files = {parts[0], parts[1], parts[2], parts[3], created};
    ASSERT_EQ(Choose(CreateTuneware), 1);
    RunFor(500);
    auto* map = dynamic_cast<CCorvDatMab*>(machine->FindDat(kMap));
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->GetCursorTracking());

    ContextTarget cell;
    cell.control = 0;
    cell.page = 0;
    cell.cell = 3;
    cell.item = static_cast<int>(kMap);
    constexpr int kPopUp = 0;  // a pop-up carries no command
    const struct {
        int choice;
        std::vector<int> offered;
        bool tracking;
    } steps[] = {
        {CursorFollowsEngine, {kPopUp, CursorFollowsEngine}, true},
        {CursorFreedFromEngine, {kPopUp, CursorFreedFromEngine}, false},
    };
    for (const auto& step : steps) {
        scripted.menusShown.clear();
        scripted.menuChoices = {step.choice};
        EXPECT_EQ(OnTreeContextMenu(*machine, cell), 1);
        ASSERT_EQ(scripted.menusShown.size(), 1u);
        EXPECT_EQ(TopAndSubCommands(scripted.menusShown[0]), step.offered);
        EXPECT_EQ(scripted.menusShown[0][0].text, QStringLiteral("Engine following"));
        EXPECT_EQ(map->GetCursorTracking(), step.tracking);
    }

    // A variable's cell has no display menu.
    cell.item = 0x10011;
    scripted.menusShown.clear();
    EXPECT_EQ(OnTreeContextMenu(*machine, cell), 0);
    EXPECT_TRUE(scripted.menusShown.empty());
}
