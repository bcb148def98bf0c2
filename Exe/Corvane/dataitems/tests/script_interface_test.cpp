// The script operations every item shares: buffer shapes, results and ownership.
#include "item_fixtures.h"

#include <gtest/gtest.h>

namespace {
using namespace ItemState;

constexpr uint32_t kUsrItem = DataIdOf(Origin::Usr, 0x44);

TEST(ScriptTexts, AnEmptyBufferAsksForPrefixAndTitleOfTheOwnLanguage) {
    FakeItemHost host;
    auto item = MakeTestItem(host, kUsrItem);
    item->SetTitleText(QStringLiteral("* "), 0, TextPart::Prefix);
    OwnedBuffer full;
    EXPECT_EQ(item->ScriptGetTitleText(full), Script::Done);
    EXPECT_EQ(full.Text(), "* Speed");
    auto text = OwnedBuffer::Integer(TextPart::Text);
    EXPECT_EQ(item->ScriptGetTitleText(text), Script::Done);
    EXPECT_EQ(text.Text(), "Speed");
    auto badPart = OwnedBuffer::Integer(2);
    EXPECT_EQ(item->ScriptGetHelpText(badPart), Script::NotNow);
    auto badShape = OwnedBuffer::Bytes({1, 2});
    EXPECT_EQ(item->ScriptGetHelpText(badShape), Script::WrongShape);
    OwnedBuffer all;
    EXPECT_EQ(item->ScriptGetAllHelpTexts(all), Script::Done);
    EXPECT_EQ(all.Data(),
              (std::vector<uint8_t>{'E', 'n', 'g', 'i', 'n', 'e', ' ', 's', 'p', 'e', 'e', 'd', 0, 'R',
                                    'e', 'g', 'i', 'm', 'e', ' ', 'm', 'o', 't', 'e', 'u', 'r', 0}));
}

TEST(ScriptTexts, SettingATextChecksLevelEditabilityAndTheNul) {
    FakeItemHost host;
    host.requiredLevels[5] = 4;
    auto item = MakeTestItem(host, kUsrItem);
    auto noNul = OwnedBuffer::Bytes({'A', 'B'});
    EXPECT_EQ(item->ScriptSetTitleText(noNul), Script::NotAcceptable);
    item->SetTextsEditable(false);
    auto text = OwnedBuffer::Texts({"Limit"});
    EXPECT_EQ(item->ScriptSetTitleText(text), Script::NotNow);
    item->SetTextsEditable(true);
    item->SetAccessLevel3(3);
    EXPECT_EQ(item->ScriptSetTitleText(text), Script::LevelTooLow);
    item->SetAccessLevel3(4);
    EXPECT_EQ(item->ScriptSetTitleText(text), Script::Done);
    EXPECT_TRUE(text.IsEmpty()) << "consumed";
    EXPECT_EQ(item->GetTitleText(0, TextPart::Text), QStringLiteral("Limit"));

    auto list = OwnedBuffer::Texts({"A", "B", "C"});
    EXPECT_EQ(item->ScriptSetAllHelpPrefixes(list), Script::Done);
    EXPECT_EQ(item->GetHelpText(1, TextPart::Full), QStringLiteral("BRegime moteur"));
    auto titles = OwnedBuffer::Texts({"One", "Two"});
    EXPECT_EQ(item->ScriptSetAllTitleTexts(titles), Script::Done);
    EXPECT_EQ(item->GetTitleText(1, TextPart::Text), QStringLiteral("Two"));
}

TEST(ScriptFaultTexts, ReadSetAndResetThemAll) {
    FakeItemHost host;
    auto item = MakeTestItem(host, kUsrItem);
    auto beyond = OwnedBuffer::Integer(16);
    EXPECT_EQ(item->ScriptGetFaultText(beyond), Script::NotNow);
    auto one = OwnedBuffer::Integer(2);
    EXPECT_EQ(item->ScriptGetFaultText(one), Script::Done);
    EXPECT_EQ(one.Text(), "Short circuit");

    std::vector<std::string> texts(15, "x");
    auto fifteen = OwnedBuffer::Texts(texts);
    EXPECT_EQ(item->ScriptSetFaultTexts(fifteen), Script::NotAcceptable);
    texts.push_back("last");
    auto sixteen = OwnedBuffer::Texts(texts);
    EXPECT_EQ(item->ScriptSetFaultTexts(sixteen), Script::Done);
    EXPECT_EQ(item->GetFaultText(15), QStringLiteral("last"));

    auto reset = OwnedBuffer::Integer(15);
    EXPECT_EQ(item->ScriptResetFaultTexts(reset), Script::Done);
    EXPECT_EQ(item->GetFaultText(15), QStringLiteral("Repeted intermittent blackout and short circuit"));
    EXPECT_EQ(item->GetFaultText(14), QStringLiteral("x"));
    OwnedBuffer all;
    EXPECT_EQ(item->ScriptResetFaultTexts(all), Script::Done);
    EXPECT_EQ(item->GetFaultText(14), QStringLiteral("Repeted intemittent short circuit"));
}

TEST(ScriptRequests, MirrorItemsTakeOnlyASingleReadOrAWrite) {
    FakeItemHost host;
    auto mirror = MakeCommand(host, 64);
    auto two = OwnedBuffer::Integer(2);
    EXPECT_EQ(mirror->ScriptSetReadMode(two), Script::NotNow);
    EXPECT_FALSE(mirror->State() & SendReadBits);
    auto one = OwnedBuffer::Integer(1);
    EXPECT_EQ(mirror->ScriptSetReadMode(one), Script::Done);
    EXPECT_TRUE(mirror->State() & SendRead1);

    auto plain = MakeTestItem(host, kUsrItem);
    auto three = OwnedBuffer::Integer(3);
    EXPECT_EQ(plain->ScriptSetReadMode(three), Script::Done);
    EXPECT_TRUE(plain->State() & SendRead3);
    auto five = OwnedBuffer::Integer(5);
    EXPECT_EQ(plain->ScriptSetReadMode(five), Script::NotNow);
}

TEST(ScriptPlainHelpers, AnswerTheirShapes) {
    FakeItemHost host;
    auto item = MakeTestItem(host, kUsrItem);

    OwnedBuffer name;
    EXPECT_EQ(item->ScriptGetName(name), Script::Done);
    EXPECT_EQ(name.Text(), "TEST_ITEM");
    ValueBuffer intEmpty{-1, nullptr};
    EXPECT_EQ(item->ScriptGetName(intEmpty), Script::WrongShape) << "the name needs size 0";

    auto hidden = MakeTestItem(host, 0x3FFF);
    auto zero = OwnedBuffer::Integer(0);
    EXPECT_EQ(hidden->ScriptSetShown(zero), Script::NoObject);
    auto shown = MakeTestItem(host, 0x4000);
    EXPECT_EQ(shown->ScriptSetShown(zero), Script::Done);
    EXPECT_FALSE(shown->IsShown());

    item->FormatCell(-1, 3);
    OwnedBuffer cell;
    EXPECT_EQ(item->ScriptGetCurrentCell(cell), Script::Done);
    EXPECT_EQ(static_cast<uint32_t>(cell.Int()), 0xFFFF0003u);

    auto packed = OwnedBuffer::Integer(static_cast<int32_t>(0xFFFF0002u));
    EXPECT_EQ(item->ScriptGetCellText(packed), Script::Done);
    EXPECT_EQ(packed.Text(), "cell -1,2");

    item->OnReply(0x0501, 0);
    OwnedBuffer status;
    EXPECT_EQ(item->ScriptGetStatusText(status), Script::Done);
    EXPECT_EQ(status.Text(), "status 0501");

    auto word = OwnedBuffer::Integer(0x12345);
    EXPECT_EQ(item->ScriptSetStatusWordValue(word), Script::Done);
    EXPECT_EQ(item->StatusWord(), 0x2345);

    auto enable = OwnedBuffer::Integer(1);
    EXPECT_EQ(item->ScriptSetAlarmEnable(enable), Script::Done);
    EXPECT_EQ(item->State() & AlarmBits, SetLocally);

    auto flag = OwnedBuffer::Integer(5);
    EXPECT_EQ(item->ScriptSetUserFlag(flag), Script::Done);
    OwnedBuffer flagOut;
    EXPECT_EQ(item->ScriptGetUserFlag(flagOut), Script::Done);
    EXPECT_EQ(flagOut.Int(), 1);

    OwnedBuffer valid, type, level;
    EXPECT_EQ(item->ScriptIsValueValid(valid), Script::Done);
    EXPECT_EQ(valid.Int(), 1);
    EXPECT_EQ(item->ScriptGetValueType(type), Script::Done);
    EXPECT_EQ(type.Int(), -1);
    EXPECT_EQ(item->ScriptIsLevel1Reached(level), Script::Done);
    EXPECT_EQ(level.Int(), 1);
    OwnedBuffer formatEmpty, refreshEmpty;
    EXPECT_EQ(item->ScriptFormatRawValue(formatEmpty), Script::NoObject);
    EXPECT_EQ(item->ScriptRefreshDisplay(refreshEmpty), Script::NoObject);
}

TEST(ScriptPlainHelpers, AMarkNeedsAValidItemOfTheMachine) {
    FakeItemHost host;
    auto sys = MakeTestItem(host, 0x0044);
    auto mark = OwnedBuffer::Integer(1);
    EXPECT_EQ(sys->ScriptSetMark(mark), Script::NoObject);

    auto item = MakeTestItem(host, kUsrItem);
    auto record = OwnedBuffer::Bytes({1, 0, 0, 0, 1, 0, 0, 0});  // {value 1, refresh flag 1}
    EXPECT_EQ(item->ScriptSetMark(record), Script::Done);
    EXPECT_TRUE(item->State() & Mark);
    EXPECT_EQ(item->lastFlag, 1);
    const int changes = item->valueChanges;
    auto again = OwnedBuffer::Integer(1);
    EXPECT_EQ(item->ScriptSetMark(again), Script::Done);
    EXPECT_EQ(item->valueChanges, changes) << "no change, no refresh";

    host.requiredLevels[5] = 6;
    item->SetAccessLevel3(5);
    auto low = OwnedBuffer::Integer(0);
    EXPECT_EQ(item->ScriptSetMark(low), Script::LevelTooLow);
    EXPECT_TRUE(item->State() & Mark);
}

}  // namespace
