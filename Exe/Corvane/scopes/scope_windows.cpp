// Making the scope windows.
#include "scopes/scope_windows.h"

#include "dashboards/gauge_kinds.h"
#include "scopes/machine_scope_items.h"
#include "scopes/scope_history_files.h"
#include "scopes/scope_window.h"

// Makes a new items object for each window, because the window takes ownership of it.
ScopeWindows::ScopeWindows()
    : m_itemsOf([](CCorvBoard& board) { return std::make_unique<MachineScopeItems>(board); }) {}

// Answers null for an element that is not a scope, before any items are made.
CCorvGaugeWindow* ScopeWindows::CreateScopeWindow(CCorvBoard& board, int element, const DEVBOARD& definition,
                                                  QWidget* parent) {
    if (!IsScopeType(definition.type)) {
        return nullptr;
    }
    // Owned by its Qt parent; the board ends it through CCorvGaugeWindow::End.
    return new CCorvScopeWindow(board, element, definition, m_itemsOf(board), parent);
}

// A negative position means all scopes of the board; 0 and up pick a single one. Every result
// other than Done, whatever its cause, is reported as false.
bool ScopeWindows::SaveHistory(CCorvBoard& board, int position) {
    const HistoryFileResult result =
        position < 0 ? SaveScopesHistory(board) : SaveScopeHistory(board, position);
    return result == HistoryFileResult::Done;
}

bool ScopeWindows::LoadHistory(CCorvBoard& board, int position) {
    const HistoryFileResult result =
        position < 0 ? OpenScopesHistory(board) : OpenScopeHistory(board, position);
    return result == HistoryFileResult::Done;
}
