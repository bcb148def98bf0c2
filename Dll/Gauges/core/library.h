#pragma once
/// The library's state on a context: the extension block with the data-set table and the host
/// procedures, the current context, and the steps that the clean-up runs.

#include "Interfaces/Chartkit.h"
#include "Interfaces/Dialkit.h"

#include <array>
#include <memory>

namespace dk {

struct DynDataSet;

constexpr int kMaxDataSets = 199;

/// Hung on a context by InitRTTop, freed by RTCleanup.
struct RTExtension {
    RTExtension();
    ~RTExtension();
    std::array<std::unique_ptr<DynDataSet>, kMaxDataSets + 1> sets;  ///< ids 1..199; 0 unused
    AlarmProc alarm;
    DkDdeProc dde;
};

/// The context last made current by InitRTDll or RTCleanup (null before).
RTContext* Context();
/// Its extension, null when it has none.
RTExtension* Ext();

/// Steps that RTCleanup runs on an extension before its data sets are freed (the DDE client and
/// the PID loops register theirs). Registration happens from static initialisers.
using CleanupStep = void (*)(RTExtension& extension);
void RegisterCleanupStep(CleanupStep step);

/// Whole-degree sine and cosine from the library's tables.
float rtSinDeg(int degrees);
float rtCosDeg(int degrees);

/// Copies text into a fixed field, cut to (size - 1) characters.
template <std::size_t N>
void CopyText(char (&field)[N], const char* text) {
    std::size_t i = 0;
    if (text != nullptr) {
        for (; i + 1 < N && text[i] != '\0'; ++i) {
            field[i] = text[i];
        }
    }
    for (; i < N; ++i) {
        field[i] = '\0';
    }
}

}  // namespace dk
