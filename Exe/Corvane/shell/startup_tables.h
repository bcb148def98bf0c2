#pragma once
/// Readers of the tables beside the program, on their deciphered bytes.
///
/// "Corvane.CrvCrm", the TuneWare-to-machine table, and "*.CrvMpu", the machine error texts,
/// begin with a 32-bit little-endian version of at most 1 and go on as text of the register
/// tokens:
///   CrvCrm:  [ NAME ]  SFT = 1|0x10|3  KEY = "text" ...  SFT = ...  [ NAME ] ...
///   CrvMpu:  [ NAME ]  ERRMPU = NUMBER , LANGUAGE , "text" , LANGUAGE , "text"  ERRMPU = ...
/// The TuneWare-to-machine table is all or nothing. An error-text file keeps what it stored before
/// the first damage. "Corvane.CrvWeb" holds the web-site address up to its first zero byte.

#include "shell/records.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

inline constexpr int32_t kLargestTableVersion = 1;
inline constexpr int kEnglishLanguage = 1033;

/// The table, or nothing when the version or the grammar is wrong.
std::optional<CORTWR> ParseCorTwr(std::span<const uint8_t> bytes);
/// Adds the texts of one error-text file in the program's language (English when the file has
/// none in it); false when the file was ignored for its length or version.
bool ParseErrMpu(std::span<const uint8_t> bytes, int programLanguage, ERRMPU& tables);
/// The address text, empty when the file holds none.
QString ParseWebSite(std::span<const uint8_t> bytes);
/// Decimal, or hexadecimal after "0x"; nothing for any other text.
std::optional<uint32_t> ParseTableNumber(std::string_view text);
