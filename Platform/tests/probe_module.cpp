// A module with state: a fresh load starts counting at 1 again only if the last one unloaded.
#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
int g_calls = 0;
}

PROBE_EXPORT int ProbeCount() {
    return ++g_calls;
}
