#pragma once
/// A driver module for tests: frames queued by the test are delivered by WC_Read, frames written
/// are kept, and each entry point answers what the test set. The test reaches these controls by
/// loading the same module file (the system hands back the same loaded module).

#include "Interfaces/WcDriver.h"

#include <cstdint>

extern "C" {
typedef void (*FakeResetProc)();
typedef void (*FakeQueueProc)(const MachineRequestFrame* frame);
typedef int (*FakeWrittenCountProc)();
typedef int (*FakeWrittenProc)(int index, MachineRequestFrame* frame);
/// call: 0 init, 1 open, 2 close, 3 read, 4 write, 5 timer; the status answered once (or always
/// when sticky is set) in place of the normal one.
typedef void (*FakeSetStatusProc)(int call, int status, int sticky);
typedef int (*FakeCallCountProc)(int call);
/// The last port text given to WC_Open, as UTF-16 into buffer (at most size units with the NUL).
typedef void (*FakeLastOpenProc)(char16_t* buffer, int size);
}

enum FakeCall { kFakeInit = 0, kFakeOpen, kFakeClose, kFakeRead, kFakeWrite, kFakeTimer, kFakeCalls };

/// The identifier of a frame, as it travels on the bus.
inline uint32_t FrameIdentifier(const MachineRequestFrame& f) {
    return (uint32_t{f.station} << 19) | (uint32_t{f.flags & WC_FLAG_ID_BIT18} << 17) |
           (uint32_t{f.type} << 16) | f.object;
}
