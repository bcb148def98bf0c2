// The frame every library shares: handshake, slot creation, exports on unknown machines.
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "Interfaces/ActionRequests.h"
#include "LibraryHarness.h"

namespace {

struct LibraryRow {
    const char* file;
    const char* module;
    int32_t version;
};

constexpr LibraryRow kLibraries[] = {
    {"CorvRda", "CORVRDA", 0x00010005}, {"CorvDia", "CORVDIA", 0x00020000},
    {"CorvPos", "CORVPOS", 0x00010008}, {"CorvMaj", "CORVMAJ", 0x00010004},
    {"CorvCal", "CORVCAL", 0x00010004}, {"CorvDus", "CORVDUS", 0x00010004},
    {"CorvDom", "CORVDOM", 0x00010004},
};

class Handshake : public ::testing::TestWithParam<LibraryRow> {
protected:
    FakeHost host;
};

TEST_P(Handshake, AnswersItsVersionAndEnglishAndRegistersItsModule) {
    LoadedLibrary library(GetParam().file);
    EXPECT_EQ(library.Handshake(7), std::make_pair(GetParam().version, 1033));
    EXPECT_EQ(host.modules, std::vector<std::string>{GetParam().module});
}

TEST_P(Handshake, RefusesAHostOlderThanFive) {
    host.hostVersion = 0x4FFFF;
    LoadedLibrary library(GetParam().file);
    EXPECT_EQ(library.Handshake(7), std::make_pair(0, 0));
    EXPECT_TRUE(host.modules.empty());
}

std::string ShippedPath(const char* file) {
    const char* bin = std::getenv("CORVANE_BIN_DIR");
    return std::string(bin ? bin : ".") + "/" + file + ".so";
}

TEST_P(Handshake, FrenchWithoutSatelliteStaysEnglishSoTheHostCanRefuseIt) {
    host.hostLanguage = 1036;
    QTemporaryDir alone;  // the shipped library has its satellite beside it: a copy has none
    const QString copy = alone.path() + "/" + GetParam().file + ".so";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(ShippedPath(GetParam().file)), copy));
    LoadedLibrary library(copy.toStdString(), GetParam().file);
    EXPECT_EQ(library.Handshake(7).second, 1033);
}

TEST_P(Handshake, FrenchWithoutSatelliteAfterAnotherLanguageIsEnglishAgain) {
    QTemporaryDir alone;
    const QString copy = alone.path() + "/" + GetParam().file + ".so";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(ShippedPath(GetParam().file)), copy));
    LoadedLibrary library(copy.toStdString(), GetParam().file);
    host.hostLanguage = 1031;
    EXPECT_EQ(library.Handshake(7).second, 1031);
    host.hostLanguage = 1036;
    EXPECT_EQ(library.Handshake(7).second, 1033);
}

TEST_P(Handshake, EachShippedLibraryAnswersFrenchWithItsSatelliteAndEnglishAgainAfter) {
    host.hostLanguage = 1036;
    LoadedLibrary library(GetParam().file);
    EXPECT_EQ(library.Handshake(7).second, 1036);
    host.hostLanguage = 1033;
    EXPECT_EQ(library.Handshake(7).second, 1033);
}

TEST_P(Handshake, AnotherLanguageIsNamedWhileTheTextsStayEnglish) {
    host.hostLanguage = 1031;
    LoadedLibrary library(GetParam().file);
    EXPECT_EQ(library.Handshake(7).second, 1031);
}

INSTANTIATE_TEST_SUITE_P(AllSeven, Handshake, ::testing::ValuesIn(kLibraries),
                         [](const auto& info) { return std::string(info.param.file); });

// The demo TuneWare's teeth-test library must be kept by a French program too.
INSTANTIATE_TEST_SUITE_P(DemoTeethTest, Handshake,
                         ::testing::Values(LibraryRow{"CorvTdt", "CORVTDT", 0x00010000}),
                         [](const auto& info) { return std::string(info.param.file); });

class Frame : public LibraryTest {
protected:
    Frame() : LibraryTest("CorvDom", "DOM") {}
};

TEST_F(Frame, StartBeyondTheMachineTableIsReportedEndedAtOnce) {
    library.Call("SISDOM", 1024, "DomSup");
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].code, REQ_END_OF_ACTION);
    EXPECT_EQ(host.calls[0].name, "DomSup");
}

TEST_F(Frame, EventForAMachineThatNeverStartedDoesNothing) {
    library.Call("CONDOM", kSlot, "DomSup");
    library.Call("RSTDOM", kSlot, "DomSup");
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(Frame, AMachineNameWithoutFinalNulIsAnInternalErrorAndTheStartEnds) {
    host.intercept = [](uint32_t code, const std::string&, ValueBuffer* buffer) -> std::optional<int32_t> {
        if (code != REQ_MACHINE_NAME) return std::nullopt;
        ReplyBytes(buffer, {'S', 'I', 'M'});
        return ACT_DONE;
    };
    Start("SISDOM", "DomSup");
    EXPECT_EQ(prompts.shown, QStringList{"Machine\nAction canceled\nCorvane internal error"});
    EXPECT_EQ(host.ended, std::vector<std::string>{"DomSup"});
    EXPECT_EQ(host.CountCalls(REQ_MACHINE_ACTIVATE), 0u);
}

TEST_F(Frame, HostResultsMapToTheirMessages) {
    const std::pair<int32_t, const char*> rows[] = {
        {-1, "SIM4\nAction canceled\nCorvane internal error"},
        {1, "SIM4\nAction canceled\nDll data error"},
        {2, "SIM4\nAction canceled\nDll target error"},
        {3, "SIM4\nAction canceled\nDll action error"},
        {4, "SIM4\nAction canceled\nAcces rights too low"},
        {5, "SIM4\nAction canceled\nDll transfert error"},
        {9, "SIM4\nAction canceled\nUnknown error"},
    };
    for (const auto& [result, text] : rows) {
        prompts.shown.clear();
        host.intercept = [result = result](uint32_t code, const std::string&,
                                           ValueBuffer*) -> std::optional<int32_t> {
            if (code == REQ_DAT_GET_VALUE) return result;
            return std::nullopt;
        };
        Start("SISDOM", "DomSup");
        EXPECT_EQ(prompts.shown, QStringList{text}) << result;
        NewMachine();
    }
}

}  // namespace

namespace {

// A copy of CorvDom with a French satellite beside it answers French and speaks it.
TEST(Satellite, FrenchHostWithASatelliteGetsFrenchTexts) {
    QTemporaryDir dir;
    const char* bin = std::getenv("CORVANE_BIN_DIR");
    ASSERT_TRUE(QFile::copy(QString(bin ? bin : ".") + "/CorvDom.so", dir.path() + "/CorvDom.so"));
    ASSERT_TRUE(QFile::copy(TEST_SATELLITE, dir.path() + "/CorvDomFRA.qm"));
    FakeHost host;
    host.hostLanguage = 1036;
    host.levels.fill(3);
    host.Text("VSYS_DOMAINE", "DEMO:SIM4:0000000001");
    ScriptedActionPrompts prompts;
    SetActionPrompts(&prompts);
    LoadedLibrary library((dir.path() + "/CorvDom.so").toStdString(), "CorvDom");
    EXPECT_EQ(library.Handshake(1), std::make_pair(0x00010004, 1036));
    QString caption;
    prompts.dialogs.push_back([&](QDialog& d) { caption = d.windowTitle(); });
    host.running.insert("DomSup");
    library.Call("SISDOM", 1, "DomSup");
    EXPECT_EQ(caption, "EDITION DU DOMAINE MACHINE");
    SetActionPrompts(nullptr);
}

// The program loads each library under its versioned name, a link to the library: the satellite
// beside the library is found through the link, so a French program keeps its libraries.
TEST(Satellite, IsFoundThroughTheVersionedNameTheProgramLoads) {
    QTemporaryDir dir;
    const char* bin = std::getenv("CORVANE_BIN_DIR");
    ASSERT_TRUE(QFile::copy(QString(bin ? bin : ".") + "/CorvDom.so", dir.path() + "/CorvDom.so"));
    ASSERT_TRUE(QFile::copy(TEST_SATELLITE, dir.path() + "/CorvDomFRA.qm"));
    ASSERT_TRUE(QFile::link(QStringLiteral("CorvDom.so"), dir.path() + "/CorvDom.140.so"));
    FakeHost host;
    host.hostLanguage = 1036;
    LoadedLibrary library((dir.path() + "/CorvDom.140.so").toStdString(), "CorvDom");
    EXPECT_EQ(library.Handshake(1), std::make_pair(0x00010004, 1036));
}

}  // namespace
