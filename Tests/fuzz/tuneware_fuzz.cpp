// TuneWare packages: the input is the register after the machine's own identity; the program's
// packing code makes a valid, enciphered package of it, and a machine opens it at connection,
// loads it into its items and objects and brings the data online.
#include "online_machine.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::OnlineMachine seat;
    if (!seat.WritePackage(std::string(reinterpret_cast<const char*>(data), size))) return 0;
    seat.Connect();
    return 0;
}
