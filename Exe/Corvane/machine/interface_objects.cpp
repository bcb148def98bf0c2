// Functions, supervision objects and descriptors built from the interface declarations.
#include "machine/interface_objects.h"

namespace {
// The item list of each data-level event.
struct EventItemList {
    EventList event;
    int itemList;
};
constexpr EventItemList kEventItemLists[] = {
    {EventList::Value, 2},    {EventList::Edit, 3},    {EventList::Error, 4},
    {EventList::Status, 5},   {EventList::Report, 6},  {EventList::Receiving, 7},
    {EventList::Received, 8}, {EventList::Sending, 9}, {EventList::Sended, 10},
    {EventList::Title, 11},   {EventList::Help, 12},   {EventList::RunData, ItemList::RunData},
};

QString TextOf(const RegisterTexts& texts, int languageIndex) {
    if (texts.isEmpty()) return {};
    const int index = languageIndex >= 0 && languageIndex < texts.size() ? languageIndex : 0;
    return texts.at(index);
}

AccessAttribute AccessOf(const InterfaceHead& head) {
    AccessAttribute access;
    for (size_t i = 0; i < head.levels.size(); ++i) access.levels.at(i) = head.levels.at(i);
    access.right = static_cast<int>(head.right);
    return access;
}

template <typename Object>
void TakeHead(Object& object, const InterfaceHead& head, int languageIndex) {
    object.SetLabel(TextOf(head.title, languageIndex));
    object.SetHelp(TextOf(head.help, languageIndex));
    object.SetAccess(AccessOf(head));
}
}  // namespace

int ItemList::OfEvent(EventList list) {
    for (const EventItemList& entry : kEventItemLists) {
        if (entry.event == list) return entry.itemList;
    }
    return -1;
}

int InterfaceObjects::IdOf(const NameMap& names, std::string_view name) {
    auto it = names.find(name);
    return it == names.end() ? -1 : it->second;
}

bool InterfaceObjects::CreateFunction(int id, const FunctionDecl& decl, int languageIndex) {
    if (m_functions.count(id) != 0 || m_functionIds.count(decl.head.name) != 0) return false;
    std::unique_ptr<CCorvFncFnc> function =
        MakeFunction(static_cast<int>(decl.kind), id, decl.head.name, m_host);
    if (!function) return false;
    TakeHead(*function, decl.head, languageIndex);
    m_functionIds.emplace(decl.head.name, id);
    m_functions.emplace(id, std::move(function));
    m_functionOrder.push_back(id);
    return true;
}

bool InterfaceObjects::CreateSupervision(int id, int functionId, const SupervisionDecl& decl,
                                         int languageIndex) {
    CCorvFncFnc* function = FindFnc(functionId);
    if (function == nullptr || m_supervisions.count(id) != 0 || m_supervisionIds.count(decl.head.name) != 0) {
        return false;
    }
    std::unique_ptr<CCorvSupSup> object =
        MakeSupervision(static_cast<int>(decl.kind), id, decl.head.name, m_host);
    if (!object) return false;
    TakeHead(*object, decl.head, languageIndex);
    object->SetFunctionId(functionId);
    function->AddMember(id);
    m_supervisionIds.emplace(decl.head.name, id);
    m_supervisions.emplace(id, std::move(object));
    return true;
}

bool InterfaceObjects::CreateList(int id, int supervisionId, const ListDecl& decl,
                                  const std::vector<uint32_t>& items, int languageIndex, ItemLinks& links) {
    auto* page = dynamic_cast<CCorvSupPag*>(FindSup(supervisionId));
    if (page == nullptr || m_dialogs.count(id) != 0 || m_dialogIds.count(decl.head.name) != 0) return false;
    std::unique_ptr<CCorvDlgDlg> dialog =
        MakeDialog(static_cast<int>(decl.kind), id, decl.head.name, supervisionId, m_host);
    if (!dialog) return false;
    TakeHead(*dialog, decl.head, languageIndex);
    for (uint32_t item : items) dialog->AddItem(item);
    if (!dialog->IsConsistent()) return false;
    for (uint32_t item : dialog->Items()) links.LinkSupervisor(item, ItemList::Pages, supervisionId);
    page->AddDialog(id);
    m_dialogIds.emplace(decl.head.name, id);
    m_dialogs.emplace(id, std::move(dialog));
    return true;
}

void InterfaceObjects::Bind(int supervisionId, const ResolvedBinding& binding, ItemLinks& links) {
    CCorvSupSup* object = FindSup(supervisionId);
    if (object == nullptr) return;
    const int itemList = ItemList::OfEvent(binding.list);
    if (binding.list == EventList::RunData) {
        object->AddRunData(binding.dataId, binding.runDataMode);
    } else {
        object->AddCallback(static_cast<SupList>(binding.list), binding.action, binding.dataId);
    }
    if (itemList < 0) return;
    if (binding.dataId == kAnyItem) {
        links.LinkSupervisorToAll(itemList, supervisionId);
    } else {
        links.LinkSupervisor(binding.dataId, itemList, supervisionId);
    }
}

const std::vector<int>& InterfaceObjects::Menu(FunctionKind place) const {
    static const std::vector<int> kNone;
    auto it = m_menus.find(static_cast<int>(place));
    return it == m_menus.end() ? kNone : it->second;
}

void InterfaceObjects::Clear() {
    m_dialogs.clear();
    m_supervisions.clear();
    m_functions.clear();
    m_functionIds.clear();
    m_supervisionIds.clear();
    m_dialogIds.clear();
    m_functionOrder.clear();
    m_autoActivation.clear();
    m_menus.clear();
}
