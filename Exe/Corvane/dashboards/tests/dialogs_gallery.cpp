// The colour picker and the export-graph dialog as the user sees them, in English and in French.
#include "board_fixture.h"
#include "dashboards/colour_picker.h"
#include "dashboards/export_graph_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QTranslator>
#include <cstdlib>

namespace boardtest {
namespace {

// Saves a picture of each dialog, once in English and once in French. The bool parameter chooses
// the language: SetUp loads the French translator for true, and Look adds "-fr" to the file name
// so that neither run overwrites the other's pictures. The test fails when a picture can't be
// saved, but how the dialogs look is left to a person.
class DialogGallery : public BoardFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            const char* bin = std::getenv("CORVANE_BIN_DIR");
            ASSERT_TRUE(
                french.load(QString::fromLocal8Bit(bin ? bin : ".") + QStringLiteral("/CorvaneFRA.qm")));
            QCoreApplication::installTranslator(&french);
        }
        // Comes after the translator is installed, so texts the fixture translates while setting
        // up are already in French.
        BoardFixture::SetUp();
    }
    void TearDown() override {
        BoardFixture::TearDown();
        QCoreApplication::removeTranslator(&french);
    }
    void Look(QWidget& dialog, const QString& name) {
        dialog.show();
        QCoreApplication::processEvents();
        QDir().mkpath(QStringLiteral(GALLERY_DIR));
        const QString suffix = GetParam() ? QStringLiteral("-fr") : QString();
        EXPECT_TRUE(dialog.grab().toImage().save(QStringLiteral(GALLERY_DIR "/") + name + suffix + ".png"));
    }
    QTranslator french;
};

TEST_P(DialogGallery, ThePickerAndTheExportDialog) {
    CCorvColpickDialog picker(nullptr, 0x14BEE5);
    Look(picker, QStringLiteral("colour-picker"));
    Connect();
    CCorvMac other(41, 3, host);
    // The source machine stands second among the candidates, so the picture shows whether the list
    // opens on it rather than on the first.
    CCorvExpgrpDialog exporting(nullptr, *machine, {&other, machine.get()});
    Look(exporting, QStringLiteral("export-graph"));
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogGallery, ::testing::Bool());

}  // namespace
}  // namespace boardtest
