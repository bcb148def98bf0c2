/*
 * Picks the shared editor's per-variable mode, which moves the range rows to the variable's page
 * and adds the type choice.
 */
#include "scopes/multi_scope_editor.h"

#include "scopes/scope_editor_texts.h"

CCorvScsmodDialog::CCorvScsmodDialog(CCorvBoard& board, const DEVBOARD& definition, CurvePicking pickCurve,
                                     QWidget* parent)
    : CCorvScopeEditor(board, definition, Ranges::PerVariable, ScopeEditorText::MultiScopeEditing,
                       std::move(pickCurve), parent) {}
