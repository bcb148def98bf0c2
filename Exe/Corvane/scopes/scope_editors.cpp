/*
 * Gives the mono type one editor and both multi types another, each through a runner that builds
 * the dialog on the stack for a single run.
 */
#include "scopes/scope_editors.h"

#include "dashboards/editors/gauge_editors.h"
#include "scopes/mono_scope_editor.h"
#include "scopes/multi_scope_editor.h"

namespace {

/// Editing and completing a new scope run the same editor.
template <typename Editor>
EditorRunner RunnerOf(CurvePicking pickCurve) {
    return [pickCurve = std::move(pickCurve)](CCorvBoard& board, DEVBOARD& definition, EditorMode /*mode*/,
                                              QWidget* parent) {
        // The captured picker is const here and so is copied into the editor, which leaves the
        // runner ready to be called again.
        Editor editor(board, definition, pickCurve, parent);
        return RunGaugeEditor(editor, definition);
    };
}

}  // namespace

void RegisterScopeEditors(BoardGaugeEditors& editors) {
    editors.Register(GaugeType::MonoScope, RunnerOf<CCorvScnmodDialog>(editors.CurvePicker()));
    editors.Register(GaugeType::StackedScope, RunnerOf<CCorvScsmodDialog>(editors.CurvePicker()));
    editors.Register(GaugeType::MixedScope, RunnerOf<CCorvScsmodDialog>(editors.CurvePicker()));
}
