// Variables: loading, read replies, write echoes, connection resets and notification order.
#include "dataitems/display_formats.h"
#include "item_fixtures.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {
using namespace ItemState;

// The id packs an origin and a number, which come apart again in the frames: the first write test
// below finds 0x20 as the object and 1, for Origin::Usr, as the type.
constexpr uint32_t kSetting = DataIdOf(Origin::Usr, 0x20);

// Supervisors of the lists a value change runs through.
void Supervise(CCorvDatDat& item) {
    // Each list gets its own supervisor number, which comes back as the first field of a
    // RecordedEvent. A test can therefore compare one flat vector and check both who was told and
    // in which order.
    item.AddSupervisor(SupervisionList::Pages, 100);
    item.AddSupervisor(SupervisionList::RunData, 101);
    item.AddSupervisor(SupervisionList::Value, 102);
    item.AddSupervisor(SupervisionList::Error, 104);
    item.AddSupervisor(SupervisionList::Status, 105);
    item.AddSupervisor(SupervisionList::Received, 108);
    item.AddSupervisor(SupervisionList::Sended, 110);
}

// ResetCommState puts the item online but may also select a request: a setting never read gets a
// first read. Mode 0 afterwards drops it, so the first frame a test finds in host.sent is the one
// it asked for. In the reverse order the reset's read would still be waiting and, as NextRequest
// takes reads before writes, would go out ahead of a test's write.
std::unique_ptr<CCorvDatVar> OnlineSetting(FakeItemHost& host, const VariableSpec& spec = {}) {
    auto item = MakeVariable(host, kSetting, "RPM_LIMIT", spec);
    item->ResetCommState();
    item->SetReadMode(0);
    return item;
}

// ---- Loading ----

TEST(VariableLoad, NeedsEveryStepOfTheDeclaration) {
    FakeItemHost host;
    EXPECT_NE(MakeVariable(host, kSetting, "OK"), nullptr);
    // The initial value must lie within the limits: 101 against a maximum of 100 makes the load
    // fail, which the helper hands on as null.
    EXPECT_EQ(MakeVariable(host, kSetting, "INI_OUTSIDE", {.maximum = 100, .initial = 101}), nullptr);
    // Built by hand because the item must lack exactly one step. The others are done, so the
    // refusal by EndOfLoad can come from nothing but the absent user flag.
    auto noUserFlag = std::make_unique<CCorvDatVar>(host, kSetting, "NO_USER_FLAG");
    noUserFlag->SetValueType(0);
    noUserFlag->SetMinimum(0);
    noUserFlag->SetMaximum(10);
    noUserFlag->SetInitialValue(1);
    noUserFlag->SetDisplayFormat(0);
    noUserFlag->SetAccessLevel1(1);
    noUserFlag->SetAccessLevel2(1);
    noUserFlag->SetAccessLevel3(1);
    noUserFlag->LoadTitleTexts({QStringLiteral("T")});
    noUserFlag->LoadHelpTexts({QStringLiteral("H")});
    EXPECT_FALSE(noUserFlag->EndOfLoad(0));
    // A refused EndOfLoad leaves the earlier steps in place, so supplying the absent one is enough
    // for the second call to succeed.
    noUserFlag->SetUserFlag(0);
    EXPECT_TRUE(noUserFlag->EndOfLoad(0));
}

TEST(VariableLoad, LocalOriginsAreValidAtOnceAndNeverExchanged) {
    FakeItemHost host;
    EXPECT_EQ(MakeVariable(host, DataIdOf(Origin::Dyn, 1), "DYN_EME", {.eme = 1, .rce = 0}), nullptr);
    // An item of this origin may ask to be written (rce 1), but the attribute reads back as 0 once
    // loaded. It needs no reply to become valid, since its initial 7 already is its value.
    auto dyn = MakeVariable(host, DataIdOf(Origin::Vrt, 1), "VRT", {.initial = 7, .eme = 0, .rce = 1});
    ASSERT_NE(dyn, nullptr);
    EXPECT_TRUE(dyn->IsValid());
    EXPECT_EQ(dyn->Attributes().rce, 0);
    EXPECT_EQ(dyn->GetValueRecord(), ValueRecord(7));
}

TEST(VariableLoad, AWrittenButNotReadItemIsNotEditable) {
    FakeItemHost host;
    // The declaration asks for sav 1, yet loading turns it to 0 and leaves the item not editable,
    // because a value that is written but not read cannot be edited.
    auto item = MakeVariable(host, kSetting, "WRITE_ONLY", {.eme = 0, .rce = 1, .sav = 1});
    EXPECT_EQ(item->Attributes().edi, 0);
    EXPECT_EQ(item->Sav(), 0);
    auto editable = MakeVariable(host, kSetting, "EDITABLE", {.edi = 1});
    // Four zeros stand for the single cell 0,0, not for an empty range.
    EXPECT_EQ(editable->GetRange(), (CellRange{0, 0, 0, 0}));
}

// ---- Read replies ----

TEST(VariableRead, AFirstValueMakesTheItemValidInThisOrder) {
    FakeItemHost host;
    auto item = OnlineSetting(host, {.maximum = 5000});
    Supervise(*item);
    // RequestRead only selects the read and NextRequest sends it. Both are needed so that the
    // reply finds a read awaited, which the last two checks then expect to be over.
    item->RequestRead(1);
    item->NextRequest();
    EXPECT_TRUE(item->ProcessReply(WordReply(7000)));
    EXPECT_EQ(item->Value(), 5000) << "limited to the maximum";
    EXPECT_TRUE(item->IsValid());
    EXPECT_TRUE(item->State() & FromMachine);
    // Pages refresh their items before the value is announced, and the event that shows the value
    // comes last. The flag is true only on Received, where it says that the value changed; a
    // repeated value gives false there, as the next test shows.
    EXPECT_EQ(host.events, (std::vector<RecordedEvent>{{100, ItemEvent::PageRefreshItems, kSetting, false},
                                                       {101, ItemEvent::RunData, kSetting, false},
                                                       {108, ItemEvent::Received, kSetting, true},
                                                       {105, ItemEvent::Status, kSetting, false},
                                                       {100, ItemEvent::PageShowValue, kSetting, false}}));
    EXPECT_EQ(host.boardEvents,
              (std::vector<std::pair<BoardEvent, uint32_t>>{{BoardEvent::ValidityChanged, kSetting}}));
    EXPECT_FALSE(item->State() & Awaited);
    EXPECT_FALSE(item->State() & ModeBits) << "a single read is over";
}

TEST(VariableRead, TheSameValueAgainIsReceivedWithoutChange) {
    FakeItemHost host;
    auto item = OnlineSetting(host);
    // The first reply comes before the supervisors are added, so the vector below holds only the
    // events of the second, unchanged 300.
    item->ProcessReply(WordReply(300));
    Supervise(*item);
    EXPECT_FALSE(item->ProcessReply(WordReply(300)));
    EXPECT_EQ(host.events, (std::vector<RecordedEvent>{{101, ItemEvent::RunData, kSetting, false},
                                                       {108, ItemEvent::Received, kSetting, false},
                                                       {105, ItemEvent::Status, kSetting, false}}));
}

TEST(VariableRead, AReplyOfAnotherLengthIsAFaultAndChangesNothing) {
    FakeItemHost host;
    auto item = OnlineSetting(host);
    item->ProcessReply(WordReply(300));
    item->RequestRead(2);
    item->NextRequest();
    // A value takes two bytes, so each of these lengths must be refused, the longer ones included.
    // The data bytes are not zero: taking them would move the value away from 300. SendRead2 stays
    // set through the later rounds because no NextRequest comes between them to clear it.
    for (uint16_t length : {0, 1, 3, 8}) {
        MachineRequestFrame frame = Reply({0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88});
        frame.length = length;
        EXPECT_FALSE(item->ProcessReply(frame));
        EXPECT_EQ(item->Value(), 300);
        EXPECT_EQ(item->StatusWord(), ItemStatus::BadLength);
        EXPECT_TRUE(item->State() & SendRead2) << "asked again";
    }
}

TEST(VariableRead, BelowLevel3AValueIsTakenSilently) {
    FakeItemHost host;
    // The item's level 3 of 2 falls short of the required 6. Only the notification depends on
    // that: the value is still stored and ProcessReply still returns true for the change.
    host.requiredLevels[5] = 6;
    auto item = OnlineSetting(host, {.level3 = 2});
    Supervise(*item);
    EXPECT_TRUE(item->ProcessReply(WordReply(12)));
    EXPECT_EQ(item->Value(), 12);
    EXPECT_EQ(host.Count(ItemEvent::Received), 0);
}

// ---- Writes ----

TEST(VariableWrite, SendsTheValueAndAnEqualEchoConfirmsIt) {
    FakeItemHost host;
    auto item = OnlineSetting(host, {.initial = 0x1234});
    Supervise(*item);
    item->SetReadMode(-1);
    ASSERT_TRUE(item->NextRequest());
    ASSERT_EQ(host.sent.size(), 1u);
    const auto& frame = host.sent[0];
    EXPECT_EQ(frame.station, 33);
    EXPECT_EQ(frame.object, 0x20);
    EXPECT_EQ(frame.type, 1);
    EXPECT_EQ(frame.flags, 2);
    // Values travel low byte first, so 0x1234 goes out as 0x34, 0x12.
    EXPECT_EQ(DataOf(frame), (std::vector<uint8_t>{0x34, 0x12}));
    // True means that nothing failed, not that a frame went out, so the number of sent frames has
    // to be checked as well.
    EXPECT_TRUE(item->NextRequest());
    EXPECT_EQ(host.sent.size(), 1u) << "nothing more while the echo is awaited";
    // False is no refusal here: the echo equals the value and so changes nothing. That it was
    // accepted shows in the cleared write bits and in Sended, which is told before the status.
    EXPECT_FALSE(item->ProcessReply(WordReply(0x1234)));
    EXPECT_FALSE(item->State() & (WritePending | InFlight | SendWrite));
    EXPECT_EQ(host.EventKinds(), (std::vector{ItemEvent::RunData, ItemEvent::Sended, ItemEvent::Status}));
}

TEST(VariableWrite, AWrongEchoRepeatsTheWrite) {
    FakeItemHost host;
    auto item = OnlineSetting(host, {.initial = 1000});
    Supervise(*item);
    item->SetReadMode(-1);
    item->NextRequest();
    // The wrong 999 is not taken over as the value: the repeated frame still carries 0xE8, 0x03,
    // which is 0x03E8 or 1000. The write stays pending until an echo matches, and that echo also
    // clears the status.
    item->ProcessReply(WordReply(999));
    EXPECT_EQ(item->StatusWord(), ItemStatus::BadControl);
    EXPECT_EQ(host.Count(ItemEvent::Error), 1);
    item->NextRequest();
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(DataOf(host.sent[1]), (std::vector<uint8_t>{0xE8, 0x03}));
    item->ProcessReply(WordReply(1000));
    EXPECT_FALSE(item->State() & WritePending);
    EXPECT_EQ(item->StatusWord(), 0);
}

TEST(VariableWrite, BoardAddressedItemsNameThemselvesInTheFrame) {
    FakeItemHost host;
    // Port 9 is a USB port, where a board-addressed item is sent to the station of all machines.
    // Hence 11 below and not the 33 of the ordinary write above.
    host.portType = 9;
    auto item = MakeVariable(host, DataIdOf(Origin::Grp, 0x15), "GRP_SETTING", {.initial = 0x0102});
    item->ResetCommState();
    item->SetReadMode(0);
    item->SetReadMode(-1);
    item->NextRequest();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].station, 11);
    EXPECT_EQ(host.sent[0].object, 0x0DEF);
    EXPECT_EQ(host.sent[0].type, 3);
    // The object field does not carry the item's number here, so the data starts with it: 0x15,
    // 0x00, then the value 0x0102 as 0x02, 0x01.
    EXPECT_EQ(DataOf(host.sent[0]), (std::vector<uint8_t>{0x15, 0x00, 0x02, 0x01}));
}

TEST(VariableWrite, ASettingAt1000StepsTo1001Then1101AndWritesIt) {
    FakeItemHost host;
    auto item = OnlineSetting(host, {.initial = 1000});
    EXPECT_TRUE(item->StepValueAdd(1));  // Num+
    EXPECT_EQ(item->Value(), 1001);
    // Step 3 adds 100, so 1001 becomes 1101. That is 0x044D and leaves as 0x4D, 0x04.
    EXPECT_TRUE(item->StepValueMultiply(3));  // Ctrl+Num*
    EXPECT_EQ(item->Value(), 1101);
    item->SetReadMode(-1);  // the machine marks the edit for writing
    item->NextRequest();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(DataOf(host.sent[0]), (std::vector<uint8_t>{0x4D, 0x04}));
}

TEST(VariableWrite, AnEditStillToBeWrittenOutlivesTheReplyToAnEarlierRead) {
    FakeItemHost host;
    auto item = OnlineSetting(host, {.initial = 1000});
    item->ProcessReply(WordReply(1000));
    item->RequestRead(1);  // the read of a (re)connection
    item->NextRequest();
    ASSERT_TRUE(item->State() & ReplyAwaited);
    EXPECT_TRUE(item->StepValueAdd(1));
    // Marking the write leaves the awaited read alone, so both are outstanding when the reply
    // comes. The reply holds 1000, from before the edit; storing it would lose the user's 1001 and
    // then send 1000 back to the machine.
    item->SetReadMode(-1);
    EXPECT_FALSE(item->ProcessReply(WordReply(1000))) << "the machine's value from before the edit";
    EXPECT_EQ(item->Value(), 1001);
    EXPECT_TRUE(item->IsCellEditable(0, 0)) << "still shown as changed";
    // With the read answered, the write can go. It is the second frame because the first was the
    // read, and 0xE9, 0x03 is 1001.
    item->NextRequest();
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(DataOf(host.sent[1]), (std::vector<uint8_t>{0xE9, 0x03}));
    item->ProcessReply(WordReply(1001));
    EXPECT_FALSE(item->State() & WritePending);
    EXPECT_EQ(item->Value(), 1001);
}

// ---- Connection resets ----

struct ResetCase {
    const char* what;
    uint32_t dataId;
    VariableSpec spec;
    int port;
    // When true, a reply of 5 is fed in before the reset, so the item already has a value from the
    // machine.
    bool valid;
    // Picks the preparation and is not compared with the state: the test body acts on SendWrite,
    // InFlight and ReplyAwaited, and 0 leaves nothing pending.
    uint32_t pendingBefore;
    // Online is left out here because the test adds it for every row.
    uint32_t pendingAfter;
};

class VariableReset : public ::testing::TestWithParam<ResetCase> {};

// Brings the item into the row's state through its ordinary calls and then resets it. The order
// matters: the reply makes it valid, mode 0 clears the requests, and only then is the wanted one
// made. The comparison is masked to the exchange bits and Online, so that other state bits do not
// disturb it.
TEST_P(VariableReset, AsksWhatTheItemNeeds) {
    const ResetCase& c = GetParam();
    FakeItemHost host;
    host.portType = c.port;
    auto item = MakeVariable(host, c.dataId, "ITEM", c.spec);
    if (c.valid) item->ProcessReply(WordReply(5));
    item->SetReadMode(0);
    if (c.pendingBefore == SendWrite) item->SetReadMode(-1);
    if (c.pendingBefore == InFlight) {
        item->SetReadMode(-1);
        item->NextRequest();  // the link drops before the echo
    }
    if (c.pendingBefore == ReplyAwaited) {
        // The read is of kind 2 because the reset of a setting asks with kind 1. Read1 afterwards
        // thus proves a new request, and Read2 one that was left untouched.
        item->SetReadMode(2);
        item->NextRequest();
    }
    item->ResetCommState();
    EXPECT_EQ(item->State() & (ExchangeBits | Online), c.pendingAfter | Online) << c.what;
}

// In this pair and the next, the first bit asks for a frame and the second outlives its sending,
// so that an expired or refused request can be armed again.
constexpr uint32_t kWrite = SendWrite | WritePending;
constexpr uint32_t kRead1 = SendRead1 | Read1Selected;

// Several rows differ in one point only. A valid item with nothing pending is written if it is a
// user setting, but read if it is a system setting. A write cut before its echo outweighs that
// difference and goes again for both.
INSTANTIATE_TEST_SUITE_P(
    Rules, VariableReset,
    ::testing::Values(
        ResetCase{"an interrupted write goes again", kSetting, {}, 1, true, SendWrite, kWrite},
        ResetCase{"an awaited read is asked again", kSetting, {}, 1, true, ReplyAwaited, kRead1},
        ResetCase{"a value changed offline is written", kSetting, {}, 1, true, 0, kWrite},
        ResetCase{"a setting never read is read", kSetting, {}, 1, false, 0, kRead1},
        ResetCase{"a system setting is read", 0x0120, {}, 1, true, 0, kRead1},
        ResetCase{"a write cut before its echo goes again", kSetting, {}, 1, true, InFlight, kWrite},
        ResetCase{"so does a system setting's", 0x0120, {}, 1, true, InFlight, kWrite},
        ResetCase{"a measure streams with kind 3",
                  kSetting,
                  {.eme = 1, .rce = 0},
                  1,
                  true,
                  0,
                  SendRead3 | Read3Selected},
        ResetCase{"on USB a streamed item is not asked",
                  kSetting,
                  {.ema = 1, .eme = 1, .rce = 0},
                  9,
                  true,
                  ReplyAwaited,
                  0},
        ResetCase{"a write-only item's cut write goes again",
                  kSetting,
                  {.eme = 0, .rce = 1},
                  1,
                  true,
                  InFlight,
                  kWrite},
        ResetCase{"another item keeps its requests",
                  kSetting,
                  {.eme = 0, .rce = 0},
                  1,
                  true,
                  ReplyAwaited,
                  ReplyAwaited | Read2Selected}));

// ---- Filter ----

TEST(VariableFilter, WindowLengthFollowsTheFilterValue) {
    FakeItemHost host;
    // The window is a tenth of the filter value, rounded down and capped at 1000 samples: 10000
    // gives 1000, 20000 gives 1000 instead of 2000, and 5 gives 0.
    EXPECT_EQ(MakeVariable(host, kSetting, "F", {.filter = 10000})->FilterLength(), 1000u);
    EXPECT_EQ(MakeVariable(host, kSetting, "F", {.filter = 20000})->FilterLength(), 1000u);
    EXPECT_EQ(MakeVariable(host, kSetting, "F", {.filter = 5})->FilterLength(), 0u);
    auto unfiltered = OnlineSetting(host, {.edi = 0, .filter = 5});
    unfiltered->ProcessReply(WordReply(40));
    EXPECT_EQ(unfiltered->Value(), 40) << "a window of 0 samples takes the value at once";
}

TEST(VariableFilter, AveragesTheLastSamplesFromTheFirstValueOn) {
    FakeItemHost host;
    auto item = OnlineSetting(host, {.initial = 0, .edi = 0, .filter = 20});  // two samples
    ASSERT_EQ(item->FilterLength(), 2u);
    std::vector<int32_t> values;
    // Averaging is driven by CheckTimeout and the host's clock, so each round moves the clock by
    // 10 before the value is looked at.
    auto tick = [&] {
        host.clock += 10;
        item->CheckTimeout();
        values.push_back(item->Value());
    };
    tick();  // nothing arrived yet: the initial 0 never enters the window
    for (uint16_t received : {100, 200, 200, 400}) {
        item->ProcessReply(WordReply(received));
        tick();
    }
    // The first 100 stands alone, then come (100+200)/2 = 150, (200+200)/2 = 200 and (200+400)/2 =
    // 300. With the initial 0 in the window the second figure would be 50.
    EXPECT_EQ(values, (std::vector<int32_t>{0, 100, 150, 200, 300}));
}

TEST(VariableFilter, APageIsToldOfAFilteredValueOnlyWhenTheTextItShowsChanges) {
    FakeItemHost host;
    // A truth value, two samples: every raw value from 2 up shows as unknown.
    auto item = OnlineSetting(host, {.displayFormat = DisplayFormat::Bool, .edi = 0, .filter = 20});
    item->AddSupervisor(SupervisionList::Pages, 100);
    struct Step {
        uint16_t received;
        int32_t value;
        const char* text;
        int told;  // page value events of the step
    };
    // From the second row on, each value is the mean of this sample and the one before: (2+4)/2 =
    // 3, (4+0)/2 = 2, (0+0)/2 = 0, (0+2)/2 = 1. The value moves in four steps but the text only in
    // the last two, and those are the ones told.
    const Step steps[] = {
        {2, 2, " UNKNOWN", 0},                         // the first value: no average moved
        {2, 2, " UNKNOWN", 0}, {4, 3, " UNKNOWN", 0},  // a new value, the same text
        {0, 2, " UNKNOWN", 0}, {0, 0, "   FALSE", 1}, {2, 1, "    TRUE", 1},
    };
    for (const Step& step : steps) {
        host.ClearRecords();
        item->ProcessReply(WordReply(step.received));
        host.clock += 10;
        item->CheckTimeout();
        EXPECT_EQ(item->Value(), step.value) << step.received;
        EXPECT_EQ(host.Count(ItemEvent::PageShowValue), step.told) << step.received;
        // This read is also part of the set-up: a page that has not read its text would not be
        // told of the next change.
        EXPECT_EQ(item->FormatCell(0, 0), QString::fromLatin1(step.text)) << step.received;
    }
}

// The display function is a plain function pointer and cannot carry state, so the count is a
// global that the test sets to 0 before each step.
int gFormats = 0;
// The block comes from CorvValueAlloc and is not freed here but passes to the caller. Its extra
// byte holds the closing zero, which memcpy copies along with the text.
char* CountedFormat(int32_t raw) {
    ++gFormats;
    const std::string text = "V" + std::to_string(raw);
    char* block = static_cast<char*>(CorvValueAlloc(text.size() + 1));
    std::memcpy(block, text.c_str(), text.size() + 1);
    return block;
}

TEST(VariableFilter, NoTextIsMadeForAPageThatDoesNotReadItAndAReadOneIsMadeOnce) {
    FakeItemHost host;
    host.displayFunctions = {{&CountedFormat, "AFF"}};
    auto item = OnlineSetting(host, {.displayFormat = DisplayFormat::FirstFunction, .edi = 0, .filter = 20});
    item->AddSupervisor(SupervisionList::Pages, 100);
    item->ProcessReply(WordReply(10));
    host.clock += 10;
    item->CheckTimeout();
    struct Step {
        uint16_t received;
        bool read;    // the page reads the text after the step (it is shown)
        int told;     // page value events of the step
        int formats;  // texts made in the step and the read
        int32_t value;
    };
    // Each value is the mean of the last two samples, starting from the 10 above: (10+30)/2 = 20,
    // (30+50)/2 = 40, and at the end (110+130)/2 = 120. A tick makes a text only if the value
    // moved and the page had read the last one; otherwise the making waits for the read.
    const Step steps[] = {
        {30, false, 1, 0, 20},    // a hidden page: told, nothing made
        {50, false, 0, 0, 40},    // still hidden: told already and not read, so not told again
        {50, true, 0, 1, 50},     // shown: it reads the newest value, made as it is read
        {50, true, 0, 0, 50},     // a still value
        {70, true, 1, 1, 60},     // made once for the comparison and the page
        {90, false, 1, 1, 80},    // hidden again: made for the comparison, then never read
        {110, false, 0, 0, 100},  // neither told nor made after that
        {130, true, 0, 1, 120},   // shown again: the value that came meanwhile, made as it is read
    };
    for (const Step& step : steps) {
        host.ClearRecords();
        gFormats = 0;
        item->ProcessReply(WordReply(step.received));
        host.clock += 10;
        item->CheckTimeout();
        // The read has to come before the count is checked, because a text made on demand is
        // counted at this point.
        if (step.read) {
            EXPECT_EQ(item->FormatCell(0, 0), QString::fromStdString("V" + std::to_string(step.value)));
        }
        EXPECT_EQ(item->Value(), step.value) << step.received;
        EXPECT_EQ(host.Count(ItemEvent::PageShowValue), step.told) << step.received;
        EXPECT_EQ(gFormats, step.formats) << step.received;
    }
}

TEST(VariableRead, APageThatHasNotReadTheLastValueIsNotToldOfTheNextOnes) {
    FakeItemHost host;
    auto item = OnlineSetting(host);
    item->AddSupervisor(SupervisionList::Pages, 100);
    item->AddSupervisor(SupervisionList::Received, 108);
    item->ProcessReply(WordReply(10));
    // Without this read the first value would count as unread, and the step with 20 would not be
    // told.
    item->FormatCell(0, 0);  // the page on the screen shows the first value
    struct Step {
        uint16_t received;
        bool read;  // the page reads the value as it is told (it is on the screen)
        int told;   // page value events of the reply
    };
    // The event for 40 stays unread and so covers 50 and 60 too. The step with 70 is not told
    // either, but its read is what lets 80 be told again.
    const Step steps[] = {
        {20, true, 1},                  // on the screen: told and read
        {30, true, 1},                  // and again
        {40, false, 1},                 // off the screen: told, not read
        {50, false, 0},                 // it has not read the last one: nothing
        {60, false, 0}, {70, true, 0},  // back, it reads what came meanwhile
        {80, true, 1},                  // told as before
    };
    for (const Step& step : steps) {
        host.ClearRecords();
        item->ProcessReply(WordReply(step.received));
        EXPECT_EQ(host.Count(ItemEvent::PageShowValue), step.told) << step.received;
        EXPECT_EQ(host.Count(ItemEvent::Received), 1) << "the libraries hear every value";
        if (step.read) {
            EXPECT_EQ(item->FormatCell(0, 0).trimmed(), QString::number(step.received));
        }
    }
}

TEST(VariableFilter, FilteringSwitchedOffTakesReadsDirectly) {
    FakeItemHost host;
    host.filtering = false;
    // A filter of 1000 would mean a window of 100 samples. With filtering off in the host, the
    // value stands right after the reply, without a CheckTimeout.
    auto item = OnlineSetting(host, {.edi = 0, .filter = 1000});
    item->ProcessReply(WordReply(77));
    EXPECT_EQ(item->Value(), 77);
}

// ---- Reference value and check queries ----

TEST(VariableReference, ComesFromTheApplicationData) {
    FakeItemHost host;
    host.applicationData[kSetting] = int32_t{700};
    // The maximum lies below the reference so that the two can be told apart: the reference stays
    // at 700, while the value taken from it is cut to 600. No reply has come from the machine up
    // to that point.
    auto item = OnlineSetting(host, {.maximum = 600, .sav = 1});
    EXPECT_EQ(item->GetLimitState(), 0x8000);
    EXPECT_EQ(item->ReferenceValue(), 700);
    EXPECT_EQ(item->GetAlarmState(), 1) << "initial";
    EXPECT_EQ(item->IsStateValid(true), 1);
    EXPECT_EQ(item->Value(), 600) << "limited";
    EXPECT_TRUE(item->IsValid());
    // 500 lies within the limits and is taken as it is, so it now differs from the reference of
    // 700.
    item->ProcessReply(WordReply(500));
    EXPECT_TRUE(item->DiffersFromReference());
    EXPECT_EQ(item->GetAlarmState(), 16) << "differs, from the machine";
    EXPECT_EQ(item->GetCompareState(), Valid);
    host.applicationData.clear();
    // When the application data has no entry, -1 is both the result and the new reference; the
    // earlier 700 is not kept.
    EXPECT_EQ(item->LoadReferenceValue(), -1);
    EXPECT_EQ(item->ReferenceValue(), -1);
}

TEST(VariableReference, TheCheckStateTellsWhetherTheChoiceIsFree) {
    FakeItemHost host;
    auto setting = OnlineSetting(host);
    // Same id as the setting, with only the directions of exchange swapped, so the different flags
    // below come from those directions alone.
    auto measure = MakeVariable(host, kSetting, "M", {.eme = 1, .rce = 0});
    EXPECT_EQ(setting->GetStateFlags(), 0x40000000u);
    EXPECT_EQ(measure->GetStateFlags(), 0x80000000u);
    EXPECT_EQ(setting->GetRangeState(), 0x8000);
}

// ---- Texts ----

TEST(VariableTexts, ATitleOfTheOwnLanguageReachesReportPageAndBoard) {
    FakeItemHost host;
    auto item = OnlineSetting(host);
    item->AddSupervisor(SupervisionList::Pages, 100);
    item->AddSupervisor(SupervisionList::Title, 111);
    // Language 0 is the own language here and 1 a foreign one. The second call, with 1, reaches
    // only the Title list and neither page nor report.
    EXPECT_TRUE(item->SetTitleText(QStringLiteral("Limit"), 0, TextPart::Text));
    EXPECT_EQ(host.EventKinds(), (std::vector{ItemEvent::PageShowTitle, ItemEvent::Title}));
    EXPECT_EQ(host.reportTitles, std::vector<uint32_t>{kSetting});
    EXPECT_EQ(host.boardEvents.back().first, BoardEvent::TextsChanged);
    EXPECT_TRUE(item->ChangeFlags() & ChangeFlag::Titles);
    // The report still holds the title of the first call, which would spoil the check that a
    // foreign title adds none.
    host.ClearRecords();
    EXPECT_TRUE(item->SetTitleText(QStringLiteral("Limite"), 1, TextPart::Text));
    EXPECT_EQ(host.EventKinds(), (std::vector{ItemEvent::Title}));
    EXPECT_TRUE(host.reportTitles.empty());
    // Setting the same text again changes nothing and returns false.
    EXPECT_FALSE(item->SetTitleText(QStringLiteral("Limite"), 1, TextPart::Text));
}

}  // namespace
