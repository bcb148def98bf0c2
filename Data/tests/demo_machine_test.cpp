// The shipped files on a real machine: the machine register binds, and the demo TuneWare's items,
// lists and supervision objects are made by the machine's own classes, which refuse what they
// cannot take. The libraries' handshakes go to the fake program of their tests.
#include <gtest/gtest.h>

#include "FakeHost.h"
#include "machine/tests/machine_fixture.h"
#include "register/register_reader.h"
#include "register/register_syntax.h"
#include "support/cipher.h"
#include "support/whole_file.h"

namespace {

std::string Decipher(const QString& path) {
    auto bytes = ReadWholeFile(path, false);
    if (!bytes || !DecipherBuffer(*bytes)) return {};
    return std::string(bytes->begin(), bytes->end());
}

struct Declared {
    std::vector<ItemDecl> items;
    InterfaceDecl interface;
};

Declared Read(const std::string& text, RegisterRole role) {
    Declared d;
    RegisterError error;
    const auto syntax = ParseRegisterSyntax(text, error);
    if (!syntax) return d;
    const auto access = ReadAccess(*syntax, role, error);
    const auto constants = ReadConstants(*syntax, role, error);
    const RegisterContext context{role, role == RegisterRole::TuneWare ? &*constants : nullptr,
                                  static_cast<int>(access->languages.size())};
    d.items = *ReadData(*syntax, context, error);
    const auto libraries = ReadExtend(*syntax, context, error);
    d.interface = *ReadInterface(*syntax, context, ActionNames(*libraries), error);
    return d;
}

TEST(DemoOnARealMachine, TheShippedDemoBecomesTheMachinesItemsListsAndObjects) {
    machinetest::TestPrompts prompts;
    SetPrompts(&prompts);
    FakeHost actionHost;
    machinetest::FakeMachineHost host;
    host.machineRegister = Decipher(CORVANE_BIN_DIR "/Corvane.CrvSys");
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

    for (const Declared& declared : {Read(host.machineRegister, RegisterRole::Machine),
                                     Read(twr.RegisterText(), RegisterRole::TuneWare)}) {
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

}  // namespace
