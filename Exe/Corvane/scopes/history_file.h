#pragma once
/// Scope history files (.CrvScp): what the scopes of a board held in History mode, to be shown
/// again later, on this machine or another one with the same items.
///
/// The file is enciphered whole with the program's block cipher. Plain content, little-endian,
/// unpadded: a 32-bit version (1), then one record per scope, each a 32-bit length and that
/// many bytes, up to the end of the file exactly. A record: the channel count C; C item names,
/// each in Windows-1252 with one zero byte; then per channel a 32-bit sample count n and n raw
/// 16-bit samples, oldest first (n is the same for every channel, at most the ring length).
///
/// Reading checks everything before anything is handed out: the caller applies the records only
/// when the whole file passed, so a refused file never changes a scope. Pure functions, any thread.

#include "support/cipher_key.h"
#include "support/whole_file.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr uint32_t kScopeHistoryVersion = 1;
/// The most samples a channel of a scope holds, and so the most a record may carry.
inline constexpr uint32_t kScopeHistoryLength = 3000;

/// One scope's frozen history.
struct ScopeHistoryRecord {
    std::vector<std::string> names;              ///< item names, in the scope's channel order
    std::vector<std::vector<uint16_t>> samples;  ///< per channel, oldest first
    bool operator==(const ScopeHistoryRecord&) const = default;
};

/// The record of one scope (without its length word).
[[nodiscard]] ByteBuffer BuildScopeHistoryRecord(const ScopeHistoryRecord& scope);
/// The plain file: the version, then every record with its length.
[[nodiscard]] ByteBuffer EncodeScopeHistoryFile(std::span<const ScopeHistoryRecord> scopes);

/// How many records a file must hold to be read.
enum class HistoryFileUse {
    EveryScope,  ///< one record for each scope expected
    OneScope,    ///< exactly one record, for one scope
};

/// Outcome of reading a file: the text id of the refusal (ScopeText, 0 when read) and the
/// records, one per expected scope in their order.
struct HistoryFileReading {
    int refusal = 0;
    std::vector<ScopeHistoryRecord> scopes;
};

/// Reads the file's bytes as they stand on the disk (still enciphered with key) for the scopes
/// whose channel item names are given, in the order the records must follow. Refusals, first
/// match: 1 to 7 bytes or no key: damaged; a version other than 1: unknown version;
/// lengths that do not end exactly at the end of the file, or a record count other than the
/// scopes expected: count differs (EveryScope) or more than one scope (OneScope); a record
/// whose channel count or a name differs from its scope's: channels differ; names or samples
/// that run past their record, channels of unequal counts, more samples than a ring holds or
/// bytes left over in a record: damaged. An empty input is the caller's to report.
[[nodiscard]] HistoryFileReading ReadScopeHistoryFile(ByteBuffer file, const CipherKey* key,
                                                      std::span<const std::vector<std::string>> expected,
                                                      HistoryFileUse use);
