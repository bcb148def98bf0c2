#pragma once
/// Text conversion in one place. Narrow ("ANSI") text is Windows-1252 everywhere: register texts,
/// ACTIONDLL texts, formatter results, file contents. Paths keep the file system's encoding.

#include <QString>
#include <string>
#include <string_view>

/// Windows-1252 bytes -> QString (the five undefined bytes map to U+FFFD).
QString FromCp1252(std::string_view bytes);
/// QString -> Windows-1252 bytes; characters without a narrow form become '?'.
std::string ToCp1252(const QString& text);
/// NUL-terminated UTF-16 (driver port names) <-> QString.
QString FromUtf16(const char16_t* text);
std::u16string ToUtf16(const QString& text);
/// A path as the file system spells it, and back.
std::string ToLocalPath(const QString& path);
QString FromLocalPath(std::string_view path);
