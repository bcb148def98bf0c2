#pragma once
/// CCorvDatLov (register keyword LOV, kind 17): a list of two to four 16-bit values of one
/// machine object that travel together in a single frame, kept as a short word image (6, 8 or
/// 10 bytes) and shown two values to a row. Read with the protocol's remote request, written
/// with one data frame whose echo must repeat the values, and exchanged with .Lov files. Every
/// list read for the item that the engine teeth test watches is handed to it.
///
/// User-interface thread only; owned by the machine.

#include "dataitems/word_grid_item.h"

class CCorvDatLov : public WordGridItem {
public:
    static constexpr int kCellsPerRow = 2;

    CCorvDatLov(ItemHost& host, uint32_t dataId, std::string name)
        : WordGridItem(host, dataId, std::move(name), kCellsPerRow) {}

    [[nodiscard]] int GetKind() const override { return ItemKind::ListOfValues; }
    /// Loads a .Lov file the user chooses.
    bool ImportList() { return ImportFromFile(); }
    /// Saves the list in a .Lov file the user chooses.
    bool ExportList() { return ExportToFile(); }

    /// The values in one data frame; nothing while an echo is awaited.
    bool BuildRequest() override;
    bool EndOfLoad(int languageIndex) override;
    bool ProcessReply(const MachineRequestFrame& frame) override;
    void ResetCommState() override;
    /// 3 taken, 0 malformed, -1 none.
    int LoadReferenceValue() override;
    /// {row u16, column u16, raw i32[, change flag i32]}: the raw value in that cell's format.
    int32_t ScriptFormatRawValue(ValueBuffer& buffer) override;

protected:
    [[nodiscard]] int CheckImage(std::span<const uint8_t> bytes, ImageSource source) const override;
    [[nodiscard]] QString FileExtension() const override;
    /// A reply is an echo while a write is in flight, else a read.
    bool OnTransferComplete() override;

private:
    bool TakeEcho();

    std::vector<uint8_t> m_received;
    std::vector<uint8_t> m_sent;
};
