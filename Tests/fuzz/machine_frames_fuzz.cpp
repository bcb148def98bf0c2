// Frames into an online machine: a machine with its TuneWare and its data online receives
// arbitrary frames between its ticks. Each frame takes 15 bytes of the input:
//   station (0: the machine's own) | object (2) | type | length (0..8 after the modulo) |
//   flags | ticks to run afterwards (0..3) | 8 data bytes.
#include "online_machine.h"

#include "machine/state_bits.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
constexpr size_t kFrameBytes = 15;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::OnlineMachine seat;
    if (!seat.WritePackage(fuzzing::kOnlineBody)) return 0;
    seat.Connect();
    // Without its TuneWare open and its data online the machine would see only a part of what
    // frames can reach: the seat itself is broken, which must not pass for a clean run.
    constexpr uint32_t kOnline = MachineStateFlags::DataOnline | MachineStateFlags::DataPolled;
    if (!seat.machine->HasOpenTuneware() || (seat.machine->StateWord() & kOnline) != kOnline) std::abort();
    for (size_t at = 0; at + kFrameBytes <= size; at += kFrameBytes) {
        const uint8_t* in = data + at;
        MachineRequestFrame frame{};
        frame.station = in[0] == 0 ? static_cast<uint16_t>(fuzzing::kStation) : in[0];
        frame.object = static_cast<uint16_t>(in[1] | in[2] << 8);
        frame.type = in[3] & 3;
        frame.length = in[4] % 9;
        frame.flags = in[5] & (WC_FLAG_REMOTE | WC_FLAG_ID_BIT18);
        std::memcpy(frame.data, in + 7, sizeof frame.data);
        seat.machine->OnFrame(frame, seat.now);
        seat.Pump();
        for (int tick = 0; tick < (in[6] & 3); ++tick) seat.Tick();
    }
    seat.RunFor(100);
    return 0;
}
