// The test driver module. Built three times: with every entry point, without the optional ones,
// and without WC_Write.
#include "Tests/support/fake_driver.h"

#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {
struct Status {
    bool set = false;
    bool sticky = false;
    int value = 0;
};

std::deque<MachineRequestFrame> g_inbox;
std::vector<MachineRequestFrame> g_written;
Status g_status[kFakeCalls];
int g_calls[kFakeCalls];
std::u16string g_lastOpen;

int Answer(int call, int normal) {
    ++g_calls[call];
    Status& s = g_status[call];
    if (!s.set) return normal;
    if (!s.sticky) s.set = false;
    return s.value;
}
}  // namespace

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

FAKE_EXPORT void FakeReset() {
    g_inbox.clear();
    g_written.clear();
    for (auto& s : g_status) s = Status{};
    for (int& c : g_calls) c = 0;
    g_lastOpen.clear();
}
FAKE_EXPORT void FakeQueue(const MachineRequestFrame* frame) {
    g_inbox.push_back(*frame);
}
FAKE_EXPORT int FakeWrittenCount() {
    return static_cast<int>(g_written.size());
}
FAKE_EXPORT int FakeWritten(int index, MachineRequestFrame* frame) {
    if (index < 0 || index >= static_cast<int>(g_written.size())) return -1;
    *frame = g_written[static_cast<size_t>(index)];
    return 0;
}
FAKE_EXPORT void FakeSetStatus(int call, int status, int sticky) {
    g_status[call] = Status{true, sticky != 0, status};
}
FAKE_EXPORT int FakeCallCount(int call) {
    return g_calls[call];
}
FAKE_EXPORT void FakeLastOpen(char16_t* buffer, int size) {
    const size_t n = std::min(g_lastOpen.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, g_lastOpen.data(), n * sizeof(char16_t));
    buffer[n] = 0;
}

#ifndef FAKE_WITHOUT_OPTIONAL
FAKE_EXPORT int WC_Init(const char16_t*) {
    return Answer(kFakeInit, WC_OK);
}
FAKE_EXPORT int WC_Timer(intptr_t) {
    return Answer(kFakeTimer, WC_OK);
}
#endif
FAKE_EXPORT int WC_Open(const char16_t* spec) {
    g_lastOpen = spec;
    return Answer(kFakeOpen, WC_OK);
}
FAKE_EXPORT int WC_Close(const char16_t*) {
    return Answer(kFakeClose, WC_OK);
}
FAKE_EXPORT int WC_Read(MachineRequestFrame* frame) {
    const int status = Answer(kFakeRead, g_inbox.empty() ? WC_NO_FRAME : WC_OK);
    if (status == WC_OK && !g_inbox.empty()) {
        *frame = g_inbox.front();
        g_inbox.pop_front();
    }
    return status;
}
#ifndef FAKE_WITHOUT_WRITE
FAKE_EXPORT int WC_Write(MachineRequestFrame* frame) {
    const int status = Answer(kFakeWrite, WC_OK);
    if (status == WC_OK) g_written.push_back(*frame);
    return status;
}
#endif
