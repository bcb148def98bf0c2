// Which graduation labels a crowded axis keeps, how far a text's font steps down, and where a
// line of text stands clear of the one above it.

#include "Interfaces/TextFitting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The two vectors run in parallel: extents[i] is the size along the axis of the label centred on
// centres[i].
struct StrideCase {
    const char* what;
    std::vector<int> centres;
    std::vector<int> extents;
    int stride;
};

// Positions ten units apart; a sign of -1 makes them descend, so that (11, 100, -1) runs from 100
// down to 0.
std::vector<int> Every10(int count, int from = 0, int sign = 1) {
    std::vector<int> centres;
    centres.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        centres.push_back(from + sign * 10 * i);
    }
    return centres;
}

TEST(LabelStride, ThinsCrowdedLabelsToEverySecondFifthOrTenth) {
    // With equal extents of 8 two drawn labels need (8 + 8 + 1) / 2 + 4 = 12 units between
    // centres: 10 is too little, 20 is enough, hence stride 2. Extents of 6 need exactly 10 and
    // keep all. For three labels of 50 strides 1 and 2 fail, and 5 passes because no second label
    // is left to compare.
    const StrideCase cases[] = {
        {"labels with room keep all", Every10(11), std::vector<int>(11, 6), 1},
        {"a gap too small halves them", Every10(11), std::vector<int>(11, 8), 2},
        {"wide labels keep every fifth", Every10(11), std::vector<int>(11, 30), 5},
        {"wider ones every tenth", Every10(11), std::vector<int>(11, 60), 10},
        {"a descending axis counts the same", Every10(11, 100, -1), std::vector<int>(11, 8), 2},
        {"one wide label among narrow ones", Every10(5), {6, 6, 20, 6, 6}, 2},
        {"none fits beside the first", Every10(3), std::vector<int>(3, 50), 5},
        {"a single label", {40}, {200}, 1},
        {"no labels", {}, {}, 1},
    };
    for (const StrideCase& c : cases) {
        EXPECT_EQ(ck::LabelStride(c.centres, c.extents), c.stride) << c.what;
    }
}

TEST(CentreBelow, KeepsALineWhereItIsWantedUnlessItWouldStandOnTheOneAbove) {
    struct Case {
        const char* what;
        int wanted, above, height, gap, centre;
    };
    // In the rows that are pushed down, the centre is `above` + `gap` + half the height rounded
    // up: 20 + 2 + 5 = 27 for heights 10 and 9 alike, and 13 + 2 + 7 = 22 for the title.
    const Case cases[] = {
        {"room enough: where it is wanted", 40, 20, 10, 2, 40},
        {"just clear: unchanged", 27, 20, 10, 2, 27},
        {"too close: pushed down to keep the gap", 24, 20, 10, 2, 27},
        {"standing on the line above: pushed below it", 15, 20, 10, 2, 27},
        {"an odd height rounds its half up", 10, 20, 9, 2, 27},
        {"no gap asked: touching but not overlapping", 10, 20, 10, 0, 25},
        {"a scale's top label under a title 13 high", 0, 13, 13, 2, 22},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ck::CentreBelow(c.wanted, c.above, c.height, c.gap), c.centre) << c.what;
    }
}

// Sized in pixels, since FittedFont steps the pixel size and leaves fonts sized in points alone.
QFont Pixels(int size) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(size);
    return font;
}

// Measures the expected room with the same font, so that the tests need no fixed text widths.
int Advance(int pixels, const QString& text) {
    return QFontMetrics(Pixels(pixels)).horizontalAdvance(text);
}

TEST(FittedFont, StepsDownUntilTheTextFitsButStaysLegible) {
    const QString title = QStringLiteral("Intake temperature");
    struct Case {
        const char* what;
        int width, height, least, pixels;
    };
    // A text exactly as wide or as high as its room counts as fitting. Where nothing fits, the
    // size stops at `least`, even though the text is still too large.
    const Case cases[] = {
        {"ample room keeps the size", 1000, 1000, ck::kLegiblePixels, 12},
        {"the width of 10 pixels gives 10", Advance(10, title), 1000, ck::kLegiblePixels, 10},
        {"the height of an 11-pixel line gives 11", 1000, QFontMetrics(Pixels(11)).height(),
         ck::kLegiblePixels, 11},
        {"no room stops at the legible size", 5, 1000, ck::kLegiblePixels, 9},
        {"too low a room stops there too", 1000, 3, ck::kLegiblePixels, 9},
        {"digits may go smaller", 5, 1000, ck::kLeastDigitPixels, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ck::FittedFont(Pixels(12), title, c.width, c.height, c.least).pixelSize(), c.pixels)
            << c.what;
    }
    // pixelSize() is -1 for such a font, so the stepping loop ends before its first pass, however
    // small the room.
    QFont points(QStringLiteral("DejaVu Sans"), 12);
    EXPECT_EQ(ck::FittedFont(points, title, 5, 5).pointSize(), 12) << "a font sized in points is kept";
}

TEST(FittedText, ElidesOnlyWhatDoesNotFit) {
    const QString title = QStringLiteral("Coolant temperature");
    const QFont font = Pixels(ck::kLegiblePixels);
    EXPECT_EQ(ck::FittedText(font, title, 1000), title);
    const QString cut = ck::FittedText(font, title, Advance(ck::kLegiblePixels, title) / 2);
    // The cut text ends in the ellipsis character; without it, what remains must be the beginning
    // of the title.
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
    EXPECT_TRUE(title.startsWith(cut.chopped(1))) << cut.toStdString();
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(cut), Advance(ck::kLegiblePixels, title) / 2);
}

}  // namespace

TEST(RoomBelowLine, HoldsTheLabelsAThirdOfTheirHeightAndTheGapBelowTheLine) {
    struct Case {
        const char* what;
        int pixels, gap, room;
    };
    // DejaVu Sans is 10 pixels high at 9 pixels, 14 at 12.
    const Case cases[] = {
        {"legible labels under their plot", ck::kLegiblePixels, 4, 17},
        {"larger ones need more", 12, 4, 22},
        {"without a gap a third of their height stays", 12, 0, 18},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ck::RoomBelowLine(Pixels(c.pixels), c.gap), c.room) << c.what;
    }
}
