#pragma once
/// The dashboard's context menus as tables: the DashBoard node's menu, each group node's menu,
/// a gauge node's menu (that of its window) and the "Create a graph for this variable" pop-up
/// of a data item. Each entry runs the board
/// operation its label names; what it creates, deletes or imports is shown in the tree at once.
/// The menus are offered while the machine's data are online; creating needs the gauge-window
/// budget and the editor of the gauge's kind. The shell owns one and installs it with
/// SetBoardMenus. UI thread only.

#include "machine/menus/context_menus.h"

class CCorvBoard;

class CCorvBoardMenus final : public BoardMenus {
public:
    std::vector<MenuEntry> EntriesFor(CCorvMac& machine, const ContextTarget& target) override;
    std::vector<MenuEntry> ItemEntriesFor(CCorvMac& machine, uint32_t dataId) override;
};

/// The menu of a gauge window's right click: the menu of the gauge's node, opened through the
/// machine's router, so that a machine whose menus are not allowed, that an action library
/// holds or whose transmission id is changing offers none here either. Nothing for an element
/// without window or without a right click stored.
void OpenGaugeMenu(CCorvBoard& board, int element);
