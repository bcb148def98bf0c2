#pragma once
/// A value as records carry it between items, the TuneWare's application data and the action
/// libraries: nothing ({0, no data}), one integer ({-1, int}) or a block of bytes ({length, bytes},
/// possibly of length 0). Plain value type: copies own their bytes.

#include <cstdint>
#include <variant>
#include <vector>

using RecordBytes = std::vector<uint8_t>;
using ValueRecord = std::variant<std::monostate, int32_t, RecordBytes>;

/// What taking a record did.
enum class RecordResult : int { Refused = -1, Unchanged = 0, Changed = 1 };

inline bool IsEmptyRecord(const ValueRecord& record) {
    return std::holds_alternative<std::monostate>(record);
}
