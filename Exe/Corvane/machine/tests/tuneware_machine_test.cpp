// A machine takes its TuneWare: it opens the default one at connection, checks it, goes online,
// keeps its rights fixed, and closes it safely.
#include "Tests/support/folder_cipher_key.h"
#include "Tests/support/package_image.h"
#include "machine/tests/machine_fixture.h"

#include "dataitems/item_state.h"
#include "machine/state_bits.h"
#include "machine/system_objects.h"
#include "support/cipher_key.h"
#include "tuneware/corv_twr.h"
#include "tuneware/package_images.h"
#include "tuneware/tuneware_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <functional>

using namespace machinetest;

namespace {
constexpr uint32_t kSystemSoftware = 0x00010200;

using packagetest::Image;

struct Package {
    uint32_t firmware = 0x00A10001;
    uint32_t software = 0x00510203;
    uint32_t group = 0x0042;
    uint32_t hardware = 0x0000C0DE;
    std::string domain = "HALVER:DEMO";
    uint32_t securityWord = TuneWareFile::kNewSecurityWord;
};

std::string RegisterOf(const Package& p) {
    return "{ACCESS}\nIDENT(FRM=" + std::to_string(p.firmware) + ",SFT=" + std::to_string(p.software) +
           ",GRP=" + std::to_string(p.group) + ",LOC=1033)\nVARIANT(HRD=" + std::to_string(p.hardware) +
           ",SYS=" + std::to_string(kSystemSoftware) + R"(,LMD=4096)
{DATA}
VAR(RPM,USR=16,MAX=9000,EME=TRUE)
VAR(LIMIT,USR=17,MIN=100,MAX=9000,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)
VAR(PRESSURE,GRP=5,MAX=1000,EME=TRUE)
{INTERFACE}
FNCAPP(ENGINE,TITLE="Engine",
  SUPPAG(PAGE,TITLE="Page",LISTVAR(VARS,ITEMS=(RPM,LIMIT))))
FNCMAC(TOOLS,SUPEXE(RUNNER))
)";
}

class Tuneware : public MachineFixture {
protected:
    void SetUp() override {
        MachineFixture::SetUp();
        ASSERT_TRUE(UseFolderCipherKey(folder));
        answers[0x10010] = {0x10, 0x07};  // RPM 1808
        answers[0x10011] = {0x58, 0x1B};  // LIMIT 7000
    }

    QString Write(const Package& p, const QString& name = QStringLiteral("Engine.CrvTwr")) {
        ApplicationDataImage data;
        data.firmware = p.firmware;
        data.software = p.software;
        data.group = p.group;
        data.records[0x10011] = DataRecord{DataRecord::Raw, {0x58, 0x1B}};
        TuneWareFile file;
        file.domain = p.domain;
        file.securityWord = p.securityWord;
        file.registerText = RegisterOf(p);
        file.systemImages = {Image(ImageKind::System, 64, {p.hardware, kSystemSoftware, 0, 0, 0})};
        file.applicationImage =
            Image(ImageKind::Application, 160, {0, kSystemSoftware, p.firmware, p.software, p.group});
        file.dataImage = data.Build();
        const std::optional<ByteBuffer> bytes = file.Encipher();
        EXPECT_TRUE(bytes.has_value());
        QFile out(folder.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<qint64>(bytes->size()));
        return out.fileName();
    }

    /// Connects station 40 with its default TuneWare.
    void ConnectWith(const Package& p) {
        host.defaults[40] = Write(p);
        Make(40);
        RunFor(1000);
    }

    QTemporaryDir folder;
};

constexpr uint32_t kOnline = MachineStateFlags::DataOnline | MachineStateFlags::DataPolled;

/// A data-protection check that asks the user first, as the real one may, and then reads every
/// tuning item.
struct ConfirmingStore final : TuningStore {
    explicit ConfirmingStore(CCorvMac& machine) : machine(machine) {}
    int CheckDataProtection() override {
        ++checks;
        if (machine.Tuneware()->ParseInterface() == 0) return 0;
        machine.Box(QStringLiteral("READ THE DATAS FROM THE MACHINE ?"), Box::YesNo);
        itemsSeenAfterBox = 0;
        machine.Items().ForEach([&](CCorvDatDat& item) {
            if (item.DataId() >= 0x10000 && item.GetKind() == ItemKind::Variable) ++itemsSeenAfterBox;
        });
        machine.SetState(MachineStateFlags::DataSecurityMask);
        return 1;
    }
    int CanSaveTuneware() override { return 1; }
    void SelectDataToStore(int) override {}
    int UpgradeTuneware(const QString&) override { return 1; }
    CCorvMac& machine;
    int checks = 0;
    int itemsSeenAfterBox = -1;
};
}  // namespace

TEST_F(Tuneware, TheDefaultTunewareOpensAtConnectionAndTheDataGoOnline) {
    ConnectWith(Package{});
    ASSERT_TRUE(machine->HasOpenTuneware()) << prompts.shown.join("|").toStdString();
    EXPECT_EQ(machine->StateWord() & kOnline, kOnline);
    EXPECT_EQ(MachineStateFlags::Nibble(machine->StateWord()), 0xFu);
    for (int right = 1; right <= 28; ++right) EXPECT_EQ(machine->GetAccessLevel(right), 0) << right;
    const auto* rpm = machine->FindDatByName("RPM");
    ASSERT_NE(rpm, nullptr);
    EXPECT_TRUE(rpm->IsValid());
    const CCorvSupSup* page = machine->FindSup(machine->GetSupId("PAGE"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsRunning()) << "pages of an application function start by themselves";
    EXPECT_FALSE(machine->FindSup(machine->GetSupId("RUNNER"))->IsRunning())
        << "not on the auto-activation list";
    EXPECT_FALSE(machine->DefaultTunewarePending());
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join("|").toStdString();
}

TEST_F(Tuneware, AForeignFirmwareIsRefusedSilentlyAsDefaultAndWithItsMessageOtherwise) {
    Package foreign;
    foreign.firmware = 0x00B20002;
    ConnectWith(foreign);
    EXPECT_FALSE(machine->HasOpenTuneware());
    EXPECT_EQ(MachineStateFlags::Nibble(machine->StateWord()), 0u);
    EXPECT_TRUE(prompts.shown.isEmpty()) << "the default TuneWare fails silently";

    ASSERT_EQ(machine->OpenTuneware(Write(foreign, QStringLiteral("Other.CrvTwr"))), 1);
    RunFor(200);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0],
              "V8:042\nImpossible to use this Tuneware, no match with the machine firmware");
    EXPECT_FALSE(machine->HasOpenTuneware());
    RunFor(500);
    EXPECT_EQ(machine->StateWord() & MachineStateFlags::SystemObjectsAConfirmed,
              MachineStateFlags::SystemObjectsAConfirmed)
        << "the system register is bound again";
}

TEST_F(Tuneware, ATunewareForAnotherHardwareOrADomainThatDoesNotMatch) {
    Package other;
    other.hardware = 0x1234;
    Make(40);
    RunFor(500);
    EXPECT_EQ(machine->OpenTuneware(Write(other)), 0);
    EXPECT_EQ(prompts.shown.value(0),
              "Impossible to open this Tuneware\nImpossible to use this Tuneware, no match with the machine "
              "hardware");
    RunFor(500);  // the refusal bound the system register again, which reads the machine again

    Package elsewhere;
    elsewhere.domain = "OTHER:PLACE";
    ASSERT_EQ(machine->OpenTuneware(Write(elsewhere)), 1);
    RunFor(200);
    EXPECT_EQ(machine->GetAccessLevel(Right::TunewareDomain), 7);
    EXPECT_EQ(machine->GetAccessLevel(Right::Data), 7);
}

TEST_F(Tuneware, ALevelFixedAtTheFirstConnectionMustBeFoundAgain) {
    ConnectWith(Package{});
    ASSERT_EQ(machine->StateWord() & kOnline, kOnline);
    alive = false;
    RunFor(2100);
    EXPECT_TRUE(machine->HasOpenTuneware()) << "a lost connection keeps the TuneWare";
    answers[SystemObject::ApplicationFirmwareId] = Entries({0x00B20002});
    alive = true;
    RunFor(1000);
    EXPECT_EQ(host.postedCount(StateArgument::RightsMismatch), 1);
    EXPECT_FALSE(machine->HasOpenTuneware());
    EXPECT_EQ(machine->StateWord() & MachineStateFlags::DataOnline, 0u);
}

TEST_F(Tuneware, AReconnectionWithTheSameAnswersKeepsTheDataOnline) {
    ConnectWith(Package{});
    alive = false;
    RunFor(2100);
    alive = true;
    RunFor(1000);
    EXPECT_EQ(host.postedCount(StateArgument::RightsMismatch), 0);
    EXPECT_EQ(host.postedCount(StateArgument::AccessChecksPassed), 2);
    EXPECT_EQ(machine->StateWord() & kOnline, kOnline);
}

TEST_F(Tuneware, TheReReadListAsksAgainWhatAnotherPcChanged) {
    ConnectWith(Package{});
    host.sent.clear();
    answered = 0;
    const uint32_t byOtherPc = (14u << 22) | 0x10011;
    const uint32_t byThisPc = (13u << 22) | 0x10010;
    std::vector<uint8_t> list = Entries({byOtherPc, byThisPc});
    machine->OnFrame(DataFrame(40, 48, list), now);
    Tick();
    std::vector<uint16_t> reads;
    for (const auto& frame : host.sent)
        if ((frame.flags & WC_FLAG_REMOTE) != 0) reads.push_back(frame.object);
    EXPECT_EQ(reads, (std::vector<uint16_t>{0x11}));
}

TEST_F(Tuneware, AGroupFrameReachesTheItemItNames) {
    ConnectWith(Package{});
    const CCorvDatDat* pressure = machine->FindDatByName("PRESSURE");
    ASSERT_NE(pressure, nullptr);
    machine->OnFrame(DataFrame(40, 0x42, {5, 0, 0xF4, 0x01}, 3), now);
    EXPECT_EQ(pressure->GetValueRecord(), ValueRecord{int32_t{500}});
    machine->OnFrame(DataFrame(40, 0x42, {5, 0, 0xF5}, 3), now);
    EXPECT_EQ(pressure->GetValueRecord(), ValueRecord{int32_t{500}}) << "an odd length is dropped";
    machine->OnFrame(DataFrame(40, 0x43, {5, 0, 0x10, 0}, 3), now);
    EXPECT_EQ(pressure->GetValueRecord(), ValueRecord{int32_t{500}}) << "another group's frame";
}

TEST_F(Tuneware, TheIdentityChangingWhileAConfirmationIsOpenClosesTheTunewareAfterIt) {
    host.defaults[40] = Write(Package{});
    ConfirmingStore* store = nullptr;
    host.makeStore = [&](CCorvMac& m) {
        auto made = std::make_unique<ConfirmingStore>(m);
        store = made.get();
        return made;
    };
    Make(40);
    prompts.whileOpen = [&] {
        // Under the open confirmation, where the ticks go on, another machine answers on the
        // station: another heartbeat object, another domain.
        heartbeatObject = 0x7005;
        answers[SystemObject::DomainId] = Text("HALVER:DEMO:V8:043");
        RunFor(300);
        EXPECT_EQ(host.postedCount(StateArgument::IdentityChanged), 1);
        EXPECT_TRUE(machine->HasOpenTuneware()) << "the close waits for the confirmation";
    };
    RunFor(1000);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->checks, 1);
    EXPECT_EQ(store->itemsSeenAfterBox, 3) << "the check still reached every item after the box";
    EXPECT_EQ(host.postedCount(StateArgument::IdentityChanged), 1);
    EXPECT_FALSE(machine->HasOpenTuneware());
    EXPECT_EQ(machine->StateWord() & MachineStateFlags::DataOnline, 0u);
}

TEST_F(Tuneware, ClosingGivesTheMirrorWordsOfItsItemsBack) {
    ConnectWith(Package{});
    CCorvDatDat* restart = machine->FindDatByName("VSYS_RSTMAC");
    ASSERT_NE(restart, nullptr);
    restart->SetReadMode(-1);
    Tick();
    ASSERT_EQ(machine->MirrorWords().Count(), 1u);
    machine->CloseAndRebind();
    EXPECT_EQ(machine->MirrorWords().Count(), 0u);
    EXPECT_FALSE(machine->HasOpenTuneware());
    EXPECT_EQ(machine->FindDatByName("RPM"), nullptr);
    EXPECT_EQ(host.windows.reportResets, 1);
    EXPECT_EQ(host.windows.stopAsking, 1);
    EXPECT_NE(machine->FindDatByName("VSYS_RSTMAC"), nullptr) << "the system register is bound again";
}

TEST_F(Tuneware, AGenericMachineTakesTheTunewaresIdentityAsItsOwn) {
    alive = false;  // no machine answers a generic one
    Make(0, 0);
    ASSERT_EQ(machine->OpenTuneware(Write(Package{})), 1);
    RunFor(100);
    EXPECT_EQ(machine->StateWord() & MachineStateFlags::DataOnline, MachineStateFlags::DataOnline);
    EXPECT_EQ(machine->GetDataLabel(), "HALVER:DEMO");
    for (int right : {6, 7, 10, 12, 13, 14}) EXPECT_EQ(machine->GetAccessLevel(right), 0) << right;
    EXPECT_EQ(machine->StateWord() & MachineStateFlags::DataPolled, 0u)
        << "a generic machine is never polled";
    EXPECT_TRUE(host.sent.empty());
}

namespace {
/// The accepting check of the fixture, with a save test that answers as told.
struct SaveTestStore final : TuningStore {
    SaveTestStore(CCorvMac& machine, bool& accept, bool canSave) : inner(machine, accept), canSave(canSave) {}
    int CheckDataProtection() override { return inner.CheckDataProtection(); }
    int CanSaveTuneware() override { return canSave ? 1 : 0; }
    void SelectDataToStore(int noQuestion) override { inner.SelectDataToStore(noQuestion); }
    int UpgradeTuneware(const QString& path) override { return inner.UpgradeTuneware(path); }
    FakeTuningStore inner;
    bool canSave;
};

/// Marks an item as holding changes not yet saved. When an item records that is its own
/// business; the close command only asks it.
struct UnsavedMark : CCorvDatDat {
    static void Set(CCorvDatDat& item) { item.*kChanged = true; }
    static constexpr bool CCorvDatDat::*kChanged = &UnsavedMark::m_changed;
};
}  // namespace

TEST_F(Tuneware, CloseCommandAsksBeforeLosingTuningsThatCannotBeStored) {
    host.makeStore = [this](CCorvMac& m) {
        return std::make_unique<SaveTestStore>(m, host.acceptProtection, false);
    };
    ConnectWith(Package{});
    ASSERT_EQ(machine->StateWord() & kOnline, kOnline);
    ASSERT_EQ(machine->AddDatValueReal(0x10011, 100), 1);
    UnsavedMark::Set(*machine->FindDat(0x10011));
    ASSERT_TRUE(machine->HasUnsavedTunings());
    const int before = static_cast<int>(prompts.shown.size());

    prompts.answers = {Answer::No};
    EXPECT_EQ(machine->CloseTunewareCommand(), 0);
    EXPECT_TRUE(machine->HasOpenTuneware()) << "No keeps the TuneWare and its tunings";
    ASSERT_EQ(prompts.shown.size(), before + 1);
    EXPECT_EQ(prompts.shown.back(),
              "V8:042 - Engine\nThe tunings of this Tuneware cannot be saved because some data are "
              "not usable\nThe tuning modifications already done will be lost\nConsult data error reports\n"
              "PROCEED ?");

    prompts.answers = {Answer::Yes};
    EXPECT_EQ(machine->CloseTunewareCommand(), 1);
    EXPECT_FALSE(machine->HasOpenTuneware());
}

TEST_F(Tuneware, AConfirmedUpgradeClosesAsTheCloseCommandAndItsNoKeepsTheTunings) {
    struct UpgradingStore final : TuningStore {
        explicit UpgradingStore(CCorvMac& machine, bool& accept) : inner(machine, accept) {}
        int CheckDataProtection() override { return inner.CheckDataProtection(); }
        int CanSaveTuneware() override { return 0; }
        void SelectDataToStore(int noQuestion) override { inner.SelectDataToStore(noQuestion); }
        int UpgradeTuneware(const QString& path) override { return inner.UpgradeTuneware(path); }
        bool ReportTunewareSecurity(const QString&, int&) override {
            ++reports;
            return true;  // the user confirms the upgrade
        }
        FakeTuningStore inner;
        int reports = 0;
    };
    UpgradingStore* store = nullptr;
    host.makeStore = [this, &store](CCorvMac& m) {
        auto made = std::make_unique<UpgradingStore>(m, host.acceptProtection);
        store = made.get();
        return made;
    };
    Package weak;
    weak.securityWord = 0;
    ConnectWith(weak);
    ASSERT_TRUE(machine->HasOpenTuneware()) << prompts.shown.join("|").toStdString();
    ASSERT_NE(store, nullptr);
    const QString path = machine->Tuneware()->GetPathName();
    machine->SetReleaseMark(true);
    ASSERT_EQ(machine->AddDatValueReal(0x10011, 100), 1);
    UnsavedMark::Set(*machine->FindDat(0x10011));

    prompts.answers = {Answer::No};
    machine->CheckDataSecurity();
    ASSERT_EQ(store->reports, 1);
    EXPECT_TRUE(prompts.shown.back().endsWith("PROCEED ?")) << prompts.shown.join("|").toStdString();
    EXPECT_TRUE(machine->HasOpenTuneware()) << "No to the close question cancels the upgrade";
    EXPECT_TRUE(host.baseRequests.empty());

    prompts.answers = {Answer::Yes};
    machine->CheckDataSecurity();
    EXPECT_FALSE(machine->HasOpenTuneware());
    EXPECT_EQ(host.baseRequests, (std::vector<std::pair<int, int>>{{machine->Slot(), 2}}));
    EXPECT_EQ(machine->GetTwrName(), path);
}

TEST_F(Tuneware, CloseCommandStoresOrClosesWithoutAsking) {
    for (bool modified : {false, true}) {
        SCOPED_TRACE(modified ? "modified" : "unmodified");
        host.makeStore = [this](CCorvMac& m) {
            return std::make_unique<SaveTestStore>(m, host.acceptProtection, true);
        };
        ConnectWith(Package{});
        ASSERT_EQ(machine->StateWord() & kOnline, kOnline);
        if (modified) {
            ASSERT_EQ(machine->AddDatValueReal(0x10011, 100), 1);
            UnsavedMark::Set(*machine->FindDat(0x10011));
        }
        EXPECT_EQ(machine->HasUnsavedTunings(), modified);
        const QStringList before = prompts.shown;
        EXPECT_EQ(machine->CloseTunewareCommand(), 1);
        EXPECT_FALSE(machine->HasOpenTuneware());
        for (qsizetype i = before.size(); i < prompts.shown.size(); ++i) {
            EXPECT_FALSE(prompts.shown[i].contains("will be lost")) << prompts.shown[i].toStdString();
        }
        machine.reset();
    }
}

TEST_F(Tuneware, ClosingForTheProgramsEndRecordsTheDefaultOnceAndLeavesTheMachineBound) {
    ConnectWith(Package{});
    ASSERT_TRUE(machine->HasOpenTuneware());
    const QString path = machine->Tuneware()->GetPathName();
    host.defaults.clear();

    EXPECT_EQ(machine->CloseTunewareBeforeExit(), 1);
    EXPECT_FALSE(machine->HasOpenTuneware());
    EXPECT_EQ(host.defaults, (std::map<int, QString>{{40, path}}));
    // Another machine may still keep the program running: this one must be usable again.
    EXPECT_NE(machine->StateWord() & MachineStateFlags::SystemRegisterBound, 0U);

    // The user called that end off; the machine names its domain again. The next end finds it
    // closed and keeps the default it recorded.
    RunFor(1000);
    EXPECT_FALSE(machine->HasOpenTuneware());
    host.defaults.clear();
    EXPECT_EQ(machine->CloseTunewareBeforeExit(), 1);
    machine.reset();
    EXPECT_TRUE(host.defaults.empty()) << "the first end recorded it already";
}

namespace {
std::vector<std::string>& ValueCalls() {
    static std::vector<std::string> calls;
    return calls;
}
void OnValue(uint32_t /*slot*/, const char* name) {
    ValueCalls().push_back(name);
}

/// A store that records the monitored update it is asked for.
struct UpdatingStore final : TuningStore {
    explicit UpdatingStore(CCorvMac& machine) : machine(machine) {}
    int CheckDataProtection() override {
        if (machine.Tuneware()->ParseInterface() == 0) return 0;
        machine.SetState(MachineStateFlags::DataSecurityMask);
        return 1;
    }
    int CanSaveTuneware() override { return 1; }
    void SelectDataToStore(int) override {}
    int UpgradeTuneware(const QString& path) override {
        updates.push_back(path);
        return 1;
    }
    CCorvMac& machine;
    std::vector<QString> updates;
};
}  // namespace

TEST_F(Tuneware, AValueReceivedReachesTheActionsThatWatchIt) {
    ConnectWith(Package{});
    CCorvSupSup* runner = machine->FindSup(machine->GetSupId("RUNNER"));
    ASSERT_NE(runner, nullptr);
    CCorvDatDat* rpm = machine->FindDatByName("RPM");
    runner->AddCallback(SupList::Received, &OnValue, kAnyItem);
    rpm->AddSupervisor(SupervisionList::Received, runner->Id());
    runner->Activate();
    ValueCalls().clear();
    machine->OnFrame(DataFrame(40, 0x10, {0x20, 0x03}, 1), now);
    EXPECT_EQ(ValueCalls(), (std::vector<std::string>{"RPM"}));
    runner->Deactivate();
    machine->OnFrame(DataFrame(40, 0x10, {0x21, 0x03}, 1), now);
    EXPECT_EQ(ValueCalls().size(), 1u) << "a stopped object is not called";
}

TEST_F(Tuneware, TheGenericMachineAsksForTheBaseOfARepairAndRunsTheUpdateOnceItIsOnline) {
    UpdatingStore* store = nullptr;
    host.makeStore = [&](CCorvMac& m) {
        auto made = std::make_unique<UpdatingStore>(m);
        store = made.get();
        return made;
    };
    alive = false;
    Make(0, 0);
    const QString damaged = Write(Package{}, QStringLiteral("Damaged.CrvTwr"));
    machine->SetReopenPath(damaged);
    machine->SetTunewareOpenRequest(1);
    machine->CloseAndRebind();  // as the reopen request does, then it asks again
    machine->SetTunewareOpenRequest(1);
    prompts.files.push_back(Write(Package{}, QStringLiteral("Base.CrvTwr")));
    RunFor(200);
    EXPECT_EQ(prompts.openTitles, QStringList{"Open repairing base Tuneware of \"Damaged\""});
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->updates, std::vector<QString>{damaged});
    EXPECT_EQ(machine->TunewareOpenRequest(), 0);

    machine->CloseAndRebind();
    machine->SetTunewareOpenRequest(2);
    RunFor(200);
    EXPECT_EQ(prompts.openTitles.value(1), "Open upgrading base Tuneware of \"Damaged\"");
    EXPECT_EQ(machine->TunewareOpenRequest(), 0) << "cancelling leaves no request";
    EXPECT_FALSE(machine->HasOpenTuneware());
}

namespace {
/// A store whose update transfer answers as told and whose store selection marks every
/// tuning the user changed.
struct TransferStore final : TuningStore {
    TransferStore(CCorvMac& machine, bool& accept) : inner(machine, accept), machine(machine) {}
    int CheckDataProtection() override { return inner.CheckDataProtection(); }
    int CanSaveTuneware() override { return canSave ? 1 : 0; }
    void SelectDataToStore(int noQuestion) override {
        selections.push_back(noQuestion);
        machine.SetStoreMark(0x10011, true);
    }
    int UpgradeTuneware(const QString&) override {
        ++updates;
        return updateDone ? 1 : 0;
    }
    FakeTuningStore inner;
    CCorvMac& machine;
    bool canSave = true;
    bool updateDone = true;
    int updates = 0;
    std::vector<int> selections;
};
}  // namespace

TEST_F(Tuneware, ACompleteUpdateStoresFirstAndOnlyTheTuningsItSavedLoseTheirMarks) {
    struct Case {
        const char* name;
        bool canSave;
        bool updateDone;
        std::deque<Answer> answers;
        bool saveFile;
        int updates;
        std::vector<int> selections;
        bool stillUnsaved;
    };
    const Case cases[] = {
        {"update failed", true, false, {}, false, 1, {0}, true},
        {"save declined", true, true, {Answer::No}, false, 1, {0, 1}, true},
        {"saved", true, true, {Answer::Yes}, true, 1, {0, 1}, false},
        {"cannot store, not proceeding", false, true, {Answer::No}, false, 0, {}, true},
        {"cannot store, proceeding", false, true, {Answer::Yes}, false, 1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransferStore* store = nullptr;
        host.makeStore = [&](CCorvMac& m) {
            auto made = std::make_unique<TransferStore>(m, host.acceptProtection);
            store = made.get();
            return made;
        };
        ConnectWith(Package{});
        ASSERT_EQ(machine->StateWord() & kOnline, kOnline);
        ASSERT_NE(store, nullptr);
        store->canSave = c.canSave;
        store->updateDone = c.updateDone;
        ASSERT_EQ(machine->AddDatValueReal(0x10011, 100), 1);
        UnsavedMark::Set(*machine->FindDat(0x10011));
        prompts.answers = c.answers;
        if (c.saveFile) prompts.saveFiles.push_back(folder.filePath("Updated.CrvTwr"));
        const qsizetype before = prompts.shown.size();

        EXPECT_EQ(machine->UpgradeTuneware(QString()), 1);
        EXPECT_EQ(store->updates, c.updates);
        EXPECT_EQ(store->selections, c.selections);
        EXPECT_EQ(machine->HasUnsavedTunings(), c.stillUnsaved);
        EXPECT_TRUE(machine->StoreMarks().empty());
        EXPECT_EQ(QFile::exists(folder.filePath("Updated.CrvTwr")), c.saveFile);
        const QStringList shown = prompts.shown.mid(before);
        EXPECT_EQ(shown.filter("cannot be saved before importing").size(), c.canSave ? 0 : 1);
        EXPECT_EQ(shown.filter("Consult data error reports").size(), !c.canSave && c.updates == 1 ? 1 : 0);
        prompts.answers.clear();
        prompts.saveFiles.clear();
        machine.reset();
        QFile::remove(folder.filePath("Updated.CrvTwr"));
    }
}

TEST_F(Tuneware, TuningsThatCannotBeStoredKeepTheirMarksAfterTheSave) {
    host.makeStore = [this](CCorvMac& m) {
        return std::make_unique<SaveTestStore>(m, host.acceptProtection, false);
    };
    ConnectWith(Package{});
    ASSERT_EQ(machine->StateWord() & kOnline, kOnline);
    ASSERT_EQ(machine->AddDatValueReal(0x10011, 100), 1);
    UnsavedMark::Set(*machine->FindDat(0x10011));
    const qsizetype before = prompts.shown.size();

    EXPECT_EQ(machine->SaveTunings(), 1);
    ASSERT_GT(prompts.shown.size(), before);
    EXPECT_EQ(prompts.shown[before],
              "V8:042 - Engine\nThe tunings of this Tuneware cannot be saved because some data are not "
              "usable\nConsult data error reports");
    EXPECT_TRUE(machine->HasUnsavedTunings()) << "a save without the data stores no tuning";
}

TEST_F(Tuneware, AValueEditMarksAWriteOnlyWhereTheValueChangedAndGoesBothWays) {
    struct Case {
        const char* name;
        std::function<int(CCorvMac&)> edit;
        uint32_t item;
        int answer;
        bool write;
    };
    constexpr uint32_t kLimit = 0x10011;
    constexpr uint32_t kMissing = 0x1FFFF;
    const Case cases[] = {
        {"offset", [](CCorvMac& m) { return m.AddDatValueReal(kLimit, 100); }, kLimit, 1, true},
        {"factor 1", [](CCorvMac& m) { return m.SetDatValueReal(kLimit, 1.0); }, kLimit, 0, false},
        {"list step on a variable", [](CCorvMac& m) { return m.StepListValue(kLimit); }, kLimit, 0, false},
        {"missing item", [](CCorvMac& m) { return m.AddDatValueReal(kMissing, 1); }, kMissing, 0, false},
        {"missing list", [](CCorvMac& m) { return m.StepListValue(kMissing); }, kMissing, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectWith(Package{});
        ASSERT_EQ(machine->StateWord() & kOnline, kOnline);
        EXPECT_EQ(c.edit(*machine), c.answer);
        if (const CCorvDatDat* item = machine->FindDat(c.item)) {
            EXPECT_EQ((item->State() & ItemState::WritePending) != 0, c.write);
        }
        machine.reset();
    }
}
