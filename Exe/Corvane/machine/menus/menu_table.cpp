// Context menus as tables.
#include "machine/menus/menu_table.h"

#include "Platform/StringTable.h"
#include "machine/machine.h"

namespace {
bool Holds(const MenuEntry::Test& test, CCorvMac& machine, bool otherwise) {
    return test ? test(machine) : otherwise;
}

/// The entry of a command whatever its conditions; null when none.
const MenuEntry* FindAnyCommand(const std::vector<MenuEntry>& entries, int command) {
    for (const MenuEntry& entry : entries) {
        if (entry.run && entry.CommandId() == command) return &entry;
        if (const MenuEntry* found = FindAnyCommand(entry.submenu, command)) return found;
    }
    return nullptr;
}
}  // namespace

std::vector<MenuChoice> BuildChoices(const std::vector<MenuEntry>& entries, CCorvMac& machine) {
    std::vector<MenuChoice> choices;
    for (const MenuEntry& entry : entries) {
        if (!Holds(entry.offered, machine, true)) continue;
        MenuChoice choice;
        choice.text = entry.label.isEmpty() ? LoadResString(entry.text) : entry.label;
        choice.enabled = !Holds(entry.greyed, machine, false);
        if (!entry.run) {
            choice.submenu = BuildChoices(entry.submenu, machine);
            if (choice.submenu.empty()) continue;
        } else {
            choice.command = entry.CommandId();
        }
        choices.push_back(std::move(choice));
    }
    return choices;
}

const MenuEntry* FindCommand(const std::vector<MenuEntry>& entries, CCorvMac& machine, int command) {
    for (const MenuEntry& entry : entries) {
        if (!Holds(entry.offered, machine, true) || Holds(entry.greyed, machine, false)) continue;
        if (entry.run && entry.CommandId() == command) return &entry;
        if (const MenuEntry* found = FindCommand(entry.submenu, machine, command)) return found;
    }
    return nullptr;
}

int TrackMenu(const std::vector<MenuEntry>& entries, CCorvMac& machine) {
    const std::vector<MenuChoice> choices = BuildChoices(entries, machine);
    if (choices.empty()) return 0;
    const int command = GetPrompts().Menu(choices);
    // The conditions are read again: the menu only offered what still holds.
    if (const MenuEntry* entry = FindCommand(entries, machine, command)) {
        entry->run(machine);
        return command;
    }
    if (const MenuEntry* gone = FindAnyCommand(entries, command); gone != nullptr && gone->refused)
        gone->refused(machine);
    return 0;
}
