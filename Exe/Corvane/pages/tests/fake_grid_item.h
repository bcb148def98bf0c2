#pragma once
// A grid item for the page tests: a buffer or a map of raw words with a line and a column scale,
// a selection that moves and grows, edits over the selection and, for a map, an operating-point
// cursor that the selection can follow. It never talks to the bus. Test code only.

#include "dataitems/numeric_item.h"
#include "pages/map_facts.h"

#include <QString>
#include <vector>

namespace pagestest {

class FakeGridItem final : public CCorvDatNum, public MapItemFacts {
public:
    static constexpr int kLines = 12;
    static constexpr int kColumns = 16;

    FakeGridItem(ItemHost& host, uint32_t dataId, std::string name, int kind);

    // What the tests look at and set.
    [[nodiscard]] uint16_t Cell(int column, int line) const;
    void SetCell(int column, int line, uint16_t value);
    void SetCursor(const CellRange& cursor) { m_cursor = cursor; }
    int stepsApplied = 0;
    int formats = 0;  ///< cell texts made

    // The item.
    void ComputeDimensions() override;
    bool BuildRequest() override { return true; }
    void SetReadMode(int mode) override { lastReadMode = mode; }
    int lastReadMode = 0;
    void OnValueChanged(int /*flag*/) override {}
    [[nodiscard]] int GetKind() const override { return m_kind; }
    bool EndOfLoad(int languageIndex) override;
    bool ProcessReply(const MachineRequestFrame& /*frame*/) override { return false; }
    [[nodiscard]] ValueRecord GetValueRecord() const override { return {}; }
    RecordResult SetValueRecord(ValueRecord& /*record*/) override { return RecordResult::Refused; }
    QString FormatCell(int column, int row) override;
    [[nodiscard]] bool IsCellEditable(int column, int row) const override;
    CellRange SelectRange(int firstColumn, int firstRow, int lastColumn, int lastRow) override;
    CellRange MoveRangeUp() override { return Shift(0, -1); }
    CellRange MoveRangeDown() override { return Shift(0, 1); }
    CellRange MoveRangeLeft() override { return Shift(-1, 0); }
    CellRange MoveRangeRight() override { return Shift(1, 0); }
    CellRange ExtendRangeDown() override;
    CellRange ExtendRangeRight() override;
    CellRange ShrinkRangeUp() override;
    CellRange ShrinkRangeLeft() override;
    bool StepValueAdd(int level) override;
    bool StepValueMultiply(int level) override;
    bool ApplyFactor(double factor) override;
    bool ApplyOffset(double offset) override;
    int32_t ScriptGetValue(ValueBuffer& /*buffer*/) override { return 1; }
    int32_t ScriptGetValueSize(ValueBuffer& /*buffer*/) override { return 1; }
    int32_t ScriptSetValue(ValueBuffer& /*buffer*/) override { return 1; }
    int32_t ScriptGetTransferPosition(ValueBuffer& /*buffer*/) override { return 1; }
    [[nodiscard]] int32_t GetCellValue(int column, int row) const override;
    int RestoreReferenceValue() override;
    int LoadReferenceValue() override { return -1; }
    [[nodiscard]] bool EqualsReference() const override { return m_cells == m_reference; }
    void RefreshDisplay() override {}

    // MapItemFacts
    [[nodiscard]] CellRange GetCursorRange() const override { return m_cursor; }
    [[nodiscard]] bool GetCursorTracking() const override { return m_tracking; }
    void SetCursorTracking(bool on) override;
    [[nodiscard]] QString GetTitleA() const override { return QStringLiteral("Engine speed"); }
    [[nodiscard]] QString GetTitleB() const override { return QStringLiteral("Load"); }
    [[nodiscard]] int GetLineScaleId() const override { return -1; }
    [[nodiscard]] int GetColumnScaleId() const override { return -1; }

private:
    [[nodiscard]] bool Holds(int column, int line) const;
    CellRange Take(CellRange range);
    CellRange Shift(int columns, int lines);
    /// Applies an operation to every selected cell; true when a cell changed.
    template <typename Op>
    bool Edit(Op&& op);

    int m_kind;
    std::vector<uint16_t> m_cells;
    std::vector<uint16_t> m_reference;
    std::vector<bool> m_edited;
    CellRange m_cursor{0, 0, 0, 0};
    bool m_tracking = false;
};

/// Registers the fake for the keywords CNF (a configuration, shown as a buffer) and MAP.
void RegisterFakeGridItems();

}  // namespace pagestest
