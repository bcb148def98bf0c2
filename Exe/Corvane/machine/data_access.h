#pragma once
/// The question of a data-access confirmation and its answer: one entry per data item, with the
/// source of its value and whether the action (read from the machine, store into the TuneWare,
/// import) is to be executed for it. The caller fills the entries, the confirmation sets or
/// clears their execute bits in place, the caller then acts on each entry by that bit.

#include <cstdint>
#include <vector>

namespace DataAction {
inline constexpr uint32_t SourceMask = 0x7F;  ///< bits 0 to 6: where the value comes from
inline constexpr uint32_t SourceDamaged = 2;
inline constexpr uint32_t SourceScalesNotGrowing = 4;
inline constexpr uint32_t SourceReferenceMissing = 8;
inline constexpr uint32_t SourceMachine = 16;
inline constexpr uint32_t SourceEdition = 32;
inline constexpr uint32_t SourceTuneware = 64;
inline constexpr uint32_t LockMask = 0x400F;  ///< an entry with any of these never executes
inline constexpr uint32_t Mandatory = 0x4000;
inline constexpr uint32_t Execute = 0x8000;
}  // namespace DataAction

struct DataActionEntry {
    uint32_t dataId = 0;
    uint32_t flags = 0;
    [[nodiscard]] uint32_t Source() const { return flags & DataAction::SourceMask; }
    [[nodiscard]] bool IsLocked() const { return (flags & DataAction::LockMask) != 0; }
    [[nodiscard]] bool Executes() const { return (flags & DataAction::Execute) != 0; }
    friend bool operator==(const DataActionEntry&, const DataActionEntry&) = default;
};
using DataActionEntries = std::vector<DataActionEntry>;

/// Which action a confirmation asks about.
enum class DataActionMode : int {
    ReadFromMachine = 0,
    SaveToTuneware = 1,
    ImportFromSource = -1,
};

/// True when some entry may usefully be answered "yes to all": its value comes from the machine,
/// an edition or the TuneWare.
[[nodiscard]] inline bool OffersYesToAll(const DataActionEntries& entries) {
    for (const DataActionEntry& entry : entries) {
        const uint32_t source = entry.Source();
        if (source == DataAction::SourceMachine || source == DataAction::SourceEdition ||
            source == DataAction::SourceTuneware)
            return true;
    }
    return false;
}

/// One fault the TuneWare checks found: the item and its check state.
struct DataFaultEntry {
    uint32_t dataId = 0;
    uint32_t fault = 0;
};
using DataFaultEntries = std::vector<DataFaultEntry>;
