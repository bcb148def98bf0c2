#pragma once
/// The list items: a list of 32-bit entries that the machine sends in segments {position u16,
/// entry low u16, entry high u16} and a checksum, on a mirror word the item borrows for the
/// exchange; a write announces itself on object 32 and sends the same segments.
/// - CCorvDatSpe: the abstract owner of the list and its transfer;
/// - CCorvDatSpt (register keyword SPT, kind 3): plain words (identities); the list of data id
///   24 gives the machine's mirror-word limit;
/// - CCorvDatSpl (SPL, kind 4): the machine's data of one origin, with value types and
///   attributes;
/// - CCorvDatSpd (SPD, kind 5): the machine's data with a fault state. Its write asks the
///   machine to clear the memorised faults, and the machine sends the list back.
///
/// Shown as one column with one row per entry. Only a single read (1) and a write (-1) are
/// accepted. User-interface thread only; owned by the machine.

#include "dataitems/data_item.h"
#include "dataitems/segmented_transfer.h"

#include <string>
#include <vector>

class CCorvDatSpe : public CCorvDatDat {
public:
    CCorvDatSpe(ItemHost& host, uint32_t dataId, std::string name);

    [[nodiscard]] const std::vector<uint32_t>& Entries() const { return m_entries; }
    [[nodiscard]] uint16_t TransferPosition() const { return static_cast<uint16_t>(m_transfer.Position()); }
    /// The text of one column of an entry, as the pages' lists of this kind show it.
    [[nodiscard]] virtual QString GetEntryText(int column, int index);

    void ComputeDimensions() override;
    bool BuildRequest() override;
    void SetReadMode(int mode) override;
    void OnValueChanged(int /*flag*/) override {}
    bool EndOfLoad(int languageIndex) override;
    bool ProcessReply(const MachineRequestFrame& frame) override;
    /// Back to "not yet received" with an empty list.
    void ResetCommState() override;
    /// The entries, 32-bit little-endian, while valid.
    [[nodiscard]] ValueRecord GetValueRecord() const override;
    /// Takes a whole number of entries.
    RecordResult SetValueRecord(ValueRecord& record) override;
    /// "0x%.8X" of entry row in column 0.
    QString FormatCell(int column, int row) override;

    int32_t ScriptGetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetValueSize(ValueBuffer& buffer) override;
    int32_t ScriptSetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetTransferPosition(ValueBuffer& buffer) override;
    /// {-1, (column << 16) | entry index}: the entry's text in that column.
    int32_t ScriptGetCellText(ValueBuffer& buffer) override;

protected:
    /// How a failed frame of a reception is handled.
    enum class Failure {
        Drop,      ///< the frame is dropped; the reception goes on
        AskAgain,  ///< the reception ends and the read is asked again
        Report,    ///< only reported
    };
    /// A frame of the list that is not the write's.
    bool ProcessListReply(const MachineRequestFrame& frame);
    /// The announcement of a write on object 32.
    bool SendAnnouncement();
    virtual void FailReception(uint16_t status, Failure failure);
    /// Takes the received list.
    virtual bool CommitList();
    /// The entries a script reads (all of them, except for SPD).
    [[nodiscard]] virtual std::vector<uint32_t> ScriptEntries() const { return m_entries; }
    /// The item of a data number of this list's origin; null when there is none.
    [[nodiscard]] CCorvDatDat* ItemOfNumber(uint16_t origin, uint32_t entry) const;

    std::vector<uint32_t> m_entries;
    SegmentedTransfer m_transfer{kEntryListSegments};

private:
    /// A marked write, one turn: the announcement, then the entries, then the checksum.
    bool BuildListWrite();
    bool SendSegments();
    RecordResult TakeEntries(std::span<const uint8_t> bytes);
};

class CCorvDatSpt : public CCorvDatSpe {
public:
    /// The list whose first entry is the machine's mirror-word limit.
    static constexpr uint32_t kMirrorLimitDataId = 24;

    using CCorvDatSpe::CCorvDatSpe;
    [[nodiscard]] int GetKind() const override { return ItemKind::ListSpt; }

protected:
    bool CommitList() override;
};

class CCorvDatSpl : public CCorvDatSpe {
public:
    using CCorvDatSpe::CCorvDatSpe;
    [[nodiscard]] int GetKind() const override { return ItemKind::ListSpl; }
    /// Columns: origin, name, value type, then the attribute bits in words.
    [[nodiscard]] QString GetEntryText(int column, int index) override;
};

class CCorvDatSpd : public CCorvDatSpe {
public:
    using CCorvDatSpe::CCorvDatSpe;
    [[nodiscard]] int GetKind() const override { return ItemKind::ListSpd; }
    /// Gives the mirror word back and asks again on every time-out.
    void CheckTimeout() override;
    /// The write sends no entries: after the announcement one empty frame, then the machine
    /// sends the list back.
    bool BuildRequest() override;
    bool ProcessReply(const MachineRequestFrame& frame) override;
    /// Rows count only the entries whose data the machine holds: title, name, fault, state.
    [[nodiscard]] QString GetEntryText(int column, int index) override;
    /// The entries whose data the machine holds, in order.
    [[nodiscard]] std::vector<uint32_t> PresentEntries() const;

protected:
    void FailReception(uint16_t status, Failure failure) override;
    bool CommitList() override;
    [[nodiscard]] std::vector<uint32_t> ScriptEntries() const override { return PresentEntries(); }

private:
    /// A new write when a write was asked, else a single read.
    void RequestAgain();
    [[nodiscard]] uint16_t EntryOrigin() const;
};
