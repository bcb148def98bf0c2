// .Map files: a map item loads one (see map_target.h for the input's layout).
#include "map_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::RunMapTarget(data, size, ".TAG.Map", &CCorvDatMab::LoadMapFile);
    return 0;
}
