// Bytes from the adapter: the reader hands them over in pieces of any size while the channel
// runs, the caller takes every frame decoded, and the supervision steps on the link clock.
// The first byte of each piece gives its length, so inputs cut lines anywhere.
#include "Dll/Communication/adapter_link.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corvlink::AdapterLink link;
    link.SetOpenState(corvlink::OpenState::Running);
    link.StartReceiving();
    std::span<const uint8_t> rest(data, size);
    while (!rest.empty()) {
        const size_t length = std::min<size_t>(rest[0], rest.size() - 1);
        const auto piece = rest.subspan(1, length);
        link.OnReceived(std::span<const char>(reinterpret_cast<const char*>(piece.data()), piece.size()));
        rest = rest.subspan(1 + length);
        MachineRequestFrame frame{};
        while (link.DecodeFrameLines(frame) == 0) frame = {};
        link.AdvanceLinkClock(5);
        link.AdapterPoll();
    }
    return 0;
}
