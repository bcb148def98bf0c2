#pragma once
/// The byte-array items: a block of bytes of any length exchanged with the machine in segments
/// {offset u32, 1 to 4 bytes} with a running checksum, through a borrowed mirror word.
/// - CCorvDatDpe: the abstract owner of the transfer;
/// - CCorvDatDps (register keyword DPS, kind 6): the bytes are a NUL-terminated narrow text;
/// - CCorvDatDpf (DPF, kind 7): raw bytes (software and data images).
///
/// A write opens on object 32, waits for the machine to accept, sends a head frame of four zero
/// bytes and, once the machine runs in its programming state (0xFC80), the segments and the
/// checksum, which the machine answers with its own. A missed segment is answered by a resume
/// point {checksum, offset} and the sending goes on from there. The final checksum is awaited
/// without a time limit (the machine may take long to program). A read brings segments from
/// offset 0 and ends with the machine's checksum.
///
/// Only a single read (1) and a write (-1) are accepted. User-interface thread only; owned by
/// the machine.

#include "dataitems/data_item.h"
#include "dataitems/segmented_transfer.h"

#include <string>
#include <vector>

class CCorvDatDpe : public CCorvDatDat {
public:
    /// The machine's programming state: segments go only while it holds.
    static constexpr int kProgrammingState = 0xFC80;

    CCorvDatDpe(ItemHost& host, uint32_t dataId, std::string name);

    [[nodiscard]] const std::vector<uint8_t>& Bytes() const { return m_value; }
    [[nodiscard]] uint32_t TransferPosition() const { return m_transfer.Position(); }

    void CheckTimeout() override;
    void ComputeDimensions() override;
    bool BuildRequest() override;
    void SetReadMode(int mode) override;
    void OnValueChanged(int /*flag*/) override {}
    bool EndOfLoad(int languageIndex) override;
    bool ProcessReply(const MachineRequestFrame& frame) override;
    void ResetCommState() override;
    /// The bytes while valid.
    [[nodiscard]] ValueRecord GetValueRecord() const override;
    RecordResult SetValueRecord(ValueRecord& record) override;

    int32_t ScriptGetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetValueSize(ValueBuffer& buffer) override;
    int32_t ScriptSetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetTransferPosition(ValueBuffer& buffer) override;

protected:
    /// A received block the kind cannot take: the status to report, or 0 when it is good.
    [[nodiscard]] virtual uint16_t CheckReceived(const std::vector<uint8_t>& bytes) const = 0;
    /// A block the kind can take from a record or a script.
    [[nodiscard]] virtual bool IsAcceptable(std::span<const uint8_t> bytes) const = 0;
    /// What the value is when nothing is known.
    [[nodiscard]] virtual std::vector<uint8_t> EmptyValue() const = 0;
    /// The end of loading also clears EDI (DPF).
    [[nodiscard]] virtual bool ClearsEditable() const = 0;
    /// Takes bytes the kind accepts; whether they changed.
    RecordResult TakeBytes(std::span<const uint8_t> bytes);

    std::vector<uint8_t> m_value;

private:
    bool SendOpening();
    /// Sends up to the port's number of frames of the running write.
    bool SendTransferFrames();
    /// The item's frame, emptied and addressed to the mirror word.
    MachineRequestFrame& MirrorFrame();
    bool SendOnMirror();
    bool TakeReadReply(const MachineRequestFrame& frame);
    bool FinishReception();
    void FailReception(uint16_t status);

    SegmentedTransfer m_transfer{kByteArraySegments};
};

class CCorvDatDps : public CCorvDatDpe {
public:
    using CCorvDatDpe::CCorvDatDpe;

    /// The value becomes the text and its NUL, and is valid.
    void SetText(const std::string& text);
    /// The value's bytes without any NUL.
    [[nodiscard]] std::string TextWithoutNuls() const;

    [[nodiscard]] int GetKind() const override { return ItemKind::ByteText; }
    /// The text while valid; else the "not yet received" message.
    QString FormatCell(int column, int row) override;

protected:
    [[nodiscard]] uint16_t CheckReceived(const std::vector<uint8_t>& bytes) const override;
    [[nodiscard]] bool IsAcceptable(std::span<const uint8_t> bytes) const override;
    [[nodiscard]] std::vector<uint8_t> EmptyValue() const override { return {0}; }
    [[nodiscard]] bool ClearsEditable() const override { return false; }
};

class CCorvDatDpf : public CCorvDatDpe {
public:
    using CCorvDatDpe::CCorvDatDpe;

    [[nodiscard]] int GetKind() const override { return ItemKind::ByteArray; }
    QString FormatCell(int column, int row) override;

protected:
    [[nodiscard]] uint16_t CheckReceived(const std::vector<uint8_t>& /*bytes*/) const override { return 0; }
    [[nodiscard]] bool IsAcceptable(std::span<const uint8_t> /*bytes*/) const override { return true; }
    [[nodiscard]] std::vector<uint8_t> EmptyValue() const override { return {}; }
    [[nodiscard]] bool ClearsEditable() const override { return true; }
};
