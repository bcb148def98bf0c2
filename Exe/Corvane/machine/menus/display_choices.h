#pragma once
/// The program-wide display choices offered in the TuneWare menu: injection durations as time
/// or crank angle, richness as richness or lambda. A choice is kept by the document and told to
/// every item of the machine that shows it. UI thread only.

#include <cstdint>
#include <vector>

#include "machine/menus/menu_table.h"

/// The "Injection time display" and "Richness type display" pop-ups, each offered while a
/// TuneWare is open whose data protection check found items of its kind.
std::vector<MenuEntry> DisplayChoiceMenus();
/// The same pop-ups in the display menu of one item's value cell, each offered while the item
/// shows injection durations or richness.
std::vector<MenuEntry> ItemDisplayChoiceMenus(uint32_t dataId);
