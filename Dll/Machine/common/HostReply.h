#pragma once
/// The answer of one request as the libraries read it: the host's result and, when it is 0
/// and the reply has the expected form, the value. A reply of the wrong form counts as -1.

#include <cstdint>
#include <optional>

#include "Interfaces/ActionLibrary.h"

template <typename T>
struct HostReply {
    int32_t result = ACT_UNKNOWN_REQUEST;
    T value{};
    [[nodiscard]] bool Ok() const { return result == ACT_DONE; }

    static HostReply From(int32_t result, std::optional<T> reply) {
        if (result != ACT_DONE) return {result, T{}};
        if (!reply) return {ACT_UNKNOWN_REQUEST, T{}};
        return {ACT_DONE, std::move(*reply)};
    }
};
