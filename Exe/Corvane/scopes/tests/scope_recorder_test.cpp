// A scope's channels, rings, first-screen fill, frozen copy and value texts.
#include "scopes/scope_recorder.h"

#include "fake_scope_items.h"

#include <gtest/gtest.h>

namespace {

// One low and one high value serve all the channels, so on a scale of 0 to 1000 a raw 500 plots as
// 0.5 whatever the item's own limits are.
DEVBOARD Scope(std::vector<std::string> variables, int seconds = 30, int graduations = 7) {
    DEVBOARD d;
    d.type = GaugeType::MonoScope;
    d.variables = std::move(variables);
    d.lowValues = {0};
    d.highValues = {1000};
    d.firstCount = seconds;
    d.secondCount = graduations;
    return d;
}

// The items must be declared before rpm and tps, because members are initialised in order of
// declaration and both ids come from items.Add.
class Recorder : public ::testing::Test {
protected:
    FakeScopeItems items;
    uint32_t rpm = items.Add({"RPM", true, true, 500, {0, 8000}});
    uint32_t tps = items.Add({"TPS", true, true, 100, {0, 1000}});
    ScopeRecorder recorder;

    void Push(int times) {
        for (int i = 0; i < times; ++i) {
            recorder.Sample(items);
        }
    }
};

}  // namespace

TEST_F(Recorder, ChannelsTakeTheirItemsScalesAndTitles) {
    DEVBOARD d = Scope({"RPM", "GONE", "TPS"});
    // Titles are stored channel by channel with one entry per language. With language 1 of 2,
    // channel 0 reads entry 1, "Moteur", and channel 2 reads entry 5, which is empty and so gives
    // way to the item's name text.
    d.titles = {"Engine", "Moteur", "", "", "", ""};  // two languages: channel 1 and 2 untitled
    d.colourCodes = {4, 5, 6};
    recorder.Configure(d, false, items, 1, 2);
    const auto channels = recorder.Channels();
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_EQ(channels[0].title, QStringLiteral("Moteur"));
    EXPECT_EQ(channels[0].itemId, rpm);
    EXPECT_EQ(channels[2].title, QStringLiteral("TPS [1]"));  // the item's name text
    EXPECT_EQ(channels[2].colourCode, 6u);
    // A variable the machine does not know: neither shown nor available, named by its variable.
    EXPECT_FALSE(channels[1].itemId.has_value());
    EXPECT_FALSE(channels[1].shown);
    EXPECT_FALSE(channels[1].available);
    EXPECT_EQ(channels[1].title, QStringLiteral("GONE"));
    EXPECT_FALSE(recorder.AllShownAndAvailable());
    EXPECT_TRUE(recorder.ScopeAnyChannelShown());
}

TEST_F(Recorder, ChannelsWithoutAValueStoreZeroAndPlotTheNoValueMark) {
    const uint32_t hidden = items.Add({"HIDDEN", false, true, 300});
    const uint32_t invalid = items.Add({"INVALID", true, true, std::nullopt});
    (void)hidden;
    (void)invalid;
    // Three different causes end in the same result: an item that is not shown, an item without a
    // raw value, and a variable that matches no item.
    recorder.Configure(Scope({"RPM", "HIDDEN", "INVALID", "GONE"}), false, items, 0, 1);
    const ScopePlotted plotted = recorder.Sample(items);
    EXPECT_FLOAT_EQ(plotted[0], 0.5f);
    // The loop goes past the four configured channels to the last slot, since unused slots must
    // hold the mark as well.
    for (int slot = 1; slot < kScopeMaxChannels; ++slot) {
        EXPECT_EQ(plotted[slot], kScopeNoValue) << slot;
    }
    // Frozen reads the copy made here, not the ring itself. For the silent channels that copy
    // holds zeros, so the mark exists only in the plotted values and can't be recovered from the
    // stored number.
    recorder.Freeze();
    EXPECT_EQ(std::vector<uint16_t>(recorder.Frozen(0).begin(), recorder.Frozen(0).end()),
              std::vector<uint16_t>{500});
    for (int c = 1; c < 4; ++c) {
        EXPECT_EQ(recorder.Frozen(c)[0], 0) << c;
    }
    EXPECT_EQ(recorder.FormatValue(3, plotted[3], items), QStringLiteral("INACTIVE"));
}

TEST_F(Recorder, FirstScreenFillEndsAtItsTarget) {
    recorder.Configure(Scope({"RPM"}, 3), false, items, 0, 1);
    // Three seconds at ten samples a second make 30. The 29th sample leaves the recorder filling
    // and the 30th ends the fill, so an error of one shows on either side.
    EXPECT_EQ(recorder.FillTarget(), 30);
    Push(29);
    EXPECT_EQ(recorder.State(), ScopeState::Filling);
    Push(1);
    EXPECT_EQ(recorder.State(), ScopeState::Running);
}

TEST_F(Recorder, AFillRestartedAfterALoadEndsAtTheNextSample) {
    recorder.Configure(Scope({"RPM"}, 3), false, items, 0, 1);
    Push(40);
    const std::vector<std::vector<uint16_t>> loaded = {{1, 2, 3}};
    recorder.LoadHistory(loaded);
    EXPECT_EQ(recorder.State(), ScopeState::LoadedHistory);
    recorder.SetState(ScopeState::Filling);
    // The ring then holds the three loaded samples and this one, far fewer than the target of 30.
    // A fill that waited for the ring to reach the target again would fail here.
    Push(1);
    EXPECT_EQ(recorder.State(), ScopeState::Running);
}

TEST_F(Recorder, FreezingCopiesTheRingOldestFirst) {
    recorder.Configure(Scope({"RPM"}), false, items, 0, 1);
    for (int i = 0; i < 5; ++i) {
        items[rpm].raw = static_cast<uint16_t>(i);
        recorder.Sample(items);
    }
    recorder.Freeze();
    EXPECT_EQ(recorder.FrozenCount(), 5);
    EXPECT_EQ(std::vector<uint16_t>(recorder.Frozen(0).begin(), recorder.Frozen(0).end()),
              (std::vector<uint16_t>{0, 1, 2, 3, 4}));
    // The loop goes on to 3001, which makes 3002 samples for a ring of 3000. Values 3000 and 3001
    // overwrite slots 0 and 1, so the next slot to write is 2, and it holds the oldest value, 2.
    for (int i = 5; i < 3002; ++i) {
        items[rpm].raw = static_cast<uint16_t>(i);
        recorder.Sample(items);
    }
    EXPECT_TRUE(recorder.Wrapped());
    EXPECT_EQ(recorder.RingIndex(), 2);
    recorder.Freeze();
    ASSERT_EQ(recorder.FrozenCount(), 3000);
    EXPECT_EQ(recorder.Frozen(0)[0], 2);
    // Value 2999 lies in the ring's last slot and the value after it in slot 0. Checking both
    // sides of this seam shows that the two halves were joined in the right order.
    EXPECT_EQ(recorder.Frozen(0)[2997], 2999);
    EXPECT_EQ(recorder.Frozen(0)[2999], 3001);
}

// The write index returns to 0 on the last slot, so an index of 0 alone can't tell an empty ring
// from a full one. Wrapped makes the difference.
TEST_F(Recorder, TheThreeThousandthSampleWrapsTheRing) {
    recorder.Configure(Scope({"RPM"}), false, items, 0, 1);
    Push(2999);
    EXPECT_FALSE(recorder.Wrapped());
    Push(1);
    EXPECT_TRUE(recorder.Wrapped());
    EXPECT_EQ(recorder.RingIndex(), 0);
}

TEST_F(Recorder, GraduationsFollowTheTimeSpan) {
    struct Case {
        int seconds, graduations;
        int usedSeconds, usedGraduations;
    };
    // The cap on graduations is ten intervals a second plus the closing line: 9 seconds allow 9 *
    // 10 + 1 = 91, so 200 is cut down. The other spans stay below their cap, and 0 and 0 are
    // raised to 1 second and 2 graduations.
    const Case cases[] = {
        {9, 200, 9, 91},  // at most ten intervals a second
        {30, 7, 30, 7},
        {10, 11, 10, 11},
        {0, 0, 1, 2},  // a span of nothing would leave the axis without a step
    };
    for (const Case& c : cases) {
        recorder.Configure(Scope({"RPM"}, c.seconds, c.graduations), false, items, 0, 1);
        EXPECT_EQ(recorder.Seconds(), c.usedSeconds) << c.seconds;
        EXPECT_EQ(recorder.Graduations(), c.usedGraduations) << c.seconds;
    }
}

TEST_F(Recorder, ValueTextsTakeTheNearestRawValueWithinTheItemsLimits) {
    DEVBOARD d = Scope({"RPM", "TPS"});
    d.lowValues = {100};
    d.highValues = {116};
    recorder.Configure(d, false, items, 0, 1);
    // The limit is set after Configure and still counts, because FormatValue looks the limits up
    // in the items it is given.
    items[tps].limits = {0, 110};
    struct Case {
        int channel;
        float plotted;
        const char* text;
    };
    // The scale 100 to 116 is 16 wide, so 0.65625 gives exactly 110.5, a value that floats hold
    // without error and that really tests the tie. Channel 1 at 1.0 would read 116 on the shared
    // scale before its limit of 110 applies. Channel numbers outside the definition give an empty
    // text.
    const Case cases[] = {
        {0, 0.65625f, "111"},  // 10.5 ties up
        {0, 0.6375f, "110"},   // 10.2 goes down
        {0, 1.0f, "116"},
        {1, 1.0f, "110"},  // clamped to the item's high limit
        {0, kScopeNoValue, "INACTIVE"},
        {-2, 0.5f, ""},
        {2, 0.5f, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recorder.FormatValue(c.channel, c.plotted, items), QString::fromLatin1(c.text))
            << c.plotted;
    }
}

TEST_F(Recorder, MultiScopesScaleEachChannelOnItsOwn) {
    DEVBOARD d = Scope({"RPM", "TPS"});
    d.type = GaugeType::MixedScope;
    d.lowValues = {0, 0};
    d.highValues = {100, 1000};
    items[rpm].raw = 50;
    items[tps].raw = 500;
    // The flag decides whose scale a channel uses. When true, 500 on 0 to 1000 gives 0.5. When
    // false, the first pair serves every channel, and 500 on 0 to 100 gives 5.0, which is not
    // clamped to 1.
    recorder.Configure(d, true, items, 0, 1);
    const ScopePlotted own = recorder.Sample(items);
    EXPECT_FLOAT_EQ(own[0], 0.5f);
    EXPECT_FLOAT_EQ(own[1], 0.5f);
    recorder.Configure(d, false, items, 0, 1);
    const ScopePlotted shared = recorder.Sample(items);
    EXPECT_FLOAT_EQ(shared[1], 5.0f);
}

TEST_F(Recorder, ALoadedHistoryFillsTheRingAndIsPlottedInOrder) {
    DEVBOARD d = Scope({"RPM", "TPS"});
    recorder.Configure(d, false, items, 0, 1);
    // Samples recorded beforehand show that loading replaces the ring's content: the index ends at
    // 3, not at 10.
    Push(7);
    const std::vector<std::vector<uint16_t>> loaded = {{0, 500, 1000}, {250, 250, 250}};
    // The loaded data is ordered by channel and then sample, but the result by sample and then
    // channel. So plotted[1][0] is the second sample of channel 0, 500 on 0 to 1000. Slots without
    // a channel carry the no-value mark.
    const std::vector<ScopePlotted> plotted = recorder.LoadHistory(loaded);
    ASSERT_EQ(plotted.size(), 3u);
    EXPECT_FLOAT_EQ(plotted[1][0], 0.5f);
    EXPECT_FLOAT_EQ(plotted[2][0], 1.0f);
    EXPECT_FLOAT_EQ(plotted[0][1], 0.25f);
    EXPECT_EQ(plotted[0][2], kScopeNoValue);
    EXPECT_EQ(recorder.RingIndex(), 3);
    recorder.Freeze();
    EXPECT_EQ(std::vector<uint16_t>(recorder.Frozen(0).begin(), recorder.Frozen(0).end()), loaded[0]);
}

TEST_F(Recorder, AnItemsFlagsReachEveryChannelThatShowsItAndNoOther) {
    // RPM appears twice, so one call must change channels 0 and 2. A search that stopped at the
    // first match would leave channel 2 shown.
    recorder.Configure(Scope({"RPM", "TPS", "RPM"}), false, items, 0, 1);
    recorder.ScopeSetChannelShown(rpm, false);
    recorder.ScopeSetChannelAvailable(tps, false);
    const auto channels = recorder.Channels();
    const bool shown[] = {false, true, false};
    const bool available[] = {true, false, true};
    for (size_t c = 0; c < channels.size(); ++c) {
        EXPECT_EQ(channels[c].shown, shown[c]) << c;
        EXPECT_EQ(channels[c].available, available[c]) << c;
    }
    EXPECT_TRUE(recorder.ScopeAnyChannelShown());
    EXPECT_TRUE(recorder.ScopeAnyChannelAvailable());
    // With RPM already hidden, hiding TPS takes away the last shown channel.
    recorder.ScopeSetChannelShown(tps, false);
    EXPECT_FALSE(recorder.ScopeAnyChannelShown());
}
