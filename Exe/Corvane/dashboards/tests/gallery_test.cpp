// The gallery: the automatic dashboard of a connected engine, each window grabbed as it paints,
// laid out on one sheet for a person to look at.
#include "board_fixture.h"
#include "gallery_sheet.h"

#include <QImage>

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
    SaveGallerySheet(shots, QStringLiteral("dashboards.png"));
}

}  // namespace
}  // namespace boardtest
