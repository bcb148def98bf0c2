#include "Tools/simulator/stored_values.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "Tools/simulator/machine.h"

namespace corvsim {
namespace {

constexpr const char* kHeader = "# corvane-sim stored values: station data-id bytes";
constexpr size_t kMaxValueBytes = 70000;

bool ParseHexBytes(const std::string& text, std::vector<uint8_t>& out) {
    if (text == "-") return true;  // an empty value
    if (text.size() % 2 != 0 || text.size() / 2 > kMaxValueBytes) return false;
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned byte = 0;
        if (std::sscanf(text.c_str() + i, "%2x", &byte) != 1) return false;
        out.push_back(static_cast<uint8_t>(byte));
    }
    return true;
}

}  // namespace

std::vector<StoredValue> LoadStoredValues(const std::string& path) {
    std::vector<StoredValue> values;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        unsigned station = 0;
        std::string id;
        std::string bytes;
        if (!(fields >> station >> id >> bytes) || station > 1022) continue;
        StoredValue v{static_cast<uint16_t>(station), 0, {}};
        char* end = nullptr;
        v.dataId = static_cast<uint32_t>(std::strtoul(id.c_str(), &end, 16));
        if (!end || *end != '\0' || v.dataId > 0x3FFFF || !ParseHexBytes(bytes, v.bytes)) continue;
        values.push_back(std::move(v));
    }
    return values;
}

bool SaveStoredValues(const std::string& path, const std::vector<const Machine*>& machines) {
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        if (!out) return false;
        out << kHeader << '\n';
        char head[32];
        for (const Machine* machine : machines) {
            for (const auto& [dataId, object] : machine->Objects().All()) {
                if (!object->Stored()) continue;
                std::snprintf(head, sizeof head, "%u %06X ", unsigned{machine->Config().station}, dataId);
                out << head;
                if (object->Value().empty()) out << '-';
                for (uint8_t b : object->Value()) {
                    std::snprintf(head, sizeof head, "%02X", b);
                    out << head;
                }
                out << '\n';
            }
        }
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

size_t ApplyStoredValues(const std::vector<StoredValue>& values, const std::vector<Machine*>& machines) {
    size_t taken = 0;
    for (const StoredValue& v : values) {
        for (Machine* machine : machines) {
            if (machine->Config().station != v.station) continue;
            MachineObject* object = machine->Objects().Find(v.dataId);
            if (object && object->Stored() && object->Accepts(v.bytes)) {
                object->SetValue(v.bytes);
                ++taken;
            }
        }
    }
    return taken;
}

}  // namespace corvsim
