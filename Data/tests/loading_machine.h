#pragma once
// A machine for the demo's tests: it keeps what a TuneWare builds in it and refuses what the
// machine's items and lists would refuse for reasons of the register's data alone:
//   - a table (BUF, CNF, LOV, map) that the machine would send or receive unasked (EMA, RCA);
//   - an item the TuneWare keeps (SAV) that the machine does not both answer and accept;
//   - a list whose items do not suit it: a variables list holds variables only, a buffers list
//     one buffer, configuration, map, list of values or memory contents, a maps list one map,
//     a lists-of-values list one list of values, a status list one item at most.
// Items are displayable when they are variables.

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tuneware/machine_objects.h"

class LoadingMachine final : public MachineObjects {
public:
    std::string machineRegister;
    std::map<uint32_t, ItemDecl> items;
    std::set<uint32_t> configured, ended;
    std::vector<std::string> refusals;  ///< why an item or list was refused
    std::map<std::string, std::vector<uint32_t>> lists;
    std::map<int, std::string> supervisions;
    std::map<std::string, int> bindings;  ///< per supervision object
    std::set<void*> actionsBound;
    std::map<uint32_t, DataRecord> references;
    BoardDefinition board;
    int number = 33;  ///< a bus machine; 1 to 7 are generic machines after the first

    QString MachineName() const override { return QStringLiteral("SIM4:0000000001"); }
    int MachineNumber() const override { return number; }
    uint32_t MachineSlot() const override { return 8; }
    uint32_t ProgramLanguage() const override { return 1033; }
    std::string_view MachineRegister() const override { return machineRegister; }

    bool CreateItem(const ItemDecl& item) override { return items.emplace(item.dataId, item).second; }
    bool ConfigureItem(const ItemDecl& item, const ItemSettings&) override {
        return configured.insert(item.dataId).second;
    }
    bool EndItemLoad(uint32_t dataId, int) override {
        const ItemDecl& item = items.at(dataId);
        const bool exchanged = item.origin <= decl::Origin::Grp;
        if (IsTableKind(item.kind) && (item.emits || item.receives))
            refusals.push_back(item.name + ": a table is never sent or received unasked");
        else if (exchanged && item.saved && !(item.answersReads && item.acceptsWrites))
            refusals.push_back(item.name +
                               ": kept in the TuneWare, so the machine must answer and accept it");
        else
            return ended.insert(dataId).second;
        return false;
    }
    void LoadReferenceValue(uint32_t dataId, const DataRecord& record) override {
        references[dataId] = record;
    }
    void AddFormatter(void*, ExportKind) override {}

    bool CreateFunction(int, const FunctionDecl&, int) override { return true; }
    bool CreateSupervision(int id, int, const SupervisionDecl& supervision, int) override {
        supervisions[id] = supervision.head.name;
        return true;
    }
    bool CreateList(int, int, const ListDecl& list, std::span<const uint32_t> ids, int) override {
        std::vector<decl::ItemKind> kinds;
        for (uint32_t id : ids) kinds.push_back(items.at(id).kind);
        if (!Suits(list.kind, kinds)) {
            refusals.push_back(list.head.name + ": its items do not suit the list");
            return false;
        }
        lists[list.head.name].assign(ids.begin(), ids.end());
        return true;
    }
    void BindEvent(int supervisionId, const EventBinding& binding) override {
        ++bindings[supervisions.at(supervisionId)];
        actionsBound.insert(reinterpret_cast<void*>(binding.action));
    }
    void AddToMenu(FunctionKind, int) override {}
    void AddAutoActivation(int) override {}

    bool IsDisplayableItem(uint32_t dataId) const override {
        const auto it = items.find(dataId);
        return it != items.end() && it->second.kind == decl::ItemKind::Variable;
    }
    bool LoadBoardDefinition(const BoardDefinition& definition) override {
        board = definition;
        return false;
    }
    bool AppendBoardDefinition(const std::vector<DEVBOARD>& gauges) override {
        board.gauges.insert(board.gauges.end(), gauges.begin(), gauges.end());
        return false;
    }
    BoardDefinition CollectBoardDefinition() const override { return board; }
    std::vector<DisplayChange> TakeDisplayChanges() override { return {}; }
    std::vector<std::pair<uint32_t, DataRecord>> MarkedRecords() const override { return {}; }

private:
    static bool Suits(ListKind list, const std::vector<decl::ItemKind>& kinds) {
        const auto only = [&](std::initializer_list<decl::ItemKind> allowed) {
            return kinds.size() <= 1 && std::all_of(kinds.begin(), kinds.end(), [&](decl::ItemKind k) {
                       return std::find(allowed.begin(), allowed.end(), k) != allowed.end();
                   });
        };
        switch (list) {
            case ListKind::Variables:
                return std::all_of(kinds.begin(), kinds.end(),
                                   [](decl::ItemKind k) { return k == decl::ItemKind::Variable; });
            case ListKind::Buffers:
                return only({decl::ItemKind::Buffer, decl::ItemKind::Configuration, decl::ItemKind::Map,
                             decl::ItemKind::ListOfValues, decl::ItemKind::MemoryVme});
            case ListKind::Maps:
                return only({decl::ItemKind::Map});
            case ListKind::Status:
                return kinds.size() <= 1;
            case ListKind::ListsOfValues:
                return only({decl::ItemKind::ListOfValues});
        }
        return false;
    }
};
