#include "Tools/simulator/object_table.h"

#include "Tools/simulator/can_frame.h"

namespace corvsim {

MachineObject& ObjectTable::Add(std::unique_ptr<MachineObject> object) {
    auto& slot = m_objects[object->DataId()];
    slot = std::move(object);
    return *slot;
}

MachineObject* ObjectTable::Find(uint32_t dataId) const {
    auto it = m_objects.find(dataId);
    return it == m_objects.end() ? nullptr : it->second.get();
}

MachineObject* ObjectTable::Find(std::string_view name) const {
    for (const auto& [id, object] : m_objects) {
        if (object->Name() == name) return object.get();
    }
    return nullptr;
}

std::vector<uint8_t> WordImageBytes(const std::vector<uint16_t>& data) {
    std::vector<uint8_t> out;
    PutWord(out, static_cast<uint16_t>(2 * (data.size() + 1)));
    for (uint16_t w : data) PutWord(out, w);
    return out;
}

std::vector<uint8_t> EntryBytes(const std::vector<uint32_t>& entries) {
    std::vector<uint8_t> out;
    for (uint32_t e : entries) PutLong(out, e);
    return out;
}

std::vector<uint32_t> EntriesOf(const std::vector<uint8_t>& bytes) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
        out.push_back(static_cast<uint32_t>(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 |
                                            static_cast<uint32_t>(bytes[i + 3]) << 24));
    }
    return out;
}

std::string TextOf(const std::vector<uint8_t>& bytes) {
    std::string out;
    for (uint8_t b : bytes) {
        if (b == 0) break;
        out.push_back(static_cast<char>(b));
    }
    return out;
}

std::unique_ptr<MachineObject> MakeVariable(uint32_t id, std::string name, uint16_t value, Keep keep) {
    return std::make_unique<MachineObject>(id, std::move(name), ObjectKind::Variable, Words({value}),
                                           keep == Keep::Stored);
}

std::unique_ptr<MachineObject> MakeValueList(uint32_t id, std::string name, std::vector<uint16_t> words, Keep keep) {
    std::vector<uint8_t> bytes;
    for (uint16_t w : words) PutWord(bytes, w);
    return std::make_unique<MachineObject>(id, std::move(name), ObjectKind::ValueList, std::move(bytes),
                                           keep == Keep::Stored);
}

std::unique_ptr<MachineObject> MakeWordImage(uint32_t id, std::string name, const std::vector<uint16_t>& data,
                                             Keep keep) {
    return std::make_unique<MachineObject>(id, std::move(name), ObjectKind::WordImage, WordImageBytes(data),
                                           keep == Keep::Stored);
}

std::unique_ptr<MachineObject> MakeEntryList(uint32_t id, std::string name, const std::vector<uint32_t>& entries,
                                             Keep keep) {
    return std::make_unique<MachineObject>(id, std::move(name), ObjectKind::EntryList, EntryBytes(entries),
                                           keep == Keep::Stored);
}

std::unique_ptr<MachineObject> MakeText(uint32_t id, std::string name, std::string_view text, Keep keep) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return std::make_unique<MachineObject>(id, std::move(name), ObjectKind::Text, std::move(bytes),
                                           keep == Keep::Stored);
}

std::unique_ptr<MachineObject> MakeByteArray(uint32_t id, std::string name, std::vector<uint8_t> bytes, Keep keep) {
    return std::make_unique<MachineObject>(id, std::move(name), ObjectKind::ByteArray, std::move(bytes),
                                           keep == Keep::Stored);
}

std::unique_ptr<MachineObject> MakeCommand(uint32_t id, std::string name) {
    return std::make_unique<MachineObject>(id, std::move(name), ObjectKind::Command, Words({0, 0}), false);
}

std::unique_ptr<MachineObject> MakeParameter(uint32_t id, std::string name, ObjectKind kind) {
    return std::make_unique<MachineObject>(id, std::move(name), kind, std::vector<uint8_t>(4, 0), false);
}

std::vector<uint16_t> MapData(const std::vector<uint16_t>& lineScale, const std::vector<uint16_t>& columnScale,
                              const std::vector<uint16_t>& cells, uint16_t flags, uint16_t lineType,
                              uint16_t columnType) {
    std::vector<uint16_t> data = {static_cast<uint16_t>(lineScale.size()), static_cast<uint16_t>(columnScale.size()),
                                  flags, 0, lineType, columnType, 0, 0};
    data.insert(data.end(), lineScale.begin(), lineScale.end());
    data.insert(data.end(), columnScale.begin(), columnScale.end());
    data.insert(data.end(), cells.begin(), cells.end());
    return data;
}

}  // namespace corvsim
