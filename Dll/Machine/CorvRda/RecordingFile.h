#pragma once
/// The recording file (.CrvRda): a header, then one record per sampling instant, oldest first.
/// Little-endian, no padding:
///   u16 version 1 | domain, possessor, user application: NUL-ended narrow texts |
///   u16 period in ms | i64 start, seconds since 1970 UTC | u16 item count N (1 to 1024) |
///   N NUL-ended item names | records of u16 connected flag and N u16 raw values.
/// Record k was taken at start + k * period. Nothing else in the system reads or writes it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct RecordingHeader {
    std::string domain;
    std::string possessor;
    std::string user;
    uint16_t periodMs = 0;
    int64_t start = 0;
    std::vector<std::string> names;
};

inline constexpr uint16_t kRecordingVersion = 1;
inline constexpr size_t kMaxHeaderText = 128;  ///< characters before each text's NUL
inline constexpr size_t kMaxRecordedItems = 1024;
inline constexpr size_t kShortestShownFile = 17;  ///< the characteristics want more than 16 bytes

/// The whole file for a header and the records taken. Texts longer than a reader accepts are cut.
std::vector<uint8_t> BuildRecordingImage(const RecordingHeader& header, std::span<const uint8_t> records);

enum class RecordingCheck { Ok, UnknownVersion, Corrupt };

struct ParsedRecording {
    RecordingCheck check = RecordingCheck::Corrupt;
    RecordingHeader header;
    size_t dataOffset = 0;  ///< where the records start (with items read)
};

/// Reads a file's header. Without items only the texts, the period and the start are read (the
/// characteristics); with them the count and the names too (the conversion). A missing count,
/// a count outside 1 to 1024 and a period of 0 make the file corrupt.
ParsedRecording ParseRecording(std::span<const uint8_t> image, bool withItems);
