// The demo TuneWare loads on the machine register through CCorvTwr: every declared item, list,
// binding, record and board gauge arrives, with no message; and it holds what the demo promises.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "FakeHost.h"
#include "Platform/Module.h"
#include "Platform/Prompts.h"
#include "demo_sources.h"
#include "loading_machine.h"
#include "register/register_reader.h"
#include "register/register_syntax.h"
#include "support/cipher.h"
#include "support/whole_file.h"
#include "tuneware/corv_twr.h"

namespace {

bool KeptInTheTuneware(const ItemDecl& item) {
    const bool exchanged = item.origin == decl::Origin::Usr || item.origin == decl::Origin::Fnc ||
                           item.origin == decl::Origin::Grp;
    return exchanged && (IsTableKind(item.kind) || (item.kind == decl::ItemKind::Variable && item.saved));
}

class DemoOnTheMachine : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    /// Binds the machine register and opens and loads the TuneWare, as a connection does.
    void Load(const std::string& machineRegister, const QString& path) {
        machine.machineRegister = machineRegister;
        ASSERT_EQ(twr.LoadMachineRegisterAccess(), 1) << Shown();
        ASSERT_EQ(twr.LoadMachineRegisterExtend(), 1) << Shown();
        ASSERT_EQ(twr.LoadMachineRegisterData(), 1) << Shown();
        ASSERT_EQ(twr.LoadMachineRegisterInterface(), 1) << Shown();
        twr.ReleaseRegisterMaps();
        ASSERT_EQ(twr.Open(path), 1) << Shown();
        ASSERT_EQ(twr.SelectHardware(0x00510001), 1) << Shown();
        ASSERT_EQ(twr.LoadRegisterData(), 1) << Shown();
        ASSERT_EQ(twr.ParseInterface(), 1) << Shown();
        ASSERT_EQ(twr.LoadRegisterBoard(), 1) << Shown();
        EXPECT_TRUE(prompts.shown.isEmpty()) << Shown();
        EXPECT_TRUE(machine.refusals.empty()) << machine.refusals.front();
    }

    /// Everything both registers declare reached the machine.
    void ExpectEverythingLoaded(const demo::Declarations& system, const demo::Declarations& demo) {
        std::set<uint32_t> declared;
        for (const auto* d : {&system, &demo})
            for (const ItemDecl& item : d->items) declared.insert(item.dataId);
        EXPECT_EQ(machine.ended, declared) << "every item created, configured and ended";
        EXPECT_EQ(machine.configured, declared);

        std::map<std::string, size_t> lists, bindings;
        for (const auto* d : {&system, &demo}) {
            for (const FunctionDecl& function : d->interface.functions) {
                for (const SupervisionDecl& supervision : function.supervisions) {
                    if (!supervision.bindings.empty())
                        bindings[supervision.head.name] = supervision.bindings.size();
                    for (const ListDecl& list : supervision.lists) lists[list.head.name] = list.items.size();
                }
            }
        }
        std::map<std::string, size_t> listsLoaded;
        for (const auto& [name, ids] : machine.lists) listsLoaded[name] = ids.size();
        EXPECT_EQ(listsLoaded, lists);
        std::map<std::string, size_t> bound(machine.bindings.begin(), machine.bindings.end());
        EXPECT_EQ(bound, bindings);

        for (const ItemDecl& item : demo.items) {
            if (KeptInTheTuneware(item)) {
                EXPECT_TRUE(machine.references.count(item.dataId)) << item.name;
            }
        }
        EXPECT_EQ(machine.board.gauges.size(), demo.gauges) << "no gauge skipped";
        EXPECT_EQ(twr.CheckApplicationData(), DataCheck::Usable);
        EXPECT_LE(twr.DataLength(), twr.VariantMemory());
    }

    std::string Shown() const { return prompts.shown.join(" | ").toStdString(); }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope{prompts};
    FakeHost host;  // answers the action libraries' handshakes
    LoadingMachine machine;
    ActionLibraries libraries;
    CCorvTwr twr{machine, libraries, dir.path()};
};

TEST_F(DemoOnTheMachine, TheShippedFilesLoadTogether) {
    const std::string system = demo::Deciphered(CORVANE_BIN_DIR "/Corvane.CrvSys");
    ASSERT_FALSE(system.empty());
    Load(system, CORVANE_BIN_DIR "/Demo.CrvTwr");
    if (HasFatalFailure()) return;
    ExpectEverythingLoaded(demo::Declared(system, RegisterRole::Machine),
                           demo::Declared(twr.RegisterText(), RegisterRole::TuneWare));
}

TEST_F(DemoOnTheMachine, EveryPartLoadsWithTheOthersAndBindsTheSevenLibraries) {
    const std::string text = demo::MachineRegister();
    const QString path = dir.filePath("Demo.CrvTwr");
    ASSERT_TRUE(demo::WritePackage(demo::Tuneware(true), path));
    Load(text, path);
    if (HasFatalFailure()) return;
    const demo::Declarations system = demo::Declared(text, RegisterRole::Machine);
    const demo::Declarations demo = demo::Declared(twr.RegisterText(), RegisterRole::TuneWare);
    ExpectEverythingLoaded(system, demo);

    for (const char* file : {"CorvRda.dll", "CorvDia.dll", "CorvPos.dll", "CorvMaj.dll", "CorvCal.dll",
                             "CorvDus.dll", "CorvDom.dll"})
        EXPECT_NE(libraries.Find(QString::fromLatin1(file)), nullptr) << file;
    // Every action a register takes from a library runs on some event.
    std::set<std::pair<std::string, std::string>> actions;
    for (const auto* d : {&system, &demo}) {
        for (const LibraryDecl& library : d->libraries)
            for (const LibraryExportDecl& e : library.exports) actions.emplace(library.file, e.name);
    }
    EXPECT_EQ(machine.actionsBound.size(), actions.size());
}

TEST_F(DemoOnTheMachine, TheDemoHoldsWhatItPromises) {
    const QString path = dir.filePath("Demo.CrvTwr");
    ASSERT_TRUE(demo::WritePackage(demo::Tuneware(true), path));
    Load(demo::MachineRegister(), path);
    if (HasFatalFailure()) return;
    const demo::Declarations demo = demo::Declared(twr.RegisterText(), RegisterRole::TuneWare);
    std::map<std::string, const ItemDecl*> byName;
    for (const ItemDecl& item : demo.items) byName[item.name] = &item;

    EXPECT_EQ(twr.Languages(), (std::vector<uint32_t>{1033, 1036}));
    for (const ItemDecl& item : demo.items) {
        EXPECT_TRUE(item.display.declared) << item.name << " has a title of its own";
        EXPECT_EQ(item.display.title.size(), 2) << item.name;
    }
    // The standard variables that the automatic dashboard looks for.
    for (const char* name : {"ENGINE_RPMMES_0", "ENGINE_TRQMES_0", "POS_THROTTLE_0", "POS_THROTTLE_1",
                             "POS_THROTPED_0", "PRS_INTAKE_0", "AFL_INTAKE_0", "PRS_HFUEL_0", "PRS_LFUEL_0",
                             "LAMBDA_0", "LAMBDA_1", "TEMP_ENGINE_0"}) {
        ASSERT_TRUE(byName.count(name)) << name;
        EXPECT_TRUE(machine.IsDisplayableItem(byName[name]->dataId)) << name;
    }
    // A kept setting of every value type.
    std::set<int> types;
    for (const ItemDecl& item : demo.items)
        if (item.kind == decl::ItemKind::Variable && item.saved) types.insert(item.valueType);
    EXPECT_EQ(types.size(), 22u);
    // Every kind of item the demo shows off.
    std::set<std::string> keywords;
    bool group = false;
    for (const ItemDecl& item : demo.items) {
        keywords.insert(item.keyword);
        group = group || item.origin == decl::Origin::Grp;
    }
    for (const char* keyword : {"VAI", "VAL", "BUF", "CNF", "LOV", "MAP", "MAI", "MAL"})
        EXPECT_TRUE(keywords.count(keyword)) << keyword;
    EXPECT_TRUE(group);
    // 16 x 16 ignition, injection and richness on speed and load; a map that may change size.
    for (const char* name : {"IGNITION_MAP", "INJECTION_MAP", "RICHNESS_MAP"}) {
        const ItemDecl& map = *byName.at(name);
        EXPECT_EQ(map.xAxis, "ENGINE_RPMMES_0") << name;
        EXPECT_EQ(map.yAxis, "ENGINE_LOAD") << name;
        const DataRecord* record = twr.DataImage().Find(map.dataId);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->bytes[2] | record->bytes[3] << 8, 16) << name << " lines";
        EXPECT_EQ(record->bytes[4] | record->bytes[5] << 8, 16) << name << " columns";
    }
    EXPECT_TRUE(std::any_of(demo.items.begin(), demo.items.end(),
                            [](const ItemDecl& i) { return i.kind == decl::ItemKind::Map && i.resizable; }));
    // Pages of all five list kinds.
    std::set<ListKind> kinds;
    size_t pages = 0;
    for (const FunctionDecl& function : demo.interface.functions) {
        for (const SupervisionDecl& supervision : function.supervisions) {
            pages += supervision.kind == SupervisionKind::Page ? 1 : 0;
            for (const ListDecl& list : supervision.lists) kinds.insert(list.kind);
        }
    }
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_GE(pages, 5u);
    // Every kind of gauge on the board.
    std::set<GaugeType> gauges;
    for (const DEVBOARD& gauge : machine.board.gauges) gauges.insert(gauge.type);
    EXPECT_EQ(gauges.size(), 10u);
    // Places are relative to the main window, which leaves a column of 430 pixels at the right
    // of a screen 1920 wide: every shown gauge stands in it, clear of the pages.
    for (const DEVBOARD& gauge : machine.board.gauges) {
        if (gauge.shown == 0) continue;
        const std::string name = gauge.names.empty() ? std::string() : gauge.names.front().toStdString();
        EXPECT_GE(gauge.rect.left, 1920 - 430) << name;
        EXPECT_LE(gauge.rect.right, 1920) << name;
    }
}

TEST_F(DemoOnTheMachine, ALibraryThatCannotServeTheRegisterIsNamedAndStopsTheBinding) {
    // A file that matches the name and the version pattern but answers another version.
    const QString impostor = QDir(Module::ProgramFolder()).filePath("CorvRda.19Z.so");
    QFile::remove(impostor);
    ASSERT_TRUE(QFile::link(QStringLiteral(CORVANE_BIN_DIR "/CorvRda.so"), impostor));
    struct Case {
        const char* library;
        int machineNumber;
        const char* message;
        bool kept;  // the library itself was found and stays loaded for the machine
    } cases[] = {
        {"DLL(\"CorvRda.dll\"=0x10007,ACT=CHXRDA)", 33, "Dll CorvRda.dll not found ( CorvRda.dll ) \nLine 2",
         false},
        {"DLL(\"CorvRda.dll\"=0x10009,ACT=CHXRDA)", 33,
         "Dll CorvRda.dll, requested version not found ( CorvRda.dll ) \nLine 2", false},
        {"DLL(\"CorvRda.dll\"=0x10005,ACT=CHXRDA,ACT=NOSUCH)", 33,
         "Function not found in Dll CorvRda.dll ( NOSUCH ) \nLine 2", true},
        // Nothing told the TuneWare that the library may serve every generic machine.
        {"DLL(\"CorvRda.dll\"=0x10005,ACT=CHXRDA)", 1,
         "This Tuneware can only be opened on the first GENERIC MACHINE\nPlease, use a newer Tuneware "
         "versionSIM4:0000000001 ( CorvRda.dll ) \nLine 2",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        LoadingMachine bare;
        bare.number = c.machineNumber;
        bare.machineRegister =
            std::string("{ACCESS} IDENT(LOC=(1033,1036))\n{EXTEND} ") + c.library + "\n{INTERFACE}\n";
        ActionLibraries kept;
        CCorvTwr tuneware{bare, kept, dir.path()};
        prompts.shown.clear();
        ASSERT_EQ(tuneware.LoadMachineRegisterAccess(), 1) << Shown();
        EXPECT_EQ(tuneware.LoadMachineRegisterExtend(), 0);
        ASSERT_EQ(prompts.shown.size(), 1);
        EXPECT_EQ(prompts.shown[0], QString("SIM4:0000000001\nRegister error (external action)\n") +
                                        QString::fromUtf8(c.message));
        EXPECT_EQ(kept.Find(QStringLiteral("CorvRda.dll")) != nullptr, c.kept);
    }
    QFile::remove(impostor);
}

}  // namespace
