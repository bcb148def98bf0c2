// The TuneWare branch's menu: opening, closing, saving and creating packages, their exports,
// characteristics and imports, the functions of the TuneWare's list and the display choices.
// Each entry is offered in the machine states where it applies.
#include "machine/menus/context_menus.h"

#include <algorithm>
#include <iterator>

#include "Platform/StringTable.h"
#include "machine/machine.h"
#include "machine/machine_windows.h"
#include "machine/menus/display_choices.h"
#include "machine/menus/function_entries.h"
#include "machine/menus/function_switches.h"
#include "machine/menus/menus_texts.h"
#include "tuneware/corv_twr.h"

namespace {

using namespace MenuText;

constexpr uint32_t kApplicationIdentities = 0x1FE00;  // VSYS_IDSPUSR to VSYS_IDFDUSR answered
constexpr int kImportRight = 27;
constexpr int kRefusal = Box::IconWarning;

bool Open(CCorvMac& m) {
    return m.HasOpenTuneware();
}
bool Closed(CCorvMac& m) {
    return !m.HasOpenTuneware();
}
bool ClosedLocal(CCorvMac& m) {
    return Closed(m) && m.IsGeneric() && m.GetAccessLevel(0) <= 2;
}
bool LevelZero(CCorvMac& m) {
    return m.GetAccessLevel(0) == 0;
}

void OpenCommand(CCorvMac& m) {
    if (!m.IsGeneric() && (m.Confirmations() & kApplicationIdentities) != kApplicationIdentities) {
        m.Box(m.GetName() + QLatin1Char('\n') + LoadResString(NoApplication), kRefusal);
        return;
    }
    m.OpenTuneware(QString());
}

void CloseCommand(CCorvMac& m) {
    m.CloseTunewareCommand(true);
}

/// The commands that need no TuneWare open, and those that need one: chosen while the TuneWare
/// opened or closed under the open menu, they answer why nothing happens.
constexpr int kNeedClosed[] = {OpenTuneware,       CreateTuneware,    ModifyAccess,
                               ModifyAccessOfMany, ModifyApplication, StructureUpdate};
constexpr int kNeedOpen[] = {CloseTuneware,           SaveTuneware,     ImportValues,
                             CompleteUpdate,          ImportTexts,      ImportValuesAndTexts,
                             ShowOpenCharacteristics, SaveOpenRegister, SaveOpenData};

void Refuse(CCorvMac& m, int text) {
    m.Box(m.GetName() + QLatin1Char('\n') + LoadResString(text), kRefusal);
}

void SetRefusals(std::vector<MenuEntry>& entries) {
    for (MenuEntry& entry : entries) {
        SetRefusals(entry.submenu);
        if (std::find(std::begin(kNeedClosed), std::end(kNeedClosed), entry.text) != std::end(kNeedClosed)) {
            entry.refused = [](CCorvMac& m) {
                if (Open(m)) Refuse(m, AlreadyOpen);
            };
        } else if (std::find(std::begin(kNeedOpen), std::end(kNeedOpen), entry.text) != std::end(kNeedOpen)) {
            entry.refused = [](CCorvMac& m) {
                if (Closed(m)) Refuse(m, NoneOpen);
            };
        }
    }
}

/// A command of the TuneWare object.
MenuEntry::Command OnTuneware(int (CCorvTwr::*operation)()) {
    return [operation](CCorvMac& m) {
        if (CCorvTwr* twr = m.Tuneware()) (twr->*operation)();
    };
}

}  // namespace

void OpenTunewareCommand(CCorvMac& machine) {
    OpenCommand(machine);
}

std::vector<MenuEntry> TunewareMenu(CCorvMac& machine) {
    std::vector<MenuEntry> entries = {
        {DataVerification,
         Open,
         nullptr,
         nullptr,
         {{DataStateDisplay, [](CCorvMac& m) { return m.Windows().dataReport != nullptr; }, nullptr,
           [](CCorvMac& m) { m.ShowWindow(); }}}},
        {AccessMenu,
         nullptr,
         nullptr,
         nullptr,
         {
             {OpenTuneware, Closed,
              [](CCorvMac& m) { return !m.IsGeneric() && m.StateCode() == CCorvMac::kNoStateCode; },
              OpenCommand},
             {CloseTuneware, Open, nullptr, CloseCommand},
             {SaveTuneware, [](CCorvMac& m) { return Open(m) && m.ReleaseMark(); }, nullptr,
              [](CCorvMac& m) { m.SaveTunings(); }},
             {CreateTuneware, ClosedLocal, nullptr, [](CCorvMac& m) { m.CreateTunewareFromParts(); }},
             {ModifyAccess, ClosedLocal, nullptr, [](CCorvMac& m) { m.EditTunewareCharacteristics(); }},
             {ModifyAccessOfMany, ClosedLocal, nullptr, OnTuneware(&CCorvTwr::ModifyAccessOfMany)},
             {ModifyApplication, ClosedLocal, nullptr, [](CCorvMac& m) { m.ExchangeTunewareSoftware(); }},
             {StructureUpdate, [](CCorvMac& m) { return Closed(m) && m.IsGeneric(); }, nullptr,
              OnTuneware(&CCorvTwr::ModifyStructureOfMany)},
         }},
        {ExtractMenu,
         LevelZero,
         nullptr,
         nullptr,
         {
             {SaveOpenRegister, Open, nullptr, OnTuneware(&CCorvTwr::ExportRegister)},
             {SaveDiskRegister, nullptr, nullptr, OnTuneware(&CCorvTwr::ExportRegisterOfFile)},
             {SaveOpenData, Open, nullptr, OnTuneware(&CCorvTwr::ExportApplicationData)},
             {SaveDiskData, nullptr, nullptr, OnTuneware(&CCorvTwr::ExportApplicationDataOfFile)},
         }},
        {ImportMenu,
         [](CCorvMac& m) { return Open(m) && m.IsGeneric() && m.GetAccessLevel(kImportRight) <= 5; },
         nullptr,
         nullptr,
         {
             {CompleteUpdate, nullptr, nullptr, [](CCorvMac& m) { m.UpgradeTuneware(QString()); }},
             {ImportValues, [](CCorvMac& m) { return m.GetAccessLevel(0) <= 4; }, nullptr,
              [](CCorvMac& m) { m.ImportTunings(1); }},
             {ImportValuesAndTexts, [](CCorvMac& m) { return m.GetAccessLevel(0) <= 4; }, nullptr,
              [](CCorvMac& m) { m.ImportTunings(3); }},
             {ImportTexts, [](CCorvMac& m) { return m.GetAccessLevel(0) <= 4; }, nullptr,
              [](CCorvMac& m) { m.ImportTunings(2); }},
         }},
        {CharacteristicsMenu,
         nullptr,
         nullptr,
         nullptr,
         {
             {ShowOpenCharacteristics, Open, nullptr, OnTuneware(&CCorvTwr::ShowCharacteristics)},
             {ShowDiskCharacteristics, nullptr, nullptr, OnTuneware(&CCorvTwr::ShowFileCharacteristics)},
         }},
    };
    SetRefusals(entries);
    FunctionEntries functions(FunctionEntries::Imports::BySupport);
    // The import functions sit in the import pop-up, after the complete update.
    for (MenuEntry& popup : entries) {
        if (popup.text != ImportMenu) continue;
        std::vector<MenuEntry> imports;
        functions.Append(imports, machine, FunctionKind::Imp);
        popup.submenu.insert(popup.submenu.begin() + 1, std::make_move_iterator(imports.begin()),
                             std::make_move_iterator(imports.end()));
    }
    functions.Append(entries, machine, FunctionKind::Twr);
    entries.push_back(
        {EngineFollowing,
         Open,
         nullptr,
         nullptr,
         {{AllMapsFollowEngine, nullptr, nullptr, [](CCorvMac& m) { SetAllMapsFollowEngine(m, true); }},
          {AllMapsFreedFromEngine, nullptr, nullptr,
           [](CCorvMac& m) { SetAllMapsFollowEngine(m, false); }}}});
    for (MenuEntry& choice : DisplayChoiceMenus()) entries.push_back(std::move(choice));
    entries.push_back(
        {SelectFunctions,
         Open,
         nullptr,
         nullptr,
         {
             {SelectAllFunctions, nullptr, nullptr, [](CCorvMac& m) { SwitchAllFunctions(m, true); }},
             {DeselectAllFunctions, nullptr, nullptr, [](CCorvMac& m) { SwitchAllFunctions(m, false); }},
             {SelectAllSubfunctions, nullptr, nullptr, [](CCorvMac& m) { SwitchPagesOf(m, -1, true); }},
             {DeselectAllSubfunctions, nullptr, nullptr, [](CCorvMac& m) { SwitchPagesOf(m, -1, false); }},
         }});
    return entries;
}
