// Maps: the .csv value formats, the normalisation of imported text, and the .Map and .csv files
// a map saves and loads.
#include "dataitems/map_files.h"
#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "dataitems/exchange_files.h"
#include "map_fixtures.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// Every map in this file is made under this id, so erasing it from the host's items removes the
// map that the fixture holds.
constexpr uint32_t kMap = 0x10300;

// The rows for codes 5, 6 and 20 divide by 2 to the power 21 - code, so 3 in code 6 is 3 / 32768 =
// 0.000091. Those for 40, 41 and 55 divide by 2 to the power 56 - code and subtract 1, so 5 in
// code 55 is 5 / 2 - 1 = +1.5. Code 2 counts 360 degrees per 32768 words from the middle: 40000
// gives 7232 * 360 / 32768 = 79.45, shown as +79.50.
TEST(MapCsv, EachCodeWritesItsPlainText) {
    struct Case {
        int code;
        uint16_t raw;
        const char* text;
    };
    const Case cases[] = {
        {0, 1234, "1234"},
        {22, 255, "255"},
        {1, 32773, "+5"},
        {24, 32760, "-8"},
        {2, 32768, "+0.00"},
        {2, 0, "-360.00"},
        {2, 40000, "+79.50"},
        {37, 32768, "360.00"},
        {3, 7, "1"},
        {38, 0, "0"},
        {5, 32768, "0.500000"},
        {6, 3, "0.000091"},
        {20, 5, "2.50"},
        {21, 33792, "+0.5000"},
        {21, 29696, "-1.5000"},
        {23, 300, "+27"},
        {23, 200, "-73"},
        {27, 1234, "12.34"},
        {27, 5, "0.05"},
        {57, 150, "1.50"},
        {32, 32645, "-12.3"},
        {32, 32773, "+0.5"},
        {40, 0, "-1.00000"},
        {40, 32768, "-0.50000"},
        {41, 0x7000, "-0.12500"},
        {41, 0x9000, "+0.12500"},
        {55, 5, "+1.5"},
        {60, 9, "9"},
    };
    for (const Case& c : cases) EXPECT_EQ(MapCsv::Text(c.raw, c.code), c.text) << c.code << " " << c.raw;
    EXPECT_EQ(MapCsv::FileFormat(56), 57);
    EXPECT_EQ(MapCsv::FileFormat(80), 0);
}

TEST(MapCsv, EveryWordReadsBackAsItWasWritten) {
    // Each of these codes has to give all 65536 words a text of their own. Code 3 could not be
    // listed, for one, since it writes 7 as 1.
    std::vector<int> codes = {0, 1, 21, 23, 24, 57};
    for (int code = 5; code <= 20; ++code) codes.push_back(code);
    for (int code = 25; code <= 36; ++code) codes.push_back(code);
    for (int code = 40; code <= 55; ++code) codes.push_back(code);
    for (int code : codes) {
        int changed = 0;
        // raw must be wider than the word: a uint16_t would wrap from 0xFFFF to 0 and the loop
        // would never end.
        for (uint32_t raw = 0; raw <= 0xFFFF; ++raw)
            if (MapCsv::Read(MapCsv::Text(static_cast<uint16_t>(raw), code), code) != raw) ++changed;
        EXPECT_EQ(changed, 0) << "code " << code;
    }
    // An angle shows to the tenth of a degree: its text, not its word, comes back.
    for (int code : {2, 37}) {
        // A tenth of a degree covers 32768 / 3600, about 9.1 words, so 40000 shares its text with
        // its neighbours. The step of 7 is shorter than that span, so no tenth in the range is
        // passed over.
        for (uint32_t raw = 0; raw <= 0xFFFF; raw += 7) {
            const std::string text = MapCsv::Text(static_cast<uint16_t>(raw), code);
            EXPECT_EQ(MapCsv::Text(MapCsv::Read(text, code), code), text) << code << " " << raw;
        }
    }
}

// Digits beyond the word's resolution are cut: -12.345 in code 32 counts as -12.3, word 32768 -
// 123 = 32645. Results outside 0 to 0xFFFF stop at the nearer end. A field without digits counts
// as zero, so "-" in code 41 gives 32768, the word for 0.
TEST(MapCsv, OtherNumbersAreRoundedDownAndLimited) {
    struct Case {
        const char* field;
        int code;
        uint16_t raw;
    };
    // Cutting alone cannot satisfy both this table and the round trip. In code 6, 0.00009 is 2.95
    // words and must give 2, yet 0.000091, the text written for 3, is 2.98 words and must give 3.
    const Case cases[] = {
        {"0.00009", 6, 2},      {"2.567", 27, 256}, {"-3.5", 27, 0}, {"70000", 0, 0xFFFF},
        {".", 1, 32768},        {"-", 41, 32768},   {".5", 0, 0},    {"-300", 23, 0},
        {"+27", 23, 300},       {"5", 3, 1},        {"0", 39, 0},    {"+400", 2, 0xFFFF},
        {"-12.345", 32, 32645}, {"+1.5", 55, 5},    {"+5", 0, 0},    {"12", 27, 1200},
    };
    for (const Case& c : cases) EXPECT_EQ(MapCsv::Read(c.field, c.code), c.raw) << c.field << " " << c.code;
}

// A comma is a decimal mark and ';' separates fields. Only the first point and a leading sign
// survive, so 1.5.7 becomes 1.57 and -4-2 becomes -42. Empty fields and empty records disappear:
// ";;4;" yields the single field 4. Fields after a dropped one move up, so whoever uses the
// records has to compare their counts with the size expected.
TEST(MapCsv, ImportedTextIsNormalisedIntoFieldsAndRecords) {
    using Records = std::vector<std::vector<std::string>>;
    struct Case {
        const char* text;
        Records records;
    };
    const Case cases[] = {
        {"1,5;2.5\r\n3", {{"1.5", "2.5"}, {"3"}}},
        {"1.5.7", {{"1.57"}}},
        {"1;abc;2\r\n\r\n\r\n;;4;\n", {{"1", "2"}, {"4"}}},
        {" -4-2 ; +7 ", {{"-42", "+7"}}},
        {"\n\n", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(MapCsv::Parse(c.text), c.records) << c.text;
}

TEST(MapFileNames, TheTagAndTheExtensionGoTogether) {
    EXPECT_EQ(MapFile::LastFileNameOf(QStringLiteral("/d/Fuel.TAG.Map"), QStringLiteral("TAG")),
              QStringLiteral("Fuel"));
    EXPECT_EQ(MapFile::LastFileNameOf(QStringLiteral("/d/Fuel.tag.map"), QStringLiteral("TAG")),
              QStringLiteral("Fuel"));
    EXPECT_EQ(MapFile::LastFileNameOf(QStringLiteral("/d/Fuel.csv"), QStringLiteral("TAG")),
              QStringLiteral("Fuel"));
    const QString suffix = ExchangeFile::DefaultSuffix(QStringLiteral("TAG"), QStringLiteral("Map"));
    EXPECT_EQ(WithDefaultSuffix(QStringLiteral("/d/Fuel"), suffix), QStringLiteral("/d/Fuel.TAG.Map"));
    EXPECT_EQ(WithDefaultSuffix(QStringLiteral("/d/Fuel.tag.MAP"), suffix),
              QStringLiteral("/d/Fuel.tag.MAP"));
    // The chooser's default suffix gives the name that the filter and the suggestion show,
    // also for a tag that is empty or begins with a '.'.
    const std::pair<const char*, const char*> tagged[] = {{"", "/d/Fuel..Map"}, {".T", "/d/Fuel..T.Map"}};
    for (const auto& [tag, written] : tagged) {
        EXPECT_EQ(
            WithDefaultSuffix(QStringLiteral("/d/Fuel"),
                              ExchangeFile::DefaultSuffix(QString::fromLatin1(tag), QStringLiteral("Map"))),
            QString::fromLatin1(written));
    }
    // Slashes are dropped from the tag, so T/../x becomes T..x and the pattern remains one file
    // name without folders.
    EXPECT_EQ(MapFile::Filter(QStringLiteral("T/../x"), "csv"),
              QStringLiteral("Corvane Map (*.T..x.csv)|*.T..x.csv|All Files (*.*)|*.*||"));
}

// The last file name goes before the item's name, which serves only while there is none. Path
// separators are taken out, so the third item's name becomes A..B and the suggestion stays
// directly in /docs.
TEST(MapFileNames, ASaveSuggestsAFileInTheDocumentsFolderNeverTheFolderAlone) {
    struct Case {
        const char* lastFileName;
        const char* itemName;
        const char* suggested;
    };
    const Case cases[] = {
        {"", "FUEL_MAP", "/docs/FUEL_MAP.TAG.Map"},
        {"Fuel", "FUEL_MAP", "/docs/Fuel.TAG.Map"},
        {"", "A/..\\B", "/docs/A..B.TAG.Map"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExchangeFile::SuggestedFile(QStringLiteral("/docs"), QString::fromLatin1(c.lastFileName),
                                              QString::fromLatin1(c.itemName), QStringLiteral("TAG"),
                                              QStringLiteral("Map")),
                  QString::fromLatin1(c.suggested))
            << c.itemName;
}

// Members are destroyed from last to first: the map goes before the host it was made on, the scope
// before its prompts, and the folder with the test's files at the very end.
struct MapFiles : ::testing::Test {
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope{prompts};
    FakeItemHost host;
    std::unique_ptr<CCorvDatMap> map;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // With these types a cell counts in 1/32768, a line-scale point in 1/512 and a
        // column-scale point in whole units. The csv texts below follow from this: cell 3 is
        // 0.000091, line point 3 is 0.0058.
        map = MakeMap(host, kMap, "FUEL_MAP",
                      {.type = ValueType::Coeff0 + 1, .lineScaleType = 12, .columnScaleType = 0});
        ASSERT_NE(map, nullptr);
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void Write(const char* name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void WriteImage(const char* name, const Words& image) const {
        const Bytes bytes = ImageBytes(image);
        Write(name, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())));
    }
    QByteArray Read(const char* name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(MapFiles, ACsvExportOfACoeffMapImportsWithoutChangingAWord) {
    GiveImage(*map, MapWords({3, 4097, 65535}, {5, 6000}, {3, 12345, 65535, 1, 0, 32769}));
    const Words image = map->Image();
    prompts.files = {Path("Fuel")};
    ASSERT_EQ(map->ExportCsv(), 1);
    // The line scale comes first, then the column scale, then one record per line of cells. Scale
    // texts are cut, not rounded: 3 / 512 = 0.00586 is written 0.0058, and the import still has to
    // find 3 in it.
    EXPECT_EQ(Read("Fuel.TAG.csv").toStdString(), std::string("0.0058;8.0019;127.9980\r\n"
                                                              "5;6000\r\n"
                                                              "0.000091;0.376739\r\n"
                                                              "1.999969;0.000030\r\n"
                                                              "0.000000;1.000030\r\n"));
    EXPECT_EQ(map->LastFileName(), QStringLiteral("Fuel"));
    // The cells are changed before the import; otherwise an import that did nothing would leave
    // the same image and pass.
    map->SelectRange(0, 0, 2, 1);
    ASSERT_TRUE(map->StepValueAdd(2));
    prompts.files = {Path("Fuel.TAG.csv")};
    ASSERT_EQ(map->ImportCsv(), 1);
    EXPECT_EQ(map->Image(), image);
    EXPECT_FALSE(map->IsCellEditable(0, 0));
}

TEST_F(MapFiles, ANameTypedWithoutItsSuffixIsAskedAboutAsTheFileItWouldReplace) {
    GiveImage(*map, MapWords({1, 2}, {1, 2, 3}, {0, 0, 0, 0, 0, 0}));
    struct Case {
        const char* existing;
        int (CCorvDatMab::*save)();
        Answer answer;
        QByteArray after;
    };
    const Case cases[] = {
        {"Fuel.TAG.Map", &CCorvDatMab::SaveMapFile, Answer::No, "old"},
        {"Fuel.TAG.csv", &CCorvDatMab::ExportCsv, Answer::No, "old"},
        {"Fuel.TAG.csv", &CCorvDatMab::ExportCsv, Answer::Yes,
         "0.0019;0.0039\r\n1;2;3\r\n0.000000;0.000000;0.000000\r\n0.000000;0.000000;0.000000\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.existing);
        Write(c.existing, "old");
        prompts.shown.clear();
        // The answer lacks the suffix, so the question must name the completed file. A check for
        // plain Fuel would find nothing and replace the existing file without asking.
        prompts.files = {Path("Fuel")};
        prompts.answers = {c.answer};
        EXPECT_EQ((map.get()->*c.save)(), c.answer == Answer::Yes ? 1 : 0);
        EXPECT_EQ(prompts.shown, QStringList(QString::fromLatin1(c.existing) +
                                             QStringLiteral(" already exists.\nDo you want to replace it?")));
        EXPECT_EQ(Read(c.existing), c.after);
        EXPECT_FALSE(QFile::exists(Path("Fuel")));
    }
}

TEST_F(MapFiles, CellsAreTakenInFileOrderWhateverTheirRecords) {
    GiveImage(*map, MapWords({1, 2}, {1, 2, 3}, {0, 0, 0, 0, 0, 0}));
    // The map has 2 lines of 3 columns, but its six cells come in three records of two. Only their
    // total has to fit; they fill the image in reading order, from 0.000030 for word 1 to 0.000183
    // for word 6.
    Write("a.csv", "0.0019;0.0039\r\n1;2;3\r\n0.000030;0.000061\r\n0.000091;0.000122\n0.000152;0.000183");
    prompts.files = {Path("a.csv")};
    ASSERT_EQ(map->ImportCsv(), 1);
    Words expected = MapWords({1, 2}, {1, 2, 3}, {1, 2, 3, 4, 5, 6});
    expected[5] = 12;  // the map's own line-scale type
    EXPECT_EQ(map->Image(), expected);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(MapFiles, ACsvThatIsNoMapOfTheItemIsRefusedAndChangesNothing) {
    // The map holds 3 lines by 1 column with flag 0x01, under which a line scale may stand still
    // in an image. The first file is refused even so: an import asks for growing scales whatever
    // the flags.
    GiveImage(*map, MapWords({1, 2, 3}, {1}, {0, 0, 0}, 0x01));
    const Words image = map->Image();
    const char* files[] = {
        "0.0195;0.0195;0.0390\r\n1\r\n1;2;3\r\n",  // a line scale 10;10;20, truncated or not
        "0.1\r\n",                                 // no column scale
        "0.1;0.2\r\n1\r\n1;2\r\n",                 // another size
        "0.1;0.2;0.3\r\n1\r\n1;2;abc\r\n",         // a cell of letters drops out
    };
    for (const char* text : files) {
        Write("b.csv", text);
        prompts.files = {Path("b.csv")};
        prompts.shown.clear();
        EXPECT_EQ(map->ImportCsv(), 0) << text;
        EXPECT_EQ(prompts.shown, QStringList{LoadResString(MapText::IncorrectMap)}) << text;
        EXPECT_EQ(map->Image(), image) << text;
    }
    // The same stairs from a .Map file are a truncated line scale.
    WriteImage("c.TAG.Map", MapWords({10, 10, 20}, {1}, {1, 2, 3}, 0x01));
    prompts.files = {Path("c.TAG.Map")};
    EXPECT_EQ(map->LoadMapFile(), 1);
    // Word 9 follows the nine header words and is the first line-scale point; 10 shows that the
    // file's scale replaced the old 1.
    EXPECT_EQ(map->Image()[9], 10);
}

TEST_F(MapFiles, AMapReadFromAFileIsAChangeNotYetStored) {
    WriteImage("f.TAG.Map", MapWords({1, 2}, {1}, {5, 6}));
    Write("f.TAG.csv", "0.0019;0.0039\r\n1\r\n0.000106;0.000122\r\n");
    struct Case {
        const char* file;
        int (CCorvDatMab::*read)();
    };
    const Case cases[] = {{"f.TAG.Map", &CCorvDatMab::LoadMapFile}, {"f.TAG.csv", &CCorvDatMab::ImportCsv}};
    for (const Case& c : cases) {
        // Each round starts from zero cells and no change, so a last cell other than zero proves
        // that the file was taken, and IsChanged can only stem from that read.
        GiveImage(*map, MapWords({1, 2}, {1}, {0, 0}));
        map->ClearChanges();  // the TuneWare holds this image
        prompts.files = {Path(c.file)};
        ASSERT_EQ((map.get()->*c.read)(), 1) << c.file;
        EXPECT_NE(map->Image().back(), 0) << c.file;
        EXPECT_TRUE(map->IsChanged()) << c.file << ": closing the TuneWare must offer to store it";
    }
}

TEST_F(MapFiles, AMapFileOfAnotherSizeIsRefusedAndTheChoiceOfferedAgain) {
    GiveImage(*map, CountingMap(2, 2));
    WriteImage("o.TAG.Map", CountingMap(2, 3));
    // The refused file brings the chooser up again, and the empty name is the cancel that then
    // ends the load with 0.
    prompts.files = {Path("o.TAG.Map"), QString()};
    EXPECT_EQ(map->LoadMapFile(), 0);
    EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("Incorrect map\nImpossible to load it")});
    EXPECT_EQ(map->ColumnCount(), 2);

    // Saved and loaded again: word for word.
    prompts.files = {Path("Fuel")};
    ASSERT_EQ(map->SaveMapFile(), 1);
    const QByteArray saved = Read("Fuel.TAG.Map");
    const Bytes expected = ImageBytes(map->Image());
    EXPECT_EQ(saved,
              QByteArray(reinterpret_cast<const char*>(expected.data()), static_cast<int>(expected.size())));
}

TEST_F(MapFiles, AFileThatCannotBeWrittenIsReportedAndNothingCountsAsSaved) {
    // The map has no image yet, so the save fails and is reported once, although the path itself
    // could be written.
    prompts.files = {Path("x")};
    EXPECT_EQ(map->SaveMapFile(), 0);
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].startsWith(LoadResString(18025)));

    GiveImage(*map, CountingMap(1, 1));
    // A folder under the completed name makes opening the file for writing fail, without relying
    // on permissions.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Fuel.TAG.Map")));
    prompts.shown.clear();
    prompts.files = {Path("Fuel")};
    EXPECT_EQ(map->SaveMapFile(), 0);
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(map->LastFileName().isEmpty());
}

TEST_F(MapFiles, AMapNeverReceivedImportsWithZeroMachineWords) {
    Write("n.csv", "0.1;0.2\r\n7\r\n1;2\r\n");
    prompts.files = {Path("n.csv")};
    ASSERT_EQ(map->ImportCsv(), 1);
    // With no image held, the file alone sets the size: 9 header words, 2 line points, 1 column
    // point and 2 cells are 14 words, or 28 bytes. Words 3, 4, 7 and 8 have no held image to come
    // from and stay zero; word 5 is the map's own line-scale type.
    EXPECT_EQ((Words(map->Image().begin(), map->Image().begin() + 9)), (Words{28, 2, 1, 0, 0, 12, 0, 0, 0}));
    EXPECT_TRUE(map->IsValid());
}

// A save chooser that notes the file it was offered.
struct SuggestionPrompts final : Prompts {
    QStringList suggested;
    QString answer;
    Answer Box(const QString&, int, const QString&) override { return Answer::Ok; }
    QString OpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFile(const QString&, const QString& file, const QString&,
                     const QString& defaultSuffix) override {
        suggested << file;
        return WithDefaultSuffix(answer, defaultSuffix);
    }
    QString Folder(const QString&, const QString&) override { return {}; }
    int Menu(const std::vector<MenuChoice>&) override { return 0; }
};

TEST_F(MapFiles, SaveChoosersOfferTheMapsNameThenItsLastFileName) {
    GiveImage(*map, CountingMap(1, 1));
    SuggestionPrompts suggesting;
    SetPrompts(&suggesting);
    // A cancelled save leaves no last name, so the export after it still suggests FUEL_MAP. The
    // export then stores Fuel, which the next save offers with the .Map suffix: both formats share
    // one last name.
    EXPECT_EQ(map->SaveMapFile(), 0);
    suggesting.answer = Path("Fuel");
    EXPECT_EQ(map->ExportCsv(), 1);
    suggesting.answer.clear();
    EXPECT_EQ(map->SaveMapFile(), 0);
    // suggesting is local to this test, so the fixture's prompts must be back before it is
    // destroyed, or the pointer would dangle.
    SetPrompts(&prompts);
    EXPECT_EQ(suggesting.suggested,
              (QStringList{QStringLiteral("/tmp/FUEL_MAP.TAG.Map"), QStringLiteral("/tmp/FUEL_MAP.TAG.csv"),
                           QStringLiteral("/tmp/Fuel.TAG.Map")}));
}

// A chooser during which the TuneWare closes.
struct ClosingPrompts final : Prompts {
    // Runs while the chooser is open, so the caller gets a usable name back after its own object
    // may have gone.
    std::function<void()> close;
    QString answer;
    Answer Box(const QString&, int, const QString&) override { return Answer::Ok; }
    QString OpenFile(const QString&, const QString&, const QString&) override {
        close();
        return answer;
    }
    QString SaveFile(const QString&, const QString&, const QString&, const QString& defaultSuffix) override {
        close();
        return WithDefaultSuffix(answer, defaultSuffix);
    }
    QString Folder(const QString&, const QString&) override { return {}; }
    int Menu(const std::vector<MenuChoice>&) override { return 0; }
};

TEST_F(MapFiles, AMapGoneUnderItsFileDialogIsNotTouchedAgain) {
    GiveImage(*map, CountingMap(1, 1));
    ClosingPrompts closing;
    closing.answer = Path("Gone");
    // The entry goes before the map, so the host is not left with one for a deleted map. The reset
    // happens inside a member function of that same map, which after the chooser returns may use
    // nothing but its locals.
    closing.close = [&] {
        host.items.erase(kMap);
        map.reset();
    };
    SetPrompts(&closing);
    auto* raw = map.get();
    EXPECT_EQ(raw->SaveMapFile(), 0);
    EXPECT_FALSE(QFile::exists(Path("Gone.TAG.Map")));
    // The first map is destroyed, so the import needs a new one; it passes through OpenFile, the
    // other chooser that closes the map.
    map = MakeMap(host, kMap);
    raw = map.get();
    EXPECT_EQ(raw->ImportCsv(), 0);
    SetPrompts(&prompts);
}
}  // namespace
