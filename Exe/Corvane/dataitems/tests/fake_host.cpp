#include "fake_host.h"

#include <algorithm>

std::vector<ItemEvent> FakeHost::EventKinds() const {
    std::vector<ItemEvent> kinds;
    for (const auto& e : events) kinds.push_back(e.event);
    return kinds;
}

int FakeHost::Count(ItemEvent event) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.event == event; }));
}

void FakeHost::ClearRecords() {
    sent.clear();
    events.clear();
    boardEvents.clear();
    reportedStates.clear();
    reportTitles.clear();
    givenBack.clear();
}

int FakeHost::RequiredLevel(int rightIndex) const {
    auto it = requiredLevels.find(rightIndex);
    return it == requiredLevels.end() ? 0 : it->second;
}

bool FakeHost::SendFrame(const MachineRequestFrame& frame) {
    if (refuseNext > 0) {
        --refuseNext;
        return false;
    }
    sent.push_back(frame);
    return true;
}

uint16_t FakeHost::LendMirrorWord(uint32_t /*dataId*/) {
    if (static_cast<int>(lent.size()) >= mirrorWordLimit) return 0;
    // Station 13's range, in ring order.
    const auto word = static_cast<uint16_t>(0xB400 + m_nextIndex);
    m_nextIndex = static_cast<uint16_t>((m_nextIndex + 1) % 1024);
    lent.insert(word);
    return word;
}

void FakeHost::GiveBackMirrorWord(uint16_t word) {
    lent.erase(word);
    givenBack.push_back(word);
}

ValueRecord FakeHost::ReadApplicationRecord(uint32_t dataId) const {
    auto it = applicationData.find(dataId);
    return it == applicationData.end() ? ValueRecord{} : it->second;
}

std::optional<uint32_t> FakeHost::ParseFlagList(std::string_view /*text*/) const {
    return std::nullopt;  // no list items among these tests
}

QString FakeHost::DataStatusText(uint16_t status) const {
    return QStringLiteral("status %1").arg(status, 4, 16, QLatin1Char('0'));
}

CCorvDatDat* FakeHost::FindItem(uint32_t dataId) const {
    auto it = items.find(dataId);
    return it == items.end() ? nullptr : it->second;
}

std::optional<uint32_t> FakeHost::FindItemId(std::string_view name) const {
    for (const auto& [id, item] : items)
        if (item->Name() == name) return id;
    return std::nullopt;
}

bool FakeHost::OnSupervisorEvent(int supervisionId, ItemEvent event, const CCorvDatDat& item) {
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
