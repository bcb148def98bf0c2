#pragma once
/// CCorvDatRst: a two-word command item (register keyword RST, kind 10). The machine reports two
/// 16-bit words; a write sends a fixed command word, chosen by the data id, through a borrowed
/// mirror word: the opening on object 32, then {heartbeat object, command}, which the machine
/// confirms with the byte sum of those four bytes. Shown as one column of two cells.
///
/// User-interface thread only; owned by the machine.

#include "dataitems/data_item.h"

#include <array>
#include <span>

class CCorvDatRst : public CCorvDatDat {
public:
    /// The restart item and its command.
    static constexpr uint32_t kRestartDataId = 64;
    static constexpr uint16_t kRestartCommand = 0xFF00;
    /// The unlock item (data id 80) sends this command.
    static constexpr uint16_t kUnlockCommand = 2;

    CCorvDatRst(ItemHost& host, uint32_t dataId, std::string name);

    [[nodiscard]] uint16_t Command() const { return m_command; }
    [[nodiscard]] std::array<uint16_t, 2> Words() const { return m_words; }

    void ComputeDimensions() override;
    bool BuildRequest() override;
    /// Accepts a single read (1) and a write (-1).
    void SetReadMode(int mode) override;
    void OnValueChanged(int /*flag*/) override {}
    [[nodiscard]] int GetKind() const override { return ItemKind::Command; }
    bool EndOfLoad(int languageIndex) override;
    bool ProcessReply(const MachineRequestFrame& frame) override;
    [[nodiscard]] ValueRecord GetValueRecord() const override;
    /// Takes a record of 8 bytes: the two words, each in a 32-bit field.
    RecordResult SetValueRecord(ValueRecord& record) override;
    QString FormatCell(int column, int row) override;

    int32_t ScriptGetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetValueSize(ValueBuffer& buffer) override;
    int32_t ScriptSetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetTransferPosition(ValueBuffer& buffer) override;

private:
    void EndWrite();
    RecordResult TakeWords(std::span<const uint8_t> record);

    uint16_t m_command = 0;
    std::array<uint16_t, 2> m_words{};
};
