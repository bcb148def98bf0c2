#pragma once
/// The shapes of the ValueBuffer that every script operation of an item takes, and the answers
/// it gives back.
///
/// Shapes: empty (size 0 or -1, no data), integer (size -1, one int32), text (size counting the
/// final NUL), text list (NUL-terminated strings one after the other), record (a byte length).
/// Ownership: an answer is allocated here (CorvValueAlloc) and belongs to the caller; a consumed
/// input is freed here (CorvValueFree) and the buffer left empty. Nothing here reads outside
/// the block the size announces.

#include "Interfaces/ActionLibrary.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Script {
/// Results of the script operations, as the action libraries receive them.
inline constexpr int32_t Done = ACT_DONE;
inline constexpr int32_t WrongShape = ACT_WRONG_SHAPE;
inline constexpr int32_t NoObject = ACT_NO_OBJECT;
inline constexpr int32_t NotAcceptable = ACT_NOT_ACCEPTABLE;
inline constexpr int32_t LevelTooLow = ACT_LEVEL_TOO_LOW;
inline constexpr int32_t NotNow = ACT_NOT_NOW;

/// Size 0 or -1 and no data.
bool IsEmpty(const ValueBuffer& buffer);
/// Size 0 and no data (the strict empty of the name and status-text requests).
bool IsNull(const ValueBuffer& buffer);
/// The integer of an integer-shaped buffer.
std::optional<int32_t> IntegerOf(const ValueBuffer& buffer);
/// The bytes of a block of positive size with data; empty span otherwise.
std::span<const uint8_t> BytesOf(const ValueBuffer& buffer);
/// True for a block of positive size whose last byte is NUL.
bool IsText(const ValueBuffer& buffer);
/// The NUL-separated pieces of a text list (the last byte must be NUL, else none).
std::vector<std::string_view> SplitTextList(const ValueBuffer& buffer);

/// Frees what the buffer holds (integer or block) and leaves it empty.
void Consume(ValueBuffer& buffer);
/// Replaces the buffer's content (freed first) by an answer.
void AnswerInteger(ValueBuffer& buffer, int32_t value);
void AnswerBytes(ValueBuffer& buffer, std::span<const uint8_t> bytes);
/// A text answer: the narrow text and its final NUL.
void AnswerText(ValueBuffer& buffer, std::string_view text);
/// A text list answer: every text with its NUL, one after the other.
void AnswerTextList(ValueBuffer& buffer, const std::vector<std::string>& texts);
}  // namespace Script
