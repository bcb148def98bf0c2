// ACTIONDLL's dispatcher and the program, machine and TuneWare requests, sent by a test library
// through the program's exported entry point.
#include "machine/tests/action_fixture.h"

#include "machine/state_bits.h"

using namespace actiontest;

namespace {
constexpr int kHeldState = static_cast<int>(StateArgument::ReleasedByLibrary);

std::vector<uint8_t> Le32(std::initializer_list<uint32_t> words) {
    std::vector<uint8_t> bytes;
    for (uint32_t w : words)
        for (int s = 0; s < 32; s += 8) bytes.push_back(static_cast<uint8_t>(w >> s));
    return bytes;
}
}  // namespace

TEST_F(ActionFixture, WithoutAProgramEveryCodeAnswersMinusOne) {
    MakeBusMachine();
    SetActionProgram(nullptr);
    for (uint32_t code : {REQ_HOST_VERSION, REQ_MACHINE_NAME, REQ_DAT_ID, 0x00003u}) {
        Buffer buffer;
        EXPECT_EQ(Send(code, buffer), ACT_UNKNOWN_REQUEST) << std::hex << code;
    }
}

TEST_F(ActionFixture, AnEmptyOrFarSlotAnswersZeroAndLeavesTheBufferAlone) {
    MakeBusMachine();
    for (uint32_t slot : {1024u, 0xFFFFFFFFu, 3u}) {
        Buffer buffer = Buffer::Int(77);
        void* before = buffer.b.data;
        EXPECT_EQ(send(slot, REQ_DAT_START_TRANSFER, "RPM", &buffer.b), ACT_DONE) << slot;
        EXPECT_EQ(buffer.b.data, before);
        EXPECT_EQ(buffer.b.size, VALUEBUFFER_INT);
        EXPECT_EQ(buffer.Int(), 77);
    }
}

TEST_F(ActionFixture, UnknownCodesAnswerMinusOneAndEveryCodeTheLibrariesSendIsServed) {
    MakeBusMachine();
    for (uint32_t code : {0x00003u, 0x00201u, 0x10003u, 0x3FFFFu, 0x4007Bu, 0x50005u, 0x60000u}) {
        Buffer buffer;
        EXPECT_EQ(Send(code, buffer), ACT_UNKNOWN_REQUEST) << std::hex << code;
    }
    const uint32_t sent[] = {0x00001, 0x00100, 0x00101, 0x00102, 0x00200, 0x00202, 0x10000, 0x10001, 0x10020,
                             0x10022, 0x10023, 0x11000, 0x20000, 0x20010, 0x20011, 0x20012, 0x20022, 0x20031,
                             0x20032, 0x20033, 0x20034, 0x20041, 0x20042, 0x20043, 0x20044, 0x30003, 0x40000,
                             0x40001, 0x40010, 0x40011, 0x40012, 0x40013, 0x40030, 0x40031, 0x40032, 0x40034,
                             0x40035, 0x40038, 0x40040, 0x40045, 0x40046, 0x40050, 0x40051};
    for (uint32_t code : sent) {
        Buffer buffer;
        EXPECT_NE(Send(code, "NOBODY", buffer), ACT_UNKNOWN_REQUEST) << std::hex << code;
    }
}

TEST_F(ActionFixture, EachRequestRefusesABufferOfAnotherShape) {
    MakeBusMachine();
    struct Case {
        uint32_t code;
        int32_t size;
        bool withData;
    };
    const Case cases[] = {
        {REQ_DOCUMENTS_FOLDER, VALUEBUFFER_INT, false},  // empty means exactly {0, null}
        {REQ_HOST_VERSION, VALUEBUFFER_INT, true},       // empty-or-int has no data
        {REQ_ACCESS_LEVEL, 0, false},
        {REQ_MODULE_SET_BITS, 4, true},
        {REQ_MACHINE_ACTIVATE, 0, false},
        {REQ_FIRMWARE_ID, VALUEBUFFER_INT, false},  // exactly empty
        {REQ_PUT_APPLICATION_DATA, VALUEBUFFER_INT, true},
        {REQ_DAT_RAW_RANGE, VALUEBUFFER_INT, false},  // checked before the name: unknown names too
        {REQ_DLG_ITEM_STATE, 0, false},
        {REQ_DLG_ADD_ITEM, 4, true},
    };
    for (const Case& c : cases) {
        Buffer buffer = c.withData ? Buffer::Int(5) : Buffer();
        buffer.b.size = c.size;
        EXPECT_EQ(Send(c.code, "NOBODY", buffer), ACT_WRONG_SHAPE) << std::hex << c.code;
        buffer.b.size = c.withData ? VALUEBUFFER_INT : 0;
    }
    // By name, the lookup comes first.
    Buffer malformed = Buffer::Int(1);
    malformed.b.size = 3;
    EXPECT_EQ(Send(REQ_DAT_GET_VALUE, "NOBODY", malformed), ACT_NO_OBJECT);
    EXPECT_EQ(Send(REQ_SUP_GET_LABEL, "NOBODY", malformed), ACT_NO_OBJECT);
    malformed.b.size = VALUEBUFFER_INT;
}

TEST_F(ActionFixture, ProgramFactsAndTexts) {
    MakeBusMachine();
    program.possessor = "ACME \xE9quipe";
    EXPECT_EQ(Ask(REQ_HOST_VERSION).Int(), 0x00050000);
    EXPECT_EQ(Ask(REQ_HOST_LANGUAGE).Int(), 1033);
    EXPECT_EQ(Ask(REQ_OS_CODE).Int(), 5);
    EXPECT_EQ(Ask(REQ_START_FOLDER).Text(), std::string("/opt/corvane\0", 13));
    EXPECT_EQ(Ask(REQ_DOCUMENTS_FOLDER).Text(), std::string("/nonexistent\0", 13));
    EXPECT_EQ(Ask(REQ_SYSTEM_FILE_NAME).Text(), std::string("Corvane.CrvSys\0", 15));
    EXPECT_EQ(Ask(REQ_USER_POSSESSOR).Text(), std::string("ACME \xE9quipe\0", 12));
    program.possessor.clear();
    const Buffer empty = Ask(REQ_USER_POSSESSOR);
    EXPECT_EQ(empty.b.size, 1);
    EXPECT_EQ(static_cast<const char*>(empty.b.data)[0], 0);
    // The state text consumes its integer.
    Buffer code = Buffer::Int(-1);
    ASSERT_EQ(Send(REQ_STATE_TEXT, code), ACT_DONE);
    EXPECT_EQ(code.Text(), std::string("No connection\0", 14));
    Buffer large = Buffer::Int(0x10000);
    ASSERT_EQ(Send(REQ_STATE_TEXT, large), ACT_DONE);
    EXPECT_EQ(large.b.size, 1);
    EXPECT_EQ(Ask(REQ_LINK_STATE).Int(), -1) << "not connected yet";
}

TEST_F(ActionFixture, AccessLevelsAreWrittenIntoTheCallersInteger) {
    MakeBusMachine();
    for (int32_t right : {29, -1, 1000}) {
        Buffer buffer = Buffer::Int(right);
        void* before = buffer.b.data;
        ASSERT_EQ(Send(REQ_ACCESS_LEVEL, buffer), ACT_DONE);
        EXPECT_EQ(buffer.b.data, before);
        EXPECT_EQ(buffer.b.size, VALUEBUFFER_INT);
        EXPECT_EQ(buffer.Int(), 0) << right;
    }
    Buffer user = Buffer::Int(0);
    ASSERT_EQ(Send(REQ_ACCESS_LEVEL, user), ACT_DONE);
    EXPECT_EQ(user.Int(), machine->GetAccessLevel(0));
}

TEST_F(ActionFixture, TheLocalMachineTellsThatItCannotConnect) {
    OpenGeneric();
    Buffer code = Buffer::Int(-1);
    ASSERT_EQ(Send(REQ_STATE_TEXT, code), ACT_DONE);
    EXPECT_EQ(code.Text(), std::string("Connection not possible on this virtual machine\0", 48));
    EXPECT_EQ(Ask(REQ_MACHINE_NAME).Text(), machine->GetName().toStdString() + '\0');
    EXPECT_EQ(Ask(REQ_MACHINE_CLOCK).Int(), static_cast<int32_t>(machine->Clock()));
    EXPECT_EQ(Ask(REQ_TUNEWARE_PATH).Text(), folder.filePath("Probe.CrvTwr").toStdString() + '\0');
    EXPECT_EQ(Ask(REQ_TUNEWARE_FOLDER).Text(), folder.path().toStdString() + '\0');
    EXPECT_EQ(Ask(REQ_DATA_SECURITY_HIGH).Int(), 1) << "bit 27: the TuneWare is taken";
}

TEST_F(ActionFixture, TheHandshakeRegistersTheModuleAndAnotherModuleIsRefused) {
    OpenGeneric();
    CCorvTwr& tuneware = *machine->Tuneware();
    EXPECT_EQ(tuneware.moduleWord & 1u, 1u) << "the probe's handshake set bit 0";
    tuneware.actionModuleName = "CORVPRB";
    Buffer other = Buffer::Int(4);
    EXPECT_EQ(Send(REQ_MODULE_SET_BITS, "CORVDIA", other), ACT_NOT_NOW);
    EXPECT_EQ(other.b.size, VALUEBUFFER_INT) << "a refused mask is the caller's";
    Buffer own = Buffer::Int(4);
    ASSERT_EQ(Send(REQ_MODULE_SET_BITS, "CORVPRB", own), ACT_DONE);
    EXPECT_EQ(own.b.size, 0);
    own.Forget();
    EXPECT_EQ(tuneware.actionModuleMask & 4u, 4u);
    Buffer clear = Buffer::Int(0);
    ASSERT_EQ(Send(REQ_MODULE_CLEAR_BITS, "CORVPRB", clear), ACT_DONE);
    clear.Forget();
    EXPECT_EQ(tuneware.actionModuleMask, 0u) << "the mask is ANDed as given";
}

TEST_F(ActionFixture, TakingAndReleasingTheMachine) {
    MakeBusMachine();
    Buffer release = Buffer::Int(0);
    EXPECT_EQ(Send(REQ_MACHINE_ACTIVATE, release), ACT_NOT_NOW) << "not held";
    Buffer take = Buffer::Int(1);
    ASSERT_EQ(Send(REQ_MACHINE_ACTIVATE, take), ACT_DONE);
    EXPECT_EQ(take.b.size, 0);
    take.Forget();
    EXPECT_TRUE(machine->Has(MachineStateFlags::HeldByLibrary));
    Buffer again = Buffer::Int(1);
    EXPECT_EQ(Send(REQ_MACHINE_ACTIVATE, again), ACT_NOT_NOW);
    EXPECT_EQ(again.Int(), 1) << "the integer stays the caller's";

    machine->SetState(MachineStateFlags::DataOnline | MachineStateFlags::PageObjectsOnline |
                      MachineStateFlags::UnlockAccepted);
    host.posted.clear();
    ASSERT_EQ(Send(REQ_MACHINE_ACTIVATE, release), ACT_DONE);
    release.Forget();
    EXPECT_EQ(machine->StateWord() & 0xA8100000u, 0u);
    EXPECT_TRUE(machine->Has(MachineStateFlags::UnlockAccepted)) << "only the four bits are cleared";
    EXPECT_TRUE(machine->ReleaseMark());
    EXPECT_TRUE(machine->SecurityReportPending());
    ASSERT_EQ(host.posted.size(), 1u);
    EXPECT_EQ(static_cast<int>(host.posted.front().second), kHeldState);
}

TEST_F(ActionFixture, TakingWithATunewareOpensTheChosenFile) {
    alive = false;
    Make(0, 0);
    program.machine = machine.get();
    prompts.files.push_back(Write(ProbePackage{}));
    Buffer take = Buffer::Int(3);
    ASSERT_EQ(Send(REQ_MACHINE_ACTIVATE, take), ACT_DONE) << prompts.shown.join("|").toStdString();
    take.Forget();
    EXPECT_EQ(prompts.openTitles.size(), 1);
    EXPECT_TRUE(machine->HasOpenTuneware());
    EXPECT_EQ(MachineStateFlags::Nibble(machine->StateWord()), 9u);
    EXPECT_TRUE(machine->Has(MachineStateFlags::HeldByLibrary));
    EXPECT_FALSE(machine->HasAny(MachineStateFlags::PreparingForLibrary));
    Buffer twice = Buffer::Int(3);
    EXPECT_EQ(Send(REQ_MACHINE_ACTIVATE, twice), ACT_NOT_NOW);
}

// A chooser runs the ticks, so a library may ask to take the machine while a TuneWare is
// being chosen for it: the open in progress is not entered a second time.
TEST_F(ActionFixture, ATakeAskedWhileATunewareIsBeingChosenIsRefused) {
    alive = false;
    Make(0, 0);
    program.machine = machine.get();
    const QString first = Write(ProbePackage{});
    const QString second = Write(ProbePackage{}, QStringLiteral("Second.CrvTwr"));
    struct Case {
        const char* name;
        bool byLibrary;  // the open that is choosing: a library's take, or the user's own
    };
    for (const Case c : {Case{"library take", true}, Case{"user's open", false}}) {
        SCOPED_TRACE(c.name);
        prompts.openTitles.clear();
        prompts.files = {first, second};
        int32_t nested = ACT_DONE;
        Buffer again = Buffer::Int(3);
        prompts.whileChoosing = [&] { nested = Send(REQ_MACHINE_ACTIVATE, again); };
        if (c.byLibrary) {
            Buffer take = Buffer::Int(3);
            ASSERT_EQ(Send(REQ_MACHINE_ACTIVATE, take), ACT_DONE) << prompts.shown.join("|").toStdString();
        } else {
            ASSERT_EQ(machine->OpenTuneware(QString()), 1) << prompts.shown.join("|").toStdString();
        }
        EXPECT_EQ(nested, ACT_NOT_NOW);
        EXPECT_EQ(again.Int(), 3) << "a refused take keeps its integer";
        EXPECT_EQ(prompts.openTitles.size(), 1);
        ASSERT_TRUE(machine->HasOpenTuneware());
        EXPECT_EQ(machine->Tuneware()->GetPathName(), first);
        EXPECT_EQ(machine->Has(MachineStateFlags::HeldByLibrary), c.byLibrary);
        EXPECT_FALSE(machine->HasAny(MachineStateFlags::PreparingForLibrary));
        if (c.byLibrary) {
            Buffer release = Buffer::Int(0);
            ASSERT_EQ(Send(REQ_MACHINE_ACTIVATE, release), ACT_DONE);
        }
        machine->CloseTuneware(0);
        ASSERT_FALSE(machine->HasOpenTuneware());
        ASSERT_FALSE(machine->HasAny(MachineStateFlags::DataSecurityMask | MachineStateFlags::HeldByLibrary));
    }
}

TEST_F(ActionFixture, ATunewareWhoseDataAreNotUsableIsClosedWithItsMessage) {
    alive = false;
    Make(0, 0);
    program.machine = machine.get();
    prompts.files.push_back(Write(ProbePackage{}, QStringLiteral("NoRecords.CrvTwr"), false));
    Buffer take = Buffer::Int(3);
    EXPECT_EQ(Send(REQ_MACHINE_ACTIVATE, take), ACT_UNKNOWN_REQUEST);
    EXPECT_EQ(take.Int(), 3);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(
        prompts.shown[0].endsWith(QStringLiteral("\nTHIS TUNEWARE CANNOT BE USED\nSome data are not usable\n"
                                                 "Open first this Tuneware on the generic machine to get a "
                                                 "more complete error report and follow the instructions "
                                                 "that will be provided to you")))
        << prompts.shown[0].toStdString();
    EXPECT_FALSE(machine->HasOpenTuneware()) << "closed once the request returned";
    EXPECT_FALSE(machine->HasAny(MachineStateFlags::HeldByLibrary | MachineStateFlags::DataSecurityMask));
}

TEST_F(ActionFixture, ACancelledChoiceFailsTheTakeAndKeepsTheInteger) {
    alive = false;
    Make(0, 0);
    program.machine = machine.get();
    Buffer take = Buffer::Int(3);
    EXPECT_EQ(Send(REQ_MACHINE_ACTIVATE, take), ACT_UNKNOWN_REQUEST);
    EXPECT_EQ(take.Int(), 3);
    EXPECT_FALSE(machine->HasAny(MachineStateFlags::HeldByLibrary | MachineStateFlags::PreparingForLibrary));
}

TEST_F(ActionFixture, ImagesAndIdentitiesNeedAChosenVariant) {
    OpenGeneric();  // a generic machine chooses no variant
    int32_t result = 0;
    for (uint32_t code : {REQ_GET_SYSTEM_SOFTWARE, REQ_HARDWARE_ID, REQ_SYSTEM_ID}) {
        Ask(code, "", &result);
        EXPECT_EQ(result, ACT_NOT_NOW) << std::hex << code;
    }
    Buffer image =
        Buffer::Bytes(Image(ImageKind::Application, 160, {0, kSystemSoftware, 0x00A10001, 0x103, 0x42}));
    EXPECT_EQ(Send(REQ_PUT_APPLICATION_SOFTWARE, image), ACT_NOT_NOW);
    EXPECT_EQ(Ask(REQ_FIRMWARE_ID).Int(), 0x00A10001);
    EXPECT_EQ(Ask(REQ_SOFTWARE_ID).Int(), 0x103);
    EXPECT_EQ(Ask(REQ_GROUP_ID).Int(), 0x42);
    EXPECT_EQ(Ask(REQ_REGISTER_SOFTWARE_ID).Int(), 0x103);
    EXPECT_EQ(Ask(REQ_LANGUAGE_ID).Int(), 1033);
    EXPECT_EQ(Ask(REQ_LANGUAGE_LIST).Bytes(), Le32({1033, 1036}));
    EXPECT_EQ(Ask(REQ_CONSTANT, "RPM_MAX").Int(), 9000);
    Ask(REQ_CONSTANT, "RPM_MIN", &result);
    EXPECT_EQ(result, ACT_NO_OBJECT);
    EXPECT_EQ(Ask(REQ_GET_APPLICATION_SOFTWARE).Bytes(), machine->Tuneware()->ApplicationImage());
    EXPECT_EQ(Ask(REQ_GET_APPLICATION_DATA).Bytes(), machine->Tuneware()->DataBytes());
}

TEST_F(ActionFixture, WithoutATunewareTheImagesAreNotThere) {
    MakeBusMachine();
    int32_t result = 0;
    for (uint32_t code : {REQ_GET_SYSTEM_SOFTWARE, REQ_GET_APPLICATION_SOFTWARE, REQ_GET_APPLICATION_DATA,
                          REQ_LANGUAGE_ID, REQ_GET_IMPORT_SOURCE}) {
        Ask(code, "", &result);
        EXPECT_EQ(result, ACT_NOT_NOW) << std::hex << code;
    }
    Buffer data = Buffer::Bytes(std::vector<uint8_t>(40, 1));
    EXPECT_EQ(Send(REQ_PUT_APPLICATION_DATA, data), ACT_NOT_NOW);
}

class HeldTuneware : public ActionFixture {
protected:
    /// A bus machine held by a library with the probe's TuneWare, its variant chosen.
    void SetUp() override {
        ActionFixture::SetUp();
        answers[16] = Entries({0x0000C0DE});
        MakeBusMachine();
        RunFor(2500);
        prompts.files.push_back(Write(ProbePackage{}));
        Buffer take = Buffer::Int(3);
        ASSERT_EQ(Send(REQ_MACHINE_ACTIVATE, take), ACT_DONE) << prompts.shown.join("|").toStdString();
        take.Forget();
        ASSERT_NE(machine->Tuneware()->ChosenVariant(), nullptr);
        machine->Tuneware()->modifiedFlags = 0;
    }
    static ByteBuffer DataImage(uint32_t software, size_t records) {
        ApplicationDataImage data;
        data.firmware = 0x00A10001;
        data.software = software;
        data.group = 0x42;
        for (size_t i = 0; i < records; ++i)
            data.records[0x10011 + static_cast<uint32_t>(i)] = DataRecord{DataRecord::Raw, {1, 2}};
        return data.Build();
    }
};

TEST_F(HeldTuneware, ApplicationSoftwareIsCheckedThenKept) {
    const uint32_t firmware = 0x00A10001, software = 0x103, group = 0x42;
    Buffer shortImage =
        Buffer::Bytes(Image(ImageKind::Application, 127, {0, kSystemSoftware, firmware, software, group}));
    EXPECT_EQ(Send(REQ_PUT_APPLICATION_SOFTWARE, shortImage), ACT_NOT_ACCEPTABLE);
    Buffer otherGroup =
        Buffer::Bytes(Image(ImageKind::Application, 128, {0, kSystemSoftware, firmware, software, 0x43}));
    EXPECT_EQ(Send(REQ_PUT_APPLICATION_SOFTWARE, otherGroup), ACT_NOT_ACCEPTABLE);
    EXPECT_EQ(machine->Tuneware()->modifiedFlags, 0u);
    const ByteBuffer fitting =
        Image(ImageKind::Application, 128, {0, kSystemSoftware, firmware, software, group});
    Buffer image = Buffer::Bytes(fitting);
    ASSERT_EQ(Send(REQ_PUT_APPLICATION_SOFTWARE, image), ACT_DONE);
    image.Forget();
    EXPECT_EQ(machine->Tuneware()->ApplicationImage(), fitting);
    EXPECT_EQ(machine->Tuneware()->modifiedFlags, 0x11u);
    EXPECT_EQ(Ask(REQ_GET_APPLICATION_SOFTWARE).Bytes(), fitting);
}

TEST_F(HeldTuneware, SystemSoftwareOfTheChosenVariant) {
    EXPECT_EQ(Ask(REQ_HARDWARE_ID).Int(), 0xC0DE);
    EXPECT_EQ(Ask(REQ_SYSTEM_ID).Int(), static_cast<int32_t>(kSystemSoftware));
    Buffer foreign = Buffer::Bytes(Image(ImageKind::System, 64, {0xBEEF, kSystemSoftware, 0, 0, 0}));
    EXPECT_EQ(Send(REQ_PUT_SYSTEM_SOFTWARE, foreign), ACT_NOT_ACCEPTABLE)
        << "the package would not open again";
    const ByteBuffer own = Image(ImageKind::System, 80, {0xC0DE, kSystemSoftware, 0, 0, 0});
    Buffer image = Buffer::Bytes(own);
    ASSERT_EQ(Send(REQ_PUT_SYSTEM_SOFTWARE, image), ACT_DONE);
    image.Forget();
    EXPECT_EQ(Ask(REQ_GET_SYSTEM_SOFTWARE).Bytes(), own);
    EXPECT_EQ(machine->Tuneware()->modifiedFlags, 0x09u);
}

TEST_F(HeldTuneware, ApplicationDataIdentityAndSize) {
    struct Case {
        uint32_t software;
        size_t records;
        int32_t result;
    };
    const Case cases[] = {
        {0x104, 1, ACT_NOT_ACCEPTABLE},  // newer than the TuneWare's software
        {0x203, 1, ACT_NOT_ACCEPTABLE},  // another software family
        {0x103, 2, ACT_NOT_ACCEPTABLE},  // 52 bytes: over the variant's 50
        {0x102, 1, ACT_DONE},
    };
    for (const Case& c : cases) {
        const ByteBuffer bytes = DataImage(c.software, c.records);
        Buffer image = Buffer::Bytes(bytes);
        EXPECT_EQ(Send(REQ_PUT_APPLICATION_DATA, image), c.result) << std::hex << c.software;
        if (c.result == ACT_DONE) {
            image.Forget();
            EXPECT_EQ(machine->Tuneware()->DataBytes(), bytes);
        }
    }
    EXPECT_EQ(machine->Tuneware()->modifiedFlags, 0x21u);
    Buffer tooShort = Buffer::Bytes(std::vector<uint8_t>(31, 0));
    EXPECT_EQ(Send(REQ_PUT_APPLICATION_DATA, tooShort), ACT_NOT_ACCEPTABLE);
    // Records that do not fill the image would make the package unreadable.
    ByteBuffer torn = DataImage(0x103, 1);
    torn.push_back(0);
    ImageHeader header{ImageKind::Data, 0, 0x00A10001, 0x103, 0x42, 1, 0};
    header.WriteInto(torn);
    Buffer tornImage = Buffer::Bytes(torn);
    EXPECT_EQ(Send(REQ_PUT_APPLICATION_DATA, tornImage), ACT_NOT_ACCEPTABLE);
    machine->SetState(MachineStateFlags::RegisterDataRead);
    Buffer late = Buffer::Bytes(DataImage(0x103, 1));
    EXPECT_EQ(Send(REQ_PUT_APPLICATION_DATA, late), ACT_NOT_NOW);
}

TEST_F(HeldTuneware, AnImportHandsItsSourceAndTakesItsResult) {
    Buffer early = Buffer::Bytes(DataImage(0x103, 1));
    EXPECT_EQ(Send(REQ_PUT_IMPORT_RESULT, early), ACT_NOT_NOW) << "no import runs";
    const ByteBuffer source = DataImage(0x101, 1);
    machine->Tuneware()->importSource = source;
    EXPECT_EQ(Ask(REQ_GET_IMPORT_SOURCE).Bytes(), source);
    const ByteBuffer converted = DataImage(0x103, 1);
    Buffer result = Buffer::Bytes(converted);
    ASSERT_EQ(Send(REQ_PUT_IMPORT_RESULT, result), ACT_DONE);
    result.Forget();
    EXPECT_EQ(machine->Tuneware()->importResult, converted);
    EXPECT_EQ(machine->Tuneware()->modifiedFlags, 0u) << "an import result sets no flag";
}

TEST_F(ActionFixture, ItemNamesByOrigin) {
    OpenGeneric();
    const auto names = [&](uint32_t code) { return Ask(code).Text(); };
    EXPECT_EQ(names(REQ_ITEM_NAMES_USR), std::string("RPM\0LIMIT\0", 10));
    EXPECT_EQ(names(REQ_ITEM_NAMES_GRP), std::string("PRESSURE\0", 9));
    EXPECT_EQ(names(REQ_ITEM_NAMES_DYN), std::string("SHOWN_AFF\0SHOWN_AFX\0", 20));
    EXPECT_EQ(names(REQ_ITEM_NAMES_VRT), std::string("SHOWN_AFS\0", 10));
    const Buffer none = Ask(REQ_ITEM_NAMES_FNC);
    EXPECT_EQ(none.b.size, 0);
    EXPECT_NE(none.b.data, nullptr) << "an empty list is a block of its own";
    const std::string all = names(REQ_ITEM_NAMES);
    EXPECT_NE(all.find("VSYS_DOMAINE"), std::string::npos);
    EXPECT_EQ(all.substr(all.size() - 10), std::string("SHOWN_AFS\0", 10));
}
