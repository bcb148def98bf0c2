// The machine object: construction, initialisation, its name and status text, and the scope that
// defers a close while one of its operations is on the stack.
#include "machine/machine.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "machine/machine_codes.h"
#include "machine/machine_item_host.h"
#include "machine/machine_loader.h"
#include "machine/machine_supervision_host.h"
#include "machine/machine_texts.h"
#include "machine/machine_views.h"
#include "machine/system_objects.h"
#include "tuneware/corv_twr.h"

namespace {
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

// A domain of three fields or more ("MAKER:TYPE:SERIAL") is shown by its last two.
QString NameFromDomain(const std::string& domain) {
    const size_t last = domain.rfind(':');
    if (last == std::string::npos || last == 0) return FromCp1252(domain);
    const size_t previous = domain.rfind(':', last - 1);
    if (previous == std::string::npos) return FromCp1252(domain);
    return FromCp1252(domain.substr(previous + 1));
}
}  // namespace

CCorvMac::CCorvMac(int number, int slot, MachineHost& host)
    : m_number(number),
      m_slot(slot),
      m_host(host),
      m_itemHost(std::make_unique<MachineItemHost>(*this)),
      m_supervisionHost(std::make_unique<MachineSupervisionHost>(*this)),
      m_loader(std::make_unique<MachineLoader>(*this)),
      m_objects(*m_supervisionHost) {
    m_mirrorWords.SetLimit(MachineMirrorWords::DefaultLimit(number));
    m_name = ComposedName();
    m_statusText = GetStateCodeText(kNoStateCode);
}

CCorvMac::~CCorvMac() {
    // The windows go first; closing the TuneWare skips what is gone.
    m_parts.windows = MachineWindows{};
    if (m_tuneware) {
        if (!m_defaultRecorded && KeepsDefaultTuneware())
            m_host.SetDefaultTwr(m_number, m_tuneware->GetPathName());
        m_operations = 0;
        CloseNow(0, false);
    }
    m_tuneware.reset();
    m_parts = MachineParts{};
}

bool CCorvMac::KeepsDefaultTuneware() const {
    return IsGeneric() || !GetDataLabel().empty();
}

int CCorvMac::Initialize() {
    m_tuneware = std::make_unique<CCorvTwr>(*m_loader, m_libraries, m_host.GetTunewareDir());
    if (!m_tuneware->HasScanner()) {
        Box(LoadResString(MachineText::TunewareNotPossible), Box::IconError);
        return 0;
    }
    m_parts = m_host.CreateParts(*this);
    const QString name = GetName();
    if (m_parts.windows.reset) m_parts.windows.reset->SetTitle(name);
    if (m_parts.windows.frames) m_parts.windows.frames->SetTitle(name);
    if (m_parts.windows.dataReport) m_parts.windows.dataReport->SetTitle(name);
    if (m_parts.windows.securityReport) m_parts.windows.securityReport->SetTitle(name);
    if (m_host.SystemRegister().empty() || CheckRegister() == 0) {
        Box(LoadResString(MachineText::RegisterMissing) + QLatin1Char('\n') +
                LoadResString(MachineText::ContactHalver),
            Box::IconError);
        return 0;
    }
    if (m_parts.windows.reset) m_parts.windows.reset->RequestMachineReset(kNoStateCode);
    if (m_stateCode != kNoStateCode && m_stateCode != MachineCode::Programming) LoseConnection();
    m_ready = true;
    m_host.MachineAdded(*this);
    return 1;
}

void CCorvMac::SetNumber(int number) {
    m_number = number;
    ComposeName();
    ShowNameChange();
}

QString CCorvMac::NoConnectionText() const {
    return LoadResString(IsGeneric() ? MachineText::NoConnectionVirtual : MachineText::NoConnection);
}

QString CCorvMac::GetStateCodeText(int code) const {
    if (code == kNoStateCode) return NoConnectionText();
    if (code < 0 || code > MachineCode::LargestCode) return {};
    return m_host.MachineStateText(code, m_slot);
}

std::string CCorvMac::GetDataLabel() const {
    if ((m_confirmations & SystemObject::DomainBit) == 0) return {};
    return ItemText(SystemObject::DomainId);
}

QString CCorvMac::ComposedName() const {
    const std::string domain = GetDataLabel();
    if (!domain.empty()) return NameFromDomain(domain);
    const int shown = IsGeneric() ? m_number + 1 : m_number;
    return LoadResString(TypeText(m_number)) + QStringLiteral(" %1").arg(shown);
}

void CCorvMac::ComposeName() {
    m_name = ComposedName();
    if (GetDataLabel().empty()) return;
    const QString status = GetStateCodeText(m_stateCode);
    if (status != m_statusText) {
        m_statusText = status;
        m_host.PostMachineState(m_slot, StateArgument::StatusChanged);
    }
}

void CCorvMac::SetStatusText(const QString& text) {
    m_statusText = text;
}

void CCorvMac::ShowNameChange() {
    if (MachineViews* views = Views()) views->SetMachineLabel(m_slot, m_name);
}

CCorvMac::OperationScope::OperationScope(CCorvMac& machine) : m_machine(machine) {
    ++m_machine.m_operations;
}

CCorvMac::OperationScope::~OperationScope() {
    if (--m_machine.m_operations == 0) m_machine.RunPendingClose();
}

Answer CCorvMac::Box(const QString& text, int style) {
    OperationScope scope(*this);
    return ShowBox(text, style);
}

ItemHost& CCorvMac::GetItemHost() {
    return *m_itemHost;
}

int CCorvMac::CallAction(ActionProc action, const char* name) {
    action(static_cast<uint32_t>(m_slot), name);
    return GetAccessLevel(Right::Tuneware) != Level::Unknown ? 1 : 0;
}

void CCorvMac::ShowWindow() {
    if (DataReportWindow* report = m_parts.windows.dataReport.get()) report->Show();
}

void CCorvMac::RebuildTreeItems() {
    if (MachineViews* views = Views()) views->RebuildDashBoard(m_slot);
}
