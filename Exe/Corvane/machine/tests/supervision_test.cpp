// Functions, supervision objects and their callback lists.
#include "fake_supervision_host.h"
#include "machine/access_levels.h"
#include "machine/interface_objects.h"

#include <gtest/gtest.h>

namespace {
// Gives each test a fresh host with function 10 in place. The action log is static and outlives
// the host, so it is reset on both sides of a test to keep calls from leaking into the next one's
// exact comparison.
class Supervision : public ::testing::Test {
protected:
    void SetUp() override {
        ActionLog::Reset();
        host.AddFunction(FunctionType::Mac, 10);
    }
    void TearDown() override { ActionLog::Reset(); }
    static std::vector<ActionCall>& Calls() { return ActionLog::Calls(); }
    FakeSupervisionHost host;
};
}  // namespace

// The second Activate finds the object running and the second Deactivate finds it stopped, so
// neither list runs again. A logged call pairs the action's name with the object's, here S1 for id
// 1.
TEST_F(Supervision, StartingTwiceRunsOnRunOnceAndStoppingRunsOnCloseOnce) {
    CCorvSupSup& object = host.AddSupervision(1, 10);
    object.AddOnRunCallback(&Action<1>);
    object.AddOnCloseCallback(&Action<2>);
    object.Activate();
    object.Activate();
    object.Deactivate();
    object.Deactivate();
    EXPECT_EQ(Calls(), (std::vector<ActionCall>{{"A1", "S1"}, {"A2", "S1"}}));
    EXPECT_FALSE(object.IsRunning());
}

TEST_F(Supervision, AStopAskedForFromInsideOnCloseRunsOnCloseOnce) {
    CCorvSupSup& object = host.AddSupervision(1, 10);
    object.AddOnCloseCallback(&Action<2>);
    // The hook stops the object again while A2 is still running. The nested call must find the
    // stop already under way, or A2 would call itself without end.
    ActionLog::Hooks()["A2"] = [&] { object.Deactivate(); };
    object.Activate();
    object.Deactivate();
    EXPECT_EQ(Calls(), (std::vector<ActionCall>{{"A2", "S1"}}));
}

TEST_F(Supervision, AnObjectWhoseFunctionIsOffOrMissingDoesNotStart) {
    CCorvSupSup& object = host.AddSupervision(1, 10);
    // Function 99 is never added, so this object has no function to allow its start.
    CCorvSupSup& orphan = host.AddSupervision(2, 99);
    object.AddOnRunCallback(&Action<1>);
    orphan.AddOnRunCallback(&Action<1>);
    host.FindFnc(10)->SetState(false);
    object.Activate();
    orphan.Activate();
    EXPECT_TRUE(Calls().empty());
    // The request is withdrawn before the function is switched back on, so the last Activate has a
    // working function and fails on the request alone.
    object.SetRequestedState(false);
    host.FindFnc(10)->SetState(true);
    object.Activate();
    EXPECT_TRUE(Calls().empty()) << "not requested";
}

// Event A walks the Report list, B the Value list and C the Edit list. An entry runs when its id
// equals the item's or, for Report and Value, when it is kAnyItem. The action receives the item's
// name instead of the object's.
TEST_F(Supervision, DataCallbacksRunForTheirItemOrForAnyItemWithTheItemsName) {
    host.itemNames = {{0x10001, "RPM"}, {0x10002, "TEMP"}};
    CCorvSupSup& object = host.AddSupervision(1, 10);
    object.AddCallback(SupList::Report, &Action<1>, 0x10001);
    object.AddCallback(SupList::Value, &Action<2>, kAnyItem);
    object.AddCallback(SupList::Value, &Action<3>, 0x10002);
    object.AddCallback(SupList::Edit, &Action<4>, kAnyItem);  // ONEDIT has no ANY form

    EXPECT_TRUE(object.FireDataEventB(0x10001)) << "a stopped object calls nothing";
    EXPECT_TRUE(Calls().empty());
    object.Activate();
    // Only 0x10001 has a Report entry, so this event adds no call. Of the five events after
    // Activate, the second gives A1, the third A2 with RPM, and the fourth both A2 and A3 with
    // TEMP.
    object.FireDataEventA(0x10002);
    object.FireDataEventA(0x10001);
    object.FireDataEventB(0x10001);
    object.FireDataEventB(0x10002);
    object.FireDataEventC(0x10001);
    EXPECT_EQ(Calls(),
              (std::vector<ActionCall>{{"A1", "RPM"}, {"A2", "RPM"}, {"A2", "TEMP"}, {"A3", "TEMP"}}));
}

// The level is looked at again between entries, so an action that makes it unknown keeps the
// following ones from running. The run list stops after A1 and the value list after A3.
TEST_F(Supervision, ALevelOfMinusOneForRightThreeCutsAListShort) {
    host.itemNames = {{0x10001, "RPM"}};
    CCorvSupSup& object = host.AddSupervision(1, 10);
    object.AddOnRunCallback(&Action<1>);
    object.AddOnRunCallback(&Action<2>);
    object.AddCallback(SupList::Value, &Action<3>, kAnyItem);
    object.AddCallback(SupList::Value, &Action<4>, kAnyItem);
    ActionLog::Hooks()["A1"] = [&] { host.levels[Right::Tuneware] = Level::Unknown; };
    ActionLog::Hooks()["A3"] = [&] { host.levels[Right::Tuneware] = Level::Unknown; };
    object.Activate();
    // Restoring the level lets the value list start. The object still counts as running although
    // its run list was cut short, otherwise A3 would not be called.
    host.levels[Right::Tuneware] = 0;
    // False reports a list that was cut short; a stopped object, which calls nothing, answers
    // true.
    EXPECT_FALSE(object.FireDataEventB(0x10001));
    EXPECT_EQ(Calls(), (std::vector<ActionCall>{{"A1", "S1"}, {"A3", "RPM"}}));
}

TEST_F(Supervision, AnEntryAddedByARunningActionRunsToo) {
    CCorvSupSup& object = host.AddSupervision(1, 10);
    object.AddOnRunCallback(&Action<1>);
    // The list grows while it is being walked, so the walk must survive the insertion and look for
    // the end afresh after each action. A count taken at the start would miss A2.
    ActionLog::Hooks()["A1"] = [&] { object.AddOnRunCallback(&Action<2>); };
    object.Activate();
    EXPECT_EQ(Calls(), (std::vector<ActionCall>{{"A1", "S1"}, {"A2", "S1"}}));
}

TEST_F(Supervision, MachineEventsNeedTheRunningFlag) {
    CCorvSupSup& object = host.AddSupervision(1, 10);
    object.AddCallback(SupList::Timer, &Action<1>);
    // The entry is already in the list but the object has not started, so this event leaves no
    // call and only the one after Activate is logged.
    object.FireMachineEvent(SupList::Timer);
    object.Activate();
    object.FireMachineEvent(SupList::Timer);
    EXPECT_EQ(Calls(), (std::vector<ActionCall>{{"A1", "S1"}}));
}

// Neither object is activated. Both hold a SaveTwr entry, yet only the control object's action
// runs, so the kind decides and not the list's contents.
TEST_F(Supervision, OnlyTheControlKindIsAskedBeforeASave) {
    auto& execution = host.AddSupervision<CCorvSupExe>(1, 10);
    auto& control = host.AddSupervision<CCorvSupCtl>(2, 10);
    execution.AddCallback(SupList::SaveTwr, &Action<1>);
    control.AddCallback(SupList::SaveTwr, &Action<2>);
    execution.OnSaveTwr();
    control.OnSaveTwr();
    EXPECT_EQ(Calls(), (std::vector<ActionCall>{{"A2", "S2"}})) << "the save step needs no running flag";
}

TEST_F(Supervision, SwitchingAFunctionStopsItsRunningMembersInOrder) {
    CCorvFncFnc& function = *host.FindFnc(10);
    // All three members get the same close action, so the object name in the log shows which were
    // stopped. Member 2 is never started.
    for (int id : {1, 2, 3}) host.AddSupervision(id, 10).AddOnCloseCallback(&Action<2>);
    host.FindSup(1)->Activate();
    host.FindSup(3)->Activate();
    host.supervisions.erase(2);  // a member that no longer exists is skipped
    // Clears the mark left by the setup, so that Changed answers only for the SetState calls
    // below.
    function.ClearChanged();
    function.SetState(true);
    EXPECT_FALSE(function.Changed()) << "the same state changes nothing";
    function.SetState(false);
    EXPECT_TRUE(function.Changed());
    // The function keeps its members by id and looks each one up, so the erased 2 is passed over
    // and 3 is still reached after 1.
    EXPECT_EQ(Calls(), (std::vector<ActionCall>{{"A2", "S1"}, {"A2", "S3"}}));
}

// A function with no members is neither available nor active. With members, availability follows
// their requested state.
TEST_F(Supervision, AFunctionIsAvailableWhileAMemberAsksToRun) {
    CCorvFncFnc& empty = host.AddFunction(FunctionType::Sys, 11);
    empty.UpdateAvailability();
    EXPECT_FALSE(empty.Availability());
    EXPECT_FALSE(empty.IsActive());

    CCorvSupSup& object = host.AddSupervision(1, 10);
    object.AddOnCloseCallback(&Action<2>);
    object.Activate();
    // Withdrawing the request does two things at once: it stops the running object, which runs its
    // close list, and it brings the function's availability up to date without a call to
    // UpdateAvailability.
    object.SetRequestedState(false);
    EXPECT_FALSE(host.FindFnc(10)->Availability());
    EXPECT_FALSE(object.IsRunning());
    EXPECT_EQ(Calls(), (std::vector<ActionCall>{{"A2", "S1"}}));
    object.SetRequestedState(true);
    EXPECT_TRUE(host.FindFnc(10)->Availability());
}

// The three limits belong to tests A, B and C, and a lower level is the stronger one: a test
// passes when the host's level for the right is not above the limit. With level 5 and limits 3, 5
// and 7, A fails and B passes.
TEST_F(Supervision, LevelTestsCombineTheFunctionAndTheObject) {
    CCorvSupSup& object = host.AddSupervision(1, 10);
    AccessAttribute access;
    access.levels = {3, 5, 7};
    access.right = 12;
    object.SetAccess(access);
    host.levels[12] = 5;
    EXPECT_FALSE(object.IsLevelAOk());
    EXPECT_TRUE(object.IsLevelBOk());
    // Unknown is -1, which a plain comparison would let through as below every limit, so it has to
    // be refused separately.
    host.levels[12] = Level::Unknown;
    EXPECT_FALSE(object.IsLevelCOk()) << "an unknown level passes nothing";
    // Level 0 satisfies the object's own limits, so the next failure can come only from the
    // function, whose limit is 0 while the host gives level 1 for right 4.
    host.levels[12] = 0;
    AccessAttribute functionAccess;
    functionAccess.levels = {0, 0, 0};
    functionAccess.right = 4;
    host.FindFnc(10)->SetAccess(functionAccess);
    host.levels[4] = 1;
    EXPECT_FALSE(object.IsLevelCOk()) << "the function falls short";
    functionAccess.right = 40;  // a right outside 0 to 28 needs no level
    host.FindFnc(10)->SetAccess(functionAccess);
    EXPECT_TRUE(object.IsLevelCOk());
    host.AddSupervision(2, 77);
    EXPECT_FALSE(host.FindSup(2)->IsLevelAOk()) << "no function, no level";
}

// An object with no run data counts as settled. Once entries exist, each needs its own
// acknowledgement, so one of two is not enough.
TEST_F(Supervision, RunDataIsKeyedByItemAndSettledByItsAcknowledgement) {
    CCorvSupSup& object = host.AddSupervision(1, 10);
    EXPECT_TRUE(object.IsRunDataSettled());
    object.AddRunData(0x10001, 0);
    object.AddRunData(0x10002, 1);
    // A second request for the same item overwrites the first in place: two entries remain, and
    // the first now asks for 1 instead of 0.
    object.AddRunData(0x10001, 1);
    ASSERT_EQ(object.RunData().size(), 2u);
    EXPECT_EQ(object.RunData()[0].requested, 1);
    object.AcknowledgeRunData(0x10001);
    EXPECT_FALSE(object.IsRunDataSettled());
    object.AcknowledgeRunData(0x10002);
    EXPECT_TRUE(object.IsRunDataSettled());
}

TEST_F(Supervision, APageOpensWhileOneOfItsDialogsShowsAnItem) {
    auto& page = host.AddSupervision<CCorvSupPag>(1, 10);
    // The dialog is tied to page 1 and lists one item, which the host does not show yet, so the
    // first Activate is refused and opens no view.
    host.AddDialog(5, DialogKind::Variables, 1, {0x10001});
    page.Activate();
    EXPECT_FALSE(page.IsRunning()) << "no shown item";
    host.itemShown[0x10001] = true;
    page.Activate();
    page.Deactivate();
    EXPECT_EQ(host.views, (std::vector<std::string>{"open 1", "close 1"}));
    // The page is closed by now, so the count depends on the item being shown in its dialogs and
    // not on the page running.
    EXPECT_EQ(page.CountActive(0x10001), 1);
    EXPECT_EQ(page.CountActive(0x10002), 0);
}

TEST_F(Supervision, APageThatLosesItsLastShownItemStopsAndTellsTheTree) {
    auto& page = host.AddSupervision<CCorvSupPag>(1, 10);
    host.AddDialog(5, DialogKind::Variables, 1, {0x10001});
    host.itemShown[0x10001] = true;
    page.Activate();
    // Drops the opening entry so that the comparison covers only what losing the item causes.
    host.views.clear();
    host.itemShown[0x10001] = false;
    // No Deactivate is needed: the update itself finds nothing left to show. It first reports the
    // page off, as function 10 and page 1, and then closes the view.
    page.UpdatePageState();
    EXPECT_EQ(host.views, (std::vector<std::string>{"page 10/1 off", "close 1"}));
    EXPECT_FALSE(page.IsRunning());
}

// The current dialog is a position in the page, not an id: dialogs 5, 6 and 7 stand at 0, 1 and 2.
// A dialog is usable only while it has a shown item.
TEST_F(Supervision, ThePagesCurrentDialogSkipsUnusableOnesAndWraps) {
    auto& page = host.AddSupervision<CCorvSupPag>(1, 10);
    for (int id : {5, 6, 7})
        host.AddDialog(id, DialogKind::Variables, 1, {static_cast<uint32_t>(0x10000 + id)});
    host.itemShown = {{0x10005, true}, {0x10007, true}};
    // The dialogs were created before any item was shown, so each must pick its current field
    // again before the page chooses among them.
    for (int id : {5, 6, 7}) host.dialogs[id]->ResetCurrent();
    page.Refresh();
    EXPECT_EQ(page.CurrentDialog(), 0);
    // Position 1 has no shown item, so next goes from 0 to 2, then wraps to 0, and previous wraps
    // back to 2.
    EXPECT_EQ(page.SelectNextPageControl(), 2);
    EXPECT_EQ(page.SelectNextPageControl(), 0);
    EXPECT_EQ(page.SelectPreviousPageControl(), 2);
    host.itemShown = {{0x10006, true}};
    for (auto& [id, dialog] : host.dialogs) dialog->ResetCurrent();
    // Only dialog 6 is usable now, so the current position 2 cannot stand and the page moves to 1.
    EXPECT_EQ(page.Revalidate(), 1);
    host.itemShown.clear();
    for (auto& [id, dialog] : host.dialogs) dialog->ResetCurrent();
    EXPECT_EQ(page.SelectNextPageControl(), -1);
    EXPECT_EQ(page.SelectPreviousPageControl(), -1);
}

// The page and each list remember whether the current position was chosen by the user or taken by
// default. A refresh keeps a user's choice as long as it can be selected and works out a default
// one again.
TEST_F(Supervision, ARefreshKeepsTheChosenDialogAndItemWhileTheyMayStayCurrent) {
    auto& page = host.AddSupervision<CCorvSupPag>(1, 10);
    host.AddDialog(5, DialogKind::Variables, 1, {0x10001, 0x10002});
    CCorvDlgDlg& later = host.AddDialog(6, DialogKind::Variables, 1, {0x10003, 0x10004, 0x10005});
    for (uint32_t id = 0x10001; id <= 0x10005; ++id) host.itemShown[id] = true;
    // Neither field of the first list can be selected, nor the first of the second, so the page
    // falls to list 1 and field 1, which is 0x10004. Items without an entry here count as
    // selectable.
    host.itemSelectable = {{0x10001, false}, {0x10002, false}, {0x10003, false}};
    page.Refresh();
    ASSERT_EQ(page.CurrentDialog(), 1);
    ASSERT_EQ(later.CurrentIndex(), 1);
    host.itemSelectable.clear();
    page.Refresh();
    EXPECT_EQ(page.CurrentDialog(), 0) << "what the page took by itself goes back to its first";
    EXPECT_EQ(later.CurrentIndex(), 0);
    // From here the positions are the user's choice: list 1, then fields 1 and 2 of it, ending on
    // 0x10005.
    ASSERT_EQ(page.SelectNextPageControl(), 1);
    ASSERT_EQ(later.SelectNextItem(), 1);
    ASSERT_EQ(later.SelectNextItem(), 2);
    page.Refresh();
    EXPECT_EQ(page.CurrentDialog(), 1) << "the user's list";
    EXPECT_EQ(later.CurrentIndex(), 2) << "the user's field";
    host.itemSelectable[0x10005] = false;
    page.Refresh();
    EXPECT_EQ(later.CurrentIndex(), 0) << "a field that cannot stay gives way to the list's first";
    EXPECT_EQ(page.CurrentDialog(), 1);
    // Together with 0x10005 this leaves the second list with no selectable field, so even a list
    // the user chose has to be given up.
    for (uint32_t id : {0x10003, 0x10004}) host.itemSelectable[id] = false;
    page.Refresh();
    EXPECT_EQ(page.CurrentDialog(), 0) << "a list without a field gives way to the page's first";
}

// Closing keeps the user's choices and opening drops them, for the page and for all its lists.
TEST_F(Supervision, APageOpenedAgainStartsOnItsFirstListAndField) {
    auto& page = host.AddSupervision<CCorvSupPag>(1, 10);
    CCorvDlgDlg& first = host.AddDialog(5, DialogKind::Variables, 1, {0x10001, 0x10002});
    CCorvDlgDlg& later = host.AddDialog(6, DialogKind::Variables, 1, {0x10003, 0x10004});
    for (uint32_t id = 0x10001; id <= 0x10004; ++id) host.itemShown[id] = true;
    page.Activate();
    page.Refresh();
    ASSERT_EQ(page.SelectNextPageControl(), 1);
    ASSERT_EQ(later.SelectNextItem(), 1);
    // The first list moves to its second field although the page stands on the other list, so the
    // reopening must reset lists that are not current too.
    ASSERT_EQ(first.SelectNextItem(), 1);
    page.Deactivate();
    page.Refresh();
    ASSERT_EQ(page.CurrentDialog(), 1) << "a closed page's refresh keeps the choice";
    page.Activate();
    EXPECT_EQ(page.CurrentDialog(), 0);
    EXPECT_EQ(first.CurrentIndex(), 0);
    EXPECT_EQ(later.CurrentIndex(), 0);
    // A choice that was merely covered up would come back with this refresh, because a refresh
    // restores what the user picked.
    page.Refresh();
    EXPECT_EQ(page.CurrentDialog(), 0) << "the choice is forgotten, not only hidden";
    EXPECT_EQ(first.CurrentIndex(), 0);
}

// The page is never activated here: the function becomes available as soon as its page has a shown
// item. Each change also reaches the host as the state of the entry for function 20.
TEST_F(Supervision, AnApplicationFunctionFollowsItsPagesAndShowsItsEntry) {
    CCorvFncFnc& app = host.AddFunction(FunctionType::App, 20);
    auto& page = host.AddSupervision<CCorvSupPag>(1, 20);
    host.AddDialog(5, DialogKind::Variables, 1, {0x10001});
    app.UpdateAvailability();
    EXPECT_FALSE(app.Availability());
    EXPECT_EQ(host.views, (std::vector<std::string>{"entry 20 off"}));
    host.itemShown[0x10001] = true;
    app.UpdateAvailability();
    EXPECT_TRUE(app.Availability());
    // A page marked for reopening loses the mark when its function is switched off.
    page.SetReopenMarker(true);
    app.SetState(false);
    EXPECT_FALSE(page.ReopenMarker());
    EXPECT_EQ(host.views.back(), "entry 20 off");
}

namespace {
// Writes each link down as item, list and supervisor numbers in decimal, with "all" in place of
// the item when the link covers every item, so that a test can compare kinds and order in one
// step.
struct RecordedLinks final : ItemLinks {
    std::vector<std::string> links;
    void LinkSupervisor(uint32_t dataId, int list, int sup) override {
        links.push_back(std::to_string(dataId) + ":" + std::to_string(list) + ":" + std::to_string(sup));
    }
    void LinkSupervisorToAll(int list, int sup) override {
        links.push_back("all:" + std::to_string(list) + ":" + std::to_string(sup));
    }
};

InterfaceHead Head(std::string name, QStringList title = {}) {
    InterfaceHead head;
    head.name = std::move(name);
    head.title = std::move(title);
    return head;
}
}  // namespace

TEST(InterfaceObjectsTest, DeclarationsBecomeObjectsTiedToTheirItems) {
    ActionLog::Reset();
    FakeSupervisionHost host;
    // The kinds decide which list may hold an item: 0x10001 has kind 0 and is accepted by a
    // variable list but refused by a map list.
    host.itemKinds = {{0x10001, 0}, {0x10005, 2}};
    InterfaceObjects objects(host);
    RecordedLinks links;

    FunctionDecl function;
    function.kind = FunctionKind::Pag;
    function.head = Head("ENGINE", {"Engine", "Moteur"});
    ASSERT_TRUE(objects.CreateFunction(0, function, 1));
    EXPECT_FALSE(objects.CreateFunction(1, function, 0)) << "a name is declared once";
    SupervisionDecl page;
    page.kind = SupervisionKind::Page;
    page.head = Head("PAGE1");
    ASSERT_TRUE(objects.CreateSupervision(0, 0, page, 0));
    // A refused creation leaves its id free: 1 is used again below for the RUNNER object.
    EXPECT_FALSE(objects.CreateSupervision(1, 7, page, 0)) << "no such function";
    SupervisionDecl execution;
    execution.kind = SupervisionKind::Execution;
    execution.head = Head("RUNNER");
    ASSERT_TRUE(objects.CreateSupervision(1, 0, execution, 0));

    ListDecl variables;
    variables.kind = ListKind::Variables;
    variables.head = Head("VARS");
    ASSERT_TRUE(objects.CreateList(0, 0, variables, {0x10001}, 0, links));
    ListDecl maps;
    maps.kind = ListKind::Maps;
    maps.head = Head("MAPS");
    EXPECT_FALSE(objects.CreateList(1, 0, maps, {0x10001}, 0, links)) << "a variable in a map list";
    EXPECT_FALSE(objects.CreateList(2, 1, variables, {}, 0, links)) << "only pages have lists";

    // Run belongs to the object and makes no item link. Value for any item links to all, Report
    // links to its one item, and RunData has no action and becomes a run data entry instead of a
    // callback.
    objects.Bind(1, {EventList::Run, kAnyItem, 0, &Action<1>}, links);
    objects.Bind(1, {EventList::Value, kAnyItem, 0, &Action<2>}, links);
    objects.Bind(1, {EventList::Report, 0x10001, 0, &Action<3>}, links);
    objects.Bind(1, {EventList::RunData, 0x10005, 1, nullptr}, links);
    objects.AddAutoActivation(1);
    objects.AddToMenu(FunctionKind::Pag, 0);

    // The function was created with 1 as its last argument, which picks the second title.
    EXPECT_EQ(objects.FindFnc(0)->GetLabel(), "Moteur");
    EXPECT_EQ(objects.GetSupId("RUNNER"), 1);
    EXPECT_EQ(objects.GetDlgId("VARS"), 0);
    EXPECT_EQ(objects.GetDlgId("MAPS"), -1);
    EXPECT_EQ(objects.FindFnc(0)->Members(), (std::vector<int>{0, 1}));
    EXPECT_EQ(objects.Menu(FunctionKind::Pag), (std::vector<int>{0}));
    EXPECT_TRUE(objects.Menu(FunctionKind::Twr).empty());
    EXPECT_EQ(objects.FindSup(1)->Callbacks(SupList::Run).size(), 1u);
    EXPECT_EQ(objects.FindSup(1)->RunData().size(), 1u);
    // 0x10001 is 65537 and 0x10005 is 65541. The first link comes from the VARS list and the other
    // three from the bindings, in call order; the refused lists left none.
    EXPECT_EQ(links.links, (std::vector<std::string>{"65537:0:0", "all:2:1", "65537:6:1", "65541:1:1"}));
    objects.Clear();
    EXPECT_TRUE(objects.Empty());
    // Clearing also forgets the names, so a lookup that would have found function 0 gives -1.
    EXPECT_EQ(objects.GetFncId("ENGINE"), -1);
}
