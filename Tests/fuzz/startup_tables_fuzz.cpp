// The tables beside the program, deciphered: the TuneWare-to-machine table, the machine error
// texts in two program languages, the web-site address and the table numbers.
#include "shell/startup_tables.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    (void)ParseCorTwr(bytes);
    ERRMPU tables;
    (void)ParseErrMpu(bytes, kEnglishLanguage, tables);
    (void)ParseErrMpu(bytes, 1036, tables);
    (void)ParseWebSite(bytes);
    (void)ParseTableNumber(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
