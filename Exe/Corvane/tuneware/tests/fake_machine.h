/*
 * Stands in for the machine behind the MachineObjects interface, so that tests can watch a
 * TuneWare load, import and save without real items or windows. Calls from the TuneWare are kept
 * in public containers in the order they arrive. In the other direction, a test fills fields such
 * as marked, displayChanges and liveBoard, which the TuneWare collects when it saves. Loading
 * feeds saving: a loaded board becomes the live board, and an imported value becomes a marked
 * record.
 */
#pragma once
// A machine for the TuneWare tests: it records what the TuneWare builds and hands back the
// changes, records and board a test sets up.

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "tuneware/machine_objects.h"

class FakeMachine : public MachineObjects {
public:
    QString name = "GENERIC MACHINE 1";
    int number = 0;
    // MachineRegister returns a view of this string, so it must not be changed while such a view
    // is in use.
    std::string machineRegister;
    std::vector<std::string> calls;  // "create X", "configure X", "end X", ...
    std::map<std::string, ItemSettings> settings;
    std::map<uint32_t, DataRecord> references;
    std::vector<std::pair<int, std::string>> functions, supervisions, lists;
    std::vector<std::pair<int, EventBinding>> bindings;
    std::vector<std::pair<FunctionKind, int>> menus;
    std::vector<int> autoActivated;
    std::vector<std::vector<uint32_t>> listItems;
    int formatters = 0;
    std::string refuseItem;  // EndItemLoad refuses this one
    // Returned by both board calls; true means that part of the board still waits for windows.
    bool boardPending = false;
    // What LoadBoardDefinition last received. Appending leaves it alone, so a test can tell a
    // replaced board from an extended one.
    BoardDefinition loadedBoard;
    // The board as it stands now, which a save collects; tests edit it to simulate a user's
    // change.
    BoardDefinition liveBoard;
    std::vector<DisplayChange> displayChanges;
    std::vector<std::pair<uint32_t, DataRecord>> marked;

    QString MachineName() const override { return name; }
    int MachineNumber() const override { return number; }
    uint32_t MachineSlot() const override { return 0; }
    uint32_t ProgramLanguage() const override { return 1033; }
    std::string_view MachineRegister() const override { return machineRegister; }

    bool CreateItem(const ItemDecl& item) override {
        calls.push_back("create " + item.name);
        // EndItemLoad receives just the id, so the name is kept here for its log entry and its
        // refusal.
        m_names[item.dataId] = item.name;
        return true;
    }
    bool ConfigureItem(const ItemDecl& item, const ItemSettings& s) override {
        calls.push_back("configure " + item.name);
        settings[item.name] = s;
        return true;
    }
    bool EndItemLoad(uint32_t dataId, int) override {
        calls.push_back("end " + m_names[dataId]);
        // An id that was not created reads back as an empty name, which equals refuseItem's
        // default and is therefore refused.
        return m_names[dataId] != refuseItem;
    }
    void LoadReferenceValue(uint32_t dataId, const DataRecord& record) override {
        references[dataId] = record;
    }
    void AddFormatter(void*, ExportKind) override { ++formatters; }
    bool CreateFunction(int id, const FunctionDecl& f, int) override {
        functions.emplace_back(id, f.head.name);
        return true;
    }
    bool CreateSupervision(int id, int, const SupervisionDecl& s, int) override {
        supervisions.emplace_back(id, s.head.name);
        return true;
    }
    bool CreateList(int id, int, const ListDecl& l, std::span<const uint32_t> ids, int) override {
        lists.emplace_back(id, l.head.name);
        // The span is a view of the caller's ids, so they are copied to outlive the call.
        listItems.emplace_back(ids.begin(), ids.end());
        return true;
    }
    void BindEvent(int supervisionId, const EventBinding& b) override {
        bindings.emplace_back(supervisionId, b);
    }
    void AddToMenu(FunctionKind place, int id) override { menus.emplace_back(place, id); }
    void AddAutoActivation(int id) override { autoActivated.push_back(id); }
    bool IsDisplayableItem(uint32_t) const override { return true; }
    bool LoadBoardDefinition(const BoardDefinition& d) override {
        loadedBoard = d;
        liveBoard = d;
        return boardPending;
    }
    bool AppendBoardDefinition(const std::vector<DEVBOARD>& gauges) override {
        // Joins the new gauges behind the existing ones, so the imported gauge is the last.
        liveBoard.gauges.insert(liveBoard.gauges.end(), gauges.begin(), gauges.end());
        return boardPending;
    }
    BoardDefinition CollectBoardDefinition() const override { return liveBoard; }
    // Hands the changes over and leaves the list empty, so a second save does not see them again.
    std::vector<DisplayChange> TakeDisplayChanges() override { return std::exchange(displayChanges, {}); }
    // Returns a copy and clears nothing: the records stay marked after a save.
    std::vector<std::pair<uint32_t, DataRecord>> MarkedRecords() const override { return marked; }

    // Transfers and the job: imported values become marked records, as the machine's store marks do.
    std::vector<int> jobPosts;
    std::vector<std::string> transferEvents;
    std::vector<ImportedItem> imported;
    // No import is refused while this is 0, unless an item has the id 0.
    uint32_t refuseImportOf = 0;
    void FireTransferEvent(bool begin) override { transferEvents.push_back(begin ? "begin" : "end"); }
    ImportOutcome ImportItem(const ImportedItem& item) override {
        if (item.dataId == refuseImportOf) return ImportOutcome::Refused;
        imported.push_back(item);
        // An item may come without a record, with display settings alone; it is taken but marks
        // nothing.
        if (item.record) marked.emplace_back(item.dataId, *item.record);
        return ImportOutcome::Taken;
    }
    void PostTunewareJob(int command) override { jobPosts.push_back(command); }

private:
    std::map<uint32_t, std::string> m_names;
};
