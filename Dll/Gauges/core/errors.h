#pragma once
/// The library's error reporter: every code goes to Chartkit's error report first; codes of 100
/// and above may also ask the user through a box, whose answer can stop further object creation.

#include "Interfaces/Chartkit.h"

namespace dk {

/// Error codes, as the reports carry them.
enum Error : int {
    kErrPen = 18,
    kErrNotBindable = 29,
    kErrRange = 30,
    kErrNotOpen = 32,
    kErrNoMemory = 53,
    kErrTableFull = 54,
    kErrNoDataSet = 55,
    kErrNoObject = 56,
    kErrNoFreeSet = 59,
    kErrNoTimers = 133,
    kErrNoHistory = 134,
    kErrRangeTooLarge = 135,
    kErrWindowTooSmall = 136,
    kErrOldChartkit = 149,
};

enum Mode : int { kPlain = 0, kTextFirst = 1, kTextAfter = 2 };

/// rtReportError: 1 when the user chose to stop (the context's abort flag is then set), else 0.
int rtReportError(int code, int mode, const char* text);
/// Chartkit's report only (codes below 100).
inline int Report(int code, int mode = kPlain, const char* text = nullptr) {
    return CkReportError(code, mode, text);
}

}  // namespace dk
