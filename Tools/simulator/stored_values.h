#pragma once
/// The state file: the stored objects of every machine, so values written by the PC survive a
/// restart of corvane-sim. One text line per object: station, data id and value in hexadecimal.
///
///     # corvane-sim stored values: station data-id bytes
///     33 010100 581B
///
/// The file is replaced atomically (written beside, then renamed). Lines that do not fit a
/// machine's object (unknown station or id, wrong shape) are skipped when loading.

#include <cstdint>
#include <string>
#include <vector>

namespace corvsim {

class Machine;

struct StoredValue {
    uint16_t station;
    uint32_t dataId;
    std::vector<uint8_t> bytes;
};

/// Reads a state file; a missing file is an empty list.
[[nodiscard]] std::vector<StoredValue> LoadStoredValues(const std::string& path);
/// Writes every stored object of the machines; false when the file could not be replaced.
bool SaveStoredValues(const std::string& path, const std::vector<const Machine*>& machines);
/// Puts the values into the machines' objects; returns how many were taken.
size_t ApplyStoredValues(const std::vector<StoredValue>& values, const std::vector<Machine*>& machines);

}  // namespace corvsim
