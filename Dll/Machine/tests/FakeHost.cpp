#include "FakeHost.h"

#include <charconv>
#include <cstring>

#include "Interfaces/ActionRequests.h"

FakeHost* FakeHost::s_current = nullptr;

extern "C" CORV_EXPORT int32_t ACTIONDLL(uint32_t slot, uint32_t code, const char* name,
                                         ValueBuffer* buffer) {
    FakeHost* host = FakeHost::Current();
    return host ? host->Serve(slot, code, name, buffer) : ACT_UNKNOWN_REQUEST;
}

namespace {

bool IsEmpty(const ValueBuffer* b) {
    return b->size == 0 && b->data == nullptr;
}
bool IsEmptyOrInt(const ValueBuffer* b) {
    return (b->size == 0 || b->size == -1) && b->data == nullptr;
}
bool IsInt(const ValueBuffer* b) {
    return b->size == -1 && b->data != nullptr;
}
bool IsBlock(const ValueBuffer* b) {
    return b->size > 0 && b->data != nullptr;
}
int32_t IntOf(const ValueBuffer* b) {
    return *static_cast<const int32_t*>(b->data);
}
void Consume(ValueBuffer* b) {
    CorvValueFree(b->data);
    b->size = 0;  // the pointer stays as it was, as the program leaves it
}

}  // namespace

void ReplyInt(ValueBuffer* buffer, int32_t value) {
    auto* p = static_cast<int32_t*>(CorvValueAlloc(sizeof(int32_t)));
    *p = value;
    *buffer = {-1, p};
}

void ReplyBytes(ValueBuffer* buffer, const std::vector<uint8_t>& bytes) {
    void* p = CorvValueAlloc(bytes.size());
    if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
    *buffer = {static_cast<int32_t>(bytes.size()), p};
}

void ReplyText(ValueBuffer* buffer, const std::string& text) {
    auto* p = static_cast<char*>(CorvValueAlloc(text.size() + 1));
    std::memcpy(p, text.c_str(), text.size() + 1);
    *buffer = {static_cast<int32_t>(text.size() + 1), p};
}

std::vector<uint8_t> Bytes(const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

FakeHost::FakeHost() {
    levels.fill(0);
    s_current = this;
}

FakeHost::~FakeHost() {
    if (s_current == this) s_current = nullptr;
}

FakeHost* FakeHost::Current() {
    return s_current;
}

FakeItem& FakeHost::Item(const std::string& name) {
    auto [it, added] = items.try_emplace(name);
    if (added) itemOrder.push_back(name);
    return it->second;
}

FakeItem& FakeHost::Text(const std::string& name, const std::string& text) {
    FakeItem& item = Item(name);
    item.kind = 6;
    item.isBlock = true;
    item.bytes = Bytes(text);
    return item;
}

FakeItem& FakeHost::Scalar(const std::string& name, int32_t dataId, int32_t value) {
    FakeItem& item = Item(name);
    item.kind = 0;
    item.dataId = dataId;
    item.value = value;
    item.title = name + " title";
    return item;
}

void FakeHost::SetText(const std::string& name, const std::string& text) {
    Item(name).bytes = Bytes(text);
}

std::string FakeHost::TextOf(const std::string& name) const {
    const auto it = items.find(name);
    if (it == items.end() || it->second.bytes.empty()) return {};
    return std::string(reinterpret_cast<const char*>(it->second.bytes.data()));
}

size_t FakeHost::CountCalls(uint32_t code, const std::string& name) const {
    size_t n = 0;
    for (const auto& call : calls)
        if (call.code == code && (name.empty() || call.name == name)) ++n;
    return n;
}

int32_t FakeHost::Serve(uint32_t slot, uint32_t code, const char* rawName, ValueBuffer* buffer) {
    if (forward) return forward(slot, code, rawName, buffer);
    const std::string name = rawName ? rawName : "";
    if (logCalls) calls.push_back({code, name});
    if (intercept) {
        if (auto forced = intercept(code, name, buffer)) return *forced;
    }
    if (slot >= 1024) return ACT_DONE;

    switch (code) {
        case REQ_HOST_VERSION:
            if (!IsEmptyOrInt(buffer)) return ACT_WRONG_SHAPE;
            ReplyInt(buffer, hostVersion);
            return ACT_DONE;
        case REQ_HOST_LANGUAGE:
            if (!IsEmptyOrInt(buffer)) return ACT_WRONG_SHAPE;
            ReplyInt(buffer, hostLanguage);
            return ACT_DONE;
        case REQ_OS_CODE:
            if (!IsEmptyOrInt(buffer)) return ACT_WRONG_SHAPE;
            ReplyInt(buffer, osCode);
            return ACT_DONE;
        case REQ_DOCUMENTS_FOLDER:
            if (!IsEmpty(buffer)) return ACT_WRONG_SHAPE;
            ReplyText(buffer, documentsFolder);
            return ACT_DONE;
        case REQ_ACCESS_LEVEL: {
            if (!IsInt(buffer)) return ACT_WRONG_SHAPE;
            auto* right = static_cast<int32_t*>(buffer->data);
            *right = static_cast<uint32_t>(*right) < levels.size() ? levels[static_cast<size_t>(*right)] : 0;
            return ACT_DONE;
        }
        case REQ_USER_POSSESSOR:
            if (!IsEmpty(buffer)) return ACT_WRONG_SHAPE;
            ReplyText(buffer, userPossessor);
            return ACT_DONE;
        case REQ_DATA_SECURITY_HIGH:
            if (!IsEmptyOrInt(buffer)) return ACT_WRONG_SHAPE;
            ReplyInt(buffer, tunewareOpen ? 1 : 0);
            return ACT_DONE;
        case REQ_TUNEWARE_FOLDER:
            if (!IsEmpty(buffer)) return ACT_WRONG_SHAPE;
            ReplyText(buffer, tunewareFolder);
            return ACT_DONE;
        case REQ_LINK_STATE:
            if (!IsEmptyOrInt(buffer)) return ACT_WRONG_SHAPE;
            ReplyInt(buffer, linkState);
            return ACT_DONE;
        case REQ_MACHINE_NAME:
            if (!IsEmpty(buffer)) return ACT_WRONG_SHAPE;
            ReplyText(buffer, machineName);
            return ACT_DONE;
        case REQ_MACHINE_CLOCK:
            if (!IsEmptyOrInt(buffer)) return ACT_WRONG_SHAPE;
            ReplyInt(buffer, clock);
            return ACT_DONE;
        case REQ_MODULE_SET_BITS:
            if (!IsInt(buffer)) return ACT_WRONG_SHAPE;
            modules.push_back(name);
            Consume(buffer);
            return ACT_DONE;
        case REQ_MACHINE_ACTIVATE: {
            if (!IsInt(buffer)) return ACT_WRONG_SHAPE;
            const int32_t v = IntOf(buffer);
            lockValues.push_back(v);
            if ((v & 1) != 0) {
                if (locked) return ACT_NOT_NOW;
                locked = true;
            } else {
                if (!locked) return ACT_NOT_NOW;
                locked = false;
            }
            Consume(buffer);
            return ACT_DONE;
        }
        case REQ_GET_SYSTEM_SOFTWARE:
        case REQ_GET_APPLICATION_SOFTWARE:
        case REQ_GET_APPLICATION_DATA:
            if (!IsEmpty(buffer)) return ACT_WRONG_SHAPE;
            if (!hasParts) return ACT_NOT_NOW;
            ReplyBytes(buffer, parts[code - REQ_GET_SYSTEM_SOFTWARE]);
            return ACT_DONE;
        case REQ_SYSTEM_ID:
        case REQ_FIRMWARE_ID:
        case REQ_GROUP_ID:
        case REQ_SOFTWARE_ID:
            if (!IsEmpty(buffer)) return ACT_WRONG_SHAPE;
            ReplyInt(buffer, identities[code - REQ_SYSTEM_ID]);
            return ACT_DONE;
        case REQ_PUT_APPLICATION_DATA: {
            if (!IsBlock(buffer)) return ACT_WRONG_SHAPE;
            if (storeAnswer != ACT_DONE) return storeAnswer;
            const auto* p = static_cast<const uint8_t*>(buffer->data);
            storedData.emplace_back(p, p + buffer->size);
            CorvValueFree(buffer->data);  // the program keeps the block; here it is copied and freed
            return ACT_DONE;
        }
        case REQ_ITEM_NAMES_SYS:
        case REQ_ITEM_NAMES_USR:
        case REQ_ITEM_NAMES_FNC:
        case REQ_ITEM_NAMES_GRP: {
            if (!IsEmpty(buffer)) return ACT_WRONG_SHAPE;
            const int32_t origin = static_cast<int32_t>(code - REQ_ITEM_NAMES_SYS);
            std::vector<uint8_t> block;
            for (const auto& itemName : itemOrder) {
                if ((items.at(itemName).dataId >> 16) != origin) continue;
                block.insert(block.end(), itemName.begin(), itemName.end());
                block.push_back(0);
            }
            ReplyBytes(buffer, block);
            return ACT_DONE;
        }
        case REQ_END_OF_ACTION:
            if (!IsEmpty(buffer)) return ACT_WRONG_SHAPE;
            if (!running.count(name)) {
                refused.push_back(name);
                return ACT_NOT_NOW;
            }
            ended.push_back(name);
            pendingEnds.push_back(name);
            return ACT_DONE;
        default:
            if ((code >> 16) == 4) return ServeItem(code, name, buffer);
            return ACT_UNKNOWN_REQUEST;
    }
}

int32_t FakeHost::ServeItem(uint32_t code, const std::string& name, ValueBuffer* buffer) {
    const auto found = items.find(name);
    if (found == items.end()) return ACT_NO_OBJECT;
    FakeItem& item = found->second;
    switch (code) {
        case REQ_DAT_ID:
            if (!IsEmptyOrInt(buffer)) return ACT_WRONG_SHAPE;
            ReplyInt(buffer, item.dataId);
            return ACT_DONE;
        case REQ_DAT_KIND:
            if (!IsEmptyOrInt(buffer)) return ACT_WRONG_SHAPE;
            ReplyInt(buffer, item.kind);
            return ACT_DONE;
        case REQ_DAT_LEVEL1_OK:
        case REQ_DAT_LEVEL2_OK:
        case REQ_DAT_LEVEL3_OK: {
            if (!IsEmptyOrInt(buffer)) return ACT_WRONG_SHAPE;
            const bool reached[] = {item.level1, item.level2, item.level3};
            ReplyInt(buffer, reached[code - REQ_DAT_LEVEL1_OK] ? 1 : 0);
            return ACT_DONE;
        }
        case REQ_DAT_IS_SHOWN:
            if (!IsEmptyOrInt(buffer)) return ACT_WRONG_SHAPE;
            ReplyInt(buffer, item.shown ? 1 : 0);
            return ACT_DONE;
        case REQ_DAT_GET_VALUE:
            if (!IsEmpty(buffer)) return ACT_WRONG_SHAPE;
            if (item.isBlock)
                ReplyBytes(buffer, item.bytes);
            else
                ReplyInt(buffer, item.value);
            return ACT_DONE;
        case REQ_DAT_GET_CELL_TEXT: {
            if (!IsInt(buffer)) return ACT_WRONG_SHAPE;
            const auto cell = item.cells.find(IntOf(buffer));
            if (cell == item.cells.end()) return ACT_NOT_ACCEPTABLE;
            CorvValueFree(buffer->data);
            ReplyText(buffer, cell->second);
            return ACT_DONE;
        }
        case REQ_DAT_SET_VALUE: {
            if (!IsBlock(buffer)) return ACT_WRONG_SHAPE;
            if (!item.level2) return ACT_LEVEL_TOO_LOW;
            const auto* p = static_cast<const uint8_t*>(buffer->data);
            item.bytes.assign(p, p + buffer->size);
            item.writes.push_back(item.bytes);
            CorvValueFree(buffer->data);  // kept by the item; the fake copies it
            return ACT_DONE;
        }
        case REQ_DAT_STATUS_TEXT:
            if (!IsEmpty(buffer)) return ACT_WRONG_SHAPE;
            ReplyText(buffer, item.statusText);
            return ACT_DONE;
        case REQ_DAT_COMM_ERROR:
            if (!IsEmptyOrInt(buffer)) return ACT_WRONG_SHAPE;
            ReplyInt(buffer, item.commError);
            return ACT_DONE;
        case REQ_DAT_FORMAT_RAW: {
            if (buffer->size != 8 || !buffer->data) return ACT_WRONG_SHAPE;
            const int32_t raw = static_cast<const int32_t*>(buffer->data)[1];
            CorvValueFree(buffer->data);
            char digits[16];
            const int n =
                static_cast<int>(std::to_chars(digits, digits + sizeof digits - 1, raw).ptr - digits);
            digits[n] = 0;
            auto* p = static_cast<char*>(CorvValueAlloc(static_cast<size_t>(n) + 1));
            std::memcpy(p, digits, static_cast<size_t>(n) + 1);
            *buffer = {n + 1, p};
            return ACT_DONE;
        }
        case REQ_DAT_GET_TITLE:
            if (!IsEmpty(buffer)) return ACT_WRONG_SHAPE;
            if (item.title.empty()) return ACT_NO_OBJECT;
            ReplyText(buffer, item.title);
            return ACT_DONE;
        case REQ_DAT_SET_USER_FLAG:
            if (!IsInt(buffer)) return ACT_WRONG_SHAPE;
            item.userFlag = IntOf(buffer);
            Consume(buffer);
            return ACT_DONE;
        case REQ_DAT_GET_USER_FLAG:
            if (!IsEmptyOrInt(buffer)) return ACT_WRONG_SHAPE;
            ReplyInt(buffer, item.userFlag);
            return ACT_DONE;
        case REQ_DAT_START_TRANSFER: {
            if (!IsInt(buffer)) return ACT_WRONG_SHAPE;
            const int32_t mode = IntOf(buffer);
            if (mode != 1 && mode != -1) return ACT_NOT_NOW;
            transfers.emplace_back(name, mode);
            Consume(buffer);
            return ACT_DONE;
        }
        case REQ_DAT_TRANSFER_POSITION:
            if (!IsEmptyOrInt(buffer)) return ACT_WRONG_SHAPE;
            ReplyInt(buffer, item.transferPosition);
            return ACT_DONE;
        default:
            return ACT_UNKNOWN_REQUEST;
    }
}
