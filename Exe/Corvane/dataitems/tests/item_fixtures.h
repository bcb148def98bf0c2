#pragma once
// Items declared the way the register reader declares them, for the tests.

#include "dataitems/command_item.h"
#include "dataitems/variable_item.h"
#include "dataitems/variable_kinds.h"
#include "fake_host.h"

#include <memory>

/// Origin << 16 | number.
constexpr uint32_t DataIdOf(Origin origin, uint16_t number) {
    return static_cast<uint32_t>(origin) << 16 | number;
}

struct VariableSpec {
    int type = ValueType::Unsign;
    int32_t minimum = 0;
    int32_t maximum = 0xFFFF;
    int32_t initial = 0;
    int displayFormat = -2;  // -2: the type's own
    int ema = 0, rca = 0, eme = 1, rce = 1, edi = 1, sav = 0;
    uint32_t filter = 0;
    int level3 = 7;
    bool shown = true;
};

/// Attributes every kind needs: display format, levels, texts, user flag, editable texts.
void DeclareCommon(CCorvDatDat& item, int displayFormat, int level3 = 7);

/// Declares a variable (DAT, MIN, MAX, INI, the attributes, FLT) without ending its loading.
template <typename Kind>
std::unique_ptr<Kind> DeclareVariable(FakeHost& host, uint32_t dataId, const char* name, const VariableSpec& spec) {
    auto item = std::make_unique<Kind>(host, dataId, name);
    item->SetValueType(spec.type);
    item->SetMinimum(spec.minimum);
    item->SetMaximum(spec.maximum);
    item->SetInitialValue(spec.initial);
    item->SetFilter(spec.filter);
    DeclareCommon(*item, spec.displayFormat == -2 ? spec.type : spec.displayFormat, spec.level3);
    item->SetAttributeEMA(spec.ema);
    item->SetAttributeRCA(spec.rca);
    item->SetAttributeEME(spec.eme);
    item->SetAttributeRCE(spec.rce);
    item->SetAttributeEDI(spec.edi);
    item->SetAttributeSAV(spec.sav);
    if (!spec.shown) item->SetShown(false);
    host.Add(*item);
    return item;
}

/// A variable whose loading ended (and was accepted); language index 0.
template <typename Kind = CCorvDatVar>
std::unique_ptr<Kind> MakeVariable(FakeHost& host, uint32_t dataId, const char* name, const VariableSpec& spec = {}) {
    auto item = DeclareVariable<Kind>(host, dataId, name, spec);
    if (!item->EndOfLoad(0)) return nullptr;
    return item;
}

/// A command item whose loading ended.
std::unique_ptr<CCorvDatRst> MakeCommand(FakeHost& host, uint32_t dataId, const char* name = "VSYS_RSTMAC");

/// A read reply carrying one 16-bit value.
MachineRequestFrame WordReply(uint16_t value);
