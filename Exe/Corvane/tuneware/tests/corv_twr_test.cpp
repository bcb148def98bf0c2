// The TuneWare of a machine: open, load through the machine seam, save and reopen, refusals.
#include "tuneware/corv_twr.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "fake_machine.h"
#include "register/register_texts.h"
#include "support/cipher_key.h"
#include "support/enciphered_file.h"
#include "support/whole_file.h"
#include "tuneware/package_builder.h"
#include "tuneware/tuneware_texts.h"

namespace {

// Drives a CCorvTwr from a register text and a few data records through opening, loading, saving
// and refusal. The text and the records are built into an enciphered package in a temporary
// folder; the object under test opens it and builds its items on a FakeMachine, while scripted
// prompts answer its questions. Opening comes first, then LoadRegisterData, then the interface or
// the board. A save gathers the marked records, display changes and live board the fake holds, and
// a second CCorvTwr reopens the file to prove what was written. Line positions in this text
// matter, because the error tests expect exact line numbers.
const std::string kRegister = R"({ACCESS}
IDENT(FRM=0x100,SFT=0x10103,GRP=0x21,LOC=(1033,1036))
VARIANT(HRD=0x1001,SYS=0x10200,LMD=32768)
{CONST} CONST(RPM_MAX=12000)
{DATA} [ polling order ]
VAR(ENGINE_RPM,FNC=1,MAX=RPM_MAX,EME=TRUE)
VAR(RPM_LIMIT,USR=1,MIN=2000,MAX=RPM_MAX,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)
MAP(IGNITION,USR=2,INI="Ign",XAXIS=ENGINE_RPM,YAXIS=RPM_LIMIT,EME=TRUE,RCE=TRUE,SAV=TRUE)
CNF(SETUP,USR=3,EME=TRUE,RCE=TRUE,SAV=TRUE)
{DISPLAY}
ITEM(ENGINE_RPM,TITLE=("Engine speed","Régime"))   [ the title we change ]
ITEM(RPM_LIMIT,AFF=NOPE)
{INTERFACE}
FNCAPP(ENGINE,TITLE=("Engine","Moteur"),
  SUPPAG(MAIN,LISTVAR(SPEEDS,ITEMS=(ENGINE_RPM,RPM_LIMIT)),LISTMAP(MAPS,ITEMS=IGNITION)))
{BOARD}
ANNUN(NAME="Speed",VAR0=ENGINE_RPM,AMI0=0x0320,AMA0=0x1B58,AHY0=0x01F4,ALC0=0x00FFFF,ANC0=0x00FF00,AHC0=0x0000FF)
)";

// The low byte goes first: 7500 is 0x1D4C and is stored as 4C 1D.
DataRecord Raw(uint16_t v) {
    return {DataRecord::Raw, {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}};
}
// Puts the image's length in bytes in front, the length word itself included, so three words give
// 2 * (3 + 1) = 8. The words follow with their low byte first.
DataRecord Words(std::vector<uint16_t> words) {
    words.insert(words.begin(), static_cast<uint16_t>(2 * (words.size() + 1)));
    DataRecord r{DataRecord::WordImage, {}};
    for (uint16_t w : words) {
        r.bytes.push_back(static_cast<uint8_t>(w));
        r.bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    return r;
}
/// A map of 2 lines and 2 columns: scales, then cells.
DataRecord Map(uint16_t line0, uint16_t line1) {
    // These 16 words and the length word in front make 34 bytes, the size ReadDataItem reports for
    // this record. The parameters set the line scale alone; the column scale 10, 20 and the cells
    // 1 to 4 are fixed.
    return Words({2, 2, 0, 0, 0, 0, 0, 0, line0, line1, 10, 20, 1, 2, 3, 4});
}
/// A configuration with one entry naming data id (origin << 16 | low).
DataRecord Configuration(uint16_t origin, uint16_t low) {
    // The id is stored with its low half first, so Configuration(1, 1) refers to 0x10001 and
    // Configuration(0, 9) to 0x00009.
    return Words({1, 3, 0, low, origin});
}

// One record for each SAV=TRUE item of kRegister: USR=1, 2 and 3 become ids 0x10001, 0x10002 and
// 0x10003. ENGINE_RPM is not saved and so has none. The configuration refers to 0x10001, which the
// register declares, so this set passes CheckApplicationData as usable.
std::map<uint32_t, DataRecord> GoodRecords() {
    return {{0x10001, Raw(7500)}, {0x10002, Map(100, 200)}, {0x10003, Configuration(1, 1)}};
}

// Gives each test its own folder, prompts, machine and tuneware. Member order counts: machine and
// libraries are constructed before twr, which is built on them, and scope is destroyed before the
// prompts it was made from.
class TuneWare : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with an
        // invalid folder.
        ASSERT_TRUE(dir.isValid());
        prompts.emplace();
        scope.emplace(*prompts);
    }

    // Builds, enciphers and writes a package, then returns its path. A second call with the same
    // name overwrites the file, which the case loop of the data check relies on. Failures are
    // reported with EXPECT, since the fatal ASSERT macros need a function that returns void.
    QString Write(const std::string& text, std::map<uint32_t, DataRecord> records = GoodRecords(),
                  const char* name = "Demo.CrvTwr") {
        PackageParts parts{text, std::move(records), {}, "HALVER", "Owner"};
        RegisterError error;
        const auto file = BuildPackage(parts, error);
        EXPECT_TRUE(file) << error.reason;
        QString path = dir.filePath(name);
        // Encipher has already produced the final bytes, so they go out through the plain
        // whole-file writer.
        EXPECT_TRUE(WriteWholeFile(path, *file->Encipher(), false));
        return path;
    }

    QTemporaryDir dir;
    std::optional<ScriptedPrompts> prompts;
    std::optional<ScriptedPrompts::Scope> scope;
    FakeMachine machine;
    ActionLibraries libraries;
    // Tests open and reset this one; where a test must see what is really on disk, it builds a
    // fresh CCorvTwr instead, so that nothing held in memory can hide a bad write.
    CCorvTwr twr{machine, libraries, QString("/machines")};
};

TEST_F(TuneWare, OpensAndLoadsEveryParagraphThroughTheMachine) {
    ASSERT_EQ(twr.Open(Write(kRegister)), 1) << prompts->shown.join("|").toStdString();
    EXPECT_EQ(twr.GetName(), "Demo");
    EXPECT_EQ(twr.GetPossessor(), "Owner");
    EXPECT_EQ(twr.Firmware(), 0x100u);
    EXPECT_EQ(twr.Group(), 0x21u);
    // Asking for hardware the register does not list (0x1002 against HRD=0x1001) returns 0 and
    // does not keep the next call from selecting the right variant.
    EXPECT_EQ(twr.SelectHardware(0x1002), 0);
    EXPECT_EQ(twr.SelectHardware(0x1001), 1);
    EXPECT_EQ(twr.VariantMemory(), 32768u);

    ASSERT_EQ(twr.LoadRegisterData(), 1) << prompts->shown.join("|").toStdString();
    // All items are created before any is configured, and ended last, in text order.
    EXPECT_EQ(machine.calls,
              (std::vector<std::string>{"create ENGINE_RPM", "create RPM_LIMIT", "create IGNITION",
                                        "create SETUP", "configure ENGINE_RPM", "configure RPM_LIMIT",
                                        "configure IGNITION", "configure SETUP", "end ENGINE_RPM",
                                        "end RPM_LIMIT", "end IGNITION", "end SETUP"}));
    // ENGINE_RPM's ITEM line gives no AFF and keeps kOwnFormat. RPM_LIMIT's AFF=NOPE names nothing
    // the register declares: it comes out as -1 and the load still succeeds.
    EXPECT_EQ(machine.settings["ENGINE_RPM"].displayFormat, ItemSettings::kOwnFormat);
    EXPECT_EQ(machine.settings["RPM_LIMIT"].displayFormat, -1);
    // The axes are written as names and arrive as ids: FNC=1 gives ENGINE_RPM 0x20001, and USR=1
    // gives RPM_LIMIT 0x10001.
    EXPECT_EQ(machine.settings["IGNITION"].xAxisId, 0x20001u);
    EXPECT_EQ(machine.settings["IGNITION"].yAxisId, 0x10001u);
    EXPECT_TRUE(machine.settings["SETUP"].textsEditable);
    EXPECT_EQ(machine.references.at(0x10001), Raw(7500));
    // Parts may be constants, numbers or item names, joined by a bitwise or: 12000 is 0x2EE0, with
    // 0x1 it is 0x2EE1, and with the id 0x10001 it is 0x12EE1.
    EXPECT_EQ(twr.ParseFlagList("RPM_MAX|0x1|RPM_LIMIT"), 12000u | 1u | 0x10001u);
    // One unknown name voids the whole list; the value of RPM_MAX is not returned as a partial
    // result.
    EXPECT_EQ(twr.ParseFlagList("RPM_MAX|NOTHING"), std::nullopt);

    ASSERT_EQ(twr.ParseInterface(), 1);
    EXPECT_EQ(machine.functions, (std::vector<std::pair<int, std::string>>{{0, "ENGINE"}}));
    EXPECT_EQ(machine.menus, (std::vector<std::pair<FunctionKind, int>>{{FunctionKind::App, 0}}));
    EXPECT_EQ(machine.autoActivated, (std::vector<int>{0}));
    // LISTVAR and LISTMAP both arrive through CreateList, in text order and with their item names
    // already turned into ids.
    EXPECT_EQ(machine.listItems, (std::vector<std::vector<uint32_t>>{{0x20001, 0x10001}, {0x10002}}));

    ASSERT_EQ(twr.LoadRegisterBoard(), 1);
    ASSERT_EQ(machine.loadedBoard.gauges.size(), 1u);
    // The register has two languages but NAME gives a single text, so that text stands for both.
    EXPECT_EQ(machine.loadedBoard.gauges[0].names, (QStringList{"Speed", "Speed"}));
    EXPECT_TRUE(prompts->shown.isEmpty());
}

TEST_F(TuneWare, SavedChangesReopenAndEveryOtherByteStays) {
    const QString path = Write(kRegister);
    ASSERT_EQ(twr.Open(path), 1);
    ASSERT_EQ(twr.LoadRegisterData(), 1);
    ASSERT_EQ(twr.LoadRegisterBoard(), 1);

    DisplayChange title;
    title.name = "ENGINE_RPM";
    title.flags = DisplayChange::Title;
    title.titles = {"Engine rpm", QString::fromUtf8("Régime")};
    // The fake hands these changes out once and then holds none, while the marked records below
    // stay until a test replaces them.
    machine.displayChanges = {title};
    machine.marked = {{0x10001, Raw(8000)}};
    // The gauge exists because LoadRegisterBoard filled the live board above. The new limit must
    // come back as AMA0=0x1C00 in the saved text.
    machine.liveBoard.gauges[0].alarmHigh = 0x1C00;

    prompts->answers = {Answer::Yes, Answer::Yes};  // save, and replace the file in the chooser
    prompts->files = {path};
    ASSERT_EQ(twr.SaveWithPrompt(TwrSave::All), 1) << prompts->shown.join("|").toStdString();
    EXPECT_EQ(twr.modifiedFlags, 0u);

    CCorvTwr reopened{machine, libraries, QString("/machines")};
    ASSERT_EQ(reopened.Open(path), 1);
    // The expected text is the original with two edits. The title is replaced in place, so the
    // bracketed remark behind it and the rest of the paragraph must survive unchanged.
    std::string expected = kRegister;
    const std::string oldTitle = "(\"Engine speed\",\"Régime\")";
    expected.replace(expected.find(oldTitle), oldTitle.size(), "(\"Engine rpm\",\"Régime\")");
    // The 7 is the length of "{BOARD}". From there to the end the paragraph is expected in the
    // form the save writes it, with a GROUPS line, ACTI, RCTS and a name per language that the
    // source text did not have. This works because the board is the last paragraph.
    const size_t board = expected.find("{BOARD}") + 7;
    expected.replace(board, std::string::npos,
                     "\nGROUPS(GRPBRD=TRUE,GRPANN=TRUE,GRPBAR=TRUE,GRPLED=TRUE,GRPMTR=TRUE,GRPSCP=TRUE)\n"
                     "ANNUN(ACTI=TRUE,NAME=(\"Speed\",\"Speed\"),RCTS=(0,0,0,0),VAR0=ENGINE_RPM,AMI0=0x0320,"
                     "AMA0=0x1C00,AHY0=0x01F4,ALC0=0x00FFFF,ANC0=0x00FF00,AHC0=0x0000FF)\n");
    EXPECT_EQ(reopened.RegisterText(), expected);
    EXPECT_EQ(*reopened.DataImage().Find(0x10001), Raw(8000));
    // The map was not marked, so its record must come through the save as it was.
    EXPECT_EQ(*reopened.DataImage().Find(0x10002), Map(100, 200));
}

TEST_F(TuneWare, ABoardLeftWaitingForWindowsIsReportedUnderTheMachinesName) {
    ASSERT_EQ(twr.Open(Write(kRegister)), 1);
    ASSERT_EQ(twr.LoadRegisterData(), 1);
    // Makes the fake's LoadBoardDefinition return true. That answer means windows are still
    // awaited, not failure, so LoadRegisterBoard still returns 1.
    machine.boardPending = true;
    ASSERT_EQ(twr.LoadRegisterBoard(), 1);
    ASSERT_EQ(prompts->shown.size(), 1);
    // The text is the dashboards' own; the machine's name stands above it, after a blank line.
    EXPECT_EQ(prompts->shown[0], "GENERIC MACHINE 1\n\n" + LoadResString(TwrText::BoardIncomplete));
}

TEST_F(TuneWare, DecliningKeepsTheFileAndNothingChangedAsksNothing) {
    const QString path = Write(kRegister);
    const auto before = ReadWholeFile(path, false);
    ASSERT_EQ(twr.Open(path), 1);
    ASSERT_EQ(twr.LoadRegisterData(), 1);
    // With no marked record, display change or board change there is nothing to save: the result
    // is 0 and no question appears.
    EXPECT_EQ(twr.SaveWithPrompt(TwrSave::All), 0);
    EXPECT_TRUE(prompts->shown.isEmpty());

    machine.marked = {{0x10001, Raw(9000)}};
    prompts->answers = {Answer::No};
    EXPECT_EQ(twr.SaveWithPrompt(TwrSave::All), 0);
    EXPECT_EQ(prompts->shown.size(), 1);
    EXPECT_EQ(ReadWholeFile(path, false), before);
    // Marked values join the data image when a save goes through. After a declined one the image
    // still holds the 7500 read from the file.
    EXPECT_EQ(*twr.DataImage().Find(0x10001), Raw(7500));
}

TEST_F(TuneWare, FailedWriteReportsAndLeavesTheTargetAlone) {
    const QString path = Write(kRegister);
    ASSERT_EQ(twr.Open(path), 1);
    ASSERT_EQ(twr.LoadRegisterData(), 1);
    machine.marked = {{0x10001, Raw(9000)}};
    // First into a folder that does not exist (fails, back to the question), then declined.
    prompts->answers = {Answer::Yes, Answer::Ok, Answer::No};
    prompts->files = {dir.filePath("missing/folder/x.CrvTwr")};
    EXPECT_EQ(twr.SaveWithPrompt(TwrSave::Data), 0);
    EXPECT_TRUE(prompts->shown.join("|").contains("could not be saved"));
    // The object keeps pointing at the package it opened, since a failed save must not adopt the
    // chosen path.
    EXPECT_EQ(twr.GetPathName(), QFileInfo(path).absoluteFilePath());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing/folder/x.CrvTwr")));
}

TEST_F(TuneWare, APackageThatWouldNotOpenAgainIsNotSavedAndTheFileStays) {
    const QString path = Write(kRegister);
    const auto before = ReadWholeFile(path, false);
    ASSERT_EQ(twr.Open(path), 1);
    ASSERT_EQ(twr.LoadRegisterData(), 1);
    // A record longer than its 16-bit length can say: written, the image would not read again.
    machine.marked = {{0x10009, DataRecord{DataRecord::WordImage, ByteBuffer(0x10002, 0)}}};
    // Here the chosen file exists, so a second Yes agrees to replace it before the failure box and
    // the final No.
    prompts->answers = {Answer::Yes, Answer::Yes, Answer::Ok, Answer::No};
    prompts->files = {path};
    EXPECT_EQ(twr.SaveWithPrompt(TwrSave::Data), 0);
    EXPECT_TRUE(prompts->shown.join("|").contains("could not be saved"));
    EXPECT_EQ(ReadWholeFile(path, false), before);
    CCorvTwr reopened{machine, libraries, QString("/machines")};
    // Beyond having the same bytes, the kept file must still open as a package.
    EXPECT_EQ(reopened.Open(path), 1);
}

TEST_F(TuneWare, AReadOnlyTuneWareIsNotReplacedAndTheSaveGoesWhereTheUserChoosesNext) {
    const QString path = Write(kRegister);
    const auto before = ReadWholeFile(path, false);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_EQ(twr.Open(path), 1);
    ASSERT_EQ(twr.LoadRegisterData(), 1);
    machine.marked = {{0x10001, Raw(9000)}};
    // Its own file is refused (back to the question), then the user saves under another name.
    const QString other = dir.filePath("Tuned.CrvTwr");
    // Two rounds: Yes, Yes and Ok cover the save, the replace and the failure box for the
    // read-only file. The last Yes answers the save question again, and the new name needs no
    // replace question.
    prompts->answers = {Answer::Yes, Answer::Yes, Answer::Ok, Answer::Yes};
    prompts->files = {path, other};
    ASSERT_EQ(twr.SaveWithPrompt(TwrSave::Data), 1) << prompts->shown.join("|").toStdString();
    EXPECT_TRUE(prompts->shown.join("|").contains("could not be saved"));
    EXPECT_EQ(ReadWholeFile(path, false), before);
    EXPECT_FALSE(QFileInfo(path).permissions() & QFile::WriteOwner) << "it stays read-only";
    // After a successful save under another name the object belongs to that file, unlike after a
    // failed one.
    EXPECT_EQ(twr.GetPathName(), other);
    CCorvTwr reopened{machine, libraries, QString("/machines")};
    ASSERT_EQ(reopened.Open(other), 1);
    EXPECT_EQ(*reopened.DataImage().Find(0x10001), Raw(9000));
}

TEST_F(TuneWare, SavingThroughALinkReplacesTheFileItNamesAndNothingStaysBehind) {
    const QString real = Write(kRegister);
    const QString link = dir.filePath("Current.CrvTwr");
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_EQ(twr.Open(link), 1);
    ASSERT_EQ(twr.LoadRegisterData(), 1);
    machine.marked = {{0x10001, Raw(9000)}};
    prompts->answers = {Answer::Yes, Answer::Yes};  // save, and replace what the link names
    prompts->files = {link};
    ASSERT_EQ(twr.SaveWithPrompt(TwrSave::Data), 1) << prompts->shown.join("|").toStdString();
    // Had the save replaced the link itself, a regular file would stand here and the real package
    // would still hold the old value.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    CCorvTwr reopened{machine, libraries, QString("/machines")};
    ASSERT_EQ(reopened.Open(real), 1);
    EXPECT_EQ(*reopened.DataImage().Find(0x10001), Raw(9000));
    // Hidden and system entries are listed too, so a leftover temporary file with a dot name would
    // show. Names come back in QDir's default name order, which fixes the order of the expected
    // list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"Current.CrvTwr", "Demo.CrvTwr"}));
}

TEST_F(TuneWare, DamagedFilesAreRefusedWithOneMessageAndChangeNothing) {
    const QString good = Write(kRegister, GoodRecords(), "Good.CrvTwr");
    // A good package is opened first so that the refusals below have something to leave in place.
    ASSERT_EQ(twr.Open(good), 1);
    auto bytes = *ReadWholeFile(good, false);

    struct Case {
        const char* what;
        ByteBuffer bytes;
        const char* message;
    };
    ByteBuffer truncated(bytes.begin(), bytes.end() - 9);
    ByteBuffer flipped = bytes;
    // Changes a single bit in the middle of the enciphered bytes and leaves the length alone, so
    // the refusal has to come from the content.
    flipped[bytes.size() / 2] ^= 0x01;
    const std::vector<Case> cases = {
        {"truncated", truncated, "truncated"},  // the cipher's last block moved
        {"flipped bit", flipped, "damaged"},
        {"shorter than a block", ByteBuffer(bytes.begin(), bytes.begin() + 7), "not a Tuneware"}};
    for (const auto& c : cases) {
        const QString path = dir.filePath("Bad.CrvTwr");
        ASSERT_TRUE(WriteWholeFile(path, c.bytes, false));
        // Clearing the list for each case lets the size check below prove one message per refusal.
        prompts->shown.clear();
        EXPECT_EQ(twr.Open(path), 0) << c.what;
        ASSERT_EQ(prompts->shown.size(), 1) << c.what;
        EXPECT_TRUE(prompts->shown[0].startsWith("Impossible to open the Tuneware Bad.CrvTwr"))
            << c.what << ": " << prompts->shown[0].toStdString();
        EXPECT_TRUE(prompts->shown[0].contains(c.message))
            << c.what << ": " << prompts->shown[0].toStdString();
        EXPECT_EQ(twr.GetName(), "Good") << c.what;  // the open package stays
    }

    // Another key: the magic does not come out.
    const QString other = dir.filePath("Other.ini");
    QFile ini(other);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\nCipherKey=AnotherKey-98765\n");
    ini.close();
    const QString original = dir.filePath("Orig.ini");
    // The key file is a setting shared by the process. The same good package must now be refused
    // on account of the key and not be reported as damaged.
    UseCipherKeyFile(other);
    prompts->shown.clear();
    EXPECT_EQ(twr.Open(good), 0);
    ASSERT_EQ(prompts->shown.size(), 1);
    EXPECT_TRUE(prompts->shown[0].contains("made with another key")) << prompts->shown[0].toStdString();
    QFile restore(original);
    ASSERT_TRUE(restore.open(QIODevice::WriteOnly));
    // This has to be the key that main sets up, or the tests that run afterwards in this process
    // would use a different one.
    restore.write("[General]\nCipherKey=TestKey-01234567\n");
    restore.close();
    UseCipherKeyFile(original);
}

TEST_F(TuneWare, RegisterErrorsNameTheMachineTokenAndLine) {
    std::string bad = kRegister;
    bad.replace(bad.find("MAX=RPM_MAX,EME"), 11, "MAX=RPM_MEX");
    ASSERT_EQ(twr.Open(Write(bad)), 1);
    EXPECT_EQ(twr.LoadRegisterData(), 0);
    ASSERT_EQ(prompts->shown.size(), 1);
    EXPECT_EQ(prompts->shown[0].toStdString(),
              "GENERIC MACHINE 1\nRegister error (display data)\nName not declared ( RPM_MEX ) \nLine 6");
    // The unknown name is found before anything is created, so a bad register leaves no half-built
    // items on the machine.
    EXPECT_TRUE(machine.calls.empty());

    // The refusal now comes from the machine at the end of an item's load, and is still reported
    // with the register line that declares IGNITION.
    machine.refuseItem = "IGNITION";
    CCorvTwr second{machine, libraries, QString()};
    ASSERT_EQ(second.Open(Write(kRegister)), 1);
    prompts->shown.clear();
    EXPECT_EQ(second.LoadRegisterData(), 0);
    ASSERT_EQ(prompts->shown.size(), 1);
    EXPECT_TRUE(prompts->shown[0].contains("Data not correctly initialized ( IGNITION ) \nLine 8"));
}

TEST_F(TuneWare, MissingLibraryIsNamed) {
    std::string text = kRegister;
    // Inserted directly before {DATA}, so the DLL stands on the fifth line.
    text.replace(text.find("{DATA}"), 0, "{EXTEND} DLL(\"CorvNone.dll\"=0x10000,ACT=NOTHING)\n");
    ASSERT_EQ(twr.Open(Write(text)), 1);
    EXPECT_EQ(twr.LoadRegisterData(), 0);
    ASSERT_EQ(prompts->shown.size(), 1);
    EXPECT_TRUE(prompts->shown[0].contains("Dll CorvNone.dll not found ( CorvNone.dll ) \nLine 5"))
        << prompts->shown[0].toStdString();
}

TEST_F(TuneWare, ApplicationDataCheckNamesTheFirstFault) {
    struct Case {
        const char* what;
        std::map<uint32_t, DataRecord> records;
        DataCheck result;
    };
    auto noSaved = GoodRecords();
    // 0x10001 is RPM_LIMIT, which has SAV=TRUE and so must have a record.
    noSaved.erase(0x10001);
    auto flatScale = GoodRecords();
    // Equal neighbours count as not growing: the scale has to rise strictly from 100.
    flatScale[0x10002] = Map(100, 100);
    auto orphan = GoodRecords();
    // Refers to 0x10009, which no declaration of the register produces.
    orphan[0x10003] = Configuration(1, 9);
    auto system = GoodRecords();
    system[0x10003] = Configuration(0, 9);  // system ids always pass
    auto malformed = GoodRecords();
    // The length word is consistent at 8 bytes, but a map of 2 by 2 needs 34. The check reports
    // this like an absent record.
    malformed[0x10002] = Words({2, 2, 0});
    const std::vector<Case> cases = {
        {"all good", GoodRecords(), DataCheck::Usable},
        {"saved variable without record", noSaved, DataCheck::RecordMissing},
        {"map image too short", malformed, DataCheck::RecordMissing},
        {"scale not growing", flatScale, DataCheck::ScaleNotGrowing},
        {"configuration names nothing declared", orphan, DataCheck::UndeclaredReference},
        {"configuration names a system item", system, DataCheck::Usable}};
    for (const auto& c : cases) {
        CCorvTwr t{machine, libraries, QString()};
        ASSERT_EQ(t.Open(Write(kRegister, c.records)), 1) << c.what;
        // The check runs on the opened package alone; LoadRegisterData is not needed first.
        EXPECT_EQ(t.CheckApplicationData(), c.result) << c.what;
    }
}

TEST_F(TuneWare, ReadDataItemCopiesTheRecord) {
    ASSERT_EQ(twr.Open(Write(kRegister)), 1);
    ValueBuffer value = twr.ReadDataItem(0x10001);
    ASSERT_EQ(value.size, VALUEBUFFER_INT);
    // The record holds two bytes, yet a raw value is handed out widened to a 32-bit integer.
    EXPECT_EQ(*static_cast<int32_t*>(value.data), 7500);
    // The buffer belongs to the caller, who frees it with CorvValueFree.
    CorvValueFree(value.data);
    ValueBuffer image = twr.ReadDataItem(0x10002);
    EXPECT_EQ(image.size, 34);
    CorvValueFree(image.data);
    // An id without a record gives size 0 and a null pointer, so there is nothing to free.
    const ValueBuffer none = twr.ReadDataItem(0x10009);
    EXPECT_EQ(none.size, 0);
    EXPECT_EQ(none.data, nullptr);
}

TEST_F(TuneWare, ResetForgetsAllButTheJobFolder) {
    twr.jobFolder = "/jobs";
    ASSERT_EQ(twr.Open(Write(kRegister)), 1);
    twr.Reset();
    EXPECT_FALSE(twr.IsOpen());
    EXPECT_EQ(twr.GetPathName(), QString());
    // With no package open the folder is again the one given to the constructor, not that of the
    // file just closed.
    EXPECT_EQ(twr.GetFolderPath(), "/machines");
    EXPECT_EQ(twr.VariantIndex(), -1);
    EXPECT_EQ(twr.jobFolder, "/jobs");
}

// The shipped demo package, saved with a new value in every record it holds (raw values, list
// values, a buffer, a configuration and maps), reopens to exactly those values, and every other
// block comes back byte for byte.
TEST_F(TuneWare, TheDemoPackageSavedWithEveryRecordChangedReopensToThoseValues) {
    const QString bin = qEnvironmentVariable("CORVANE_BIN_DIR");
    ASSERT_FALSE(bin.isEmpty());
    // The demo is packed with the shipped key; these tests run under their own.
    const auto shippedKey = CipherKeyFromSettingsFile(bin + "/Corvane.ini");
    ASSERT_TRUE(shippedKey);
    const auto demo = ReadEncipheredFile(bin + "/Demo.CrvTwr", false, &*shippedKey);
    ASSERT_TRUE(demo);
    const QString path = dir.filePath("Demo.CrvTwr");
    // Enciphers the demo again under the test key, because Open uses the key that is set for the
    // process.
    ASSERT_TRUE(WriteEncipheredFile(path, *demo, false));

    ASSERT_EQ(twr.Open(path), 1) << prompts->shown.join("|").toStdString();
    const auto before = ReadWholeFile(path, false);
    ASSERT_TRUE(before);
    // A copy, so that changing the expected values does not touch the image held by twr.
    std::map<uint32_t, DataRecord> expected = twr.DataImage().records;
    std::set<uint16_t> forms;
    for (auto& [id, record] : expected) {
        forms.insert(record.form);
        // Flipping one bit keeps the record's length: raw 7500, stored as 4C 1D, becomes 4C 1C,
        // which is 7244. The reopened values differ from the old ones while the file keeps its
        // size.
        record.bytes.back() ^= 0x01;  // a raw value's high byte, a word image's last word
        machine.marked.emplace_back(id, record);
    }
    // Guards the test's own reach: a demo with one form of record would leave the other untested.
    ASSERT_EQ(forms, (std::set<uint16_t>{DataRecord::Raw, DataRecord::WordImage}));
    const std::string registerText = twr.RegisterText();

    prompts->answers = {Answer::Yes, Answer::Yes};  // save, and replace the file in the chooser
    prompts->files = {path};
    ASSERT_EQ(twr.SaveWithPrompt(TwrSave::Data), 1) << prompts->shown.join("|").toStdString();

    CCorvTwr reopened{machine, libraries, QString("/machines")};
    ASSERT_EQ(reopened.Open(path), 1) << prompts->shown.join("|").toStdString();
    EXPECT_EQ(reopened.DataImage().records, expected);
    EXPECT_EQ(reopened.RegisterText(), registerText);
    EXPECT_EQ(reopened.GetDomain(), "DEMO:SIM4");
    EXPECT_EQ(reopened.SecurityWord(), TuneWareFile::kNewSecurityWord);
    const auto after = ReadWholeFile(path, false);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->size(), before->size());
    // Together with the equal size this shows that the values were replaced in place, and that the
    // save really wrote something.
    EXPECT_NE(*after, *before);
}

}  // namespace
