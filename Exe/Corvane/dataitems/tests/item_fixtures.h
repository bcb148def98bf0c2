#pragma once
// Items declared the way the register reader declares them, for the tests.

#include "dataitems/command_item.h"
#include "dataitems/value_buffer.h"
#include "dataitems/variable_item.h"
#include "dataitems/variable_kinds.h"
#include "fake_item_host.h"

#include <memory>

/// Origin << 16 | number.
constexpr uint32_t DataIdOf(Origin origin, uint16_t number) {
    return static_cast<uint32_t>(origin) << 16 | number;
}

struct VariableSpec {
    int type = ValueType::Unsign;
    int32_t minimum = 0;
    int32_t maximum = 0xFFFF;
    int32_t initial = 0;
    int displayFormat = -2;  // -2: the type's own
    int ema = 0, rca = 0, eme = 1, rce = 1, edi = 1, sav = 0;
    uint32_t filter = 0;
    int level3 = 7;
    bool shown = true;
};

/// Attributes every kind needs: display format, levels, texts, user flag, editable texts.
void DeclareCommon(CCorvDatDat& item, int displayFormat, int level3 = 7);

/// Declares a variable (DAT, MIN, MAX, INI, the attributes, FLT) without ending its loading.
template <typename Kind>
std::unique_ptr<Kind> DeclareVariable(FakeItemHost& host, uint32_t dataId, const char* name,
                                      const VariableSpec& spec) {
    auto item = std::make_unique<Kind>(host, dataId, name);
    item->SetValueType(spec.type);
    item->SetMinimum(spec.minimum);
    item->SetMaximum(spec.maximum);
    item->SetInitialValue(spec.initial);
    item->SetFilter(spec.filter);
    DeclareCommon(*item, spec.displayFormat == -2 ? spec.type : spec.displayFormat, spec.level3);
    item->SetAttributeEMA(spec.ema);
    item->SetAttributeRCA(spec.rca);
    item->SetAttributeEME(spec.eme);
    item->SetAttributeRCE(spec.rce);
    item->SetAttributeEDI(spec.edi);
    item->SetAttributeSAV(spec.sav);
    if (!spec.shown) item->SetShown(false);
    host.Add(*item);
    return item;
}

/// A variable whose loading ended (and was accepted); language index 0.
template <typename Kind = CCorvDatVar>
std::unique_ptr<Kind> MakeVariable(FakeItemHost& host, uint32_t dataId, const char* name,
                                   const VariableSpec& spec = {}) {
    auto item = DeclareVariable<Kind>(host, dataId, name, spec);
    if (!item->EndOfLoad(0)) return nullptr;
    return item;
}

/// The smallest kind: what the base does by itself, with the common request modes.
class TestItem : public CCorvDatDat {
public:
    TestItem(ItemHost& host, uint32_t dataId, std::string name, bool mirror = false)
        : CCorvDatDat(host, dataId, std::move(name)), m_mirror(mirror) {}
    int valueChanges = 0;
    int lastFlag = -1;

    void ComputeDimensions() override {
        m_columns = 1;
        m_rows = 1;
    }
    bool BuildRequest() override { return true; }
    void SetReadMode(int mode) override { SelectRequestMode(mode); }
    void OnValueChanged(int flag) override {
        ++valueChanges;
        lastFlag = flag;
    }
    [[nodiscard]] int GetKind() const override { return ItemKind::String; }
    bool EndOfLoad(int languageIndex) override { return EndOfLoadPlain(languageIndex, m_mirror); }
    bool ProcessReply(const MachineRequestFrame&) override { return false; }
    [[nodiscard]] ValueRecord GetValueRecord() const override { return {}; }
    RecordResult SetValueRecord(ValueRecord&) override { return RecordResult::Refused; }
    QString FormatCell(int column, int row) override {
        SetCurrentCell(column, row);
        return QStringLiteral("cell %1,%2").arg(column).arg(row);
    }
    int32_t ScriptGetValue(ValueBuffer&) override { return ACT_NO_OBJECT; }
    int32_t ScriptGetValueSize(ValueBuffer&) override { return ACT_NO_OBJECT; }
    int32_t ScriptSetValue(ValueBuffer&) override { return ACT_NO_OBJECT; }
    int32_t ScriptGetTransferPosition(ValueBuffer&) override { return ACT_NO_OBJECT; }
    using CCorvDatDat::SetStatusWord;

private:
    bool m_mirror;
};

/// A test item whose loading ended (language index 0).
std::unique_ptr<TestItem> MakeTestItem(FakeItemHost& host, uint32_t dataId, bool mirror = false,
                                       int level3 = 7);

/// A command item whose loading ended.
std::unique_ptr<CCorvDatRst> MakeCommand(FakeItemHost& host, uint32_t dataId,
                                         const char* name = "VSYS_RSTMAC");

/// A read reply carrying one 16-bit value.
MachineRequestFrame WordReply(uint16_t value);

/// A ValueBuffer that frees what it holds at the end of the test, as a library would.
struct OwnedBuffer {
    ValueBuffer buffer{0, nullptr};
    OwnedBuffer() = default;
    OwnedBuffer(OwnedBuffer&& other) noexcept : buffer(other.buffer) { other.buffer = {0, nullptr}; }
    OwnedBuffer(const OwnedBuffer&) = delete;
    OwnedBuffer& operator=(const OwnedBuffer&) = delete;
    ~OwnedBuffer();
    static OwnedBuffer Integer(int32_t value);
    static OwnedBuffer Bytes(const std::vector<uint8_t>& bytes);
    /// Each text with its NUL.
    static OwnedBuffer Texts(const std::vector<std::string>& texts);
    [[nodiscard]] int32_t Int() const;
    /// The block as text (without the final NUL).
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] std::vector<uint8_t> Data() const;
    [[nodiscard]] bool IsEmpty() const { return buffer.size == 0 && buffer.data == nullptr; }
    operator ValueBuffer&() { return buffer; }
};
