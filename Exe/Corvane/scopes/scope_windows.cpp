// Making the scope windows.
#include "scopes/scope_windows.h"

#include "dashboards/gauge_kinds.h"
#include "scopes/scope_window.h"

CCorvGaugeWindow* ScopeWindows::CreateScopeWindow(CCorvBoard& board, int element, const DEVBOARD& definition,
                                                  QWidget* parent) {
    if (!IsScopeType(definition.type)) {
        return nullptr;
    }
    // Owned by its Qt parent; the board ends it through CCorvGaugeWindow::End.
    return new CCorvScopeWindow(board, element, definition, parent);
}
