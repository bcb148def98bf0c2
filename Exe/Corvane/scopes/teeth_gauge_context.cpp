/*
 * Holds one RTContext in a function-local static whose wrapper pairs CkInitContext with RTCleanup;
 * Current hands it to InitRTDll on every call, not just the first.
 */
#include "scopes/teeth_gauge_context.h"

#include "Interfaces/Chartkit.h"
#include "Interfaces/Dialkit.h"

#include <memory>

namespace {

struct OwnedContext {
    RTContext block;
    OwnedContext() { CkInitContext(&block); }
    ~OwnedContext() { RTCleanup(&block); }
    OwnedContext(const OwnedContext&) = delete;
    OwnedContext& operator=(const OwnedContext&) = delete;
};

}  // namespace

RTContext& TeethGauges::Current() {
    static OwnedContext context;
    InitRTDll(&context.block);
    return context.block;
}
