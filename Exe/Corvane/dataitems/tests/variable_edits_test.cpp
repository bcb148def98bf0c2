// Variables: page edits, second displays, formatter functions and the script operations.
#include "item_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
using namespace ItemState;

// Runs single-value items through the ways their value can be edited, shown or set: keyboard
// steps, factors and offsets, displays that depend on a linked item or a host setting, formatter
// functions, and the script calls. Each test builds its own fake host, sets the switches it needs
// there, and reads back the raw value, the texts and the events the host recorded. Raw values are
// integers; decimals, degrees and the signed zero at 32768 belong to the type or display format.
constexpr uint32_t kSetting = DataIdOf(Origin::Usr, 0x20);

// Clears the records after giving the value, so a test sees only the events it causes itself. The
// host has to outlive the returned item.
std::unique_ptr<CCorvDatVar> Setting(FakeItemHost& host, const VariableSpec& spec, int32_t value) {
    auto item = MakeVariable(host, kSetting, "SETTING", spec);
    ValueRecord record = value;
    item->SetValueRecord(record);
    host.ClearRecords();
    return item;
}

// ---- Edits ----

enum class Edit { Add, Multiply, Factor, Offset };

// The argument depends on the edit: a level from -3 to +3 for the two steps, a plain factor, or an
// offset in the unit shown on screen. value and expected are raw.
struct EditCase {
    const char* what;
    VariableSpec spec;
    int32_t value;
    Edit edit;
    double argument;
    int32_t expected;
};

class VariableEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(VariableEdit, GivesTheExpectedRawValue) {
    const EditCase& c = GetParam();
    FakeItemHost host;
    auto item = Setting(host, c.spec, c.value);
    bool changed = false;
    switch (c.edit) {
        case Edit::Add:
            changed = item->StepValueAdd(static_cast<int>(c.argument));
            break;
        case Edit::Multiply:
            changed = item->StepValueMultiply(static_cast<int>(c.argument));
            break;
        case Edit::Factor:
            // The factor works on the distance from the format's zero, not on the raw number. For
            // a signed value that zero is 32768: 32868 is +100, doubled to +200, which is 32968.
            // TEMPEC takes 273 and COSIG_2 takes 16384 instead.
            changed = item->ApplyFactor(c.argument);
            break;
        case Edit::Offset:
            // The offset is converted with the display's decimals before it is added: 0.5 on
            // format 34 adds 500 raw, while 0.29 on format 27 adds 29.
            changed = item->ApplyOffset(c.argument);
            break;
    }
    EXPECT_EQ(item->Value(), c.expected) << c.what;
    // Refused edits and edits that end on the old value must both answer false.
    EXPECT_EQ(changed, c.expected != c.value) << c.what;
}

// In binary floating point 0.29 × 100 and 1.15 × 100 fall just under 29 and 115, so plain
// truncation would give 28 and 114. For phases 32768 is 360 degrees: 32780 is about 360.13, and
// even a factor of 1 moves it to 360.1, raw 32777. The 1.5 degrees are about 136.5 raw and give
// 32904. Flags and coefficients show the refusals, where the value stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Table, VariableEdit,
    ::testing::Values(
        EditCase{"an offset of 0.29 on two decimals adds 29",
                 {.displayFormat = 27},
                 1000,
                 Edit::Offset,
                 0.29,
                 1029},
        EditCase{"a factor of 1.15 on 100 gives 115", {}, 100, Edit::Factor, 1.15, 115},
        EditCase{"a factor scales a signed value around 32768", {.type = 1}, 32868, Edit::Factor, 2, 32968},
        EditCase{"and below it too", {.type = 1}, 32668, Edit::Factor, 2, 32568},
        EditCase{"TEMPEC scales around 273", {.displayFormat = 23}, 373, Edit::Factor, 2, 473},
        EditCase{"COSIG_2 scales around 16384", {.displayFormat = 42}, 16484, Edit::Factor, 3, 16684},
        EditCase{"a phase stays on the 0.1-degree grid", {.type = 2}, 32780, Edit::Factor, 1, 32777},
        EditCase{"a phase offset is in degrees", {.type = 2}, 32768, Edit::Offset, 1.5, 32904},
        EditCase{"an offset follows the display's decimals",
                 {.type = 1, .displayFormat = 34},
                 32768,
                 Edit::Offset,
                 0.5,
                 33268},
        EditCase{"an offset is limited", {.maximum = 1050}, 1000, Edit::Offset, 100, 1050},
        EditCase{"a whole-range flag wraps by offset", {.type = 4}, 65535, Edit::Offset, 1, 0},
        EditCase{"a whole-range flag wraps by step", {.type = 4}, 65535, Edit::Add, 1, 0},
        EditCase{"no offset on a COEFF_3", {.type = 8}, 100, Edit::Offset, 1, 100},
        EditCase{"no factor on a flag", {.type = 4}, 10, Edit::Factor, 2, 10},
        EditCase{"no factor that is not a number", {}, 10, Edit::Factor, std::nan(""), 10},
        EditCase{"a step is limited", {.maximum = 1050}, 1000, Edit::Add, 3, 1050},
        EditCase{"a multiplicative step", {}, 1000, Edit::Multiply, -3, 900}));

TEST(VariableEditing, NotifiesValueStatusAndPageInThisOrder) {
    FakeItemHost host;
    auto item = Setting(host, {}, 1000);
    // Supervisors are added in another order than the expected events, so the sequence checked
    // below is the item's own and not that of registration.
    item->AddSupervisor(SupervisionList::Pages, 1);
    item->AddSupervisor(SupervisionList::Value, 2);
    item->AddSupervisor(SupervisionList::Status, 5);
    item->SetReadMode(-1);  // a write waits: the status word says so
    EXPECT_TRUE(item->StepValueAdd(2));
    EXPECT_EQ(item->StatusWord(), ItemStatus::WritePending);
    EXPECT_EQ(host.events, (std::vector<RecordedEvent>{{2, ItemEvent::Value, kSetting, true},
                                                       {5, ItemEvent::Status, kSetting, false},
                                                       {1, ItemEvent::PageShowStatus, kSetting, false},
                                                       {1, ItemEvent::PageShowValue, kSetting, false}}));
    EXPECT_TRUE(item->State() & (SetLocally | ValueChanged));
    EXPECT_FALSE(item->State() & FromMachine);
    EXPECT_EQ(item->LastChangedRange(), (CellRange{0, 0, 0, 0}));
    host.ClearRecords();
    // A factor of 1 changes nothing and answers false, yet the value and status supervisors are
    // still told; only the page gets no event.
    EXPECT_FALSE(item->ApplyFactor(1.0));
    EXPECT_EQ(host.EventKinds(), (std::vector{ItemEvent::Value, ItemEvent::Status}));
}

TEST(VariableEditing, BelowLevel3NothingChanges) {
    FakeItemHost host;
    // The item's level3 of 3 is under the required 6. Setting still stores its 1000, so the level
    // holds back the edit and not the record, and the refusal reaches only the status supervisor.
    host.requiredLevels[5] = 6;
    auto item = Setting(host, {.level3 = 3}, 1000);
    item->AddSupervisor(SupervisionList::Status, 5);
    EXPECT_FALSE(item->StepValueAdd(1));
    EXPECT_EQ(item->Value(), 1000);
    EXPECT_EQ(item->StatusWord(), ItemStatus::LevelTooLow);
    EXPECT_EQ(host.EventKinds(), (std::vector{ItemEvent::Status}));
}

TEST(VariableEditing, AnEditOfADisconnectedMachineWaitsForTheConnection) {
    FakeItemHost host;
    // With this state code the status word after an edit reads LinkLost.
    host.stateCode = -1;
    auto item = Setting(host, {}, 10);
    item->StepValueAdd(1);
    EXPECT_EQ(item->StatusWord(), ItemStatus::LinkLost);
}

TEST(VariableEditing, ARichnessShownAsLambdaStepsTheOtherWay) {
    FakeItemHost host;
    host.richnessAsLambda = true;
    auto item = MakeVariable<CCorvDatVal>(host, kSetting, "RICHNESS");
    ValueRecord record = 1000;
    item->SetValueRecord(record);
    EXPECT_TRUE(item->StepValueAdd(1));
    // The raw value is the richness and the screen shows its reciprocal, so a step up in lambda
    // takes 1 off the raw value.
    EXPECT_EQ(item->Value(), 999);
    EXPECT_TRUE(item->ApplyFactor(2));
    // 999 / 2 is 499.5 and the half is dropped, unlike in the multiplicative steps, which round it
    // up.
    EXPECT_EQ(item->Value(), 499) << "divided";
    EXPECT_FALSE(item->ApplyFactor(0)) << "no division by zero";
    EXPECT_EQ(item->Value(), 499);
    EXPECT_TRUE(item->ApplyOffset(0.25));
    // Adding to lambda lowers the richness, so a positive offset brings 499 down to 249.
    EXPECT_EQ(item->Value(), 249);
    // The switch is looked up at each edit: without any call to the item, the next step goes up
    // again.
    host.richnessAsLambda = false;
    EXPECT_TRUE(item->StepValueAdd(1));
    EXPECT_EQ(item->Value(), 250);
}

// ---- Second displays ----

TEST(DurationVariable, ShowsTheCrankAngleAtTheLinkedSpeed) {
    FakeItemHost host;
    host.durationAsAngle = true;
    auto speed = MakeVariable(host, DataIdOf(Origin::Usr, 0x31), "ENGINE_RPM", {.eme = 1, .rce = 0});
    // Declared without finishing the load, because the linked name has to be set before EndOfLoad
    // looks it up.
    auto vai =
        DeclareVariable<CCorvDatVai>(host, DataIdOf(Origin::Usr, 0x30), "INJ_TIME", {.eme = 1, .rce = 0});
    vai->SetLinkedItemName("ENGINE_RPM");
    ASSERT_TRUE(vai->EndOfLoad(0));
    vai->ProcessReply(WordReply(2000));
    // Without a speed the angle is shown as zero, not as blanks.
    EXPECT_EQ(vai->FormatCell(0, 0), QStringLiteral("    0.00")) << "no speed yet";
    speed->ProcessReply(WordReply(3000));
    // 3000 revolutions per minute are 18000 degrees per second; over 2000 microseconds that makes
    // 36.00. Only the speed received a reply since the last text, so the angle is worked out when
    // the cell is formatted.
    EXPECT_EQ(vai->FormatCell(0, 0), QStringLiteral("   36.00"));
    EXPECT_EQ(vai->GetDisplayTitle(), QString::fromUtf8("Speed (-\u00B0)"));
    host.durationAsAngle = false;
    vai->OnInjectionDisplayChanged(0);
    EXPECT_EQ(vai->FormatCell(0, 0), QStringLiteral("    2000"));
    EXPECT_EQ(vai->GetDisplayTitle(), QStringLiteral("Speed (Time)"));
}

TEST(DurationVariable, NeedsItsLinkAndOneCell) {
    FakeItemHost host;
    auto unlinked = DeclareVariable<CCorvDatVai>(host, DataIdOf(Origin::Usr, 0x30), "INJ", {});
    unlinked->SetLinkedItemName("MISSING");
    // No item of that name exists, so the load fails.
    EXPECT_FALSE(unlinked->EndOfLoad(0));
    auto speed = MakeVariable(host, DataIdOf(Origin::Usr, 0x31), "ENGINE_RPM");
    auto hidden = DeclareVariable<CCorvDatVai>(host, DataIdOf(Origin::Usr, 0x32), "HIDDEN", {.shown = false});
    hidden->SetLinkedItemName("ENGINE_RPM");
    // The link can be found this time; the load fails because the item is declared with shown =
    // false.
    EXPECT_FALSE(hidden->EndOfLoad(0));
}

TEST(DurationVariable, ADisplaySwitchRedrawsValueThenTitle) {
    FakeItemHost host;
    // Not used again, but EndOfLoad below fails unless an item of this name exists.
    auto speed = MakeVariable(host, DataIdOf(Origin::Usr, 0x31), "ENGINE_RPM");
    auto vai = DeclareVariable<CCorvDatVai>(host, DataIdOf(Origin::Usr, 0x30), "INJ", {});
    vai->SetLinkedItemName("ENGINE_RPM");
    ASSERT_TRUE(vai->EndOfLoad(0));
    vai->AddSupervisor(SupervisionList::Pages, 1);
    vai->AddSupervisor(SupervisionList::Value, 2);
    vai->AddSupervisor(SupervisionList::Title, 11);
    host.ClearRecords();
    vai->OnInjectionDisplayChanged(1);
    // Each supervisor is told before the page, first for the value and then for the title. The
    // board gets its own two events, for the scale and for the texts.
    EXPECT_EQ(host.EventKinds(), (std::vector{ItemEvent::Value, ItemEvent::PageShowValue, ItemEvent::Title,
                                              ItemEvent::PageShowTitle}));
    EXPECT_EQ(host.boardEvents,
              (std::vector<std::pair<BoardEvent, uint32_t>>{{BoardEvent::ScaleChanged, vai->DataId()},
                                                            {BoardEvent::TextsChanged, vai->DataId()}}));
}

TEST(ReciprocalVariable, ChoosesTheReciprocalFormatOfItsType) {
    struct Case {
        int type;
        int format;
    };
    // With the switch off the format equals the type number. With it on, types 0 and 1 move up by
    // 58, and 9 and 21 by 55; the 76 reached by type 21 lies just below 77, where the library
    // codes start.
    for (const Case c : {Case{1, 59}, Case{9, 64}, Case{21, 76}, Case{0, 58}}) {
        FakeItemHost host;
        auto val = MakeVariable<CCorvDatVal>(host, kSetting, "RICHNESS", {.type = c.type});
        EXPECT_EQ(val->GetDisplayFormat(), c.type);
        host.richnessAsLambda = true;
        EXPECT_EQ(val->GetDisplayFormat(), c.format) << "type " << c.type;
        EXPECT_EQ(val->GetDisplayTitle(), QStringLiteral("Speed (Lambda)"));
    }
}

// ---- Formatter functions of action libraries ----

char* Copy(const std::string& text) {
    // The block comes from CorvValueAlloc because it is handed over to the item's formatting code;
    // nothing here releases it. The extra byte holds the closing zero, the only mark of where the
    // text ends.
    char* block = static_cast<char*>(CorvValueAlloc(text.size() + 1));
    std::memcpy(block, text.c_str(), text.size() + 1);
    return block;
}
char* Aff(int32_t raw) {
    return Copy("AFF:" + std::to_string(raw));
}
// This form is also told whether the number is a value (0) or a change (1).
char* Afx(int32_t raw, int32_t changed) {
    return Copy("AFX:" + std::to_string(raw) + ":" + std::to_string(changed));
}
char* Afs(uint32_t slot, int32_t dataId, int32_t raw, int32_t changed) {
    return Copy("AFS:" + std::to_string(slot) + ":" + std::to_string(dataId) + ":" + std::to_string(raw) +
                ":" + std::to_string(changed));
}

TEST(FormatterFunctions, ServeTheCodesFrom77On) {
    FakeItemHost host;
    // Code 77 is the first entry, so 78 is AFX, 79 AFS and 80 the entry with no function; 81 lies
    // past the end. The three functions differ in signature, and each returns its arguments as
    // text so that the test can see what was passed.
    host.displayFunctions = {{&Aff, "AFF"}, {&Afx, "AFX"}, {&Afs, "AFS"}, {std::monostate{}, "LOST"}};
    auto item = MakeVariable(host, kSetting, "FORMATTED", {.displayFormat = 77});
    ValueRecord ten = 10;
    item->SetValueRecord(ten);
    EXPECT_FALSE(item->ApplyFactor(2)) << "values shown by a library take no factor";
    EXPECT_EQ(item->Value(), 10);
    EXPECT_EQ(item->FormatCell(0, 0), QStringLiteral("AFF:10"));
    EXPECT_EQ(item->FormatValue(5, 77, 0, 0), QStringLiteral("AFF:5"));
    EXPECT_EQ(item->FormatDelta(32770, 77, 0, 0), QStringLiteral("      +2")) << "AFF has no change form";
    EXPECT_EQ(item->FormatValue(5, 78, 0, 0), QStringLiteral("AFX:5:0"));
    // The function gets the raw 32770 with the mark 1; taking off 32768 is left to it. The
    // built-in text does that itself, hence +2 for codes 77 and 80.
    EXPECT_EQ(item->FormatDelta(32770, 78, 0, 0), QStringLiteral("AFX:32770:1"));
    // 65568 is the item's data id, 0x10020: the Usr origin in the upper half and 0x20 in the
    // lower.
    EXPECT_EQ(item->FormatValue(7, 79, 0, 0), QStringLiteral("AFS:9:65568:7:0"));
    EXPECT_EQ(item->FormatValue(7, 80, 0, 0), QStringLiteral("  0x0007")) << "an entry without its function";
    EXPECT_EQ(item->FormatDelta(32770, 80, 0, 0), QStringLiteral("      +2"));
    EXPECT_EQ(item->FormatValue(7, 81, 0, 0), QStringLiteral("  0x0007")) << "beyond the list";
    // A raw value of -1 gives eight blanks and does not reach the function.
    EXPECT_EQ(item->FormatValue(-1, 77, 0, 0), QStringLiteral("        "));
    // Code 80 is accepted because its entry exists, even without a function; 81 has no entry.
    EXPECT_TRUE(item->SetDisplayFormat(80));
    EXPECT_FALSE(item->SetDisplayFormat(81));
}

// ---- Script ----

TEST(VariableScript, ReadsAndSetsTheValue) {
    FakeItemHost host;
    auto item = Setting(host, {.maximum = 5000, .sav = 1}, 1000);
    OwnedBuffer value;
    EXPECT_EQ(item->ScriptGetValue(value), Script::Done);
    EXPECT_EQ(value.Int(), 1000);
    // The buffer still holds the 1000 of the first call. Use a fresh one for each question.
    EXPECT_EQ(item->ScriptGetValue(value), Script::WrongShape) << "the answer needs an empty buffer";

    item->ClearChanges();  // the TuneWare holds 1000
    // Over the maximum of 5000, so the value is limited and the call still answers Done.
    auto input = OwnedBuffer::Integer(70000);
    EXPECT_EQ(item->ScriptSetValue(input), Script::Done);
    EXPECT_TRUE(input.IsEmpty()) << "consumed";
    EXPECT_EQ(item->Value(), 5000);
    EXPECT_TRUE(item->IsChanged()) << "a library's value is a tuning not yet stored";
    item->ClearChanges();
    auto same = OwnedBuffer::Integer(5000);
    EXPECT_EQ(item->ScriptSetValue(same), Script::Done);
    EXPECT_FALSE(item->IsChanged()) << "the same value again changes nothing to store";

    OwnedBuffer size;
    EXPECT_EQ(item->ScriptGetValueSize(size), Script::Done);
    EXPECT_EQ(size.Int(), 4);
    OwnedBuffer type;
    EXPECT_EQ(item->ScriptGetValueType(type), Script::Done);
    EXPECT_EQ(type.Int(), 0);
}

TEST(VariableScript, ALibrarysValueIsATuningToStoreOnlyWhereTheTunewareStoresTheItem) {
    // The teeth test's library sets its test mode and then sets it back; the TuneWare does not
    // store that mode, so closing it must not offer to store anything.
    struct Case {
        const char* what;
        int sav;
        bool unsaved;
    };
    const Case cases[] = {{"a stored setting", 1, true}, {"a setting the TuneWare does not store", 0, false}};
    for (const Case& c : cases) {
        FakeItemHost host;
        auto item = Setting(host, {.sav = c.sav}, 0);
        item->ClearChanges();
        // The second value puts the item back at its starting 0. A stored setting counts as
        // changed all the same, so IsChanged is no comparison with the value at the last
        // ClearChanges.
        for (const int32_t value : {1, 0}) {
            auto input = OwnedBuffer::Integer(value);
            ASSERT_EQ(item->ScriptSetValue(input), Script::Done) << c.what;
        }
        EXPECT_EQ(item->IsChanged(), c.unsaved) << c.what;
    }
}
TEST(VariableScript, LevelsGuardReadingAndChanging) {
    FakeItemHost host;
    host.requiredLevels[5] = 5;
    auto item = Setting(host, {}, 1000);
    // 4 is under the required 5, and this alone makes the script's write fail.
    item->SetAccessLevel2(4);
    auto input = OwnedBuffer::Integer(3);
    EXPECT_EQ(item->ScriptSetValue(input), Script::LevelTooLow);
    EXPECT_EQ(input.Int(), 3) << "a refused input stays the caller's";
    item->SetAccessLevel2(7);
    // Level 2 is now high enough, so the refused read comes from level 3.
    item->SetAccessLevel3(4);
    OwnedBuffer value;
    EXPECT_EQ(item->ScriptGetValue(value), Script::LevelTooLow);
    EXPECT_EQ(item->Value(), 1000);
}

TEST(VariableScript, FormatsARawValueOfACell) {
    FakeItemHost host;
    auto item = Setting(host, {.maximum = 5000}, 1000);
    // Same layout as for lists: two 16-bit coordinates, then the raw value in 32 bits. The item's
    // own maximum of 5000 applies to the text.
    auto plain = OwnedBuffer::Bytes({0, 0, 0, 0, 0x70, 0x11, 0x01, 0x00});  // raw 70000
    EXPECT_EQ(item->ScriptFormatRawValue(plain), Script::Done);
    EXPECT_EQ(plain.Text(), "    5000");
    auto change = OwnedBuffer::Bytes({0, 0, 0, 0, 0x02, 0x80, 0, 0, 1, 0, 0, 0});  // raw 32770, a change
    EXPECT_EQ(item->ScriptFormatRawValue(change), Script::Done);
    EXPECT_EQ(change.Text(), "      +2");
    // The first word, 0xFFFF, becomes row -1 and the second column 2. The call leaves that
    // position in the item, where the two checks below read it.
    auto heading = OwnedBuffer::Bytes({0xFF, 0xFF, 0x02, 0x00, 5, 0, 0, 0});
    item->ScriptFormatRawValue(heading);
    EXPECT_EQ(item->CurrentColumn(), 2);
    EXPECT_EQ(item->CurrentRow(), -1);
    // Five bytes fit neither the 8-byte form nor the 12-byte one with a change mark.
    auto odd = OwnedBuffer::Bytes({0, 0, 0, 0, 5});
    EXPECT_EQ(item->ScriptFormatRawValue(odd), Script::WrongShape);
}

}  // namespace
