#pragma once
/// What the teeth-test board offers the action libraries' requests (family 0x5). The scopes
/// folder's board implements it beside TeethTestBoard; a board without it, or no board, answers
/// 2 to every request of the family. UI thread only.

#include "Interfaces/ActionLibrary.h"

#include <cstdint>

class TeethTestRequests {
public:
    virtual ~TeethTestRequests() = default;
    /// Binds the library's callback that the buffer names; the board's answer 0 to 5.
    virtual int32_t BindCallback(ValueBuffer& buffer) = 0;
    /// Opens (1) or closes (0) the test dialog; the board's answer 0 to 5.
    virtual int32_t OpenClose(ValueBuffer& buffer) = 0;
    /// The trial state; an open test dialog is told of a change.
    virtual void SetTrialState(bool tried) = 0;
    [[nodiscard]] virtual bool TrialState() const = 0;
    /// The request value (-1 until a library sets one).
    virtual void SetRequestValue(int32_t value) = 0;
};
