// Maps: the edits over the selection for plain, richness and injection maps, and the texts the
// three kinds show in their corner.
#include "map_fixtures.h"

#include <gtest/gtest.h>

namespace {
using namespace ItemState;

// These tests edit maps through their selection and compare the raw words afterwards. Most use a
// map of one cell, which is selected from the start, so that each table row is one edit with one
// expected word. Richness and injection maps take the same calls, but when the host shows lambda
// or angles they turn the edit round or convert it before changing the stored word. The host's
// display flags thus decide what an edit does, not only how a cell looks.
constexpr uint32_t kMap = 0x10300;

// A map of one line and one column whose single cell holds raw.
template <typename Kind = CCorvDatMap>
std::unique_ptr<Kind> OneCell(FakeItemHost& host, uint16_t raw, const MapSpec& spec = {},
                              uint16_t speed = 1000) {
    // The speed is the scale word of the single line; injection maps need it to turn a duration
    // into an angle.
    auto map = MakeMap<Kind>(host, kMap, "M", spec);
    GiveImage(*map, MapWords({speed}, {1}, {raw}));
    return map;
}

uint16_t Cell(const CCorvDatMab& map) {
    // The cells end the image, so on a map of one cell the last word is that cell.
    return map.Image().back();
}

TEST(MapEdits, AFactorActsAroundTheCentreOfTheCellFormat) {
    struct Case {
        const char* what;
        int type, format;
        int32_t minimum;
        uint16_t raw;
        double factor;
        uint16_t expected;
    };
    // The factor multiplies the distance from the centre, not the raw word. For COSIG_1, 0x7000
    // lies 0x1000 below 0x8000; doubled, that is 0x2000, hence 0x6000. SIGN goes from 100 to 150
    // above 32768, and TEMPEC from 100 to 200 above 273. On PHASE plain doubling would give 47232,
    // and the snap makes it 47231. In doubles 1000 * 1.001 falls just short of 1001, so cutting
    // off the fraction would lose one unit.
    const Case cases[] = {
        {"COSIG_1 twice as far below 0x8000", ValueType::Unsign, 41, 0, 0x7000, 2.0, 0x6000},
        {"the same, limited to the minimum", ValueType::Unsign, 41, 0x6800, 0x7000, 2.0, 0x6800},
        {"SIGN around 32768", ValueType::Sign, 1, 0, 32868, 1.5, 32918},
        {"TEMPEC around 273", ValueType::Unsign, 23, 0, 373, 2.0, 473},
        {"DECIM_2 plainly", ValueType::Unsign, 27, 0, 1000, 0.5, 500},
        {"PHASE snaps to the tenth of a degree", ValueType::Phase, 2, 0, 40000, 2.0, 47231},
        {"a product just below an integer", ValueType::Unsign, 0, 0, 1000, 1.001, 1001},
        {"not a number", ValueType::Unsign, 0, 0, 1000, std::numeric_limits<double>::quiet_NaN(), 1000},
    };
    for (const Case& c : cases) {
        FakeItemHost host;
        auto map = OneCell(host, c.raw, {.type = c.type, .minimum = c.minimum, .displayFormat = c.format});
        map->ApplyFactor(c.factor);
        EXPECT_EQ(Cell(*map), c.expected) << c.what;
    }
}

TEST(MapEdits, OffsetsAreTypedInDisplayUnits) {
    struct Case {
        const char* what;
        int type, format;
        uint16_t raw;
        double offset;
        uint16_t expected;
    };
    // The format's decimals scale the offset: 0.29 becomes 29 and -0.5 on one decimal becomes -5.
    // In doubles 0.29 * 100 lies just below 29, so plain truncation would add 28. A FLAG keeps the
    // low 16 bits, 0xFFFF + 2 = 0x10001 giving 1, while the UNSIGN cell stops at 0.
    const Case cases[] = {
        {"0.29 on two decimals adds 29", ValueType::Unsign, 27, 1000, 0.29, 1029},
        {"-0.5 on one decimal", ValueType::Unsign, 26, 1000, -0.5, 995},
        {"degrees on a PHASE cell", ValueType::Phase, 2, 32768, 1.5, 32904},
        {"a FLAG over the top wraps", ValueType::Flag, 4, 0xFFFF, 2, 1},
        {"below 0 stops at 0", ValueType::Unsign, 0, 3, -10, 0},
        {"COEFF_0 takes no offset", ValueType::Coeff0, 5, 1000, 1, 1000},
    };
    for (const Case& c : cases) {
        FakeItemHost host;
        auto map = OneCell(host, c.raw, {.type = c.type, .displayFormat = c.format});
        map->ApplyOffset(c.offset);
        EXPECT_EQ(Cell(*map), c.expected) << c.what;
    }
    FakeItemHost host;
    auto coeff = OneCell(host, 1000, {.type = ValueType::Coeff0});
    EXPECT_FALSE(coeff->ApplyOffset(1));
    // Only the typed offset is refused for COEFF_0; a step still adds to the raw word.
    EXPECT_TRUE(coeff->StepValueAdd(1));
    EXPECT_EQ(Cell(*coeff), 1001);
}

TEST(MapEdits, AFactorOnAScaleSelectionChangesNoScaleWord) {
    FakeItemHost host;
    auto map = MakeMap(host, kMap);
    GiveImage(*map, CountingMap(2, 2, 10));
    // Column -1 is the scale of the lines. A factor leaves it alone and reports that nothing
    // changed.
    map->SelectRange(-1, 0, -1, 1);
    EXPECT_FALSE(map->ApplyFactor(2));
    map->SelectRange(0, 0, 1, 1);
    EXPECT_TRUE(map->ApplyFactor(2));
    EXPECT_EQ(map->Image(), MapWords({100, 200}, {100, 200}, {20, 22, 24, 26}));
    EXPECT_EQ(map->LastChangedRange(), (CellRange{0, 0, 1, 1}));
    // A step reaches the scales.
    map->SelectRange(-1, 1, -1, 1);
    EXPECT_TRUE(map->StepValueAdd(2));
    // Step 2 adds 10, not 2: the second line's scale word goes from 200 to 210.
    EXPECT_EQ(map->Image()[10], 210);
    EXPECT_TRUE(map->IsCellEditable(-1, 1));
}

TEST(MapEdits, AnEditNeedsTheUseLevelAndAValue) {
    FakeItemHost host;
    host.requiredLevels[5] = 4;
    auto guarded = OneCell(host, 100, {.level3 = 3});
    // The item has level 3 where the host asks for 4; the refusal shows in the status word and the
    // cell keeps its value.
    EXPECT_FALSE(guarded->StepValueAdd(1));
    EXPECT_EQ(guarded->StatusWord(), ItemStatus::LevelTooLow);
    EXPECT_EQ(Cell(*guarded), 100);

    FakeItemHost empty;
    auto none = MakeMap(empty, kMap);
    EXPECT_FALSE(none->StepValueAdd(1));
    EXPECT_EQ(none->StatusWord(), ItemStatus::NotValidYet);

    FakeItemHost offline;
    offline.stateCode = -1;
    auto map = OneCell(offline, 100);
    EXPECT_TRUE(map->StepValueMultiply(3));
    // Step 3 is a tenth, so 100 becomes 110. A lost link shows in the status but does not prevent
    // the edit.
    EXPECT_EQ(Cell(*map), 110);
    EXPECT_EQ(map->StatusWord(), ItemStatus::LinkLost);
}

TEST(RichnessMap, WithLambdaShownTheEditsGoTheOtherWay) {
    struct Case {
        const char* what;
        bool lambda;
        int type;
        // The edits act through the base class reference, so the table checks that each call
        // reaches the behaviour of the map's own kind. The lambdas capture nothing, which lets
        // them convert to a plain function pointer.
        void (*edit)(CCorvDatMab&);
        uint16_t expected;
    };
    // Lambda is the reciprocal of richness, so doubling it halves the stored word. The
    // multiplicative step takes off a tenth, giving 900, and does not divide by 1.1, which would
    // give 909. A factor of 0 would mean a division by 0 and is ignored. The PHASE row does go up,
    // by 137 for 1.5 degrees, where a plain PHASE map adds 136.
    const Case cases[] = {
        {"a factor 2 halves", true, 0, [](CCorvDatMab& m) { m.ApplyFactor(2); }, 500},
        {"a step +1 lowers", true, 0, [](CCorvDatMab& m) { m.StepValueAdd(1); }, 999},
        {"a multiplicative step +3 lowers by a tenth", true, 0,
         [](CCorvDatMab& m) { m.StepValueMultiply(3); }, 900},
        {"a factor 0 changes nothing", true, 0, [](CCorvDatMab& m) { m.ApplyFactor(0); }, 1000},
        {"an offset of lambda in thousandths", true, 0, [](CCorvDatMab& m) { m.ApplyOffset(0.01); }, 990},
        {"richness shown: a factor 2 doubles", false, 0, [](CCorvDatMab& m) { m.ApplyFactor(2); }, 2000},
        {"richness shown: an offset adds raw", false, 0, [](CCorvDatMab& m) { m.ApplyOffset(3); }, 1003},
        {"degrees on a PHASE map: a hundred hundredths each", true, 2,
         [](CCorvDatMab& m) { m.ApplyOffset(1.5); }, 1137},
    };
    for (const Case& c : cases) {
        FakeItemHost host;
        host.richnessAsLambda = c.lambda;
        auto map = OneCell<CCorvDatMal>(host, 1000, {.type = c.type});
        c.edit(*map);
        EXPECT_EQ(Cell(*map), c.expected) << c.what;
    }
}

TEST(RichnessMap, CellsShowInTheReciprocalFormatOfTheirType) {
    struct Case {
        int type;
        bool lambda;
        int format;
    };
    const Case cases[] = {{0, true, 58}, {3, true, 58},  {1, true, 59},
                          {7, true, 62}, {21, true, 76}, {7, false, 7}};
    for (const Case& c : cases) {
        FakeItemHost host;
        host.richnessAsLambda = c.lambda;
        auto map = OneCell<CCorvDatMal>(host, 1000, {.type = c.type});
        EXPECT_EQ(map->GetWordFormat(0, 0), c.format) << c.type;
        // Scale words keep their own format; the reciprocal one is for the cells alone.
        EXPECT_EQ(map->GetWordFormat(-1, 0), 0) << c.type;
    }
}

TEST(InjectionMap, AnAngleIsTheSmallestThatLastsTheDuration) {
    using namespace InjectionAngle;
    // A revolution lasts 60000000 divided by the speed, in the unit of the durations. Speed 0
    // counts as 1, which avoids the division by 0.
    EXPECT_EQ(RevolutionOf(1000), 60000u);
    EXPECT_EQ(RevolutionOf(0), 60000000u);
    EXPECT_EQ(AngleOf(250, RevolutionOf(1000)), 150u);
    // Angles are in hundredths of a degree, 36000 to a revolution. 251 * 36000 / 60000 is 150.6,
    // and it is rounded up because 150 would end before the duration does.
    EXPECT_EQ(AngleOf(251, RevolutionOf(1000)), 151u);
    EXPECT_EQ(AngleOf(60000, RevolutionOf(0)), 36u);
    EXPECT_EQ(AngleOf(0, RevolutionOf(6000)), 0u);

    FakeItemHost host;
    host.durationAsAngle = true;
    auto map = OneCell<CCorvDatMai>(host, 250);
    EXPECT_EQ(map->GetWord(0, 0), 150);
    EXPECT_EQ(map->FormatCell(0, 0), QStringLiteral("    1.50"));
    host.durationAsAngle = false;
    EXPECT_EQ(map->GetWord(0, 0), 250);
}

TEST(InjectionMap, WithAnglesShownAnEditMovesTheDurationByAtLeastOneUnit) {
    struct Case {
        const char* what;
        uint16_t speed, duration;
        void (*edit)(CCorvDatMab&);
        uint16_t expected;
        uint32_t angle;
    };
    // At speed 6000 one unit of duration is 3.6 hundredths, so angle 361 converts back to duration
    // 100. The edit then moves the duration by one anyway, to 101, or it would seem to do nothing.
    // At 2000 the angle is 72000, more than 16 bits hold. At speed 0 the new angle 72 times
    // 60000000 is 4320000000, past 32 bits; the duration of 120000 that follows is limited to
    // 65535.
    const Case cases[] = {
        {"+1 at 1000 rpm", 1000, 250, [](CCorvDatMab& m) { m.StepValueAdd(1); }, 251, 151},
        {"+1 where angles share durations", 6000, 100, [](CCorvDatMab& m) { m.StepValueAdd(1); }, 101, 364},
        {"-1 there", 6000, 100, [](CCorvDatMab& m) { m.StepValueAdd(-1); }, 99, 357},
        {"x0.999 still shortens", 6000, 100, [](CCorvDatMab& m) { m.StepValueMultiply(-1); }, 99, 357},
        {"0.99 of 720 degrees keeps 99 percent", 2000, 60000, [](CCorvDatMab& m) { m.ApplyFactor(0.99); },
         59400, 71280},
        {"an offset below 0 ends at 0", 1000, 250, [](CCorvDatMab& m) { m.ApplyOffset(-5); }, 0, 0},
        {"at speed 0 the products keep 64 bits", 0, 60000, [](CCorvDatMab& m) { m.ApplyOffset(0.36); }, 65535,
         39},
    };
    for (const Case& c : cases) {
        FakeItemHost host;
        host.durationAsAngle = true;
        auto map = OneCell<CCorvDatMai>(host, c.duration, {}, c.speed);
        c.edit(*map);
        EXPECT_EQ(Cell(*map), c.expected) << c.what;
        EXPECT_EQ(map->Angles().back(), c.angle) << c.what;
    }
    // A duration of 0 cannot be lowered: the offset ends at once.
    FakeItemHost host;
    host.durationAsAngle = true;
    auto zero = OneCell<CCorvDatMai>(host, 0);
    // False tells the caller that no cell changed.
    EXPECT_FALSE(zero->ApplyOffset(-1));
}

TEST(InjectionMap, ANewSpeedChangesNoDurationOnlyTheAnglesOfItsLine) {
    FakeItemHost host;
    host.durationAsAngle = true;
    auto map = MakeMap<CCorvDatMai>(host, kMap);
    GiveImage(*map, MapWords({1000, 2000}, {1}, {250, 250}));
    map->SelectRange(-1, 0, -1, 0);
    ASSERT_TRUE(map->StepValueAdd(1));
    EXPECT_EQ(map->Image(), MapWords({1001, 2000}, {1}, {250, 250}));
    // The angles lie at the same positions as the cells in the image. At 1001 a revolution is
    // slightly shorter, so 250 now needs 151; the line at 2000 keeps 250 * 36000 / 30000 = 300.
    EXPECT_EQ(map->Angles()[12], 151u);
    EXPECT_EQ(map->Angles()[13], 300u);
    EXPECT_TRUE(map->IsCellEditable(-1, 0));
    EXPECT_FALSE(map->IsCellEditable(0, 0));
}

TEST(MapCorners, EachKindShowsItsOwnCorner) {
    FakeItemHost host;
    auto richness = MakeVariable<CCorvDatVal>(host, 0x10020, "RICHNESS");
    auto speed = MakeVariable(host, 0x10021, "SPEED");
    struct Case {
        const char* what;
        int xAxis, yAxis;
        bool lambda;
        const char* corner;
    };
    // The left part of the corner belongs to the X axis variable and the right part to the Y axis
    // one. A part stays blank when its axis has no richness variable or, with -1, no variable at
    // all, and the text keeps its eight characters.
    const Case cases[] = {
        {"richness lines", 0x10020, 0x10021, false, "Ric\\    "},
        {"richness both", 0x10020, 0x10020, false, "Ric\\Ric "},
        {"lambda columns", 0x10021, 0x10020, true, "   \\Lam "},
        {"no reciprocal axis", 0x10021, -1, false, "        "},
    };
    for (const Case& c : cases) {
        host.richnessAsLambda = c.lambda;
        auto map = MakeMap(host, kMap, "M", {.xAxis = c.xAxis, .yAxis = c.yAxis});
        GiveImage(*map, CountingMap(1, 1));
        EXPECT_EQ(map->FormatCell(-1, -1), QString::fromUtf8(c.corner)) << c.what;
        // Formatting a cell also makes it the current one, the corner included.
        EXPECT_EQ(map->CurrentColumn(), -1) << c.what;
    }
    host.richnessAsLambda = false;
    auto mal = MakeMap<CCorvDatMal>(host, kMap, "M");
    EXPECT_EQ(mal->FormatCell(-1, -1), QStringLiteral("Richness"));
    host.durationAsAngle = true;
    auto mai = MakeMap<CCorvDatMai>(host, kMap, "M");
    EXPECT_EQ(mai->FormatCell(-1, -1), QString::fromUtf8("Inj.\u00B0   "));
    // The same map changes its corner as soon as the host's flag does, so the text is chosen at
    // each call and not when the map is made.
    host.durationAsAngle = false;
    EXPECT_EQ(mai->FormatCell(-1, -1), QStringLiteral("Inj.Time"));
}
}  // namespace
