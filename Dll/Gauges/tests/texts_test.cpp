// Dynamic texts and messages: geometry rules, the message's choice by bits, text cuts.

#include "fixture.h"

#include <cstring>

TEST_F(GaugeTest, DynTextRefusesUnknownSetsChannelsAndLinks) {
    const int set = Set(2);
    EXPECT_EQ(WRSetDynText(graph, 77, 0, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0), 0);
    EXPECT_TRUE(Reported(55));
    // A set of two channels has the channels 0 and 1, so 2 is the first number out of range.
    EXPECT_EQ(WRSetDynText(graph, set, 2, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0), 0);
    EXPECT_TRUE(Reported(30));
    const int before = graph->objectCount;
    // The 9 is the object to link to, and none with that number exists. The count taken before
    // shows whether a half-made text stayed in the graph.
    EXPECT_EQ(WRSetDynText(graph, set, 0, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 9, 0), 0);
    EXPECT_TRUE(Reported(56));
    EXPECT_EQ(graph->objectCount, before) << "a failed creation leaves nothing behind";
}

TEST_F(GaugeTest, VerticalDynTextOfFourChannelsTakesFiveLinesLessAQuarter) {
    const int set = Set(4);
    // Channel -1 stands for all channels of the set, one line each.
    const int id = WRSetDynText(graph, set, -1, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    const CkObject* text = CkObjectById(graph, id);
    ASSERT_NE(text, nullptr);
    const int h = CkPointsToHeight(context.font.points);
    const int lh = 4 * h / 3;
    // Style 0 without a frame: margins are the frame pen width, 0.
    EXPECT_EQ(text->rect.top(), 30);
    // The expected size is worked out from the font in whole numbers. With h = 12, for example, lh
    // is 16 and the bottom lies at 30 + 80 - 4 = 106.
    EXPECT_EQ(text->rect.bottom(), 30 + 5 * lh - lh / 4);
}

TEST_F(GaugeTest, MessageFollowsTheFirstSetBitAndKeepsItsTextWithoutBits) {
    const int set = Set(1);
    // Each entry takes 42 bytes, 41 characters and the terminator. The call gets the address of
    // the first byte only, so the rows must lie one after another at exactly this width.
    char texts[3][42] = {"ZERO", "ONE", "TWO"};
    const int id = WRSetMessage(graph, set, 3, 0.1f, 0.1f, 0, 1, 15, 3, &texts[0][0], nullptr);
    ASSERT_NE(id, 0);
    struct Step {
        int word;
        const char* shown;
    };
    // The message starts at bit 3, so bits 3, 4 and 5 choose the entries 0, 1 and 2. With bits 4
    // and 5 both set the lower one wins. Bit 0 lies outside the range, so the word 1 counts like a
    // word without bits and TWO stays.
    const Step steps[] = {
        {1 << 3, "ZERO"}, {(1 << 4) | (1 << 5), "ONE"}, {1 << 5, "TWO"}, {0, "TWO"}, {1, "TWO"}};
    for (const Step& step : steps) {
        WRUpdateBinaryData(set, step.word, graph);
        const char* text = nullptr;
        int value = 0;
        // The entry shown is read back through its index: find it by text.
        bool found = false;
        for (int e = 0; e < 3; ++e) {
            WRGetMessageParams(graph, id, &text, &value, e);
            found = found || std::strcmp(text, step.shown) == 0;
        }
        EXPECT_TRUE(found);
        EXPECT_EQ(CkObjectById(graph, id)->Text(), QString::fromLatin1(step.shown)) << step.word;
    }
    // Only the entries 0 to 2 exist, so asking for entry 8 is refused and reported.
    EXPECT_EQ(WRGetMessageParams(graph, id, nullptr, nullptr, 8), 0);
    EXPECT_TRUE(Reported(30));
}

TEST_F(GaugeTest, LongMessageTextsAreCutInTheCallersArray) {
    const int set = Set(1);
    char texts[1][42];
    // The whole row is filled and has no terminator. The y in the last byte makes it visible that
    // the call overwrites exactly that byte, which is why the texts must be in writable memory.
    std::memset(texts[0], 'x', sizeof texts[0]);
    texts[0][41] = 'y';
    const int id = WRSetMessage(graph, set, 0, 0.1f, 0.1f, -1, 0, -1, 1, &texts[0][0], nullptr);
    ASSERT_NE(id, 0);
    EXPECT_EQ(texts[0][41], '\0');
    const char* text = nullptr;
    WRGetMessageParams(graph, id, &text, nullptr, 0);
    EXPECT_EQ(std::strlen(text), 41u);
    // The box was sized for 41 characters, so the five of the new text would need far less.
    const QRect before = CkObjectById(graph, id)->rect;
    WRChangeMessage(graph, id, "short", 4, 0);
    EXPECT_EQ(CkObjectById(graph, id)->rect, before) << "a shorter text never shrinks the box";
}

TEST_F(GaugeTest, AnAlarmTextWithoutItsOwnNormalTextFollowsTheSets) {
    const int set = Set(2);
    const int colours[8] = {0, 4, 1, 12, 9, 11, 11, 11};
    // The null pointer means no normal text of its own, so this object shows the one that belongs
    // to the set, which is OK until it is changed.
    const int plain = WRSetAlarmText(graph, set, -1, 0.1f, 0.1f, 0, 0, -1, 1, -1, nullptr, colours, 6, 0);
    const int own = WRSetAlarmText(graph, set, 1, 0.1f, 0.5f, 0, 0, -1, 1, -1, "FINE", colours, 6, 0);
    ASSERT_NE(plain, 0);
    ASSERT_NE(own, 0);
    EXPECT_EQ(CkObjectById(graph, plain)->Text(), QStringLiteral("OK\nOK"));
    // Alarm 0 holds the set's normal text, so this replaces OK in the first object but not FINE in
    // the second.
    WRSetAlarm(set, 0, 0, "NORMAL");
    WRSetAlarm(set, 1, 10, "HOT");
    // 12 exceeds the limit of 10 and 3 does not, so channel 0 reads HOT and channel 1 NORMAL. The
    // second object watches channel 1 alone.
    Feed(set, {12, 3});
    EXPECT_EQ(CkObjectById(graph, plain)->Text(), QStringLiteral("HOT\nNORMAL"));
    EXPECT_EQ(CkObjectById(graph, own)->Text(), QStringLiteral("FINE"));
}

TEST_F(GaugeTest, ATextLinkedToABarGraphShowsEachValueInItsBarsColour) {
    const int set = Set(2);
    // The lowest byte of a DkColour is red and the third byte blue.
    const DkColour fills[2] = {0x0000FF, 0xFF0000};  // red, blue
    const int bars = WRSetBargraph(graph, set, 0, 0, 0.8f, 0.9f, -1, fills, nullptr, nullptr);
    const int id = WRSetDynText(graph, set, -1, 0.02f, 0.02f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, bars, 0);
    ASSERT_NE(id, 0);
    // Both values are equal, so the two lines differ in nothing but their colour.
    Feed(set, {0.5f, 0.5f});
    const QRect box = CkObjectById(graph, id)->rect;
    // Only the text's own box is examined, so bar areas outside it are not counted.
    const QImage image = CkRenderGraph(graph).copy(box);
    int red = 0, blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
            blue += c.blue() > 200 && c.green() < 90 && c.red() < 90 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 5);
    EXPECT_GT(blue, 5);
}

TEST_F(GaugeTest, ABinaryBlockLeavesMessagesOnItsLastWord) {
    const int set = Set(1);
    char texts[3][42] = {"ZERO", "ONE", "TWO"};
    const int id = WRSetMessage(graph, set, 0, 0.1f, 0.1f, 0, 1, 15, 3, &texts[0][0], nullptr);
    const int logic = WRSetLogicGraph(graph, set, 0.1f, 0.5f, 1, 3, 1, nullptr, nullptr, nullptr);
    ASSERT_NE(logic, 0);
    // Only the lower 16 bits of a word count: 0x10004 is stored as 4, which sets bit 2 and chooses
    // TWO. The words before it would have chosen ZERO and ONE, so the text shows that the block's
    // last word decides.
    const int words[3] = {1, 2, 0x10004};
    WRUpdateBinaryBlockData(set, words, 3, graph);
    EXPECT_EQ(WRGetBinData(set), 4u);
    EXPECT_EQ(CkObjectById(graph, id)->Text(), QStringLiteral("TWO"));
}
