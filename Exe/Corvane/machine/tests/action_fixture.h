/*
 * Runs a real machine and a loaded probe library against each other, so that tests can drive the
 * action interface in both directions. SetUp registers the fake program and resolves the library's
 * entries; OpenGeneric then writes a package into a temporary folder, opens it and lets the
 * machine run until its data is online. Requests leave through Send with the machine's slot and
 * come back by way of the program's slot lookup, while exports called by the machine arrive at the
 * one shared hook. Ends of actions only queue up until PumpEnds stops their objects. A machine
 * must exist before anything is sent.
 */
#pragma once
// A machine of the machine fixture with a TuneWare that binds the test library CorvPrb, and the
// program as ACTIONDLL sees it. Requests go out through the library's PRBSEND, so they cross
// into the program through its exported ACTIONDLL as a shipped library's do.

#include "Interfaces/ActionLibrary.h"
#include "Interfaces/ActionRequests.h"
#include "Platform/Module.h"
#include "Tests/support/folder_cipher_key.h"
#include "Tests/support/package_image.h"
#include "Tests/support/value_buffers.h"
#include "machine/action_dll.h"
#include "machine/tests/machine_fixture.h"
#include "support/cipher_key.h"
#include "tuneware/corv_twr.h"
#include "tuneware/package_images.h"
#include "tuneware/tuneware_file.h"

#include <dlfcn.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace actiontest {

using namespace machinetest;

/// The program: the fixture's machine in its slot, and the ends of actions it was told.
class FakeProgram final : public ActionProgram {
public:
    // Not owned: the fixture's machine member holds the object. While this is null every slot
    // lookup gives null.
    CCorvMac* machine = nullptr;
    // Slot and supervision id of each posted end, oldest first; PumpEnds empties it from the
    // front.
    std::deque<std::pair<int, int>> ends;
    std::string possessor;

    CCorvMac* MachineInSlot(uint32_t slot) const override {
        // A request for another slot gets null even while a machine exists: with the machine in
        // slot 8, slot 0 finds nothing.
        return machine != nullptr && static_cast<uint32_t>(machine->Slot()) == slot ? machine : nullptr;
    }
    // Only records the end. Stopping the object here would run its closing actions inside the
    // request that asked for the end.
    void PostActionEnd(int slot, int supervisionId) override { ends.emplace_back(slot, supervisionId); }
    QString StartFolder() const override { return QStringLiteral("/opt/corvane"); }
    QString SystemFileName() const override { return QStringLiteral("Corvane.CrvSys"); }
    uint32_t ProgramVersion() const override { return 0x00050000; }
    int SystemVersionCode() const override { return 5; }
    std::string UserPossessor() const override { return possessor; }
};

/// What the probe's actions do, set by each test.
inline std::function<void(const std::string& exportName, uint32_t slot, const std::string& name)>&
ProbeHook() {
    // A static local of an inline function is one object for the whole program, so the hook
    // outlives a test and has to be cleared between tests.
    static std::function<void(const std::string&, uint32_t, const std::string&)> hook;
    return hook;
}
// A plain function, because the library takes a bare function pointer. It looks the hook up at
// each call, so a test can change the hook without registering again.
inline void CallProbeHook(const char* exportName, uint32_t slot, const char* name) {
    // Calling an empty std::function throws, and exports may run while no test has set a hook.
    if (ProbeHook()) ProbeHook()(exportName, slot, name);
}

using ::Buffer;

// Goes into the register text and into both images, so the three agree.
inline constexpr uint32_t kSystemSoftware = 0x00010200;

using packagetest::Image;

/// The package the tests open: CorvPrb bound, three variables, a page, an action and a control.
struct ProbePackage {
    // These numbers are written both to the register text and to the images, so a test that
    // changes one here changes it in both places.
    uint32_t firmware = 0x00A10001;
    uint32_t software = 0x00000103;
    uint32_t group = 0x0042;
    uint32_t hardware = 0x0000C0DE;
    uint32_t dataMemory = 50;
    std::string domain = "HALVER:DEMO";

    // Numbers are printed in decimal: firmware 0x00A10001 becomes FRM=10551297 and group 0x0042
    // becomes GRP=66. The tests rely on the ids that follow from the declarations: USR=16 is item
    // 0x10010, USR=17 is 0x10011 and GRP=5 is 0x30005.
    [[nodiscard]] std::string Register() const {
        // The raw string's first character closes VARIANT. Its text must not contain a closing
        // parenthesis directly followed by a quote, which would end the literal early.
        return "{ACCESS}\nIDENT(FRM=" + std::to_string(firmware) + ",SFT=" + std::to_string(software) +
               ",GRP=" + std::to_string(group) +
               ",LOC=(1033,1036))\nVARIANT(HRD=" + std::to_string(hardware) +
               ",SYS=" + std::to_string(kSystemSoftware) + ",LMD=" + std::to_string(dataMemory) + R"()
{CONST}
CONST(RPM_MAX=9000)
{EXTEND}
DLL("CorvPrb.dll"=0x10000,ACT=RUNPRB,ACT=RSTPRB,ACT=TIMPRB,ACT=SAVPRB,ACT=FREPRB,AFF=AFFPRB,AFX=AFXPRB,AFS=AFSPRB)
{DATA}
VAR(RPM,USR=16,MAX=RPM_MAX,EME=TRUE)
VAR(LIMIT,USR=17,MIN=100,MAX=9000,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)
VAR(PRESSURE,GRP=5,MAX=1000,EME=TRUE)
VAR(SHOWN_AFF,DYN=1,MAX=1000)
VAR(SHOWN_AFX,DYN=2,MAX=1000)
VAR(SHOWN_AFS,VRT=3,MAX=1000)
{DISPLAY}
ITEM(LIMIT,TITLE="Limit",VUS=TITLE)
ITEM(SHOWN_AFF,AFF=AFFPRB)
ITEM(SHOWN_AFX,AFF=AFXPRB)
ITEM(SHOWN_AFS,AFF=AFSPRB)
{INTERFACE}
FNCAPP(ENGINE,TITLE="Engine",
  SUPPAG(PAGE,TITLE="Page",LISTVAR(VARS,ITEMS=(RPM,LIMIT)),LISTVAR(MORE,ITEMS=RPM)))
FNCTWR(TOOLS,TITLE="Tools",
  SUPEXE(RUNNER,TITLE="Runner",HELP="Runs",ONRUN(RUNNER,RUNPRB()),ONCLOSE(RUNNER,RSTPRB()),
    ONRECEIVED(LIMIT,FREPRB())),
  SUPCTL(GUARD,ONSAVETWR(GUARD,SAVPRB())),
  SUPEXE(TICKER,ONTIMER(TICKER,TIMPRB())))
)";
    }
};

class ActionFixture : public MachineFixture {
protected:
    void SetUp() override {
        MachineFixture::SetUp();
        ASSERT_TRUE(UseFolderCipherKey(folder));
        SetActionProgram(&program);
        // RTLD_NODELETE keeps the library and its static data mapped for the whole process, so
        // what one test sets in it is still there for the next. RTLD_NOW makes an unresolved
        // function fail here and not in the middle of a test.
        probe = dlopen(ProbePath().c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        ASSERT_NE(probe, nullptr) << dlerror();
        send = reinterpret_cast<ActionDllProc>(dlsym(probe, "PRBSEND"));
        reinterpret_cast<void (*)(void (*)(const char*, uint32_t, const char*))>(dlsym(probe, "PRBSETHOOK"))(
            &CallProbeHook);
        setModuleBits = reinterpret_cast<void (*)(int32_t)>(dlsym(probe, "PRBSETMODULEBITS"));
        // Set anew for each test, since the library keeps the value of the test before.
        setModuleBits(1);
        ProbeHook() = nullptr;
    }
    void TearDown() override {
        // Cleared first: a hook may capture the test object, and exports could still run while the
        // machine is being deleted.
        ProbeHook() = nullptr;
        program.machine = nullptr;  // as the document's table, which empties a slot before deleting
        machine.reset();
        // Withdrawn only after the machine is gone, so a request made during its deletion still
        // meets a program, one with an empty slot.
        SetActionProgram(nullptr);
        MachineFixture::TearDown();
    }

    static std::string ProbePath() { return (Module::ProgramFolder() + "/CorvPrb.100.so").toStdString(); }

    QString Write(const ProbePackage& p, const QString& name = QStringLiteral("Probe.CrvTwr"),
                  bool withRecords = true) {
        ApplicationDataImage data;
        data.firmware = p.firmware;
        data.software = p.software;
        data.group = p.group;
        // The record of LIMIT: 0x58, 0x1B read low byte first is 0x1B58, or 7000, the same as its
        // INI value.
        if (withRecords) data.records[0x10011] = DataRecord{DataRecord::Raw, {0x58, 0x1B}};
        TuneWareFile file;
        file.domain = p.domain;
        file.registerText = p.Register();
        file.systemImages = {Image(ImageKind::System, 64, {p.hardware, kSystemSoftware, 0, 0, 0})};
        file.applicationImage =
            Image(ImageKind::Application, 160, {0, kSystemSoftware, p.firmware, p.software, p.group});
        file.dataImage = data.Build();
        const std::optional<ByteBuffer> bytes = file.Encipher();
        EXPECT_TRUE(bytes.has_value());
        QFile out(folder.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<qint64>(bytes->size()));
        // The file is flushed and closed when the local QFile is destroyed on return, so the
        // caller can open the path at once.
        return out.fileName();
    }

    /// The generic machine 1 (slot 0) with the probe's TuneWare open and its data online.
    void OpenGeneric(const ProbePackage& p = ProbePackage{}) {
        alive = false;
        Make(0, 0);
        // Set before the open, so that a request made while the TuneWare opens already finds the
        // machine.
        program.machine = machine.get();
        ASSERT_EQ(machine->OpenTuneware(Write(p)), 1) << prompts.shown.join("|").toStdString();
        RunFor(100);
        ASSERT_TRUE(machine->Has(MachineStateFlags::DataOnline)) << prompts.shown.join("|").toStdString();
    }

    /// A bus machine (station 40, slot 8) without a TuneWare.
    void MakeBusMachine() {
        Make(40);
        program.machine = machine.get();
    }

    int32_t Send(uint32_t code, const std::string& name, Buffer& buffer) {
        return send(static_cast<uint32_t>(machine->Slot()), code, name.c_str(), &buffer.b);
    }
    int32_t Send(uint32_t code, Buffer& buffer) { return Send(code, "", buffer); }
    /// Sends with an empty buffer and gives the reply.
    Buffer Ask(uint32_t code, const std::string& name = "", int32_t* result = nullptr) {
        Buffer buffer;
        const int32_t r = Send(code, name, buffer);
        if (result != nullptr) *result = r;
        // Without a result pointer, any answer but ACT_DONE fails the test; with one, judging the
        // answer is left to the caller.
        EXPECT_TRUE(result != nullptr || r == ACT_DONE) << std::hex << code << " answered " << r;
        return buffer;
    }

    /// Handles the ends of actions as the document does.
    void PumpEnds() {
        while (!program.ends.empty()) {
            const auto [slot, id] = program.ends.front();
            // Removed before the object stops, because its closing actions may post further ends;
            // those are handled by the same loop.
            program.ends.pop_front();
            if (CCorvSupSup* object = machine->FindSup(id)) object->Deactivate();
        }
    }

    QTemporaryDir folder;
    FakeProgram program;
    void* probe = nullptr;
    ActionDllProc send = nullptr;
    void (*setModuleBits)(int32_t) = nullptr;
};

}  // namespace actiontest
