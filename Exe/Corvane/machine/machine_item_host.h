#pragma once
/// The machine as its data items see it (their host and their observer): the connection, the
/// mirror words, the TuneWare's facts, the document's settings and texts, the other items, and
/// where their events go (supervision objects, pages, dashboard, data state report).
/// Owned by the machine; UI thread only.

#include "dataitems/item_host.h"
#include "dataitems/memory_window.h"

#include <memory>

class CCorvMac;

class MachineItemHost final : public ItemHost, public ItemObserver {
public:
    explicit MachineItemHost(CCorvMac& machine)
        : m_machine(machine), m_memoryWindow(std::make_unique<CCorvMem>()) {}
    /// The machine behind the host (the windows an item opens show its name).
    [[nodiscard]] CCorvMac& Machine() const { return m_machine; }

    // ItemHost
    [[nodiscard]] int MachineNumber() const override;
    [[nodiscard]] uint32_t Slot() const override;
    [[nodiscard]] uint32_t Clock() const override;
    [[nodiscard]] int MachineStateCode() const override;
    [[nodiscard]] int PortType() const override;
    [[nodiscard]] uint16_t HeartbeatObject() const override;
    [[nodiscard]] int RequiredLevel(int rightIndex) const override;
    [[nodiscard]] bool FilteringAllowed() const override;
    bool SendFrame(const MachineRequestFrame& frame) override;
    uint16_t LendMirrorWord(uint32_t dataId) override;
    void GiveBackMirrorWord(uint16_t word) override;
    void SetMirrorWordLimit(int limit) override;
    [[nodiscard]] uint16_t BoardWord() const override;
    [[nodiscard]] uint16_t BoardObjectNumber() const override;
    [[nodiscard]] bool InputLossTexts() const override;
    [[nodiscard]] ValueRecord ReadApplicationRecord(uint32_t dataId) const override;
    [[nodiscard]] std::span<const DisplayFunctionEntry> DisplayFunctions() const override;
    [[nodiscard]] std::optional<uint32_t> ParseFlagList(std::string_view text) const override;
    [[nodiscard]] std::string ImportedDataName(uint32_t oldDataId) const override;
    [[nodiscard]] int ImportedDataKind(uint32_t oldDataId) const override;
    [[nodiscard]] bool DurationAsAngle() const override;
    [[nodiscard]] bool RichnessAsLambda() const override;
    [[nodiscard]] QString DataStatusText(uint16_t status) const override;
    [[nodiscard]] QString DocumentsFolder() const override;
    [[nodiscard]] CCorvDatDat* FindItem(uint32_t dataId) const override;
    [[nodiscard]] std::optional<uint32_t> FindItemId(std::string_view name) const override;
    /// The machine's one memory window, shared by its AME and VME items.
    [[nodiscard]] CCorvMem* MemoryWindow() const override { return m_memoryWindow.get(); }
    void OnTeethTestList(uint32_t dataId, std::span<const uint16_t> image) override;
    void OnUnlockAccepted() override;
    void RecheckDataState() override;
    [[nodiscard]] ItemObserver& Observer() override { return *this; }

    // ItemObserver
    bool OnSupervisorEvent(int supervisionId, ItemEvent event, const CCorvDatDat& item) override;
    void OnBoardEvent(BoardEvent event, uint32_t dataId) override;
    void ReportItemState(uint32_t dataId) override;
    void RefreshReportTitle(uint32_t dataId) override;

private:
    CCorvMac& m_machine;
    std::unique_ptr<CCorvMem> m_memoryWindow;
};
