// The pages' value edits through the machine.
#include "pages/value_edits.h"

#include "dataitems/numeric_item.h"
#include "machine/machine.h"

namespace {
constexpr int kResettableKinds[] = {ItemKind::Buffer, ItemKind::Map, ItemKind::Configuration,
                                    ItemKind::ListOfValues};

bool IsResettable(int kind) {
    for (int resettable : kResettableKinds) {
        if (kind == resettable) return true;
    }
    return false;
}
}  // namespace

namespace PageEdits {
// The null test sits in MayReset, which runs first, so IsValid is not reached without an item.
bool MayModify(const CCorvDatDat* item) {
    return MayReset(item) && item->IsValid();
}

// Asks for no valid value, so an item whose value is not valid can still be reset though it cannot
// be modified.
bool MayReset(const CCorvDatDat* item) {
    return item != nullptr && item->Attributes().edi != 0 && item->IsLevel2Reached();
}

int StepDatValueIncrement(CCorvMac& machine, uint32_t dataId, int level) {
    // An unknown id and a locked item both end here with 0, before the machine is asked to change
    // anything.
    if (!MayModify(machine.FindDat(dataId))) return 0;
    return machine.StepDatValueIncrement(dataId, level);
}

int StepDatValueFactor(CCorvMac& machine, uint32_t dataId, int level) {
    if (!MayModify(machine.FindDat(dataId))) return 0;
    return machine.StepDatValueFactor(dataId, level);
}

int MultiplyDatValue(CCorvMac& machine, uint32_t dataId, double factor) {
    if (!MayModify(machine.FindDat(dataId))) return 0;
    return machine.SetDatValueReal(dataId, factor);
}

int AddDatValueReal(CCorvMac& machine, uint32_t dataId, double offset) {
    if (!MayModify(machine.FindDat(dataId))) return 0;
    return machine.AddDatValueReal(dataId, offset);
}

int ResetDatValue(CCorvMac& machine, uint32_t dataId) {
    CCorvDatDat* item = machine.FindDat(dataId);
    // MayReset also rules out null, so the kind can be read behind it.
    if (!MayReset(item) || !IsResettable(item->GetKind())) return 0;
    auto* numeric = dynamic_cast<CCorvDatNum*>(item);
    // A failed restore returns before the read mode is touched, so no write is requested for it.
    if (numeric == nullptr || numeric->RestoreReferenceValue() == 0) return 0;
    if (item->Attributes().eme != 0 && item->Attributes().rce != 0) {
        // The mode is set before the item is woken, so that it wakes with the write already
        // requested.
        item->SetReadMode(RequestMode::Write);
        machine.WakeItem(dataId);
    }
    return 1;
}
}  // namespace PageEdits
