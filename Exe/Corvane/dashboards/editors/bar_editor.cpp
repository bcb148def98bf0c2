/*
 * Builds the bar graph's editor from the base class's steps and adds its own handling of the
 * centre value and of a changed direction.
 */
#include "dashboards/editors/bar_editor.h"

#include "dashboards/editors/editor_texts.h"
#include "dashboards/editors/value_rows.h"

#include <QGroupBox>
#include <QVBoxLayout>

CCorvBarmodDialog::CCorvBarmodDialog(CCorvBoard& board, const DEVBOARD& definition, bool variableChoice,
                                     ColourPicking pickColour, QWidget* parent)
    : CCorvSingleEditor(board, definition, variableChoice, EditorText::BargraphEditing, std::move(pickColour),
                        parent),
      m_openingType(definition.type) {
    BuildNameAndVariable();
    BuildDirection(EditorText::HorizontalBargraph, GaugeType::HorizontalBar, EditorText::VerticalBargraph,
                   GaugeType::VerticalBar, EditorText::HelpBarDirection);
    QGroupBox* design = AddGroup(EditorText::GraphDesign);
    auto* layout = new QVBoxLayout(design);
    AddDisplayRange(layout);
    // RefreshOwn dereferences m_centre, so this row has to exist before the first refresh.
    m_centre = AddValueRow(
        layout, EditorText::CentreValue, [this]() -> uint16_t& { return Edited().centreValue; },
        EditorText::HelpCentre);
    AddGraduationList(layout);
    BuildAlarmThresholds(true);
    BuildAlarmColours();
    Initialise();
    FinishGeometry();
}

void CCorvBarmodDialog::RefreshOwn(bool /*fromNone*/) {
    m_centre->Refresh(Scale());
}

// Both ends are allowed: with a range of 0 to 1000, a centre of 1000 passes and 1001 is refused.
// Both lists need at least one entry for front().
bool CCorvBarmodDialog::ConfirmOwn() {
    const DEVBOARD& d = Edited();
    if (d.centreValue < d.lowValues.front() || d.centreValue > d.highValues.front()) {
        Refuse(EditorText::CentreOutsideRange);
        return false;
    }
    return true;
}

// Compares with the type at opening, so switching the direction and back again keeps the
// rectangle.
void CCorvBarmodDialog::WriteOwn() {
    // The window takes the fixed shape of its new direction and is placed afresh.
    if (Edited().type != m_openingType) Edited().rect = {};
}
