// The editors' fixture.
#include "editor_fixture.h"

#include "Platform/StringTable.h"
#include "dashboards/editors/gauge_editor.h"
#include "dashboards/editors/language_box.h"
#include "machine/machine.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace editortest {

namespace {
// What the four gauge kinds have in common, for one variable. The display range or bands are left
// to the callers; tests count on these values, such as the alarm limits 100 and 800 that their
// arrow clicks start from.
DEVBOARD Single(GaugeType type, const char* variable) {
    DEVBOARD d;
    d.type = type;
    d.names = {QStringLiteral("Gauge")};
    d.variables = {variable};
    d.titles = {QString()};
    d.units = {QStringLiteral("rpm")};
    d.alarmLow = 100;
    d.alarmHigh = 800;
    d.alarmHysteresis = 500;
    d.lowAlarmColour = 0x00FFFF;
    d.normalColour = 0x00FF00;
    d.highAlarmColour = 0x0000FF;
    d.rect = {10, 20, 210, 220};
    return d;
}
}  // namespace

DEVBOARD Annunciator(const char* variable) {
    return Single(GaugeType::Annunciator, variable);
}

DEVBOARD Bar(const char* variable) {
    DEVBOARD d = Single(GaugeType::VerticalBar, variable);
    d.lowValues = {0};
    d.highValues = {900};
    d.centreValue = 0;
    d.firstCount = 6;
    d.secondCount = 3;
    return d;
}

DEVBOARD Meter(const char* variable) {
    DEVBOARD d = Single(GaugeType::RoundMeter, variable);
    d.lowValues = {0};
    d.highValues = {900};
    d.backgroundColour = 0xFFFFFF;
    d.labelColour = 0x800000;
    d.needleColour = 0x404040;
    d.firstCount = d.secondCount = 9;
    return d;
}

// Each band adds one entry to all three lists, which keeps them the same length: {0, 300} and
// {300, 600} give lows 0, 300 and highs 300, 600.
DEVBOARD Leds(const char* variable, const std::vector<std::pair<uint16_t, uint16_t>>& bands) {
    DEVBOARD d = Single(GaugeType::VerticalLed, variable);
    for (const auto& [low, high] : bands) {
        d.lowValues.push_back(low);
        d.highValues.push_back(high);
        d.colourCodes.push_back(11);
    }
    return d;
}

// The editors are in place before Connect, so the board it brings up can use them at once. The
// host gets a bare pointer while the fixture keeps ownership. BoardParagraph is called here, not
// in a constructor, so a derived test's override applies.
void EditorFixture::SetUp() {
    BoardFixture::SetUp();
    host.createGraph = false;
    editors = std::make_unique<BoardGaugeEditors>(Picker(), CurvePicker());
    boardHost.editors = editors.get();
    Connect(BoardParagraph());
}

QString EditorFixture::Message(int textId) const {
    return machine->GetName() + QLatin1Char('\n') + LoadResString(textId);
}

// The picker captures the fixture and must not outlive it. It reads `pickedColour` at each pick,
// so a test may change the answer between clicks; `picks` counts colour and curve picks together.
ColourPicking EditorFixture::Picker() {
    return [this](uint32_t& colour, QWidget*) {
        ++picks;
        colour = pickedColour;
        return true;
    };
}

CurvePicking EditorFixture::CurvePicker() {
    return [this](int& index, QWidget*) {
        ++picks;
        index = pickedCurve;
        return true;
    };
}

void EditorFixture::Type(LanguageTextBox& box, const QString& text) {
    QLineEdit* edit = box.Combo()->lineEdit();
    // With the old text selected, the first key replaces it; an empty `text` sends no key and
    // leaves the line unchanged.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

int EditorFixture::IdOf(const char* variable) const {
    return machine->GetDatId(variable);
}

// Call it before the action that opens the editor: the timer fires once, at the next turn of an
// event loop, which is then the dialog's own. If no visible editor is found, the test fails
// instead of skipping `act` silently.
void WhenEditorOpens(std::function<void(CCorvGaugeEditor&)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* editor = qobject_cast<CCorvGaugeEditor*>(w);
            if (editor != nullptr && editor->isVisible()) {
                act(*editor);
                return;
            }
        }
        ADD_FAILURE() << "no editor open";
    });
}

}  // namespace editortest
