// The dashboard's menus on a connected machine: what the DashBoard node, each group node and a
// variable's row offer in each state of the board, what their entries do, and every offered
// entry run, confirmed and cancelled.
#include "board_fixture.h"

#include "Platform/StringTable.h"
#include "Tests/support/right_click.h"
#include "dashboards/annunciator_window.h"
#include "dashboards/board_menus.h"
#include "dashboards/dashboards_texts.h"
#include "dashboards/gauge_menu.h"
#include "machine/machine_state.h"

#include <QApplication>
#include <QFile>
#include <functional>

namespace boardtest {
namespace {

using namespace BoardText;

// The group number that means the DashBoard node itself; the real groups count from 0 to
// kGroupKindCount - 1.
constexpr int kDashBoard = -1;
constexpr int kOtherOwner = 3;  ///< another machine's slot, holding the rest of the budget

/// Editors that answer OK or Cancel; a new gauge gets the temperature, as a user would choose.
class ChoosingEditors final : public GaugeEditors {
public:
    // What Edit returns: true for OK, false for Cancel.
    bool accept = true;
    // Runs inside Edit before it returns, so a test can change the budget or the board while the
    // editor counts as open.
    std::function<void()> meanwhile;
    bool HasEditor(GaugeType) const override { return true; }
    bool Edit(CCorvBoard&, DEVBOARD& definition, EditorMode, QWidget*) override {
        // Only a definition without a variable gets the temperature. One that comes from a
        // variable's row keeps its own, which the test of the row relies on.
        if (definition.variables.empty() || definition.variables.front().empty())
            definition.variables = {"TEMP_ENGINE_0"};
        if (meanwhile) meanwhile();
        return accept;
    }
};

// Empty is a board that made no gauges on connecting, Automatic one with the five automatic
// gauges, and BudgetUsed the same five with the rest of the budget held by another slot.
enum class State { Empty, Automatic, BudgetUsed };

const char* NameOf(State state) {
    switch (state) {
        case State::Empty:
            return "empty board";
        case State::Automatic:
            return "automatic dashboard";
        case State::BudgetUsed:
            return "budget used up";
    }
    return "";
}

/// The commands of the offered, enabled leaves, in menu order.
std::vector<int> Leaves(const std::vector<MenuChoice>& choices) {
    std::vector<int> leaves;
    for (const MenuChoice& choice : choices) {
        // A disabled entry is dropped together with its submenu, so an enabled leaf under a
        // disabled parent does not count as offered.
        if (!choice.enabled) continue;
        if (choice.submenu.empty()) {
            leaves.push_back(choice.command);
        } else {
            for (const int c : Leaves(choice.submenu)) leaves.push_back(c);
        }
    }
    return leaves;
}

// Two panels on the same variable that differ only in name, so a test can tell by the label which
// one is left.
constexpr const char* kTwoPanels = R"({BOARD}
ANNUN(NAME="Panel 0",VAR0=TEMP_ENGINE_0,AMI0=323,AMA0=373,AHY0=400,ALC0=0x00FFFF,ANC0=0x00FF00,AHC0=0x0000FF)
ANNUN(NAME="Panel 1",VAR0=TEMP_ENGINE_0,AMI0=323,AMA0=373,AHY0=400,ALC0=0x00FFFF,ANC0=0x00FF00,AHC0=0x0000FF)
)";

// Adds scripted prompts, the menus and the choosing editors to the machine of the fixture. Each
// test calls Start for its board, then Choose or Offered on a node.
class BoardMenusTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        SetBoardMenus(&menus);
        boardHost.editors = &editors;
    }
    void TearDown() override {
        SetBoardMenus(nullptr);
        boardHost.editors = nullptr;
        // The list holds plain pointers to boards that belong to their machines, so it is emptied
        // before the base class destroys the machine.
        boardHost.boards.clear();
        BoardFixture::TearDown();
    }

    /// A fresh machine online with its board in the state.
    void Start(State state, const std::string& board = {}) {
        // Start may run many times in one test. The old board leaves the list before its machine
        // goes, and Connect enters the new one.
        boardHost.boards.clear();
        machine.reset();
        // Takes back what an earlier BudgetUsed start gave to the other slot, so that the new
        // board finds room for its windows.
        boardHost.budget.Change(kOtherOwner, -GaugeBudget::kWindows);
        // The fixture's own prompts serve while connecting, because the checks in Connect report
        // from them.
        SetPrompts(&prompts);
        // This setting only keeps the board from filling itself on connecting; the menu command
        // can still create the automatic dashboard.
        host.createGraph = state != State::Empty;
        Connect(board);
        // Taken after Connect, so the board already has its five windows. The other slot asks for
        // all 59 and gets the 54 that are free.
        if (state == State::BudgetUsed) boardHost.budget.Change(kOtherOwner, GaugeBudget::kWindows);
        // Cleared after connecting, so that scripted.shown holds only what the test's own choice
        // brings up.
        scripted = {};
        SetPrompts(&scripted);
        editors.accept = true;
        editors.meanwhile = nullptr;
    }

    // The element is left at its default, which makes the target the group's node. Tests that want
    // a gauge's node set it themselves.
    static ContextTarget Node(int group) {
        ContextTarget target;
        target.branch = 1;
        target.group = group;
        return target;
    }

    int Choose(const ContextTarget& target, int command) {
        // The answer is queued before the menu opens, since the call returns only when the menu
        // has been dealt with.
        scripted.menuChoices = {command};
        return OnTreeContextMenu(*machine, target);
    }
    // Opens the menu with command 0 as its answer, so that no entry runs, and reads what was
    // shown. The result is empty both when no menu opened and when nothing in it was enabled.
    std::vector<int> Offered(const ContextTarget& target) {
        scripted.menusShown.clear();
        Choose(target, 0);
        return scripted.menusShown.empty() ? std::vector<int>{} : Leaves(scripted.menusShown.back());
    }
    [[nodiscard]] int WindowCount() const { return static_cast<int>(Windows().size()); }

    ScriptedPrompts scripted;
    CCorvBoardMenus menus;
    ChoosingEditors editors;
};

TEST_F(BoardMenusTest, EachStateOffersItsEntries) {
    // The lists are compared in order, so these follow the order of the menu as well as its
    // content.
    const std::vector<int> selects{SelectAllGroups, DeselectAllGroups, SelectAllGraphs, DeselectAllGraphs};
    const std::vector<int> creations{CreatePanel, CreateBarGraph, CreateLedGraph, CreateFullMeter,
                                     CreateHalfMeter};
    const auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Positions of the groups as the board numbers them; 1 and 2 are the bar graphs and the LED
    // graphs.
    constexpr int kPanels = 0, kMeters = 3, kScopes = 4;
    struct Case {
        State state;
        int group;
        std::vector<int> leaves;
    };
    // An empty board has nothing to delete or to add to, so those two entries are absent. With the
    // budget used up, adding and creating go too, but replacing stays: the windows it closes count
    // towards the new ones.
    const Case cases[] = {
        {State::Empty, kDashBoard,
         join(join({ReplaceDashboardFromTuneware, CreateAutomaticDashboard}, creations), selects)},
        {State::Automatic, kDashBoard,
         join(join({ReplaceDashboardFromTuneware, CreateAutomaticDashboard, AddDashboardFromTuneware,
                    DeleteTheDashboard},
                   creations),
              selects)},
        {State::BudgetUsed, kDashBoard,
         join({ReplaceDashboardFromTuneware, CreateAutomaticDashboard, DeleteTheDashboard}, selects)},
        {State::Empty, kMeters, {CreateFullMeter, CreateHalfMeter}},
        {State::Automatic,
         kMeters,
         {CreateFullMeter, CreateHalfMeter, DeleteAllMeters, SelectAllMeters, DeselectAllMeters}},
        {State::BudgetUsed, kPanels, {DeleteAllPanels, SelectAllPanels, DeselectAllPanels}},
        // Without the scopes joined, nothing of the scope group can be run.
        {State::Automatic, kScopes, {}},
    };
    // While the data are not online the dashboard offers nothing, nor does a data row.
    Start(State::Automatic);
    // Only this one flag is taken away, and it is set again below so that the check of the gauge's
    // node runs on an online machine.
    machine->ClearState(MachineStateFlags::DataOnline);
    EXPECT_TRUE(Offered(Node(kDashBoard)).empty());
    EXPECT_TRUE(Offered(Node(kMeters)).empty());
    machine->SetState(MachineStateFlags::DataOnline);
    // A gauge's node offers its window's menu.
    ContextTarget meter = Node(kMeters);
    meter.element = 0;
    EXPECT_EQ(Offered(meter), (std::vector<int>{GaugeMenu::kReset, GaugeMenu::kModify, GaugeMenu::kExport,
                                                GaugeMenu::kDelete}));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.state) << " group " << c.group);
        // Each case gets a machine of its own, so the budget held for one case does not reach the
        // next.
        Start(c.state);
        EXPECT_EQ(Offered(Node(c.group)), c.leaves);
    }
}

TEST_F(BoardMenusTest, EveryEntryInEveryStateRunsConfirmedAndCancelledAndTheBudgetMatchesTheWindows) {
    // This first start serves to write a TuneWare that has a dashboard.
    Start(State::Empty, kTwoPanels);
    const QString source = folder.filePath("Other.CrvTwr");
    // The copy keeps the two panels under another name, because the next Start writes
    // Engine.CrvTwr again without them.
    ASSERT_TRUE(QFile::copy(folder.filePath("Engine.CrvTwr"), source));
    // The DashBoard node, each group node and the first gauge node of each group.
    std::vector<ContextTarget> targets{Node(kDashBoard)};
    for (int group = 0; group < kGroupKindCount; ++group) {
        targets.push_back(Node(group));
        ContextTarget gauge = Node(group);
        gauge.element = 0;
        targets.push_back(gauge);
    }
    int ran = 0;
    for (const State state : {State::Empty, State::Automatic, State::BudgetUsed}) {
        for (const ContextTarget& target : targets) {
            Start(state);
            // The menu is read once for each target, and its commands are then run one by one.
            const std::vector<int> leaves = Offered(target);
            for (const bool confirm : {false, true}) {
                for (const int command : leaves) {
                    SCOPED_TRACE(testing::Message() << NameOf(state) << " group " << target.group
                                                    << " element " << target.element << " command " << command
                                                    << (confirm ? " confirmed" : " cancelled"));
                    // A command may delete or add gauges, so the next one begins from a fresh
                    // board in the same state.
                    Start(state);
                    const Answer answer = confirm ? Answer::Yes : Answer::No;
                    // Three equal answers cover entries that ask more than once; what is left over
                    // is dropped by the next Start.
                    scripted.answers = {answer, answer, answer};
                    // When cancelling, no file is queued, so an entry that asks for one gets none.
                    if (confirm) scripted.files = {source};
                    editors.accept = confirm;
                    // The result is 1 for a cancelled entry as well: it says that the menu was
                    // handled, not that something changed.
                    EXPECT_EQ(Choose(target, command), 1);
                    RunFor(100);
                    // The share of the slot equals the open windows, whatever the entry did. A
                    // gauge that waits for budget has no window and holds no share.
                    EXPECT_EQ(boardHost.budget.GrantOf(kSlot), WindowCount());
                    ++ran;
                }
            }
        }
    }
    // Guards the loops above, which would pass without checking anything if the menus came up
    // empty.
    EXPECT_GT(ran, 100);
}

TEST_F(BoardMenusTest, DeletingTheDashboardAsksAndGivesItsWindowsBack) {
    for (const auto& [answer, windows] : {std::pair{Answer::No, 5}, std::pair{Answer::Yes, 0}}) {
        SCOPED_TRACE(windows);
        Start(State::Automatic);
        // One group is hidden first, so that the last check can tell a deleted dashboard, which
        // shows its groups again, from one that was kept.
        Board().SetGroupShown(0, false);
        scripted.answers = {answer};
        EXPECT_EQ(Choose(Node(kDashBoard), DeleteTheDashboard), 1);
        EXPECT_EQ(scripted.shown, QStringList{LoadResString(DeleteDashboard)});
        // A window that is merely hidden still counts, which is why five remain after No although
        // the panel's group is switched off.
        EXPECT_EQ(WindowCount(), windows);
        EXPECT_EQ(boardHost.budget.GrantOf(kSlot), windows);
        EXPECT_EQ(Board().IsGroupShown(0), answer == Answer::Yes) << "the groups are shown again";
    }
}

TEST_F(BoardMenusTest, AGroupDeletesOnlyItsOwnGauges) {
    for (const auto& [answer, windows] : {std::pair{Answer::No, 5}, std::pair{Answer::Yes, 4}}) {
        Start(State::Automatic);
        scripted.answers = {answer};
        EXPECT_EQ(Choose(Node(3), DeleteAllMeters), 1);
        EXPECT_EQ(scripted.shown, QStringList{LoadResString(DeleteGroup)});
        EXPECT_EQ(WindowCount(), windows);
        // The automatic dashboard has one meter: five windows leave 5 - 4 = 1 in the group, four
        // leave 0. The panel of group 0 stays either way.
        EXPECT_EQ(Board().CountLiveInGroup(3), windows - 4);
        EXPECT_EQ(Board().CountLiveInGroup(0), 1);
    }
}

TEST_F(BoardMenusTest, DeselectingTheGraphsHidesThemUntilTheyAreSelectedAgain) {
    Start(State::Automatic);
    EXPECT_EQ(Choose(Node(kDashBoard), DeselectAllGraphs), 1);
    // Both must be off: the window itself and the box of its element.
    for (CCorvGaugeWindow* w : Windows()) EXPECT_FALSE(w->isVisible() || w->IsElementShown());
    // Selecting one group sets the boxes of its own gauges only, so just the two bars return.
    EXPECT_EQ(Choose(Node(1), SelectAllBarGraphs), 1);
    std::vector<GaugeType> shown;
    for (CCorvGaugeWindow* w : Windows()) {
        if (w->isVisible()) shown.push_back(w->Type());
    }
    EXPECT_EQ(shown, (std::vector<GaugeType>{GaugeType::VerticalBar, GaugeType::HorizontalBar}));
    EXPECT_EQ(Choose(Node(kDashBoard), DeselectAllGroups), 1);
    for (int kind = 0; kind < kGroupKindCount; ++kind) EXPECT_FALSE(Board().IsGroupShown(kind)) << kind;
    // The boxes of the two bars are still set here; the switched-off groups are what hides them.
    for (CCorvGaugeWindow* w : Windows()) EXPECT_FALSE(w->isVisible());
}

TEST_F(BoardMenusTest, TheDashboardOfAnotherTunewareReplacesOrJoinsThisOne) {
    Start(State::Empty, kTwoPanels);
    const QString source = folder.filePath("Other.CrvTwr");
    ASSERT_TRUE(QFile::copy(folder.filePath("Engine.CrvTwr"), source));
    struct Case {
        int command;
        int windows;
    };
    // One of this board's two panels is deleted first: adding brings two more, replacing leaves two.
    for (const Case c : {Case{AddDashboardFromTuneware, 3}, Case{ReplaceDashboardFromTuneware, 2}}) {
        SCOPED_TRACE(c.command);
        Start(State::Empty, kTwoPanels);
        // The deleted panel leaves a hole at the front of the group. Adding gives new Panel 0 in
        // the hole, the old Panel 1, then new Panel 1 at the end, so the last label is the same
        // for both commands.
        Board().DeleteElement(0, 0);
        scripted.files = {source};
        EXPECT_EQ(Choose(Node(kDashBoard), c.command), 1);
        EXPECT_EQ(WindowCount(), c.windows);
        EXPECT_EQ(Board().GetElementLabel(0, WindowCount() - 1), "Panel 1");
        // With the file already chosen, neither command puts up a message, not even the one that
        // replaces a board with gauges on it.
        EXPECT_TRUE(scripted.shown.isEmpty()) << scripted.shown.join("|").toStdString();
    }
}

TEST_F(BoardMenusTest, TheAutomaticDashboardReplacesAFullBoardOnlyWhenTheUserAgrees) {
    for (const auto& [answer, windows] : {std::pair{Answer::No, 2}, std::pair{Answer::Yes, 5}}) {
        Start(State::Empty, kTwoPanels);
        scripted.answers = {answer};
        EXPECT_EQ(Choose(Node(kDashBoard), CreateAutomaticDashboard), 1);
        EXPECT_EQ(scripted.shown, QStringList{LoadResString(ReplaceDashboard)});
        // After No the two panels of the TuneWare remain; after Yes the five automatic gauges
        // stand in their place.
        EXPECT_EQ(WindowCount(), windows);
        EXPECT_EQ(boardHost.budget.GrantOf(kSlot), windows);
    }
}

TEST_F(BoardMenusTest, AGaugeWhoseBudgetWentUnderItsEditorWaitsAndTheUserIsTold) {
    Start(State::Automatic);
    // The other slot takes the 54 windows that are still free while the editor is open, after the
    // menu had offered the entry.
    editors.meanwhile = [this] { boardHost.budget.Change(kOtherOwner, GaugeBudget::kWindows); };
    EXPECT_EQ(Choose(Node(0), CreatePanel), 1);
    EXPECT_EQ(WindowCount(), 5);
    // The gauge is kept as a waiting element rather than dropped, and that makes the label of its
    // group incomplete.
    EXPECT_EQ(Board().CountPendingElements(), 1);
    EXPECT_EQ(Board().GetGroupLabel(0), "Panels (not complete)");
    EXPECT_EQ(scripted.shown,
              QStringList{machine->GetName() + QStringLiteral("\n\n") + LoadResString(GraphBudgetExceeded)});
}

TEST_F(BoardMenusTest, AVariableRowOffersItsGraphsWhileTheBudgetLasts) {
    ContextTarget row;
    row.control = 0;
    row.page = 0;
    // A row names its variable by the object number.
    row.item = static_cast<int>(Rpm);
    const auto graphs = [this, &row] {
        const std::vector<int> all = Offered(row);
        std::vector<int> found;
        for (const int c : all) {
            // Keeps only the commands that create graphs and drops the row's other entries. This
            // needs CreatePanel to CreateMultiScope to stay one unbroken range.
            if (c >= CreatePanel && c <= CreateMultiScope) found.push_back(c);
        }
        return found;
    };
    Start(State::BudgetUsed);
    EXPECT_TRUE(graphs().empty());
    Start(State::Empty);
    EXPECT_EQ(graphs(), (std::vector<int>{CreatePanel, CreateBarGraph, CreateLedGraph, CreateFullMeter,
                                          CreateHalfMeter}));
    scripted.menuChoices = {CreateFullMeter};
    EXPECT_EQ(OnTreeContextMenu(*machine, row), 1);
    ASSERT_EQ(WindowCount(), 1);
    EXPECT_EQ(Windows().front()->Type(), GaugeType::RoundMeter);
    // The variable comes from the row: the editor here fills in the temperature only when none is
    // given.
    EXPECT_EQ(Windows().front()->Definition().variables, (std::vector<std::string>{"ENGINE_RPMMES_0"}));
}

TEST_F(BoardMenusTest, AGaugeWindowsRightClickOpensItsMenuOnlyWhileTheMachineAllowsMenus) {
    struct Case {
        const char* what;
        uint32_t set;
        uint32_t cleared;
        bool clicked;
        bool menu;
    };
    const Case cases[] = {
        {"menus allowed", 0, 0, true, true},
        {"no right click stored", 0, 0, false, false},
        {"held by an action library", MachineStateFlags::HeldByLibrary, 0, true, false},
        {"TuneWare not applied", 0, MachineStateFlags::TunewareApplied, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(State::Automatic);
        CCorvAnnunDialog* panel = First<CCorvAnnunDialog>();
        ASSERT_NE(panel, nullptr);
        if (c.clicked) {
            // The page is built first, because the click goes to the window of its graph.
            panel->BuildPage();
            RightClickAt(panel->Graph()->window, QPoint(10, 10));
        }
        // The flags change after the click, so the click is stored while menus are allowed and
        // only the opening meets the new state. A mask of 0 leaves the flags as they are.
        machine->SetState(c.set);
        machine->ClearState(c.cleared);
        scripted.menusShown.clear();
        OpenGaugeMenu(Board(), panel->ElementIndex());
        ASSERT_EQ(scripted.menusShown.size(), c.menu ? 1u : 0u);
        if (c.menu) {
            EXPECT_EQ(Leaves(scripted.menusShown.back()),
                      (std::vector<int>{GaugeMenu::kReset, GaugeMenu::kModify, GaugeMenu::kExport,
                                        GaugeMenu::kDelete}));
        }
        // Puts the flags back, so that the machine is taken down in the state in which it was
        // started.
        machine->ClearState(c.set);
        machine->SetState(c.cleared);
    }
}

TEST_F(BoardMenusTest, AnAutomaticDashboardThatFindsNoVariableSaysSoAlone) {
    Start(State::Empty);
    // Hides all five variables of the register, so none is left for a gauge.
    for (const char* name :
         {"ENGINE_RPMMES_0", "TEMP_ENGINE_0", "PRS_INTAKE_0", "POS_THROTTLE_0", "LAMBDA_0"})
        machine->FindDatByName(name)->SetShown(false);
    EXPECT_EQ(Choose(Node(kDashBoard), CreateAutomaticDashboard), 1);
    // The list holds exactly one text: the board was empty, so no question about replacing it
    // comes first.
    EXPECT_EQ(scripted.shown, QStringList{"No graph could be created automatically"});
    EXPECT_EQ(WindowCount(), 0);
}

}  // namespace
}  // namespace boardtest
