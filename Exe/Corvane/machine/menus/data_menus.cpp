// The menus of a data page: the page's tab, a list control, a data item's row and a value cell.
#include "machine/menus/context_menus.h"

#include <QApplication>
#include <algorithm>

#include "Platform/StringTable.h"
#include "dataitems/data_item.h"
#include "dataitems/item_state.h"
#include "dataitems/item_texts.h"
#include "dataitems/map_item.h"
#include "dataitems/word_grid_item.h"
#include "machine/dialog_descriptor.h"
#include "machine/machine.h"
#include "machine/machine_function.h"
#include "machine/machine_views.h"
#include "machine/machine_windows.h"
#include "machine/menus/data_copy.h"
#include "machine/menus/data_dialogs.h"
#include "machine/menus/function_entries.h"
#include "machine/menus/information_groups.h"
#include "machine/menus/menus_texts.h"
#include "machine/supervision_object.h"
#include "pages/map_commands.h"
#include "tuneware/corv_twr.h"

STDCOPY& CopiedData() {
    static STDCOPY copy;
    return copy;
}

namespace {

using namespace MenuText;

constexpr int kStopIcon = Box::IconError;
constexpr uint32_t kHelpMode = TextMode::Help;
constexpr int kRightFiles = 5;  // the right whose level lets a table be saved to a file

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
    STDCOPY copy;
    copy.value = std::move(value);
    for (int language = 0; language < LanguageCount(m); ++language) {
        copy.titles << item->GetTitleText(language, TextPart::Text);
        copy.helps << item->GetHelpText(language, TextPart::Text);
    }
    CopiedData() = std::move(copy);
}

/// Gives every language of the item its text from texts; languages beyond them take the first.
void SetTexts(CCorvMac& m, CCorvDatDat& item, const QStringList& texts, bool titles) {
    if (texts.isEmpty()) return;
    for (int language = 0; language < LanguageCount(m); ++language) {
        const QString& text = language < texts.size() ? texts[language] : texts.first();
        if (titles) {
            item.SetTitleText(text, language, TextPart::Text);
        } else {
            item.SetHelpText(text, language, TextPart::Text);
        }
    }
}

/// Pastes the copied value; false (nothing changed) when the item refuses it.
bool PasteValueOnly(CCorvMac& m, CCorvDatDat& item) {
    ValueRecord value = CopiedData().value;
    const RecordResult result = item.SetValueRecord(value);
    if (result == RecordResult::Refused) {
        Refuse(m, PasteMismatch);
        return false;
    }
    if (result == RecordResult::Changed) {
        // Like an edit, a pasted value is a tuning the TuneWare does not hold yet.
        item.MarkUnsaved();
        SendWhereWritten(m, item);
    }
    return true;
}

/// Pastes the copied value; with comment, the help texts follow only when the value was taken.
void Paste(CCorvMac& m, uint32_t id, bool comment) {
    CCorvDatDat* item = m.FindDat(id);
    if (item == nullptr || CopiedData().IsEmpty() || !PasteValueOnly(m, *item)) return;
    if (comment) SetTexts(m, *item, CopiedData().helps, false);
}

/// What the special paste may offer for the item's text mode: the value always, names and
/// comments where the mode has them.
int PasteChoices(const CCorvDatDat& item) {
    int choices = CCorvPasteDatDialog::kValue;
    if ((item.TextMode() & TextMode::Title) != 0) choices |= CCorvPasteDatDialog::kName;
    if ((item.TextMode() & TextMode::Help) != 0) choices |= CCorvPasteDatDialog::kComment;
    return choices;
}

/// The special paste: the user chooses among value, names and comments. A refused value
/// changes nothing, texts included.
void PasteChosenParts(CCorvMac& m, uint32_t id) {
    const CCorvDatDat* item = m.FindDat(id);
    if (item == nullptr || CopiedData().IsEmpty()) return;
    const STDCOPY copy = CopiedData();
    CCorvPasteDatDialog dialog(m, id, copy.titles, copy.helps, PasteChoices(*item),
                               QApplication::activeWindow());
    if (RunDialog(dialog) != QDialog::Accepted) return;
    CCorvDatDat* target = m.FindDat(id);  // the dialog ran modally: looked up again
    if (target == nullptr) return;
    const int chosen = dialog.Chosen();
    if ((chosen & CCorvPasteDatDialog::kValue) != 0 && !PasteValueOnly(m, *target)) return;
    if ((chosen & CCorvPasteDatDialog::kName) != 0) SetTexts(m, *target, copy.titles, true);
    if ((chosen & CCorvPasteDatDialog::kComment) != 0) SetTexts(m, *target, copy.helps, false);
}

// ---- the exchange files of buffers, lists of values and maps

enum class FileForm { Plain, Comment, Csv };

/// The file's title the item last read or wrote becomes its help text in every language.
void TakeFileComment(CCorvMac& m, uint32_t id) {
    auto* item = dynamic_cast<CCorvDatMul*>(m.FindDat(id));
    if (item == nullptr || item->LastFileName().isEmpty()) return;
    SetTexts(m, *item, QStringList{item->LastFileName()}, false);
}

/// Reads the item's file; a refused or cancelled file changes nothing. What was read goes to
/// the machine where the item is written to it.
void ReadFile(CCorvMac& m, uint32_t id, FileForm form) {
    bool read = false;
    if (auto* map = dynamic_cast<CCorvDatMab*>(m.FindDat(id))) {
        read = (form == FileForm::Csv ? map->ImportCsv() : map->LoadMapFile()) != 0;
    } else if (auto* grid = dynamic_cast<WordGridItem*>(m.FindDat(id))) {
        read = grid->ImportFromFile();
    }
    if (!read) return;
    if (form == FileForm::Comment) TakeFileComment(m, id);
    if (CCorvDatDat* item = m.FindDat(id)) SendWhereWritten(m, *item);
}

void SaveFile(CCorvMac& m, uint32_t id, FileForm form) {
    bool saved = false;
    if (auto* map = dynamic_cast<CCorvDatMab*>(m.FindDat(id))) {
        saved = (form == FileForm::Csv ? map->ExportCsv() : map->SaveMapFile()) != 0;
    } else if (auto* grid = dynamic_cast<WordGridItem*>(m.FindDat(id))) {
        saved = grid->ExportToFile();
    }
    if (saved && form == FileForm::Comment) TakeFileComment(m, id);
}

MenuEntry::Test ItemTest(uint32_t id, std::function<bool(CCorvMac&, CCorvDatDat&)> test) {
    return [id, test = std::move(test)](CCorvMac& m) {
        CCorvDatDat* item = m.FindDat(id);
        return item != nullptr && test(m, *item);
    };
}

bool MayChangeValue(const CCorvDatDat& item) {
    return item.IsLevel2Reached() && item.IsLevel3Reached();
}

MenuEntry::Test HasHelpTexts(uint32_t id) {
    return ItemTest(id, [](CCorvMac&, CCorvDatDat& item) { return (item.TextMode() & kHelpMode) != 0; });
}

/// The copy and paste entries. Pasting changes a value as an edit does: it needs the item's
/// modification and use levels.
void AddCopyPaste(std::vector<MenuEntry>& entries, uint32_t id) {
    entries.push_back(
        {CopyData, [](CCorvMac&) { return true; }, nullptr, [id](CCorvMac& m) { Copy(m, id); }});
    const auto greyed = ItemTest(
        id, [](CCorvMac&, CCorvDatDat& item) { return CopiedData().IsEmpty() || !MayChangeValue(item); });
    entries.push_back(
        {PasteData,
         nullptr,
         nullptr,
         nullptr,
         {{PasteValue, nullptr, greyed, [id](CCorvMac& m) { Paste(m, id, false); }},
          {PasteValueAndComment, HasHelpTexts(id), greyed, [id](CCorvMac& m) { Paste(m, id, true); }},
          {PasteSpecial, nullptr, greyed, [id](CCorvMac& m) { PasteChosenParts(m, id); }}}});
}

/// "Read data file" and "Save data file" of a buffer, a list of values or a map. Reading
/// replaces the value as a paste does, so it needs the same levels.
void AddFiles(std::vector<MenuEntry>& entries, uint32_t id, bool map) {
    const auto greyed = ItemTest(id, [](CCorvMac&, CCorvDatDat& item) { return !MayChangeValue(item); });
    const MenuEntry::Test isMap = [map](CCorvMac&) { return map; };
    entries.push_back(
        {ReadDataFile,
         nullptr,
         nullptr,
         nullptr,
         {{ReadWithComment, HasHelpTexts(id), greyed,
           [id](CCorvMac& m) { ReadFile(m, id, FileForm::Comment); }},
          {ReadWithoutComment, nullptr, greyed, [id](CCorvMac& m) { ReadFile(m, id, FileForm::Plain); }},
          {ReadCsv, isMap, greyed, [id](CCorvMac& m) { ReadFile(m, id, FileForm::Csv); }}}});
    entries.push_back(
        {SaveDataFile,
         ItemTest(id, [](CCorvMac& m,
                         CCorvDatDat& item) { return m.GetAccessLevel(kRightFiles) <= 4 && item.IsValid(); }),
         nullptr,
         nullptr,
         {{SaveWithComment, nullptr, nullptr, [id](CCorvMac& m) { SaveFile(m, id, FileForm::Comment); }},
          {SaveWithoutComment, nullptr, nullptr, [id](CCorvMac& m) { SaveFile(m, id, FileForm::Plain); }},
          {SaveCsv, isMap, nullptr, [id](CCorvMac& m) { SaveFile(m, id, FileForm::Csv); }}}});
}

/// "Close page": the page stops, which closes its tab. A page of one of the machine's page
/// groups is also unticked in the tree, so that it stays closed until it is ticked again.
void ClosePageTab(CCorvMac& m, int pageId) {
    CCorvSupSup* page = m.FindSup(pageId);
    if (page == nullptr) return;
    const int functionId = page->FunctionId();
    const CCorvFncFnc* function = m.FindFnc(functionId);
    const std::vector<int>& groups = m.Objects().FunctionOrder();
    if (function != nullptr && function->GetType() == static_cast<int>(FunctionKind::App) &&
        std::find(groups.begin(), groups.end(), functionId) != groups.end()) {
        MachineViews* views = m.Views();
        if (views == nullptr || !views->SwitchPage(m.Slot(), functionId, pageId, false))
            page->SetRequestedState(false);
    }
    // Unticking may have run actions: the page is looked up again.
    if (CCorvSupSup* still = m.FindSup(pageId)) still->Deactivate();
}

MenuEntry DataState(uint32_t id) {
    return {DataStateDisplay,
            ItemTest(id,
                     [](CCorvMac& m, CCorvDatDat& item) {
                         return item.TextsEditable() && m.Windows().dataReport != nullptr;
                     }),
            nullptr, [](CCorvMac& m) { m.ShowWindow(); }};
}

MenuEntry EditTexts(uint32_t id) {
    return {EditDataTexts,
            ItemTest(id, [](CCorvMac&,
                            CCorvDatDat& item) { return item.TextsEditable() && item.TextMode() != 0; }),
            nullptr, [id](CCorvMac& m) { EditItemTexts(m, id); }};
}

}  // namespace

std::vector<MenuEntry> DataItemMenu(CCorvMac& machine, const ContextTarget& target) {
    std::vector<MenuEntry> entries;
    const auto id = static_cast<uint32_t>(target.item);
    CCorvDatDat* item = machine.FindDat(id);
    if (item == nullptr || !item->IsShown()) return entries;
    const int kind = item->GetKind();
    const CCorvDlgDlg* control = PageControl(machine, target.page, target.control);
    const bool expanded = control == nullptr || control->IsExpanded();
    if (kind == ItemKind::Variable) {
        // A row of a reduced status list is no row to act on.
        if (control != nullptr && control->TypeCode() == DialogKind::Status && !expanded) return entries;
    } else if (IsTable(kind)) {
        if (!expanded) return {ExpandThisUnitEntry(target.page, target.control)};
    } else if (kind != ItemKind::String || !expanded) {
        return entries;
    }
    const bool editable = item->Attributes().edi != 0;
    if (IsTable(kind) && !editable) return entries;
    // Faults come first, so that they are seen.
    const bool faults =
        kind != ItemKind::String && machine.Windows().dataReport != nullptr &&
        (machine.Windows().dataReport->ListedUnion() | machine.Windows().dataReport->HiddenUnion()) != 0;
    if (faults) entries.push_back(DataState(id));
    const std::string name = item->Name();
    FunctionEntries functions;
    functions.Append(entries, machine, FunctionKind::Dat, [&machine, name](const std::string& n) {
        return machine.FindDatByName(n) == nullptr || n == name;
    });
    if (kind == ItemKind::String) {
        entries.push_back(EditTexts(id));
        AppendInformationGroups(entries, machine, target.page, target.control);
        return entries;
    }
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
        entries.push_back(EditTexts(id));
        if (BoardMenus* board = InstalledBoardMenus()) {
            for (MenuEntry& entry : board->ItemEntriesFor(machine, id)) entries.push_back(std::move(entry));
        }
        AppendInformationGroups(entries, machine, target.page, target.control);
    } else {
        AddCopyPaste(entries, id);
        AddFiles(entries, id, kind == ItemKind::Map);
        if (kind == ItemKind::Map) {
            entries.push_back({MapEditing, nullptr,
                               ItemTest(id,
                                        [](CCorvMac&, CCorvDatDat& map) {
                                            return map.Attributes().edi == 0 || !map.IsLevel2Reached() ||
                                                   !map.IsValid();
                                        }),
                               [id](CCorvMac& m) { MapCommands::EditMap(m, id); }});
            entries.push_back(
                {Map3DDisplay, nullptr, nullptr, [id](CCorvMac& m) { MapCommands::ShowMap3DView(m, id); }});
        }
        entries.push_back(EditTexts(id));
        if (control != nullptr) entries.push_back(ReduceThisUnitEntry(target.page, target.control));
    }
    if (!faults) entries.push_back(DataState(id));
    return entries;
}

std::vector<MenuEntry> PageMenu(CCorvMac& machine, int pageId) {
    std::vector<MenuEntry> entries;
    FunctionEntries functions;
    functions.Append(entries, machine, FunctionKind::Pag);
    entries.push_back({ClosePage, [pageId](CCorvMac& m) { return m.FindSup(pageId) != nullptr; }, nullptr,
                       [pageId](CCorvMac& m) { ClosePageTab(m, pageId); }});
    return entries;
}

std::vector<MenuEntry> ListControlMenu(CCorvMac& machine, const ContextTarget& target) {
    std::vector<MenuEntry> entries;
    FunctionEntries functions;
    functions.Append(entries, machine, FunctionKind::Dlg);
    AppendInformationGroups(entries, machine, target.page, target.control);
    return entries;
}
