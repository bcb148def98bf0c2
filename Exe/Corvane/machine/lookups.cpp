// What the rest of the program asks of a machine by id or name, and the value edits of the pages.
#include "machine/machine.h"

#include "dataitems/item_state.h"
#include "dataitems/item_texts.h"
#include "machine/machine_views.h"
#include "machine/state_bits.h"

namespace {
// Kinds that hold tunings: variables, buffers, maps, configurations, lists of values.
constexpr int kTuningKinds[] = {ItemKind::Variable, ItemKind::Buffer, ItemKind::Map, ItemKind::Configuration,
                                ItemKind::ListOfValues};
constexpr uint32_t kTransferBits = 0x103C0;

bool IsTuningKind(int kind) {
    for (int tuning : kTuningKinds) {
        if (tuning == kind) return true;
    }
    return false;
}

bool IsTuningItem(const CCorvDatDat& item) {
    return item.DataId() >= 0x10000 && item.IsExchanged() && IsTuningKind(item.GetKind());
}

bool ExchangedBothWays(const CCorvDatDat& item) {
    return item.Attributes().eme != 0 && item.Attributes().rce != 0;
}
}  // namespace

int CCorvMac::GetDatId(std::string_view name) const {
    const std::optional<uint32_t> id = m_items.IdOf(name);
    return id ? static_cast<int>(*id) : -1;
}

void CCorvMac::GetDatIds(std::vector<uint32_t>& ids) const {
    ids.clear();
    ids.reserve(m_items.Size());
    m_items.ForEach([&](const CCorvDatDat& item) { ids.push_back(item.DataId()); });
}

int CCorvMac::AfterEdit(CCorvDatDat* item, bool changed) {
    if (item == nullptr || !changed) return 0;
    // An item exchanged both ways writes its new value to the machine.
    if (IsTuningKind(item->GetKind()) && ExchangedBothWays(*item)) {
        item->SetReadMode(-1);
        Touch(*item);
    }
    return 1;
}

int CCorvMac::SetDatValueReal(uint32_t dataId, double factor) {
    CCorvDatDat* item = FindDat(dataId);
    return AfterEdit(item, item != nullptr && item->ApplyFactor(factor));
}

int CCorvMac::AddDatValueReal(uint32_t dataId, double offset) {
    CCorvDatDat* item = FindDat(dataId);
    return AfterEdit(item, item != nullptr && item->ApplyOffset(offset));
}

int CCorvMac::StepDatValueFactor(uint32_t dataId, int level) {
    CCorvDatDat* item = FindDat(dataId);
    return AfterEdit(item, item != nullptr && item->StepValueMultiply(level));
}

int CCorvMac::StepDatValueIncrement(uint32_t dataId, int level) {
    CCorvDatDat* item = FindDat(dataId);
    return AfterEdit(item, item != nullptr && item->StepValueAdd(level));
}

int CCorvMac::StepListValue(uint32_t dataId) {
    CCorvDatDat* item = FindDat(dataId);
    // Only a list of values steps; any other kind answers 0, which reads as nothing done.
    if (item == nullptr || item->GetKind() != ItemKind::ListOfValues) return 0;
    const bool changed = item->StepValueAdd(1);
    return AfterEdit(item, changed);
}

int CCorvMac::SetFunctionState(int index, bool on) {
    const std::vector<int>& order = m_objects.FunctionOrder();
    if (index < 0 || index >= static_cast<int>(order.size())) return 0;
    CCorvFncFnc* function = FindFnc(order[static_cast<size_t>(index)]);
    if (function == nullptr || !function->Availability()) return 0;
    if (function->State() == on) return 1;
    function->SetState(on);
    if (MachineViews* views = Views()) views->UpdateFunction(m_slot, function->Id());
    return 1;
}

int CCorvMac::IsFunctionOn(int index) const {
    const std::vector<int>& order = m_objects.FunctionOrder();
    if (index < 0 || index >= static_cast<int>(order.size())) return 0;
    const CCorvFncFnc* function = FindFnc(order[static_cast<size_t>(index)]);
    return function != nullptr && function->IsActive() ? 1 : 0;
}

bool CCorvMac::HasUnsavedTunings() const {
    return m_items.FindIf([](const CCorvDatDat& item) { return IsTuningItem(item) && item.IsChanged(); }) !=
           nullptr;
}

bool CCorvMac::HasTransferUnderWay() const {
    return m_items.FindIf([](const CCorvDatDat& item) {
        return IsTuningItem(item) && (item.State() & kTransferBits) != 0;
    }) != nullptr;
}

QString CCorvMac::GetDatNameText(uint32_t dataId, int language) const {
    const CCorvDatDat* item = FindDat(dataId);
    if (item == nullptr) return {};
    return item->GetTitleText(language < 0 ? item->LanguageIndex() : language, TextPart::Text);
}

QString CCorvMac::GetDatCommentText(uint32_t dataId, int language) const {
    const CCorvDatDat* item = FindDat(dataId);
    if (item == nullptr) return {};
    return item->GetHelpText(language < 0 ? item->LanguageIndex() : language, TextPart::Text);
}
