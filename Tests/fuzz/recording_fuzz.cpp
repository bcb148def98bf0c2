// Recording files: the header read for the characteristics and for the conversion, the texts
// the conversion makes of its period and start, and a walk over its records as the conversion
// makes it.
#include "Dll/Machine/CorvRda/RecordingFile.h"
#include "Dll/Machine/CorvRda/TextFormats.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> image(data, size);
    (void)ParseRecording(image, false);
    const ParsedRecording parsed = ParseRecording(image, true);
    if (parsed.check != RecordingCheck::Ok) return 0;
    const RecordingHeader& header = parsed.header;
    (void)FixedSix(1000.0 / header.periodMs);
    (void)LongDate(header.start);
    (void)TimeOfDay(header.start);
    std::string line;
    uint64_t elapsed = 0;
    size_t position = parsed.dataOffset;
    const size_t recordBytes = 2 * (header.names.size() + 1);
    while (size - position >= recordBytes) {
        AppendSeconds(line, elapsed);
        elapsed += header.periodMs;
        position += recordBytes;
    }
    return 0;
}
