#pragma once
/// The arithmetic the map edits share: a real result becomes a raw word here. Doubles are
/// limited before they are converted, and a product within 0.000001 of an integer counts as that
/// integer (0.29 x 100 is 29, not 28). Pure functions, any thread.

#include <cstdint>
#include <optional>

namespace MapArithmetic {
/// Truncated toward zero; nullopt for a value that is not a number or infinite.
std::optional<int64_t> Truncate(double value);
/// Limited to [minimum, maximum], then truncated.
std::optional<int64_t> LimitedTruncate(double value, int32_t minimum, int32_t maximum);
/// Modulo 65536, into 0 to 65535.
int64_t Wrap(int64_t raw);
/// A FLAG whose limits are the whole range steps round instead of stopping.
bool WrapsRound(int type, int32_t minimum, int32_t maximum);
}  // namespace MapArithmetic
