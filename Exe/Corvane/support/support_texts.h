#pragma once
/// Text ids of the support folder: the file-error messages.

namespace SupportText {
inline constexpr int FileNotFound = 21100;
inline constexpr int FileAccessDenied = 21101;
inline constexpr int FileEmpty = 21102;
inline constexpr int FileTooLarge = 21103;
inline constexpr int FileReadFailed = 21104;
inline constexpr int FileWriteFailed = 21105;
inline constexpr int FileDiskFull = 21106;
inline constexpr int FileReadOnly = 21107;
inline constexpr int FileIsFolder = 21108;
}  // namespace SupportText
