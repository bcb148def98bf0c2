#pragma once
/// The value-formatter functions that action libraries declare (AFF, AFX, AFS in {EXTEND}).
/// Display format code 77 + i names entry i of the machine's list. The machine keeps the list;
/// the items only call the entries.

#include "Interfaces/ActionLibrary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

struct DisplayFunctionEntry {
    /// The bound export; its alternative is the calling kind (AFF 0, AFX 1, AFS 2).
    std::variant<std::monostate, FormatterAff, FormatterAfx, FormatterAfs> function;
    /// The export's name, as {EXTEND} declared it (some rules test it).
    std::string exportName;

    /// 0 AFF, 1 AFX, 2 AFS, -1 for an entry without a function.
    [[nodiscard]] int Kind() const { return static_cast<int>(function.index()) - 1; }
};

/// Calls the entry for a raw value and copies its text; the library's block is freed on the
/// shared heap. nullopt when the entry has no function. A null text counts as empty.
std::optional<std::string> CallDisplayFunction(const DisplayFunctionEntry& entry, uint32_t slot, uint32_t dataId,
                                               int32_t raw, bool change);
