#include "Tools/simulator/machine_object.h"

#include <algorithm>

namespace corvsim {
namespace {

constexpr size_t kMaxImageBytes = 65520;

uint16_t LengthWord(std::span<const uint8_t> bytes) {
    return bytes.size() < 2 ? 0 : static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

}  // namespace

bool IsSingleFrame(ObjectKind kind) { return kind == ObjectKind::Variable || kind == ObjectKind::ValueList; }

MachineObject::MachineObject(uint32_t dataId, std::string name, ObjectKind kind, std::vector<uint8_t> value,
                             bool stored)
    : m_dataId(dataId), m_name(std::move(name)), m_kind(kind), m_value(std::move(value)), m_stored(stored) {}

bool MachineObject::Accepts(std::span<const uint8_t> bytes) const {
    switch (m_kind) {
        case ObjectKind::Variable:
            return bytes.size() == 2;
        case ObjectKind::ValueList:
            return bytes.size() >= 4 && bytes.size() <= 8 && bytes.size() % 2 == 0;
        case ObjectKind::WordImage:
            return bytes.size() >= 2 && bytes.size() <= kMaxImageBytes && bytes.size() % 2 == 0 &&
                   LengthWord(bytes) == bytes.size();
        case ObjectKind::EntryList:
            return bytes.size() % 4 == 0;
        case ObjectKind::Text:
            return !bytes.empty() && bytes.back() == 0;
        case ObjectKind::ByteArray:
            return true;
        case ObjectKind::Command:
            return bytes.size() == 4;
        case ObjectKind::Parameter:
        case ObjectKind::ByteList:
            return bytes.size() == 4;
    }
    return false;
}

bool MachineObject::SetValue(std::span<const uint8_t> bytes) {
    if (std::equal(bytes.begin(), bytes.end(), m_value.begin(), m_value.end())) return false;
    m_value.assign(bytes.begin(), bytes.end());
    ++m_generation;
    return true;
}

uint16_t MachineObject::Word() const { return LengthWord(m_value); }

void MachineObject::Refresh() {
    if (m_live) SetValue(m_live());
}

std::vector<uint8_t> MachineObject::ByteListFor(uint32_t parameter) const {
    if (m_byteList) return m_byteList(parameter);
    return m_value;
}

}  // namespace corvsim
