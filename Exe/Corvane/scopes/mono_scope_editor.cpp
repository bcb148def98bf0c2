/*
 * Picks the shared editor's single-range mode, which makes it build a units box and leave out the
 * type choice.
 */
#include "scopes/mono_scope_editor.h"

#include "scopes/scope_editor_texts.h"

CCorvScnmodDialog::CCorvScnmodDialog(CCorvBoard& board, const DEVBOARD& definition, CurvePicking pickCurve,
                                     QWidget* parent)
    : CCorvScopeEditor(board, definition, Ranges::FromFirstVariable, ScopeEditorText::MonoScopeEditing,
                       std::move(pickCurve), parent) {}
