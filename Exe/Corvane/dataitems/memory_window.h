#pragma once
/// CCorvMem: the memory window of a bus machine, a view of up to 256 bytes of the machine's
/// memory at a chosen address. The machine creates it and owns it; two items work on it: the
/// address item (CCorvDatAme) exchanges the address and the length limit, the contents item
/// (CCorvDatVme) the bytes, shown as a grid of 16-bit cells, 8 to a row.
///
/// The bytes live in 129 words: word 0 holds the limit plus 2, words 1 to 128 the bytes, two to
/// a word, low byte first. The window and its items know each other by plain pointers; whichever
/// goes first unlinks itself from the other. User-interface thread only.

#include "dataitems/data_item.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class CCorvDatAme;
class CCorvDatVme;

class CCorvMem {
public:
    static constexpr uint32_t kMaxLimit = 256;
    static constexpr int kWordCount = 129;
    static constexpr int kCellsPerRow = 8;

    CCorvMem();
    ~CCorvMem();
    CCorvMem(const CCorvMem&) = delete;
    CCorvMem& operator=(const CCorvMem&) = delete;

    [[nodiscard]] uint32_t Address() const { return m_address; }
    [[nodiscard]] uint32_t Limit() const { return m_limit; }
    /// (word 0 - 1) >> 1: the words that hold the limit's bytes.
    [[nodiscard]] int DataWordCount() const { return m_dataWords; }
    [[nodiscard]] int Columns() const { return m_columns; }
    [[nodiscard]] int Rows() const { return m_rows; }
    [[nodiscard]] uint16_t Word(int index) const { return m_words.at(static_cast<size_t>(index)); }
    void SetWord(int index, uint16_t value) { m_words.at(static_cast<size_t>(index)) = value; }

    /// A new limit (at most 256 bytes; larger ones are ignored): the grid is recomputed, the
    /// shown range goes back to the first cell and the contents item restarts its transfer.
    void SetWindowLimit(uint32_t bytes);
    /// A new address: the contents item restarts its transfer.
    void SetWindowAddress(uint32_t address);

    /// The byte at an offset of the window (below the limit).
    [[nodiscard]] uint8_t ByteAt(uint32_t offset) const;
    void StoreByte(uint32_t offset, uint8_t value);
    /// The window as a record: its words from word 0 on, word 0 bytes long.
    [[nodiscard]] std::vector<uint8_t> Record() const;

    [[nodiscard]] CellRange ShownRange() const { return m_shownRange; }
    void SetShownRange(CellRange range) { m_shownRange = range; }
    void ResetShownRange() { m_shownRange = {0, 0, 0, 0}; }

    // Links.
    void LinkAddressItem(CCorvDatAme* item);
    void LinkContentsItem(CCorvDatVme* item);
    /// The item is going: the window forgets it.
    void Unlink(const CCorvDatDat* item);
    [[nodiscard]] CCorvDatAme* AddressItem() const { return m_addressItem; }

private:
    void ComputeGrid();

    uint32_t m_address = 0;
    uint32_t m_limit = kMaxLimit;
    std::array<uint16_t, kWordCount> m_words{};
    int m_columns = 0;
    int m_rows = 0;
    int m_dataWords = 0;
    CellRange m_shownRange{0, 0, 0, 0};
    CCorvDatAme* m_addressItem = nullptr;
    CCorvDatVme* m_contentsItem = nullptr;
};
