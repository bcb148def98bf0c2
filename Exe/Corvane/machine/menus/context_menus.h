#pragma once
/// The machine's context menus: the router that every right click on a machine's part of the
/// tree or of the pages reaches, and the tables of the menus built here. The dashboard's menus
/// are the board's own: it registers them through BoardMenus. UI thread only.

#include <cstdint>
#include <vector>

#include "machine/menus/menu_table.h"

class CCorvMac;

/// What a right click was on; a level that does not apply is -1.
struct ContextTarget {
    int branch = -1;  ///< 0 machine text, 1 DashBoard, 2 TuneWare
    int group = -1;
    int element = -1;
    int control = -1;  ///< a list's place on its page
    int item = -1;
    int page = -1;
    int cell = -1;
};

/// The dashboard's menus (the dashboard branch, a board group, a gauge), built by the board.
class BoardMenus {
public:
    virtual ~BoardMenus() = default;
    /// The entries for the target (branch 1); empty when it offers none.
    virtual std::vector<MenuEntry> EntriesFor(CCorvMac& machine, const ContextTarget& target) = 0;
    /// What the data item menu offers for a gauge on the item; empty when none may show it.
    virtual std::vector<MenuEntry> ItemEntriesFor(CCorvMac& machine, uint32_t dataId) = 0;
};
/// Installs the board's menus (not owned); nullptr removes them.
void SetBoardMenus(BoardMenus* menus);
/// The installed board menus; null while none are.
[[nodiscard]] BoardMenus* InstalledBoardMenus();

/// "Open Tuneware" as the TuneWare menu runs it (a bus machine needs its application first).
void OpenTunewareCommand(CCorvMac& machine);

/// The tables of the menus; each is built when its menu opens.
std::vector<MenuEntry> TunewareMenu(CCorvMac& machine);
std::vector<MenuEntry> MachineNodeMenu(CCorvMac& machine);
std::vector<MenuEntry> MachineTextMenu(CCorvMac& machine);
/// group: the page group's index in the machine's function order.
std::vector<MenuEntry> PageGroupMenu(CCorvMac& machine, int group);
std::vector<MenuEntry> PageMenu(CCorvMac& machine, int pageId);
/// The list's and the row's menus of a page: target gives the control, the page and the item.
std::vector<MenuEntry> ListControlMenu(CCorvMac& machine, const ContextTarget& target);
std::vector<MenuEntry> DataItemMenu(CCorvMac& machine, const ContextTarget& target);
/// The display menu of a value cell of the item: for a map the user may edit, whether its
/// modification cursor follows the engine; for such a map or a variable, how injection
/// durations and richness are shown where the item has them. Empty for every other item.
std::vector<MenuEntry> CellDisplayMenu(CCorvMac& machine, uint32_t dataId);

/// What a double click on a machine's node comes to.
enum class TreeActivation { Nothing = 0, Done = 1, NodeAction = 2 };
/// The double click on a node (branch, group and element of target): with the preconditions of
/// a menu (refused with the same message), the TuneWare branch opens a TuneWare when none is
/// open, else closes it, as the menu's entries do; a page group needs its function present and
/// available, a page its object; everything else is the node's own action.
TreeActivation OnTreeActivate(CCorvMac& machine, const ContextTarget& target);

/// Opens the menu of the target and runs the chosen entry. 1 when a menu was shown, else 0.
/// A machine whose TuneWare is not applied yet answers with its message and no menu; one held
/// by an action library or changing its transmission id opens nothing.
int OnTreeContextMenu(CCorvMac& machine, const ContextTarget& target);
