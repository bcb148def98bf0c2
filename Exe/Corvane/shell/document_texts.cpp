// The texts of machine state codes and data status codes.
#include "shell/document.h"

#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "shell/shell_texts.h"

namespace {
// Clear in a code that carries an identifier number, set in a true state code.
constexpr int kIdentifierChangeBit = 0x8000;
constexpr int kInitFailedFirst = 0xF680;
constexpr int kInitFailedLast = 0xF68F;
constexpr int kInternalMpuFirst = 0xF900;
constexpr int kInternalMpuLast = 0xF9FF;
constexpr int kResetRequiredFirst = 0xF6C0;
constexpr int kResetRequiredLast = 0xF6CF;

bool Within(int code, int first, int last) {
    return code >= first && code <= last;
}

// Pads to four hex digits, so 0x12 ends as "0x0012"; a negative status prints as eight, -1 as
// "0xFFFFFFFF".
QString UnknownCode(int text, int code) {
    return LoadResString(text) + QStringLiteral(" : ") +
           QString::asprintf("0x%.4X", static_cast<unsigned>(code));
}
}  // namespace

// Only the low 16 bits count. The ranges that carry a digit or number of their own are handled
// before the table; 0x0123 gives the identifier text with "0291", in decimal.
QString CCorvDoc::GetMachineStateText(int state, int slot) const {
    const int code = state & 0xFFFF;
    if ((code & kIdentifierChangeBit) == 0) {
        return LoadResString(ShellText::ModifyingIdentifier) + u' ' + QString::asprintf("%.4d", code);
    }
    if (Within(code, kInitFailedFirst, kInitFailedLast)) {
        return LoadResString(ShellText::SoftwareInitFailed) + QString::asprintf("%.1X", code & 0xF) + u')';
    }
    if (Within(code, kInternalMpuFirst, kInternalMpuLast)) {
        if (const CCorvMac* machine = m_machines.GetMachine(slot)) {
            // The identification text names the machine's processor table up to its last ':'.
            const QString identification = FromCp1252(machine->IdentificationText());
            // Cuts at the last colon, so "A:B:7" looks up table "A:B". An empty slot or a code
            // without a text falls through to the general message with the code's low byte.
            const qsizetype colon = identification.lastIndexOf(u':');
            const QString table = colon < 0 ? identification : identification.left(colon);
            QString text = m_errMpu.GetText(table, static_cast<uint32_t>(code & 0xFF));
            if (!text.isEmpty()) return text;
        }
        return LoadResString(ShellText::InternalMpuFailed) + QString::asprintf("%.2X", code & 0xFF);
    }
    // Sixteen codes share one table row: 0xF6C7 is looked up as 0xF6C0, while an unknown-code text
    // still shows 0xF6C7.
    const int key = Within(code, kResetRequiredFirst, kResetRequiredLast) ? kResetRequiredFirst : code;
    const int text = m_stateTable.TextOf(static_cast<uint16_t>(key));
    return text != 0 ? LoadResString(text) : UnknownCode(ShellText::UnknownMachineState, code);
}

QString CCorvDoc::GetDataStatusText(int status) const {
    // The range is checked before the cast, otherwise 0x10005 would be cut to 5 and show another
    // status's text.
    const int text =
        status >= 0 && status <= 0xFFFF ? m_statusTable.TextOf(static_cast<uint16_t>(status)) : 0;
    return text != 0 ? LoadResString(text) : UnknownCode(ShellText::UnknownDataStatus, status);
}
