#pragma once
// A machine as its functions, supervision objects and dialog descriptors see it, with actions
// that record their calls.

#include "machine/access_levels.h"
#include "machine/dialog_descriptor.h"
#include "machine/machine_function.h"
#include "machine/supervision_object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct ActionCall {
    std::string action;
    std::string name;
    friend bool operator==(const ActionCall&, const ActionCall&) = default;
};

/// Records every action call; an action may run a hook while it is called.
struct ActionLog {
    static std::vector<ActionCall>& Calls() {
        static std::vector<ActionCall> calls;
        return calls;
    }
    static std::map<std::string, std::function<void()>>& Hooks() {
        static std::map<std::string, std::function<void()>> hooks;
        return hooks;
    }
    static void Reset() {
        Calls().clear();
        Hooks().clear();
    }
    static void Record(const char* action, const char* name) {
        Calls().push_back({action, name});
        auto it = Hooks().find(action);
        if (it != Hooks().end()) it->second();
    }
};

template <int N>
void Action(uint32_t /*slot*/, const char* name) {
    static const std::string label = "A" + std::to_string(N);
    ActionLog::Record(label.c_str(), name);
}

class FakeSupervisionHost final : public SupervisionHost {
public:
    std::map<int, std::unique_ptr<CCorvFncFnc>> functions;
    std::map<int, std::unique_ptr<CCorvSupSup>> supervisions;
    std::map<int, std::unique_ptr<CCorvDlgDlg>> dialogs;
    std::map<uint32_t, std::string> itemNames;
    std::map<uint32_t, bool> itemShown;  ///< a shown item is also selectable unless listed here
    std::map<uint32_t, bool> itemSelectable;
    std::map<uint32_t, int> itemKinds;
    std::map<int, int> levels;
    std::vector<std::string> views;

    uint32_t Slot() const override { return 3; }
    int AccessLevel(int right) const override {
        auto it = levels.find(right);
        return it == levels.end() ? 0 : it->second;
    }
    int CallAction(ActionProc action, const char* name) override {
        action(Slot(), name);
        return AccessLevel(Right::Tuneware) != Level::Unknown ? 1 : 0;
    }
    CCorvFncFnc* FindFnc(int id) const override { return Find(functions, id); }
    CCorvSupSup* FindSup(int id) const override { return Find(supervisions, id); }
    CCorvDlgDlg* FindDlg(int id) const override { return Find(dialogs, id); }
    std::optional<std::string> ItemName(uint32_t id) const override {
        auto it = itemNames.find(id);
        if (it == itemNames.end()) return std::nullopt;
        return it->second;
    }
    bool IsItemShown(uint32_t id) const override {
        auto it = itemShown.find(id);
        return it != itemShown.end() && it->second;
    }
    bool IsItemSelectable(uint32_t id) const override {
        auto it = itemSelectable.find(id);
        return IsItemShown(id) && (it == itemSelectable.end() || it->second);
    }
    std::optional<int> KindOfItem(uint32_t id) const override {
        auto it = itemKinds.find(id);
        if (it == itemKinds.end()) return std::nullopt;
        return it->second;
    }
    CCorvDlgDlg& AddDialog(int id, int kind, int supervisionId, const std::vector<uint32_t>& items) {
        dialogs[id] = MakeDialog(kind, id, "D" + std::to_string(id), supervisionId, *this);
        for (uint32_t item : items) dialogs[id]->AddItem(item);
        if (auto* page = dynamic_cast<CCorvSupPag*>(FindSup(supervisionId))) page->AddDialog(id);
        return *dialogs[id];
    }
    void OpenPage(int id) override { views.push_back("open " + std::to_string(id)); }
    void ClosePage(int id) override { views.push_back("close " + std::to_string(id)); }
    void RefreshPage(int id) override { views.push_back("refresh " + std::to_string(id)); }
    void PageAvailabilityChanged(int fnc, int sup, bool available) override {
        views.push_back("page " + std::to_string(fnc) + "/" + std::to_string(sup) +
                        (available ? " on" : " off"));
    }
    void ShowFunctionEntry(int fnc, bool shown) override {
        views.push_back("entry " + std::to_string(fnc) + (shown ? " on" : " off"));
    }

    CCorvFncFnc& AddFunction(int type, int id) {
        return *(functions[id] = MakeFunction(type, id, "F" + std::to_string(id), *this));
    }
    template <typename Kind = CCorvSupExe>
    Kind& AddSupervision(int id, int functionId) {
        auto object = std::make_unique<Kind>(id, "S" + std::to_string(id), *this);
        Kind& ref = *object;
        ref.SetFunctionId(functionId);
        supervisions[id] = std::move(object);
        if (CCorvFncFnc* function = FindFnc(functionId)) function->AddMember(id);
        return ref;
    }

private:
    template <typename Map>
    static auto Find(const Map& map, int id) -> typename Map::mapped_type::pointer {
        auto it = map.find(id);
        return it == map.end() ? nullptr : it->second.get();
    }
};
