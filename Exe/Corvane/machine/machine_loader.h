#pragma once
/// The machine as its TuneWare sees it while it reads the registers into the machine and gathers
/// what it saves: items made from their declarations, the interface objects, the formatters, the
/// board and the changes to write back. Owned by the machine; UI thread only.

#include "machine/interface_objects.h"
#include "tuneware/machine_objects.h"

class CCorvMac;

class MachineLoader final : public MachineObjects, public ItemLinks {
public:
    explicit MachineLoader(CCorvMac& machine) : m_machine(machine) {}

    // MachineObjects
    [[nodiscard]] QString MachineName() const override;
    [[nodiscard]] int MachineNumber() const override;
    [[nodiscard]] uint32_t MachineSlot() const override;
    [[nodiscard]] uint32_t ProgramLanguage() const override;
    [[nodiscard]] std::string_view MachineRegister() const override;
    bool CreateItem(const ItemDecl& item) override;
    bool ConfigureItem(const ItemDecl& item, const ItemSettings& settings) override;
    bool EndItemLoad(uint32_t dataId, int languageIndex) override;
    void LoadReferenceValue(uint32_t dataId, const DataRecord& record) override;
    void AddFormatter(void* function, ExportKind kind) override;
    bool CreateFunction(int id, const FunctionDecl& function, int languageIndex) override;
    bool CreateSupervision(int id, int functionId, const SupervisionDecl& supervision,
                           int languageIndex) override;
    bool CreateList(int id, int supervisionId, const ListDecl& list, std::span<const uint32_t> itemIds,
                    int languageIndex) override;
    void BindEvent(int supervisionId, const EventBinding& binding) override;
    void AddToMenu(FunctionKind place, int functionId) override;
    void AddAutoActivation(int supervisionId) override;
    [[nodiscard]] bool IsDisplayableItem(uint32_t dataId) const override;
    bool LoadBoardDefinition(const BoardDefinition& definition) override;
    bool AppendBoardDefinition(const std::vector<DEVBOARD>& gauges) override;
    [[nodiscard]] BoardDefinition CollectBoardDefinition() const override;
    std::vector<DisplayChange> TakeDisplayChanges() override;
    [[nodiscard]] std::vector<std::pair<uint32_t, DataRecord>> MarkedRecords() const override;
    void FireTransferEvent(bool begin) override;
    ImportOutcome ImportItem(const ImportedItem& item) override;
    void PostTunewareJob(int command) override;
    bool RunImportSupport() override;

    // ItemLinks
    void LinkSupervisor(uint32_t dataId, int itemList, int supervisionId) override;
    void LinkSupervisorToAll(int itemList, int supervisionId) override;

private:
    CCorvMac& m_machine;
};
