// Maps: the selection and its moves, the operating-point cursor that follows the axis variables,
// the following of the cursor, and what the page grids hear of them.
#include "map_fixtures.h"

#include <gtest/gtest.h>

namespace {
constexpr uint32_t kMap = 0x10300;
constexpr uint32_t kSpeed = 0x10010;
constexpr uint32_t kLoad = 0x10011;
constexpr int kPage = 21;

struct Cursor : ::testing::Test {
    FakeItemHost host;
    std::unique_ptr<CCorvDatVar> speed = MakeVariable(host, kSpeed, "ENGINE_SPEED");
    std::unique_ptr<CCorvDatVar> load = MakeVariable(host, kLoad, "ENGINE_LOAD");
    std::unique_ptr<CCorvDatMap> map;

    void SetUp() override {
        map = MakeMap(host, kMap, "IGNITION_MAP",
                      {.xAxis = static_cast<int>(kSpeed), .yAxis = static_cast<int>(kLoad)});
        ASSERT_NE(map, nullptr);
        map->AddSupervisor(SupervisionList::Pages, kPage);
        GiveImage(*map, MapWords({1000, 2000, 3000}, {10, 20}, {1, 2, 3, 4, 5, 6}));
    }
    // The engine speed as the machine sends it. A page on the screen reads the map's scales as it
    // is told of a new input; one off the screen reads nothing.
    void Speed(uint16_t rpm) {
        const int told = host.Count(ItemEvent::PageMapLineValues);
        speed->RequestRead(RequestMode::Read1);
        speed->NextRequest();
        speed->ProcessReply(WordReply(rpm));
        if (pageOnScreen && host.Count(ItemEvent::PageMapLineValues) > told) map->FormatCell(-1, 0);
    }
    bool pageOnScreen = true;
};

TEST_F(Cursor, TheCursorCoversTheLinesAroundTheSpeedAndTheSelectionFollowsTheNearest) {
    ASSERT_TRUE(map->SetCursorTracking(true));
    Speed(2400);
    EXPECT_EQ(map->GetCursorRange().firstRow, 1);
    EXPECT_EQ(map->GetCursorRange().lastRow, 2);
    EXPECT_EQ(map->GetRange().firstRow, 1);
    EXPECT_EQ(map->GetRange().lastRow, 1);
    Speed(2600);
    EXPECT_EQ(map->GetCursorRange().lastRow, 2);
    EXPECT_EQ(map->GetRange().firstRow, 2);
    EXPECT_EQ(map->GetRange().lastRow, 2);
    EXPECT_GE(host.Count(ItemEvent::PageMapSelection), 1);
    EXPECT_GE(host.Count(ItemEvent::PageMapCursor), 1);
    EXPECT_GE(host.Count(ItemEvent::PageMapLineValues), 2);

    // An arrow key ends the following: the selection stays where the key put it.
    map->MoveRangeUp();
    EXPECT_FALSE(map->GetCursorTracking());
    Speed(1000);
    EXPECT_EQ(map->GetRange(), (CellRange{0, 1, 0, 1}));
    EXPECT_EQ(map->GetCursorRange().firstRow, 0);
    EXPECT_EQ(map->GetCursorRange().lastRow, 0);
}

TEST_F(Cursor, TheScalesHearOfANewInputOnlyWhenItsTextOrTheCursorChanges) {
    speed->SetDisplayFormat(DisplayFormat::Reciprocal);  // 1000000 / rpm, three decimals
    Speed(60000);
    struct Step {
        uint16_t rpm;
        int told;  // line-scale value events
        const char* why;
    };
    const Step steps[] = {
        {60001, 0, "0.016 again, beyond the last line as before"},
        {60001, 0, "the same raw value"},
        {50000, 1, "0.020: a new text"},
        {2400, 1, "0.416, and the cursor moves between lines 1 and 2"},
        {2401, 0, "0.416 again, between the same lines"},
        {2999, 1, "0.333: a new text"},
        {3000, 1, "0.333 again, but the cursor moves onto line 2"},
    };
    for (const Step& step : steps) {
        host.ClearRecords();
        Speed(step.rpm);
        EXPECT_EQ(host.Count(ItemEvent::PageMapLineValues), step.told) << step.why;
    }
    // What a page shows is made when it opens: the first input after is told whatever it shows.
    map->RemoveSupervisor(SupervisionList::Pages, kPage);
    Speed(2999);
    map->AddSupervisor(SupervisionList::Pages, kPage);
    host.ClearRecords();
    Speed(2998);  // 0.333 between lines 1 and 2, as the input before
    EXPECT_EQ(host.Count(ItemEvent::PageMapLineValues), 1);
}

TEST_F(Cursor, APageOffTheScreenIsToldOnceAndReadsTheNewestCursorAndScaleValueWhenItIsBack) {
    Speed(1500);
    pageOnScreen = false;
    host.ClearRecords();
    Speed(2400);  // between lines 1 and 2
    EXPECT_EQ(host.Count(ItemEvent::PageMapCursor), 1);
    EXPECT_EQ(host.Count(ItemEvent::PageMapLineValues), 1);
    for (uint16_t rpm : {2600, 1200, 3000, 2500}) Speed(rpm);
    EXPECT_EQ(host.Count(ItemEvent::PageMapCursor), 1) << "told once, nothing more while unread";
    EXPECT_EQ(host.Count(ItemEvent::PageMapLineValues), 1);
    EXPECT_EQ(map->LastXInput(), 2500);
    EXPECT_EQ(map->GetCursorRange().firstRow, 1) << "the cursor itself follows the input";
    EXPECT_EQ(map->GetCursorRange().lastRow, 2);

    // Back on the screen the page reads the map: what came meanwhile, and it is told again after.
    map->FormatCell(-1, 0);
    EXPECT_EQ(speed->FormatCell(0, 0).trimmed(), "2500");
    pageOnScreen = true;
    host.ClearRecords();
    Speed(1000);
    EXPECT_EQ(host.Count(ItemEvent::PageMapCursor), 1);
    EXPECT_EQ(host.Count(ItemEvent::PageMapLineValues), 1);
    Speed(1001);
    EXPECT_EQ(host.Count(ItemEvent::PageMapLineValues), 2) << "a new text, told as before";
}

TEST_F(Cursor, TheInputIsPlacedByTheInterpolationModeOfTheAxis) {
    struct Case {
        uint16_t flags;
        int32_t input;
        int first, last;
    };
    const Case cases[] = {
        {0x00, 2600, 1, 2}, {0x04, 2600, 2, 2}, {0x01, 2600, 1, 1}, {0x10, 2600, 1, 2},
        {0x00, 3000, 2, 2}, {0x04, 3100, 2, 2}, {0x01, 9000, 2, 2}, {0x00, 500, 0, 0},
        {0x04, 500, 0, 0},  {0x04, 2000, 1, 1}, {0x00, 2000, 1, 1}, {0x02, 2600, 1, 2},
    };
    for (const Case& c : cases) {
        FakeItemHost other;
        auto m = MakeMap(other, kMap, "M", {.msi = 1});
        GiveImage(*m, MapWords({1000, 2000, 3000}, {10, 20}, {1, 2, 3, 4, 5, 6}, c.flags));
        m->SetLineInput(c.input, false);
        EXPECT_EQ(m->GetCursorRange().firstRow, c.first) << c.flags << " " << c.input;
        EXPECT_EQ(m->GetCursorRange().lastRow, c.last) << c.flags << " " << c.input;
    }
    Speed(2500);
    map->SetColumnInput(15, false);
    EXPECT_EQ(map->GetCursorRange(), (CellRange{0, 1, 1, 2}));
}

TEST_F(Cursor, FollowingNeedsTheEdiAttribute) {
    FakeItemHost other;
    auto fixed = MakeMap(other, kMap, "M", {.rce = 0, .edi = 0});
    GiveImage(*fixed, CountingMap(2, 2));
    EXPECT_FALSE(fixed->SetCursorTracking(true));
    EXPECT_EQ(fixed->GetRange(), CellRange{});
}

TEST_F(Cursor, RebindingAnAxisTellsThePagesAndPlacesTheNewInput) {
    auto other = MakeVariable(host, 0x10012, "BOOST");
    ValueRecord boost = int32_t{15};
    other->SetValueRecord(boost);
    host.ClearRecords();
    map->SetYAxisId(0x10012);
    EXPECT_EQ(map->YAxisId(), 0x10012);
    EXPECT_TRUE(load->YAxisUsers().empty());
    EXPECT_EQ(other->YAxisUsers(), (std::vector<uint32_t>{kMap}));
    EXPECT_EQ(host.Count(ItemEvent::PageMapColumnScale), 1);
    EXPECT_EQ(map->GetCursorRange().firstColumn, 0);
    EXPECT_EQ(map->GetCursorRange().lastColumn, 1);
    // An id that names no variable unbinds the axis.
    map->SetYAxisId(kMap);
    EXPECT_EQ(map->YAxisId(), -1);
    EXPECT_TRUE(other->YAxisUsers().empty());
}

struct Selection : ::testing::Test {
    FakeItemHost host;
    std::unique_ptr<CCorvDatMap> map = MakeMap(host, kMap);
    void SetUp() override { GiveImage(*map, CountingMap(3, 4)); }
};

TEST_F(Selection, MovesStayOnTheMapAndItsScales) {
    struct Case {
        const char* what;
        CellRange from;
        CellRange (CCorvDatMab::*move)();
        CellRange to;
    };
    const Case cases[] = {
        {"up from line 0 onto the column scale", {1, 0, 2, 1}, &CCorvDatMab::MoveRangeUp, {1, -1, 2, -1}},
        {"up again does nothing", {1, -1, 2, -1}, &CCorvDatMab::MoveRangeUp, {1, -1, 2, -1}},
        {"left from column 0 onto the line scale", {0, 1, 1, 2}, &CCorvDatMab::MoveRangeLeft, {-1, 1, -1, 2}},
        {"left from column 0 of the column scale",
         {0, -1, 0, -1},
         &CCorvDatMab::MoveRangeLeft,
         {0, -1, 0, -1}},
        {"down from the column scale", {2, -1, 2, -1}, &CCorvDatMab::MoveRangeDown, {2, 0, 2, 0}},
        {"down stops at the last line", {0, 1, 0, 2}, &CCorvDatMab::MoveRangeDown, {0, 2, 0, 2}},
        {"right stops at the last column", {3, 0, 3, 0}, &CCorvDatMab::MoveRangeRight, {3, 0, 3, 0}},
        {"extend down", {0, 0, 0, 0}, &CCorvDatMab::ExtendRangeDown, {0, 0, 0, 1}},
        {"extend down at the end", {0, 0, 0, 2}, &CCorvDatMab::ExtendRangeDown, {0, 0, 0, 2}},
        {"extend right on the line scale", {-1, 0, -1, 0}, &CCorvDatMab::ExtendRangeRight, {-1, 0, -1, 0}},
        {"shrink up", {0, 0, 1, 2}, &CCorvDatMab::ShrinkRangeUp, {0, 0, 1, 1}},
        {"shrink left to one column", {2, 0, 2, 0}, &CCorvDatMab::ShrinkRangeLeft, {2, 0, 2, 0}},
    };
    for (const Case& c : cases) {
        map->SetSelection(c.from.firstColumn, c.from.firstRow, c.from.lastColumn, c.from.lastRow);
        ASSERT_EQ(map->GetRange(), c.from) << c.what;
        EXPECT_EQ((map.get()->*c.move)(), c.to) << c.what;
        EXPECT_EQ(map->GetRange(), c.to) << c.what;
    }
}

TEST_F(Selection, ASelectionIsLimitedToTheCounts) {
    EXPECT_EQ(map->SelectRange(9, 9, 12, 14), (CellRange{3, 2, 3, 2}));
    EXPECT_EQ(map->SelectRange(-1, 1, 5, 7), (CellRange{-1, 1, -1, 2}));
    // The corner and anything left of the scales leave it.
    EXPECT_EQ(map->SelectRange(-1, -1, 2, 2), (CellRange{-1, 1, -1, 2}));
    EXPECT_EQ(map->SelectRange(-2, 0, 2, 2), (CellRange{-1, 1, -1, 2}));
    // A new image of another size takes the selection in.
    FakeItemHost other;
    auto resizable = MakeMap(other, kMap, "M", {.msi = 1});
    GiveImage(*resizable, CountingMap(3, 4));
    resizable->SelectRange(3, 2, 3, 2);
    GiveImage(*resizable, CountingMap(2, 2));
    EXPECT_EQ(resizable->GetRange(), (CellRange{1, 1, 1, 1}));
}
}  // namespace
