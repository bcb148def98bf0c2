// ACTIONDLL families 0x0 and 0x1: facts of the program and of the machine, and the registration
// of an action module with the machine's TuneWare.
#include "Interfaces/ActionRequests.h"
#include "machine/action_requests.h"
#include "machine/machine.h"
#include "machine/state_bits.h"
#include "tuneware/corv_twr.h"

namespace {

// Answers requests about the host program, the machine and its TuneWare, and keeps the
// registration bits of an action module. A handler tests the buffer's shape first, so a badly
// shaped call ends before any value is fetched or changed. The getters then pass one value from
// call.program or call.machine to ActionReply and return its result. The two module handlers
// change state instead: they edit a pair of words in the TuneWare. kRequests ties the request
// codes to the handlers, and ProgramRequests hands that table out.
constexpr uint32_t kLastRight = 28;
constexpr uint32_t kDataSecurityHighBit = MachineStateFlags::TunewareOwned;

using namespace ActionShape;

// A path or text answer needs an empty buffer. A caller that passes anything else gets
// ACT_WRONG_SHAPE and keeps its block.
int32_t StartFolder(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::Path(call.buffer, call.program.StartFolder());
}

int32_t DocumentsFolder(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::Path(call.buffer, call.machine.Host().GetDocumentsDir());
}

int32_t DefaultTunewareFolder(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::Path(call.buffer, call.machine.Host().GetTunewareDir());
}

int32_t HostVersion(ActionCall& call) {
    // Integer getters such as this one also take a buffer that already holds an integer; the old
    // value is not read.
    if (!IsEmptyOrInt(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::Integer(call.buffer, static_cast<int32_t>(call.program.ProgramVersion()));
}

int32_t HostLanguage(ActionCall& call) {
    if (!IsEmptyOrInt(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::Integer(call.buffer, call.machine.Host().ProgramLanguage());
}

int32_t OsCode(ActionCall& call) {
    if (!IsEmptyOrInt(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::Integer(call.buffer, call.program.SystemVersionCode());
}

// The level is written over the caller's integer: the buffer keeps its block.
int32_t AccessLevel(ActionCall& call) {
    if (!IsInt(call.buffer)) return ACT_WRONG_SHAPE;
    const auto right = static_cast<uint32_t>(IntOf(call.buffer));
    // The unsigned cast folds negative rights into the upper range: -1 becomes 4294967295, exceeds
    // 28 and gives level 0 with ACT_DONE. Right 28 itself is still looked up. An unknown right is
    // therefore not reported as an error.
    const int32_t level = right <= kLastRight ? call.machine.GetAccessLevel(static_cast<int>(right)) : 0;
    *static_cast<int32_t*>(call.buffer.data) = level;
    return ACT_DONE;
}

int32_t UserPossessor(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::NarrowText(call.buffer, call.program.UserPossessor());
}

// The libraries read this bit as "a TuneWare is open".
int32_t DataSecurityHigh(ActionCall& call) {
    if (!IsEmptyOrInt(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::Integer(call.buffer, call.machine.HasAny(kDataSecurityHighBit) ? 1 : 0);
}

int32_t TunewareFolder(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    const CCorvTwr* tuneware = call.machine.Tuneware();
    // Without a TuneWare object the answer is the host's TuneWare folder, the same one
    // DefaultTunewareFolder gives.
    return ActionReply::Path(
        call.buffer, tuneware != nullptr ? tuneware->GetFolderPath() : call.machine.Host().GetTunewareDir());
}

int32_t TunewarePath(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    const CCorvTwr* tuneware = call.machine.Tuneware();
    // A missing TuneWare is answered with an empty path, not with ACT_NOT_NOW.
    return ActionReply::Path(call.buffer, tuneware != nullptr ? tuneware->GetPathName() : QString());
}

int32_t SystemFileName(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::Path(call.buffer, call.program.SystemFileName());
}

int32_t LinkState(ActionCall& call) {
    if (!IsEmptyOrInt(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::Integer(call.buffer, call.machine.StateCode());
}

int32_t StateText(ActionCall& call) {
    if (!IsInt(call.buffer)) return ACT_WRONG_SHAPE;
    // The code must be read before ConsumeInput frees the caller's block. The text reply then goes
    // into the emptied buffer.
    const int32_t code = IntOf(call.buffer);
    ActionReply::ConsumeInput(call.buffer);
    return ActionReply::Text(call.buffer, call.machine.GetStateCodeText(code));
}

int32_t MachineName(ActionCall& call) {
    if (!IsEmpty(call.buffer)) return ACT_WRONG_SHAPE;
    return ActionReply::Text(call.buffer, call.machine.GetName());
}

// The machine's clock, which every tick and every received frame advances.
int32_t MachineClock(ActionCall& call) {
    if (!IsEmptyOrInt(call.buffer)) return ACT_WRONG_SHAPE;
    // The low 32 bits are kept, so a clock of 0x80000000 arrives as -2147483648. Differences taken
    // as unsigned numbers still come out right.
    return ActionReply::Integer(call.buffer, static_cast<int32_t>(call.machine.Clock()));
}

/// The name must be the TuneWare's action module, when it names one.
CCorvTwr* ModuleTuneware(ActionCall& call) {
    CCorvTwr* tuneware = call.machine.Tuneware();
    if (tuneware == nullptr) return nullptr;
    // An empty actionModuleName accepts any call.name. Both callers turn either null result into
    // ACT_NOT_NOW, so a library cannot tell a missing TuneWare from a name that does not match.
    if (!tuneware->actionModuleName.empty() && tuneware->actionModuleName != call.name) return nullptr;
    return tuneware;
}

int32_t ModuleSetBits(ActionCall& call) {
    if (!IsInt(call.buffer)) return ACT_WRONG_SHAPE;
    CCorvTwr* tuneware = ModuleTuneware(call);
    if (tuneware == nullptr) return ACT_NOT_NOW;
    const auto mask = static_cast<uint32_t>(IntOf(call.buffer));
    // Both words take the same mask and must change together here and in ModuleClearBits. With 0x1
    // set, a mask of 0x6 gives 0x7.
    tuneware->moduleWord |= mask;
    tuneware->actionModuleMask |= mask;
    // The input is consumed only once the bits are stored; on the refusals above, the block stays
    // with the caller.
    ActionReply::ConsumeInput(call.buffer);
    return ACT_DONE;
}

// ANDs the mask as it is given (no inversion): a control object that sends 0 clears every bit.
int32_t ModuleClearBits(ActionCall& call) {
    if (!IsInt(call.buffer)) return ACT_WRONG_SHAPE;
    CCorvTwr* tuneware = ModuleTuneware(call);
    if (tuneware == nullptr) return ACT_NOT_NOW;
    const auto mask = static_cast<uint32_t>(IntOf(call.buffer));
    // The mask names the bits to keep: 0x7 with a mask of 0x3 leaves 0x3. To drop bit 2 alone, the
    // caller sends 0xFFFFFFFB.
    tuneware->moduleWord &= mask;
    tuneware->actionModuleMask &= mask;
    ActionReply::ConsumeInput(call.buffer);
    return ACT_DONE;
}

// The handlers have internal linkage, so a new one can be reached from outside only through an
// entry in this table.
constexpr ActionRequest kRequests[] = {
    {REQ_START_FOLDER, &StartFolder},
    {REQ_DOCUMENTS_FOLDER, &DocumentsFolder},
    {REQ_DEFAULT_TUNEWARE_FOLDER, &DefaultTunewareFolder},
    {REQ_HOST_VERSION, &HostVersion},
    {REQ_HOST_LANGUAGE, &HostLanguage},
    {REQ_OS_CODE, &OsCode},
    {REQ_ACCESS_LEVEL, &AccessLevel},
    {REQ_USER_POSSESSOR, &UserPossessor},
    {REQ_DATA_SECURITY_HIGH, &DataSecurityHigh},
    {REQ_TUNEWARE_FOLDER, &TunewareFolder},
    {REQ_TUNEWARE_PATH, &TunewarePath},
    {REQ_SYSTEM_FILE_NAME, &SystemFileName},
    {REQ_LINK_STATE, &LinkState},
    {REQ_STATE_TEXT, &StateText},
    {REQ_MACHINE_NAME, &MachineName},
    {REQ_MACHINE_CLOCK, &MachineClock},
    {REQ_MODULE_SET_BITS, &ModuleSetBits},
    {REQ_MODULE_CLEAR_BITS, &ModuleClearBits},
};

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run and
// copies nothing.
std::span<const ActionRequest> ProgramRequests() {
    return kRequests;
}
