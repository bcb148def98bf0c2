// The package operations' dialogs in force.
#include "tuneware/tuneware_dialogs.h"

namespace {
TunewareDialogs* g_dialogs = nullptr;
}  // namespace

TunewareDialogs* GetTunewareDialogs() {
    return g_dialogs;
}

void SetTunewareDialogs(TunewareDialogs* dialogs) {
    g_dialogs = dialogs;
}

int DefaultLanguageMode(int allowed, bool currentIsFirst) {
    if (currentIsFirst) allowed &= ~LanguageMode::Current;
    if (allowed & LanguageMode::Matching) return LanguageMode::Matching;
    if (allowed & LanguageMode::Current) return LanguageMode::Current;
    return LanguageMode::English;
}
