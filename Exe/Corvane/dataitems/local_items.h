#pragma once
/// The items that live only in the program and never travel to the machine:
/// - CCorvDatAra (register keyword ARA, kind 16): an array of narrow strings, one per line of
///   the register's initial text;
/// - CCorvDatLst (LST, kind 14): a list of 32-bit words, one per line of the initial text, each
///   line a "|"-joined list of numbers, constants and data names;
/// - CCorvDatStr (STR, kind 13): a text that action libraries set, shown as a grid of
///   tab-separated fields in line-separated rows.
/// The array and the list are declared for origins DYN and VRT only and never change after
/// loading. None of the three sends a frame or takes one. User-interface thread only; owned by
/// the machine.

#include "dataitems/data_item.h"

#include <string>
#include <vector>

/// What the array and the list share: the initial text, one entry per line, one column.
class LocalListItem : public CCorvDatDat {
public:
    using CCorvDatDat::CCorvDatDat;

    /// The register's INI text (lines separated by "\n").
    void SetInitialText(const QString& text);

    void ComputeDimensions() override;
    bool BuildRequest() override { return true; }
    void SetReadMode(int /*mode*/) override {}
    void OnValueChanged(int /*flag*/) override {}
    bool EndOfLoad(int languageIndex) override;
    bool ProcessReply(const MachineRequestFrame& /*frame*/) override { return false; }
    /// Never set from outside.
    RecordResult SetValueRecord(ValueRecord& /*record*/) override { return RecordResult::Refused; }

    int32_t ScriptSetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetTransferPosition(ValueBuffer& buffer) override;
    /// Level 3 is needed.
    int32_t ScriptGetCellText(ValueBuffer& buffer) override;
    /// An empty buffer shows the value again.
    int32_t ScriptRefreshDisplay(ValueBuffer& buffer) override;

protected:
    /// The entry of one line; false refuses the declaration.
    virtual bool TakeLine(const QString& line) = 0;
    /// The entry of a cell: its row in the single column, -1 outside the grid.
    [[nodiscard]] int EntryOf(int column, int row) const;

private:
    QString m_initialText;
    int m_entryCount = 0;
};

class CCorvDatAra : public LocalListItem {
public:
    using LocalListItem::LocalListItem;

    [[nodiscard]] const std::vector<std::string>& Strings() const { return m_strings; }

    [[nodiscard]] int GetKind() const override { return ItemKind::StringArray; }
    /// The strings joined with "\n", with a final NUL.
    [[nodiscard]] ValueRecord GetValueRecord() const override;
    QString FormatCell(int column, int row) override;
    int32_t ScriptGetValue(ValueBuffer& buffer) override;
    /// The string count.
    int32_t ScriptGetValueSize(ValueBuffer& buffer) override;

protected:
    bool TakeLine(const QString& line) override;

private:
    std::vector<std::string> m_strings;
};

class CCorvDatLst : public LocalListItem {
public:
    CCorvDatLst(ItemHost& host, uint32_t dataId, std::string name);

    /// Word 0 is the byte length of all the words (4 each), the entries follow.
    [[nodiscard]] const std::vector<uint32_t>& Words() const { return m_words; }

    [[nodiscard]] int GetKind() const override { return ItemKind::WordList; }
    /// The whole word vector, 32-bit little-endian.
    [[nodiscard]] ValueRecord GetValueRecord() const override;
    /// "0x%.8X" of the cell's word, of -1 outside the grid.
    QString FormatCell(int column, int row) override;
    int32_t ScriptGetValue(ValueBuffer& buffer) override;
    /// The byte length.
    int32_t ScriptGetValueSize(ValueBuffer& buffer) override;
    /// {row u16, column u16, value i32[, 4 more bytes]}: "0x%.8X" of the value.
    int32_t ScriptFormatRawValue(ValueBuffer& buffer) override;

protected:
    bool TakeLine(const QString& line) override;

private:
    std::vector<uint32_t> m_words;
};

class CCorvDatStr : public CCorvDatDat {
public:
    using CCorvDatDat::CCorvDatDat;

    [[nodiscard]] const QString& Text() const { return m_text; }

    void ComputeDimensions() override;
    bool BuildRequest() override { return true; }
    void SetReadMode(int /*mode*/) override {}
    void OnValueChanged(int /*flag*/) override {}
    [[nodiscard]] int GetKind() const override { return ItemKind::String; }
    bool EndOfLoad(int languageIndex) override;
    bool ProcessReply(const MachineRequestFrame& /*frame*/) override { return false; }
    /// The text as narrow characters with a final NUL.
    [[nodiscard]] ValueRecord GetValueRecord() const override;
    /// A NUL-terminated narrow text; -1 for anything else.
    RecordResult SetValueRecord(ValueRecord& record) override;
    /// The whole text in a grid of one cell, else one field of one line.
    QString FormatCell(int column, int row) override;

    int32_t ScriptGetValue(ValueBuffer& buffer) override;
    /// The text's length including the NUL.
    int32_t ScriptGetValueSize(ValueBuffer& buffer) override;
    int32_t ScriptSetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetTransferPosition(ValueBuffer& buffer) override;

private:
    [[nodiscard]] std::string Narrow() const;
    RecordResult TakeText(std::span<const uint8_t> text);

    QString m_text;
};
