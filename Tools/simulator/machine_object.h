#pragma once
/// One object of a simulated machine: a data item as the machine holds it.
///
/// The value is kept as the bytes that travel on the bus: a word for a variable, 2-4 words for a
/// list of values, the word image (word 0 = byte length) for buffers and maps, 32-bit entries for
/// lists, the bytes of a text (with its NUL) or of an image, two words for a command, four bytes
/// for a parameter. The kind decides how the bytes travel (single frame or segments) and what a
/// write must look like. A live object takes its value from a source (the engine) instead of
/// from writes. Objects are owned by their machine's ObjectTable.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace corvsim {

enum class ObjectKind {
    Variable,   // VAR, VAI, VAL: one word, single frame (also GRP variables)
    ValueList,  // LOV: 2-4 words, single frame
    WordImage,  // BUF, CNF, MAP, MAI, MAL: segmented [offset, 1-3 words]
    EntryList,  // SPT, SPL, SPD: segmented [offset, entry:32]
    Text,       // DPS: segmented [offset:32, 1-4 bytes], ends with NUL
    ByteArray,  // DPF: as DPS, any bytes
    Command,    // RST: [heartbeat object, command], answered with the sum of its bytes
    Parameter,  // PLB: [parameter:32], answered with the sum of its bytes
    ByteList,   // ALB: [parameter:32], answered with a list of bytes
};

[[nodiscard]] bool IsSingleFrame(ObjectKind kind);

class MachineObject {
public:
    using LiveSource = std::function<std::vector<uint8_t>()>;
    using ByteListSource = std::function<std::vector<uint8_t>(uint32_t parameter)>;

    MachineObject(uint32_t dataId, std::string name, ObjectKind kind, std::vector<uint8_t> value,
                  bool stored);

    [[nodiscard]] uint32_t DataId() const { return m_dataId; }
    [[nodiscard]] uint16_t Number() const { return static_cast<uint16_t>(m_dataId); }
    [[nodiscard]] uint8_t Origin() const { return static_cast<uint8_t>(m_dataId >> 16); }
    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] ObjectKind Kind() const { return m_kind; }
    /// Stored objects keep their value across restarts and in the state file.
    [[nodiscard]] bool Stored() const { return m_stored; }
    [[nodiscard]] bool Writable() const { return m_writable && !m_live; }
    void SetWritable(bool writable) { m_writable = writable; }

    [[nodiscard]] const std::vector<uint8_t>& Value() const { return m_value; }
    /// Bumped on every change, so a stream "on change" can tell.
    [[nodiscard]] uint32_t Generation() const { return m_generation; }
    /// A value of the right shape for this kind (lengths, length word, final NUL)?
    [[nodiscard]] bool Accepts(std::span<const uint8_t> bytes) const;
    /// Sets the value (no shape check); true when it changed.
    bool SetValue(std::span<const uint8_t> bytes);
    /// First word of the value (variables), 0 when there is none.
    [[nodiscard]] uint16_t Word() const;

    /// The last writes of the PC, oldest first (accepted or not), for tests: at most kKeptWrites,
    /// so that a machine that runs for hours keeps a bounded record.
    static constexpr size_t kKeptWrites = 64;
    [[nodiscard]] const std::vector<std::vector<uint8_t>>& Writes() const { return m_writes; }
    /// How many writes the PC made since the machine was made.
    [[nodiscard]] uint64_t WriteCount() const { return m_writeCount; }
    void RecordWrite(std::span<const uint8_t> bytes) {
        if (m_writes.size() == kKeptWrites) m_writes.erase(m_writes.begin());
        m_writes.emplace_back(bytes.begin(), bytes.end());
        ++m_writeCount;
    }

    /// Live objects follow a source, refreshed by their machine every millisecond.
    void SetLiveSource(LiveSource source) { m_live = std::move(source); }
    [[nodiscard]] bool Live() const { return static_cast<bool>(m_live); }
    void Refresh();

    /// ALB: the bytes the machine answers for a parameter.
    void SetByteListSource(ByteListSource source) { m_byteList = std::move(source); }
    [[nodiscard]] std::vector<uint8_t> ByteListFor(uint32_t parameter) const;

private:
    uint32_t m_dataId;
    std::string m_name;
    ObjectKind m_kind;
    std::vector<uint8_t> m_value;
    bool m_stored;
    bool m_writable = true;
    uint32_t m_generation = 0;
    LiveSource m_live;
    ByteListSource m_byteList;
    std::vector<std::vector<uint8_t>> m_writes;
    uint64_t m_writeCount = 0;
};

}  // namespace corvsim
