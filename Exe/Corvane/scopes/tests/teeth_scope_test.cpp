// The teeth-test scope's channels, plotted levels and texts, and its editor's arrows.
#include "scopes/teeth_scope.h"
#include "scopes/teeth_definition.h"
#include "scopes/teeth_scope_editor.h"

#include <gtest/gtest.h>

namespace {

TEST(TeethScope, TheSensorSetNamesTheChannelsAndTheirColours) {
    const TDNBOARD definition = MakeTeethDefinition(QStringLiteral("Scope"), 0x0005);
    EXPECT_EQ(definition.channelTitles,
              (QStringList{QStringLiteral("Engine flywheel"), QStringLiteral("Auxiliairy phase 2")}));
    EXPECT_EQ(definition.colourCodes, (std::vector<uint32_t>{12, 14}));
    EXPECT_EQ(definition.timeScope, 50);
    EXPECT_EQ(definition.timeMarks, 11);
    const TDNBOARD all = MakeTeethDefinition(QStringLiteral("Scope"), 0x001F);
    EXPECT_EQ(all.colourCodes, (std::vector<uint32_t>{12, 15, 14, 10, 11}));
    EXPECT_EQ(all.channelTitles.last(), QStringLiteral("Auxiliairy phase 4"));
}

TEST(TeethScope, AHighLevelIsPlottedNearTheTopAndTheUnusedSlotsCarryNoValue) {
    const TDNBOARD definition = MakeTeethDefinition(QStringLiteral("Scope"), 0x0005);
    // Word 3 = 0x0105: flywheel high, phase 2 low.
    const TeethTestStatus status{{8, 0, 0, 0x0105}};
    const std::vector<float> plotted = CScopetDialog::Plotted(definition, status.TestedLevels());
    ASSERT_EQ(plotted.size(), 8u);
    EXPECT_NEAR(plotted[0], 0.9, 0.0001);
    EXPECT_EQ(plotted[1], 0.0f);
    for (size_t i = 2; i < plotted.size(); ++i) EXPECT_EQ(plotted[i], -65536.0f) << i;
}

TEST(TeethScope, ValueTextsNameTheLevel) {
    struct Case {
        int channel;
        float value;
        const char* text;
    };
    for (const Case& c : {Case{0, 0.9f, "      ON"}, Case{1, 0.0f, "     OFF"},
                          Case{1, -65536.0f, "INACTIVE"}, Case{2, 0.9f, ""}, Case{-1, 0.9f, ""}}) {
        EXPECT_EQ(CScopetDialog::ValueText(2, c.channel, c.value), QString::fromLatin1(c.text)) << c.channel;
    }
}

TEST(TeethScopeEditor, TheArrowsKeepTheTimeSpanWithinTwoAndFiveHundred) {
    struct Case {
        int value, step;
        bool up;
        int expected;
    };
    const Case cases[] = {
        {150, 100, false, 50}, {102, 100, false, 2}, {103, 100, false, 3}, {400, 100, true, 500},
        {399, 100, true, 499}, {490, 10, true, 500}, {12, 10, false, 2},   {13, 10, false, 3},
        {2, 1, false, 2},      {500, 1, true, 500},  {50, 1, true, 51},    {50, 10, true, 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepTimeSpan(c.value, c.step, c.up), c.expected)
            << c.value << (c.up ? " +" : " -") << c.step;
    }
}

TEST(TeethScopeEditor, OkGivesTheEditedCopyAndLeavesTheOriginal) {
    const TDNBOARD original = MakeTeethDefinition(QStringLiteral("Scope"), 0x0003);
    CSctmodDialog editor(original, nullptr);
    editor.Step(100, true);
    editor.Step(1, false);
    editor.SetChannelColour(3);
    EXPECT_EQ(editor.Edited().timeScope, 149);
    EXPECT_EQ(editor.Edited().colourCodes, (std::vector<uint32_t>{3, 15}));
    EXPECT_FALSE(editor.Edited().IsEqual(original));
    EXPECT_EQ(original.timeScope, 50);
}

TEST(TeethScope, AStatusIsPushedAndRingedUntilHistoryFreezesIt) {
    const TDNBOARD definition = MakeTeethDefinition(QStringLiteral("Scope"), 0x0001);
    const TeethTestStatus status{{8, 0, 0, 0x0101}};
    CScopetDialog scope(nullptr, 3, definition, status);
    ASSERT_TRUE(scope.Build());
    scope.resize(600, 300);
    for (int i = 0; i < 60; ++i) {  // more than the 50 samples of 5 s shown
        scope.StoreStatus(status);
        scope.Push();
    }
    EXPECT_EQ(scope.PushedSamples(), 60u);
    EXPECT_EQ(scope.StoredStatuses(), 60);
    ASSERT_TRUE(scope.ShowHistory(true));
    scope.StoreStatus(status);
    scope.Push();
    EXPECT_EQ(scope.PushedSamples(), 60u);
    EXPECT_EQ(scope.StoredStatuses(), 60);
    ASSERT_TRUE(scope.ShowHistory(false));
    scope.Push();
    EXPECT_EQ(scope.PushedSamples(), 61u);
}

}  // namespace
