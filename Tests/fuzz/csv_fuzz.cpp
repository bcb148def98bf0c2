// .csv files: a map item imports one (see map_target.h for the input's layout), and the text
// goes through the import's normalisation and field reading on its own.
#include "dataitems/map_files.h"
#include "map_target.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::RunMapTarget(data, size, ".TAG.csv", &CCorvDatMab::ImportCsv);
    const auto records = MapCsv::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    int code = 0;
    for (const auto& record : records)
        for (const std::string& field : record) (void)MapCsv::Read(field, MapCsv::FileFormat(code++ % 80));
    return 0;
}
