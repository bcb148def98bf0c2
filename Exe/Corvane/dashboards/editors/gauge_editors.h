#pragma once
/// BoardGaugeEditors: the program's gauge editors, by gauge type. The boards reach them through
/// their host (BoardHost::Editors). The editors of the single gauges (annunciator, bar graphs,
/// LED graphs, meters) are here; the scopes' folder registers its own for the scope types, so
/// that the dashboards need not know the scopes. Editing runs the type's modal editor over the
/// definition and writes it back only on OK. UI thread only.

#include "dashboards/board_host.h"
#include "dashboards/editors/colour_row.h"

#include <QDialog>
#include <functional>
#include <map>

/// Runs one editor over `definition`: true on OK with the edited definition written into it.
using EditorRunner =
    std::function<bool(CCorvBoard& board, DEVBOARD& definition, EditorMode mode, QWidget* parent)>;

class BoardGaugeEditors final : public GaugeEditors {
public:
    /// The single gauges' editors, choosing free colours with `pickColour` and curve colours
    /// with `pickCurve`.
    BoardGaugeEditors(ColourPicking pickColour, CurvePicking pickCurve);
    /// The editors with the program's own colour dialogs.
    BoardGaugeEditors();

    /// Adds or replaces the editor of a type.
    void Register(GaugeType type, EditorRunner run);
    [[nodiscard]] const ColourPicking& ColourPicker() const { return m_pickColour; }
    [[nodiscard]] const CurvePicking& CurvePicker() const { return m_pickCurve; }

    [[nodiscard]] bool HasEditor(GaugeType type) const override;
    bool Edit(CCorvBoard& board, DEVBOARD& definition, EditorMode mode, QWidget* parent) override;

private:
    ColourPicking m_pickColour;
    CurvePicking m_pickCurve;
    std::map<GaugeType, EditorRunner> m_editors;
};

/// Runs a gauge editor dialog to its end; on OK its definition is written back.
template <typename Dialog>
bool RunGaugeEditor(Dialog& dialog, DEVBOARD& definition) {
    if (dialog.exec() != QDialog::Accepted) return false;
    definition = dialog.Definition();
    return true;
}
