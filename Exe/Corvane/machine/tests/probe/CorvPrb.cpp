// CorvPrb: an action library built only for the tests. It binds like the shipped ones (handshake,
// actions, the three kinds of value formatters) and sends whatever request a test hands it to the
// program's ACTIONDLL, found by name as every library finds it.
#include "Interfaces/ActionLibrary.h"
#include "Interfaces/ActionRequests.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int32_t kVersion = 0x00010000;
constexpr int32_t kReplySize = 8;

/// What a test asks the probe to do inside its actions.
using ProbeHook = void (*)(const char* exportName, uint32_t slot, const char* name);
ProbeHook g_hook = nullptr;
int32_t g_moduleBits = 1;

ActionDllProc Host() {
    return reinterpret_cast<ActionDllProc>(dlsym(RTLD_DEFAULT, "ACTIONDLL"));
}

int32_t Send(uint32_t slot, uint32_t code, const char* name, ValueBuffer* buffer) {
    const ActionDllProc host = Host();
    return host != nullptr ? host(slot, code, name, buffer) : ACT_UNKNOWN_REQUEST;
}

/// An integer request with an empty buffer; -1 when it fails.
int32_t AskInt(uint32_t slot, uint32_t code) {
    ValueBuffer buffer{0, nullptr};
    const int32_t result = Send(slot, code, "", &buffer);
    int32_t value = -1;
    if (result == ACT_DONE && buffer.size == VALUEBUFFER_INT && buffer.data != nullptr)
        std::memcpy(&value, buffer.data, sizeof value);
    CorvValueFree(buffer.data);
    return value;
}

char* Text(const std::string& text) {
    auto* block = static_cast<char*>(CorvValueAlloc(text.size() + 1));
    std::memcpy(block, text.c_str(), text.size() + 1);
    return block;
}

void Call(const char* exportName, uint32_t slot, const char* name) {
    if (g_hook != nullptr) g_hook(exportName, slot, name);
}

}  // namespace

extern "C" {

CORV_EXPORT void PRBSETHOOK(ProbeHook hook) {
    g_hook = hook;
}
CORV_EXPORT void PRBSETMODULEBITS(int32_t bits) {
    g_moduleBits = bits;
}
CORV_EXPORT int32_t PRBSEND(uint32_t slot, uint32_t code, const char* name, ValueBuffer* buffer) {
    return Send(slot, code, name, buffer);
}

/// The handshake, as the shipped libraries make it.
CORV_EXPORT void CORVPRB100(ValueBuffer* buffer) {
    const uint32_t slot = buffer->size == VALUEBUFFER_INT ? *static_cast<const uint32_t*>(buffer->data) : 0;
    int32_t reply[2] = {0, 0};
    if (AskInt(slot, REQ_HOST_VERSION) >= kMinimumHostVersion) {
        auto* bits = static_cast<int32_t*>(CorvValueAlloc(sizeof(int32_t)));
        *bits = g_moduleBits;
        ValueBuffer mask{VALUEBUFFER_INT, bits};
        if (Send(slot, REQ_MODULE_SET_BITS, "CORVPRB", &mask) != ACT_DONE) CorvValueFree(bits);
        reply[0] = kVersion;
        reply[1] = AskInt(slot, REQ_HOST_LANGUAGE);
    }
    auto* block = static_cast<int32_t*>(CorvValueAlloc(sizeof reply));
    std::memcpy(block, reply, sizeof reply);
    buffer->size = kReplySize;
    buffer->data = block;
}

CORV_EXPORT void RUNPRB(uint32_t slot, const char* name) {
    Call("RUNPRB", slot, name);
}
CORV_EXPORT void RSTPRB(uint32_t slot, const char* name) {
    Call("RSTPRB", slot, name);
}
CORV_EXPORT void TIMPRB(uint32_t slot, const char* name) {
    Call("TIMPRB", slot, name);
}
CORV_EXPORT void SAVPRB(uint32_t slot, const char* name) {
    Call("SAVPRB", slot, name);
}
CORV_EXPORT void FREPRB(uint32_t slot, const char* name) {
    Call("FREPRB", slot, name);
}

CORV_EXPORT char* AFFPRB(int32_t raw) {
    return Text("aff " + std::to_string(raw));
}
CORV_EXPORT char* AFXPRB(int32_t raw, int32_t changed) {
    return Text("afx " + std::to_string(raw) + (changed != 0 ? " changed" : " same"));
}
CORV_EXPORT char* AFSPRB(uint32_t slot, int32_t dataId, int32_t raw, int32_t changed) {
    char text[64];
    std::snprintf(text, sizeof text, "afs %u %X %d %d", slot, static_cast<unsigned>(dataId), raw, changed);
    return Text(text);
}
}
