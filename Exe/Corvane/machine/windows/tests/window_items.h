/*
 * Stands in for real data in window tests: it sends no request, takes no reply and refuses to be
 * written, so its state and value change only through its setters. A window learns of a change
 * when the test reports the item's id to it.
 */
#pragma once
// A plain data item of any kind whose state word, attributes and integer value the test sets,
// for the windows that read items of a machine.

#include "dataitems/data_item.h"

class WindowTestItem final : public CCorvDatDat {
public:
    WindowTestItem(ItemHost& host, uint32_t dataId, std::string name, int kind)
        : CCorvDatDat(host, dataId, std::move(name)), m_kind(kind) {}

    // Overwrites the whole word and tells nobody; bits set before are lost.
    void SetStateWord(uint32_t state) { m_state = state; }
    void SetValue(int32_t value) { m_value = value; }
    void SetBothWays() {
        SetAttributeEME(1);
        SetAttributeRCE(1);
    }

    void ComputeDimensions() override {}
    bool BuildRequest() override { return true; }
    void SetReadMode(int) override {}
    void OnValueChanged(int) override {}
    [[nodiscard]] int GetKind() const override { return m_kind; }
    bool EndOfLoad(int) override { return true; }
    bool ProcessReply(const MachineRequestFrame&) override { return false; }
    // Until SetValue is called the record is empty, which is different from a value of 0.
    [[nodiscard]] ValueRecord GetValueRecord() const override {
        if (m_value) return *m_value;
        return {};
    }
    RecordResult SetValueRecord(ValueRecord&) override { return RecordResult::Refused; }
    QString FormatCell(int, int) override { return {}; }
    int32_t ScriptGetValue(ValueBuffer&) override { return 1; }
    int32_t ScriptGetValueSize(ValueBuffer&) override { return 1; }
    int32_t ScriptSetValue(ValueBuffer&) override { return 1; }
    int32_t ScriptGetTransferPosition(ValueBuffer&) override { return 1; }

private:
    int m_kind;
    std::optional<int32_t> m_value;
};
