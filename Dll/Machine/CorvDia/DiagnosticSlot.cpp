#include "DiagnosticSlot.h"

#include "DiagnosticTexts.h"
#include "Interfaces/ActionRequests.h"
#include "Narrow.h"
#include "Platform/ByteReader.h"

namespace {

constexpr char kSystemItem[] = "VSYS_DIAG_SYS";
constexpr char kFunctionItem[] = "VSYS_DIAG_FNC";
constexpr char kGroupItem[] = "VSYS_DIAG_GRP";
constexpr int32_t kRead = 1;
constexpr int32_t kWrite = -1;

namespace Column {
constexpr int32_t Label = 0;
constexpr int32_t Name = 1;
constexpr int32_t Detail1 = 2;
constexpr int32_t Detail2 = 3;
}  // namespace Column

constexpr int32_t kItemNumberMask = 0xFFFF;
constexpr int32_t kMemorisedMask = 0x00FF0000;
constexpr int32_t kInvalidBit = 0x01000000;
constexpr int32_t kExpandMask = kMemorisedMask | kInvalidBit;
constexpr int32_t kSkipped = static_cast<int32_t>(0x80000000u);

bool Is(const char* name, const char* item) {
    return std::string_view(name) == item;
}

}  // namespace

void CActionSlot::StartReset(const char* name) {
    if (!BeginAction(kReset, kRunning, name, [this] { CloseWindows(); })) return;
    if (CheckConnected()) StartTransfer(kSystemItem, kWrite);
}

void CActionSlot::StartShow(const char* name) {
    if (!BeginAction(kShow, kRunning, name, [this] { CloseWindows(); })) return;
    if (!CheckConnected() || !CheckTuneWareOpen(true, DiagnosticText::TuneWareNotOpen)) return;
    DisposeWindow(m_dialog);
    m_dialog = new CCorvDiagAppDialog(Text(DiagnosticText::Caption) + u' ' + GetMachineName(),
                                      {[this] {
                                           m_dialog->EnableButtons(false);
                                           Set(kResetting);
                                           if (StartTransfer(kFunctionItem, kWrite))
                                               OpenProgressDialog(m_progress, DiagnosticText::Loading);
                                       },
                                       [this] {
                                           m_dialog->EnableButtons(false);
                                           if (StartTransfer(kFunctionItem, kRead))
                                               OpenProgressDialog(m_progress, DiagnosticText::Loading);
                                       },
                                       [this] { EndAction(); }});
    m_dialog->show();
    if (StartTransfer(kFunctionItem, kRead)) OpenProgressDialog(m_progress, DiagnosticText::Loading);
}

void CActionSlot::RestartBar() {
    if (m_progress) m_progress->SetProgressPos(0);
}

void CActionSlot::OnProgress(const char* name) {
    const auto offset = GetTransferProgress(name);
    if (!offset.Ok()) {
        EndAction();
        return;
    }
    OpenProgressDialog(m_progress, DiagnosticText::Loading);
    const auto position = static_cast<uint16_t>((static_cast<uint32_t>(offset.value) * 625u) >> 12);
    m_progress->SetProgressPos(std::min<int>(position, ProgressDialog::kFull));
}

void CActionSlot::OnTransferred(const char* name) {
    if (Is(name, kSystemItem) && Has(kReset)) return EndAction();
    if (!Has(kShow)) return;
    if (Is(name, kFunctionItem)) {
        bool started;
        if (Has(kResetting)) {
            started = StartTransfer(kGroupItem, kWrite);
        } else {
            if (!ReadList(kFunctionItem, m_functions, kFunctionsRead)) return EndAction();
            started = StartTransfer(kGroupItem, kRead);
        }
        if (started) RestartBar();
    } else if (Is(name, kGroupItem)) {
        if (Has(kResetting)) {
            Clear(kResetting);
            if (StartTransfer(kFunctionItem, kRead)) RestartBar();
            return;
        }
        if (ReadList(kGroupItem, m_groups, kGroupsRead) && m_dialog) {
            FillTree();
            DisposeWindow(m_progress);
        } else {
            EndAction();
        }
    }
}

bool CActionSlot::ReadList(const char* item, std::vector<int32_t>& list, uint32_t bit) {
    list.clear();
    const auto block = AskBlock(REQ_DAT_GET_VALUE, item);
    const int32_t result = block.Ok() && block.value.size() % 4 != 0 ? ACT_UNKNOWN_REQUEST : block.result;
    if (result != ACT_DONE) {
        ShowHostError(result);
        return false;
    }
    ByteReader words(block.value.data(), block.value.size());
    while (!words.AtEnd()) list.push_back(words.I32());
    Set(bit);
    if (!Has(kFunctionsRead) || !Has(kGroupsRead)) return true;
    Clear(kFunctionsRead | kGroupsRead);
    return FindElements();
}

std::optional<std::string> CActionSlot::Cell(const char* item, int32_t column, int32_t row) {
    const auto text = ExchangeText(REQ_DAT_GET_CELL_TEXT, item, HostValue::Int(column << 16 | row));
    if (text.Ok()) return text.value;
    if (text.result != ACT_NOT_ACCEPTABLE) ShowHostError(text.result);  // 3: no such row
    return std::nullopt;
}

bool CActionSlot::FindElements() {
    m_elements.clear();
    AppendElements(kFunctionItem, m_functions);
    AppendElements(kGroupItem, m_groups);
    if (!m_elements.empty()) return true;
    MachineMessage({DiagnosticText::NothingToDiagnose, CommonText::ActionAborted});
    return false;
}

void CActionSlot::AppendElements(const char* item, std::vector<int32_t>& entries) {
    std::vector<bool> paired(entries.size(), false);
    for (int32_t row = 0; row < static_cast<int32_t>(entries.size()); ++row) {
        const auto name = Cell(item, Column::Name, row);
        if (!name || name->empty()) break;  // past the last row
        const auto id = AskInt(REQ_DAT_ID, name->c_str());
        if (!id.Ok()) {
            ShowHostError(id.result);
            continue;
        }
        size_t index = 0;
        while (index < entries.size() && (paired[index] || entries[index] < 0 ||
                                          (entries[index] & kItemNumberMask) != (id.value & kItemNumberMask)))
            ++index;
        if (index == entries.size()) continue;
        paired[index] = true;
        const auto label = Cell(item, Column::Label, row);
        if (!label || label->empty()) {
            entries[index] |= kSkipped;
            continue;
        }
        m_elements.push_back({item, row, entries[index], *name});
    }
}

void CActionSlot::FillTree() {
    m_dialog->EnableButtons(true);
    int32_t summary = 0;
    QStringList names;
    std::vector<DiagnosticNode> nodes;
    for (const Element& element : m_elements) {
        const auto shown = AskInt(REQ_DAT_IS_SHOWN, element.name.c_str());
        const auto usable = shown.Ok() ? AskInt(REQ_DAT_LEVEL3_OK, element.name.c_str()) : shown;
        if (!usable.Ok()) {
            ShowHostError(usable.result);
            continue;
        }
        if (shown.value == 0 || usable.value == 0) continue;
        summary |= element.entry;
        names << FromNarrow(element.name);
        nodes.push_back({FromNarrow(Cell(element.list, Column::Label, element.row).value_or("")),
                         FromNarrow(Cell(element.list, Column::Detail1, element.row).value_or("")),
                         FromNarrow(Cell(element.list, Column::Detail2, element.row).value_or("")),
                         (element.entry & kExpandMask) != 0});
    }
    m_dialog->SetSummary(
        Text((summary & kMemorisedMask) ? DiagnosticText::SomeErrors : DiagnosticText::NoErrors),
        Text((summary & kInvalidBit) ? DiagnosticText::SomeInvalid : DiagnosticText::AllValid));
    if (names == m_shownNames) {
        m_dialog->Refresh(GetMachineName(), nodes);
    } else {
        m_shownNames = names;
        m_dialog->Rebuild(GetMachineName(), nodes);
    }
}

void CActionSlot::OnError(const char* name) {
    if ((Is(name, kSystemItem) && Has(kReset)) ||
        ((Is(name, kFunctionItem) || Is(name, kGroupItem)) && Has(kShow)))
        HandleTransferError(name);
}

void CActionSlot::OnDisconnect(const char*) {
    if (!Has(kRunning)) return;
    MachineMessage({CommonText::ConnectionOff});
    EndAction();
}

void CActionSlot::OnAbort(const char* name) {
    if (!IsAction(name)) return;
    if (Has(kReset)) {
        Clear(kReset);
        DisposeWindow(m_progress);
    } else if (Has(kShow)) {
        CloseWindows();
        Clear(kShow | kResetting | kFunctionsRead | kGroupsRead);
    }
}

void CActionSlot::CloseWindows() {
    DisposeWindow(m_progress);
    DisposeWindow(m_dialog);
    m_shownNames.clear();
}
