// The board on a connected machine: the automatic dashboard, the feeding of its windows, the
// alarms they show, the budget of 59 windows and the pending gauges.
#include "board_fixture.h"

#include "Platform/StringTable.h"
#include "dashboards/annunciator_window.h"
#include "dashboards/bar_window.h"
#include "dashboards/dashboards_texts.h"
#include "dashboards/export_graph_dialog.h"
#include "dashboards/gauge_menu.h"
#include "dashboards/led_window.h"
#include "dashboards/meter_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace boardtest {
namespace {

/// A panel of the engine temperature, as the {BOARD} paragraph writes it.
std::string Panels(int count) {
    std::string text = "{BOARD}\n";
    for (int i = 0; i < count; ++i) {
        text +=
            "ANNUN(NAME=\"Panel " + std::to_string(i) +
            "\",VAR0=TEMP_ENGINE_0,AMI0=323,AMA0=373,AHY0=400,ALC0=0x00FFFF,ANC0=0x00FF00,AHC0=0x0000FF)\n";
    }
    return text;
}

// The same panel as a ready definition, for tests that load or append gauges without a TuneWare.
// Names, titles and units get one entry each for the single variable, and the limits are raw
// values.
DEVBOARD Panel(const char* name) {
    DEVBOARD d;
    d.type = GaugeType::Annunciator;
    d.names = {QString::fromLatin1(name)};
    d.titles = {QString()};
    d.units = {QString()};
    d.variables = {"TEMP_ENGINE_0"};
    d.alarmLow = 323;
    d.alarmHigh = 373;
    d.alarmHysteresis = 400;
    d.lowAlarmColour = 0x00FFFF;
    d.normalColour = 0x00FF00;
    d.highAlarmColour = 0x0000FF;
    return d;
}

float LastValue(const KpDynData* set) {
    // The values in a data set are fractions of the scale from 0 to 1, so -1 cannot be mistaken
    // for a reading.
    float last = -1, previous = -1;
    WRGetLastData(set->Id(), &last, &previous);
    return last;
}

QRgb Pixel(CkGraph* graph, QPoint at) {
    // Draws the graph into an image and reads that, so the result does not depend on what covers
    // the window on the screen.
    return CkRenderGraph(graph).pixel(at);
}

class ConnectedBoard : public BoardFixture {};

/// Shows the window and runs the event loop until the window system has exposed it.
bool BringOnScreen(CCorvGaugeWindow& window) {
    // Bounds the wait: each round handles events for at most 10 ms, so a window that is never
    // exposed ends in false after about five seconds at the latest.
    constexpr int kRounds = 500;
    window.show();
    for (int round = 0; round < kRounds; ++round) {
        // The native window need not exist yet in the first rounds, so its handle is tested before
        // it is asked.
        if (window.windowHandle() != nullptr && window.windowHandle()->isExposed()) return true;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return false;
}

/// Shows the window, exposed, and paints its page, from which on the window follows the screen.
bool ShowAndPaint(CCorvGaugeWindow& window) {
    // The page must exist before the window is shown, since the repaint below needs its window.
    window.BuildPage();
    if (!BringOnScreen(window) || window.Page() == nullptr || window.Page()->window == nullptr) return false;
    // repaint draws at once instead of queueing the paint, so OnScreen can be asked on the next
    // line.
    window.Page()->window->repaint();
    return window.OnScreen();
}

/// An editor that answers OK at once, after running what happens meanwhile (ticks under its
/// modal loop).
class ScriptedEditor final : public GaugeEditors {
public:
    // Receives the definition being edited, so a test can change it as the user would and also
    // change the board behind the editor's back.
    std::function<void(DEVBOARD&)> meanwhile;
    bool HasEditor(GaugeType) const override { return true; }
    bool Edit(CCorvBoard&, DEVBOARD& definition, EditorMode, QWidget*) override {
        if (meanwhile) meanwhile(definition);
        return true;
    }
};

TEST_F(ConnectedBoard, AnEmptyBoardGetsTheAutomaticDashboardWithoutScopeWhileNoScopesAreJoined) {
    Connect();
    // Types are gathered in element order, so the comparison fixes the order in which the gauges
    // are made as well as their kinds.
    std::vector<GaugeType> types;
    for (CCorvGaugeWindow* w : Windows()) types.push_back(w->Type());
    // No scope maker is installed here: the stacked scope of the engine values is not made.
    EXPECT_EQ(types, (std::vector<GaugeType>{GaugeType::Annunciator, GaugeType::VerticalBar,
                                             GaugeType::HorizontalBar, GaugeType::RoundMeter,
                                             GaugeType::HorizontalLed}));
    EXPECT_EQ(boardHost.budget.GrantOf(kSlot), 5);
    // The scope that was not made is not counted as waiting either.
    EXPECT_EQ(Board().CountPendingElements(), 0);
    for (CCorvGaugeWindow* w : Windows()) EXPECT_TRUE(w->isVisible()) << w->GaugeName().toStdString();
}

TEST_F(ConnectedBoard, ATunewaresOwnDashboardIsKeptThoughItOpensBeforeItsValuesArrive) {
    Connect(Panels(2));
    QStringList names;
    for (CCorvGaugeWindow* w : Windows()) names << w->GaugeName();
    // The setting for automatic gauges is on in this fixture, so the two names alone show that the
    // board did not fill itself as well.
    EXPECT_EQ(names, QStringList({"Panel 0", "Panel 1"}));
    EXPECT_EQ(boardHost.budget.GrantOf(kSlot), 2);
}

TEST_F(ConnectedBoard, FourThousandRpmPutsTheNeedleOfAnUnlistedModelMidScale) {
    Connect();
    CCorvMeterDialog* meter = First<CCorvMeterDialog>();
    ASSERT_NE(meter, nullptr);
    meter->BuildPage();
    Settle(Rpm, 4000);
    // The scale of this meter ends at 8000, not at the 9000 of the variable: 4000 / 8000 = 0.5.
    EXPECT_FLOAT_EQ(LastValue(meter->DataSet()), 0.5f);
    // The value text of the needle's read-out comes back through the callback.
    const BoardElement* element = Board().GetElement(meter->ElementIndex());
    ASSERT_FALSE(element->valueTexts.empty());
    // The callback gets the fraction of the scale and the recorded number of the text, and turns
    // 0.5 back into 4000.
    EXPECT_STREQ(BoardValueCallback(element->valueTexts[0], 0.5f, -1), "4000");
}

TEST_F(ConnectedBoard, TheTemperaturePanelTurnsRedAboveItsHighLimitAndBackOnlyBelowItsHysteresis) {
    Connect();
    CCorvAnnunDialog* panel = First<CCorvAnnunDialog>();
    ASSERT_NE(panel, nullptr);
    panel->BuildPage();
    struct Step {
        uint16_t raw;
        const char* word;
        QRgb box;
    };
    // Limits 323 and 373, a hysteresis of 4 % of the band: 2 raw steps.
    const Step steps[] = {{350, "OK", qRgb(0, 255, 0)},
                          {374, "*** HIGH ***", qRgb(255, 0, 0)},
                          {373, "*** HIGH ***", qRgb(255, 0, 0)},
                          {370, "OK", qRgb(0, 255, 0)}};
    // The number of the text object is fetched once; the object is looked up again in each step,
    // after the values have changed.
    const int alarmText = WRGetAnnAlm(panel->Graph(), panel->PanelObject(), 0);
    // The steps depend on their order. 374 is above 373 and raises the alarm; 373 is still within
    // the 2 steps below the limit and keeps it; 370 is under 373 - 2 = 371 and ends it.
    for (const Step& step : steps) {
        Settle(Temperature, step.raw);
        EXPECT_EQ(CkObjectById(panel->Graph(), alarmText)->Text(), step.word) << step.raw;
        EXPECT_EQ(Pixel(panel->Graph(), QPoint(3, 3)), step.box) << step.raw;
    }
}

TEST_F(ConnectedBoard, AGaugeOffTheScreenIsNotFedAndTakesTheNewestValueTheMomentItIsBack) {
    Connect();
    CCorvMeterDialog* meter = First<CCorvMeterDialog>();
    ASSERT_NE(meter, nullptr);
    // The window is painted once first, because only from then on does hiding it stop the feeding.
    ASSERT_TRUE(ShowAndPaint(*meter));
    Settle(Rpm, 2000);
    EXPECT_FLOAT_EQ(LastValue(meter->DataSet()), 0.25f);
    meter->hide();
    EXPECT_FALSE(meter->OnScreen());
    // Long enough for several pushes of the board, which must all pass the hidden meter by: the
    // data set stays at 2000 / 8000.
    Settle(Rpm, 6000);
    EXPECT_FLOAT_EQ(LastValue(meter->DataSet()), 0.25f) << "nobody sees it";
    // This runs the event loop but no tick of the machine, so the 0.75 checked below can only come
    // from the window's return to the screen.
    ASSERT_TRUE(BringOnScreen(*meter));
    EXPECT_TRUE(meter->OnScreen());
    EXPECT_FLOAT_EQ(LastValue(meter->DataSet()), 0.75f) << "before any tick";
    Settle(Rpm, 4000);
    EXPECT_FLOAT_EQ(LastValue(meter->DataSet()), 0.5f) << "fed again at every push";
}

TEST_F(ConnectedBoard, AnAlarmReachedOffTheScreenShowsAsIfThePanelHadSeenEveryValue) {
    // Limits 323 and 373, a hysteresis of 2 raw steps: 372 and 373 keep the state they find.
    struct Case {
        std::vector<uint16_t> hidden;
        const char* word;
    };
    // Each list starts from OK. 374 raises the alarm, and 373 or 372 afterwards leave it standing,
    // while 350 ends it. 373 alone is not above the limit and raises nothing, although it is the
    // same last value as in the first case.
    const Case cases[] = {
        {{374, 373}, "*** HIGH ***"},
        {{374, 373, 350}, "OK"},
        {{373}, "OK"},
        {{374, 380, 372}, "*** HIGH ***"},
    };
    Connect();
    CCorvAnnunDialog* panel = First<CCorvAnnunDialog>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ShowAndPaint(*panel));
    const int alarmText = WRGetAnnAlm(panel->Graph(), panel->PanelObject(), 0);
    for (const Case& c : cases) {
        // Brings the panel back to OK while it is still on the screen, so that no case inherits
        // the alarm of the one before.
        Settle(Temperature, 350);
        ASSERT_EQ(CkObjectById(panel->Graph(), alarmText)->Text(), "OK");
        panel->hide();
        // Each value stays for 600 ms, so the board passes through it even though the panel is
        // hidden.
        for (uint16_t raw : c.hidden) Settle(Temperature, raw);
        ASSERT_TRUE(BringOnScreen(*panel));
        EXPECT_EQ(CkObjectById(panel->Graph(), alarmText)->Text(), c.word) << c.hidden.back();
    }
}

TEST_F(ConnectedBoard, APanelBackOnTheScreenShowsWhatTheBoardLastPushedWithTheAlarmItSet) {
    Connect();
    CCorvAnnunDialog* panel = First<CCorvAnnunDialog>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ShowAndPaint(*panel));
    const int alarmText = WRGetAnnAlm(panel->Graph(), panel->PanelObject(), 0);
    Settle(Temperature, 350);
    panel->hide();
    Settle(Temperature, 374);
    // 373, inside the band of the high alarm, reaches the item after the board's last push.
    SetValue(Temperature, 373);
    SendMeasured(Temperature);
    ASSERT_TRUE(BringOnScreen(*panel));
    EXPECT_EQ(CkObjectById(panel->Graph(), alarmText)->Text(), "*** HIGH ***");
    // The fraction runs over the variable's range of 233 to 423: 374 gives 141 / 190, about 0.742,
    // and 373 below gives 140 / 190, about 0.737.
    EXPECT_FLOAT_EQ(LastValue(panel->DataSet()), (374.0f - 233.0f) / (423.0f - 233.0f)) << "pushed last";
    // 100 ms is the distance between two pushes, so the waiting 373 gets through.
    RunFor(100);
    EXPECT_FLOAT_EQ(LastValue(panel->DataSet()), (373.0f - 233.0f) / (423.0f - 233.0f));
    EXPECT_EQ(CkObjectById(panel->Graph(), alarmText)->Text(), "*** HIGH ***") << "kept inside the band";
}

TEST_F(ConnectedBoard, SixtyOneGaugesOpenFiftyNineWindowsAndClosingTwoOpensTheRest) {
    Connect(Panels(61));
    EXPECT_EQ(Windows().size(), 59u);
    // 61 gauges less the 59 windows of the budget leave two that wait without a window.
    EXPECT_EQ(Board().CountPendingElements(), 2);
    EXPECT_TRUE(std::any_of(prompts.shown.begin(), prompts.shown.end(), [](const QString& text) {
        return text.contains("The DashBoard cannot be completely");
    })) << prompts.shown.join("|").toStdString();
    EXPECT_EQ(Board().DashBoardText(), "DashBoard (not complete)");
    EXPECT_EQ(Board().GetGroupLabel(0), "Panels (not complete)");
    // Each round closes one window and lets one waiting panel open, so the count stays at 59 while
    // the two waiting ones go to one and then none. The host skips the slot that gave back, so the
    // board itself has to open its own waiting panels.
    for (int closed = 0; closed < 2; ++closed) {
        // The answer to the question that closing a window asks; it must be queued before the
        // event is sent.
        prompts.answers.push_back(Answer::Yes);
        QCloseEvent close;
        QApplication::sendEvent(Windows().front(), &close);
        // No event loop runs here, so windows marked for later deletion are deleted only by this
        // call.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Each closed window handed its share to a waiting panel.
    EXPECT_EQ(Windows().size(), 59u);
    EXPECT_EQ(Board().CountPendingElements(), 0);
    EXPECT_EQ(boardHost.budget.GrantOf(kSlot), 59);
    EXPECT_EQ(Board().DashBoardText(), "DashBoard");
    EXPECT_EQ(Board().GetGroupLabel(0), "Panels");
}

TEST_F(ConnectedBoard, ACloseBoxAnsweredNoKeepsTheWindowAndAClosedWindowGivesItsShareBack) {
    Connect();
    const size_t before = Windows().size();
    // The refusal comes first and must leave the count as it was, so the same window can then be
    // closed with Yes.
    prompts.answers.push_back(Answer::No);
    QCloseEvent refused;
    QApplication::sendEvent(Windows().front(), &refused);
    EXPECT_EQ(Windows().size(), before);
    prompts.answers.push_back(Answer::Yes);
    QCloseEvent accepted;
    QApplication::sendEvent(Windows().front(), &accepted);
    EXPECT_EQ(Windows().size(), before - 1);
    // One window gone is one less in the share, since no gauge was waiting to take it.
    EXPECT_EQ(boardHost.budget.GrantOf(kSlot), static_cast<int>(before) - 1);
}

TEST_F(ConnectedBoard, LoadingOverOpenWindowsAsksOnlyForTheDifferenceAndLeavesTheRestPending) {
    Connect();
    ASSERT_EQ(Windows().size(), 5u);
    // Another owner holds 14 windows: 40 are free.
    boardHost.budget.Change(3, 14);
    BoardDefinition definition;
    // One more gauge than the whole budget, so some would have to wait even if no other slot held
    // anything.
    for (int i = 0; i < 60; ++i) definition.gauges.push_back(Panel("P"));
    EXPECT_TRUE(Board().LoadDefinition(definition));
    // The five windows closed count: 55 more are asked and 40 granted, so 45 open.
    EXPECT_EQ(Windows().size(), 45u);
    // 60 gauges less 45 windows.
    EXPECT_EQ(Board().CountPendingElements(), 15);
    EXPECT_EQ(boardHost.budget.GrantOf(kSlot), 45);
}

TEST_F(ConnectedBoard, ARemovedWindowLeavesAHoleThatTheNextWindowOfItsGroupTakes) {
    Connect();
    BoardDefinition definition;
    // The three panels take the elements 0, 1 and 2, and the group lists them at the same places.
    for (const char* name : {"A", "B", "C"}) definition.gauges.push_back(Panel(name));
    Board().LoadDefinition(definition);
    Board().DeleteElement(1, 0);
    // The place is kept as a hole instead of closing up, so C stays at place 2 and numbers held
    // elsewhere still point to it.
    EXPECT_EQ(Board().GroupList(0), (std::vector<int>{0, kHole, 2}));
    EXPECT_EQ(Board().GetElementLabel(0, 1), QString());
    EXPECT_FALSE(Board().IsGroupElementLive(0, 1));
    const std::vector<DEVBOARD> more{Panel("D")};
    Board().AppendDefinition(more);
    // D takes over both the free element 1 and its place in the group, ahead of C.
    EXPECT_EQ(Board().GroupList(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Board().GetElementLabel(0, 1), "D");
    EXPECT_EQ(Board().GetElementLabel(0, 2), "C");
}

TEST_F(ConnectedBoard, WindowsAreFedEveryHundredMillisecondsOfMachineTimeAndTheClockMayWrap) {
    Connect();
    CCorvMeterDialog* meter = First<CCorvMeterDialog>();
    meter->BuildPage();
    Settle(Rpm, 2000);
    const int set = meter->DataSet()->Id();
    // 2000 rpm is 0.25 of the scale: a push replaces the marker 0.75 by it.
    struct Case {
        uint32_t first, second;
        bool pushed;
    };
    // 1099 - 1000 is 99 ms, one too few. In the last case the unsigned difference 0x60 -
    // 0xFFFFFFF0 wraps to 0x70, which is 112 ms and enough for a push.
    const Case cases[] = {{1000, 1099, false}, {1000, 1100, true}, {0xFFFFFFF0u, 0x00000060u, true}};
    for (const Case& c : cases) {
        // Makes c.first the time of the last push. In the second case it already is, as the tick
        // at 1099 did not push.
        Board().OnTick(c.first);
        float marker = 0.75f;
        // Written straight into the data set past the board, so a later 0.25 proves that a push
        // has replaced it.
        WRUpdateData(set, &marker, nullptr);
        Board().OnTick(c.second);
        EXPECT_EQ(LastValue(meter->DataSet()) == 0.25f, c.pushed) << c.first << " " << c.second;
    }
}

TEST_F(ConnectedBoard, AValueTextNoBoardRecordedIsEmpty) {
    Connect();
    // An unknown number gives an empty text, not a null pointer.
    EXPECT_STREQ(BoardValueCallback(0xFFFFFFF0u, 0.5f, 0), "");
}

TEST_F(ConnectedBoard, BoardsStandInSlotOrderAndThoseOfOneSlotAsTheyWereMade) {
    // The value texts are asked of the boards in this order.
    std::vector<std::unique_ptr<CCorvMac>> machines;
    // Declared after the machines, so the boards are destroyed first; each refers to its machine.
    std::vector<std::unique_ptr<CCorvBoard>> boards;
    // Slot 12 occurs twice, to show that the first made of the two also stands first.
    for (const int slot : {12, 3, 12, 7}) {
        machines.push_back(std::make_unique<CCorvMac>(50 + static_cast<int>(machines.size()), slot, host));
        boards.push_back(std::make_unique<CCorvBoard>(*machines.back(), boardHost));
    }
    // BoardsBySlot covers all boards, including those the machines may have created for
    // themselves, so the list is cut down to the ones made here.
    const auto made = [&] {
        std::vector<CCorvBoard*> order;
        for (CCorvBoard* board : BoardsBySlot()) {
            for (const auto& own : boards) {
                if (own.get() == board) order.push_back(board);
            }
        }
        return order;
    };
    // Slots 3 and 7 come first, as boards 1 and 3, then the two of slot 12 in the order they were
    // made, 0 and 2.
    EXPECT_EQ(made(),
              (std::vector<CCorvBoard*>{boards[1].get(), boards[3].get(), boards[0].get(), boards[2].get()}));
    boards[0].reset();
    EXPECT_EQ(made(), (std::vector<CCorvBoard*>{boards[1].get(), boards[3].get(), boards[2].get()}));
}

TEST_F(ConnectedBoard, AfterTheBoardBeforeItIsDeletedTheGaugesOfABoardAreFedAndAnswerTheirValueTexts) {
    Connect();
    CCorvMeterDialog* meter = First<CCorvMeterDialog>();
    ASSERT_NE(meter, nullptr);
    meter->BuildPage();
    std::vector<std::unique_ptr<CCorvMac>> machines;
    std::vector<std::unique_ptr<CCorvBoard>> boards;
    for (const int slot : {3, kSlot, 12}) {
        machines.push_back(std::make_unique<CCorvMac>(50 + static_cast<int>(machines.size()), slot, host));
        boards.push_back(std::make_unique<CCorvBoard>(*machines.back(), boardHost));
    }
    // Board 0, of slot 3, stands before the fixture's board, and board 1 shares its slot but was
    // made later. Both go while the fixture's gauges are in use.
    boards[0].reset();
    boards[1].reset();
    Settle(Rpm, 4000);
    EXPECT_FLOAT_EQ(LastValue(meter->DataSet()), 0.5f);
    const BoardElement* element = Board().GetElement(meter->ElementIndex());
    ASSERT_FALSE(element->valueTexts.empty());
    EXPECT_STREQ(BoardValueCallback(element->valueTexts[0], 0.5f, -1), "4000");
}

TEST_F(ConnectedBoard, AnInvalidValueHidesItsGaugesAndTheyComeBackWhenItIsValidAgain) {
    Connect();
    CCorvMeterDialog* meter = First<CCorvMeterDialog>();
    ASSERT_TRUE(meter->isVisible());
    CCorvDatDat* rpm = machine->FindDatByName("ENGINE_RPMMES_0");
    // The board does not look at the item here by itself; the test tells it of the change on the
    // next line, by the item's data number.
    rpm->SetShown(false);
    Board().OnItemStateChanged(rpm->DataId());
    EXPECT_FALSE(meter->isVisible());
    // The element still exists in group 3, but a gauge with an invalid value does not count as
    // live.
    EXPECT_FALSE(Board().IsGroupElementLive(3, 0));
    rpm->SetShown(true);
    Board().OnItemStateChanged(rpm->DataId());
    EXPECT_TRUE(meter->isVisible());
}

TEST_F(ConnectedBoard, GroupAndDashboardSwitchesShowOnlyLiveWindowsWhoseOwnBoxIsSet) {
    Connect();
    CCorvMeterDialog* meter = First<CCorvMeterDialog>();
    CCorvAnnunDialog* panel = First<CCorvAnnunDialog>();
    // The panel's own box stays off for the rest of the test, while the switches of the group and
    // of the whole dashboard are turned off and on around it.
    Board().SetElementShown(0, 0, false);
    EXPECT_FALSE(panel->isVisible());
    Board().SetGroupShown(3, false);
    EXPECT_FALSE(meter->isVisible());
    Board().SetGroupShown(3, true);
    EXPECT_TRUE(meter->isVisible());
    Board().SetDashboardShown(false);
    EXPECT_FALSE(meter->isVisible());
    // Switching the dashboard on again restores what the lower switches say: the meter returns,
    // and the panel stays hidden because of its own box.
    Board().SetDashboardShown(true);
    EXPECT_TRUE(meter->isVisible());
    EXPECT_FALSE(panel->isVisible());
    // Two machines online: a local machine's board hides; a bus station's keeps its windows.
    Board().SetVisible(false);
    EXPECT_TRUE(meter->isVisible());
}

TEST_F(ConnectedBoard, ClearGivesTheWholeShareBackAndCollectKeepsOnlyShownItems) {
    Connect();
    BoardDefinition collected = Board().CollectDefinition();
    EXPECT_EQ(collected.gauges.size(), 5u);
    // The gauge of this variable is still on the board; it is only left out of what is collected,
    // so five become four.
    machine->FindDatByName("LAMBDA_0")->SetShown(false);
    collected = Board().CollectDefinition();
    EXPECT_EQ(collected.gauges.size(), 4u);
    Board().Clear();
    // Counts the share of the slot after all windows are gone; a remainder would be lost to other
    // boards.
    EXPECT_EQ(boardHost.budget.GrantOf(kSlot), 0);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(ConnectedBoard, AnEditedDefinitionGoesOnlyToTheWindowThatWasEdited) {
    Connect();
    BoardDefinition definition;
    for (const char* name : {"A", "B"}) definition.gauges.push_back(Panel(name));
    Board().LoadDefinition(definition);
    ScriptedEditor editor;
    boardHost.editors = &editor;
    // While the editor is open, the window goes and a new one takes its slot and group place.
    editor.meanwhile = [this](DEVBOARD& d) {
        // The edit renames A, but by the time the editor returns A is gone and C has its element
        // and its place. A board that went by the numbers alone would put the name on C.
        d.names = {QStringLiteral("A edited")};
        Board().DeleteElement(0, 0);
        Board().AppendDefinition({Panel("C")});
    };
    Board().EditElement(0, 0);
    EXPECT_EQ(Board().GetElementLabel(0, 0), "C");
    EXPECT_EQ(Board().GetElementLabel(0, 1), "B");
    // The editor is a local object, so the host must let go of it before the test ends.
    boardHost.editors = nullptr;
}

TEST_F(ConnectedBoard, TheMeterLabelsStandClearOfItsAlarmBands) {
    Connect();
    CCorvMeterDialog* meter = First<CCorvMeterDialog>();
    ASSERT_NE(meter, nullptr);
    meter->BuildPage();
    Settle(Rpm, 4000);
    const QImage image = CkRenderGraph(meter->Graph());
    // Labels are recognised by their dark blue and the bands by strong green, yellow or red.
    // Blended edge pixels can fall between the limits and are then counted as neither.
    const auto isLabel = [](QColor c) { return c.red() < 90 && c.green() < 90 && c.blue() > 90; };
    const auto isBand = [](QColor c) {
        const bool green = c.green() > 200 && c.red() < 60 && c.blue() < 60;
        const bool yellow = c.red() > 200 && c.green() > 200 && c.blue() < 60;
        const bool red = c.red() > 200 && c.green() < 60 && c.blue() < 60;
        return green || yellow || red;
    };
    int labels = 0, touching = 0;
    // The border of two pixels keeps the search around each point, two pixels in every direction,
    // inside the image.
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            if (!isLabel(image.pixelColor(x, y))) continue;
            ++labels;
            bool near = false;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) near = near || isBand(image.pixelColor(x + dx, y + dy));
            }
            touching += near ? 1 : 0;
        }
    }
    // Without label pixels the check for contact below would pass on an empty picture.
    EXPECT_GT(labels, 100) << "the labels are drawn";
    EXPECT_EQ(touching, 0);
}

TEST_F(ConnectedBoard, ExportingWhileTwoMachinesAreOnlineAsksForTheTarget) {
    Connect();
    const int element = First<CCorvAnnunDialog>()->ElementIndex();
    const size_t before = Windows().size();
    struct Case {
        QDialogButtonBox::StandardButton button;  // how the export dialog ends
        bool exported;
        size_t windows;
    };
    for (const Case& c :
         {Case{QDialogButtonBox::Cancel, false, before}, Case{QDialogButtonBox::Ok, true, before + 1}}) {
        QStringList listed;
        // ExportGauge blocks in the dialog's own event loop. The timer is set before the call and
        // fires inside that loop, where the dialog is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CCorvExpgrpDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            for (int i = 0; i < dialog->Machines().count(); ++i) listed << dialog->Machines().itemText(i);
            dialog->findChild<QDialogButtonBox*>()->button(c.button)->click();
        });
        // The same board is passed twice to give the dialog two targets, so the machine's name is
        // listed twice and an export adds its window to this board.
        EXPECT_EQ(ExportGauge(Board(), element, {&Board(), &Board()}), c.exported) << c.button;
        EXPECT_EQ(listed, QStringList({machine->GetName(), machine->GetName()})) << c.button;
        EXPECT_EQ(Windows().size(), c.windows) << c.button;
    }
}

/// A gauge whose TuneWare is closed while its editor is open is not added.
class EditorOverClosedTuneware : public BoardFixture,
                                 public ::testing::WithParamInterface<AddResult (*)(CCorvBoard&)> {};

TEST_P(EditorOverClosedTuneware, AddsNothing) {
    Connect();
    ScriptedEditor editor;
    boardHost.editors = &editor;
    editor.meanwhile = [this](DEVBOARD& d) {
        // The definition gets a variable that the register has, so a refusal comes from the closed
        // TuneWare and not from a missing variable.
        d.variables = {"TEMP_ENGINE_0"};
        // Closes the TuneWare inside the editor call, before the board goes on with the edited
        // definition.
        machine->CloseTuneware(0);
    };
    EXPECT_EQ(GetParam()(Board()), AddResult::Refused);
    // No element at all may be left, so the gauge must not be kept as a waiting one either.
    EXPECT_EQ(Board().ElementCount(), 0);
    EXPECT_EQ(boardHost.budget.GrantOf(kSlot), 0);
    boardHost.editors = nullptr;
}

// The variable is unknown to the machine, as for a gauge that comes from another one, and the
// editor then supplies one that exists.
AddResult ExportForeignGauge(CCorvBoard& board) {
    DEVBOARD d = Panel("Exported");
    d.variables = {"NOT_ON_THIS_MACHINE"};
    return board.AddElementByEditor(d);
}
// The other way into the editor: a new gauge made from its type alone.
AddResult CreatePanel(CCorvBoard& board) {
    return board.NewGauge(GaugeType::Annunciator, -1);
}
INSTANTIATE_TEST_SUITE_P(ExportAndCreate, EditorOverClosedTuneware,
                         ::testing::Values(&ExportForeignGauge, &CreatePanel));

TEST_F(ConnectedBoard, SetElementDataSetPadsMissingEntries) {
    Connect();
    BoardDefinition definition;
    definition.gauges.push_back(Panel("A"));
    Board().LoadDefinition(definition);
    const int index = Windows().front()->ElementIndex();
    // The size is taken as a number before the call, because the vector itself grows.
    const size_t recorded = Board().GetElement(index)->valueTexts.size();
    // With n entries recorded, index n + 3 is written: n to n + 2 are filled with kNoValueText, 77
    // comes last, and the size becomes n + 4.
    Board().SetElementDataSet(index, static_cast<int>(recorded) + 3, 77);
    const std::vector<uint32_t>& texts = Board().GetElement(index)->valueTexts;
    ASSERT_EQ(texts.size(), recorded + 4);
    EXPECT_EQ(texts[recorded], kNoValueText);
    EXPECT_EQ(texts[recorded + 2], kNoValueText);
    EXPECT_EQ(texts.back(), 77u);
}

}  // namespace
}  // namespace boardtest
