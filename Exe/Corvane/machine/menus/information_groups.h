#pragma once
/// The information groups of a data page: each list control of a page is expanded (the whole
/// list shows) or reduced (only its first line does), as its descriptor says. The menus of a
/// row and of a list expand or reduce all of them, the clicked one or any other; a list that
/// changes makes its first selectable item current, then the page's state is computed again and
/// the page laid out again. UI thread only.

#include <vector>

#include "machine/menus/menu_table.h"

class CCorvDlgDlg;

/// The descriptor of a list control of a page supervision object; null when there is none.
CCorvDlgDlg* PageControl(CCorvMac& machine, int pageId, int control);
/// Appends the "Expand information groups" and "Reduce information groups" pop-ups of the
/// clicked control; nothing when the control is not one of a page.
void AppendInformationGroups(std::vector<MenuEntry>& entries, CCorvMac& machine, int pageId, int control);
/// "Expand this unit" and "Reduce this unit": the clicked control alone.
MenuEntry ExpandThisUnitEntry(int pageId, int control);
MenuEntry ReduceThisUnitEntry(int pageId, int control);
