#pragma once
// A generic machine of the menu tests, with or without a small TuneWare: LIMIT is a tuning the
// user edits, RPM a measure shown only, IGNITION a map.

#include <QFile>
#include <QTemporaryDir>

#include "Tests/support/folder_cipher_key.h"
#include "machine/machine_tuning_store.h"
#include "machine/menus/context_menus.h"
#include "machine/tests/machine_fixture.h"
#include "support/cipher_key.h"
#include "support/whole_file.h"
#include "tuneware/package_builder.h"

namespace {

using namespace machinetest;

constexpr int kTuneware = 2;

const std::string kRegister = R"({ACCESS}
IDENT(FRM=0x100,SFT=0x10103,GRP=0x21,LOC=1033)
VARIANT(HRD=0x1001,SYS=0x10200,LMD=4096)
{DATA}
VAR(LIMIT,USR=17,MIN=100,MAX=9000,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)
VAR(RPM,USR=18,MAX=9000,EME=TRUE)
VAI(INJECTION,USR=19,MAX=30000,LINK=RPM,EME=TRUE)
VAL(RICHNESS,USR=20,MAX=2000,EME=TRUE)
{DISPLAY}
ITEM(LIMIT,HELP="Speed limit")
ITEM(RPM,FLT=3750)
{INTERFACE}
FNCAPP(ENGINE,TITLE="Engine",SUPPAG(PAGE,TITLE="Page",LISTVAR(VARS,ITEMS=(LIMIT,RPM))))
FNCTWR(TOOLS,TITLE="Tools",SUPEXE(RUNNER,TITLE="Runner"))
)";

/// The tuning store's questions, answered as a user who takes what is offered: every entry as it
/// was proposed, and neither report's TuneWare update. A sound TuneWare on a generic machine
/// raises no report.
struct OfferTakingDialogs final : TuningDialogs {
    void ConfirmDataAccess(DataActionMode, const QString&, DataActionEntries&) override {}
    bool ReportTunewareFaults(const QString&, const DataFaultEntries&) override {
        ADD_FAILURE() << "faults reported";
        return false;
    }
    bool ReportTunewareSecurity(const QString&, int&) override {
        ADD_FAILURE() << "security reported";
        return false;
    }
};

/// The commands of the offered, enabled leaves, in menu order.
inline std::vector<int> Leaves(const std::vector<MenuChoice>& choices) {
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
        ASSERT_TRUE(UseFolderCipherKey(folder));
        host.folder = folder.path();
        // The program's own data protection check, which notes the items' display attributes.
        host.makeStore = [](CCorvMac& m) {
            return std::make_unique<MachineTuningStore>(m, std::make_unique<OfferTakingDialogs>());
        };
        RegisterError error;
        const auto file = BuildPackage(
            PackageParts{kRegister, {{0x10011, DataRecord{DataRecord::Raw, {0x58, 0x1B}}}}, {}, "", ""},
            error);
        ASSERT_TRUE(file) << error.reason;
        package = folder.filePath("Engine.CrvTwr");
        ASSERT_TRUE(WriteWholeFile(package, *file->Encipher(), false));
        packageBytes = *ReadWholeFile(package, false);
    }

    void MakeGeneric(bool withTuneware) {
        host.defaults.clear();  // a TuneWare opened before became the machine's default
        alive = false;          // no machine answers a generic one
        Make(0, 0);
        RunFor(500);
        ASSERT_TRUE(machine->Has(MachineStateFlags::TunewareApplied))
            << prompts.shown.join("|").toStdString();
        if (!withTuneware) return;
        ASSERT_EQ(machine->OpenTuneware(package), 1) << scripted.shown.join("|").toStdString();
        RunFor(500);
        ASSERT_TRUE(machine->Has(MachineStateFlags::DataOnline)) << scripted.shown.join("|").toStdString();
    }

    /// Opens the TuneWare menu, choosing command (0 dismisses it); answers OnTreeContextMenu's result.
    int Choose(int command) {
        scripted.menuChoices = {command};
        return OnTreeContextMenu(*machine, ContextTarget{kTuneware});
    }
    /// Opens the menu of an item's row.
    int ChooseOnItem(uint32_t dataId, int command) {
        scripted.menuChoices = {command};
        ContextTarget target;
        target.control = 0;
        target.item = static_cast<int>(dataId);
        target.page = 0;
        return OnTreeContextMenu(*machine, target);
    }

    QTemporaryDir folder;
    QString package;
    ByteBuffer packageBytes;
    ScriptedPrompts scripted;
    bool scriptedSet = (SetPrompts(&scripted), true);
};

}  // namespace
