#pragma once
/// A context menu as a table: each entry has its text id (also its command), the condition under
/// which it is offered, the condition under which it is greyed, what it does and its sub-entries.
/// A pop-up without an offered sub-entry is left out. The table is turned into the prompts' menu
/// each time it opens, so the conditions read the machine as it is then. UI thread only.

#include <functional>
#include <vector>

#include <QString>

#include "Platform/Prompts.h"

class CCorvMac;

struct MenuEntry {
    using Test = std::function<bool(CCorvMac&)>;
    using Command = std::function<void(CCorvMac&)>;

    int text = 0;  ///< string id, and the command id of the entry unless command is set
    Test offered;  ///< null: always
    Test greyed;   ///< null: never
    Command run;   ///< null for a pop-up
    std::vector<MenuEntry> submenu;
    QString label;    ///< an entry made from the register shows its own label
    int command = 0;  ///< and takes a command id of its own (8192 on)
    /// Run instead of the command when it was chosen but is no longer offered by the time it
    /// would run (the machine changed while the menu was open); null: nothing happens.
    Command refused;

    [[nodiscard]] int CommandId() const { return command != 0 ? command : text; }
};

/// The choices the prompts show for the entries offered now.
std::vector<MenuChoice> BuildChoices(const std::vector<MenuEntry>& entries, CCorvMac& machine);
/// The entry of a chosen command among those offered now; null when none.
const MenuEntry* FindCommand(const std::vector<MenuEntry>& entries, CCorvMac& machine, int command);
/// Shows the menu and runs the chosen entry, or its refusal when it no longer holds; the answer
/// is the command run, 0 when dismissed or refused.
int TrackMenu(const std::vector<MenuEntry>& entries, CCorvMac& machine);
