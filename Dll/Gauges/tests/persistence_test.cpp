// Saving gauge objects into a graph file and restoring them: one data set however often it is
// written, the same picture after the same updates, saved numbers translated, and files that
// are cut short or out of range restoring nothing.

#include "fixture.h"

#include <QBuffer>
#include <QImage>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

class Persistence : public GaugeTest {
protected:
    void SetUp() override {
        GaugeTest::SetUp();
        CkSetWorld(graph, 0, 10, 0, 1);
        second = CkCreatePage(&context, 2, nullptr, QStringLiteral("PAGE2"), kCkWhite);
        // The second page has the size of the pictures compared with it, so a restored graph can
        // be held against the saved one pixel by pixel.
        CkResizePage(second, QSize(400, 300));
        restored = CkCreateGraph(second, QRectF(0, 0, 1, 1));
    }
    void TearDown() override {
        // The page made by this class goes first, while the context it was created with is still
        // there, and the base class clears up after it.
        KillRTPage(2);
        GaugeTest::TearDown();
    }
    QByteArray Save(CkGraph* from) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // ASSERT_TRUE returns without a value and so cannot be used in a function that returns
        // one. A failed save is recorded, and the bytes written so far are returned.
        EXPECT_TRUE(CkSaveGraph(from, &buffer));
        return buffer.data();
    }
    bool Restore(const QByteArray& bytes, CkGraph* into) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return CkRestoreGraph(into, &buffer);
    }
    // Counts the defined sets by adding up the answers of WRGetLastData over the ids 1 to 199,
    // which relies on 1 for a set that exists and 0 for one that does not.
    static int DefinedSets() {
        int n = 0;
        for (int id = 1; id <= 199; ++id) {
            n += WRGetLastData(id, nullptr, nullptr);
        }
        return n;
    }
    static int Differing(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) {
            // A negative count can never equal the 0 that the tests expect, so pictures of
            // different size do not pass as equal.
            return -1;
        }
        int n = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        }
        return n;
    }
    // Overwrites four bytes in place. The copy through memcpy allows an offset that is not a
    // multiple of four. Calling data() on a QByteArray that shares its contents makes it a
    // separate one first, so the good file that a test copied from stays unchanged.
    static void Poke(QByteArray& bytes, int at, qint32 value) { std::memcpy(bytes.data() + at, &value, 4); }

    CkPage* second = nullptr;
    CkGraph* restored = nullptr;
};

// Binds three objects to the same set, which is what lets a test see whether a file holds that set
// once or three times. Only the id of the trace is returned.
int MeterAnnunciatorAndTrace(CkGraph* graph, int set) {
    const int colours[1] = {12};
    WRSetMeter(graph, set, 0, 0, 1, 0.25f, 0.35f, 0.4f, 225, -45, 4, colours, 0.05f, 0.1f, 1, 0, 0, 1, 1, 2,
               0, 0.4f, 1, 1, 0, 0.25f, 1, 0.04f, nullptr);
    const int boxes[1] = {0x00C8E6C9};
    WRSetAnnun3(graph, set, 8, 2, -1, nullptr, boxes, 0x000000FF, 0x0000A5FF, 1, 1, nullptr, 1);
    const int traceColours[1] = {9};
    const int widths[1] = {2};
    return WRSetScrollGraph(graph, set, 0.1f, 0.8f, 1, 0, nullptr, widths, traceColours);
}

}  // namespace

TEST_F(Persistence, InitRTDllAnswersOnceTheProceduresAreRegistered) {
    EXPECT_EQ(InitRTDll(&context), 1);
}

TEST_F(Persistence, AMeterAnAnnunciatorAndATraceOnOneSetRestoreWithOneNewSetAndTheSamePicture) {
    const int set = WRDefineDynDataSet("Oil", 1, "bar", nullptr, 100, nullptr);
    WRSetAlarm(set, 1, 0.8f, "HIGH");
    WRSetAlarm(set, 2, 0.2f, "LOW");
    WRSetAlarm(set, 0, 0, "NORMAL");
    WRSetAlarmHyst(set, 0.05f, 0.05f);
    const int axis = CkCreateAxis(graph, false, 0, 1, 0.25, 0);
    ASSERT_NE(axis, 0);
    ASSERT_NE(MeterAnnunciatorAndTrace(graph, set), 0);
    const QByteArray file = Save(graph);
    const int before = DefinedSets();
    ASSERT_TRUE(Restore(file, restored));
    EXPECT_EQ(DefinedSets(), before + 1) << "three objects written with their set restore one set";
    int copy = 0;
    for (int id = 1; id <= restored->objectCount; ++id) {
        // Objects without a set, such as the axis, answer 0 and are passed over. Those that have
        // one must all name the same set.
        if (const int bound = WRGetDynDataSet(restored, id)) {
            EXPECT_TRUE(copy == 0 || copy == bound);
            copy = bound;
        }
    }
    ASSERT_NE(copy, 0);
    ASSERT_NE(copy, set);
    float limit = 0;
    const char* text = nullptr;
    ASSERT_EQ(WRGetAlarm(copy, 1, &limit, nullptr, &text), 1);
    EXPECT_FLOAT_EQ(limit, 0.8f);
    EXPECT_STREQ(text, "HIGH");
    // 140 steps of 0.1 come to 14 on an axis of 10, so the trace has to scroll on both graphs. The
    // values swing between 0.05 and 0.95 and pass the limits 0.2 and 0.8, so the alarm states are
    // compared as well.
    for (int i = 0; i < 140; ++i) {
        const float v = 0.5f + 0.45f * std::sin(i * 0.11f);
        Feed(set, {v}, graph);
        Feed(copy, {v}, restored);
    }
    EXPECT_EQ(Differing(CkRenderGraph(graph), CkRenderGraph(restored)), 0);
}

TEST_F(Persistence, TimeLabelsFindTheirAxisUnderItsNewIdAndFollowTheirGraph) {
    const int set = Set(1);
    const int axis = WRDrawTimeAxis(graph, 2.0f, 1, 0, 1, 0);
    const int labels = WRLabelTimeAxis(graph, axis, 3, 0, 1, 0, 0, 0, 30.0f, 0, nullptr);
    const int trace = WRSetScrollGraph(graph, set, 0.1f, 0.5f, 1, 0, nullptr, nullptr, nullptr);
    ASSERT_EQ(WRStartTimeLabelsUpdate(graph, labels, trace), 1);
    const QByteArray file = Save(graph);
    // If the restored objects got their old ids again, a link that was copied without translation
    // would still point to the right object, and the test could not tell.
    CkCreateText(restored, 0.5, 0.5, QString(), 0);  // takes id 1: every restored id moves on
    ASSERT_TRUE(Restore(file, restored));
    int copy = 0;
    for (int id = 1; id <= restored->objectCount && copy == 0; ++id) {
        copy = WRGetDynDataSet(restored, id);
    }
    // 230 steps of 0.1 come to 23 on an axis of 10, so the graph jumps more than once and the
    // labels have to move with it. They do so only if their links to the axis and to the trace
    // were both restored.
    for (int i = 0; i < 230; ++i) {
        Feed(set, {0.5f}, graph);
        Feed(copy, {0.5f}, restored);
    }
    EXPECT_EQ(Differing(CkRenderGraph(graph), CkRenderGraph(restored)), 0);
}

TEST_F(Persistence, EachRestoreDefinesItsOwnSetsAndChildControlsAddNothing) {
    const int set = Set(2);
    WRSetDynText(graph, set, -1, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    WRSetLEDControl(graph, 0.8f, 0.8f, 0.1f, 0x00204020, 10, 8);
    const QByteArray file = Save(graph);
    ASSERT_TRUE(Restore(file, restored));
    // A count of 1 also means that the text has id 1, which the lookups below use.
    EXPECT_EQ(restored->objectCount, 1) << "the LED is not in the file";
    const int first = WRGetDynDataSet(restored, 1);
    CkPage* third = CkCreatePage(&context, 3, nullptr, QStringLiteral("PAGE3"), kCkWhite);
    CkGraph* again = CkCreateGraph(third, QRectF(0, 0, 1, 1));
    ASSERT_TRUE(Restore(file, again));
    const int secondCopy = WRGetDynDataSet(again, 1);
    EXPECT_NE(first, 0);
    EXPECT_NE(secondCopy, 0);
    EXPECT_NE(first, secondCopy) << "old ids are unknown again at the start of every file";
    KillRTPage(3);
}

TEST_F(Persistence, RecordsOutOfRangeOrCutShortRestoreNothing) {
    const int set = Set(2);
    char texts[2][42] = {"ONE", "TWO"};
    WRSetMessage(graph, set, 0, 0.1f, 0.1f, 0, 1, 15, 2, &texts[0][0], nullptr);
    const QByteArray good = Save(graph);
    // The data set's record comes first: its channel count lies at 16, the message's count
    // 108 bytes into the record after it.
    constexpr int kFileHeader = 8 + 4 * 8 + 4 + 4 * 8;
    quint32 setLength = 0;
    // The length of the set's record is read from the file, so the place of the message record
    // follows when that record grows.
    std::memcpy(&setLength, good.constData() + kFileHeader, 4);
    // The arrays behind the record are sized by the two channels: 504 + 40 + 32 = 576 bytes. They
    // are not part of the stored length and have to be added to reach the next record.
    const int setArrays = 7 * 2 * 36 + 5 * 2 * 4 + 2 * 16;
    const int message = kFileHeader + static_cast<int>(setLength) + setArrays;
    struct Case {
        const char* what;
        int offset;
        qint32 value;
    };
    // Saved id 200 is the first beyond the ids that DefinedSets walks through. The last case gives
    // the message a length of 100, which ends before its own count at 108.
    const Case cases[] = {
        {"no channels", kFileHeader + 16, 0},           {"33 channels", kFileHeader + 16, 33},
        {"saved id 200", kFileHeader + 108, 200},       {"nine messages", message + 108, 9},
        {"record shorter than its kind", message, 100},
    };
    for (const Case& c : cases) {
        QByteArray bad = good;
        Poke(bad, c.offset, c.value);
        CkDeleteGraph(restored);
        restored = CkCreateGraph(second, QRectF(0, 0, 1, 1));
        const int before = DefinedSets();
        EXPECT_FALSE(Restore(bad, restored)) << c.what;
        EXPECT_EQ(WRGetDynDataSet(restored, 1), 0) << c.what;
        // Damage before the message lies in the record of the set, so no set may be defined. In
        // the other cases the set has been read by the time the damage is met, and the number of
        // sets is not checked.
        if (c.offset < message) {
            EXPECT_EQ(DefinedSets(), before) << c.what;
        }
    }
    // Two cuts take bytes off the end of the file, and the third ends it 30 bytes into the record
    // of the set.
    for (int cut :
         {static_cast<int>(good.size()) - 4, static_cast<int>(good.size()) - 20, kFileHeader + 30}) {
        CkDeleteGraph(restored);
        restored = CkCreateGraph(second, QRectF(0, 0, 1, 1));
        EXPECT_FALSE(Restore(good.left(cut), restored)) << cut;
    }
}

TEST_F(Persistence, NumbersThatAreNoRangeRestoreNothingAndAHugeAxisDrawsAtMostItsTicks) {
    CkCreateAxis(graph, true, 0, 10, 1, 0);
    const QByteArray good = Save(graph);
    // The file header: magic, version, x1 at 8 (x2, y1, y2 follow), the background at 40, then
    // the plot fractions from 44. The axis record follows at 76: its minimum at 88, maximum at
    // 96, step at 112.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        int offset;
        double value;
    };
    const Case refused[] = {
        {"world x1 infinite", 8, kInfinity}, {"world y2 NaN", 32, kNaN},
        {"plot left NaN", 44, kNaN},         {"plot width 5", 60, 5.0},
        {"plot top -1", 52, -1.0},           {"axis maximum infinite", 96, kInfinity},
        {"axis step NaN", 112, kNaN},        {"axis minimum -infinite", 88, -kInfinity},
    };
    for (const Case& c : refused) {
        QByteArray bad = good;
        // Offsets such as 44 are not multiples of eight, so the double is copied bytewise and not
        // stored through a pointer.
        std::memcpy(bad.data() + c.offset, &c.value, sizeof c.value);
        CkDeleteGraph(restored);
        restored = CkCreateGraph(second, QRectF(0, 0, 1, 1));
        EXPECT_FALSE(Restore(bad, restored)) << c.what;
        // The saved graph has a world of 0 to 10 and a new graph one of 0 to 1. Finding 1 in x2
        // shows that a bad header is refused before any of its numbers are taken over.
        if (c.offset < 76) {
            EXPECT_EQ(restored->x1, 0.0) << c.what;
            EXPECT_EQ(restored->x2, 1.0) << c.what;
        }
    }

    // A range of 1e300 in steps of 1e-300 is a number of ticks no int holds: it draws the most,
    // whether the axis is made so or restored so.
    const int id = CkCreateAxis(restored, true, 0, 1e300, 1e-300, 0);
    const CkAxis* axis = CkAxisById(restored, id);
    ASSERT_NE(axis, nullptr);
    // The quotient 1e600 is beyond a double and becomes infinite, and converting that to an int is
    // undefined in C++. The limit has to be applied before the conversion.
    EXPECT_EQ(axis->tickCount, 2000);
    EXPECT_FALSE(CkRenderGraph(restored).isNull());
    QByteArray huge = good;
    const double maximum = 1e300, step = 1e-300;
    std::memcpy(huge.data() + 96, &maximum, sizeof maximum);
    std::memcpy(huge.data() + 112, &step, sizeof step);
    CkDeleteGraph(restored);
    restored = CkCreateGraph(second, QRectF(0, 0, 1, 1));
    ASSERT_TRUE(Restore(huge, restored));
    EXPECT_FALSE(CkRenderGraph(restored).isNull());

    // Minor ticks (at 132 in the axis record) beyond what the axis dialog offers are limited.
    struct Minor {
        qint32 saved;
        int restored;
    };
    // The values stand for the three ways through the limit: below 0 becomes 0, above 20 becomes
    // 20, and 4 lies between and is kept.
    for (const Minor m : {Minor{-1, 0}, Minor{1767983943, 20}, Minor{4, 4}}) {
        QByteArray minor = good;
        Poke(minor, 132, m.saved);
        CkDeleteGraph(restored);
        restored = CkCreateGraph(second, QRectF(0, 0, 1, 1));
        ASSERT_TRUE(Restore(minor, restored)) << m.saved;
        const CkAxis* restoredAxis = nullptr;
        // The id of the restored axis is not taken for granted. The ids are tried in turn until
        // one of them belongs to an axis.
        for (int object = 1; object <= restored->objectCount && restoredAxis == nullptr; ++object)
            restoredAxis = CkAxisById(restored, object);
        ASSERT_NE(restoredAxis, nullptr) << m.saved;
        EXPECT_EQ(restoredAxis->minorTicks, m.restored) << m.saved;
        EXPECT_FALSE(CkRenderGraph(restored).isNull()) << m.saved;
    }
}

TEST_F(Persistence, EveryScrollingKindRestoresAsItWasSaved) {
    const int set = WRDefineDynDataSet("Engine", 3, "", nullptr, 600, nullptr);
    const int colours[3] = {9, 12, 2};
    const int kinds[3] = {11, 10, 2};
    const std::function<int(CkGraph*)> makers[] = {
        [&](CkGraph* g) { return WRSetSweepGraph(g, set, 0.05f, 1, 0, 8, nullptr, nullptr, colours); },
        [&](CkGraph* g) {
            return WRSetScrollComboGraph(g, set, 0.25f, 0.5f, 1, kinds, colours, nullptr, nullptr, nullptr, 0,
                                         0, 0.1f);
        },
        [&](CkGraph* g) { return WRSetVarScroll(g, set, 0.5f, 1, 0, nullptr, nullptr, colours); },
        [&](CkGraph* g) { return WRSetXYGraph(g, set, 30, nullptr, nullptr, colours); },
        [&](CkGraph* g) { return WRSetDynLineGraph(g, set, 0, 1, 0, 10, 0, 0, 1, 0xFF); },
    };
    for (const auto& make : makers) {
        // Both graphs are made anew for each kind, so the count of one object below cannot include
        // anything left from the kind before.
        CkDeleteGraph(graph);
        graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
        CkSetWorld(graph, 0, 10, 0, 1);
        const int id = make(graph);
        ASSERT_NE(id, 0);
        const int subtype = CkObjectById(graph, id)->subtype;
        CkDeleteGraph(restored);
        restored = CkCreateGraph(second, QRectF(0, 0, 1, 1));
        ASSERT_TRUE(Restore(Save(graph), restored));
        // One object in the graph means that it has id 1, which the next line looks up. The
        // subtype tells the scrolling kinds apart, so a record restored as a neighbouring kind
        // would be noticed.
        ASSERT_EQ(restored->objectCount, 1) << subtype;
        EXPECT_EQ(CkObjectById(restored, 1)->subtype, subtype);
    }
}
