// The machine's own tuning store on a connected machine: which values a TuneWare may give, when
// the user is asked, the security word, and which modified data are offered for storing.
#include "Tests/support/folder_cipher_key.h"
#include "Tests/support/package_image.h"
#include "machine/machine_tuning_store.h"
#include "machine/state_bits.h"
#include "machine/system_objects.h"
#include "machine/tests/machine_fixture.h"
#include "support/cipher_key.h"
#include "support/whole_file.h"
#include "tuneware/corv_twr.h"
#include "tuneware/package_images.h"
#include "tuneware/tuneware_dialogs.h"
#include "tuneware/tuneware_file.h"

#include <sys/resource.h>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

using namespace machinetest;

namespace {
constexpr uint32_t kSystemSoftware = 0x00010200;
constexpr uint32_t kRpm = 0x10010;
constexpr uint32_t kLimit = 0x10011;
constexpr uint32_t kIdle = 0x10012;
constexpr uint32_t kOnline = MachineStateFlags::DataOnline | MachineStateFlags::DataPolled;

using packagetest::Image;

/// The questions of the store, answered from the test.
struct ScriptedDialogs final : TuningDialogs {
    struct Log {
        std::vector<std::pair<DataActionMode, DataActionEntries>> confirmations;
        int faultReports = 0;
        int securityReports = 0;
        bool executeAll = false;  // the confirmation's answer: all yes, else all no
        bool secure = false;      // the security report's answer
        int warningsBack = 1;
        std::function<void()> whileAsking;  // runs while the confirmation is open
    };
    explicit ScriptedDialogs(Log& log) : log(log) {}
    void ConfirmDataAccess(DataActionMode mode, const QString&, DataActionEntries& entries) override {
        log.confirmations.emplace_back(mode, entries);
        if (log.whileAsking) log.whileAsking();
        for (DataActionEntry& entry : entries) {
            if (!log.executeAll) {
                entry.flags &= ~DataAction::Execute;
            } else if (!entry.IsLocked()) {
                entry.flags |= DataAction::Execute;
            }
        }
    }
    bool ReportTunewareFaults(const QString&, const DataFaultEntries&) override {
        ++log.faultReports;
        return false;
    }
    bool ReportTunewareSecurity(const QString&, int& warnings) override {
        ++log.securityReports;
        warnings = log.warningsBack;
        return log.secure;
    }
    Log& log;
};

class TuningStoreOnMachine : public MachineFixture {
protected:
    void SetUp() override {
        MachineFixture::SetUp();
        ASSERT_TRUE(UseFolderCipherKey(folder));
        answers[kRpm] = {0x10, 0x07};    // 1808
        answers[kLimit] = {0x58, 0x1B};  // 7000, where the TuneWare holds 6500
        host.makeStore = [this](CCorvMac& m) {
            return std::make_unique<MachineTuningStore>(m, std::make_unique<ScriptedDialogs>(dialogs));
        };
    }

    QString Write(uint32_t securityWord = 0x01010101, const QString& name = QStringLiteral("Engine.CrvTwr"),
                  std::vector<uint8_t> limit = {0x64, 0x19} /* 6500 */, const std::string& moreData = {}) {
        ApplicationDataImage data;
        data.firmware = kFirmware;
        data.software = kSoftware;
        data.group = kGroup;
        data.records[kLimit] = DataRecord{DataRecord::Raw, std::move(limit)};
        TuneWareFile file;
        file.domain = "HALVER:DEMO";
        file.securityWord = securityWord;
        file.registerText = "{ACCESS}\nIDENT(FRM=" + std::to_string(kFirmware) +
                            ",SFT=" + std::to_string(kSoftware) + ",GRP=" + std::to_string(kGroup) +
                            ",LOC=1033)\nVARIANT(HRD=" + std::to_string(kHardware) +
                            ",SYS=" + std::to_string(kSystemSoftware) + R"(,LMD=4096)
{DATA}
VAR(RPM,USR=16,MAX=9000,EME=TRUE)
VAR(LIMIT,USR=17,MIN=100,MAX=9000,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)
VAR(IDLE,USR=18,MIN=100,MAX=2000,INI=800,SAV=TRUE)
)" + moreData + R"({INTERFACE}
FNCAPP(ENGINE,TITLE="Engine",
  SUPPAG(PAGE,TITLE="Page",LISTVAR(VARS,ITEMS=(RPM,LIMIT,IDLE))))
)";
        file.systemImages = {Image(ImageKind::System, 64, {kHardware, kSystemSoftware, 0, 0, 0})};
        file.applicationImage =
            Image(ImageKind::Application, 160, {0, kSystemSoftware, kFirmware, kSoftware, kGroup});
        file.dataImage = data.Build();
        const std::optional<ByteBuffer> bytes = file.Encipher();
        EXPECT_TRUE(bytes.has_value());
        QFile out(folder.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<qint64>(bytes->size()));
        return out.fileName();
    }
    /// The value of a variable as a single integer; -1 when it has none.
    int ValueOf(uint32_t dataId) const {
        const CCorvDatDat* item = machine->FindDat(dataId);
        const ValueRecord record = item != nullptr ? item->GetValueRecord() : ValueRecord{};
        const auto* value = std::get_if<int32_t>(&record);
        return value != nullptr ? *value : -1;
    }
    /// Connected without a default TuneWare, then the user opens one.
    void OpenByUser(const QString& path) {
        Make(40);
        RunFor(1000);
        ASSERT_EQ(machine->OpenTuneware(path), 1) << prompts.shown.join("|").toStdString();
        RunFor(1000);
    }

    QTemporaryDir folder;
    ScriptedDialogs::Log dialogs;
};
}  // namespace

TEST_F(TuningStoreOnMachine, TheDefaultTunewareWaitsForTheHardwareIdAndTakesTheMachinesValuesUnasked) {
    const std::vector<uint8_t> hardware = answers[SystemObject::HardwareId];
    answers.erase(SystemObject::HardwareId);
    host.defaults[40] = Write();
    Make(40);
    RunFor(1500);
    EXPECT_FALSE(machine->HasOpenTuneware());
    EXPECT_TRUE(machine->DefaultTunewarePending()) << "tried before the hardware id was read";

    answers[SystemObject::HardwareId] = hardware;
    RunFor(3000);
    ASSERT_TRUE(machine->HasOpenTuneware()) << prompts.shown.join("|").toStdString();
    EXPECT_EQ(machine->StateWord() & kOnline, kOnline);
    EXPECT_FALSE(machine->DefaultTunewarePending());
    EXPECT_TRUE(dialogs.confirmations.empty());
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join("|").toStdString();
    EXPECT_EQ(ValueOf(kLimit), 7000) << "exchanged both ways: the machine's value";
    EXPECT_EQ(ValueOf(kIdle), 800) << "the TuneWare's value";
    EXPECT_EQ(host.windows.framesAdded, (std::vector<std::string>{"RPM", "IDLE"})) << "LIMIT goes both ways";
}

TEST_F(TuningStoreOnMachine,
       OpenedByTheUserTheExchangedDataAreAskedForAndACleanedEntryTakesTheTunewaresValue) {
    dialogs.executeAll = false;
    OpenByUser(Write());
    ASSERT_EQ(dialogs.confirmations.size(), 1u);
    EXPECT_EQ(dialogs.confirmations[0].first, DataActionMode::ReadFromMachine);
    EXPECT_EQ(dialogs.confirmations[0].second, (DataActionEntries{{kLimit, 0x8040}}));
    EXPECT_EQ(machine->StateWord() & kOnline, kOnline);
    EXPECT_EQ(ValueOf(kLimit), 6500) << "the TuneWare's value overwrites the machine's";
}

TEST_F(TuningStoreOnMachine, AnEntryLeftOnExecuteReadsTheDatumFromTheMachine) {
    dialogs.executeAll = true;
    OpenByUser(Write());
    ASSERT_EQ(dialogs.confirmations.size(), 1u);
    EXPECT_EQ(ValueOf(kLimit), 7000);
}

TEST_F(TuningStoreOnMachine, AnIdentityChangeWhileTheConfirmationIsOpenClosesTheTunewareOnceItEnds) {
    dialogs.executeAll = true;
    dialogs.whileAsking = [this] {
        // The machine announces another domain: the close waits for the question.
        answers[SystemObject::DomainId] = Text("HALVER:DEMO:V8:043");
        machine->ProcessState(StateArgument::IdentityChanged);
        EXPECT_TRUE(machine->HasOpenTuneware());
        EXPECT_TRUE(machine->IsClosePending());
    };
    OpenByUser(Write());
    ASSERT_EQ(dialogs.confirmations.size(), 1u);
    EXPECT_FALSE(machine->HasOpenTuneware());
    EXPECT_EQ(machine->StateWord() & MachineStateFlags::DataOnline, 0u);
    EXPECT_EQ(machine->FindDat(kLimit), nullptr) << "the TuneWare's items went with it";
}

TEST_F(TuningStoreOnMachine, AWeakSecurityWordOffersTheUpgradeAndHandsTheTunewareToSlotZero) {
    dialogs.secure = true;
    const QString path = Write(0);
    OpenByUser(path);
    EXPECT_EQ(dialogs.securityReports, 1);
    EXPECT_FALSE(machine->HasOpenTuneware());
    EXPECT_EQ(host.baseRequests, (std::vector<std::pair<int, int>>{{8, 2}}));
    EXPECT_EQ(machine->GetTwrName(), path);
}

TEST_F(TuningStoreOnMachine, DecliningTheUpgradeWithTheSwitchClearedTurnsTheWarningsOffAndUsesTheTuneware) {
    dialogs.secure = false;
    dialogs.warningsBack = 0;
    OpenByUser(Write(0));
    EXPECT_EQ(dialogs.securityReports, 1);
    EXPECT_EQ(host.showSecureSet, (std::vector<bool>{false}));
    EXPECT_TRUE(host.baseRequests.empty());
    EXPECT_EQ(machine->StateWord() & kOnline, kOnline);
}

TEST_F(TuningStoreOnMachine, SwitchingTheWarningsOnOffersTheUpgradeOfAWeakTunewareKeptOpen) {
    dialogs.secure = false;
    const QString path = Write(0);
    OpenByUser(path);
    ASSERT_EQ(dialogs.securityReports, 1);
    ASSERT_TRUE(machine->HasOpenTuneware());

    dialogs.secure = true;
    machine->CheckDataSecurity();
    EXPECT_EQ(dialogs.securityReports, 2);
    EXPECT_EQ(host.windows.warningsSwitch, (std::vector<bool>{false}));
    EXPECT_FALSE(machine->HasOpenTuneware()) << "unmodified tunings close unasked";
    EXPECT_EQ(host.baseRequests, (std::vector<std::pair<int, int>>{{8, 2}}));
    EXPECT_EQ(machine->GetTwrName(), path);
}

TEST_F(TuningStoreOnMachine, WithTheWarningsOffTheSecurityCheckOnlyTicksTheReportsSwitch) {
    dialogs.secure = false;
    OpenByUser(Write(0));
    ASSERT_EQ(dialogs.securityReports, 1);

    host.settings.showSecure = false;
    dialogs.secure = true;
    machine->CheckDataSecurity();
    EXPECT_EQ(dialogs.securityReports, 1);
    EXPECT_EQ(host.windows.warningsSwitch, (std::vector<bool>{true}));
    EXPECT_TRUE(machine->HasOpenTuneware());
    EXPECT_TRUE(host.baseRequests.empty());
}

TEST_F(TuningStoreOnMachine, AWeakDefaultTunewareIsRefusedSilently) {
    host.defaults[40] = Write(0);
    Make(40);
    RunFor(3000);
    EXPECT_FALSE(machine->HasOpenTuneware());
    EXPECT_EQ(dialogs.securityReports, 0);
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join("|").toStdString();
}

TEST_F(TuningStoreOnMachine, TheStoreSelectionOffersTheModifiedDataAndMarksWhatTheUserKept) {
    dialogs.executeAll = true;
    OpenByUser(Write());
    dialogs.confirmations.clear();
    ASSERT_EQ(machine->AddDatValueReal(kIdle, 50), 1);
    machine->SelectDataToStore(0);
    ASSERT_EQ(dialogs.confirmations.size(), 1u);
    EXPECT_EQ(dialogs.confirmations[0].first, DataActionMode::SaveToTuneware);
    // The edited IDLE is offered; LIMIT, read from the machine (7000 against 6500), too.
    EXPECT_EQ(dialogs.confirmations[0].second,
              (DataActionEntries{{kLimit, 16 | 0x8000}, {kIdle, 32 | 0x8000}}));
    EXPECT_EQ(machine->StoreMarks(), (std::set<uint32_t>{kLimit, kIdle}));

    machine->ClearStoreMarks();
    dialogs.executeAll = false;
    machine->SelectDataToStore(0);
    EXPECT_TRUE(machine->StoreMarks().empty()) << "no to all stores nothing";
    machine->SelectDataToStore(1);
    EXPECT_EQ(dialogs.confirmations.size(), 2u) << "no question";
    EXPECT_EQ(machine->StoreMarks(), (std::set<uint32_t>{kLimit, kIdle}));
}

namespace {
/// Files of this process may not grow beyond a few bytes while it lives, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = m_saved;
        full.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

TEST_F(TuningStoreOnMachine, ASaveOnAFullDiskFailsKeepsTheOldFileAndCloseStillOffersToSave) {
    dialogs.executeAll = true;
    const QString path = Write();
    OpenByUser(path);
    const QByteArray before = Contents(path);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_EQ(machine->AddDatValueReal(kIdle, 50), 1);
    prompts.shown.clear();
    prompts.answers = {Answer::Yes, Answer::Ok, Answer::No};  // save, the failure, then give up
    prompts.saveFiles = {path};
    {
        FullDisk full;
        EXPECT_EQ(machine->SaveTunings(), 1);
    }
    ASSERT_EQ(prompts.shown.size(), 3) << prompts.shown.join("|").toStdString();
    EXPECT_TRUE(prompts.shown[1].contains(path))
        << "the failure names the file: " << prompts.shown[1].toStdString();
    EXPECT_EQ(prompts.shown[2], prompts.shown[0]) << "back to the question";
    EXPECT_EQ(Contents(path), before) << "the old file is left as it was";
    EXPECT_TRUE(machine->HasUnsavedTunings());

    prompts.shown.clear();
    prompts.answers = {Answer::No};
    EXPECT_EQ(machine->CloseTunewareCommand(), 1);
    ASSERT_FALSE(prompts.shown.isEmpty()) << "closing offers the save again";
    EXPECT_EQ(prompts.shown.back(), prompts.shown.front());
    EXPECT_FALSE(machine->HasOpenTuneware());
}

TEST_F(TuningStoreOnMachine, ValuesTakenByAnUpdateAreUnsavedUntilItsSaveStoresThem) {
    OpenByUser(Write());
    ASSERT_EQ(ValueOf(kLimit), 6500);
    ASSERT_FALSE(machine->HasUnsavedTunings());
    const QString older = Write(0x01010101, QStringLiteral("Older.CrvTwr"), {0x70, 0x17});  // 6000
    const QString updated = folder.filePath("Engine_updated.CrvTwr");
    machine->Tuneware()->languageModeChoice = LanguageMode::Matching;
    const auto update = [&](Answer save) {
        prompts.shown.clear();
        prompts.answers = {Answer::Yes, Answer::Ok, save};  // the update, its report, the save
        prompts.saveFiles = {updated};
        EXPECT_EQ(machine->UpgradeTuneware(older), 1);
        EXPECT_EQ(prompts.shown.size(), 3) << prompts.shown.join("|").toStdString();
        EXPECT_EQ(ValueOf(kLimit), 6000);
    };

    update(Answer::No);
    EXPECT_TRUE(machine->HasUnsavedTunings()) << "a declined save leaves the value to store";
    EXPECT_FALSE(QFile::exists(updated));

    update(Answer::Yes);
    EXPECT_FALSE(machine->HasUnsavedTunings());
    PackageFault fault = PackageFault::None;
    const std::optional<ByteBuffer> bytes = ReadWholeFile(updated, false);
    ASSERT_TRUE(bytes.has_value());
    const auto file = TuneWareFile::Decipher(*bytes, fault);
    ASSERT_TRUE(file.has_value());
    const auto data = ApplicationDataImage::Parse(file->dataImage);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->Find(kLimit)->bytes, (ByteBuffer{0x70, 0x17})) << "the update's save stores the value";
}

TEST_F(TuningStoreOnMachine, AnImportedValueTheUserDeclinesToStoreStaysOutOfTheTuneware) {
    const QString path = Write();
    OpenByUser(path);
    ASSERT_EQ(ValueOf(kLimit), 6500);
    prompts.files = {Write(0x01010101, QStringLiteral("Older.CrvTwr"), {0x70, 0x17})};  // 6000
    ASSERT_EQ(machine->ImportTunings(1), 1);
    ASSERT_EQ(ValueOf(kLimit), 6000);
    const auto storedLimit = [&] {
        PackageFault fault = PackageFault::None;
        const std::optional<ByteBuffer> bytes = ReadWholeFile(path, false);
        const auto file = bytes ? TuneWareFile::Decipher(*bytes, fault) : std::nullopt;
        const auto data = file ? ApplicationDataImage::Parse(file->dataImage) : std::nullopt;
        const DataRecord* record = data ? data->Find(kLimit) : nullptr;
        return record != nullptr ? record->bytes : ByteBuffer{};
    };

    dialogs.executeAll = false;  // "NO to all and OK"
    prompts.answers = {Answer::Yes};
    prompts.saveFiles = {path};
    EXPECT_EQ(machine->SaveTunings(), 1);
    ASSERT_EQ(dialogs.confirmations.size(), 2u);
    EXPECT_EQ(dialogs.confirmations[1].second, (DataActionEntries{{kLimit, 32 | 0x8000}}));
    EXPECT_EQ(storedLimit(), (ByteBuffer{0x64, 0x19})) << "the TuneWare keeps 6500";
    EXPECT_TRUE(machine->HasUnsavedTunings()) << "closing offers the imported value again";

    dialogs.executeAll = true;
    prompts.answers = {Answer::Yes};
    prompts.saveFiles = {path};
    EXPECT_EQ(machine->SaveTunings(), 1);
    EXPECT_EQ(storedLimit(), (ByteBuffer{0x70, 0x17}));
    EXPECT_FALSE(machine->HasUnsavedTunings());
}

TEST_F(TuningStoreOnMachine, AnEditedTitleOfTheTunewaresSystemItemIsSaved) {
    constexpr uint32_t kServiceNote = 0x4000;  // a system item of the TuneWare's own range
    const QString path =
        Write(0x01010101, QStringLiteral("Engine.CrvTwr"), {0x64, 0x19}, "VAR(SERVICE_NOTE,SYS=0x4000)\n");
    OpenByUser(path);
    CCorvDatDat* note = machine->FindDat(kServiceNote);
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->SetTitleText(QStringLiteral("Next service"), 0, TextPart::Text));
    prompts.answers = {Answer::Yes};
    prompts.saveFiles = {path};
    EXPECT_EQ(machine->SaveTunings(), 1);

    const QByteArray bytes = Contents(path);
    PackageFault fault = PackageFault::None;
    const auto saved = TuneWareFile::Decipher(ByteBuffer(bytes.begin(), bytes.end()), fault);
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->registerText.find("ITEM(SERVICE_NOTE,TITLE=\"Next service\")"), std::string::npos)
        << saved->registerText;
}

TEST(SecurityWord, EachByteGuardsItsKindOfMachineUpToItsLevel) {
    struct Case {
        uint32_t word;
        int level;
        bool generic;
        bool passes;
    };
    const Case cases[] = {
        {0x01010101, 0, false, true},  {0x00010101, 4, false, false}, {0x00010101, 5, false, true},
        {0x01010001, 6, false, false}, {0x01010001, 7, false, true},  {0x00000000, -1, false, true},
        {0x00000000, 4, true, false},  {0x00000000, 7, true, true},   {0x01000101, 3, true, false},
        {0x01010100, 6, true, false},  {0x01010100, 6, false, true},  {0x00010101, 2, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MachineTuningStore::SecurityWordPasses(c.word, c.level, c.generic), c.passes)
            << std::hex << c.word << " level " << std::dec << c.level << (c.generic ? " generic" : " bus");
    }
}
