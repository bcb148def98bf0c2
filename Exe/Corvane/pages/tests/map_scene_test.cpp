// The 3D view's scene without OpenGL: tables, surface, grid lines, selection marks and camera.
#include "pages/map_scene.h"
#include "pages/map_camera.h"
#include "pages/outline_font.h"

#include "map_fixtures.h"

#include <gtest/gtest.h>

namespace {
// An image that gives no table is reported as a failure, but the test goes on with an empty table
// instead of reading an empty optional.
Map3DTable TableOf(const Words& image) {
    const std::optional<Map3DTable> table = Map3DTables::Load(image, false, false);
    EXPECT_TRUE(table.has_value());
    return table.value_or(Map3DTable{});
}

TEST(Map3DTables, OnlyADrawableImageGivesATable) {
    Words good = MapWords({1, 2}, {1, 2}, {1, 2, 3, 4});
    EXPECT_TRUE(Map3DTables::CheckTable(good));
    Words flat = MapWords({1, 1}, {1, 2}, {1, 2, 3, 4}, 0x01);  // stairs may not grow, the view needs it
    // Each bad image differs from the good one in a single respect: a scale that does not grow,
    // word 6, or a missing last cell. The image of one word has not even a whole header.
    Words typed = good;
    typed[6] = 22;
    Words shorter = good;
    shorter.pop_back();
    for (const Words& bad : {flat, typed, shorter, Words{2}})
        EXPECT_FALSE(Map3DTables::Load(bad, false, false));
}

TEST(Map3DTables, RichnessShowsAsLambdaAndDurationsAsScaledAngles) {
    // Each cell becomes 65535 divided by its value, without the fraction: 2 gives 32767 and 1000
    // gives 65. A cell of 0 must not be divided by and shows as the largest value, 65535.
    const Words richness = MapWords({1}, {1, 2, 3, 4}, {0, 1, 2, 1000});
    EXPECT_EQ(Map3DTables::Load(richness, true, false)->cells,
              (std::vector<uint16_t>{65535, 65535, 32767, 65}));
    // With only zero durations the largest angle is 0, so scaling by it has to be avoided; the
    // cells stay 0.
    const Words zero = MapWords({1000, 2000}, {1}, {0, 0});
    EXPECT_EQ(Map3DTables::Load(zero, false, true)->cells, (std::vector<uint16_t>{0, 0}));
    // 250 at 1000 rpm lasts 150 hundredths of a degree, 250 at 2000 rpm 300: the largest is 65535.
    const Words durations = MapWords({1000, 2000}, {1}, {250, 250});
    // The angles are scaled by 65535 / 300, so 150 becomes 32767.5 and loses its fraction. The
    // line scale supplies the engine speed.
    EXPECT_EQ(Map3DTables::Load(durations, false, true)->cells, (std::vector<uint16_t>{32767, 65535}));
}

TEST(COutlineFont, TextsStandOnTheBaselineOneUnitToTheFontSize) {
    COutlineFont font;
    // The reference is kept to the end of the test, where its address is compared. The outline of
    // the space is made in between, so stored outlines must not move when another is added.
    const std::vector<QPolygonF>& digits = font.Outline(QStringLiteral("12.5"));
    ASSERT_FALSE(digits.empty());
    QRectF box;
    // QRectF takes the smaller y as its top. With y growing upwards, top is therefore the lower
    // edge of the text and bottom the upper one.
    for (const QPolygonF& contour : digits) box |= contour.boundingRect();
    // y upwards: digits lie above the baseline and below one unit.
    EXPECT_GT(box.top(), -0.05);
    EXPECT_LT(box.bottom(), 1.0);
    EXPECT_GT(box.height(), 0.4);
    EXPECT_TRUE(font.Outline(QStringLiteral(" ")).empty());
    EXPECT_EQ(&font.Outline(QStringLiteral("12.5")), &digits) << "an outline is made once";
}

TEST(Map3DScene, TheSurfaceFollowsTheShapeOfTheMap) {
    struct Case {
        int lines, columns;
        int style;
        size_t series;  // three fixed, then the floor grid and the drop lines
    };
    // A single cell is drawn as a point, one line or one column as a strip, and anything larger as
    // a surface. The floor grid and the drop lines each take one series for every line and column:
    // 3 x 4 gives 7 of each, so 17 series with the three fixed ones.
    const Case cases[] = {{1, 1, Map3DSeries::Points, 3 + 2 + 2},
                          {1, 4, Map3DSeries::Strip, 3 + 5 + 5},
                          {3, 1, Map3DSeries::Strip, 3 + 4 + 4},
                          {3, 4, Map3DSeries::Surface, 3 + 7 + 7}};
    for (const Case& c : cases) {
        Map3DScene scene;
        scene.Build(TableOf(CountingMap(c.lines, c.columns)));
        const Map3DSeries& surface = scene.Series()[Map3DScene::SurfaceSeries];
        EXPECT_EQ(surface.style, c.style) << c.lines << "x" << c.columns;
        EXPECT_EQ(scene.Series().size(), c.series) << c.lines << "x" << c.columns;
        ASSERT_TRUE(surface.RegularGrid());
        EXPECT_EQ(surface.RegularGrid()->rows, c.lines);
        EXPECT_EQ(surface.RegularGrid()->columns, c.columns);
    }
    // Built again, the grid lines of the last build go.
    Map3DScene scene;
    // The first build leaves 17 series; if the second only added its own, the count would exceed
    // 7.
    scene.Build(TableOf(CountingMap(3, 4)));
    scene.Build(TableOf(CountingMap(1, 1)));
    EXPECT_EQ(scene.Series().size(), 7u);
}

TEST(Map3DScene, PointsLieInTheBoxOfTheScalesAndValues) {
    Map3DScene scene;
    scene.Build(TableOf(MapWords({1000, 3000}, {10, 30}, {100, 200, 300, 1100})));
    EXPECT_EQ(scene.BoxMinimum(), (Point3{0, 0, 0}));
    EXPECT_EQ(scene.BoxMaximum(), (Point3{20, 1100, 2000}));
    EXPECT_EQ(scene.Series()[Map3DScene::SurfaceSeries].points,
              (std::vector<Point3>{{0, 100, 0}, {20, 200, 0}, {0, 300, 2000}, {20, 1100, 2000}}));
    // The box is mapped to -0.5..0.5 on each axis: x is 20 / 20 - 0.5, y is 1100 / 1100 - 0.5 and
    // z is 0 / 2000 - 0.5. A point outside the box, such as x = 21, gives no result.
    EXPECT_EQ(scene.Normalised({20, 1100, 0}), (Point3{0.5f, 0.5f, -0.5f}));
    EXPECT_FALSE(scene.Normalised({21, 0, 0}));
    // The drop line of line 1 falls from its first cell to the floor.
    EXPECT_EQ(scene.Series()[3 + 4 + 1].points, (std::vector<Point3>{{0, 300, 2000}, {0, 0, 2000}}));
    EXPECT_EQ(scene.Series()[3 + 4 + 1].lineColour, Map3DColour::LineDrop);
}

TEST(Map3DScene, MarksShowTheSelectionWhereItMayBeUsed) {
    const Map3DTable table = TableOf(MapWords({1000, 3000}, {10, 30}, {100, 200, 300, 1100}));
    struct Case {
        const char* what;
        CellRange selection;
        bool allowed;
        std::vector<Point3> marks;
    };
    const Case cases[] = {
        {"a cell", {1, 0, 1, 0}, true, {{20, 200, 0}}},
        {"line-scale entries", {-1, 0, -1, 1}, true, {{0, 0, 0}, {0, 0, 2000}}},
        {"a column-scale entry", {1, -1, 1, -1}, true, {{20, 0, 0}}},
        {"no selection", {}, true, {}},
        {"a level too low", {1, 0, 1, 0}, false, {}},
        {"beyond the table taken", {1, 1, 5, 6}, true, {{20, 1100, 2000}}},
    };
    for (const Case& c : cases) {
        Map3DScene scene;
        scene.Build(table);
        scene.MarkSelection(table, c.selection, c.allowed);
        EXPECT_EQ(scene.Series()[Map3DScene::SelectionMarks].points, c.marks) << c.what;
        EXPECT_EQ(scene.Series()[Map3DScene::SelectionMarks].pointColour, Map3DColour::Selection);
    }
}

TEST(Map3DScene, ARightClickSwitchesBetweenSurfaceAndWireFrame) {
    Map3DScene scene;
    scene.ToggleFilled();
    EXPECT_TRUE(scene.Series()[Map3DScene::SurfaceSeries].filled);
    // One toggle after the build gives the wire frame, so the surface was still filled once the
    // new table had been built.
    scene.Build(TableOf(CountingMap(2, 2)));
    scene.ToggleFilled();
    EXPECT_FALSE(scene.Series()[Map3DScene::SurfaceSeries].filled);
    scene.ToggleFilled();
    EXPECT_TRUE(scene.Series()[Map3DScene::SurfaceSeries].filled);
}

TEST(Map3DCamera, ADragTurnsPansOrZooms) {
    struct Case {
        Qt::KeyboardModifiers modifiers;
        Map3DCamera expected;
    };
    // From the default camera, at distance 3.5, pan 0 and 0.08 and rotation 5 and 130, a drag of
    // 20, 20 turns both angles by half a degree a pixel. With Control it pans by 0.005 a pixel,
    // with y running the other way. With Shift the drag is 20, 30 and adds 0.1 to the distance.
    const Case cases[] = {
        {Qt::NoModifier, {3.5f, 0.0f, 0.08f, 15.0f, 140.0f, 0.0f}},
        {Qt::ShiftModifier, {3.6f, 0.0f, 0.08f, 5.0f, 130.0f, 0.0f}},
        {Qt::ControlModifier, {3.5f, 0.1f, -0.02f, 5.0f, 130.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Map3DCamera camera;
        camera.Drag(20, 20 + (c.modifiers == Qt::ShiftModifier ? 10 : 0), c.modifiers);
        EXPECT_FLOAT_EQ(camera.distance, c.expected.distance);
        EXPECT_FLOAT_EQ(camera.panX, c.expected.panX);
        EXPECT_FLOAT_EQ(camera.panY, c.expected.panY);
        EXPECT_FLOAT_EQ(camera.rotationX, c.expected.rotationX);
        EXPECT_FLOAT_EQ(camera.rotationY, c.expected.rotationY);
    }
    // The box's centre sits in front of the eye, between the planes.
    const QVector3D eye = Map3DCamera{}.ModelView().map(QVector3D(0, 0, 0));
    EXPECT_FLOAT_EQ(eye.z(), -3.5f);
    // A client of height 0, as a window may have before its layout, must not lead to a division by
    // zero; it is projected like a square one.
    EXPECT_EQ(Map3DCamera{}.Projection(100, 0), Map3DCamera{}.Projection(100, 100));
}

TEST(Map3DCamera, AxisLabelsThatWouldStandOnEachOtherAreThinned) {
    // Labels 0.035 high at the front edges of the box, as the view draws them, in a client of
    // 520 x 400; turned further about y, the camera sees the line axis nearly end on and its labels
    // closer together.
    const auto along = [](int count, bool columns) {
        std::vector<QVector3D> anchors;
        for (int i = 0; i < count; ++i) {
            // The anchors spread evenly from -0.5 to 0.5: four labels stand at -0.5, -1/6, 1/6 and
            // 0.5. A single label is placed at -0.5, since count - 1 would divide by zero.
            const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f : -0.5f;
            anchors.push_back(columns ? QVector3D(t + 0.02f, -0.51f, -0.51f) : QVector3D(-0.51f, -0.51f, t));
        }
        return anchors;
    };
    struct Case {
        int labels;
        bool columns;
        float rotationY;
        int stride;
    };
    // A stride of n keeps each nth label. Four labels fit as they are, and sixteen need every
    // second one left out. Seen nearly end on at 165 degrees, the line axis has room only for
    // labels 0 and 10.
    const Case cases[] = {
        {4, false, 130.0f, 1}, {4, true, 130.0f, 1},    {16, false, 130.0f, 2},
        {16, true, 130.0f, 2}, {16, false, 165.0f, 10}, {1, false, 130.0f, 1},
    };
    for (const Case& c : cases) {
        Map3DCamera camera;
        camera.rotationY = c.rotationY;
        EXPECT_EQ(camera.LabelStride(along(c.labels, c.columns), 0.035f * 0.73f, 520, 400), c.stride)
            << c.labels << (c.columns ? " columns" : " lines") << " at " << c.rotationY;
    }
}
}  // namespace
