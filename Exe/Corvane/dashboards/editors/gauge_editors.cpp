/*
 * Keeps a table from gauge type to a runner, a function that builds a dialog for one edit, runs it
 * modally and copies its definition back when it is accepted. The constructor fills the table for
 * the single gauges, and further types join through the same Register. Edit finds the runner by
 * the type the definition has on entry, so a dialog may change that type without disturbing the
 * lookup.
 */
#include "dashboards/editors/gauge_editors.h"

#include "dashboards/colour_picker.h"
#include "dashboards/editors/annunciator_editor.h"
#include "dashboards/editors/bar_editor.h"
#include "dashboards/editors/led_editor.h"
#include "dashboards/editors/meter_editor.h"

namespace {

/// An editor of a single gauge: a new gauge made for one variable keeps it.
template <typename Dialog>
EditorRunner SingleGaugeEditor(ColourPicking pick) {
    // Only EditorMode::Edit asks for a free choice of variable; in another mode the dialog still
    // offers it when the definition's variable resolves to no item.
    return [pick](CCorvBoard& board, DEVBOARD& definition, EditorMode mode, QWidget* parent) {
        Dialog dialog(board, definition, mode == EditorMode::Edit, pick, parent);
        return RunGaugeEditor(dialog, definition);
    };
}

}  // namespace

BoardGaugeEditors::BoardGaugeEditors(ColourPicking pickColour, CurvePicking pickCurve)
    : m_pickColour(std::move(pickColour)), m_pickCurve(std::move(pickCurve)) {
    Register(GaugeType::Annunciator, SingleGaugeEditor<CCorvAnnmodDialog>(m_pickColour));
    for (const GaugeType bar : {GaugeType::VerticalBar, GaugeType::HorizontalBar})
        Register(bar, SingleGaugeEditor<CCorvBarmodDialog>(m_pickColour));
    for (const GaugeType meter : {GaugeType::RoundMeter, GaugeType::HalfMeter})
        Register(meter, SingleGaugeEditor<CCorvMtrmodDialog>(m_pickColour));
    // The lambda captures local copies, not members, so a runner holds no pointer to this object.
    const ColourPicking pick = m_pickColour;
    const CurvePicking curve = m_pickCurve;
    const EditorRunner led = [pick, curve](CCorvBoard& board, DEVBOARD& definition, EditorMode mode,
                                           QWidget* parent) {
        CCorvLedmodDialog dialog(board, definition, mode == EditorMode::Edit, pick, curve, parent);
        return RunGaugeEditor(dialog, definition);
    };
    Register(GaugeType::VerticalLed, led);
    Register(GaugeType::HorizontalLed, led);
}

BoardGaugeEditors::BoardGaugeEditors() : BoardGaugeEditors(&PickColour, &SelectCurveColour) {}

void BoardGaugeEditors::Register(GaugeType type, EditorRunner run) {
    // Registering a type again replaces its runner, so the last registration wins.
    m_editors[type] = std::move(run);
}

bool BoardGaugeEditors::HasEditor(GaugeType type) const {
    return m_editors.contains(type);
}

bool BoardGaugeEditors::Edit(CCorvBoard& board, DEVBOARD& definition, EditorMode mode, QWidget* parent) {
    const auto found = m_editors.find(definition.type);
    // False also stands for a cancelled dialog; HasEditor tells the two apart.
    if (found == m_editors.end()) return false;
    // A copy: the table may change while the editor is open.
    const EditorRunner run = found->second;
    return run(board, definition, mode, parent);
}
