// The paint pacer holds back a window's paint within a frame of its last one and paints once
// the frame is over, covering every change marked meanwhile; the clock is stepped by hand.
#include "shell/paint_pacer.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <memory>

namespace {

class CountingWidget final : public QWidget {
public:
    int paints = 0;
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        painted += event->region();
    }
};

class PacedWindow : public ::testing::Test {
protected:
    void SetUp() override {
        qApp->installEventFilter(&pacer);
        window = std::make_unique<CountingWidget>();
        window->resize(200, 100);
        window->show();
        // Bounded: the X server shows the window within a few rounds of the event loop.
        for (int i = 0; i < 500 && window->paints == 0; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_GT(window->paints, 0) << "the window was never shown";
        now = 1000;
        pacer.SendDue();
        Update(QRect());
        window->paints = 0;
        window->painted = QRegion();
    }
    void TearDown() override { qApp->removeEventFilter(&pacer); }

    /// Marks a part of the window dirty (all of it for an empty rectangle) and runs the posted events.
    void Update(const QRect& part) {
        if (part.isNull()) {
            window->update();
        } else {
            window->update(part);
        }
        QCoreApplication::sendPostedEvents();
    }

    int64_t now = 0;
    PaintPacer pacer{[this] { return now; }};
    std::unique_ptr<CountingWidget> window;
};

TEST_F(PacedWindow, AChangeAfterAQuietFramePaintsAtOnce) {
    now += PaintPacer::kFrameMs;
    Update(QRect(0, 0, 10, 10));
    EXPECT_EQ(window->paints, 1);
    EXPECT_EQ(pacer.Waiting(), 0u);
}

TEST_F(PacedWindow, ChangesWithinAFramePaintOnceWhenItIsOverWithEveryCellMarked) {
    now += 5;
    Update(QRect(0, 0, 10, 10));
    now += 5;
    Update(QRect(100, 50, 10, 10));
    EXPECT_EQ(window->paints, 0);
    EXPECT_EQ(pacer.Waiting(), 1u);

    now += 5;  // 15 ms after the last paint: the frame goes on
    pacer.SendDue();
    EXPECT_EQ(window->paints, 0);

    now += 5;
    pacer.SendDue();
    EXPECT_EQ(window->paints, 1);
    EXPECT_TRUE(window->painted.contains(QRect(0, 0, 10, 10)));
    EXPECT_TRUE(window->painted.contains(QRect(100, 50, 10, 10)));
    EXPECT_EQ(pacer.Waiting(), 0u);

    // The paint it sent starts the next frame.
    now += 5;
    Update(QRect(0, 0, 10, 10));
    EXPECT_EQ(window->paints, 1);
}

TEST_F(PacedWindow, AWindowClosedWhileItsPaintIsHeldBackIsForgotten) {
    now += 5;
    Update(QRect());
    ASSERT_EQ(pacer.Waiting(), 1u);
    window.reset();
    now += PaintPacer::kFrameMs;
    pacer.SendDue();
    EXPECT_EQ(pacer.Waiting(), 0u);
}

TEST_F(PacedWindow, BurstsOfSeveralWindowsPaintEachWindowOnceAtTheEndOfItsFrame) {
    CountingWidget other;
    other.resize(100, 50);
    other.show();
    for (int i = 0; i < 500 && other.paints == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_GT(other.paints, 0) << "the second window was never shown";
    now += PaintPacer::kFrameMs;  // both start a frame together
    Update(QRect());
    other.update();
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(window->paints, 1);
    ASSERT_GT(other.paints, 0);
    window->paints = 0;
    window->painted = QRegion();
    other.paints = 0;

    // A burst: every 5 ms tick marks a cell of each window.
    for (int tick = 0; tick < 4; ++tick) {
        now += 4;
        Update(QRect(tick * 10, 0, 10, 10));
        other.update(tick * 10, 0, 10, 10);
        QCoreApplication::sendPostedEvents();
        pacer.SendDue();
    }
    EXPECT_EQ(window->paints, 0);
    EXPECT_EQ(other.paints, 0);
    EXPECT_EQ(pacer.Waiting(), 2u);

    now += 4;  // both frames are over
    pacer.SendDue();
    EXPECT_EQ(window->paints, 1);
    EXPECT_EQ(other.paints, 1);
    EXPECT_TRUE(window->painted.contains(QRect(0, 0, 40, 10)));
    EXPECT_EQ(pacer.Waiting(), 0u);
}

}  // namespace
