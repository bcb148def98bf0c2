// Machine functions: switching, availability and their members.
#include "machine/machine_function.h"

#include "machine/access_levels.h"
#include "machine/supervision_object.h"

// Switches machine functions and keeps their availability in step with the supervision objects
// that belong to them. Each change goes through a store step that tells whether the value differs,
// and the members are touched only when it does. Members are looked up by id in the host at every
// use, so one that has gone is skipped. The base kinds stop or refresh members, while the
// application kind also updates its tree entry and repeats the members' own requests when it
// becomes available. Availability is cached: IsActive sees the last stored result until
// UpdateAvailability runs again.
bool AccessAttribute::Passes(int which, const SupervisionHost& host) const {
    const int required = RequiredLevel(right, [&](int r) { return host.AccessLevel(r); });
    // at() throws for an index outside 0 to 2; a negative one turns into a huge size_t and throws
    // too.
    return LevelPasses(levels.at(static_cast<size_t>(which)), required);
}

CCorvFncFnc::CCorvFncFnc(int id, std::string name, SupervisionHost& host)
    : m_id(id), m_host(host), m_name(std::move(name)) {}

// The changed mark stays set until ClearChanged. A function starts switched on, so a first
// SetState(true) returns false here and stops nothing.
bool CCorvFncFnc::StoreState(bool on) {
    if (on == m_state) return false;
    m_state = on;
    m_changed = true;
    return true;
}

// IsAvailable is virtual, so the application kind gets its page test through this same step. The
// changed mark follows the switch only, not the availability.
bool CCorvFncFnc::StoreAvailability() {
    const bool available = IsAvailable();
    if (available == m_available) return false;
    m_available = available;
    return true;
}

void CCorvFncFnc::DeactivateMembers() {
    // By id: a member's callbacks may delete others.
    for (int id : std::vector<int>(m_members)) {
        if (CCorvSupSup* member = m_host.FindSup(id)) member->Deactivate();
    }
}

void CCorvFncFnc::SetState(bool on) {
    if (!StoreState(on)) return;
    // Switching on also stops what runs; nothing is started here.
    DeactivateMembers();
}

void CCorvFncFnc::UpdateAvailability() {
    const bool changed = StoreAvailability();
    // Only a fall from available to unavailable goes on; a rise is stored but starts no member.
    if (!changed || m_available || m_members.empty()) return;
    DeactivateMembers();
}

void CCorvFncFnc::NotifyMembers() {
    for (int id : std::vector<int>(m_members)) {
        if (CCorvSupSup* member = m_host.FindSup(id)) member->Refresh();
    }
}

bool CCorvFncFnc::IsAvailable() const {
    for (int id : m_members) {
        const CCorvSupSup* member = m_host.FindSup(id);
        if (member != nullptr && member->RequestedState()) return true;
    }
    // A function without members ends here as unavailable, although the cached flag starts as true
    // until the first update.
    return false;
}

void CCorvFncApp::SetState(bool on) {
    if (!StoreState(on)) return;
    // Uses the cached availability: a function switched on while unavailable keeps its entry
    // hidden.
    Host().ShowFunctionEntry(Id(), on && Availability());
    for (int id : std::vector<int>(Members())) {
        CCorvSupSup* member = Host().FindSup(id);
        if (member == nullptr) continue;
        if (auto* page = dynamic_cast<CCorvSupPag*>(member)) page->ClearReopenMarker();
        member->Deactivate();
    }
}

void CCorvFncApp::UpdateAvailability() {
    if (!StoreAvailability()) return;
    Host().ShowFunctionEntry(Id(), Availability());
    // Iterates over a copy of the ids, because a member's callbacks may change the list during the
    // loop.
    for (int id : std::vector<int>(Members())) {
        CCorvSupSup* member = Host().FindSup(id);
        if (member == nullptr) continue;
        if (Availability()) {
            // Asking again with its own request lets the member start if it may.
            member->SetRequestedState(member->RequestedState());
        } else {
            member->Deactivate();
        }
    }
}

bool CCorvFncApp::IsAvailable() const {
    for (int id : Members()) {
        // dynamic_cast of a null pointer gives null, so a missing member and one that is not a
        // page are passed over by the same test.
        const auto* page = dynamic_cast<const CCorvSupPag*>(Host().FindSup(id));
        if (page != nullptr && page->RequestedState() && page->PageCheck()) return true;
    }
    return false;
}

// The caller must test the result, since an unlisted code such as 8 gives null.
std::unique_ptr<CCorvFncFnc> MakeFunction(int type, int id, std::string name, SupervisionHost& host) {
    switch (type) {
        case FunctionType::Mac:
            return std::make_unique<CCorvFncMac>(id, std::move(name), host);
        case FunctionType::Sys:
            return std::make_unique<CCorvFncSys>(id, std::move(name), host);
        case FunctionType::Twr:
            return std::make_unique<CCorvFncTwr>(id, std::move(name), host);
        case FunctionType::Imp:
            return std::make_unique<CCorvFncImp>(id, std::move(name), host);
        case FunctionType::Sup:
            return std::make_unique<CCorvFncSup>(id, std::move(name), host);
        case FunctionType::Pag:
            return std::make_unique<CCorvFncPag>(id, std::move(name), host);
        case FunctionType::Dlg:
            return std::make_unique<CCorvFncDlg>(id, std::move(name), host);
        case FunctionType::Dat:
            return std::make_unique<CCorvFncDat>(id, std::move(name), host);
        case FunctionType::App:
            return std::make_unique<CCorvFncApp>(id, std::move(name), host);
        case FunctionType::Vrt:
            return std::make_unique<CCorvFncVrt>(id, std::move(name), host);
        default:
            return nullptr;
    }
}
