// Scope history files (.CrvScp): the input after its first byte is the plain content, which the
// program's own cipher enciphers as a save would, so reading gets past the cipher to the
// records. The first byte's low bit chooses what the file is read for: the two scopes of a
// board, or one scope.
#include "scopes/history_file.h"

#include "support/cipher.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const CipherKey key = *CipherKey::FromText("Corvane-Halver-1");
    static const std::vector<std::vector<std::string>> board = {{"RPM", "TPS"}, {"BOOST"}};
    ByteBuffer file(data + 1, data + size);
    // Content the cipher cannot take (a length it refuses) is read as it stands.
    (void)EncipherBuffer(file, key);
    const bool oneScope = (data[0] & 1) != 0;
    const auto expected = oneScope ? std::span(board).first(1) : std::span(board);
    (void)ReadScopeHistoryFile(std::move(file), &key, expected,
                               oneScope ? HistoryFileUse::OneScope : HistoryFileUse::EveryScope);
    return 0;
}
