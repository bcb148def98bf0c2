// The operations on packages: creation from parts, exports, the folder conversion and the
// upgrade. Every one leaves its inputs as they were.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Platform/Prompts.h"
#include "fake_machine.h"
#include "support/whole_file.h"
#include "tuneware/corv_twr.h"
#include "tuneware/package_builder.h"
#include "tuneware/tuneware_dialogs.h"

namespace {

// Tests creating, exporting, converting and upgrading packages, and importing a dashboard from one
// into another. Most tests build package files from this small register, run one operation with
// scripted prompts and fake dialogs, then reopen or compare the files. The software number is a
// parameter because an upgrade needs two packages that differ in it, while the extra text adds
// declarations to the data paragraph. Since the operations must spare their sources, several tests
// keep the bytes from before and compare them afterwards. Scripted file names and answers are used
// in order, so they have to follow the sequence of the operation's questions.
std::string Register(const char* software, const char* extra = "") {
    return std::string("{ACCESS}\nIDENT(FRM=0x100,SFT=") + software +
           ",GRP=0x21,LOC=(1033,1036))\n"
           "VARIANT(HRD=0x1001,SYS=0x10200,LMD=32768)\n"
           "{DATA}\n"
           "VAR(RPM_LIMIT,USR=1,MIN=2000,MAX=12000,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)\n"
           "VAR(IDLE,USR=2,MIN=500,MAX=1500,INI=800,EME=TRUE,RCE=TRUE,SAV=TRUE)\n" +
           extra +
           "{DISPLAY}\nITEM(RPM_LIMIT,TITLE=(\"Limit\",\"Limite\"),FLT=250)\n"
           "{INTERFACE}\nFNCAPP(ENGINE,SUPPAG(MAIN,LISTVAR(SPEEDS,ITEMS=(RPM_LIMIT,IDLE))))\n";
}

DataRecord Raw(uint16_t v) {
    return {DataRecord::Raw, {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}};
}

// An unreadable file gives an empty buffer, so a comparison with real content fails instead of
// stopping the test.
ByteBuffer Bytes(const QString& path) {
    return ReadWholeFile(path, false).value_or(ByteBuffer{});
}

/// Dialogs that set the characteristics they are told and record the language question.
class FakeDialogs : public TunewareDialogs {
public:
    std::string domain = "HALVER", possessor = "Workshop";
    bool accept = true;
    int languageAllowed = 0;
    bool EditCharacteristics(const QString&, std::string& d, std::string& p) override {
        // Returning before the assignments leaves the caller's domain and possessor as they were.
        if (!accept) return false;
        d = domain;
        p = possessor;
        return true;
    }
    int SelectLanguageMode(int allowed, bool currentIsFirst) override {
        languageAllowed = allowed;
        // Notes which modes were offered, then answers with the default for them, so no window is
        // needed.
        return DefaultLanguageMode(allowed, currentIsFirst);
    }
};

class Packages : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Registers a pointer to the fixture's own member. TearDown has to take it back before the
        // fixture is destroyed, or the pointer would dangle into the next test.
        SetTunewareDialogs(&dialogs);
    }
    void TearDown() override { SetTunewareDialogs(nullptr); }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // Writes a package under a name that may contain folders, such as "sub/B.CrvTwr", and returns
    // its full path. The path is made first, since writing a file does not create its folders.
    QString WritePackage(const QString& name, const std::string& text,
                         std::map<uint32_t, DataRecord> records) {
        RegisterError error;
        const auto file = BuildPackage(PackageParts{text, std::move(records), {}, "DOM", "Owner"}, error);
        EXPECT_TRUE(file) << error.reason;
        EXPECT_TRUE(QDir().mkpath(QFileInfo(Path(name)).absolutePath()));
        EXPECT_TRUE(WriteWholeFile(Path(name), *file->Encipher(), false));
        return Path(name);
    }

    QTemporaryDir dir;
    FakeDialogs dialogs;
    ScriptedPrompts prompts;
    // Declared after prompts, so it is constructed after them and ends before they are destroyed.
    ScriptedPrompts::Scope scope{prompts};
    FakeMachine machine;
    ActionLibraries libraries;
    CCorvTwr twr{machine, libraries, QString()};
};

TEST_F(Packages, CreatedFromItsPartsItOpensWithInitialRecordsAndTheChosenOwnership) {
    const std::string text = Register("0x10103");
    RegisterError error;
    // Builds a package merely to obtain its images, which are then written out as separate files.
    // RPM_LIMIT is given no record on purpose, and the ownership is left blank so that it has to
    // come from the dialog.
    const auto parts = BuildPackage(PackageParts{text, {{0x10002, Raw(900)}}, {}, "", ""}, error);
    ASSERT_TRUE(parts);
    ASSERT_TRUE(WriteWholeFile(Path("Engine.Rgi"), ByteBuffer(text.begin(), text.end()), false));
    ASSERT_TRUE(WriteWholeFile(Path("Engine.Boo"), parts->systemImages[0], false));
    ASSERT_TRUE(WriteWholeFile(Path("Engine.Bin"), parts->applicationImage, false));
    ASSERT_TRUE(WriteWholeFile(Path("Engine.Dau"), parts->dataImage, false));
    // The order is that of the choosers: register, system image, application image, data, and
    // finally the package to write.
    prompts.files = {Path("Engine.Rgi"), Path("Engine.Boo"), Path("Engine.Bin"), Path("Engine.Dau"),
                     Path("Engine.CrvTwr")};

    ASSERT_EQ(twr.CreateFromParts(), 1) << prompts.shown.join("|").toStdString();
    EXPECT_TRUE(twr.IsOpen());
    EXPECT_EQ(twr.GetName(), "Engine");

    CCorvTwr reopened{machine, libraries, QString()};
    ASSERT_EQ(reopened.Open(Path("Engine.CrvTwr")), 1);
    EXPECT_EQ(reopened.GetDomain(), "HALVER");
    EXPECT_EQ(reopened.GetPossessor(), "Workshop");
    EXPECT_EQ(reopened.SecurityWord(), 0x01010101u);
    ASSERT_TRUE(reopened.DataImage().Find(0x10001));  // the missing one took its INI value
    EXPECT_EQ(*reopened.DataImage().Find(0x10001), Raw(7000));
    // IDLE had a record, so it keeps 900 and does not fall back to its INI value of 800.
    EXPECT_EQ(*reopened.DataImage().Find(0x10002), Raw(900));
}

TEST_F(Packages, CreationRefusesAPartOfAnotherMachineAndWritesNothing) {
    const std::string text = Register("0x10103");
    RegisterError error;
    const auto parts = BuildPackage(PackageParts{text, {}, {}, "", ""}, error);
    // Same firmware, software and group as the first register; the hardware 0x2002 and the memory
    // size are what set this part apart.
    const auto other = BuildPackage(
        PackageParts{
            "{ACCESS}\nIDENT(FRM=0x100,SFT=0x10103,GRP=0x21)\nVARIANT(HRD=0x2002,SYS=0x10200,LMD=1)\n",
            {},
            {},
            "",
            ""},
        error);
    ASSERT_TRUE(parts && other);
    ASSERT_TRUE(WriteWholeFile(Path("Engine.Rgi"), ByteBuffer(text.begin(), text.end()), false));
    ASSERT_TRUE(WriteWholeFile(Path("Other.Boo"), other->systemImages[0], false));
    // Two names are enough, because the wrong image is refused as soon as it is chosen, before the
    // other parts or a target are asked for.
    prompts.files = {Path("Engine.Rgi"), Path("Other.Boo")};
    EXPECT_EQ(twr.CreateFromParts(), 0);
    EXPECT_FALSE(twr.IsOpen());
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].contains("Other.Boo"));
    EXPECT_FALSE(QFile::exists(Path("Engine.CrvTwr")));
}

TEST_F(Packages, ExportsWriteTheHeldRegisterAndDataAndNeverThePackage) {
    const std::string text = Register("0x10103");
    const QString package = WritePackage("Base.CrvTwr", text, {{0x10001, Raw(7100)}, {0x10002, Raw(800)}});
    const ByteBuffer before = Bytes(package);
    ASSERT_EQ(twr.Open(package), 1);
    prompts.files = {Path("Out.Rgi")};
    ASSERT_EQ(twr.ExportRegister(), 1);
    // The register comes out as plain text, byte for byte as it was packed.
    EXPECT_EQ(Bytes(Path("Out.Rgi")), ByteBuffer(text.begin(), text.end()));

    // The package itself is refused as a target (after consent to replace it), then a new file is taken.
    prompts.files = {package, Path("Out.Dau")};
    prompts.answers = {Answer::Yes};
    ASSERT_EQ(twr.ExportApplicationData(), 1);
    EXPECT_EQ(Bytes(package), before);
    // The exported data is the bare image, not enciphered, so it can be parsed directly.
    const auto data = ApplicationDataImage::Parse(Bytes(Path("Out.Dau")));
    ASSERT_TRUE(data);
    EXPECT_EQ(*data->Find(0x10001), Raw(7100));
}

TEST_F(Packages, AnExportOverAnExistingFileAsksOnceAndADeclineKeepsIt) {
    const std::string text = Register("0x10103");
    ASSERT_EQ(twr.Open(WritePackage("Base.CrvTwr", text, {{0x10001, Raw(7100)}, {0x10002, Raw(800)}})), 1);
    const ByteBuffer old{'o', 'l', 'd'};
    ASSERT_TRUE(WriteWholeFile(Path("Out.Rgi"), old, false));

    prompts.files = {Path("Out.Rgi")};
    prompts.answers = {Answer::No};
    EXPECT_EQ(twr.ExportRegister(), 0);
    // The declined export returns 0 and must not have emptied or shortened the existing file.
    EXPECT_EQ(Bytes(Path("Out.Rgi")), old);

    prompts.shown.clear();
    prompts.files = {Path("Out.Rgi")};
    prompts.answers = {Answer::Yes};
    ASSERT_EQ(twr.ExportRegister(), 1);
    // Comparing the whole list proves that this question was the one message shown, with no second
    // consent asked.
    EXPECT_EQ(prompts.shown, QStringList{"Out.Rgi already exists.\nDo you want to replace it?"});
    EXPECT_EQ(Bytes(Path("Out.Rgi")), ByteBuffer(text.begin(), text.end()));
}

TEST_F(Packages, FolderConversionSkipsTheDamagedOneAndNamesItInTheSummary) {
    const std::string text = Register("0x10103");
    WritePackage("A.CrvTwr", text, {{0x10001, Raw(7100)}, {0x10002, Raw(800)}});
    WritePackage("sub/B.CrvTwr", text, {{0x10001, Raw(7200)}, {0x10002, Raw(900)}});
    WritePackage("C.CrvTwr", text, {{0x10001, Raw(7300)}});  // IDLE has no record: unusable
    // These 64 equal bytes are no package, so the file is refused at opening. C.CrvTwr is refused
    // at a later stage, since it opens but fails the data check.
    ASSERT_TRUE(WriteWholeFile(Path("Broken.CrvTwr"), ByteBuffer(64, 0x5A), false));
    WritePackage("Converted/Old.CrvTwr", text, {{0x10001, Raw(1)}, {0x10002, Raw(1)}});

    ASSERT_EQ(twr.ConvertFolderStart(dir.path()), 1);
    // Starting just collects the packages and posts the first pace; the conversion itself happens
    // in the steps.
    EXPECT_EQ(machine.jobPosts, (std::vector<int>{TwrJob::Pace}));
    EXPECT_EQ(twr.Conversion().packages.size(), 4);  // the Converted folder is left out
    // Six steps for four packages leave some to spare. End must still be posted exactly once and
    // the summary shown once.
    for (int step = 0; step < 6; ++step) twr.ConvertFolderStep();

    EXPECT_EQ(machine.jobPosts, (std::vector<int>{TwrJob::Pace, TwrJob::End}));
    // Names are kept relative to the chosen folder, and the copies keep the same layout under
    // Converted.
    EXPECT_EQ(twr.Conversion().converted, (QStringList{"A.CrvTwr", "sub/B.CrvTwr"}));
    EXPECT_EQ(twr.Conversion().refused, (QStringList{"Broken.CrvTwr", "C.CrvTwr"}));
    ASSERT_EQ(prompts.shown.size(), 1);  // one summary, no box per package
    EXPECT_TRUE(prompts.shown[0].contains("Broken.CrvTwr"));
    EXPECT_TRUE(prompts.shown[0].contains("C.CrvTwr"));
    CCorvTwr copy{machine, libraries, QString()};
    EXPECT_EQ(copy.Open(Path("Converted/sub/B.CrvTwr")), 1);

    // A second run writes nothing over the first one's copies.
    const ByteBuffer first = Bytes(Path("Converted/A.CrvTwr"));
    ASSERT_EQ(twr.ConvertFolderStart(dir.path()), 1);
    for (int step = 0; step < 4; ++step) twr.ConvertFolderStep();
    // The four steps go through the same four packages, and the two that have a copy are listed as
    // existing instead of converted.
    EXPECT_EQ(twr.Conversion().existing, (QStringList{"A.CrvTwr", "sub/B.CrvTwr"}));
    EXPECT_EQ(Bytes(Path("Converted/A.CrvTwr")), first);
}

TEST_F(Packages, AnEmptyFolderSaysSoAndStartsNothing) {
    // A folder without packages returns 0 after one message, and no job is posted that would have
    // nothing to do.
    EXPECT_EQ(twr.ConvertFolderStart(dir.path()), 0);
    EXPECT_TRUE(machine.jobPosts.empty());
    EXPECT_EQ(prompts.shown.size(), 1);
}

TEST_F(Packages, UpgradeCopiesTheOlderTuningsAndProposesANewNameSparingBothInputs) {
    // The base has the newer software, 0x10104 against 0x10103, and different values in both
    // records, so it is plain afterwards whose values were taken.
    const QString base =
        WritePackage("Base.CrvTwr", Register("0x10104"), {{0x10001, Raw(7000)}, {0x10002, Raw(800)}});
    const QString older =
        WritePackage("Old.CrvTwr", Register("0x10103"), {{0x10001, Raw(9100)}, {0x10002, Raw(650)}});
    const ByteBuffer baseBytes = Bytes(base), olderBytes = Bytes(older);
    ASSERT_EQ(twr.Open(base), 1);
    ASSERT_EQ(twr.LoadRegisterData(), 1);
    // Decides the language mode beforehand, so this test does not depend on what the dialog would
    // answer.
    twr.languageModeChoice = LanguageMode::Matching;

    prompts.answers = {Answer::Yes};  // the confirmation
    ASSERT_EQ(twr.Upgrade(older), 1) << prompts.shown.join("|").toStdString();
    // The import is enclosed in one begin and one end, however many items it carries.
    EXPECT_EQ(machine.transferEvents, (std::vector<std::string>{"begin", "end"}));
    ASSERT_EQ(machine.imported.size(), 2);
    EXPECT_EQ(machine.imported[0].record, Raw(9100));
    // The filter and the titles come from the older package's ITEM line, so an upgrade carries
    // display settings along with the values.
    EXPECT_EQ(machine.imported[0].filter, 250u);
    ASSERT_EQ(machine.imported[0].titles.size(), 2);
    EXPECT_EQ(machine.imported[0].titles[1], QString("Limite"));
    EXPECT_EQ(machine.imported[1].record, Raw(650));

    prompts.answers = {Answer::Yes};  // save
    prompts.files = {QString()};      // cancel the proposed name once: the question comes back
    // The script is Yes to saving, a cancelled chooser, then No. Cancelling the name thus leads
    // back to the save question and does not abandon the save by itself.
    prompts.answers.push_back(Answer::No);
    EXPECT_EQ(twr.SaveWithPrompt(TwrSave::Data), 0);
    // The imported values are still marked after the declined save, so the second attempt can
    // write them.
    prompts.answers = {Answer::Yes};
    prompts.files = {Path("Old_updated.CrvTwr")};
    ASSERT_EQ(twr.SaveWithPrompt(TwrSave::Data), 1);
    EXPECT_EQ(twr.GetPathName(), QFileInfo(Path("Old_updated.CrvTwr")).absoluteFilePath());
    EXPECT_EQ(Bytes(base), baseBytes);
    EXPECT_EQ(Bytes(older), olderBytes);
    CCorvTwr saved{machine, libraries, QString()};
    ASSERT_EQ(saved.Open(Path("Old_updated.CrvTwr")), 1);
    EXPECT_EQ(*saved.DataImage().Find(0x10001), Raw(9100));
    EXPECT_EQ(saved.Software(), 0x10104u);  // the base's software stays
}

TEST_F(Packages, AnUpgradeSavedOverThePackagesOwnFileAsksOnceBeforeReplacingIt) {
    const QString base =
        WritePackage("Base.CrvTwr", Register("0x10104"), {{0x10001, Raw(7000)}, {0x10002, Raw(800)}});
    WritePackage("Old.CrvTwr", Register("0x10103"), {{0x10001, Raw(9100)}, {0x10002, Raw(650)}});
    const ByteBuffer baseBytes = Bytes(base);
    ASSERT_EQ(twr.Open(base), 1);
    ASSERT_EQ(twr.LoadRegisterData(), 1);
    twr.languageModeChoice = LanguageMode::Matching;
    prompts.answers = {Answer::Yes};
    ASSERT_EQ(twr.Upgrade(Path("Old.CrvTwr")), 1) << prompts.shown.join("|").toStdString();
    const QString replace = "Base.CrvTwr already exists.\nDo you want to replace it?";

    prompts.shown.clear();
    // Refusing to replace the file leads back to the save question, which the last No ends.
    prompts.answers = {Answer::Yes, Answer::No, Answer::No};  // save; keep the package; give up
    prompts.files = {base};
    EXPECT_EQ(twr.SaveWithPrompt(TwrSave::Data), 0);
    EXPECT_EQ(prompts.shown.count(replace), 1);
    EXPECT_EQ(Bytes(base), baseBytes);

    prompts.shown.clear();
    prompts.answers = {Answer::Yes, Answer::Yes};  // save; replace the package
    prompts.files = {base};
    ASSERT_EQ(twr.SaveWithPrompt(TwrSave::Data), 1) << prompts.shown.join("|").toStdString();
    // One consent has to do for the same file: neither the chooser nor the writing asks a second
    // time.
    EXPECT_EQ(prompts.shown.count(replace), 1);
    CCorvTwr saved{machine, libraries, QString()};
    ASSERT_EQ(saved.Open(base), 1);
    EXPECT_EQ(*saved.DataImage().Find(0x10001), Raw(9100));
}

TEST_F(Packages, UpgradeRefusesAnotherFirmwareAndACancelledConfirmation) {
    const QString base =
        WritePackage("Base.CrvTwr", Register("0x10104"), {{0x10001, Raw(7000)}, {0x10002, Raw(800)}});
    std::string otherFirmware = Register("0x10103");
    // Both strings have nine characters, so the rest of the register keeps its place.
    otherFirmware.replace(otherFirmware.find("FRM=0x100"), 9, "FRM=0x200");
    const QString other = WritePackage("Other.CrvTwr", otherFirmware, {{0x10001, Raw(1)}, {0x10002, Raw(1)}});
    ASSERT_EQ(twr.Open(base), 1);
    ASSERT_EQ(twr.LoadRegisterData(), 1);

    prompts.answers = {Answer::No};
    EXPECT_EQ(twr.Upgrade(other), 0);
    prompts.answers = {Answer::Yes};
    EXPECT_EQ(twr.Upgrade(other), 0);
    // Neither call got as far as the import, and without a begin there is no end that a listener
    // would wait for.
    EXPECT_TRUE(machine.imported.empty());
    EXPECT_TRUE(machine.transferEvents.empty());
}

// The base's dashboard, and an older one in French first whose first channel names an item the
// base does not have.
const char* kBaseBoard =
    "{BOARD}\nANNUN(NAME=(\"Limit\",\"Limite\"),VAR0=RPM_LIMIT,AMI0=0x0001,AMA0=0x0002,AHY0=0x0000,"
    "ALC0=0x000000,ANC0=0x000000,AHC0=0x000000)\n";
// OLD_ONLY has no SAV, so the package is valid without a record for it. Swapping LOC puts French
// first, which is why the names in this board are written in the opposite order to the base's.
std::string OlderWithBoard() {
    std::string text = Register("0x10103", "VAR(OLD_ONLY,USR=3,EME=TRUE)\n");
    text.replace(text.find("LOC=(1033,1036)"), 15, "LOC=(1036,1033)");
    return text +
           "{BOARD}\nSCOPESTK(NAME=(\"Moteur\",\"Engine\"),TIMS=10,NTTI=5,"
           "VAR0=OLD_ONLY,TIT0=(\"Ancien\",\"Old\"),VMI0=0x0000,VMA0=0x0010,VCL0=1,"
           "VAR1=IDLE,TIT1=(\"Ralenti\",\"Idle\"),VMI1=0x0000,VMA1=0x0020,VCL1=2)\n";
}

/// The older package's scope as this machine takes it: English first, the unknown channel gone.
void ExpectImportedScope(const DEVBOARD& scope) {
    EXPECT_EQ(scope.type, GaugeType::StackedScope);
    EXPECT_EQ(scope.names, (QStringList{"Engine", "Moteur"}));
    // Channel 0 named OLD_ONLY and is dropped with its title, limits and colour. Channel 1 moves
    // up to index 0 and brings its own 0x0020 and colour 2, so the parallel lists stay aligned.
    EXPECT_EQ(scope.variables, (std::vector<std::string>{"IDLE"}));
    EXPECT_EQ(scope.titles, (QStringList{"Idle", "Ralenti"}));
    EXPECT_EQ(scope.highValues, (std::vector<uint16_t>{0x0020}));
    EXPECT_EQ(scope.colourCodes, (std::vector<uint32_t>{2}));
}

TEST_F(Packages, ImportedDashboardReplacesOrJoinsTheBoardAndIsSaved) {
    const struct {
        int replace;
        // With replace 1 the imported scope stands alone; with 0 it joins the base's annunciator,
        // which makes 2.
        size_t gauges;  // on the live board afterwards, the imported one last
    } cases[] = {{1, 1}, {0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replace);
        // Written afresh in each pass, because the save at the end of the previous pass replaced
        // this file.
        const QString base = WritePackage("Base.CrvTwr", Register("0x10104") + kBaseBoard,
                                          {{0x10001, Raw(7000)}, {0x10002, Raw(800)}});
        const QString older =
            WritePackage("Old.CrvTwr", OlderWithBoard(), {{0x10001, Raw(1)}, {0x10002, Raw(1)}});
        ASSERT_EQ(twr.Open(base), 1);
        ASSERT_EQ(twr.LoadRegisterData(), 1);
        ASSERT_EQ(twr.LoadRegisterBoard(), 1);

        prompts.files = {older};
        ASSERT_EQ(twr.ImportBoard(c.replace), 1) << prompts.shown.join("|").toStdString();
        ASSERT_EQ(machine.liveBoard.gauges.size(), c.gauges);
        ExpectImportedScope(machine.liveBoard.gauges.back());

        prompts.answers = {Answer::Yes, Answer::Yes};  // save, and replace the package
        prompts.files = {base};
        ASSERT_EQ(twr.SaveWithPrompt(TwrSave::Board), 1) << prompts.shown.join("|").toStdString();
        CCorvTwr saved{machine, libraries, QString()};
        ASSERT_EQ(saved.Open(base), 1);
        // The imported scope is saved in this package's language order, not in that of its source.
        EXPECT_NE(saved.RegisterText().find("SCOPESTK(ACTI=TRUE,NAME=(\"Engine\",\"Moteur\")"),
                  std::string::npos);
        // The base's own gauge must be gone from the text after a replacement and still be there
        // after a join.
        EXPECT_EQ(saved.RegisterText().find("ANNUN(") != std::string::npos, c.replace == 0);
        twr.Reset();
    }
}

TEST_F(Packages, DashboardImportNeedsALoadedBoardAndAChosenSource) {
    const QString base = WritePackage("Base.CrvTwr", Register("0x10104") + kBaseBoard,
                                      {{0x10001, Raw(7000)}, {0x10002, Raw(800)}});
    ASSERT_EQ(twr.Open(base), 1);
    ASSERT_EQ(twr.LoadRegisterData(), 1);
    prompts.files = {base};
    // A chosen file does not help here: LoadRegisterData alone does not load the board, so the
    // import returns 0.
    EXPECT_EQ(twr.ImportBoard(1), 0);  // no board read yet: nothing to import into
    ASSERT_EQ(twr.LoadRegisterBoard(), 1);
    prompts.files = {QString()};
    EXPECT_EQ(twr.ImportBoard(1), 0);
    // The cancelled chooser came with replace set, yet the existing gauge is still there, so
    // nothing is cleared before a source is known.
    EXPECT_EQ(machine.liveBoard.gauges.size(), 1u);
}

TEST_F(Packages, UpgradeTakesTheOlderDashboard) {
    const QString base = WritePackage("Base.CrvTwr", Register("0x10104") + kBaseBoard,
                                      {{0x10001, Raw(7000)}, {0x10002, Raw(800)}});
    const QString older =
        WritePackage("Old.CrvTwr", OlderWithBoard(), {{0x10001, Raw(9100)}, {0x10002, Raw(650)}});
    ASSERT_EQ(twr.Open(base), 1);
    ASSERT_EQ(twr.LoadRegisterData(), 1);
    // The board is loaded before the upgrade, so the older dashboard has one to replace.
    ASSERT_EQ(twr.LoadRegisterBoard(), 1);
    twr.languageModeChoice = LanguageMode::Matching;
    prompts.answers = {Answer::Yes};
    ASSERT_EQ(twr.Upgrade(older), 1) << prompts.shown.join("|").toStdString();
    // The fake sets loadedBoard in LoadBoardDefinition alone, so the upgrade replaces the
    // dashboard and does not append to it.
    ASSERT_EQ(machine.loadedBoard.gauges.size(), 1u);
    ExpectImportedScope(machine.loadedBoard.gauges[0]);
}

}  // namespace
