#pragma once
/// The keyboard's lock keys, read from the window system.

#include <optional>

/// The three lock keys, locked or not.
struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
    friend bool operator==(const LockKeys&, const LockKeys&) = default;
};

/// The lock keys as the X server's keyboard indicators show them; none when the program has no X
/// display to ask (another window system, or no window system at all). UI thread.
[[nodiscard]] std::optional<LockKeys> ReadLockKeys();
