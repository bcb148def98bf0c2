// The teeth-test scope's channels, plotted levels and texts, and its editor's arrows.
#include "scopes/teeth_scope.h"
#include "Interfaces/Dialkit.h"
#include "scopes/teeth_definition.h"
#include "scopes/teeth_scope_editor.h"
#include "scopes/teeth_scope_items.h"

#include <gtest/gtest.h>

namespace {

TEST(TeethScope, TheSensorSetNamesTheChannelsAndTheirColours) {
    // The low bits of the set choose the sensors: 0x0005 is bit 0, the flywheel, and bit 2, phase
    // 2. Phase 1 is skipped and takes no channel.
    const TDNBOARD definition = MakeTeethDefinition(QStringLiteral("Scope"), 0x0005);
    EXPECT_EQ(definition.channelTitles,
              (QStringList{QStringLiteral("Engine flywheel"), QStringLiteral("Auxiliairy phase 2")}));
    EXPECT_EQ(definition.colourCodes, (std::vector<uint32_t>{12, 14}));
    EXPECT_EQ(definition.timeScope, 50);
    EXPECT_EQ(definition.timeMarks, 11);
    const TDNBOARD all = MakeTeethDefinition(QStringLiteral("Scope"), 0x001F);
    // A colour belongs to its sensor and not to its lane: phase 2 has 14 here as third channel and
    // also above as second.
    EXPECT_EQ(all.colourCodes, (std::vector<uint32_t>{12, 15, 14, 10, 11}));
    EXPECT_EQ(all.channelTitles.last(), QStringLiteral("Auxiliairy phase 4"));
}

TEST(TeethScope, AHighLevelIsPlottedNearTheTopAndReadsOn) {
    const TDNBOARD definition = MakeTeethDefinition(QStringLiteral("Scope"), 0x0005);
    TeethScopeItems items;
    items.SetTitles(definition.channelTitles);
    // Word 3 = 0x0105: flywheel high, phase 2 low.
    items.SetLevels(TeethTestStatus{{8, 0, 0, 0x0105}}.TestedLevels());
    // The items hold their titles and levels before Configure and Sample read them, so the
    // recorder sees two channels and their levels at once.
    ScopeRecorder recorder;
    recorder.Configure(CScopetDialog::AsScope(definition), true, items, 0, 1);
    const ScopePlotted plotted = recorder.Sample(items);
    // A high level is drawn at 0.9 of the lane, not at its edge. The tolerance is needed because
    // 0.9 as a float is not equal to 0.9 as a double.
    EXPECT_NEAR(plotted[0], 0.9, 0.0001);
    EXPECT_EQ(plotted[1], 0.0f);
    // Slots past the two channels hold -65536, the mark for no level, which has to stay apart from
    // 0, a real low level.
    for (size_t i = 2; i < plotted.size(); ++i) EXPECT_EQ(plotted[i], -65536.0f) << i;
    EXPECT_EQ(recorder.FormatValue(0, plotted[0], items), QStringLiteral("      ON"));
    EXPECT_EQ(recorder.FormatValue(1, plotted[1], items), QStringLiteral("     OFF"));
    EXPECT_EQ(recorder.FormatValue(1, -65536.0f, items), QStringLiteral("INACTIVE"));
    EXPECT_EQ(recorder.Channels()[1].title, QStringLiteral("Auxiliairy phase 2"));
}

TEST(TeethScope, ValueTextsNameTheLevel) {
    struct Case {
        int channel;
        float value;
        const char* text;
    };
    // The first argument of ValueText, 2, is the number of channels, so channels 2 and -1 lie
    // outside it and give an empty text. The other texts are padded on the left to eight
    // characters, the length of INACTIVE.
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
    // A step may land exactly on a limit: 102 - 100 gives 2 and 400 + 100 gives 500. At the limits
    // themselves, 2 - 1 and 500 + 1 leave the value where it is.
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
    // The span starts at 50, so 100 up gives 150 and 1 down gives the 149 expected below.
    editor.Step(100, true);
    editor.Step(1, false);
    // No channel has been chosen, so the colour goes to the first one: 12 becomes 3 and the second
    // channel keeps 15.
    editor.SetChannelColour(3);
    EXPECT_EQ(editor.Edited().timeScope, 149);
    EXPECT_EQ(editor.Edited().colourCodes, (std::vector<uint32_t>{3, 15}));
    EXPECT_FALSE(editor.Edited().IsEqual(original));
    EXPECT_EQ(original.timeScope, 50);
}

constexpr uint16_t kFlywheelOn = 0x0101;
constexpr uint16_t kFlywheelOff = 0x0001;
// At this distance the live trace needs no fillers, one status being one sample, while the replay,
// with a sample every 100 units, makes 2000 / 100 = 20 samples of each gap. The sample counts in
// the tests below rest on both.
constexpr uint32_t kCountsPerSample = 2000;

/// A flywheel scope on screen, fed as the test dialog feeds it: each status one live sample.
class FedScope {
public:
    // The status given to the scope here is not kept in its ring: after 510 fed statuses the ring
    // index is 510. N fed statuses therefore make N - 1 gaps for the replay.
    FedScope()
        : scope(nullptr, 3, MakeTeethDefinition(QStringLiteral("Scope"), 0x0001), Status(0, kFlywheelOn)) {
        scope.resize(600, 300);
        scope.show();
        // A fatal gtest assertion cannot be used in a constructor, so the result is held for the
        // tests to assert before they use the graph.
        built = scope.Build();
    }
    static TeethTestStatus Status(uint32_t counter, uint16_t flags) {
        return TeethTestStatus{
            {8, static_cast<uint16_t>(counter), static_cast<uint16_t>(counter >> 16), flags}};
    }
    /// count statuses, kCountsPerSample apart.
    void Feed(int count, uint16_t flags) {
        for (int i = 0; i < count; ++i) {
            // The counter moves before the status is made, so the first one fed has counter 2000
            // and a later change of counter by a test adds to this step.
            counter += kCountsPerSample;
            // StoreStatus keeps the status for the replay and Push adds one sample to the live
            // trace. They are separate, so a test can do one without the other.
            scope.StoreStatus(Status(counter, flags));
            scope.Push();
        }
    }
    /// The bar pulled from its right end to its left.
    void ScrollToTheOldest() { scope.OnScroll(0, 30000 - 500); }

    CScopetDialog scope;
    bool built = false;
    uint32_t counter = 0;
};

TEST(TeethScope, HistoryFreezesTheScopeUntilItIsLeft) {
    FedScope fed;
    CScopetDialog& scope = fed.scope;
    ASSERT_TRUE(fed.built);
    EXPECT_FALSE(scope.ShowHistory(true)) << "not before one screen is filled";
    fed.Feed(510, kFlywheelOn);  // more than the 500 samples of a screen
    EXPECT_EQ(scope.Recorder().RingIndex(), 510);
    ASSERT_TRUE(scope.ShowHistory(true));
    EXPECT_TRUE(scope.InHistory());
    // A low status arrives while History is shown. Neither the pushed samples nor the kept
    // statuses may grow, and the read-out must still be the high level from before.
    fed.Feed(1, kFlywheelOff);
    EXPECT_EQ(scope.PushedSamples(), 510u);
    EXPECT_EQ(scope.Statuses().Index(), 510) << "a status shown in History is not kept";
    EXPECT_EQ(scope.Graph()->ReadOut(0), QStringLiteral("      ON"));
    ASSERT_TRUE(scope.ShowHistory(false));
    // One push is enough to show that the scope runs again. The count goes on from 510 and does
    // not start over, though the trace itself begins empty after History.
    scope.Push();
    EXPECT_EQ(scope.PushedSamples(), 511u);
}

TEST(TeethScope, HistoryReachesBackPastTheLastThreeThousandSamples) {
    FedScope fed;
    CScopetDialog& scope = fed.scope;
    ASSERT_TRUE(fed.built);
    // 200 statuses high, then 400 low: replayed at 20 samples a status, 4000 high then 7980 low.
    fed.Feed(200, kFlywheelOn);
    // The low statuses alone give 399 gaps of 20 samples, 7980, so a History that held only the
    // newest 3000 samples would show no high level at all.
    fed.Feed(400, kFlywheelOff);
    ASSERT_TRUE(scope.ShowHistory(true));
    EXPECT_EQ(scope.Graph()->ReadOut(0), QStringLiteral("     OFF"));
    // The view stops at the beginning of the replay, with its right end on sample 1001. The first
    // 4000 samples are high, so the read-out there is ON.
    fed.ScrollToTheOldest();
    EXPECT_EQ(scope.Graph()->ReadOut(0), QStringLiteral("      ON"));
}

TEST(TeethScope, HistoryShowsTheReplayAtTwentySamplesAStatus) {
    FedScope fed;
    CScopetDialog& scope = fed.scope;
    ASSERT_TRUE(fed.built);
    fed.Feed(601, kFlywheelOn);
    fed.Feed(2, kFlywheelOff);
    // 602 gaps of 2000 units, 20 samples each: 12040, the newest 20 low. A screen is 50 s of
    // 0.05 s samples (1001), so the view reaches 11039 samples back.
    ASSERT_TRUE(scope.ShowHistory(true));
    EXPECT_FLOAT_EQ(scope.Graph()->SampleSeconds(), 0.05f);
    EXPECT_EQ(scope.Graph()->ReadOut(0), QStringLiteral("     OFF"));
    fed.ScrollToTheOldest();
    // The scroll asks for 29500 samples back but is held at the beginning of the replay: 12040 -
    // 1001 = 11039. The offset is negative because it counts back from the newest sample.
    EXPECT_EQ(scope.Graph()->ScrollOffset(), -11039);
    EXPECT_EQ(scope.Graph()->ReadOut(0), QStringLiteral("      ON"));

    // Left and entered again once the emptied trace has filled a screen: everything kept so far.
    ASSERT_TRUE(scope.ShowHistory(false));
    // Leaving History must bring back the live sample time, 50 s over 500 samples, or the live
    // trace would be drawn at the replay's scale.
    EXPECT_FLOAT_EQ(scope.Graph()->SampleSeconds(), 0.1f);
    EXPECT_FALSE(scope.ShowHistory(true)) << "the trace starts again empty";
    // These fill the emptied trace, which History needs, and join the 603 statuses already kept:
    // leaving History has not cleared the ring.
    fed.Feed(600, kFlywheelOff);
    ASSERT_TRUE(scope.ShowHistory(true));
    EXPECT_EQ(scope.Graph()->ReadOut(0), QStringLiteral("     OFF"));
    fed.ScrollToTheOldest();
    // 1203 statuses have 1202 gaps, so 24040 samples, and the view reaches 24040 - 1001 = 23039
    // back. That is under the limit of 30000, so the first high statuses are still there.
    EXPECT_EQ(scope.Graph()->ScrollOffset(), -(1202 * 20 - 1001));
    EXPECT_EQ(scope.Graph()->ReadOut(0), QStringLiteral("      ON"));
}

TEST(TeethScope, HistoryOfAGapLongerThanItsLengthHoldsItsNewestSamples) {
    FedScope fed;
    CScopetDialog& scope = fed.scope;
    ASSERT_TRUE(fed.built);
    fed.Feed(600, kFlywheelOff);
    fed.Feed(1, kFlywheelOn);
    // A pause of 10 million units (100000 samples of the replay) before the last status.
    fed.counter += 10'000'000;
    // Feed adds its own 2000, so the gap is 10002000 units or 100020 samples, all at the high
    // level of the status before it. That is more than the 30000 samples History holds.
    fed.Feed(1, kFlywheelOff);
    ASSERT_TRUE(scope.ShowHistory(true));
    fed.ScrollToTheOldest();
    EXPECT_EQ(scope.Graph()->ScrollOffset(), -(30000 - 1001));
    EXPECT_EQ(scope.Graph()->ReadOut(0), QStringLiteral("      ON")) << "the low statuses before it are out";
}

TEST(TeethScope, AReplayShorterThanAScreenEndsAtTheRightEnd) {
    FedScope fed;
    CScopetDialog& scope = fed.scope;
    ASSERT_TRUE(fed.built);
    // 510 statuses 100 units apart: a full live screen, but a replay of 509 samples only, where a
    // History screen shows 1001.
    for (int i = 0; i < 510; ++i) {
        fed.counter += 100;
        // Status and push are done by hand because Feed would place the statuses 2000 units apart
        // and the replay would then be longer than a screen.
        scope.StoreStatus(FedScope::Status(fed.counter, kFlywheelOn));
        scope.Push();
    }
    ASSERT_TRUE(scope.ShowHistory(true));
    // Without a cursor the read-out is that of the right end of the view. A short replay laid from
    // the left end would leave nothing there to read.
    EXPECT_EQ(scope.Graph()->ReadOut(0), QStringLiteral("      ON")) << "the newest, at the right end";
    const QRect plot = scope.Graph()->Graph()->plot;
    // Pressing at the left edge of the plot moves the read-out there, about 1000 samples back,
    // where a replay of 509 samples has no level.
    scope.OnMouse(kCkMsgLeftDown, QPoint(plot.left(), plot.center().y()));
    ASSERT_TRUE(scope.Graph()->CursorDragging());
    EXPECT_EQ(scope.Graph()->ReadOut(0), QStringLiteral("INACTIVE")) << "nothing was replayed that far back";
}

TEST(TeethScope, TheScrollBarStepsByATenthOfAScreenAndEachLaneIsPartedInTen) {
    FedScope fed;
    ASSERT_TRUE(fed.built);
    float minimum = 0, maximum = 0, step = 0, page = 0;
    // The call hands its four values back through the pointers and returns 0 when it fails, so the
    // result is asserted before they are used.
    ASSERT_NE(WRGetScrBar(fed.scope.Graph()->Graph(), fed.scope.Graph()->ScrollBarId(), &minimum, &maximum,
                          &step, &page),
              0);
    // T = 50, 11 marks: a screen of 500 samples, a small step of 500 / 11.
    EXPECT_FLOAT_EQ(maximum, 29500.0f);
    // The page is one screen of 500 samples. Taken from the 30000 samples of the history it leaves
    // the maximum of 29500, the position that ScrollToTheOldest uses.
    EXPECT_FLOAT_EQ(page, 500.0f);
    EXPECT_FLOAT_EQ(step, 500.0f / 11.0f);
    const CkAxis* values = CkAxisById(fed.scope.Graph()->Graph(), fed.scope.Graph()->ValueAxisId());
    ASSERT_NE(values, nullptr);
    // Nine small ticks between two main ones part a lane into ten.
    EXPECT_EQ(values->minorTicks, 9);
}

TEST(TeethScope, TheLanesTakeTheTeethTestLayout) {
    // Sensor sets of one, three and five sensors: one plot height for all.
    for (const uint16_t sensors : {uint16_t{0x0001}, uint16_t{0x0007}, uint16_t{0x001F}}) {
        const TDNBOARD definition = MakeTeethDefinition(QStringLiteral("Scope"), sensors);
        // The status has the same sensor bits as the definition and no level bits, so the lanes
        // match the tested sensors and start low.
        CScopetDialog scope(nullptr, 3, definition, TeethTestStatus{{8, 0, 0, sensors}});
        scope.resize(600, 400);
        scope.show();
        ASSERT_TRUE(scope.Build());
        // These are fractions, not pixels. With top and bottom the same for each set, more lanes
        // share one height and become thinner; the plot does not grow.
        const QRectF plot = scope.Graph()->Graph()->plotFraction;
        EXPECT_DOUBLE_EQ(plot.top(), 0.0198) << sensors;
        EXPECT_DOUBLE_EQ(plot.bottom(), 0.7327) << sensors;
    }
}

TEST(TeethScope, AScreenHoldsTenTimesTheTimeSpanInSamples) {
    TDNBOARD definition = MakeTeethDefinition(QStringLiteral("Scope"), 0x0003);
    struct Case {
        int span, marks, seconds, scopeMarks;
    };
    // Graduations fall on whole seconds, as many as the definition asks for at most.
    const Case cases[] = {{50, 11, 50, 11},   {2, 11, 2, 3}, {7, 11, 7, 8},      {12, 5, 12, 5},
                          {500, 11, 500, 11}, {1, 11, 2, 3}, {900, 11, 500, 11}, {30, 1, 30, 2}};
    // Marks stand at both ends, so a span of 7 s has room for 8 marks on whole seconds and the 11
    // asked for are cut to 8. With 12 s and 5 marks they stand 3 s apart and all 5 fit. Spans of 1
    // and 900 are brought to 2 and 500 first, and a single mark becomes two, one for each end.
    for (const Case& c : cases) {
        definition.timeScope = c.span;
        definition.timeMarks = c.marks;
        const DEVBOARD scope = CScopetDialog::AsScope(definition);
        EXPECT_EQ(scope.firstCount, c.seconds) << c.span;
        EXPECT_EQ(scope.secondCount, c.scopeMarks) << c.span << " " << c.marks;
    }
    EXPECT_EQ(CScopetDialog::AsScope(definition).type, GaugeType::StackedScope);
    // The sensor set 0x0003 has two bits, and each tested sensor becomes one variable of the
    // scope.
    EXPECT_EQ(CScopetDialog::AsScope(definition).variables.size(), 2u);
}

}  // namespace

namespace {

TEST(TeethScope, EveryLaneWritesItsLevelInAColourThatReadsOnItsWhiteBox) {
    const TDNBOARD definition = MakeTeethDefinition(QStringLiteral("Scope"), 0x001F);
    CScopetDialog scope(nullptr, 3, definition, TeethTestStatus{{8, 0, 0, 0x001F}});
    scope.resize(600, 400);
    scope.show();
    ASSERT_TRUE(scope.Build());
    // Curves red, white, yellow, lime and cyan (0x00BBGGRR): red and the light ones are written
    // maroon, black, black, green and teal.
    const CkColour expected[] = {0x000080, 0x000000, 0x000000, 0x008000, 0x808000};
    // The lanes follow the sensor order, whose colour codes are 12, 15, 14, 10 and 11. The text
    // colour is worked out apart from the curve, which keeps its own colour.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(scope.Graph()->LiveValueColour(c), expected[c]) << c;
}

}  // namespace
