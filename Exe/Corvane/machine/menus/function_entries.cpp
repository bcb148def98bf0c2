// A menu's entries from the register's functions.
#include "machine/menus/function_entries.h"

#include "Platform/StringTable.h"
#include "machine/machine.h"
#include "machine/machine_function.h"
#include "machine/menus/menus_texts.h"
#include "machine/supervision_object.h"

namespace {

void ImportBySupport(CCorvMac& machine, int supervisionId) {
    if (!machine.HasOpenTuneware()) {
        machine.Box(machine.GetName() + QLatin1Char('\n') + LoadResString(MenuText::NoneOpen),
                    Box::IconWarning);
        return;
    }
    machine.SetImportSupportId(supervisionId);
    machine.ImportBySupport();
}

}  // namespace

void FunctionEntries::Append(std::vector<MenuEntry>& entries, CCorvMac& machine, FunctionKind place,
                             const NameTest& names) {
    for (int functionId : machine.Objects().Menu(place)) {
        const CCorvFncFnc* function = machine.FindFnc(functionId);
        if (function == nullptr || !function->IsAvailable() || !function->IsLevelOk(0)) continue;
        if (names && !names(function->GetName())) continue;
        std::vector<MenuEntry> members;
        for (int supervisionId : function->Members()) {
            const CCorvSupSup* object = machine.FindSup(supervisionId);
            if (object == nullptr || !object->IsLevelCOk()) continue;
            // An import object runs only as an import of the TuneWare, never on its own.
            const bool import = object->GetType() == SupervisionType::Import;
            if (import && m_imports == Imports::Left) continue;
            if (names && !names(object->GetName())) continue;
            MenuEntry entry;
            entry.label =
                object->GetLabel().isEmpty() ? QString::fromStdString(object->GetName()) : object->GetLabel();
            entry.command = m_next++;
            if (import) {
                entry.run = [supervisionId](CCorvMac& m) { ImportBySupport(m, supervisionId); };
            } else {
                entry.run = [supervisionId](CCorvMac& m) {
                    if (CCorvSupSup* found = m.FindSup(supervisionId)) found->Activate();
                };
            }
            members.push_back(std::move(entry));
        }
        if (members.empty()) continue;
        if (function->GetLabel().isEmpty()) {
            for (MenuEntry& member : members) entries.push_back(std::move(member));
        } else {
            MenuEntry popup;
            popup.label = function->GetLabel();
            popup.submenu = std::move(members);
            entries.push_back(std::move(popup));
        }
    }
}
