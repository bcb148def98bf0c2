// The shipped files on a real machine: the machine register binds, and the demo TuneWare's items,
// lists and supervision objects are made by the machine's own classes, which refuse what they
// cannot take. The libraries' handshakes go to the fake program of their tests.
#include <gtest/gtest.h>

#include "FakeHost.h"
#include "demo_sources.h"
#include "machine/machine_function.h"
#include "machine/supervision_object.h"
#include "machine/tests/machine_fixture.h"
#include "register/register_reader.h"
#include "register/register_syntax.h"
#include "support/cipher.h"
#include "support/whole_file.h"

namespace {

TEST(DemoOnARealMachine, TheShippedDemoBecomesTheMachinesItemsListsAndObjects) {
    machinetest::TestPrompts prompts;
    SetPrompts(&prompts);
    FakeHost actionHost;
    machinetest::FakeMachineHost host;
    host.machineRegister = demo::Deciphered(CORVANE_BIN_DIR "/Corvane.CrvSys");
    CCorvMac machine(33, 8, host);
    ASSERT_EQ(machine.Initialize(), 1) << prompts.shown.join(" | ").toStdString();
    CCorvTwr& twr = *machine.Tuneware();
    // As the connection does once domain and possessor are known.
    ASSERT_EQ(twr.LoadMachineRegisterInterface(), 1) << prompts.shown.join(" | ").toStdString();
    twr.ReleaseRegisterMaps();
    ASSERT_EQ(twr.Open(CORVANE_BIN_DIR "/Demo.CrvTwr"), 1) << prompts.shown.join(" | ").toStdString();
    ASSERT_EQ(twr.SelectHardware(0x00510001), 1);
    ASSERT_EQ(twr.LoadRegisterData(), 1) << prompts.shown.join(" | ").toStdString();
    ASSERT_EQ(twr.ParseInterface(), 1) << prompts.shown.join(" | ").toStdString();
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(" | ").toStdString();

    for (const demo::Declarations& declared : {demo::Declared(host.machineRegister, RegisterRole::Machine),
                                               demo::Declared(twr.RegisterText(), RegisterRole::TuneWare)}) {
        for (const ItemDecl& item : declared.items) {
            const CCorvDatDat* made = machine.FindDatByName(item.name);
            ASSERT_NE(made, nullptr) << item.name;
            EXPECT_EQ(made->GetKind(), static_cast<int>(item.kind)) << item.name;
        }
        for (const FunctionDecl& function : declared.interface.functions) {
            EXPECT_NE(machine.GetFncId(function.head.name), -1) << function.head.name;
            for (const SupervisionDecl& supervision : function.supervisions) {
                EXPECT_NE(machine.GetSupId(supervision.head.name), -1) << supervision.head.name;
                for (const ListDecl& list : supervision.lists) {
                    const CCorvDlgDlg* made = machine.FindDlg(machine.GetDlgId(list.head.name));
                    ASSERT_NE(made, nullptr) << list.head.name;
                    EXPECT_EQ(made->Items().size(), list.items.size()) << list.head.name;
                }
            }
        }
    }
    SetPrompts(nullptr);
}

// Each register names its menus in its own languages: the machine register is read before any
// TuneWare is open, and its System menu must still follow the program's language.
TEST(DemoOnARealMachine, BothRegistersMenusSpeakTheProgramsLanguage) {
    struct Case {
        int language;
        const char *system, *update, *engine, *recording;
    };
    const Case cases[] = {
        {1033, "System", "Update machine", "Engine", "Recording"},
        {1036, "Système", "Mettre à jour la machine", "Moteur", "Enregistrement"},
    };
    for (const Case& c : cases) {
        machinetest::TestPrompts prompts;
        SetPrompts(&prompts);
        FakeHost actionHost;
        actionHost.hostLanguage = c.language;
        machinetest::FakeMachineHost host;
        host.programLanguage = c.language;
        host.machineRegister = demo::Deciphered(CORVANE_BIN_DIR "/Corvane.CrvSys");
        CCorvMac machine(33, 8, host);
        ASSERT_EQ(machine.Initialize(), 1) << c.language << prompts.shown.join(" | ").toStdString();
        CCorvTwr& twr = *machine.Tuneware();
        ASSERT_EQ(twr.LoadMachineRegisterInterface(), 1);
        twr.ReleaseRegisterMaps();
        ASSERT_EQ(twr.Open(CORVANE_BIN_DIR "/Demo.CrvTwr"), 1);
        ASSERT_EQ(twr.SelectHardware(0x00510001), 1);
        ASSERT_EQ(twr.LoadRegisterData(), 1);
        ASSERT_EQ(twr.ParseInterface(), 1);

        const auto functionLabel = [&](const char* name) {
            const CCorvFncFnc* function = machine.FindFnc(machine.GetFncId(name));
            return function != nullptr ? function->GetLabel().toStdString() : std::string("(none)");
        };
        const CCorvSupSup* update = machine.FindSup(machine.GetSupId("UPDATE"));
        ASSERT_NE(update, nullptr);
        EXPECT_EQ(functionLabel("SYSTEM"), c.system) << c.language;
        EXPECT_EQ(update->GetLabel().toStdString(), c.update) << c.language;
        EXPECT_EQ(functionLabel("ENGINE"), c.engine) << c.language;
        EXPECT_EQ(functionLabel("RECORDING"), c.recording) << c.language;
        SetPrompts(nullptr);
    }
}

}  // namespace
