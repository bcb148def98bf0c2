#pragma once
/// The register objects of one machine's interface: its functions, supervision objects and data
/// dialog descriptors, each by id with a map from name to id, and the ordered id lists that the
/// register fills (functions in register order, the functions of each menu place, the objects
/// started when the data go online). Built from the declarations of both registers as the
/// TuneWare reads them; emptied when the TuneWare closes.
///
/// What the declarations tie to data items (a page shows an item, an event watches one) is handed
/// to ItemLinks, which the machine implements over its items. UI thread only.

#include "machine/dialog_descriptor.h"
#include "machine/machine_function.h"
#include "machine/supervision_object.h"
#include "register/declarations.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The supervision lists that data items keep, numbered as the items number them: 0 the pages
/// that show the item, 1 run data, 2 to 12 the data-level events.
namespace ItemList {
inline constexpr int Pages = 0;
inline constexpr int RunData = 1;
/// The item list an event of a supervision object fills; -1 for the object-level events.
[[nodiscard]] int OfEvent(EventList list);
}  // namespace ItemList

class ItemLinks {
public:
    virtual ~ItemLinks() = default;
    /// The item keeps the supervision object in one of its lists (once).
    virtual void LinkSupervisor(uint32_t dataId, int itemList, int supervisionId) = 0;
    /// Every item of the machine keeps it (the ONANY events).
    virtual void LinkSupervisorToAll(int itemList, int supervisionId) = 0;
};

/// One binding of an event to an action, as the TuneWare resolved it.
struct ResolvedBinding {
    EventList list = EventList::Run;
    uint32_t dataId = kAnyItem;
    int runDataMode = 0;
    ActionProc action = nullptr;
};

class InterfaceObjects {
public:
    /// The texts of a register are per language; objects keep the one of languageIndex.
    explicit InterfaceObjects(SupervisionHost& host) : m_host(host) {}

    // Building, in the order the register gives them.
    bool CreateFunction(int id, const FunctionDecl& decl, int languageIndex);
    bool CreateSupervision(int id, int functionId, const SupervisionDecl& decl, int languageIndex);
    /// A list of a page; false when the page is missing or the list does not suit its kind.
    bool CreateList(int id, int supervisionId, const ListDecl& decl, const std::vector<uint32_t>& items,
                    int languageIndex, ItemLinks& links);
    void Bind(int supervisionId, const ResolvedBinding& binding, ItemLinks& links);
    void AddToMenu(FunctionKind place, int functionId) {
        m_menus[static_cast<int>(place)].push_back(functionId);
    }
    void AddAutoActivation(int supervisionId) { m_autoActivation.push_back(supervisionId); }
    /// Deletes every object and empties every list.
    void Clear();

    // Lookups.
    [[nodiscard]] CCorvFncFnc* FindFnc(int id) const { return Find(m_functions, id); }
    [[nodiscard]] CCorvSupSup* FindSup(int id) const { return Find(m_supervisions, id); }
    [[nodiscard]] CCorvDlgDlg* FindDlg(int id) const { return Find(m_dialogs, id); }
    [[nodiscard]] int GetFncId(std::string_view name) const { return IdOf(m_functionIds, name); }
    [[nodiscard]] int GetSupId(std::string_view name) const { return IdOf(m_supervisionIds, name); }
    [[nodiscard]] int GetDlgId(std::string_view name) const { return IdOf(m_dialogIds, name); }

    // Iteration in id order (the maps' order) and the id lists.
    [[nodiscard]] const std::map<int, std::unique_ptr<CCorvFncFnc>>& Functions() const { return m_functions; }
    [[nodiscard]] const std::map<int, std::unique_ptr<CCorvSupSup>>& Supervisions() const {
        return m_supervisions;
    }
    [[nodiscard]] const std::map<int, std::unique_ptr<CCorvDlgDlg>>& Dialogs() const { return m_dialogs; }
    [[nodiscard]] const std::vector<int>& FunctionOrder() const { return m_functionOrder; }
    [[nodiscard]] const std::vector<int>& AutoActivation() const { return m_autoActivation; }
    /// The functions of a menu place (their kind), in register order.
    [[nodiscard]] const std::vector<int>& Menu(FunctionKind place) const;
    [[nodiscard]] bool Empty() const {
        return m_functions.empty() && m_supervisions.empty() && m_dialogs.empty();
    }

private:
    using NameMap = std::map<std::string, int, std::less<>>;
    template <typename Map>
    static auto Find(const Map& map, int id) -> typename Map::mapped_type::pointer {
        auto it = map.find(id);
        return it == map.end() ? nullptr : it->second.get();
    }
    static int IdOf(const NameMap& names, std::string_view name);

    SupervisionHost& m_host;
    std::map<int, std::unique_ptr<CCorvFncFnc>> m_functions;
    std::map<int, std::unique_ptr<CCorvSupSup>> m_supervisions;
    std::map<int, std::unique_ptr<CCorvDlgDlg>> m_dialogs;
    NameMap m_functionIds;
    NameMap m_supervisionIds;
    NameMap m_dialogIds;
    std::vector<int> m_functionOrder;
    std::vector<int> m_autoActivation;
    std::map<int, std::vector<int>> m_menus;
};
