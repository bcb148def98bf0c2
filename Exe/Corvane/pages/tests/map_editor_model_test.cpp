// The map editor's working image: cursor, steps, insertion and deletion, interpolation and undo.
#include "pages/map_editor_model.h"
#include "map_fixtures.h"

#include <gtest/gtest.h>

namespace {
using Outcome = MapEditorModel::Outcome;

// Every other fact keeps its default; tests that need a minimum, an initial value or a type set it
// on their own copy.
MapEditorFacts Resizable() {
    MapEditorFacts facts;
    facts.resizable = true;
    return facts;
}

// A map of one column whose line scale and cells are given.
MapEditorModel Column(const Words& lineScale, const Words& cells, uint16_t flags = 0,
                      MapEditorFacts facts = Resizable()) {
    // The single column with scale entry 10 leaves one cell to each line, so cell n of the list
    // stands at Word(0, n).
    return MapEditorModel(MapWords(lineScale, {10}, cells, flags), facts);
}

// The cells are the last lines times columns words of an image, so counting back from its end
// finds them whatever the lengths of the header and the two scales. A map of 3 lines and 1 column
// gives its last 3 words.
Words CellsOf(const MapEditorModel& model) {
    const Words& image = model.Image();
    return Words(image.end() - model.Lines() * model.Columns(), image.end());
}

TEST(MapEditorModel, ALineInsertedBetweenTwoTakesTheirInterpolatedValues) {
    // A new model has its cursor on cell 0, 0. A CellRange reads first column, first line, last
    // column, last line, and -1 stands for a scale, so one move left reaches the first entry of
    // the line scale.
    MapEditorModel model = Column({1000, 3000}, {100, 300});
    model.MoveLeft();
    ASSERT_EQ(model.Cursor(), (CellRange{-1, 0, -1, 0}));
    // With true the new line goes after the cursor's line, with false before it. Its scale entry
    // and cell start at 0 here.
    ASSERT_EQ(model.Insert(true), Outcome::Done);
    EXPECT_EQ(model.Image(), MapWords({1000, 0, 3000}, {10}, {100, 0, 300}));
    model.MoveDown();
    // A step of level 3 adds 100, so twenty of them bring the new scale entry from 0 to 2000. The
    // scale has to grow before lines can be interpolated.
    for (int i = 0; i < 20; ++i) model.Step(3, false);
    model.MoveRight();
    ASSERT_EQ(model.Cursor(), (CellRange{0, 1, 0, 1}));
    // 2000 lies halfway from 1000 to 3000, so the cell becomes 100 + 200 * 1000 / 2000 = 200.
    ASSERT_EQ(model.InterpolateLines(), Outcome::Done);
    EXPECT_EQ(model.Image(), MapWords({1000, 2000, 3000}, {10}, {100, 200, 300}));
    EXPECT_TRUE(model.CanUndo());
    // Undo takes back the interpolation alone: the inserted line stays with its cell at 0. Nothing
    // is left to undo afterwards, although the insertion and the steps came before.
    model.Undo();
    EXPECT_EQ(CellsOf(model), (Words{100, 0, 300}));
    EXPECT_FALSE(model.CanUndo());
}

TEST(MapEditorModel, InsertedLinesTakeTheMinimumAndTheVariablesInitialValue) {
    MapEditorFacts facts = Resizable();
    facts.cellMinimum = 7;
    // The 500 here and the 40 of the column are the values a new scale entry starts with; new
    // cells start at the cell minimum, 7.
    facts.line = {true, 0, 0, 0xFFFF, 500, false};
    facts.column = {true, 0, 0, 0xFFFF, 40, false};
    MapEditorModel model(CountingMap(4, 3), facts);
    model.SetCursor(-1, 0, -1, 0);
    ASSERT_EQ(model.Insert(false), Outcome::Done);
    EXPECT_EQ(model.Lines(), 5);
    // Word 0 holds the size of the image in bytes and must follow each change of shape: 9 header
    // words, 5 line entries, 3 column entries and 15 cells are 32 words, so 64.
    EXPECT_EQ(model.Image()[0], 2 * (9 + 5 + 3 + 15));
    EXPECT_EQ(model.Word(-1, 0), 500);
    // The former first line, with scale entry 100, has moved down to index 1 together with its
    // cells.
    EXPECT_EQ(model.Word(-1, 1), 100);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(model.Word(c, 0), 7);
    EXPECT_EQ(model.Word(0, 1), 1);

    // On the column scale the same call inserts a column. After column 1 it becomes column 2, and
    // 40 is stored even though the scale no longer grows.
    model.SetCursor(1, -1, 1, -1);
    ASSERT_EQ(model.Insert(true), Outcome::Done);
    EXPECT_EQ(model.Columns(), 4);
    EXPECT_EQ(model.Word(2, -1), 40);
    EXPECT_EQ((std::vector<int32_t>{model.Word(0, 1), model.Word(1, 1), model.Word(2, 1), model.Word(3, 1)}),
              (std::vector<int32_t>{1, 2, 7, 3}));
    model.SetCursor(2, -1, 2, -1);
    ASSERT_EQ(model.Suppress(), Outcome::Done);
    // Deleting the column must undo its insertion word for word, size included, so the image is
    // compared with that of a second model that only had the line inserted.
    EXPECT_EQ(model.Image(), [&] {
        MapEditorModel back(CountingMap(4, 3), facts);
        back.SetCursor(-1, 0, -1, 0);
        back.Insert(false);
        return back.Image();
    }());

    // On a cell the cursor does not say whether a line or a column is meant, so nothing is
    // inserted.
    model.SetCursor(0, 0, 0, 0);
    EXPECT_EQ(model.Insert(false), Outcome::CursorInCells);
    // The last remaining line cannot be deleted; a map keeps at least one.
    MapEditorModel single(CountingMap(1, 2), facts);
    single.SetCursor(-1, 0, -1, 0);
    EXPECT_EQ(single.Suppress(), Outcome::Nothing);
    EXPECT_EQ(single.Lines(), 1);
}

TEST(MapEditorModel, InterpolationChoosesItsReferenceLines) {
    // The lines first to last, both included, are recomputed from two lines outside them: the
    // nearest on each side, or the nearest two on one side when the other has none.
    struct Case {
        const char* what;
        Words scale, cells;
        int first, last;
        Outcome outcome;
        Words result;
    };
    const Case cases[] = {
        {"between lines 0 and 3", {0, 10, 20, 40}, {0, 7, 7, 300}, 1, 2, Outcome::Done, {0, 75, 150, 300}},
        {"beyond the last from 0 and 1",
         {0, 10, 20, 30},
         {0, 50, 7, 7},
         2,
         3,
         Outcome::Done,
         {0, 50, 100, 150}},
        {"before the first from 2 and 3",
         {0, 10, 20, 30},
         {7, 7, 200, 300},
         0,
         1,
         Outcome::Done,
         {0, 100, 200, 300}},
        {"three of four lines", {0, 10, 20, 30}, {1, 2, 3, 4}, 1, 3, Outcome::TooFewLines, {1, 2, 3, 4}},
        {"10.9 stores 10", {0, 10, 100}, {10, 0, 19}, 1, 1, Outcome::Done, {10, 10, 19}},
        {"-0.2 stores 0", {0, 10, 12}, {1, 0, 9}, 2, 2, Outcome::Done, {1, 0, 0}},
        {"65535.6 stores 65535", {0, 10, 11}, {65529, 65535, 9}, 2, 2, Outcome::Done, {65529, 65535, 65535}},
        {"a scale 10, 20, 20, 30",
         {10, 20, 20, 30},
         {1, 2, 3, 4},
         1,
         2,
         Outcome::LinesNotGrowing,
         {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        MapEditorModel model = Column(c.scale, c.cells);
        model.SetCursor(0, c.first, 0, c.last);
        EXPECT_EQ(model.InterpolateLines(), c.outcome) << c.what;
        // For a refused interpolation the expected cells are those given, so a refusal must leave
        // the map as it was.
        EXPECT_EQ(CellsOf(model), c.result) << c.what;
    }
}

TEST(MapEditorModel, TheEcuModeAndTheScalesDecideWhatMayBeInterpolated) {
    struct Case {
        uint16_t flags;
        Words lineScale, columnScale;
        Outcome lines, columns;
    };
    // Bit 0x40 forbids both directions, 0x01 the lines and 0x08 the columns, while 0x10 forbids
    // neither. The last case shows that a falling column scale also stops the interpolation of
    // lines.
    const Case cases[] = {
        {0x40, {1, 2, 3}, {1, 2, 3}, Outcome::ModeForbids, Outcome::ModeForbids},
        {0x01, {1, 2, 3}, {1, 2, 3}, Outcome::ModeForbids, Outcome::Done},
        {0x08, {1, 2, 3}, {1, 2, 3}, Outcome::Done, Outcome::ModeForbids},
        {0x10, {1, 2, 3}, {1, 2, 3}, Outcome::Done, Outcome::Done},
        {0x00, {1, 2, 3}, {3, 2, 1}, Outcome::ColumnsNotGrowing, Outcome::ColumnsNotGrowing},
    };
    for (const Case& c : cases) {
        // All nine cells are 1, so interpolating the lines changes no value before the columns are
        // tried.
        MapEditorModel model(MapWords(c.lineScale, c.columnScale, Words(9, 1), c.flags), Resizable());
        model.SetCursor(1, 1, 1, 1);
        EXPECT_EQ(model.InterpolateLines(), c.lines) << c.flags;
        EXPECT_EQ(model.InterpolateColumns(), c.columns) << c.flags;
    }
}

TEST(MapEditorModel, UndoKeepsTheEcuModeChosenSince) {
    MapEditorModel model = Column({0, 10, 20}, {0, 5, 20});
    model.SetCursor(0, 1, 0, 1);
    ASSERT_EQ(model.InterpolateLines(), Outcome::Done);
    // Word 3 holds the mode flags. It is written after the interpolation, so an undo that put back
    // the whole earlier image would lose 0x10.
    model.MutableImage()[3] = 0x10;
    model.Undo();
    EXPECT_EQ(CellsOf(model), (Words{0, 5, 20}));
    EXPECT_EQ(model.Image()[3], 0x10);
}

TEST(MapEditorModel, StepsWrapFlagsAndPhasesWithinTheirLimits) {
    struct Case {
        const char* what;
        int type;
        int32_t minimum, maximum;
        uint16_t word;
        int level;
        bool multiplicative;
        uint16_t result;
    };
    // A level 1 step adds 1 and level 3 adds 100. FLAG 15 + 1 passes the maximum and wraps to 0,
    // or to 10 where the minimum is 10. PHASE 1000 - 100 falls below its minimum and ends on 1000,
    // while UNSIGN 110 + 100 stops at 120. A multiplicative level 2 step adds one percent: 1000
    // gives 1010.
    const Case cases[] = {
        {"a FLAG 15 of 0..15 +1 wraps to 0", ValueType::Flag, 0, 15, 15, 1, false, 0},
        {"a multiplicative key steps a FLAG additively", ValueType::Flag, 0, 15, 15, 1, true, 0},
        {"a wrap lands on the minimum at least", ValueType::Flag, 10, 15, 15, 1, false, 10},
        {"a FLAG down from 10 of 10..15 stays", ValueType::Flag, 10, 15, 10, -1, false, 10},
        {"a PHASE wraps below its minimum", ValueType::Phase, 1000, 65535, 1000, -3, false, 1000},
        {"UNSIGN stops at its maximum", ValueType::Unsign, 0, 120, 110, 3, false, 120},
        {"a multiplicative step rounds", ValueType::Unsign, 0, 0xFFFF, 1000, 2, true, 1010},
    };
    for (const Case& c : cases) {
        MapEditorFacts facts;
        facts.cellType = c.type;
        facts.cellMinimum = c.minimum;
        facts.cellMaximum = c.maximum;
        MapEditorModel model(MapWords({1}, {1}, {c.word}), facts);
        model.Step(c.level, c.multiplicative);
        EXPECT_EQ(model.Word(0, 0), c.result) << c.what;
    }
}

TEST(MapEditorModel, TheCursorMovesOverTheScalesAndKeepsItsSizeOnAClick) {
    MapEditorModel model(CountingMap(4, 3), Resizable());
    model.ExtendDown();
    model.ExtendRight();
    model.Click(1, 2);
    EXPECT_EQ(model.Cursor(), (CellRange{1, 2, 2, 3}));
    // The corner where the two scales meet holds no value, so a click there leaves the cursor
    // alone.
    model.Click(-1, -1);
    EXPECT_EQ(model.Cursor(), (CellRange{1, 2, 2, 3}));
    model.SetCursor(0, 0, 1, 0);
    model.MoveUp();
    EXPECT_EQ(model.Cursor(), (CellRange{0, -1, 1, -1}));
    EXPECT_FALSE(model.CanInterpolateLines());
    EXPECT_TRUE(model.CanInterpolateColumns());
    model.MoveUp();
    EXPECT_EQ(model.Cursor(), (CellRange{0, -1, 1, -1}));
    model.ShrinkLeft();
    EXPECT_EQ(model.Cursor(), (CellRange{0, -1, 0, -1}));
    // A move left from column 0 of the column scale would end on the corner, so it is refused.
    model.MoveLeft();
    EXPECT_EQ(model.Cursor(), (CellRange{0, -1, 0, -1}));
}
}  // namespace
