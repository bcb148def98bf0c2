// Scopes on a machine's board: History on one freezes all, their history saved and loaded on
// another machine, refused files, and items that stop answering.
#include "Tests/support/folder_cipher_key.h"
#include "board_fixture.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "dashboards/dashboards_texts.h"
#include "dashboards/gauge_menu.h"
#include "scopes/scope_history_files.h"
#include "scopes/scope_texts.h"
#include "support/cipher_key.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <map>

using scopestest::BoardOfMachine;

namespace {

// Builds a definition that spans 10 seconds with 11 graduations, which makes a first screen of 100
// samples. Any variable without an entry in the table gets a scale of 0 to 1000.
DEVBOARD Scope(GaugeType type, std::vector<std::string> variables) {
    DEVBOARD d;
    d.type = type;
    d.names = {QStringLiteral("Scope")};
    // Each channel's scale is its item's range; a mono scope shares the first one.
    const std::map<std::string, uint16_t> highs = {
        {"N_MOTEUR", 8000}, {"PAPILLON", 1000}, {"PRESSION", 3000}};
    // This loop reads the variable names and so has to run before they are moved into the
    // definition below.
    for (size_t c = 0; c < variables.size(); ++c) {
        d.lowValues.push_back(0);
        const auto high = highs.find(variables[c]);
        d.highValues.push_back(high != highs.end() ? high->second : 1000);
        d.colourCodes.push_back(static_cast<uint32_t>(c + 1));
    }
    d.variables = std::move(variables);
    d.firstCount = 10;
    d.secondCount = 11;
    return d;
}

// Order of declaration matters here. The ids are made by items.Add, so items comes first, and
// installed refers to prompts, so it is built after prompts and destroyed before it.
class ScopesOnABoard : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStandInItems();
        // A failed assertion in SetUp keeps the test body from running, so no history file is
        // written or read without the key in place.
        ASSERT_TRUE(UseFolderCipherKey(folder));
    }

    /// Runs the board for so many 100 ms steps, the items moving at every step.
    void Run(BoardOfMachine& machine, int steps) {
        // The step counter belongs to the fixture and carries on from one call to the next, also
        // across machines. A second board therefore records other values than the first, and equal
        // histories after a load can't come from equal input. At step 0 the engine speed is 800,
        // at step 1 it is 837.
        for (int i = 0; i < steps; ++i, ++step) {
            items[rpm].raw = static_cast<uint16_t>(800 + (step * 37) % 6000);
            // An empty value stands for an item that does not answer, which differs from a
            // throttle that reads 0.
            items[tps].raw = tpsSilent ? std::nullopt : std::optional<uint16_t>((step * 11) % 1000);
            items[boost].raw = static_cast<uint16_t>(500 + (step * 7) % 1500);
            machine.RunFor(100);
        }
    }
    static std::vector<QString> ReadOuts(const CCorvScopeWindow& scope) {
        std::vector<QString> texts;
        texts.reserve(static_cast<size_t>(scope.Recorder().ChannelCount()));
        for (int c = 0; c < scope.Recorder().ChannelCount(); ++c) {
            texts.push_back(scope.Graph()->ReadOut(c));
        }
        return texts;
    }
    static void PressHistory(CCorvScopeWindow& scope, bool down) {
        // The press goes through the window's own button handler with the graph's button id, 1 for
        // down and 0 for up, so the tests take the route of a button event instead of setting the
        // history state directly.
        scope.OnButtonChange(scope.Graph()->HistoryButtonId(), down ? 1 : 0, 0);
    }
    QString File(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    FakeScopeItems items;
    uint32_t rpm = items.Add({"N_MOTEUR", true, true, 0, {0, 8000}});
    uint32_t tps = items.Add({"PAPILLON", true, true, 0, {0, 1000}});
    uint32_t boost = items.Add({"PRESSION", true, true, 0, {0, 3000}});
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope installed{prompts};
    int step = 0;
    bool tpsSilent = false;  ///< the throttle stops answering
};

}  // namespace

TEST_F(ScopesOnABoard, HistoryOnOneScopeFreezesEveryScopeOfTheMachine) {
    BoardOfMachine bench(0, items);
    CCorvScopeWindow& mono = bench.AddScope(Scope(GaugeType::MonoScope, {"N_MOTEUR", "PAPILLON"}));
    CCorvScopeWindow& stacked = bench.AddScope(Scope(GaugeType::StackedScope, {"PRESSION", "N_MOTEUR"}));
    // Thirty seconds are well past the first screen, so the scopes are running when the button
    // goes down.
    Run(bench, 300);
    EXPECT_EQ(mono.State(), FeedState::Running);
    // The button is pressed on one scope and later released on the other. Both directions must
    // reach all scopes of the machine, whichever scope the event came from.
    PressHistory(stacked, true);
    EXPECT_TRUE(mono.ShowsHistory());
    EXPECT_TRUE(stacked.ShowsHistory());
    EXPECT_TRUE(bench.board->HistoryFlag());
    const std::vector<QString> frozen = ReadOuts(mono);
    Run(bench, 20);
    EXPECT_EQ(ReadOuts(mono), frozen);  // recording goes on, the view stays
    PressHistory(mono, false);
    EXPECT_FALSE(mono.ShowsHistory());
    EXPECT_FALSE(stacked.ShowsHistory());
}

TEST_F(ScopesOnABoard, SavedHistoryLoadsOnAnotherMachineWithIdenticalReadOuts) {
    BoardOfMachine station(8, items);
    CCorvScopeWindow& mono = station.AddScope(Scope(GaugeType::MonoScope, {"N_MOTEUR", "PAPILLON"}));
    CCorvScopeWindow& mixed =
        station.AddScope(Scope(GaugeType::MixedScope, {"PRESSION", "PAPILLON", "N_MOTEUR"}));
    Run(station, 300);
    // The name is given without an extension, and the save is expected to add .CrvScp to it.
    prompts.files = {File("bench")};
    // No History button was pressed before this. The frozen copies compared below exist because
    // saving puts the scopes into history itself.
    ASSERT_EQ(SaveScopesHistory(*station.board), HistoryFileResult::Done)
        << prompts.shown.join("|").toStdString();
    ASSERT_TRUE(QFile::exists(File("bench.CrvScp")));
    // The first screen of 100 samples at every 5 ms tick (0.5 s), then ten a second for 29.5 s.
    EXPECT_EQ(mono.Recorder().FrozenCount(), 395);

    BoardOfMachine local(1, items);
    CCorvScopeWindow& mono2 = local.AddScope(Scope(GaugeType::MonoScope, {"N_MOTEUR", "PAPILLON"}));
    CCorvScopeWindow& mixed2 =
        local.AddScope(Scope(GaugeType::MixedScope, {"PRESSION", "PAPILLON", "N_MOTEUR"}));
    // The second machine gets four seconds of other values first, so the load has to replace
    // recorded data and not merely fill empty rings.
    Run(local, 40);
    prompts.files = {File("bench.CrvScp")};
    ASSERT_EQ(OpenScopesHistory(*local.board), HistoryFileResult::Done)
        << prompts.shown.join("|").toStdString();
    EXPECT_TRUE(mono2.ShowsHistory());
    EXPECT_TRUE(mixed2.ShowsHistory());
    // The read-outs compare the texts the user sees, and the frozen history below compares the
    // stored samples, so an error in either the data or its display is noticed.
    EXPECT_EQ(ReadOuts(mono2), ReadOuts(mono));
    EXPECT_EQ(ReadOuts(mixed2), ReadOuts(mixed));
    EXPECT_EQ(mixed2.FrozenHistory(), mixed.FrozenHistory());
    // The board samples the scopes again from a first screen, behind the frozen view.
    EXPECT_EQ(mono2.State(), FeedState::Filling);
    // One step of 100 ms is enough to end this fill, because after a load the recorder leaves the
    // filling state at the next sample.
    Run(local, 1);
    EXPECT_EQ(mono2.State(), FeedState::Running);
    // Sampling has moved on by now, yet the read-outs must still come from the loaded copy.
    EXPECT_EQ(ReadOuts(mono2), ReadOuts(mono));
}

TEST_F(ScopesOnABoard, OneScopesHistoryLoadsIntoOneScope) {
    BoardOfMachine station(8, items);
    station.AddScope(Scope(GaugeType::MonoScope, {"N_MOTEUR"}));
    CCorvScopeWindow& stacked = station.AddScope(Scope(GaugeType::StackedScope, {"PRESSION", "PAPILLON"}));
    Run(station, 150);
    // The prompts hand out one file name per dialog: the first goes to the save and the second to
    // the refused load.
    prompts.files = {File("one.CrvScp"), File("one.CrvScp")};
    // Index 1 picks the stacked scope, the second one added to the board.
    ASSERT_EQ(SaveScopeHistory(*station.board, 1), HistoryFileResult::Done);
    // Into every scope it does not go: it holds one of two.
    ASSERT_EQ(OpenScopesHistory(*station.board), HistoryFileResult::Refused);
    EXPECT_EQ(prompts.shown.back(), LoadResString(ScopeText::HistoryScopeCountDiffers));

    BoardOfMachine local(2, items);
    CCorvScopeWindow& target = local.AddScope(Scope(GaugeType::StackedScope, {"PRESSION", "PAPILLON"}));
    prompts.files = {File("one.CrvScp")};
    // The target has not recorded a single sample, so loading does not depend on a filled first
    // screen.
    ASSERT_EQ(OpenScopeHistory(*local.board, 0), HistoryFileResult::Done);
    EXPECT_EQ(target.FrozenHistory(), stacked.FrozenHistory());
    EXPECT_EQ(ReadOuts(target), ReadOuts(stacked));
}

TEST_F(ScopesOnABoard, AScopesMenuSavesItsHistoryOnABusStationAndLoadsItOnALocalMachine) {
    // Returns the commands of the first menu shown and then clears the list, so the next call sees
    // the next menu. If no menu was opened, at(0) throws and the test fails.
    const auto commands = [this] {
        std::vector<int> shown;
        for (const MenuChoice& choice : prompts.menusShown.at(0)) shown.push_back(choice.command);
        prompts.menusShown.clear();
        return shown;
    };
    BoardOfMachine station(8, items);
    station.AddScope(Scope(GaugeType::MonoScope, {"N_MOTEUR"}));
    CCorvScopeWindow& stacked = station.AddScope(Scope(GaugeType::StackedScope, {"PRESSION", "PAPILLON"}));
    Run(station, 150);
    prompts.menuChoices = {BoardText::SaveScopeHistory};
    prompts.files = {File("menu")};
    RunGaugeMenu(*station.board, stacked.ElementIndex(), {});
    // The whole list is compared, so the order counts too, and so does the absence of any load
    // command on this station. The local machine below must offer loading and no saving in the
    // same places.
    EXPECT_EQ(commands(), (std::vector<int>{GaugeMenu::kReset, GaugeMenu::kExport, GaugeMenu::kDelete,
                                            BoardText::SaveScopeHistory, BoardText::SaveAllScopesHistory}));
    ASSERT_TRUE(QFile::exists(File("menu.CrvScp"))) << prompts.shown.join("|").toStdString();

    BoardOfMachine local(2, items);
    CCorvScopeWindow& target = local.AddScope(Scope(GaugeType::StackedScope, {"PRESSION", "PAPILLON"}));
    // Loading into all scopes works with a file saved from one scope, because this board has just
    // one and the counts agree.
    prompts.menuChoices = {BoardText::LoadAllScopesHistory};
    prompts.files = {File("menu.CrvScp")};
    RunGaugeMenu(*local.board, target.ElementIndex(), {});
    EXPECT_EQ(commands(), (std::vector<int>{GaugeMenu::kReset, GaugeMenu::kExport, GaugeMenu::kDelete,
                                            BoardText::LoadScopeHistory, BoardText::LoadAllScopesHistory}));
    EXPECT_TRUE(target.ShowsHistory());
    EXPECT_EQ(target.FrozenHistory(), stacked.FrozenHistory());
}

TEST_F(ScopesOnABoard, ARefusedFileChangesNoScope) {
    BoardOfMachine station(8, items);
    station.AddScope(Scope(GaugeType::MonoScope, {"N_MOTEUR", "PAPILLON"}));
    Run(station, 100);
    prompts.files = {File("good.CrvScp")};
    ASSERT_EQ(SaveScopesHistory(*station.board), HistoryFileResult::Done);
    QFile good(File("good.CrvScp"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    // The bytes are kept so that damaged copies can be derived from a file that was really saved.
    const QByteArray bytes = good.readAll();
    good.close();
    const auto write = [this](const char* name, const QByteArray& content) {
        QFile file(File(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return File(name);
    };

    BoardOfMachine local(1, items);
    // The first variable matches the file and the second does not, so the channel counts agree and
    // the refusal must come from comparing the names.
    CCorvScopeWindow& other = local.AddScope(Scope(GaugeType::MonoScope, {"N_MOTEUR", "PRESSION"}));
    Run(local, 80);
    struct Case {
        QString file;
        int message;
    };
    // The two altered files are written while this table is being built, so they exist before the
    // loop opens them.
    const Case cases[] = {
        {write("short.CrvScp", bytes.left(7)), ScopeText::HistoryDamaged},
        {write("long.CrvScp", bytes + QByteArray(1, '\0')), ScopeText::HistoryChannelsDiffer},
        {File("good.CrvScp"), ScopeText::HistoryChannelsDiffer},  // a variable of another name
    };
    for (const Case& c : cases) {
        // The ring index is noted before the attempt and compared after it. Together with the
        // state and the history flag it shows that a refusal leaves recording where it was,
        // without a partly loaded scope.
        const int index = other.Recorder().RingIndex();
        prompts.files = {c.file};
        EXPECT_EQ(OpenScopesHistory(*local.board), HistoryFileResult::Refused);
        EXPECT_NE(prompts.shown.back(), QString());
        EXPECT_FALSE(other.ShowsHistory());
        EXPECT_EQ(other.State(), FeedState::Running);
        EXPECT_EQ(other.Recorder().RingIndex(), index);
    }
    // The texts are read by position, one for each refusal. This relies on the earlier successful
    // save having shown no message of its own.
    EXPECT_EQ(prompts.shown[0], LoadResString(ScopeText::HistoryDamaged));
    // A trailing byte falls into the cipher's last block: the file no longer reads as written.
    EXPECT_FALSE(prompts.shown[1].isEmpty());
    EXPECT_EQ(prompts.shown[2], LoadResString(ScopeText::HistoryChannelsDiffer));
}

TEST_F(ScopesOnABoard, SavingNeedsEveryItemAndEveryScopeInHistory) {
    BoardOfMachine station(8, items);
    CCorvScopeWindow& scope = station.AddScope(Scope(GaugeType::MonoScope, {"N_MOTEUR", "PAPILLON"}));
    Run(station, 1);  // the first screen is not full yet
    prompts.files = {File("early.CrvScp")};
    EXPECT_EQ(SaveScopesHistory(*station.board), HistoryFileResult::Refused);
    const QString name = station.machine->GetName();
    // Messages begin with the machine's name, followed by an empty line and then the text from the
    // string table.
    EXPECT_EQ(prompts.shown.back(),
              name + QStringLiteral("\n\n") + LoadResString(ScopeText::SaveAllNotInHistory));
    EXPECT_FALSE(QFile::exists(File("early.CrvScp")));

    items[tps].shown = false;
    // Changing the item's flag is not enough: the scope learns of it through this notification.
    scope.OnItemShownChanged(tps);
    EXPECT_EQ(SaveScopeHistory(*station.board, 0), HistoryFileResult::Refused);
    // The first screen is still not full at this point, but the missing item is what gets
    // reported, so that check takes precedence. Loading is refused for the same reason below.
    EXPECT_EQ(prompts.shown.back(),
              name + QStringLiteral("\n\n") + LoadResString(ScopeText::SaveOneMissingItems));
    EXPECT_EQ(OpenScopesHistory(*station.board), HistoryFileResult::Refused);
    EXPECT_EQ(prompts.shown.back(),
              name + QStringLiteral("\n\n") + LoadResString(ScopeText::LoadAllMissingItems));
}

TEST_F(ScopesOnABoard, AScopeNeverOnTheScreenDoesNotStopTheSaveAndItsRecordHoldsNoSample) {
    BoardOfMachine station(8, items);
    CCorvScopeWindow& shown = station.AddScope(Scope(GaugeType::MonoScope, {"N_MOTEUR"}));
    DEVBOARD hiddenDefinition = Scope(GaugeType::StackedScope, {"PRESSION", "PAPILLON"});
    hiddenDefinition.shown = 0;  // hidden by the user: never painted, so never given a graph
    const int index = station.board->AddElement(hiddenDefinition, true);
    ASSERT_GE(index, 0);
    // The cast yields null if the element's window is not a scope, which the next assertion
    // catches before the pointer is used.
    auto* hidden = dynamic_cast<CCorvScopeWindow*>(station.board->GetElement(index)->window.data());
    ASSERT_NE(hidden, nullptr);
    ASSERT_FALSE(hidden->isVisible());
    Run(station, 150);
    prompts.files = {File("hidden.CrvScp"), File("hidden-one.CrvScp")};
    // The hidden scope has no samples to freeze, and it must not hold back the one that has.
    ASSERT_EQ(SaveScopesHistory(*station.board), HistoryFileResult::Done)
        << prompts.shown.join("|").toStdString();
    // Saving the visible scope alone must work as well while a hidden one is on the board.
    ASSERT_EQ(SaveScopeHistory(*station.board, 0), HistoryFileResult::Done)
        << prompts.shown.join("|").toStdString();

    BoardOfMachine local(1, items);
    CCorvScopeWindow& shown2 = local.AddScope(Scope(GaugeType::MonoScope, {"N_MOTEUR"}));
    CCorvScopeWindow& hidden2 = local.AddScope(Scope(GaugeType::StackedScope, {"PRESSION", "PAPILLON"}));
    prompts.files = {File("hidden.CrvScp")};
    ASSERT_EQ(OpenScopesHistory(*local.board), HistoryFileResult::Done)
        << prompts.shown.join("|").toStdString();
    EXPECT_EQ(shown2.FrozenHistory(), shown.FrozenHistory());
    // The record keeps its shape: two channels with no samples each, not an empty list of
    // channels. The file therefore still matches a scope with two variables.
    EXPECT_EQ(hidden2.FrozenHistory().samples, (std::vector<std::vector<uint16_t>>{{}, {}}));
}

TEST_F(ScopesOnABoard, AnItemThatStopsAnsweringLeavesAGapThatReadsInactive) {
    BoardOfMachine bench(0, items);
    CCorvScopeWindow& scope = bench.AddScope(Scope(GaugeType::MonoScope, {"N_MOTEUR", "PAPILLON"}));
    Run(bench, 120);
    items[tps].raw.reset();
    // The board is run directly here, since Run would write a new throttle value at the first step
    // and undo the reset above.
    bench.RunFor(500);
    // The live value asks the board's value-text callback, as the gauge library does.
    const uint32_t identifier = bench.board->GetElement(0)->valueTexts.at(1);
    EXPECT_STREQ(BoardValueCallback(identifier, kScopeNoValue, 1), "INACTIVE");
    PressHistory(scope, true);
    ASSERT_TRUE(scope.ShowsHistory());
    EXPECT_EQ(scope.Graph()->ReadOut(1), QStringLiteral("INACTIVE"));
    EXPECT_NE(scope.Graph()->ReadOut(0), QStringLiteral("INACTIVE"));
    // The stored number is a plain 0, which is also a valid throttle value. The INACTIVE text
    // above therefore can't be worked out from that number alone.
    EXPECT_EQ(scope.Recorder().Frozen(1).back(), 0);
}

TEST_F(ScopesOnABoard, WindowsOnScreen) {
    BoardOfMachine bench(0, items);
    DEVBOARD mono = Scope(GaugeType::MonoScope, {"N_MOTEUR", "PAPILLON", "PRESSION"});
    mono.units = {QStringLiteral("rpm")};
    mono.titles = {QStringLiteral("Engine speed"), QStringLiteral("Throttle"), QStringLiteral("Boost")};
    DEVBOARD stacked = Scope(GaugeType::StackedScope, {"N_MOTEUR", "PAPILLON", "PRESSION"});
    stacked.names = {QStringLiteral("Stacked")};
    // Three windows cover a mono scope, a stacked scope with several channels, and the
    // single-channel layout that uses the large texts.
    std::vector<CCorvScopeWindow*> windows = {&bench.AddScope(mono), &bench.AddScope(stacked),
                                              &bench.AddScope(Scope(GaugeType::StackedScope, {"PRESSION"}))};
    for (CCorvScopeWindow* window : windows) {
        window->show();
    }
    // Pending show and paint events are handled before the first samples arrive, as an unpainted
    // scope has no graph yet.
    QCoreApplication::processEvents();
    for (int i = 0; i < 150; ++i) {
        // The throttle is silent for i from 101 to 114, which is 14 steps or 1.4 seconds, so the
        // pictures include a gap with values on both sides.
        tpsSilent = i > 100 && i < 115;
        Run(bench, 1);
    }
    // One press freezes all three windows, so the pictures are taken from a view that no longer
    // moves.
    PressHistory(*windows[1], true);
    QCoreApplication::processEvents();
    const QString gallery = QStringLiteral(GALLERY_DIR);
    QDir().mkpath(gallery);
    const char* files[] = {"scope_window_mono.png", "scope_window_stacked.png",
                           "scope_window_stacked_one.png"};
    for (size_t w = 0; w < windows.size(); ++w) {
        const QImage image = windows[w]->grab().toImage();
        EXPECT_EQ(image.size(), windows[w]->size());
        EXPECT_EQ(windows[w]->size(), windows[w]->InitialSize());
        image.save(gallery + QLatin1Char('/') + QLatin1String(files[w]));
        // Traces were drawn in the plot: its middle is not all of the page's grey.
        int drawn = 0;
        // Only the middle half of the width and the part from a tenth to half of the height are
        // counted, so titles and legend at the edges don't add to the result. The pixel at (2, 2)
        // stands for the page's background.
        for (int y = image.height() / 10; y < image.height() / 2; ++y) {
            for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x) {
                drawn += image.pixel(x, y) != image.pixel(2, 2) ? 1 : 0;
            }
        }
        // The threshold asks only that something was drawn there. It does not compare the shape of
        // the traces.
        EXPECT_GT(drawn, 200) << files[w];
    }
    EXPECT_EQ(windows[0]->windowTitle(), bench.machine->GetName() + QStringLiteral("::Scope"));
}

TEST_F(ScopesOnABoard, ItemNotificationsReachTheChannelsThatShowTheItem) {
    BoardOfMachine bench(0, items);
    DEVBOARD definition = Scope(GaugeType::MonoScope, {"N_MOTEUR", "PAPILLON"});
    definition.titles = {QStringLiteral("Engine speed"), QString()};
    CCorvScopeWindow& mono = bench.AddScope(definition);
    CCorvScopeWindow& mixed = bench.AddScope(Scope(GaugeType::MixedScope, {"PAPILLON"}));
    EXPECT_TRUE(mono.ShowsItem(tps));
    EXPECT_FALSE(mixed.ShowsItem(rpm));

    items[tps].shown = false;
    // This notification goes through the board and has to reach both scopes, while the later ones
    // are sent to the mono scope directly.
    bench.board->OnItemShowChanged(tps);
    EXPECT_TRUE(mono.IsLive());  // the engine speed still shows
    // The hidden throttle is this scope's only channel, so nothing is left to show.
    EXPECT_FALSE(mixed.IsLive());
    EXPECT_FALSE(mixed.ShowsShownItem());

    // Now channel 0 is shown but not available, and channel 1 is available but not shown. The
    // scope stays live because each condition needs some channel, not the same one. Only when no
    // channel is available does it stop.
    items[rpm].available = false;
    mono.OnItemValidChanged(rpm);
    EXPECT_TRUE(mono.IsLive());  // one channel shown, another available
    items[tps].available = false;
    mono.OnItemValidChanged(tps);
    EXPECT_FALSE(mono.IsLive());
    EXPECT_FALSE(mono.AllChannelsPresent());

    // A channel without a title of its own takes the item's new name text.
    items[tps].name = "PAPILLON";
    mono.OnItemTextsChanged(tps);
    // Channel 0 has a title of its own, so the notification for its item must leave that title
    // alone.
    mono.OnItemTextsChanged(rpm);
    EXPECT_EQ(mono.Recorder().Channels()[0].title, QStringLiteral("Engine speed"));
    EXPECT_EQ(mono.Recorder().Channels()[1].title, QStringLiteral("PAPILLON [0]"));
}

TEST_F(ScopesOnABoard, ValueTextsFollowEachKindsScales) {
    BoardOfMachine bench(0, items);
    CCorvScopeWindow& mono = bench.AddScope(Scope(GaugeType::MonoScope, {"N_MOTEUR", "PAPILLON"}));
    CCorvScopeWindow& mixed = bench.AddScope(Scope(GaugeType::MixedScope, {"N_MOTEUR", "PAPILLON"}));
    struct Case {
        CCorvScopeWindow* scope;
        float x;
        int channel;
        const char* text;
    };
    // The same plotted 0.5 gives different texts by scale: 4000 on the shared 0 to 8000, cut to
    // 1000 for the throttle, and 500 on the throttle's own 0 to 1000. Channel -1 means the value
    // axis, which has no text on a mixed scope because its channels share no scale.
    const Case cases[] = {
        {&mono, 0.5f, -1, "4000"},  // the value axis reads the shared scale
        {&mono, 0.5f, 1, "1000"},   // the shared 0..8000 scale, clamped to the throttle's limits
        {&mixed, 0.5f, 1, "500"},   // the throttle's own scale
        {&mixed, 0.5f, -1, ""},    {&mixed, kScopeNoValue, 0, "INACTIVE"},
    };
    for (const Case& c : cases) {
        // The expected value is a filled optional even when the text is empty, so a scope that
        // returned no value at all would fail the case with the empty text.
        EXPECT_EQ(c.scope->FormatValue(c.x, c.channel, c.channel), std::optional<std::string>(c.text))
            << c.text;
    }
}
