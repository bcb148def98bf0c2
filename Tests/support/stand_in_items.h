#pragma once
/// Stand-ins for the item kinds of the machine register that the tests need before the data-items
/// folder offers them (texts DPS, lists SPT, buffers BUF): single-frame items of the right kind.
/// A remote read asks them; the answer is the frame's bytes. A text gathers frames until a NUL
/// byte comes; a list or buffer takes each answer as its whole value. Test code only.
///
/// RegisterStandInItems() puts them in the machine's item table under their keywords, and
/// kStandInMachineRegister is a machine register that declares every system object.

#include "dataitems/data_item.h"
#include "dataitems/frame_bytes.h"
#include "machine/item_factory.h"

#include <QString>
#include <algorithm>
#include <string>

class StandInItem final : public CCorvDatDat {
public:
    StandInItem(ItemHost& host, uint32_t dataId, std::string name, int kind)
        : CCorvDatDat(host, dataId, std::move(name)), m_kind(kind) {}

    void ComputeDimensions() override {
        m_columns = 1;
        m_rows = 1;
    }
    bool BuildRequest() override { return true; }
    void SetReadMode(int mode) override {
        if (mode < 1 || mode > 4) return;
        const ItemState::ReadKind& kind = ItemState::kReadKinds[mode - 1];
        m_state = (m_state & ~ItemState::ModeAndSendBits) | kind.selected | kind.toSend;
    }
    void OnValueChanged(int /*flag*/) override {}
    [[nodiscard]] int GetKind() const override { return m_kind; }
    bool EndOfLoad(int languageIndex) override { return EndOfLoadPlain(languageIndex, false); }
    bool ProcessReply(const MachineRequestFrame& frame) override {
        const auto data = FrameBytes::Data(frame);
        bool complete = true;
        if (m_kind == ItemKind::ByteText) {
            auto nul = std::find(data.begin(), data.end(), uint8_t{0});
            m_incoming.insert(m_incoming.end(), data.begin(), nul);
            complete = nul != data.end();
        } else {
            m_incoming.assign(data.begin(), data.end());
        }
        if (!complete) return false;
        m_state &= ~ItemState::Awaited;
        if ((m_state & ItemState::SendReadBits) == 0) m_state &= ~ItemState::ModeBits;
        const bool changed = !m_hasValue || m_incoming != m_value;
        m_value.swap(m_incoming);
        m_incoming.clear();
        m_hasValue = true;
        m_state = (m_state & ~ItemState::Validity) | ItemState::Valid;
        return changed;
    }
    [[nodiscard]] ValueRecord GetValueRecord() const override {
        if (!m_hasValue) return {};
        RecordBytes bytes = m_value;
        if (m_kind == ItemKind::ByteText) bytes.push_back(0);
        return bytes;
    }
    RecordResult SetValueRecord(ValueRecord& record) override {
        const auto* bytes = std::get_if<RecordBytes>(&record);
        if (bytes == nullptr) return RecordResult::Refused;
        RecordBytes value = *bytes;
        if (m_kind == ItemKind::ByteText)
            value.erase(std::find(value.begin(), value.end(), uint8_t{0}), value.end());
        const bool changed = !m_hasValue || value != m_value;
        m_value = std::move(value);
        m_hasValue = true;
        return changed ? RecordResult::Changed : RecordResult::Unchanged;
    }
    QString FormatCell(int /*column*/, int /*row*/) override {
        return QString::fromLatin1(reinterpret_cast<const char*>(m_value.data()),
                                   static_cast<int>(m_value.size()));
    }
    int32_t ScriptGetValue(ValueBuffer& /*buffer*/) override { return 1; }
    int32_t ScriptGetValueSize(ValueBuffer& /*buffer*/) override { return 1; }
    int32_t ScriptSetValue(ValueBuffer& /*buffer*/) override { return 1; }
    int32_t ScriptGetTransferPosition(ValueBuffer& /*buffer*/) override { return 1; }

private:
    int m_kind;
    bool m_hasValue = false;
    RecordBytes m_value;
    RecordBytes m_incoming;
};

template <int Kind>
std::unique_ptr<CCorvDatDat> MakeStandIn(ItemHost& host, uint32_t dataId, const std::string& name) {
    return std::make_unique<StandInItem>(host, dataId, name, Kind);
}

inline void RegisterStandInItems() {
    RegisterItemKind("DPS", &MakeStandIn<ItemKind::ByteText>);
    RegisterItemKind("SPT", &MakeStandIn<ItemKind::ListSpt>);
    RegisterItemKind("BUF", &MakeStandIn<ItemKind::Buffer>);
}

/// The stand-ins for as long as it lives; the kinds they replaced come back after, so that code
/// run later in the same process (another benchmark) reads registers with the real kinds.
class StandInItemKinds {
public:
    StandInItemKinds()
        : m_dps(RegisterItemKind("DPS", &MakeStandIn<ItemKind::ByteText>)),
          m_spt(RegisterItemKind("SPT", &MakeStandIn<ItemKind::ListSpt>)),
          m_buf(RegisterItemKind("BUF", &MakeStandIn<ItemKind::Buffer>)) {}
    ~StandInItemKinds() {
        RegisterItemKind("DPS", m_dps);
        RegisterItemKind("SPT", m_spt);
        RegisterItemKind("BUF", m_buf);
    }
    StandInItemKinds(const StandInItemKinds&) = delete;
    StandInItemKinds& operator=(const StandInItemKinds&) = delete;

private:
    ItemMaker m_dps;
    ItemMaker m_spt;
    ItemMaker m_buf;
};

inline constexpr const char* kStandInMachineRegister = R"({ACCESS}
IDENT(LOC=1033)

{DATA}
DPS(VSYS_DOMAINE,SYS=1,EME=TRUE)
DPS(VSYS_POSSESS,SYS=2,EME=TRUE)
SPT(VSYS_IDHSYST,SYS=16,EME=TRUE)
SPT(VSYS_IDFSYST,SYS=17,EME=TRUE)
SPT(VSYS_IDVSYST,SYS=18,EME=TRUE)
SPT(VSYS_IDLSYST,SYS=19,EME=TRUE)
SPT(VSYS_RECTUBE,SYS=24,EME=TRUE)
RST(VSYS_POSUNLOCK,SYS=80,RCE=TRUE)
RST(VSYS_RSTMAC,SYS=64,RCE=TRUE)
DPS(VSYS_APPUSER,SYS=4096,EME=TRUE)
SPT(VSYS_IDSPUSR,SYS=4112,EME=TRUE)
SPT(VSYS_IDGPUSR,SYS=4113,EME=TRUE)
SPT(VSYS_IDFPUSR,SYS=4114,EME=TRUE)
SPT(VSYS_IDVPUSR,SYS=4115,EME=TRUE)
SPT(VSYS_IDLPUSR,SYS=4116,EME=TRUE)
SPT(VSYS_IDSDUSR,SYS=4128,EME=TRUE)
SPT(VSYS_IDGDUSR,SYS=4129,EME=TRUE)
SPT(VSYS_IDFDUSR,SYS=4130,EME=TRUE)
BUF(VSYS_CALENDAR,SYS=8192,EME=TRUE)

{INTERFACE}
)";
