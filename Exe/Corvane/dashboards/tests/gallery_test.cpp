// The gallery: the automatic dashboard of a connected engine, each window grabbed as it paints,
// laid out on one sheet for a person to look at.
#include "board_fixture.h"
#include "gallery_sheet.h"

#include <QApplication>
#include <QImage>
#include <cmath>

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

// A round meter and a bar in its normal colour (blue, with the value written on it) at a small
// size, at the demo board's and at twice their own.
constexpr const char* kSized = R"({BOARD}
METERROUND(NAME="Engine speed",UNIT="rpm",VAR0=ENGINE_RPMMES_0,TIT0="Engine speed",VMI0=0,VMA0=8000,
  AMI0=700,AMA0=7000,ALC0=0x00FFFF,ANC0=0x00FF00,AHC0=0x0000FF,BAKC=0xFFFFFF,LBLC=0x800000,NDC0=0x404040,NBET=5,NBTI=3)
BARVER(NAME="Coolant",UNIT="K",VAR0=TEMP_ENGINE_0,TIT0="Coolant temperature",VMI0=253,VMA0=393,VCE0=253,
  AMI0=323,AMA0=378,AHY0=4,ALC0=0x00FFFF,ANC0=0xFF0000,AHC0=0x0000FF,NBET=5,NBTI=3)
)";

TEST_F(Gallery, ARoundMeterAndABarAtThreeSizes) {
    Connect(kSized);
    SetValue(Rpm, 4200);
    Settle(Temperature, 350);
    std::vector<QImage> shots;
    for (CCorvGaugeWindow* w : Windows()) {
        w->BuildPage();
        const int own = w->InitialSize().width();
        for (const int width : {own * 3 / 4, own, 2 * own}) {
            w->resize(width, static_cast<int>(std::lround(width * w->AspectRatio())));
            QApplication::processEvents();
            shots.push_back(w->grab().toImage());
        }
    }
    ASSERT_EQ(shots.size(), 6U);
    SaveGallerySheet(shots, QStringLiteral("gauge_sizes.png"));
}

}  // namespace
}  // namespace boardtest
