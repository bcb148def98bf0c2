/*
 * Assembles the annunciator's editor from the building steps of CCorvSingleEditor; the closing
 * Initialise and FinishGeometry come after the rows and groups are built.
 */
#include "dashboards/editors/annunciator_editor.h"

#include "dashboards/editors/editor_texts.h"

CCorvAnnmodDialog::CCorvAnnmodDialog(CCorvBoard& board, const DEVBOARD& definition, bool variableChoice,
                                     ColourPicking pickColour, QWidget* parent)
    : CCorvSingleEditor(board, definition, variableChoice, EditorText::PanelEditing, std::move(pickColour),
                        parent) {
    BuildNameAndVariable();
    BuildAlarmThresholds(true);
    BuildAlarmColours();
    Initialise();
    FinishGeometry();
}

// An annunciator adds no rows of its own to refresh.
void CCorvAnnmodDialog::RefreshOwn(bool /*fromNone*/) {}
