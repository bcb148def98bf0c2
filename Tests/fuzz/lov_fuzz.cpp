// .Lov files: a list of values loads one (see grid_target.h).
#include "grid_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::RunGridTarget<CCorvDatLov>(data, size, ".TAG.Lov");
    return 0;
}
