// ACTIONDLL's dispatcher: the program, the machine of the slot, then the request of the code.
#include "machine/action_dll.h"

#include "machine/action_requests.h"
#include "machine/machine.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t kSlotCount = 1024;

ActionProgram* g_program = nullptr;

/// Every family's table, sorted by code once.
const std::vector<ActionRequest>& AllRequests() {
    static const std::vector<ActionRequest> requests = [] {
        std::vector<ActionRequest> all;
        for (auto family : {ProgramRequests(), TunewareRequests(), ObjectRequests(), ItemRequests(),
                            TeethBoardRequests()}) {
            all.insert(all.end(), family.begin(), family.end());
        }
        std::sort(all.begin(), all.end(),
                  [](const ActionRequest& a, const ActionRequest& b) { return a.code < b.code; });
        return all;
    }();
    return requests;
}

ActionServe FindRequest(RequestCode code) {
    const auto& requests = AllRequests();
    const auto it = std::lower_bound(requests.begin(), requests.end(), code,
                                     [](const ActionRequest& r, RequestCode c) { return r.code < c; });
    return it != requests.end() && it->code == code ? it->serve : nullptr;
}

}  // namespace

void SetActionProgram(ActionProgram* program) {
    g_program = program;
}

ActionProgram* CurrentActionProgram() {
    return g_program;
}

int32_t ServeActionCall(uint32_t slot, RequestCode code, const char* name, ValueBuffer* buffer) {
    ActionProgram* program = g_program;
    if (program == nullptr) return ACT_UNKNOWN_REQUEST;
    if (slot >= kSlotCount) return ACT_DONE;
    CCorvMac* machine = program->MachineInSlot(slot);
    if (machine == nullptr) return ACT_DONE;
    const ActionServe serve = FindRequest(code);
    if (serve == nullptr) return ACT_UNKNOWN_REQUEST;
    if (buffer == nullptr) return ACT_WRONG_SHAPE;
    // A request may run actions or boxes of this machine: its TuneWare stays open meanwhile.
    CCorvMac::OperationScope scope(*machine);
    ActionCall call{*machine, *program, name != nullptr ? std::string_view(name) : std::string_view(),
                    *buffer};
    return serve(call);
}
