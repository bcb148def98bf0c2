#pragma once
/// The parameter items: a 32-bit parameter that the user or an action library sets and writes
/// to the machine through a borrowed mirror word (the opening on object 32, then one frame with
/// the parameter).
/// - CCorvDatAlb (register keyword ALB, kind 11): the machine answers the parameter with a list
///   of bytes, in segments {offset u16, 1 to 6 bytes} and a checksum that sums only the low
///   byte of each offset. Only writes (-1) are accepted: every exchange starts with the
///   parameter.
/// - CCorvDatPlb (PLB, kind 12): the machine confirms the parameter with the sum of its four
///   bytes; a read (1) brings a byte list as for ALB.
///
/// Shown as one cell, the parameter as a ten-digit unsigned number. User-interface thread only;
/// owned by the machine.

#include "dataitems/data_item.h"
#include "dataitems/segmented_transfer.h"

#include <vector>

class ParameterItem : public CCorvDatDat {
public:
    ParameterItem(ItemHost& host, uint32_t dataId, std::string name);

    [[nodiscard]] uint32_t Parameter() const { return m_parameter; }
    [[nodiscard]] const std::vector<uint8_t>& ByteList() const { return m_byteList; }
    /// The bytes received so far of the list under way.
    [[nodiscard]] uint16_t ReceptionPosition() const { return static_cast<uint16_t>(m_list.Position()); }
    /// The parameter for cell (0, 0), else 0.
    [[nodiscard]] uint32_t CellValue(int column, int row) const;

    void ComputeDimensions() override;
    void OnValueChanged(int /*flag*/) override {}
    bool EndOfLoad(int languageIndex) override;
    /// The base's, keeping a write that the machine has not confirmed yet.
    void ResetCommState() override;
    /// {-1, parameter}.
    [[nodiscard]] ValueRecord GetValueRecord() const override;
    RecordResult SetValueRecord(ValueRecord& record) override;
    QString FormatCell(int column, int row) override;
    /// The parameter moves by 1, 10 or 100, within 0 to 0xFFFFFFFF.
    bool StepValueAdd(int level) override;
    /// The same as the additive step.
    bool StepValueMultiply(int level) override;

    /// A buffer of size 0 asks for the byte list, an empty integer for the parameter.
    int32_t ScriptGetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetValueSize(ValueBuffer& buffer) override;
    /// Takes the parameter and marks the write.
    int32_t ScriptSetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetTransferPosition(ValueBuffer& buffer) override;

protected:
    /// The opening of the exchange on object 32.
    bool SendOpening();
    /// Prepares the frame that carries the parameter on the mirror word.
    void PrepareParameterFrame();
    /// A frame of the byte list the machine sends back.
    bool TakeListReply(const MachineRequestFrame& frame);
    /// The list exchange ends without a list: the write starts again when it is still wanted.
    void AbandonList(uint16_t status);

    uint32_t m_parameter = 0;

private:
    RecordResult TakeParameter(uint32_t value);
    bool AdoptList();

    std::vector<uint8_t> m_byteList;
    SegmentedTransfer m_list{kByteListSegments};
};

class CCorvDatAlb : public ParameterItem {
public:
    using ParameterItem::ParameterItem;

    [[nodiscard]] int GetKind() const override { return ItemKind::ByteList; }
    /// Every stage has its own limit; each time-out starts the exchange again.
    void CheckTimeout() override;
    bool BuildRequest() override;
    /// Only a write.
    void SetReadMode(int mode) override;
    /// Nothing is taken before the parameter went.
    bool ProcessReply(const MachineRequestFrame& frame) override;
};

class CCorvDatPlb : public ParameterItem {
public:
    using ParameterItem::ParameterItem;

    [[nodiscard]] int GetKind() const override { return ItemKind::Parameter; }
    bool BuildRequest() override;
    /// A single read and a write.
    void SetReadMode(int mode) override;
    bool ProcessReply(const MachineRequestFrame& frame) override;
};
