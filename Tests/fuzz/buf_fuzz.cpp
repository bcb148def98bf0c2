// .Buf files: a buffer or a configuration loads one (see grid_target.h).
#include "grid_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0 && (data[0] & 0x10) != 0)
        fuzzing::RunGridTarget<CCorvDatBuc>(data, size, ".TAG.Buf");
    else
        fuzzing::RunGridTarget<CCorvDatBuf>(data, size, ".TAG.Buf");
    return 0;
}
