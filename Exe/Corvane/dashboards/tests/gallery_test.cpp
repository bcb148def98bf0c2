// The gallery: the automatic dashboard of a connected engine, each window grabbed as it paints,
// laid out on one sheet for a person to look at.
#include "board_fixture.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace boardtest {
namespace {

class Gallery : public BoardFixture {};

TEST_F(Gallery, TheAutomaticDashboardOfAnEngineAtSpeed) {
    Connect();
    for (CCorvGaugeWindow* w : Windows()) w->BuildPage();
    SetValue(Rpm, 4200);
    SetValue(Temperature, 374);
    SetValue(Intake, 1800);
    SetValue(Throttle, 420);
    Settle(Lambda, 1020);
    std::vector<QImage> shots;
    for (CCorvGaugeWindow* w : Windows()) shots.push_back(w->grab().toImage());
    ASSERT_FALSE(shots.empty());
    const int gap = 16;
    int width = gap, height = 0;
    for (const QImage& shot : shots) {
        width += shot.width() + gap;
        height = std::max(height, shot.height());
    }
    QImage sheet(width, height + 2 * gap, QImage::Format_ARGB32);
    sheet.fill(QColor(226, 229, 234));
    QPainter painter(&sheet);
    int x = gap;
    for (const QImage& shot : shots) {
        painter.drawImage(QPoint(x, gap), shot);
        x += shot.width() + gap;
    }
    painter.end();
    QDir().mkpath(QStringLiteral(GALLERY_DIR));
    EXPECT_TRUE(sheet.save(QStringLiteral(GALLERY_DIR "/dashboards.png")));
}

}  // namespace
}  // namespace boardtest
