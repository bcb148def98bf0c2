// The menus of the machine's node and of its text node, and of a page group.
#include "machine/menus/context_menus.h"

#include "Platform/StringTable.h"
#include "machine/machine.h"
#include "machine/machine_windows.h"
#include "machine/menus/function_entries.h"
#include "machine/menus/menus_texts.h"

namespace {

using namespace MenuText;

constexpr int kRightReport = 5;
constexpr int kRightIdentity = 1;

bool OnBus(const CCorvMac& m) {
    return !m.IsGeneric();
}

void TellTransmissionId(CCorvMac& m) {
    QString text = m.GetName() + QLatin1Char('\n') + LoadResString(TransmissionIdLabel) + QLatin1Char(' ') +
                   QString::number(m.Number());
    if (m.GetAccessLevel(kRightIdentity) <= 2)
        text += QStringLiteral("\n(TAG = 0x%1)")
                    .arg(QStringLiteral("%1")
                             .arg(m.HeartbeatObject() & 0xFFFF, 4, 16, QLatin1Char('0'))
                             .toUpper());
    m.Box(text, Box::IconInformation);
}

}  // namespace

std::vector<MenuEntry> MachineNodeMenu(CCorvMac& machine) {
    std::vector<MenuEntry> entries;
    FunctionEntries functions;
    functions.Append(entries, machine, FunctionKind::Mac);
    entries.push_back({TransmissionReport,
                       [](CCorvMac& m) { return OnBus(m) && m.GetAccessLevel(kRightReport) <= 2; },
                       nullptr,
                       nullptr,
                       {{VariablesRate, [](CCorvMac& m) { return m.Windows().frames != nullptr; }, nullptr,
                         [](CCorvMac& m) { m.Windows().frames->Show(); }}}});
    entries.push_back({TransmissionId,
                       [](CCorvMac& m) { return OnBus(m) && m.GetAccessLevel(kRightIdentity) <= 6; },
                       nullptr,
                       nullptr,
                       {{ShowTransmissionId, nullptr, nullptr, TellTransmissionId}}});
    return entries;
}

std::vector<MenuEntry> MachineTextMenu(CCorvMac& machine) {
    std::vector<MenuEntry> entries;
    FunctionEntries functions;
    functions.Append(entries, machine, FunctionKind::Sys);
    return entries;
}

std::vector<MenuEntry> PageGroupMenu(CCorvMac& machine) {
    std::vector<MenuEntry> entries;
    FunctionEntries functions;
    functions.Append(entries, machine, FunctionKind::Sup);
    return entries;
}
