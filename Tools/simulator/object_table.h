#pragma once
/// The objects of one machine, by data id (type << 16 | number) and by name.
/// Adding an object to a simulated machine is one Add call with one of the makers below.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tools/simulator/machine_object.h"

namespace corvsim {

class ObjectTable {
public:
    MachineObject& Add(std::unique_ptr<MachineObject> object);
    [[nodiscard]] MachineObject* Find(uint32_t dataId) const;
    [[nodiscard]] MachineObject* Find(std::string_view name) const;
    /// Every object, in data-id order.
    [[nodiscard]] const std::map<uint32_t, std::unique_ptr<MachineObject>>& All() const { return m_objects; }

private:
    std::map<uint32_t, std::unique_ptr<MachineObject>> m_objects;
};

constexpr uint32_t DataId(uint8_t type, uint16_t number) { return static_cast<uint32_t>(type) << 16 | number; }
constexpr uint32_t SysId(uint16_t number) { return DataId(0, number); }
constexpr uint32_t UsrId(uint16_t number) { return DataId(1, number); }
constexpr uint32_t FncId(uint16_t number) { return DataId(2, number); }
constexpr uint32_t GrpId(uint16_t number) { return DataId(3, number); }

enum class Keep { Volatile, Stored };

std::unique_ptr<MachineObject> MakeVariable(uint32_t id, std::string name, uint16_t value, Keep keep);
std::unique_ptr<MachineObject> MakeValueList(uint32_t id, std::string name, std::vector<uint16_t> words, Keep keep);
/// A word image from its data words; word 0 (the byte length) is put in front.
std::unique_ptr<MachineObject> MakeWordImage(uint32_t id, std::string name, const std::vector<uint16_t>& data,
                                             Keep keep);
std::unique_ptr<MachineObject> MakeEntryList(uint32_t id, std::string name, const std::vector<uint32_t>& entries,
                                             Keep keep);
std::unique_ptr<MachineObject> MakeText(uint32_t id, std::string name, std::string_view text, Keep keep);
std::unique_ptr<MachineObject> MakeByteArray(uint32_t id, std::string name, std::vector<uint8_t> bytes, Keep keep);
std::unique_ptr<MachineObject> MakeCommand(uint32_t id, std::string name);
std::unique_ptr<MachineObject> MakeParameter(uint32_t id, std::string name, ObjectKind kind);

/// A map image: [bytes, lines, columns, flags, 0, line type, column type, 0, 0], scales, cells.
std::vector<uint16_t> MapData(const std::vector<uint16_t>& lineScale, const std::vector<uint16_t>& columnScale,
                              const std::vector<uint16_t>& cells, uint16_t flags = 0, uint16_t lineType = 0,
                              uint16_t columnType = 0);

/// The data words of an image with its length word in front, as bytes.
std::vector<uint8_t> WordImageBytes(const std::vector<uint16_t>& data);
std::vector<uint8_t> EntryBytes(const std::vector<uint32_t>& entries);
[[nodiscard]] std::vector<uint32_t> EntriesOf(const std::vector<uint8_t>& bytes);
[[nodiscard]] std::string TextOf(const std::vector<uint8_t>& bytes);

}  // namespace corvsim
