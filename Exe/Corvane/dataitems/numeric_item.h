#pragma once
/// CCorvDatNum: the base of the items that hold raw 16-bit machine values (variables, and the
/// buffers, lists and maps built on the multi-value item). It keeps the value type, the raw
/// limits, the filter setting and the SAV attribute, turns raw values into display texts
/// (built-in codes and the formatter functions of action libraries) and answers the TuneWare
/// check queries from the kind's reference value.
///
/// Never created by itself. User-interface thread only.

#include "dataitems/data_item.h"
#include "dataitems/value_types.h"

#include <string>

class CCorvDatNum : public CCorvDatDat {
public:
    using CCorvDatDat::CCorvDatDat;

    // Register attributes. The four load steps go DAT, MIN, MAX, INI in that order.
    /// Ignored above 21; sets the display format and the raw limits of the type.
    void SetValueType(int type);
    /// Limits outside the type's range are clamped to it.
    void SetMinimum(int32_t value);
    void SetMaximum(int32_t value);
    /// FLT: 0 to 10000 (larger values count as 10000), a window of value × 1000 / 10000 samples.
    void SetFilter(uint32_t value);
    void SetAttributeSAV(int value) override { m_sav = value; }

    [[nodiscard]] int ValueTypeCode() const { return m_valueType; }
    [[nodiscard]] int32_t RawMinimum() const { return m_rawMin; }
    [[nodiscard]] int32_t RawMaximum() const { return m_rawMax; }
    [[nodiscard]] ValueType::Limits Limits() const { return {m_rawMin, m_rawMax}; }
    [[nodiscard]] int Sav() const { return m_sav; }
    [[nodiscard]] uint32_t FilterValue() const { return m_filterValue; }
    [[nodiscard]] uint32_t FilterLength() const { return m_filterLength; }

    /// The text of a raw value in a display format; the cell (column, row; -1 for a heading)
    /// becomes the current cell.
    virtual QString FormatValue(int32_t raw, int code, int column, int row);
    /// The same for a raw value read as a change centred on 32768.
    virtual QString FormatDelta(int32_t raw, int code, int column, int row);
    /// One cell of a display text of lines ("\n") and fields ("\t"); eight blanks outside the
    /// item's dimensions (all cells while the item is not shown).
    QString ExtractCellText(const QString& text, int column, int row);
    /// The raw value of a cell, -1 when there is none.
    [[nodiscard]] virtual int32_t GetCellValue(int column, int row) const = 0;

    // The reference value: the one the TuneWare's application data hold.
    /// The value takes the reference value; answers 1 when it did.
    virtual int RestoreReferenceValue() = 0;
    /// Fetches the reference value: 3 taken, 0 malformed, -1 none.
    virtual int LoadReferenceValue() = 0;
    [[nodiscard]] virtual bool EqualsReference() const = 0;
    /// The worth bits, plus 0x10000000 when the value is valid and equals the reference.
    [[nodiscard]] uint32_t GetCompareState() const;
    /// SAV set, neither damaged nor initial, and not the reference value.
    [[nodiscard]] bool DiffersFromReference() const;
    /// Redraws what shows the value (display options, scale).
    virtual void RefreshDisplay() = 0;

    // Linked and second displays (variables with a linked speed or a reciprocal display).
    [[nodiscard]] virtual int32_t GetLinkedItemId() const { return -1; }
    [[nodiscard]] virtual bool HasLinkedItem() const { return false; }
    [[nodiscard]] virtual bool HasReciprocalDisplay() const { return false; }

    // TuneWare check queries.
    uint32_t GetStateFlags() override;
    int GetAlarmState() override;
    int IsStateValid(bool restore) override;
    int GetLimitState() override;
    int GetRangeState() override;

    int32_t ScriptGetValueType(ValueBuffer& buffer) override;
    int32_t ScriptRefreshDisplay(ValueBuffer& buffer) override;

protected:
    /// The source the check queries read: 3 when the stored value can be checked as a whole.
    [[nodiscard]] virtual int RangeQuerySource() const { return kWholeValueSource; }
    /// Code 56 for an item without a linked speed variable: the code-57 text of no angle.
    virtual std::string FormatDurationWithoutSpeed(int32_t raw, int column, int row, bool change);
    /// The narrow text of a raw value; change selects the change form.
    std::string FormatText(int32_t raw, int code, int column, int row, bool change);
    /// The display format in force is a bound formatter function.
    [[nodiscard]] bool HasBoundFormatter(int code) const;
    /// A value an action library set is a tuning not yet stored when it changed the value of an
    /// item that the TuneWare stores (SAV). An item it never stores, such as the test mode that
    /// the teeth test sets and sets back, leaves closing nothing to offer.
    void MarkLibraryChange(bool changed) {
        if (changed && m_sav != 0) m_changed = true;
    }

    static constexpr int kWholeValueSource = 3;

    int m_valueType = ValueType::Unsign;
    int32_t m_rawMin = 0;
    int32_t m_rawMax = 0xFFFF;
    int m_sav = 0;
    uint32_t m_filterValue = 0;
    uint32_t m_filterLength = 0;
};
