// The menus of a data page: the page's tab, a list control, a data item's row and a value cell.
#include "machine/menus/context_menus.h"

#include "Platform/StringTable.h"
#include "dataitems/data_item.h"
#include "dataitems/item_state.h"
#include "dataitems/item_texts.h"
#include "machine/machine.h"
#include "machine/machine_windows.h"
#include "machine/menus/data_copy.h"
#include "machine/menus/data_dialogs.h"
#include "machine/menus/function_entries.h"
#include "machine/menus/menus_texts.h"
#include "machine/supervision_object.h"
#include "pages/map_commands.h"
#include "tuneware/corv_twr.h"

DataCopy& CopiedData() {
    static DataCopy copy;
    return copy;
}

namespace {

using namespace MenuText;

constexpr int kStopIcon = Box::IconError;
constexpr uint32_t kHelpMode = 2;  // the text mode's bit for help texts

int LanguageCount(const CCorvMac& m) {
    const CCorvTwr* twr = m.Tuneware();
    return twr != nullptr && twr->IsOpen() ? static_cast<int>(twr->Languages().size()) : 1;
}

bool IsTable(int kind) {
    return kind == ItemKind::Buffer || kind == ItemKind::Map || kind == ItemKind::Configuration ||
           kind == ItemKind::ListOfValues;
}

void Refuse(CCorvMac& m, int text) {
    m.Box(m.GetName() + QLatin1Char('\n') + LoadResString(text), kStopIcon);
}

/// After a paste the value goes to the machine where the item is written to it.
void SendWhereWritten(CCorvMac& m, CCorvDatDat& item) {
    if (!item.IsExchanged() || item.Attributes().rce == 0) return;
    item.SetReadMode(-1);
    m.WakeItem(item.DataId());
}

void Copy(CCorvMac& m, uint32_t id) {
    CCorvDatDat* item = m.FindDat(id);
    if (item == nullptr) return;
    ValueRecord value = item->GetValueRecord();
    if (IsEmptyRecord(value)) {
        Refuse(m, CopyUninitialized);  // the earlier copy stays
        return;
    }
    DataCopy copy;
    copy.value = std::move(value);
    for (int language = 0; language < LanguageCount(m); ++language) {
        copy.titles << item->GetTitleText(language, TextPart::Text);
        copy.helps << item->GetHelpText(language, TextPart::Text);
    }
    CopiedData() = std::move(copy);
}

/// Pastes the copied value; with comment, the help texts follow only when the value was taken.
void Paste(CCorvMac& m, uint32_t id, bool comment) {
    CCorvDatDat* item = m.FindDat(id);
    const DataCopy& copy = CopiedData();
    if (item == nullptr || copy.IsEmpty()) return;
    ValueRecord value = copy.value;
    const RecordResult result = item->SetValueRecord(value);
    if (result == RecordResult::Refused) {
        Refuse(m, PasteMismatch);
        return;
    }
    if (result == RecordResult::Changed) SendWhereWritten(m, *item);
    if (!comment || copy.helps.isEmpty()) return;
    for (int language = 0; language < LanguageCount(m); ++language) {
        const QString& help = language < copy.helps.size() ? copy.helps[language] : copy.helps.first();
        item->SetHelpText(help, language, TextPart::Text);
    }
}

MenuEntry::Test ItemTest(uint32_t id, std::function<bool(CCorvMac&, CCorvDatDat&)> test) {
    return [id, test = std::move(test)](CCorvMac& m) {
        CCorvDatDat* item = m.FindDat(id);
        return item != nullptr && test(m, *item);
    };
}

/// The copy and paste entries. Pasting changes a value as an edit does: it needs the item's
/// modification and use levels.
void AddCopyPaste(std::vector<MenuEntry>& entries, uint32_t id) {
    entries.push_back(
        {CopyData, [](CCorvMac&) { return true; }, nullptr, [id](CCorvMac& m) { Copy(m, id); }});
    const auto greyed = ItemTest(id, [](CCorvMac&, CCorvDatDat& item) {
        return CopiedData().IsEmpty() || !item.IsLevel2Reached() || !item.IsLevel3Reached();
    });
    entries.push_back(
        {PasteData,
         nullptr,
         nullptr,
         nullptr,
         {{PasteValue, nullptr, greyed, [id](CCorvMac& m) { Paste(m, id, false); }},
          {PasteValueAndComment,
           ItemTest(id, [](CCorvMac&, CCorvDatDat& item) { return (item.TextMode() & kHelpMode) != 0; }),
           greyed, [id](CCorvMac& m) { Paste(m, id, true); }}}});
}

MenuEntry DataState(uint32_t id) {
    return {DataStateDisplay,
            ItemTest(id,
                     [](CCorvMac& m, CCorvDatDat& item) {
                         return item.TextsEditable() && m.Windows().dataReport != nullptr;
                     }),
            nullptr, [](CCorvMac& m) { m.Windows().dataReport->Show(); }};
}

MenuEntry EditTexts(uint32_t id) {
    return {EditDataTexts,
            ItemTest(id, [](CCorvMac&,
                            CCorvDatDat& item) { return item.TextsEditable() && item.TextMode() != 0; }),
            nullptr, [id](CCorvMac& m) { EditItemTexts(m, id); }};
}

}  // namespace

std::vector<MenuEntry> DataItemMenu(CCorvMac& machine, uint32_t id) {
    std::vector<MenuEntry> entries;
    CCorvDatDat* item = machine.FindDat(id);
    if (item == nullptr || !item->IsShown()) return entries;
    const int kind = item->GetKind();
    if (kind != ItemKind::Variable && !IsTable(kind)) return entries;
    const bool editable = item->Attributes().edi != 0;
    // Faults come first, so that they are seen.
    const bool faults =
        machine.Windows().dataReport != nullptr &&
        (machine.Windows().dataReport->ListedUnion() | machine.Windows().dataReport->HiddenUnion()) != 0;
    if (faults) entries.push_back(DataState(id));
    const std::string name = item->Name();
    FunctionEntries functions;
    functions.Append(entries, machine, FunctionKind::Dat, [&machine, name](const std::string& n) {
        return machine.FindDatByName(n) == nullptr || n == name;
    });
    if (kind == ItemKind::Variable) {
        if (!editable) {
            entries.push_back({TuneFilter, nullptr, nullptr, [id](CCorvMac& m) { EditItemFilter(m, id); }});
            entries.push_back({AllowFiltering, [](CCorvMac& m) { return !m.FilteringAllowed(); }, nullptr,
                               [](CCorvMac& m) { m.SetFilteringAllowed(true); }});
            entries.push_back({StopFiltering, [](CCorvMac& m) { return m.FilteringAllowed(); }, nullptr,
                               [](CCorvMac& m) { m.SetFilteringAllowed(false); }});
        } else {
            AddCopyPaste(entries, id);
        }
    } else {
        if (!editable) return {};
        AddCopyPaste(entries, id);
        if (kind == ItemKind::Map) {
            entries.push_back({MapEditing, nullptr,
                               ItemTest(id,
                                        [](CCorvMac&, CCorvDatDat& map) {
                                            return map.Attributes().edi == 0 || !map.IsLevel2Reached() ||
                                                   (map.GetStateFlags() & ItemState::Valid) == 0;
                                        }),
                               [id](CCorvMac& m) { MapCommands::EditMap(m, id); }});
            entries.push_back(
                {Map3DDisplay, nullptr, nullptr, [id](CCorvMac& m) { MapCommands::ShowMap3DView(m, id); }});
        }
    }
    entries.push_back(EditTexts(id));
    if (kind == ItemKind::Variable) {
        if (BoardMenus* board = InstalledBoardMenus()) {
            for (MenuEntry& entry : board->ItemEntriesFor(machine, id)) entries.push_back(std::move(entry));
        }
    }
    if (!faults) entries.push_back(DataState(id));
    return entries;
}

std::vector<MenuEntry> PageMenu(CCorvMac& machine, int pageId) {
    std::vector<MenuEntry> entries;
    FunctionEntries functions;
    functions.Append(entries, machine, FunctionKind::Pag);
    entries.push_back({ClosePage, [pageId](CCorvMac& m) { return m.FindSup(pageId) != nullptr; }, nullptr,
                       [pageId](CCorvMac& m) {
                           if (CCorvSupSup* page = m.FindSup(pageId)) page->Deactivate();
                       }});
    return entries;
}

std::vector<MenuEntry> ListControlMenu(CCorvMac& machine) {
    std::vector<MenuEntry> entries;
    FunctionEntries functions;
    functions.Append(entries, machine, FunctionKind::Dlg);
    return entries;
}
