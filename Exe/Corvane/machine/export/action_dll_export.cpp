// ACTIONDLL as the program exports it: the action libraries find it with dlsym(RTLD_DEFAULT).
// This object is linked into the program itself (and into the test programs that play it), which
// export their symbols, so exactly one ACTIONDLL exists in a process.
#include "Interfaces/ActionLibrary.h"
#include "machine/action_dll.h"

extern "C" CORV_EXPORT int32_t ACTIONDLL(uint32_t slot, RequestCode code, const char* name,
                                         ValueBuffer* buffer) {
    return ServeActionCall(slot, code, name, buffer);
}
