#pragma once
/// The program's version, fixed when it is built. The file version reaches the libraries in
/// their handshake, and the system version code is what the platform check gives here.

#include <cstdint>

namespace Version {
inline constexpr uint32_t kFileVersionMs = (uint32_t{CORVANE_VERSION_MAJOR} << 16) | CORVANE_VERSION_MINOR;
inline constexpr uint32_t kFileVersionLs = (uint32_t{CORVANE_VERSION_PATCH} << 16) | CORVANE_VERSION_TWEAK;
/// The language of the program's own texts.
inline constexpr int kLanguage = 1033;
/// The system version code: 5 for every system this builds on.
inline constexpr int kSystemVersionCode = 5;
}  // namespace Version
