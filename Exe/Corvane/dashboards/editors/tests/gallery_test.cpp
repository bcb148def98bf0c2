// The gallery: the four gauge editors as they open, in English and in French, laid out on one
// sheet per language for a person to look at; a second sheet shows each editor's whole page.
#include "editor_fixture.h"

#include "dashboards/editors/annunciator_editor.h"
#include "dashboards/editors/bar_editor.h"
#include "dashboards/editors/led_editor.h"
#include "dashboards/editors/meter_editor.h"
#include "dashboards/tests/gallery_sheet.h"

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QTranslator>
#include <cstdlib>
#include <memory>

namespace editortest {
namespace {

class EditorGallery : public EditorFixture {
protected:
    // Builds the editors anew on each call, so their texts are loaded under the translator
    // installed at that moment. The local list owns them, as they have no parent, and they are
    // shown without a modal loop so that all four can be captured in turn.
    void Sheets(const QString& language) {
        std::vector<std::unique_ptr<CCorvGaugeEditor>> editors;
        editors.push_back(
            std::make_unique<CCorvAnnmodDialog>(Board(), Annunciator(kTemperature), true, Picker(), nullptr));
        editors.push_back(
            std::make_unique<CCorvBarmodDialog>(Board(), Bar(kThrottle), true, Picker(), nullptr));
        editors.push_back(std::make_unique<CCorvMtrmodDialog>(Board(), Meter(kRpm), true, Picker(), nullptr));
        // Three adjoining bands fill the throttle's range of 0 to 1000.
        editors.push_back(
            std::make_unique<CCorvLedmodDialog>(Board(), Leds(kThrottle, {{0, 300}, {300, 600}, {600, 1000}}),
                                                true, Picker(), CurvePicker(), nullptr));
        std::vector<QImage> dialogs, pages;
        for (const auto& editor : editors) {
            editor->show();
            // Lets the pending show and layout events run first, so the images have the final
            // sizes.
            QApplication::processEvents();
            dialogs.push_back(editor->grab().toImage());
            // Grabs the widget inside the scroll area, which includes the rows scrolled out of
            // sight in the dialog image.
            pages.push_back(editor->ScrollArea()->widget()->grab().toImage());
        }
        boardtest::SaveGallerySheet(dialogs, QStringLiteral("editors_%1.png").arg(language));
        boardtest::SaveGallerySheet(pages, QStringLiteral("editor_pages_%1.png").arg(language));
    }
};

TEST_F(EditorGallery, TheFourGaugeEditorsInEnglishAndFrench) {
    // Runs before any translator is installed, so the sheet shows the built-in texts.
    Sheets(QStringLiteral("en"));
    QTranslator french;
    const char* bin = std::getenv("CORVANE_BIN_DIR");
    // Without the translation the test stops here, with the English sheets already saved; when the
    // variable is unset, the current directory is searched.
    ASSERT_TRUE(
        french.load(QString::fromLocal8Bit(bin != nullptr ? bin : ".") + QStringLiteral("/CorvaneFRA.qm")));
    QCoreApplication::installTranslator(&french);
    Sheets(QStringLiteral("fr"));
    // Later tests in the same process must get the untranslated texts again.
    QCoreApplication::removeTranslator(&french);
}

}  // namespace
}  // namespace editortest
