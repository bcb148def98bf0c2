// The mirror words one machine holds, lent from the document's pool.
#include "machine/mirror_words.h"

#include "machine/machine_codes.h"

namespace {
constexpr uint32_t kWordsPerStation = 1024;
constexpr int kFirstBusMachine = 8;
}  // namespace

int MachineMirrorWords::DefaultLimit(int machineNumber) {
    return machineNumber < kFirstBusMachine ? 0 : kBusLimit;
}

uint16_t MachineMirrorWords::Lend(uint32_t dataId, MirrorWordPool& pool, uint16_t ownStation) {
    if (m_limit < 0 || m_words.size() >= static_cast<size_t>(m_limit)) return 0;
    const std::optional<uint16_t> index = pool.Take();
    if (!index) return 0;
    const auto word = static_cast<uint16_t>(*index + uint32_t{ownStation} * kWordsPerStation +
                                            MachineObject::FirstMirrorWord);
    if (word != 0) m_words[word] = dataId;
    return word;
}

void MachineMirrorWords::GiveBack(uint16_t word, MirrorWordPool& pool, bool giveToPool) {
    if (m_words.erase(word) == 0) return;
    if (giveToPool) pool.GiveBack(static_cast<uint16_t>(word % kWordsPerStation));
}

std::optional<uint32_t> MachineMirrorWords::Holder(uint16_t word) const {
    auto it = m_words.find(word);
    if (it == m_words.end()) return std::nullopt;
    return it->second;
}

bool MachineMirrorWords::IsLentTo(uint16_t word, uint32_t dataId) const {
    auto it = m_words.find(word);
    return it != m_words.end() && it->second == dataId;
}
