#pragma once
/// Four-part versions as the update manifest writes them ("5.0.1.0") and as the program shows
/// them. A version is one 64-bit number: part 1 in the top 16 bits down to part 4 in the lowest,
/// so one version is older than another exactly when it is numerically smaller.

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

/// One part: decimal, or hexadecimal with a "0x" prefix, below 65536; nothing otherwise.
std::optional<uint32_t> ParseVersionPart(std::string_view text);

/// Up to four parts separated by '.', each decimal or "0x" hexadecimal and below 65536.
/// Anything else (an empty or non-numeric part, a part of 65536 or more, a fifth part) gives 0,
/// which counts as no version.
uint64_t ParseVersionString(std::string_view text);

/// The version as "1.2.3.4" (each part in decimal, without leading zeros).
QString FormatVersion(uint64_t version);

/// The version of the two words of a file version (most and least significant half).
constexpr uint64_t VersionOfWords(uint32_t mostSignificant, uint32_t leastSignificant) {
    return (uint64_t{mostSignificant} << 32) | leastSignificant;
}
