#pragma once
/// CCorvScsmodDialog: the editor of a multi scope, mixed (gauge type 9: the variables share the
/// display area) or stacked (type 6: each has its own). Each variable has its own display range;
/// the type may be changed; a multi scope has no units. UI thread only.

#include "scopes/scope_editor.h"

class CCorvScsmodDialog final : public CCorvScopeEditor {
    Q_OBJECT
public:
    CCorvScsmodDialog(CCorvBoard& board, const DEVBOARD& definition, CurvePicking pickCurve, QWidget* parent);
};
