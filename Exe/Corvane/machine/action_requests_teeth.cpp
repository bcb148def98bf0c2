// ACTIONDLL family 0x5: the machine's teeth-test board. A machine without one answers 2 before
// the buffer is looked at.
#include "Interfaces/ActionRequests.h"
#include "machine/action_requests.h"
#include "machine/machine.h"
#include "machine/teeth_test_requests.h"

namespace {

using namespace ActionShape;

// Passes the teeth-test requests on to the machine's board. Board looks the object up again on
// every call and yields null both for a missing teeth test and for one that is not a
// TeethTestRequests; the handlers answer that with ACT_NO_OBJECT. Bind and OpenClose leave the
// buffer and the result code to the board, while the other three test the shape themselves.
TeethTestRequests* Board(const ActionCall& call) {
    return dynamic_cast<TeethTestRequests*>(call.machine.TeethTest());
}

int32_t Bind(ActionCall& call) {
    TeethTestRequests* board = Board(call);
    return board != nullptr ? board->BindCallback(call.buffer) : ACT_NO_OBJECT;
}

int32_t OpenClose(ActionCall& call) {
    TeethTestRequests* board = Board(call);
    return board != nullptr ? board->OpenClose(call.buffer) : ACT_NO_OBJECT;
}

int32_t TryResult(ActionCall& call) {
    TeethTestRequests* board = Board(call);
    if (board == nullptr) return ACT_NO_OBJECT;
    if (!IsInt(call.buffer)) return ACT_WRONG_SHAPE;
    // Only bit 0 counts: 3 means tried, 2 does not. It is read before ConsumeInput frees the
    // block.
    const bool tried = (IntOf(call.buffer) & 1) != 0;
    ActionReply::ConsumeInput(call.buffer);
    board->SetTrialState(tried);
    return ACT_DONE;
}

int32_t SetValue(ActionCall& call) {
    TeethTestRequests* board = Board(call);
    if (board == nullptr) return ACT_NO_OBJECT;
    if (!IsInt(call.buffer)) return ACT_WRONG_SHAPE;
    // Copied out first, because the block is gone once ConsumeInput has run.
    const int32_t value = IntOf(call.buffer);
    ActionReply::ConsumeInput(call.buffer);
    board->SetRequestValue(value);
    return ACT_DONE;
}

int32_t GetState(ActionCall& call) {
    const TeethTestRequests* board = Board(call);
    if (board == nullptr) return ACT_NO_OBJECT;
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::Integer(call.buffer, board->TrialState() ? 1 : 0);
}

constexpr ActionRequest kRequests[] = {
    {REQ_TDN_BIND, &Bind},          {REQ_TDN_OPEN_CLOSE, &OpenClose}, {REQ_TDN_TRY_RESULT, &TryResult},
    {REQ_TDN_SET_VALUE, &SetValue}, {REQ_TDN_GET_STATE, &GetState},
};

}  // namespace

std::span<const ActionRequest> TeethBoardRequests() {
    return kRequests;
}
