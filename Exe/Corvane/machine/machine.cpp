// The machine object: identity, name, state word and its place in the document tick.
#include "machine/machine.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "machine/machine_host.h"
#include "machine/machine_texts.h"

namespace {
constexpr StringEntry kTexts[] = {
    {MachineText::NoConnection, "No connection"},
    {MachineText::NoConnectionVirtual, "Connection not possible on this virtual machine"},
    {MachineText::TypeNotReferenced, "MACHINE NOT REFERENCED"},
    {MachineText::TypeComputer, "COMPUTER MACHINE"},
    {MachineText::TypeSupervisor, "SUPERVISOR MACHINE"},
    {MachineText::TypePc, "PC MACHINE"},
    {MachineText::TypeError, "MACHINE TYPE ERROR"},
    {MachineText::TypeGeneric, "GENERIC MACHINE"},
    {MachineText::RegisterMissing, "Definitive error on Corvane system Register\nClose software"},
};
const StringTableRegistration registration{kTexts};

constexpr int kLargestStateCode = 0xFFFF;

// The type text by the lowest machine number of its range, highest range first.
struct TypeRange {
    int first;
    int text;
};
constexpr TypeRange kTypeRanges[] = {
    {32, MachineText::TypeComputer}, {20, MachineText::TypeSupervisor}, {12, MachineText::TypePc},
    {8, MachineText::TypeError},     {0, MachineText::TypeGeneric},
};

int TypeText(int number) {
    if (number == CCorvMac::kNotReferenced) return MachineText::TypeNotReferenced;
    for (const TypeRange& range : kTypeRanges) {
        if (number >= range.first) return range.text;
    }
    return MachineText::TypeGeneric;
}
}  // namespace

CCorvMac::CCorvMac(int number, int slot, MachineHost& host) : m_number(number), m_slot(slot), m_host(host) {
    ComposeName();
    m_statusText = GetStateCodeText(m_stateCode);
}

CCorvMac::~CCorvMac() = default;

int CCorvMac::Initialize() {
    // Every machine binds the system register that the document read at start-up.
    if (m_host.SystemRegister().empty()) {
        ShowBox(LoadResString(MachineText::RegisterMissing), Box::IconError);
        return 0;
    }
    SetState(MachineState::SystemRegisterBound | MachineState::PageObjectsOnline);
    m_ready = true;
    m_host.MachineAdded(*this);
    return 1;
}

void CCorvMac::SetNumber(int number) {
    m_number = number;
    ComposeName();
}

QString CCorvMac::GetStateCodeText(int code) const {
    if (code == kNoStateCode) {
        return LoadResString(IsGeneric() ? MachineText::NoConnectionVirtual : MachineText::NoConnection);
    }
    if (code < 0 || code > kLargestStateCode) return {};
    return m_host.MachineStateText(code, m_slot);
}

void CCorvMac::ComposeName() {
    const int shown = IsGeneric() ? m_number + 1 : m_number;
    m_name = LoadResString(TypeText(m_number)) + QStringLiteral(" %1").arg(shown);
}

void CCorvMac::OnTick(uint32_t now) {
    if (!m_ready) return;
    m_clock = now;
}

void CCorvMac::OnFrame(const MachineRequestFrame& /*frame*/, uint32_t now) {
    if (!m_ready) return;
    m_clock = now;
    ++m_framesReceived;
}

void CCorvMac::ProcessState(StateArgument argument) {
    if (!m_ready) return;
    if (argument == StateArgument::StatusChanged) m_host.MachineStatusChanged(*this);
}
