/*
 * Stores the window's bytes in 16-bit words and derives the grid of cells from the length in word
 * 0. A new limit or address reaches the contents item from here, because its transfer position
 * would otherwise belong to the old window. The destructor clears the items' pointers, so they do
 * not unlink from a dead window.
 */
#include "dataitems/memory_window.h"

#include "dataitems/memory_window_items.h"

namespace {
/// Word 0 counts itself too.
constexpr uint32_t kLengthWordBytes = 2;
}  // namespace

CCorvMem::CCorvMem() {
    m_words[0] = static_cast<uint16_t>(m_limit + kLengthWordBytes);
    ComputeGrid();
}

CCorvMem::~CCorvMem() {
    if (m_addressItem != nullptr) m_addressItem->ForgetWindow();
    if (m_contentsItem != nullptr) m_contentsItem->ForgetWindow();
}

// Reads word 0, so that word must be set first. A limit of 5 makes word 0 equal 7: 3 data words, 3
// columns, 1 row. The full 256 gives 128 words in 8 columns and 16 rows; a limit of 0 gives an
// empty grid.
void CCorvMem::ComputeGrid() {
    m_dataWords = (m_words[0] - 1) >> 1;
    m_columns = m_dataWords > kCellsPerRow - 1 ? kCellsPerRow : m_dataWords;
    m_rows = (m_dataWords + kCellsPerRow - 1) / kCellsPerRow;
}

void CCorvMem::SetWindowLimit(uint32_t bytes) {
    if (bytes == m_limit || bytes > kMaxLimit) return;
    m_limit = bytes;
    m_words[0] = static_cast<uint16_t>(bytes + kLengthWordBytes);
    ComputeGrid();
    ResetShownRange();
    // Comes last, because the item copies the columns and rows just computed.
    if (m_contentsItem != nullptr) m_contentsItem->OnWindowResized();
}

void CCorvMem::SetWindowAddress(uint32_t address) {
    if (address == m_address) return;
    m_address = address;
    if (m_contentsItem != nullptr) m_contentsItem->RestartTransfer();
}

uint8_t CCorvMem::ByteAt(uint32_t offset) const {
    if (offset >= m_limit) return 0;
    // Offset 3 lies in word 2, high byte.
    const uint16_t word = m_words[1 + offset / 2];
    return static_cast<uint8_t>(offset % 2 == 0 ? word & 0xFF : word >> 8);
}

void CCorvMem::StoreByte(uint32_t offset, uint8_t value) {
    if (offset >= m_limit) return;
    uint16_t& word = m_words[1 + offset / 2];
    word = offset % 2 == 0 ? static_cast<uint16_t>((word & 0xFF00) | value)
                           : static_cast<uint16_t>((word & 0x00FF) | (value << 8));
}

std::vector<uint8_t> CCorvMem::Record() const {
    std::vector<uint8_t> bytes(m_words[0]);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint16_t word = m_words[i / 2];
        bytes[i] = static_cast<uint8_t>(i % 2 == 0 ? word & 0xFF : word >> 8);
    }
    return bytes;
}

void CCorvMem::LinkAddressItem(CCorvDatAme* item) {
    m_addressItem = item;
}

void CCorvMem::LinkContentsItem(CCorvDatVme* item) {
    m_contentsItem = item;
}

void CCorvMem::Unlink(const CCorvDatDat* item) {
    if (item == m_addressItem) m_addressItem = nullptr;
    if (item == m_contentsItem) m_contentsItem = nullptr;
}
