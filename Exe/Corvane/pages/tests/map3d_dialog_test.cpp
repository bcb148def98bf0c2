// The 3D view of a map item: its title, how it follows the map, and its end with the map.
#include "pages/map3d_dialog.h"
#include "map_fixtures.h"
#include "pages/map3d_view.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace {
constexpr uint32_t kMap = 0x10300;
constexpr uint32_t kSpeed = 0x10010;

// Each test starts with a map of three lines and two columns and an open view linked to it. The
// view is held by a QPointer because the dialog can delete itself during a test; the pointer then
// turns null.
struct View3D : ::testing::Test {
    FakeItemHost host;
    // Declared after the host and before the map, so the map, which names this variable as its x
    // axis, is destroyed first.
    std::unique_ptr<CCorvDatVar> speed = MakeVariable(host, kSpeed, "ENGINE_SPEED");
    std::unique_ptr<CCorvDatMap> map;
    QPointer<CCorvMap3DDialog> view;

    void SetUp() override {
        map = MakeMap(host, kMap, "FUEL_MAP", {.xAxis = static_cast<int>(kSpeed)});
        map->SetTitleText(QStringLiteral("map"), 0, TextPart::Text);
        // Three x values, two y values, then the six cells line by line: 1 2, 3 4, 5 6.
        GiveImage(*map, MapWords({1000, 2000, 3000}, {10, 20}, {1, 2, 3, 4, 5, 6}));
        view = new CCorvMap3DDialog(QStringLiteral("machine"), *map, map->XAxisId(), map->YAxisId(), nullptr);
        map->Link3DView(view);
        ASSERT_TRUE(view->Open());
    }
    // Runs before the members are destroyed, so a view still open goes while its map exists. If it
    // has already deleted itself the pointer is null and the delete does nothing.
    void TearDown() override { delete view.data(); }
    const std::vector<Point3>& Marks() {
        return view->Control().Scene().Series()[Map3DScene::SelectionMarks].points;
    }
    const std::vector<Point3>& Surface() {
        return view->Control().Scene().Series()[Map3DScene::SurfaceSeries].points;
    }
};

TEST_F(View3D, TheTitleAndTheAxisLabelsComeFromTheMachineAndTheMap) {
    EXPECT_EQ(view->windowTitle(), QStringLiteral("machine::map"));
    const Map3DScene& scene = view->Control().Scene();
    EXPECT_EQ(scene.lineAxisName, QStringLiteral("Speed"));
    EXPECT_TRUE(scene.columnAxisName.isEmpty());
    ASSERT_EQ(scene.lineLabels.size(), 3u);
    // The position in the scene is not the scale's value: the second line lies at 1000 and is
    // labelled 2000.
    EXPECT_EQ(scene.lineLabels[1].position, 1000.0f);
    EXPECT_EQ(scene.lineLabels[1].text, QStringLiteral("2000"));
    EXPECT_TRUE(scene.columnLabels.empty());  // no column variable
    // The new title has to reach the open window through the link, without opening it again.
    map->SetTitleText(QStringLiteral("fuel"), 0, TextPart::Text);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("machine::fuel"));
}

TEST_F(View3D, APageStepMovesTheSurfaceAndItsMark) {
    // The heights here fit the cell less the smallest cell, plus a tenth of the span. With cells 1
    // to 6 the span is 5, so cell 1 lies at 0 + 0.5 and cell 3 at 2 + 0.5.
    EXPECT_EQ(Marks(), (std::vector<Point3>{{0, 0.5f, 0}}));
    map->MoveRangeDown();
    EXPECT_EQ(Marks(), (std::vector<Point3>{{0, 2.5f, 1000}}));
    ASSERT_TRUE(map->StepValueAdd(3));  // 3 becomes 103
    // Index 2 is the first column of the second line, with two points to a line. The cells now run
    // from 1 to 103, so the span is 102 and the height is 102 + 10.2 = 112.2.
    EXPECT_EQ(Surface()[2], (Point3{0, 112.2f, 1000}));
    EXPECT_EQ(Marks(), (std::vector<Point3>{{0, 112.2f, 1000}}));
}

TEST_F(View3D, ARightClickGivesAWireFrame) {
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view->Control(), &right);
    EXPECT_FALSE(view->Control().Scene().Series()[Map3DScene::SurfaceSeries].filled);
}

TEST_F(View3D, AClickOrAPassingMouseGivesTheKeyboardBackToThePage) {
    QWidget frame;
    auto* page = new QLineEdit(&frame);
    QApplication::setActiveWindow(&frame);
    page->setFocus();
    ASSERT_EQ(frame.focusWidget(), page);
    // This view is a child of the frame, unlike the fixture's, so there is a page behind it that
    // can take the keyboard back.
    QPointer<CCorvMap3DDialog> front = new CCorvMap3DDialog(QStringLiteral("machine"), *map, -1, -1, &frame);
    map->Link3DView(front);
    ASSERT_TRUE(front->Open());

    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
    };
    // The move carries no button: merely passing over the view is enough, without dragging.
    const Case cases[] = {{QEvent::MouseButtonRelease, Qt::LeftButton}, {QEvent::MouseMove, Qt::NoButton}};
    for (const Case& c : cases) {
        // The user has brought the view to the front.
        QApplication::setActiveWindow(front);
        front->Control().setFocus();
        // Without the focus in place first, the check for its loss below would pass for nothing.
        ASSERT_TRUE(front->Control().hasFocus());
        QMouseEvent mouse(c.type, QPointF(5, 5), QPointF(5, 5), c.button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&front->Control(), &mouse);
        EXPECT_FALSE(front->Control().hasFocus()) << c.type;
        EXPECT_EQ(frame.focusWidget(), page) << c.type;
    }
    // Deleting the child here also takes it off the frame's list of children, so the frame does
    // not delete it again at the end of the test.
    delete front.data();
}

TEST_F(View3D, EscapeClosesItWhereverItsKeyboardLiesAndCutsTheMapsLink) {
    enum class Target { Dialog, Control };
    for (const Target target : {Target::Dialog, Target::Control}) {
        // The first pass uses up the fixture's dialog, so the second builds, links and opens its
        // own.
        if (view.isNull()) {
            view = new CCorvMap3DDialog(QStringLiteral("machine"), *map, -1, -1, nullptr);
            map->Link3DView(view);
            ASSERT_TRUE(view->Open());
        }
        // Not shown on screen: the key reaches the window all the same, and no GL driver is loaded
        // (the software one keeps blocks for the whole process and is unloaded with the display).
        QWidget* receiver = target == Target::Dialog ? static_cast<QWidget*>(view.data()) : &view->Control();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &escape);
        // The link must be cut while the key is handled, before the dialog is gone, or the map
        // would keep a pointer to a dying window.
        EXPECT_EQ(map->View3D(), nullptr) << static_cast<int>(target);
        // No event loop runs in the test, so the postponed deletion has to be delivered by hand
        // before the pointer can turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(view.isNull()) << static_cast<int>(target);
    }
}

TEST_F(View3D, AnImageItCannotDrawOrTheEndOfTheMapClosesIt) {
    GiveImage(*map,
              MapWords({1000, 1000, 3000}, {10, 20}, {1, 2, 3, 4, 5, 6}));  // a scale that does not grow
    // The view is unlinked and hidden at once, though the object itself lives on until the
    // deletion is delivered below.
    EXPECT_EQ(map->View3D(), nullptr);
    EXPECT_FALSE(view->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());

    view = new CCorvMap3DDialog(QStringLiteral("machine"), *map, -1, -1, nullptr);
    // The map needs a growing scale again before the new view can open.
    GiveImage(*map, MapWords({1000, 2000, 3000}, {10, 20}, {1, 2, 3, 4, 5, 6}));
    map->Link3DView(view);
    ASSERT_TRUE(view->Open());
    map.reset();  // the TuneWare closes
    // Between the end of the map and its own deletion the dialog still exists, so it must already
    // have dropped its pointer to the map.
    EXPECT_EQ(view->Item(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
}

TEST_F(View3D, ClosingTheWindowCutsTheMapsLink) {
    // Closing the window directly must end the same way as Escape: the link is cut first, then the
    // dialog is deleted.
    view->close();
    EXPECT_EQ(map->View3D(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
}
}  // namespace
