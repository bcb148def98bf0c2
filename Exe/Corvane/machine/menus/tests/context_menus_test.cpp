// The machine's context menus on a generic machine, with and without a TuneWare: what each
// state offers, and every offered entry run, cancelled and confirmed.
#include "machine/menus/context_menus.h"

#include <QFile>
#include <QTemporaryDir>

#include "machine/menus/menus_texts.h"
#include "machine/tests/machine_fixture.h"
#include "support/cipher_key.h"
#include "support/whole_file.h"
#include "tuneware/package_builder.h"

namespace {

using namespace machinetest;
using namespace MenuText;

constexpr int kTuneware = 2;

const std::string kRegister = R"({ACCESS}
IDENT(FRM=0x100,SFT=0x10103,GRP=0x21,LOC=1033)
VARIANT(HRD=0x1001,SYS=0x10200,LMD=4096)
{DATA}
VAR(LIMIT,USR=17,MIN=100,MAX=9000,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)
{INTERFACE}
FNCAPP(ENGINE,TITLE="Engine",SUPPAG(PAGE,TITLE="Page",LISTVAR(VARS,ITEMS=(LIMIT))))
)";

/// The commands of the offered, enabled leaves, in menu order.
std::vector<int> Leaves(const std::vector<MenuChoice>& choices) {
    std::vector<int> leaves;
    for (const MenuChoice& choice : choices) {
        if (!choice.enabled) continue;
        if (choice.submenu.empty()) {
            leaves.push_back(choice.command);
        } else {
            for (int c : Leaves(choice.submenu)) leaves.push_back(c);
        }
    }
    return leaves;
}

class Menus : public MachineFixture {
protected:
    void SetUp() override {
        MachineFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        QFile ini(folder.filePath("Corvane.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("CipherKey=Corvane-Halver-1\n");
        ini.close();
        UseCipherKeyFile(folder.filePath("Corvane.ini"));
        host.folder = folder.path();
        RegisterError error;
        const auto file = BuildPackage(
            PackageParts{kRegister, {{0x10011, DataRecord{DataRecord::Raw, {0x58, 0x1B}}}}, {}, "", ""}, error);
        ASSERT_TRUE(file) << error.reason;
        package = folder.filePath("Engine.CrvTwr");
        ASSERT_TRUE(WriteWholeFile(package, *file->Encipher(), false));
        packageBytes = *ReadWholeFile(package, false);
    }

    void MakeGeneric(bool withTuneware) {
        host.defaults.clear();  // a TuneWare opened before became the machine's default
        Make(0, 0);
        RunFor(500);
        ASSERT_TRUE(machine->Has(MachineState::TunewareApplied)) << prompts.shown.join("|").toStdString();
        if (!withTuneware) return;
        ASSERT_EQ(machine->OpenTuneware(package), 1) << scripted.shown.join("|").toStdString();
        RunFor(500);
        ASSERT_TRUE(machine->HasOpenTuneware());
    }

    /// Opens the TuneWare menu, choosing command (0 dismisses it); answers OnTreeContextMenu's result.
    int Choose(int command) {
        scripted.menuChoices = {command};
        return OnTreeContextMenu(*machine, ContextTarget{kTuneware});
    }

    QTemporaryDir folder;
    QString package;
    ByteBuffer packageBytes;
    ScriptedPrompts scripted;
    bool scriptedSet = (SetPrompts(&scripted), true);
};

TEST_F(Menus, EachStateOffersItsEntries) {
    struct Case {
        bool open;
        std::vector<int> leaves;
    };
    const Case cases[] = {
        {false,
         {OpenTuneware, CreateTuneware, ModifyAccess, ModifyAccessOfMany, ModifyApplication, StructureUpdate,
          SaveDiskRegister, SaveDiskData, ShowDiskCharacteristics}},
        {true,
         {DataStateDisplay, CloseTuneware, SaveOpenRegister, SaveDiskRegister, SaveOpenData, SaveDiskData,
          CompleteUpdate, ImportValues, ImportValuesAndTexts, ImportTexts, ShowOpenCharacteristics,
          ShowDiskCharacteristics}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open ? "open" : "closed");
        MakeGeneric(c.open);
        EXPECT_EQ(Choose(0), 1);
        ASSERT_EQ(scripted.menusShown.size(), 1);
        EXPECT_EQ(Leaves(scripted.menusShown[0]), c.leaves);
        scripted.menusShown.clear();
        machine.reset();
    }
}

TEST_F(Menus, EveryEntryRunsCancelledAndConfirmedWithoutHarm) {
    for (bool open : {false, true}) {
        for (bool confirm : {false, true}) {
            MakeGeneric(open);
            Choose(0);
            const std::vector<int> leaves = Leaves(scripted.menusShown.back());
            machine.reset();
            for (int command : leaves) {
                SCOPED_TRACE(testing::Message() << "command " << command << (open ? " open" : " closed")
                                                << (confirm ? " confirmed" : " cancelled"));
                MakeGeneric(open);
                const Answer answer = confirm ? Answer::Yes : Answer::No;
                scripted.answers = {answer, answer, answer, answer};
                if (confirm) scripted.files = {package, package};
                EXPECT_EQ(Choose(command), 1);
                RunFor(50);
                EXPECT_EQ(*ReadWholeFile(package, false), packageBytes) << "an input was overwritten";
                scripted.answers.clear();
                scripted.files.clear();
                machine.reset();
            }
        }
    }
}

TEST_F(Menus, ClosingFromTheMenuLeavesTheMachineReadyForTheNextOne) {
    MakeGeneric(true);
    EXPECT_EQ(Choose(CloseTuneware), 1);
    RunFor(500);
    EXPECT_FALSE(machine->HasOpenTuneware());
    EXPECT_EQ(Choose(0), 1) << "the menus open again after a close " << std::hex << machine->StateWord();
}

TEST_F(Menus, AMachineWaitingForItsDataAnswersWithItsMessageAndNoMenu) {
    Make(0, 0);
    machine->ClearState(MachineState::TunewareApplied);
    EXPECT_EQ(Choose(OpenTuneware), 0);
    EXPECT_TRUE(scripted.menusShown.empty());
    ASSERT_EQ(scripted.shown.size(), 1);
    EXPECT_TRUE(scripted.shown[0].endsWith("No menu allowed\nWaiting for connection datas"));
}

TEST_F(Menus, AMachineHeldByALibraryOpensNothing) {
    MakeGeneric(false);
    machine->SetState(MachineState::HeldByLibrary);
    EXPECT_EQ(Choose(OpenTuneware), 0);
    EXPECT_TRUE(scripted.menusShown.empty());
    EXPECT_TRUE(scripted.shown.isEmpty());
}

}  // namespace
