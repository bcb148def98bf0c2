#pragma once
/// Whole files: read at once, written at once. Every data file of the program goes through here.
///
/// Reading gives the exact bytes of the file or nothing; an empty file, one whose length does
/// not fit a 32-bit length, or one that changes length while it is read is an error.
/// Writing replaces the file atomically: the bytes go to a temporary file in the same folder,
/// which is flushed to the disk and then renamed over the target. Any failure answers false and
/// leaves the old file exactly as it was. With report set, failures are shown in the file-error
/// box (support/file_errors.h); otherwise nothing is shown.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

using ByteBuffer = std::vector<uint8_t>;

/// The largest file that reads whole (its length must fit the 32-bit lengths of the formats).
inline constexpr uint64_t kMaxWholeFileLength = 0xFFFFFFFFu;

/// What becomes of the written file's permissions.
namespace FileAttribute {
inline constexpr int Keep = -1;     ///< an existing file keeps its permissions; a new one is ordinary
inline constexpr int ReadOnly = 1;  ///< nobody may write it
inline constexpr int Normal = 128;  ///< an ordinary writable file
}  // namespace FileAttribute

std::optional<ByteBuffer> ReadWholeFile(const QString& path, bool report);

/// attribute: FileAttribute::Keep, or a classic attribute byte of which only the read-only bit
/// (1) counts. A read-only target is not replaced (an error, as opening it for writing would be).
bool WriteWholeFile(const QString& path, std::span<const uint8_t> bytes, bool report,
                    int attribute = FileAttribute::Keep);

/// Reads back the written temporary file (its path given) before it replaces the target.
using WrittenFileCheck = std::function<bool(const QString& written)>;

/// As WriteWholeFile, and the check reads the bytes from the disk before they replace the
/// target: when it answers false nothing is replaced, the temporary file goes and the answer is
/// false (reported as a failed write when report is set).
bool WriteWholeFileChecked(const QString& path, std::span<const uint8_t> bytes, bool report,
                           const WrittenFileCheck& check, int attribute = FileAttribute::Keep);
