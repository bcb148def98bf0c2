#pragma once
/// CCorvScnmodDialog: the editor of a mono scope (gauge type 5). Its display range and units are
/// the whole scope's; the range takes its scale from the first variable's item. UI thread only.

#include "scopes/scope_editor.h"

class CCorvScnmodDialog final : public CCorvScopeEditor {
    Q_OBJECT
public:
    CCorvScnmodDialog(CCorvBoard& board, const DEVBOARD& definition, CurvePicking pickCurve, QWidget* parent);
};
