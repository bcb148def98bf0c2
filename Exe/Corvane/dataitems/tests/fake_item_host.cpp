#include "fake_item_host.h"

#include <algorithm>
#include <cstdlib>

std::vector<ItemEvent> FakeItemHost::EventKinds() const {
    std::vector<ItemEvent> kinds;
    for (const auto& e : events) kinds.push_back(e.event);
    return kinds;
}

int FakeItemHost::Count(ItemEvent event) const {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.event == event; }));
}

void FakeItemHost::ClearRecords() {
    sent.clear();
    events.clear();
    boardEvents.clear();
    reportedStates.clear();
    reportTitles.clear();
    givenBack.clear();
}

int FakeItemHost::RequiredLevel(int rightIndex) const {
    auto it = requiredLevels.find(rightIndex);
    return it == requiredLevels.end() ? 0 : it->second;
}

bool FakeItemHost::SendFrame(const MachineRequestFrame& frame) {
    if (refuseNext > 0) {
        --refuseNext;
        return false;
    }
    sent.push_back(frame);
    return true;
}

uint16_t FakeItemHost::LendMirrorWord(uint32_t /*dataId*/) {
    if (static_cast<int>(lent.size()) >= mirrorWordLimit) return 0;
    // Station 13's range, in ring order.
    const auto word = static_cast<uint16_t>(0xB400 + m_nextIndex);
    m_nextIndex = static_cast<uint16_t>((m_nextIndex + 1) % 1024);
    lent.insert(word);
    return word;
}

void FakeItemHost::GiveBackMirrorWord(uint16_t word) {
    lent.erase(word);
    givenBack.push_back(word);
}

ValueRecord FakeItemHost::ReadApplicationRecord(uint32_t dataId) const {
    auto it = applicationData.find(dataId);
    return it == applicationData.end() ? ValueRecord{} : it->second;
}

// Numbers (decimal or 0x hexadecimal) and the names of flagNames, joined with '|'.
std::optional<uint32_t> FakeItemHost::ParseFlagList(std::string_view text) const {
    uint32_t value = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('|', start), text.size());
        const std::string element(text.substr(start, end - start));
        if (auto named = flagNames.find(element); named != flagNames.end()) {
            value |= named->second;
        } else {
            char* stop = nullptr;
            const unsigned long number = std::strtoul(element.c_str(), &stop, 0);
            if (element.empty() || *stop != '\0') return std::nullopt;
            value |= static_cast<uint32_t>(number);
        }
        start = end + 1;
    }
    return value;
}

std::string FakeItemHost::ImportedDataName(uint32_t oldDataId) const {
    auto it = importedData.find(oldDataId);
    return it == importedData.end() ? std::string() : it->second.first;
}

int FakeItemHost::ImportedDataKind(uint32_t oldDataId) const {
    auto it = importedData.find(oldDataId);
    return it == importedData.end() ? -1 : it->second.second;
}

QString FakeItemHost::DataStatusText(uint16_t status) const {
    return QStringLiteral("status %1").arg(status, 4, 16, QLatin1Char('0'));
}

CCorvDatDat* FakeItemHost::FindItem(uint32_t dataId) const {
    auto it = items.find(dataId);
    return it == items.end() ? nullptr : it->second;
}

std::optional<uint32_t> FakeItemHost::FindItemId(std::string_view name) const {
    for (const auto& [id, item] : items)
        if (item->Name() == name) return id;
    return std::nullopt;
}

bool FakeItemHost::OnSupervisorEvent(int supervisionId, ItemEvent event, const CCorvDatDat& item) {
    events.push_back({supervisionId, event, item.DataId(), item.NotifyingChange()});
    return refusingSupervisors.count(supervisionId) == 0;
}

MachineRequestFrame Reply(std::initializer_list<uint8_t> bytes) {
    MachineRequestFrame frame{};
    frame.length = static_cast<uint16_t>(bytes.size());
    std::copy_n(bytes.begin(), std::min<size_t>(bytes.size(), 8), frame.data);
    return frame;
}

std::vector<uint8_t> DataOf(const MachineRequestFrame& frame) {
    return {frame.data, frame.data + std::min<uint16_t>(frame.length, 8)};
}
