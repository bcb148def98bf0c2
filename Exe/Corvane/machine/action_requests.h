#pragma once
/// The ACTIONDLL requests, one table per family (one file each): program and machine facts
/// (action_requests_program.cpp), activation and the TuneWare (action_requests_tuneware.cpp),
/// supervision objects, functions and dialog descriptors (action_requests_objects.cpp), data
/// items (action_requests_items.cpp) and the teeth-test board (action_requests_teeth.cpp).
///
/// A request is its code and the function that serves it for one call. The shape checks and the
/// replies below are the ones every family shares (action_replies.cpp). UI thread only.

#include "Interfaces/ActionLibrary.h"
#include "machine/action_dll.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class CCorvMac;

/// One call as a request sees it: the machine of the slot, the program, the name argument and
/// the caller's buffer, read and written in place.
struct ActionCall {
    CCorvMac& machine;
    ActionProgram& program;
    std::string_view name;
    ValueBuffer& buffer;
};

using ActionServe = int32_t (*)(ActionCall& call);

struct ActionRequest {
    RequestCode code;
    ActionServe serve;
};

[[nodiscard]] std::span<const ActionRequest> ProgramRequests();
[[nodiscard]] std::span<const ActionRequest> TunewareRequests();
[[nodiscard]] std::span<const ActionRequest> ObjectRequests();
[[nodiscard]] std::span<const ActionRequest> ItemRequests();
[[nodiscard]] std::span<const ActionRequest> TeethBoardRequests();

/// The accepted shapes of a buffer.
namespace ActionShape {
/// {0, null}
[[nodiscard]] bool IsEmpty(const ValueBuffer& buffer);
/// {0 or -1, null}
[[nodiscard]] bool IsEmptyOrInt(const ValueBuffer& buffer);
/// {-1, int*}
[[nodiscard]] bool IsInt(const ValueBuffer& buffer);
/// {n > 0, bytes}
[[nodiscard]] bool IsBlock(const ValueBuffer& buffer);
/// {8, two int32}
[[nodiscard]] bool IsPair(const ValueBuffer& buffer);
/// The integer of an int-shaped buffer.
[[nodiscard]] int32_t IntOf(const ValueBuffer& buffer);
/// The two integers of a pair-shaped buffer.
[[nodiscard]] int32_t PairAt(const ValueBuffer& buffer, int index);
/// The text of a text-shaped buffer (its NUL excluded); nothing when the last byte is not NUL.
[[nodiscard]] std::optional<std::string_view> TextOf(const ValueBuffer& buffer);
}  // namespace ActionShape

/// Replies: the buffer takes a new block that belongs to the caller; each answers 0.
namespace ActionReply {
int32_t Integer(ValueBuffer& buffer, int32_t value);
/// Narrow text in Windows-1252, with its NUL counted in the size.
int32_t Text(ValueBuffer& buffer, const QString& text);
int32_t NarrowText(ValueBuffer& buffer, std::string_view text);
/// A path as the file system spells it, with its NUL counted.
int32_t Path(ValueBuffer& buffer, const QString& path);
/// A byte block; an empty one is size 0 with a block of its own (never null).
int32_t Bytes(ValueBuffer& buffer, std::span<const uint8_t> bytes);
/// Frees the caller's input and leaves the buffer at size 0 (its pointer as it was).
void ConsumeInput(ValueBuffer& buffer);
}  // namespace ActionReply
