#pragma once
// The editors' tests: the engine of the board tests, connected, and gauge definitions on its
// variables; a colour picker that answers a fixed colour; the editors as the board runs them.

#include "dashboards/editors/colour_row.h"
#include "dashboards/editors/gauge_editors.h"
#include "dashboards/tests/board_fixture.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>

class CCorvGaugeEditor;
class LanguageTextBox;

namespace editortest {

/// The engine's variables by name, as the definitions name them.
inline constexpr const char* kRpm = "ENGINE_RPMMES_0";        // 0..9000, "Engine speed"
inline constexpr const char* kTemperature = "TEMP_ENGINE_0";  // 233..423
inline constexpr const char* kThrottle = "POS_THROTTLE_0";    // 0..1000

[[nodiscard]] DEVBOARD Annunciator(const char* variable);
[[nodiscard]] DEVBOARD Bar(const char* variable);
[[nodiscard]] DEVBOARD Meter(const char* variable);
/// LEDs with these bands, all coloured 11.
[[nodiscard]] DEVBOARD Leds(const char* variable, const std::vector<std::pair<uint16_t, uint16_t>>& bands);

class EditorFixture : public boardtest::BoardFixture {
protected:
    /// Connects the engine with the {BOARD} paragraph of BoardParagraph() and the editors.
    void SetUp() override;
    [[nodiscard]] virtual std::string BoardParagraph() const { return {}; }

    /// What a refusal of `textId` shows.
    [[nodiscard]] QString Message(int textId) const;
    /// The picker of the tests: every pick answers `pickedColour`.
    [[nodiscard]] ColourPicking Picker();
    [[nodiscard]] CurvePicking CurvePicker();
    /// Types `text` into the shown line of a language box, as the user would.
    static void Type(LanguageTextBox& box, const QString& text);
    /// The data id of a variable of the engine.
    [[nodiscard]] int IdOf(const char* variable) const;

    std::unique_ptr<BoardGaugeEditors> editors;
    uint32_t pickedColour = 0x123456;
    int pickedCurve = 4;
    int picks = 0;
};

/// Runs `act` on the gauge editor once it is open (from inside its modal loop).
void WhenEditorOpens(std::function<void(CCorvGaugeEditor&)> act);

}  // namespace editortest
