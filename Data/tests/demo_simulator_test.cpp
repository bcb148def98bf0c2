// The demo TuneWare matches the simulated machines: identity, every object with its name, kind,
// access and first value, believable measures, and fault lists that name the demo's items.
#include <gtest/gtest.h>

#include <set>

#include "Tools/simulator/machine.h"
#include "Tools/simulator/simulator.h"
#include "demo_sources.h"
#include "register/register_reader.h"
#include "register/register_syntax.h"

namespace {

using corvsim::ObjectKind;

/// The whole demo: every part.
struct Demo {
    Demo() {
        PackError error;
        const auto built = BuildTunewarePackage(demo::Tuneware(true), error);
        EXPECT_TRUE(built) << error.Text();
        if (!built) return;
        file = *built;
        tuneware = demo::Declared(file.registerText, RegisterRole::TuneWare);
        const auto image = ApplicationDataImage::Parse(file.dataImage);
        EXPECT_TRUE(image);
        if (image) data = *image;
        system = demo::Declared(demo::MachineRegister(), RegisterRole::Machine);
    }
    TuneWareFile file;
    demo::Declarations tuneware, system;
    ApplicationDataImage data;
};

ObjectKind KindOnTheBus(const ItemDecl& item) {
    switch (item.kind) {
        case decl::ItemKind::Variable:
            return ObjectKind::Variable;
        case decl::ItemKind::ListOfValues:
            return ObjectKind::ValueList;
        case decl::ItemKind::Buffer:
        case decl::ItemKind::Configuration:
        case decl::ItemKind::Map:
            return ObjectKind::WordImage;
        case decl::ItemKind::ListSpt:
        case decl::ItemKind::ListSpl:
        case decl::ItemKind::ListSpd:
            return ObjectKind::EntryList;
        case decl::ItemKind::ParamDps:
            return ObjectKind::Text;
        case decl::ItemKind::ParamDpf:
            return ObjectKind::ByteArray;
        case decl::ItemKind::Reset:
            return ObjectKind::Command;
        default:
            ADD_FAILURE() << item.name << " has no object kind on the bus";
            return ObjectKind::Variable;
    }
}

/// Every declared item has its object, and the machine holds no object the register lacks.
void ExpectObjectsOf(const std::vector<ItemDecl>& items, const corvsim::Machine& machine, bool system) {
    std::set<uint32_t> declared;
    for (const ItemDecl& item : items) {
        declared.insert(item.dataId);
        const corvsim::MachineObject* object = machine.Objects().Find(item.dataId);
        ASSERT_NE(object, nullptr) << item.name;
        EXPECT_EQ(object->Name(), item.name);
        EXPECT_EQ(object->Kind(), KindOnTheBus(item)) << item.name;
    }
    for (const auto& [id, object] : machine.Objects().All()) {
        if ((id >> 16 == 0) == system) {
            EXPECT_TRUE(declared.count(id)) << object->Name() << " is not declared";
        }
    }
}

TEST(DemoAndSimulator, TheDemoMachinesHaveTheTunewaresIdentity) {
    const Demo demo;
    const AccessDecl& access = demo.tuneware.access;
    ASSERT_EQ(access.variants.size(), 1u);
    const corvsim::Simulator sim(corvsim::SimulatorConfig::Demo());
    for (uint16_t station : {33, 34}) {
        const corvsim::MachineIdentity& id = sim.FindMachine(station)->Config().identity;
        EXPECT_EQ(id.hardwareId, access.variants[0].hardware);
        EXPECT_EQ(id.systemSoftwareId, access.variants[0].systemSoftware);
        EXPECT_EQ(id.firmwareId, access.firmware);
        EXPECT_EQ(id.softwareId, access.software);
        EXPECT_EQ(id.groupId, access.group);
        EXPECT_EQ(id.domain.rfind(demo.file.domain + ":", 0), 0u)
            << id.domain << " continues the TuneWare's domain";
    }
}

TEST(DemoAndSimulator, EveryObjectIsServedWithItsAccessAndTheTunewaresValue) {
    const Demo demo;
    const corvsim::Simulator sim(corvsim::SimulatorConfig::Demo());
    for (uint16_t station : {33, 34}) {
        const corvsim::Machine& machine = *sim.FindMachine(station);
        ExpectObjectsOf(demo.tuneware.items, machine, false);
        ExpectObjectsOf(demo.system.items, machine, true);
        for (const ItemDecl& item : demo.tuneware.items) {
            const corvsim::MachineObject* object = machine.Objects().Find(item.dataId);
            if (!object) continue;
            EXPECT_EQ(object->Stored(), item.saved) << item.name;
            EXPECT_EQ(object->Writable(), item.acceptsWrites) << item.name;
            const DataRecord* record = demo.data.Find(item.dataId);
            if (!record) continue;
            // A list of values travels without its length word.
            const size_t skip = item.kind == decl::ItemKind::ListOfValues ? 2 : 0;
            const std::vector<uint8_t> value(record->bytes.begin() + static_cast<std::ptrdiff_t>(skip),
                                             record->bytes.end());
            EXPECT_EQ(object->Value(), value) << item.name << " at station " << station;
        }
    }
}

TEST(DemoAndSimulator, MeasuresStayWithinTheirLimitsWhileTheEngineRuns) {
    const Demo demo;
    corvsim::SimulatorConfig first = corvsim::SimulatorConfig::Demo();
    first.machines.resize(1);
    corvsim::Simulator sim(first);
    const corvsim::Machine& machine = *sim.FindMachine(33);
    std::map<std::string, std::pair<uint16_t, uint16_t>> seen;  // lowest, highest
    constexpr corvsim::Millis kStep = 100;
    constexpr int kSteps = 450;  // 45 s: the driver's whole cycle
    for (int step = 0; step < kSteps; ++step) {
        sim.Advance(kStep);
        for (const ItemDecl& item : demo.tuneware.items) {
            if (item.kind != decl::ItemKind::Variable || item.acceptsWrites) continue;
            const uint16_t value = machine.Objects().Find(item.dataId)->Word();
            EXPECT_GE(value, item.minimum) << item.name << " after " << (step + 1) * kStep << " ms";
            EXPECT_LE(value, item.maximum) << item.name << " after " << (step + 1) * kStep << " ms";
            auto [it, added] = seen.emplace(item.name, std::pair{value, value});
            it->second = {std::min(it->second.first, value), std::max(it->second.second, value)};
        }
    }
    // The engine idles, pulls away and revs: speed, load and throttle move over much of their range.
    EXPECT_LE(seen["ENGINE_RPMMES_0"].first, 1000);
    EXPECT_GE(seen["ENGINE_RPMMES_0"].second, 3000);
    EXPECT_GE(seen["ENGINE_LOAD"].second - seen["ENGINE_LOAD"].first, 400);
    EXPECT_GE(seen["POS_THROTTLE_0"].second, 500);
    EXPECT_GE(seen["SPARK_ADVANCE"].second - seen["SPARK_ADVANCE"].first, 50) << "the ignition map at work";
}

TEST(DemoAndSimulator, FaultListsNameFunctionAndGroupItemsThatPagesShow) {
    const Demo demo;
    std::set<uint32_t> shown;
    for (const FunctionDecl& function : demo.tuneware.interface.functions)
        for (const SupervisionDecl& supervision : function.supervisions)
            for (const ListDecl& list : supervision.lists)
                for (const std::string& name : list.items)
                    for (const ItemDecl& item : demo.tuneware.items)
                        if (item.name == name) shown.insert(item.dataId);
    const corvsim::Simulator sim(corvsim::SimulatorConfig::Demo());
    const corvsim::Machine& machine = *sim.FindMachine(33);
    for (auto [list, origin] :
         {std::pair{"VSYS_DIAG_FNC", decl::Origin::Fnc}, std::pair{"VSYS_DIAG_GRP", decl::Origin::Grp}}) {
        const auto entries = corvsim::EntriesOf(machine.Object(list)->Value());
        ASSERT_FALSE(entries.empty()) << list;
        bool memorised = false;
        for (uint32_t entry : entries) {
            const uint32_t id = DataId(origin, static_cast<uint16_t>(entry));
            EXPECT_TRUE(shown.count(id))
                << list << " names item " << (entry & 0xFFFF) << ", which no page shows";
            memorised = memorised || (entry & 0x00FF0000) != 0;
        }
        EXPECT_TRUE(memorised) << list << " holds a memorised fault";
    }
}

}  // namespace
