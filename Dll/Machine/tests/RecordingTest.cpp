// CorvRda: recording items on the machine clock and converting recordings to text.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "../CorvRda/RecordingFile.h"
#include "Interfaces/ActionRequests.h"
#include "LibraryHarness.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened gives the same empty result as an empty one, so tests that care
// about the difference ask QFile::exists.
Bytes ReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return Bytes(b.begin(), b.end());
}

void WriteFile(const QString& path, const Bytes& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// Bytes are taken unchanged, so the comparisons also cover the CR LF line ends.
std::string TextOfFile(const QString& path) {
    const Bytes b = ReadFile(path);
    return std::string(b.begin(), b.end());
}

/// A recording of ENGINE_RPM and ENGINE_TEMP at 10 Hz started 2021-03-04 09:05:30 UTC.
Bytes SmallRecording(Bytes records) {
    // A period of 100 ms is the 10 Hz. Each record takes six bytes: a word that is 1 while the
    // machine is connected, then one word for each of the two items.
    RecordingHeader h{"DEMO:SIM4:0000000001", "ACME", "APP", 100, 1614848730, {"ENGINE_RPM", "ENGINE_TEMP"}};
    return BuildRecordingImage(h, records);
}

class Recording : public LibraryTest {
protected:
    // The two ENGINE items are flagged for recording and OTHER is not, so files from this fixture
    // have two names unless a test changes the flags. The temporary folder is a member and exists
    // before this body uses it.
    Recording() : LibraryTest("CorvRda", "RDA") {
        host.tunewareOpen = true;
        host.Text("VSYS_DOMAINE", "DEMO:SIM4:0000000001");
        host.Text("VSYS_POSSESS", "ACME");
        host.Text("VSYS_APPUSER", "APP");
        host.Scalar("ENGINE_RPM", 0x10001, 3000).userFlag = 1;
        host.Scalar("ENGINE_TEMP", 0x10002, 90).userFlag = 1;
        host.Scalar("OTHER", 0x10003, 7);
        host.tunewareFolder = dir.path().toStdString();
    }
    /// Answers the frequency dialog with a period button.
    void ChooseFrequency(const char* button) {
        // Scripts are used in the order they are queued, so a sectioned recording needs this one
        // before ChooseSection.
        prompts.dialogs.push_back([button](QDialog& d) {
            Click(d, button);
            Click(d, "ok");
        });
    }
    void ChooseSection(const char* seconds) {
        prompts.dialogs.push_back([seconds](QDialog& d) {
            SetEditText(d, "edit", seconds);
            Click(d, "ok");
        });
    }
    /// Ticks every 5 ms of the machine clock, up to and including last.
    void TickUntil(int32_t last, const std::function<void(int32_t)>& before = {}) {
        for (; host.clock <= last; host.clock += 5) {
            // The callback runs before the tick of the same moment, so an event it sends at 3000
            // already affects the sample taken at 3000.
            if (before) before(host.clock);
            Event("TIM", "RdaSup");
        }
        // Takes back the loop's last step so that the clock stands at last. The next call ticks
        // that moment again, which must not add a second sample.
        host.clock -= 5;
    }
    void ClickStop() {
        QWidget* w = Window("CCorvRdaInfoDialog");
        // Leaves before the dereference if no recording window is open.
        ASSERT_NE(w, nullptr);
        Click(*w, "stop");  // the question defaults to Yes
        FlushDeletes();
    }
    /// Runs a conversion to its end, one line per tick.
    void ConvertToTheEnd() {
        // Stops as soon as an end is queued. The limit keeps a conversion that never ends from
        // hanging the test run.
        for (int i = 0; i < 10000 && host.pendingEnds.empty(); ++i) Event("TIM", "RdaSup");
        DeliverEnds();
    }
    QString Path(const QString& name) const { return dir.path() + u'/' + name; }

    QTemporaryDir dir;
};

// Sampling goes on through a disconnection, so a record's position always gives its time. Missing
// values are stored as zeros with a leading 0 word.
TEST_F(Recording, RecordsAtTheChosenRateAndZerosWhileTheMachineIsOff) {
    ChooseFrequency("period100");
    prompts.files = {Path("run.CrvRda")};
    Start("ENRRDA", "RdaSup");
    ASSERT_NE(Window("CCorvRdaInfoDialog"), nullptr);
    // The connection is lost at 3000 ms and back at 8000 ms, which are records 30 and 80 at one
    // sample per 100 ms.
    TickUntil(10000, [&](int32_t t) {
        if (t == 3000) Event("DEC", "RdaSup");
        if (t == 8000) Event("CON", "RdaSup");
    });
    ClickStop();
    EXPECT_EQ(prompts.shown.back(), "SIM4\nData recording memorized in file\n" + Path("run.CrvRda"));
    EXPECT_EQ(host.ended, std::vector<std::string>{"RdaSup"});

    const Bytes file = ReadFile(Path("run.CrvRda"));
    const ParsedRecording parsed = ParseRecording(file, true);
    ASSERT_EQ(parsed.check, RecordingCheck::Ok);
    EXPECT_EQ(parsed.header.names, (std::vector<std::string>{"ENGINE_RPM", "ENGINE_TEMP"}));
    EXPECT_EQ(parsed.header.periodMs, 100);
    EXPECT_EQ(parsed.header.possessor, "ACME");
    // Samples at 0, 100 and so on up to 10000 ms make 101 records of three words each.
    const size_t records = (file.size() - parsed.dataOffset) / 6;
    ASSERT_EQ(records, 101u);
    ASSERT_EQ((file.size() - parsed.dataOffset) % 6, 0u);
    // Puts record k together from its low and high bytes: the connection word, then ENGINE_RPM and
    // ENGINE_TEMP.
    auto record = [&](size_t k) {
        const uint8_t* r = file.data() + parsed.dataOffset + 6 * k;
        return std::vector<int>{r[0] | r[1] << 8, r[2] | r[3] << 8, r[4] | r[5] << 8};
    };
    EXPECT_EQ(record(0), (std::vector<int>{1, 3000, 90}));
    // Records 29 and 30, and 79 and 80, lie on either side of the two changes and would reveal a
    // shift by one sample.
    EXPECT_EQ(record(29), (std::vector<int>{1, 3000, 90}));
    EXPECT_EQ(record(30), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(record(79), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(record(80), (std::vector<int>{1, 3000, 90}));

    DeliverEnds();  // the abort after the end writes nothing more
    EXPECT_EQ(ReadFile(Path("run.CrvRda")), file);
    EXPECT_EQ(prompts.shown.filter("memorized").size(), 1);
}

// The chosen name serves as a pattern: a three-digit number goes in before the extension, and no
// file with the plain name is written.
TEST_F(Recording, SectionsAreWrittenAsNumberedFiles) {
    ChooseFrequency("period100");
    ChooseSection("2");
    prompts.files = {Path("run.CrvRda")};
    Start("MULRDA", "RdaSup");
    TickUntil(5000);
    ClickStop();
    auto records = [&](const char* name) {
        const Bytes file = ReadFile(Path(name));
        const ParsedRecording parsed = ParseRecording(file, true);
        // -1 marks a file that cannot be parsed, which keeps it apart from a valid file with no
        // records.
        return parsed.check == RecordingCheck::Ok ? int((file.size() - parsed.dataOffset) / 6) : -1;
    };
    // The first section holds 0 to 2000 ms with both ends, 21 samples. The second holds 2100 to
    // 4000, 20 samples, and the stop writes 4100 to 5000, 10 samples.
    EXPECT_EQ(records("run.000.CrvRda"), 21);
    EXPECT_EQ(records("run.001.CrvRda"), 20);
    EXPECT_EQ(records("run.002.CrvRda"), 10);
    EXPECT_FALSE(QFile::exists(Path("run.CrvRda")));
    EXPECT_EQ(prompts.shown.back(), "SIM4\nData recording memorized in file\nFrom : " +
                                        Path("run.000.CrvRda") + "\nTo : " + Path("run.002.CrvRda"));
}

// A failed section keeps its samples and its number, so nothing is lost and the numbering has no
// gap.
TEST_F(Recording, ASectionThatCannotBeWrittenIsToldOnceAndKeptForTheNext) {
    ChooseFrequency("period100");
    ChooseSection("2");
    // The folder does not exist yet, so the write that falls due at 2000 ms fails.
    prompts.files = {Path("later/run.CrvRda")};
    Start("MULRDA", "RdaSup");
    TickUntil(2000);
    EXPECT_EQ(prompts.shown, QStringList{Path("later/run.000.CrvRda") + "\nThe file could not be written."});
    // With the folder in place, the section end at 4000 ms can write what the first one could not.
    ASSERT_TRUE(QDir(dir.path()).mkdir("later"));
    TickUntil(4000);
    ClickStop();
    auto records = [&](const char* name) {
        const Bytes file = ReadFile(Path(name));
        const ParsedRecording parsed = ParseRecording(file, true);
        return parsed.check == RecordingCheck::Ok ? int((file.size() - parsed.dataOffset) / 6) : -1;
    };
    // All samples from 0 to 4000 ms, 21 and 20, land in file 000. The stop comes directly after
    // that write and leaves file 001 with a header and no records.
    EXPECT_EQ(records("later/run.000.CrvRda"), 41);
    EXPECT_EQ(records("later/run.001.CrvRda"), 0);
    // Asserted because the next line reads the third box.
    ASSERT_EQ(prompts.shown.size(), 3) << "the failure, the stop question, the end";
    EXPECT_TRUE(prompts.shown[2].startsWith("SIM4\nData recording memorized in file"));
}

// The header needs VSYS_APPUSER at the moment a section is written. While it cannot be read, the
// samples wait and the user is told a single time.
TEST_F(Recording, ASectionWhoseHeaderCannotBeReadIsToldOnceAndKeptForTheNext) {
    ChooseFrequency("period100");
    ChooseSection("2");
    prompts.files = {Path("run.CrvRda")};
    Start("MULRDA", "RdaSup");
    // A full copy is taken before the erase, so the same item can be put back later.
    const FakeItem user = host.items.at("VSYS_APPUSER");
    host.items.erase("VSYS_APPUSER");
    // The section ends at 2000, 4000 and 6000 ms all pass without the item, and still one box is
    // expected.
    TickUntil(6000);
    EXPECT_EQ(prompts.shown, QStringList{"SIM4\nAction canceled\nDll target error"}) << "told once";
    host.items.emplace("VSYS_APPUSER", user);
    TickUntil(8000);
    ClickStop();
    const Bytes file = ReadFile(Path("run.000.CrvRda"));
    const ParsedRecording parsed = ParseRecording(file, true);
    ASSERT_EQ(parsed.check, RecordingCheck::Ok);
    // Samples from 0 to 8000 ms at 100 ms make 81 records, all in the first file.
    EXPECT_EQ((file.size() - parsed.dataOffset) / 6, 81u) << "the samples of four seconds waited";
}

// An unsectioned recording is written at the stop, so the failure appears after the stop question.
// The success text must not follow it, and the action still has to end.
TEST_F(Recording, AFailedWriteIsNotCalledMemorized) {
    ChooseFrequency("period100");
    prompts.files = {Path("missing/run.CrvRda")};
    Start("ENRRDA", "RdaSup");
    TickUntil(300);
    ClickStop();
    EXPECT_EQ(prompts.shown, (QStringList{"Data recording SIM4\nStop data recording",
                                          Path("missing/run.CrvRda") + "\nThe file could not be written."}));
    EXPECT_EQ(host.ended, std::vector<std::string>{"RdaSup"});
}

TEST_F(Recording, AConnectionLostDuringTheDialogsRecordsNoStaleValues) {
    prompts.dialogs.push_back([&](QDialog& d) {
        // No DEC event accompanies this change, so the library has to look at the link itself when
        // recording begins.
        host.linkState = -1;  // the machine drops while the user chooses
        Click(d, "period100");
        Click(d, "ok");
    });
    prompts.files = {Path("run.CrvRda")};
    Start("ENRRDA", "RdaSup");
    TickUntil(100);
    Event("CON", "RdaSup");
    TickUntil(200);
    ClickStop();
    const Bytes file = ReadFile(Path("run.CrvRda"));
    const size_t data = ParseRecording(file, true).dataOffset;
    // Three samples of six bytes, at 0, 100 and 200 ms. The first two are zeros; the third, taken
    // after CON, holds 3000 as 0xB8 0x0B and 90.
    ASSERT_EQ(file.size() - data, 18u);
    EXPECT_EQ(Bytes(file.begin() + static_cast<long>(data), file.end()),
              (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0xB8, 0x0B, 90, 0}));
}

// The chosen name is free but the first section's name is taken, and the chooser cannot know that.
// After a No the action ends and the old bytes stay.
TEST_F(Recording, AskedBeforeReplacingAnEarlierSectionedRecording) {
    WriteFile(Path("run.000.CrvRda"), {1, 2, 3});
    ChooseFrequency("period100");
    ChooseSection("2");
    prompts.files = {Path("run.CrvRda")};
    prompts.answers = {Answer::No};
    Start("MULRDA", "RdaSup");
    EXPECT_EQ(prompts.shown,
              QStringList{Path("run.000.CrvRda") + " already exists.\nDo you want to replace it?"});
    EXPECT_EQ(host.ended, std::vector<std::string>{"RdaSup"});
    EXPECT_EQ(ReadFile(Path("run.000.CrvRda")), (Bytes{1, 2, 3}));
}

TEST_F(Recording, ReplacingAnEarlierRecordingAsksOnceAboutWhatIsWritten) {
    // Both the chosen file and the first section of an earlier sectioned run exist. The chooser
    // asks about the file it names, the library about the first section it would write.
    WriteFile(Path("run.CrvRda"), {9});
    WriteFile(Path("run.000.CrvRda"), {1, 2, 3});
    struct Case {
        const char* start;
        QString question;
    } cases[] = {{"ENRRDA", "run.CrvRda already exists.\nDo you want to replace it?"},
                 {"MULRDA", Path("run.000.CrvRda") + " already exists.\nDo you want to replace it?"}};
    // One question is expected in each case. For MULRDA the chooser must therefore keep quiet
    // about the existing run.CrvRda, which a sectioned run does not write.
    for (const Case& c : cases) {
        NewMachine();
        prompts.shown.clear();
        ChooseFrequency("period100");
        if (std::string(c.start) == "MULRDA") ChooseSection("2");
        // With just one name queued, a No in the save chooser finds no further name and turns into
        // a cancel.
        prompts.files = {Path("run.CrvRda")};
        prompts.answers = {Answer::No};
        Start(c.start, "RdaSup");
        EXPECT_EQ(prompts.shown, QStringList{c.question}) << c.start;
        DeliverEnds();
    }
    EXPECT_EQ(ReadFile(Path("run.CrvRda")), (Bytes{9}));
    EXPECT_EQ(ReadFile(Path("run.000.CrvRda")), (Bytes{1, 2, 3}));
}

// Neither a restart nor an abort may drop samples: each writes what has been recorded up to then
// to the file chosen for that recording.
TEST_F(Recording, AnAbortWritesTheRecordingAndARestartWritesTheEarlierOne) {
    ChooseFrequency("period1000");
    prompts.files = {Path("first.CrvRda")};
    Start("ENRRDA", "RdaSup");
    TickUntil(2000);
    ChooseFrequency("period1000");
    prompts.files = {Path("second.CrvRda")};
    Start("ENRRDA", "RdaSup");  // the same action again: the first recording is kept
    // Checked before any further tick, so it is the restart itself that has to write the first
    // file.
    EXPECT_TRUE(QFile::exists(Path("first.CrvRda")));
    TickUntil(4000);
    // Calls the abort export directly, with no click on stop before it.
    Event("RST", "RdaSup");
    const Bytes second = ReadFile(Path("second.CrvRda"));
    ASSERT_EQ(ParseRecording(second, true).check, RecordingCheck::Ok);
    // The second recording begins with the clock at 2000 ms, and its first sample is taken there.
    EXPECT_EQ((second.size() - ParseRecording(second, true).dataOffset) / 6, 3u);  // at 2, 3 and 4 s
}

TEST_F(Recording, AHostBelowSystemCodeThreeIsRefusedForEveryAction) {
    // The check has to come before any chooser. CARRDA just reads a file and is refused all the
    // same.
    host.osCode = 2;
    Start("CARRDA", "RdaSup");
    EXPECT_EQ(host.ended, std::vector<std::string>{"RdaSup"});
    EXPECT_TRUE(prompts.titles.isEmpty()) << "no chooser opens";
}

TEST_F(Recording, NoChosenItemEndsTheRecordingAtOnce) {
    // With both flags cleared no item is left, as OTHER was never flagged.
    host.Item("ENGINE_RPM").userFlag = 0;
    host.Item("ENGINE_TEMP").userFlag = 0;
    ChooseFrequency("period100");
    prompts.files = {Path("run.CrvRda")};
    Start("ENRRDA", "RdaSup");
    EXPECT_EQ(prompts.shown,
              QStringList{"SIM4\nNo data able to be recorded in this Tuneware\nAction aborted"});
    EXPECT_EQ(Window("CCorvRdaInfoDialog"), nullptr);
}

TEST_F(Recording, TheSelectionSetsTheUserFlagsOnlyOnOk) {
    // Hiding ENGINE_TEMP leaves ENGINE_RPM and OTHER as the two rows of the list.
    host.Item("ENGINE_TEMP").shown = false;  // not a candidate
    // The cancelled pass comes first, because the accepted one changes the flags from which both
    // passes are judged.
    for (bool ok : {false, true}) {
        prompts.dialogs.push_back([ok](QDialog& d) {
            auto* list = d.findChild<QTreeWidget*>("list");
            // Guards the row accesses below. A failure leaves the script, and the dialog then
            // counts as cancelled.
            ASSERT_EQ(list->topLevelItemCount(), 2);
            EXPECT_EQ(list->topLevelItem(0)->text(0), "Recording");
            EXPECT_EQ(list->topLevelItem(1)->text(1), "OTHER title");
            Click(d, "deselectAll");
            // A double click toggles the row. After deselectAll this selects OTHER alone, so ok
            // swaps the flags of ENGINE_RPM and OTHER, and cancel leaves them at 1 and 0.
            emit list->itemDoubleClicked(list->topLevelItem(1), 0);
            Click(d, ok ? "ok" : "cancel");
        });
        Start("CHXRDA", "ChxSup");
        DeliverEnds();
        EXPECT_EQ(host.Item("ENGINE_RPM").userFlag, ok ? 0 : 1);
        EXPECT_EQ(host.Item("OTHER").userFlag, ok ? 1 : 0);
    }
}

TEST_F(Recording, ConvertsOneFileLineByLine) {
    // Three records, the second taken while the machine was off, then a cut-off record.
    WriteFile(Path("in.CrvRda"),
              SmallRecording({1, 0, 0xB8, 0x0B, 90, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0xB9, 0x0B, 91, 0, 0, 0, 0}));
    // The open chooser takes the first name and the save chooser the second.
    prompts.files = {Path("in.CrvRda"), Path("out.csv")};
    Start("CNVRDA", "RdaSup");
    ASSERT_NE(Window("ProgressDialog"), nullptr);
    ConvertToTheEnd();
    // Times come from the record's position: the third record is 2 x 100 ms, hence 0.200. The
    // record with a 0 word keeps its time but has empty fields, and the four bytes left at the end
    // are less than a record and give no line.
    EXPECT_EQ(
        TextOfFile(Path("out.csv")),
        "DOMAINE;DEMO:SIM4:0000000001\r\nPOSSESSOR;ACME\r\nUSER APPLICATIVE;APP\r\n\r\n"
        "Recording Frequency (Hz);10.000000\r\nRecording start;Thursday, March 04, 2021;09:05:30\r\n\r\n"
        "Recording time (secondes);ENGINE_RPM title;ENGINE_TEMP title\r\n"
        "0.000;3000;90\r\n0.100;;\r\n0.200;3001;91\r\n");
    // A single conversion ends without a box, unlike a recording.
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(Recording, AConversionNeedsEveryRecordedItemInTheTuneWare) {
    // The recorded names are looked up in the open TuneWare, which also supplies the column
    // titles, so one absent name stops the conversion before an output file is created.
    host.items.erase("ENGINE_TEMP");
    WriteFile(Path("in.CrvRda"), SmallRecording({1, 0, 1, 0, 2, 0}));
    prompts.files = {Path("in.CrvRda"), Path("out.csv")};
    Start("CNVRDA", "RdaSup");
    EXPECT_EQ(prompts.shown, QStringList{"SIM4\nThe Tuneware used to convert datas does not match with the "
                                         "datas recorded\nAction aborted"});
    EXPECT_FALSE(QFile::exists(Path("out.csv")));
}

TEST_F(Recording, TheCharacteristicsShowTheHeader) {
    // A header with no records is enough, since the characteristics describe the header alone.
    WriteFile(Path("in.CrvRda"), SmallRecording({}));
    prompts.files = {Path("in.CrvRda")};
    Start("CARRDA", "RdaSup");
    EXPECT_EQ(prompts.shown,
              QStringList{Path("in.CrvRda") +
                          "\n\nDOMAINE : DEMO:SIM4:0000000001\nPOSSESSOR : ACME\nUSER APPLICATIVE : APP\n\n"
                          "Recording Frequency (Hz) : 10.000000\nRecording start : Thursday, March 04, "
                          "2021 / 09:05:30"});
    // These two bytes are a valid version with nothing after it, so the header cannot be read.
    WriteFile(Path("short.CrvRda"), {1, 0});
    prompts.files = {Path("short.CrvRda")};
    Start("CARRDA", "CarSup");
    EXPECT_EQ(prompts.shown.back(), "SIM4\nData recording file error\nConversion aborted");
}

// Adds a source and a destination folder to the recording fixture. The folder chooser is asked for
// the source first, so the order of the two queued names matters.
class FolderConversion : public Recording {
protected:
    FolderConversion() {
        QDir(dir.path()).mkdir("src");
        QDir(dir.path()).mkdir("dst");
        prompts.files = {Path("src"), Path("dst")};
    }
    // Part of the report's name varies, so it is found by pattern, and the tests check that there
    // is exactly one before they read it.
    [[nodiscard]] QStringList Reports() const {
        return QDir(Path("dst")).entryList({"Conv_Rda.*.csv"}, QDir::Files);
    }
};

TEST_F(FolderConversion, ACorruptFileIsReportedAndTheOthersConverted) {
    WriteFile(Path("src/a.CrvRda"), SmallRecording({1, 0, 1, 0, 2, 0}));
    // A version followed by a text with no closing zero, which the reader calls corrupt.
    WriteFile(Path("src/b.CrvRda"), {1, 0, 'x'});
    // The lower-case extension has to be found as well, although file names are case-sensitive on
    // many systems.
    WriteFile(Path("src/c.crvrda"), SmallRecording({1, 0, 3, 0, 4, 0}));
    Start("CNMRDA", "RdaSup");
    ASSERT_NE(Window("CCorvRdaProgressMulDialog"), nullptr);
    ConvertToTheEnd();
    EXPECT_TRUE(QFile::exists(Path("dst/a.csv")));
    EXPECT_TRUE(QFile::exists(Path("dst/c.csv")));
    EXPECT_FALSE(QFile::exists(Path("dst/b.csv")));
    ASSERT_EQ(Reports().size(), 1);
    // The report lists just the file that failed; a and c are known from their text files.
    EXPECT_EQ(
        TextOfFile(Path("dst/") + Reports()[0]),
        (Path("src/b.CrvRda") + ";The content of the source binary file is corrupted\r\n").toStdString());
}

// The current file and those not yet begun get different reasons, and a, which was finished, does
// not appear in the report.
TEST_F(FolderConversion, ACancelReportsTheCurrentAndTheRemainingFiles) {
    for (const char* name : {"a", "b", "c", "d"})
        WriteFile(Path("src/") + name + ".CrvRda", SmallRecording({1, 0, 1, 0, 2, 0, 1, 0, 1, 0, 2, 0}));
    Start("CNMRDA", "RdaSup");
    for (int i = 0; i < 4; ++i) Event("TIM", "RdaSup");  // a is done, b has begun
    // The click only asks for the cancel to be handled; the report is looked at after the ends
    // have been delivered.
    Click(*Window("CCorvRdaProgressMulDialog"), "cancel");
    DeliverEnds();
    ASSERT_EQ(Reports().size(), 1);
    EXPECT_EQ(
        TextOfFile(Path("dst/") + Reports()[0]),
        (Path("src/b.CrvRda") + ";The conversion of this binary file has been externally aborted\r\n" +
         Path("src/c.CrvRda") + ";Multiple conversion function ended before conversion of this file\r\n" +
         Path("src/d.CrvRda") + ";Multiple conversion function ended before conversion of this file\r\n")
            .toStdString());
}

TEST_F(FolderConversion, AllConvertedSaysSoAndACancelledBrowserWritesNoReport) {
    WriteFile(Path("src/a.CrvRda"), SmallRecording({1, 0, 1, 0, 2, 0}));
    Start("CNMRDA", "RdaSup");
    ConvertToTheEnd();
    ASSERT_EQ(Reports().size(), 1);
    // The success text has no line end, unlike the lines for failed files.
    EXPECT_EQ(TextOfFile(Path("dst/") + Reports()[0]),
              "All the binary files files have been converted successfully");
    // Removed so that the last check can be met only if the second run writes no report.
    QFile::remove(Path("dst/") + Reports()[0]);

    // The first run used up both names. With one queued, the destination chooser finds an empty
    // queue, and there is no folder in which to put a report.
    prompts.files = {Path("src")};  // the destination browser is cancelled
    Start("CNMRDA", "RdaSup");
    DeliverEnds();
    EXPECT_TRUE(Reports().isEmpty());
}

}  // namespace
