// The menus of the machine's node and of its text node, and of a page group.
#include "machine/menus/context_menus.h"

#include <QApplication>

#include "Platform/StringTable.h"
#include "machine/machine.h"
#include "machine/machine_windows.h"
#include "machine/menus/data_dialogs.h"
#include "machine/menus/function_entries.h"
#include "machine/menus/function_switches.h"
#include "machine/menus/menus_texts.h"
#include "pages/number_dialog.h"
#include "pages/pages_texts.h"

namespace {

using namespace MenuText;

constexpr int kRightReport = 5;
constexpr int kRightIdentity = 1;
constexpr int kRightChange = 2;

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

/// Asks for the machine's new station; the machine tick then sends the change.
void AskTransmissionId(CCorvMac& m) {
    if (m.PendingIdentifierChange().InProgress()) {
        m.Box(m.GetName() + QLatin1Char('\n') + LoadResString(IdChangeInProgress), Box::IconWarning);
        return;
    }
    const int number = m.Number();
    CCorvSisNumDialog dialog(m, PagesText::NewTransmissionId, CCorvSisNumDialog::kFirstStation,
                             CCorvSisNumDialog::kLastStation, false, number, QApplication::activeWindow());
    if (RunDialog(dialog) != QDialog::Accepted || !m.PendingIdentifierChange().InProgress()) return;
    const int requested = m.PendingIdentifierChange().RequestedStation();
    if (requested == number) {
        m.CancelIdentifierChange();  // the same station: nothing to change
    } else if (m.Host().IsStationBound(requested)) {
        m.CancelIdentifierChange();
        m.Box(m.GetName() + QLatin1Char('\n') + LoadResString(IdAlreadyUsed), Box::IconError);
    }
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
                       {{ShowTransmissionId, nullptr, nullptr, TellTransmissionId},
                        {SetTransmissionId,
                         [](CCorvMac& m) {
                             return m.GetAccessLevel(kRightChange) <= 5 &&
                                    m.StateCode() != CCorvMac::kNoStateCode;
                         },
                         nullptr, AskTransmissionId}}});
    return entries;
}

std::vector<MenuEntry> MachineTextMenu(CCorvMac& machine) {
    std::vector<MenuEntry> entries;
    FunctionEntries functions;
    functions.Append(entries, machine, FunctionKind::Sys);
    return entries;
}

std::vector<MenuEntry> PageGroupMenu(CCorvMac& machine, int group) {
    std::vector<MenuEntry> entries;
    FunctionEntries functions;
    functions.Append(entries, machine, FunctionKind::Sup);
    entries.push_back(
        {SelectFunctions,
         nullptr,
         nullptr,
         nullptr,
         {{SelectAllSubfunctions, nullptr, nullptr, [group](CCorvMac& m) { SwitchPagesOf(m, group, true); }},
          {DeselectAllSubfunctions, nullptr, nullptr,
           [group](CCorvMac& m) { SwitchPagesOf(m, group, false); }}}});
    return entries;
}
