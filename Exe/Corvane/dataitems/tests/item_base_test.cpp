// What every item does by itself: loading, texts, fault texts, levels, lists and notifiers.
#include "dataitems/item_strings.h"
#include "item_fixtures.h"

#include <gtest/gtest.h>

namespace {
using namespace ItemState;

// The origin fills the upper 16 bits and 0x44 the lower 16, so every test that uses this id works
// with a Usr item.
constexpr uint32_t kUsrItem = DataIdOf(Origin::Usr, 0x44);

// The item is built directly instead of through MakeTestItem, so EndOfLoad has not run. The title
// is already loaded at that point but still reads as empty.
TEST(ItemBase, ANewItemHasNoTextNoRangeAndSixteenFaultTexts) {
    FakeItemHost host;
    TestItem item(host, kUsrItem, "NEW");
    item.LoadTitleTexts({QStringLiteral("Title")});
    EXPECT_EQ(item.GetTitleText(0, TextPart::Text), QString()) << "no text before the end of loading";
    EXPECT_EQ(item.GetRange(), (CellRange{-1, -1, -1, -1}));
    EXPECT_EQ(item.State(), Initial);
    // OwnedBuffer releases the block the item allocates for its answer, even if the ASSERT below
    // leaves the test early.
    OwnedBuffer faults;
    ASSERT_EQ(item.ScriptGetFaultText(faults), Script::Done);
    EXPECT_EQ(faults.Data().size(), 16u) << "sixteen empty texts, each with its NUL";
}

// The six are the display format, the three access levels, the titles and the help texts. A
// refused EndOfLoad does not spoil the item: once the help texts are added, a second call on the
// same object succeeds and makes it valid.
TEST(ItemBase, EndOfLoadNeedsTheSixAttributes) {
    FakeItemHost host;
    TestItem partial(host, kUsrItem, "PARTIAL");
    partial.SetDisplayFormat(0);
    partial.SetAccessLevel1(1);
    partial.SetAccessLevel2(1);
    partial.SetAccessLevel3(1);
    partial.LoadTitleTexts({QStringLiteral("T")});
    EXPECT_FALSE(partial.EndOfLoad(0)) << "no help texts";
    partial.LoadHelpTexts({QStringLiteral("H")});
    EXPECT_TRUE(partial.EndOfLoad(0));
    EXPECT_TRUE(partial.IsValid());

    TestItem local(host, DataIdOf(Origin::Dyn, 1), "LOCAL");
    // DeclareCommon supplies all six attributes, which leaves the EMA setting as the reason for
    // the refusal.
    DeclareCommon(local, 0);
    local.SetAttributeEMA(1);
    EXPECT_FALSE(local.EndOfLoad(0)) << "a local item cannot be sent by the machine";
}

// Formats from -1 to 76 are accepted by themselves, and 77 is the first that looks for an entry in
// the host's display functions. A refused format leaves the last accepted one in place, so 76 is
// read back after 77 and -2 were turned down.
TEST(ItemBase, TheDisplayFormatNeedsABoundFunctionFrom77On) {
    FakeItemHost host;
    TestItem item(host, kUsrItem, "F");
    EXPECT_TRUE(item.SetDisplayFormat(-1));
    EXPECT_TRUE(item.SetDisplayFormat(76));
    EXPECT_FALSE(item.SetDisplayFormat(77));
    EXPECT_FALSE(item.SetDisplayFormat(-2));
    EXPECT_EQ(item.GetDisplayFormat(), 76);
    // A single entry in the table is enough for 77, the first bound format.
    host.displayFunctions.resize(1);
    EXPECT_TRUE(item.SetDisplayFormat(77));
}

// ---- Texts ----

TEST(ItemTexts, PartsSelectPrefixTextOrBoth) {
    // MakeTestItem loads two languages, Speed and Regime as titles, and ends loading with index 0,
    // which becomes the item's own language.
    FakeItemHost host;
    auto item = MakeTestItem(host, kUsrItem);
    item->SetTitleText(QStringLiteral("> "), 0, TextPart::Prefix);
    EXPECT_EQ(item->GetTitleText(0, TextPart::Full), QStringLiteral("> Speed"));
    EXPECT_EQ(item->GetTitleText(0, TextPart::Prefix), QStringLiteral("> "));
    EXPECT_EQ(item->GetTitleText(0, TextPart::Text), QStringLiteral("Speed"));
    // 2 is a language-independent part value that selects neither prefix, text nor both, so the
    // answer is empty instead of a fallback.
    EXPECT_EQ(item->GetTitleText(0, 2), QString());
    // Only indexes 0 and 1 were loaded. Index 7 therefore falls back to language 0 and gives
    // Speed.
    EXPECT_EQ(item->GetTitleText(7, TextPart::Text), QStringLiteral("Speed"))
        << "outside: the item's language";
    EXPECT_EQ(item->GetHelpText(1, TextPart::Full), QStringLiteral("Regime moteur"));
    EXPECT_FALSE(item->SetTitleText(QStringLiteral("x"), 0, TextPart::Full)) << "the full text cannot be set";
    EXPECT_FALSE(item->ChangeFlags() & ChangeFlag::Titles) << "a prefix is no register text";
}

// Each supervisor sits on its own list, so the recorded events show which lists a change walked. A
// change in language 0 tells the page list first and then the title or help list, while a change
// in language 1 tells only the latter. Setting the same text again answers false and raises
// nothing.
TEST(ItemTexts, ATitleChangeTellsThePagesOnlyForTheOwnLanguage) {
    FakeItemHost host;
    auto item = MakeTestItem(host, kUsrItem);
    item->AddSupervisor(SupervisionList::Pages, 1);
    item->AddSupervisor(SupervisionList::Title, 11);
    item->AddSupervisor(SupervisionList::Help, 12);
    EXPECT_TRUE(item->SetTitleText(QStringLiteral("Limit"), 0, TextPart::Text));
    EXPECT_FALSE(item->SetTitleText(QStringLiteral("Limit"), 0, TextPart::Text));
    EXPECT_TRUE(item->SetTitleText(QStringLiteral("Limite"), 1, TextPart::Text));
    EXPECT_TRUE(item->SetHelpText(QStringLiteral("Aide"), 0, TextPart::Text));
    // Four calls give five events: two for the first title, none for its repeat, one for the title
    // in language 1 and two for the help text.
    EXPECT_EQ(host.EventKinds(), (std::vector{ItemEvent::PageShowTitle, ItemEvent::Title, ItemEvent::Title,
                                              ItemEvent::PageShowHelp, ItemEvent::Help}));
    EXPECT_EQ(item->ChangeFlags(), ChangeFlag::Titles | ChangeFlag::Helps);
    EXPECT_TRUE(item->IsTitleTextModified());
    // Switching the mode changes what the query answers, not the record of changes. The flags stay
    // set until ClearChanges drops them.
    item->SetTextMode(TextMode::Help);
    EXPECT_FALSE(item->IsTitleTextModified()) << "titles are not the item's texts in this mode";
    item->ClearChanges();
    EXPECT_EQ(item->ChangeFlags(), 0u);
    EXPECT_FALSE(item->IsHelpTextModified());
}

// The valid indexes are 0 to 15. Reading 16 gives an empty text and writing 16 is ignored, while
// index 2 can still be replaced afterwards.
TEST(ItemTexts, FaultTextsComeFromTheSetInForce) {
    FakeItemHost host;
    auto item = MakeTestItem(host, kUsrItem);
    EXPECT_EQ(item->GetFaultText(1), QStringLiteral("Blackout"));
    EXPECT_EQ(item->GetFaultText(15), QStringLiteral("Repeted intermittent blackout and short circuit"));
    host.inputLoss = true;
    // The input-loss texts need both conditions, the host's inputLoss fact and editable texts.
    // Taking either away brings the normal set back, as the switch to false below shows.
    item->SetTextsEditable(true);
    EXPECT_EQ(item->GetFaultText(1), QStringLiteral("Input loss"));
    EXPECT_EQ(item->GetFaultText(15), QStringLiteral("Intermittent input loss, blackout and short circuit"));
    item->SetTextsEditable(false);
    EXPECT_EQ(item->GetFaultText(1), QStringLiteral("Blackout"))
        << "only editable texts use the input-loss set";
    EXPECT_EQ(item->GetFaultText(16), QString());
    item->SetFaultText(16, QStringLiteral("ignored"));
    item->SetFaultText(2, QStringLiteral("Open"));
    EXPECT_EQ(item->GetFaultText(2), QStringLiteral("Open"));
}

// ---- Levels and attributes ----

TEST(ItemLevels, ARightBeyond28PassesEveryLevel) {
    FakeItemHost host;
    host.requiredLevels[5] = 6;
    host.requiredLevels[28] = 6;
    // Level 3 is declared as 2 and DeclareCommon sets level 2 to 7. Against a required level of 6
    // the first fails and the second passes.
    auto item = MakeTestItem(host, kUsrItem, false, 2);
    EXPECT_FALSE(item->IsLevel3Reached());
    EXPECT_TRUE(item->IsLevel2Reached());
    item->SetRightIndex(28);
    EXPECT_FALSE(item->IsLevel3Reached());
    item->SetRightIndex(29);
    EXPECT_TRUE(item->IsLevel3Reached());
}

// A change is measured against the loaded value. DeclareCommon already set level 3 to 7, so
// setting 7 again leaves no flag, while 3 does. The user flag was loaded as 0, so 1 adds its own
// flag beside the earlier one.
TEST(ItemLevels, ALaterDifferentLevelOrUserFlagIsAChange) {
    FakeItemHost host;
    auto item = MakeTestItem(host, kUsrItem);
    item->SetAccessLevel3(7);
    EXPECT_EQ(item->ChangeFlags(), 0u);
    item->SetAccessLevel3(3);
    EXPECT_EQ(item->ChangeFlags(), ChangeFlag::AccessLevels);
    item->SetUserFlag(1);
    EXPECT_EQ(item->ChangeFlags(), ChangeFlag::AccessLevels | ChangeFlag::UserFlag);
    item->SetAttributeRCE(1);
    EXPECT_EQ(item->Attributes().edi, 1) << "RCE also sets EDI";
}

// ---- Supervision lists and notifiers ----

TEST(ItemNotifiers, AWalkStopsAtTheFirstRefusal) {
    // Supervisors are asked in the order they were added, and a false answer ends the walk and
    // becomes the result of the notifier.
    FakeItemHost host;
    auto item = MakeTestItem(host, kUsrItem);
    for (int id : {1, 2, 3}) item->AddSupervisor(SupervisionList::Value, id);
    item->AddSupervisor(SupervisionList::Value, 2);
    EXPECT_EQ(item->Supervisors(SupervisionList::Value), (std::vector<int>{1, 2, 3})) << "each id once";
    host.refusingSupervisors = {2};
    EXPECT_FALSE(item->NotifyValue(true));
    // Supervisor 1 accepted and supervisor 2 refused. The refusing one is recorded too, and 3 is
    // never asked, hence two events and not three.
    ASSERT_EQ(host.events.size(), 2u);
    EXPECT_TRUE(host.events[0].changedFlag);
    EXPECT_FALSE(item->NotifyingChange()) << "the flag ends with the walk";
    item->RemoveSupervisor(SupervisionList::Value, 2);
    host.ClearRecords();
    EXPECT_TRUE(item->NotifyValue(false));
    // With 2 off the list the walk reaches its end through 1 and 3, so the count is again two but
    // the result is now true.
    EXPECT_EQ(host.events.size(), 2u);
    EXPECT_FALSE(host.events[0].changedFlag);
}

// An empty list places no demand on the page, which is why an item without supervisors accepts any
// id. A list that has entries must contain the id, though it may hold others as well.
TEST(ItemNotifiers, APageMayTakeAnItemWhenEveryUsedEventListHoldsIt) {
    FakeItemHost host;
    auto item = MakeTestItem(host, kUsrItem);
    EXPECT_TRUE(item->EveryEventListHolds(7)) << "no event list in use";
    item->AddSupervisor(SupervisionList::Pages, 8);
    item->AddSupervisor(SupervisionList::Value, 7);
    item->AddSupervisor(SupervisionList::Help, 7);
    EXPECT_TRUE(item->EveryEventListHolds(7)) << "the page list does not count";
    item->AddSupervisor(SupervisionList::Help, 9);
    // The help list still contains 7 next to 9. It is the status list, holding only 9, that makes
    // the answer false.
    item->AddSupervisor(SupervisionList::Status, 9);
    EXPECT_FALSE(item->EveryEventListHolds(7));
}

TEST(ItemNotifiers, TheRunOnDataStepWalksList1) {
    FakeItemHost host;
    auto item = MakeTestItem(host, kUsrItem);
    item->AddSupervisor(SupervisionList::Pages, 1);
    item->AddSupervisor(SupervisionList::RunData, 2);
    item->NotifyPagesStale();
    // RecordedEvent compares all four fields, so this also checks the item id and that the changed
    // flag was down. Supervisor 1 on the page list must not appear.
    EXPECT_EQ(host.events, (std::vector<RecordedEvent>{{2, ItemEvent::RunData, kUsrItem, false}}));
}

TEST(ItemNotifiers, ShownChangesRefreshThePages) {
    FakeItemHost host;
    auto item = MakeTestItem(host, kUsrItem);
    // Without a supervisor on the page list neither call would leave a record, and the empty check
    // below would prove nothing.
    item->AddSupervisor(SupervisionList::Pages, 1);
    item->SetShown(true);
    EXPECT_TRUE(host.events.empty());
    item->SetShown(false);
    EXPECT_EQ(host.EventKinds(), (std::vector{ItemEvent::PageRefreshItems}));
}

}  // namespace
