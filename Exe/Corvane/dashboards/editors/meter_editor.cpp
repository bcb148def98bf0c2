/*
 * Assembles the meter dialog from the building blocks of CCorvSingleEditor and adds three colour
 * rows of its own. The groups stand on the page in the order they are built here. Reading,
 * checking and writing the shared values stays with the base class; this class only refreshes its
 * own rows.
 */
#include "dashboards/editors/meter_editor.h"

#include "dashboards/editors/editor_texts.h"

#include <QGroupBox>
#include <QVBoxLayout>

CCorvMtrmodDialog::CCorvMtrmodDialog(CCorvBoard& board, const DEVBOARD& definition, bool variableChoice,
                                     ColourPicking pickColour, QWidget* parent)
    : CCorvSingleEditor(board, definition, variableChoice, EditorText::MeterEditing, std::move(pickColour),
                        parent) {
    BuildNameAndVariable();
    QGroupBox* design = AddGroup(EditorText::GraphDesign);
    auto* layout = new QVBoxLayout(design);
    AddDisplayRange(layout);
    AddGraduationList(layout);
    QGroupBox* colours = AddGroup(EditorText::MeterColours);
    auto* colourLayout = new QVBoxLayout(colours);
    m_background = AddColourRow(
        colourLayout, EditorText::BackgroundColour, EditorText::SelectBackgroundColour,
        [this]() -> int32_t& { return Edited().backgroundColour; }, EditorText::HelpBackgroundColour);
    m_labels = AddColourRow(
        colourLayout, EditorText::LabelsColour, EditorText::SelectLabelsColour,
        [this]() -> int32_t& { return Edited().labelColour; }, EditorText::HelpLabelsColour);
    m_needle = AddColourRow(
        colourLayout, EditorText::NeedleColour, EditorText::SelectNeedleColour,
        [this]() -> int32_t& { return Edited().needleColour; }, EditorText::HelpNeedleColour);
    // False leaves out the hysteresis row; the base class keeps a null pointer for it and skips it
    // on refresh.
    BuildAlarmThresholds(false);
    BuildAlarmColours();
    // Comes after the colour rows exist, because it calls RefreshOwn, which uses all three
    // pointers without a test.
    Initialise();
    FinishGeometry();
}

void CCorvMtrmodDialog::RefreshOwn(bool /*fromNone*/) {
    for (ColourRow* row : {m_background, m_labels, m_needle}) row->Refresh(HasItem());
}
