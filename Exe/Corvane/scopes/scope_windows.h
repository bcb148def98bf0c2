#pragma once
/// The scope windows' maker that the shell hands to every board. UI thread only.

#include "dashboards/board_host.h"

class ScopeWindows final : public ScopeWindowFactory {
public:
    [[nodiscard]] CCorvGaugeWindow* CreateScopeWindow(CCorvBoard& board, int element,
                                                      const DEVBOARD& definition, QWidget* parent) override;
};
