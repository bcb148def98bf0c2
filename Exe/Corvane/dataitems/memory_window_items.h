#pragma once
/// The two items of a machine's memory window (memory_window.h):
/// - CCorvDatAme (register keyword AME, kind 8) holds and exchanges the window's address and
///   length limit, one frame {address u32, limit u32} each way;
/// - CCorvDatVme (register keyword VME, kind 9) holds and exchanges the window's bytes: a read
///   brings frames {address u32, 1 to 4 bytes} and ends with any four-byte frame; a write sends
///   the same frames, one per turn of the walk. It shows the bytes as 16-bit cells, 8 to a row,
///   with the byte offsets as headings.
///
/// Both accept every request mode and are exchanged without mirror words. They link themselves
/// to the window when their loading ends (no window: the declaration is refused) and unlink
/// when they go. User-interface thread only; owned by the machine.

#include "dataitems/data_item.h"

class CCorvMem;

class CCorvDatAme : public CCorvDatDat {
public:
    static constexpr size_t kRecordSize = 8;

    CCorvDatAme(ItemHost& host, uint32_t dataId, std::string name);
    ~CCorvDatAme() override;
    CCorvDatAme(const CCorvDatAme&) = delete;
    CCorvDatAme& operator=(const CCorvDatAme&) = delete;

    /// The window is going away.
    void ForgetWindow() { m_window = nullptr; }

    void ComputeDimensions() override;
    /// The write: one frame {address, limit}; it awaits no answer of its own.
    bool BuildRequest() override;
    void SetReadMode(int mode) override { SelectRequestMode(mode); }
    void OnValueChanged(int /*flag*/) override {}
    [[nodiscard]] int GetKind() const override { return ItemKind::MemoryAddress; }
    bool EndOfLoad(int languageIndex) override;
    /// The base's, keeping a window set and not yet written.
    void ResetCommState() override;
    bool ProcessReply(const MachineRequestFrame& frame) override;
    /// {address u32, limit u32} while valid.
    [[nodiscard]] ValueRecord GetValueRecord() const override;
    /// Refused unless 8 bytes with a limit of at most 256.
    RecordResult SetValueRecord(ValueRecord& record) override;
    QString FormatCell(int column, int row) override;

    int32_t ScriptGetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetValueSize(ValueBuffer& buffer) override;
    int32_t ScriptSetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetTransferPosition(ValueBuffer& buffer) override;

private:
    /// Takes {address, limit}; true when the window changed.
    bool TakeWindow(uint32_t address, uint32_t limit);
    RecordResult TakeRecord(std::span<const uint8_t> record);

    CCorvMem* m_window = nullptr;
};

class CCorvDatVme : public CCorvDatDat {
public:
    /// Text of a cell outside the grid or without a value.
    static constexpr const char* kNoCellText = "        ";

    CCorvDatVme(ItemHost& host, uint32_t dataId, std::string name);
    ~CCorvDatVme() override;
    CCorvDatVme(const CCorvDatVme&) = delete;
    CCorvDatVme& operator=(const CCorvDatVme&) = delete;

    void ForgetWindow() { m_window = nullptr; }
    [[nodiscard]] uint32_t TransferPosition() const { return m_position; }
    /// The window's address or limit changed: a transfer under way starts again.
    void RestartTransfer() { m_position = 0; }
    /// The window's limit changed: the grid follows and the pages show it.
    void OnWindowResized();

    /// The word of a cell (column + row × 8 + 1), -1 outside the grid or beyond the data.
    [[nodiscard]] int CellIndex(int column, int row) const;
    /// Headings give byte offsets (column × 2, row × 16); data cells their word; -1 otherwise.
    [[nodiscard]] int32_t CellValue(int column, int row) const;
    /// 22 (hexadecimal) for headings, the item's format for data cells, -1 outside.
    [[nodiscard]] int CellFormat(int column, int row) const;

    void ComputeDimensions() override;
    /// The write: one frame {address + position, up to 4 bytes} per call.
    bool BuildRequest() override;
    void SetReadMode(int mode) override { SelectRequestMode(mode); }
    void OnValueChanged(int /*flag*/) override {}
    [[nodiscard]] int GetKind() const override { return ItemKind::MemoryContents; }
    bool EndOfLoad(int languageIndex) override;
    bool ProcessReply(const MachineRequestFrame& frame) override;
    void ResetCommState() override;
    /// The window's words from word 0 on, word 0 bytes long, while valid.
    [[nodiscard]] ValueRecord GetValueRecord() const override;
    /// Refused unless 2 to 258 bytes whose first word is their size, the limit plus 2.
    RecordResult SetValueRecord(ValueRecord& record) override;
    /// "  0x%.4X" of the cell value; eight blanks without one.
    QString FormatCell(int column, int row) override;
    [[nodiscard]] CellRange GetRange() const override;
    CellRange SelectRange(int firstColumn, int firstRow, int lastColumn, int lastRow) override;
    CellRange MoveRangeUp() override;
    CellRange MoveRangeDown() override;
    CellRange MoveRangeLeft() override;
    CellRange MoveRangeRight() override;
    CellRange ExtendRangeDown() override;
    CellRange ExtendRangeRight() override;
    CellRange ShrinkRangeUp() override;
    CellRange ShrinkRangeLeft() override;
    /// Steps every cell of the shown range by 1, 16 or 256, within 0 to 0xFFFF.
    bool StepValueAdd(int level) override;

    int32_t ScriptGetValue(ValueBuffer& buffer) override;
    /// The record's size: word 0.
    int32_t ScriptGetValueSize(ValueBuffer& buffer) override;
    int32_t ScriptSetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetTransferPosition(ValueBuffer& buffer) override;

private:
    RecordResult TakeRecord(std::span<const uint8_t> record);
    /// Stores the range in the window and answers it.
    CellRange StoreRange(CellRange range);
    void FinishWrite();

    CCorvMem* m_window = nullptr;
    uint32_t m_position = 0;
};
