#pragma once
/// CCorvDatVar: a variable, one 16-bit value of a machine (a setting, a measure or a flag);
/// register keyword VAR, item kind 0. CCorvDatVai and CCorvDatVal (variable_kinds.h) add a
/// second display.
///
/// The value is read with the request modes of the protocol, written with one data frame whose
/// echo must repeat it (else the write goes again while it is requested), filtered when the
/// register asks, compared with the TuneWare's reference value and changed by the page edits
/// (steps, factors, offsets). Maps that use the variable as an axis hear of its changes.
///
/// User-interface thread only; owned by the machine.

#include "dataitems/numeric_item.h"
#include "dataitems/variable_filter.h"

#include <optional>
#include <vector>

class MapAxisUser;

class CCorvDatVar : public CCorvDatNum {
public:
    CCorvDatVar(ItemHost& host, uint32_t dataId, std::string name);

    /// INI: taken when within [min, max]; it becomes the value and the fourth load step.
    void SetInitialValue(int32_t value);
    [[nodiscard]] int32_t Value() const { return m_value; }
    [[nodiscard]] int32_t InitialValue() const { return m_initial; }
    [[nodiscard]] int32_t ReferenceValue() const { return m_reference; }
    /// Good read replies counted since the last call; the count restarts.
    uint32_t TakeFrameCount();

    // Virtual operations of the item.
    void CheckTimeout() override;
    void ComputeDimensions() override;
    bool BuildRequest() override;
    void SetReadMode(int mode) override;
    void OnValueChanged(int flag) override;
    [[nodiscard]] int GetKind() const override { return ItemKind::Variable; }
    bool EndOfLoad(int languageIndex) override;
    bool ProcessReply(const MachineRequestFrame& frame) override;
    void ResetCommState() override;
    [[nodiscard]] ValueRecord GetValueRecord() const override;
    RecordResult SetValueRecord(ValueRecord& record) override;
    QString FormatCell(int column, int row) override;
    [[nodiscard]] bool IsCellEditable(int column, int row) const override;
    bool StepValueAdd(int level) override;
    bool StepValueMultiply(int level) override;
    bool ApplyFactor(double factor) override;
    bool ApplyOffset(double offset) override;
    void SetShown(bool shown) override;
    bool SetTitleText(const QString& text, int language, int part) override;
    bool SetHelpText(const QString& text, int language, int part) override;

    int32_t ScriptGetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetValueSize(ValueBuffer& buffer) override;
    int32_t ScriptSetValue(ValueBuffer& buffer) override;
    int32_t ScriptGetTransferPosition(ValueBuffer& buffer) override;
    int32_t ScriptFormatRawValue(ValueBuffer& buffer) override;

    // Numeric operations.
    [[nodiscard]] int32_t GetCellValue(int column, int row) const override;
    int RestoreReferenceValue() override;
    int LoadReferenceValue() override;
    [[nodiscard]] bool EqualsReference() const override { return m_value == m_reference; }
    void RefreshDisplay() override;

    /// The machine switched the duration or richness display; the variables with such a
    /// display redraw (the setting itself is read from the document when formatting).
    virtual void OnInjectionDisplayChanged(int setting);
    virtual void OnRichnessDisplayChanged(int setting);

    // Maps that use the variable as an axis, by data id.
    void AddXAxisUser(uint32_t mapId);
    void AddYAxisUser(uint32_t mapId);
    void RemoveXAxisUser(uint32_t mapId);
    void RemoveYAxisUser(uint32_t mapId);
    [[nodiscard]] const std::vector<uint32_t>& XAxisUsers() const { return m_xAxisUsers; }
    [[nodiscard]] const std::vector<uint32_t>& YAxisUsers() const { return m_yAxisUsers; }
    /// Tells every axis user the value; the axis-refresh flag is set when all took it.
    void NotifyAxisUsers(bool flag);
    void RefreshAxisUserTexts();
    void RefreshAxisUsers();

protected:
    /// Steps 5 and 6 of the end of loading; the kinds with a second display replace them.
    virtual bool FinishLoad();
    /// The redraw after a display switch of the kinds with a second display.
    void RefreshSecondDisplay();
    void RebuildDisplayText();
    /// The state after a local change: status word, then the value notifications.
    [[nodiscard]] uint16_t EditStatus() const;
    /// The edit guard: false (status 0x8601) when level 3 does not reach the right.
    bool BeginEdit(bool& statusChanged);
    /// Takes an edited value limited to [min, max]; true when it changed.
    bool FinishEdit(int64_t value, bool statusChanged);
    /// Steps are reversed while the value shows as its reciprocal.
    [[nodiscard]] bool StepsReversed() const;

    int32_t m_value = 0;

private:
    bool TakeReadReply(uint16_t word);
    void TakeEcho(uint16_t word);
    void NotifyReceivedValue(bool changed);
    void FilterStep();
    /// The text the pages show of the value, when it is known: made and read since.
    [[nodiscard]] std::optional<QString> ShownText() const;
    /// Makes the display text of the new value; false when it equals what the pages show.
    bool ShownTextChanged(const QString& shown);
    /// The pages show the new value, unless they were told of one that none of them has read.
    void TellPagesOfValue();
    MapAxisUser* AxisUser(uint32_t mapId) const;

    int32_t m_reference = -1;
    int32_t m_received = 0;
    int32_t m_initial = 0;
    uint32_t m_frames = 0;
    QString m_displayText;
    /// The display text was read (FormatCell) since it was made.
    bool m_displayTextRead = false;
    /// The pages were told of a value and none has read one since. A page on the screen reads the
    /// value as it is told; one that does not is off the screen, and writes every value of its own
    /// once it is back, so it is not told again until a page has read.
    bool m_pagesOweRead = false;
    VariableFilter m_filter;
    bool m_axisRefreshed = false;
    uint32_t m_lastWorth = ItemState::Initial;
    std::vector<uint32_t> m_xAxisUsers;
    std::vector<uint32_t> m_yAxisUsers;
};
