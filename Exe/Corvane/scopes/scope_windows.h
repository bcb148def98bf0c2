#pragma once
/// The scope windows' maker that the shell hands to every board. UI thread only.

#include "dashboards/board_host.h"
#include "scopes/scope_items.h"

#include <functional>
#include <memory>

class ScopeWindows final : public ScopeWindowFactory {
public:
    /// What a scope reads of its board's machine: its variables, unless told otherwise.
    using ItemsOf = std::function<std::unique_ptr<ScopeItems>(CCorvBoard&)>;
    ScopeWindows();
    explicit ScopeWindows(ItemsOf items) : m_itemsOf(std::move(items)) {}

    [[nodiscard]] CCorvGaugeWindow* CreateScopeWindow(CCorvBoard& board, int element,
                                                      const DEVBOARD& definition, QWidget* parent) override;
    bool SaveHistory(CCorvBoard& board, int position) override;
    bool LoadHistory(CCorvBoard& board, int position) override;

private:
    ItemsOf m_itemsOf;
};
