#pragma once
/// Narrow text of the action interface and of the libraries' files is Windows-1252; paths keep
/// the file system's encoding. These two conversions are the only place that knows it.

#include <QString>
#include <string>
#include <string_view>

/// Windows-1252 bytes to text; the five undefined bytes become U+FFFD.
QString FromNarrow(std::string_view bytes);
/// Text to Windows-1252; characters without a narrow form become '?'.
std::string ToNarrow(const QString& text);
