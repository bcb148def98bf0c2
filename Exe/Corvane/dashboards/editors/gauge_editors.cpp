#include "dashboards/editors/gauge_editors.h"

BoardGaugeEditors::BoardGaugeEditors(ColourPicking pickColour, CurvePicking pickCurve)
    : m_pickColour(std::move(pickColour)), m_pickCurve(std::move(pickCurve)) {}

BoardGaugeEditors::BoardGaugeEditors() : BoardGaugeEditors(ColourPicking(), &SelectCurveColour) {}

void BoardGaugeEditors::Register(GaugeType type, EditorRunner run) {
    m_editors[type] = std::move(run);
}

bool BoardGaugeEditors::HasEditor(GaugeType type) const {
    return m_editors.contains(type);
}

bool BoardGaugeEditors::Edit(CCorvBoard& board, DEVBOARD& definition, EditorMode mode, QWidget* parent) {
    const auto found = m_editors.find(definition.type);
    if (found == m_editors.end()) return false;
    // A copy: the table may change while the editor is open.
    const EditorRunner run = found->second;
    return run(board, definition, mode, parent);
}
