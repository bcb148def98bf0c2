#pragma once
// A machine for the item tests: it records every frame an item sends and every event it
// raises, lends mirror words from a small pool and answers the machine facts the test sets.

#include "dataitems/data_item.h"

#include <map>
#include <set>
#include <string>
#include <vector>

struct RecordedEvent {
    int supervisionId;
    ItemEvent event;
    uint32_t dataId;
    bool changedFlag;  // the item's NotifyingChange() while the event ran
    friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

class FakeItemHost final : public ItemHost, public ItemObserver {
public:
    // Machine facts the tests set.
    int machineNumber = 33;
    uint32_t slot = 9;
    uint32_t clock = 100000;
    int stateCode = 0x8000;
    int portType = 1;
    uint16_t heartbeatObject = 0x7001;
    uint16_t boardWord = 0x0ABC;
    uint16_t boardObjectNumber = 0x0DEF;
    bool filtering = true;
    bool inputLoss = false;
    bool durationAsAngle = false;
    bool richnessAsLambda = false;
    std::map<int, int> requiredLevels;  // right index -> level; absent means 0
    std::map<uint32_t, ValueRecord> applicationData;
    std::vector<DisplayFunctionEntry> displayFunctions;
    std::map<uint32_t, CCorvDatDat*> items;
    int mirrorWordLimit = 16;
    CCorvMem* memoryWindow = nullptr;
    std::map<std::string, uint32_t, std::less<>> flagNames;        // names ParseFlagList knows
    std::map<uint32_t, std::pair<std::string, int>> importedData;  // old id -> name, kind

    // What the items did.
    std::vector<MachineRequestFrame> sent;
    int refuseNext = 0;  // frames still to refuse
    std::set<uint16_t> lent;
    std::vector<uint16_t> givenBack;
    std::vector<RecordedEvent> events;
    std::vector<std::pair<BoardEvent, uint32_t>> boardEvents;
    std::vector<uint32_t> reportedStates;
    std::vector<uint32_t> reportTitles;
    int unlockAccepted = 0;
    int recheckRequests = 0;
    std::vector<std::pair<uint32_t, std::vector<uint16_t>>> teethLists;
    std::set<int> refusingSupervisors;  // OnSupervisorEvent answers false for these

    void Add(CCorvDatDat& item) { items[item.DataId()] = &item; }
    /// Events of one kind, in order.
    [[nodiscard]] std::vector<ItemEvent> EventKinds() const;
    [[nodiscard]] int Count(ItemEvent event) const;
    void ClearRecords();

    // ItemHost
    int MachineNumber() const override { return machineNumber; }
    uint32_t Slot() const override { return slot; }
    uint32_t Clock() const override { return clock; }
    int MachineStateCode() const override { return stateCode; }
    int PortType() const override { return portType; }
    uint16_t HeartbeatObject() const override { return heartbeatObject; }
    int RequiredLevel(int rightIndex) const override;
    bool FilteringAllowed() const override { return filtering; }
    bool SendFrame(const MachineRequestFrame& frame) override;
    uint16_t LendMirrorWord(uint32_t dataId) override;
    void GiveBackMirrorWord(uint16_t word) override;
    void SetMirrorWordLimit(int limit) override { mirrorWordLimit = limit; }
    uint16_t BoardWord() const override { return boardWord; }
    uint16_t BoardObjectNumber() const override { return boardObjectNumber; }
    bool InputLossTexts() const override { return inputLoss; }
    ValueRecord ReadApplicationRecord(uint32_t dataId) const override;
    std::span<const DisplayFunctionEntry> DisplayFunctions() const override { return displayFunctions; }
    std::optional<uint32_t> ParseFlagList(std::string_view text) const override;
    std::string ImportedDataName(uint32_t oldDataId) const override;
    int ImportedDataKind(uint32_t oldDataId) const override;
    bool DurationAsAngle() const override { return durationAsAngle; }
    bool RichnessAsLambda() const override { return richnessAsLambda; }
    QString DataStatusText(uint16_t status) const override;
    QString DocumentsFolder() const override { return QStringLiteral("/tmp"); }
    CCorvDatDat* FindItem(uint32_t dataId) const override;
    std::optional<uint32_t> FindItemId(std::string_view name) const override;
    CCorvMem* MemoryWindow() const override { return memoryWindow; }
    void OnTeethTestList(uint32_t dataId, std::span<const uint16_t> image) override {
        teethLists.emplace_back(dataId, std::vector<uint16_t>(image.begin(), image.end()));
    }
    void OnUnlockAccepted() override { ++unlockAccepted; }
    void RecheckDataState() override { ++recheckRequests; }
    ItemObserver& Observer() override { return *this; }

    // ItemObserver
    bool OnSupervisorEvent(int supervisionId, ItemEvent event, const CCorvDatDat& item) override;
    void OnBoardEvent(BoardEvent event, uint32_t dataId) override { boardEvents.emplace_back(event, dataId); }
    void ReportItemState(uint32_t dataId) override { reportedStates.push_back(dataId); }
    void RefreshReportTitle(uint32_t dataId) override { reportTitles.push_back(dataId); }

private:
    uint16_t m_nextIndex = 0;
};

/// A frame as the machine would send it to an item: a data frame with these bytes.
MachineRequestFrame Reply(std::initializer_list<uint8_t> bytes);
/// The data bytes of a sent frame.
std::vector<uint8_t> DataOf(const MachineRequestFrame& frame);
