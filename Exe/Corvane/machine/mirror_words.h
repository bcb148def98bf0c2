#pragma once
/// The mirror words that one machine holds: object numbers lent from the document's pool to one
/// of its items for one multi-frame exchange, and the item each word belongs to. A frame or a
/// fault addressed to a word reaches that item through here.
///
/// A word is 0x8000 + this PC's station × 1024 + the pool index (modulo 0x10000), so every PC on
/// the bus lends from its own range. A bus machine holds at most its limit at once (16 until the
/// machine says otherwise); a generic machine (limit 0) holds none. Plain value object; the
/// machine owns one, the document the pool.

#include "machine/mirror_word_pool.h"

#include <cstdint>
#include <map>
#include <optional>

class MachineMirrorWords {
public:
    static constexpr int kBusLimit = 16;

    /// The limit for a machine number: 0 for generic machines (0 to 7), else 16.
    static int DefaultLimit(int machineNumber);

    /// Lends a word for the item of dataId; 0 when the machine is at its limit or the pool is empty.
    uint16_t Lend(uint32_t dataId, MirrorWordPool& pool, uint16_t ownStation);
    /// Takes a word back: it leaves the map and, when giveToPool, returns to the pool.
    void GiveBack(uint16_t word, MirrorWordPool& pool, bool giveToPool);
    /// The data id of the item that holds a word.
    [[nodiscard]] std::optional<uint32_t> Holder(uint16_t word) const;
    /// True when the word is lent for exactly that item.
    [[nodiscard]] bool IsLentTo(uint16_t word, uint32_t dataId) const;

    [[nodiscard]] int Limit() const { return m_limit; }
    void SetLimit(int limit) { m_limit = limit; }
    [[nodiscard]] size_t Count() const { return m_words.size(); }

private:
    std::map<uint16_t, uint32_t> m_words;
    int m_limit = 0;
};
