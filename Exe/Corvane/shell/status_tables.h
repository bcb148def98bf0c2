#pragma once
/// The tables from the 16-bit codes that machines report to their texts: machine state codes
/// (in the heartbeat) and data status codes (of one data item's exchange).

#include <cstdint>
#include <span>
#include <unordered_map>

struct StatusEntry {
    uint16_t code;
    int text;             ///< string id
    const char* english;  ///< its text
};

std::span<const StatusEntry> MachineStateTable();
std::span<const StatusEntry> DataStatusTable();

/// Code -> string id.
class StatusTable {
public:
    explicit StatusTable(std::span<const StatusEntry> entries);
    /// The string id of code, or 0 when the table has none.
    [[nodiscard]] int TextOf(uint16_t code) const;

private:
    std::unordered_map<uint16_t, int> m_texts;
};
